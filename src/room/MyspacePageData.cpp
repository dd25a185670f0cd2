/*
 * Loads a room page's props and writes the player's own layout back: LoadData copies the stored
 * layout and lets LoadRoom split it, while ApplyInteriorData goes the other way.
 */
#include "room/MyspacePageData.h"

#include "player/DataManager.h"

AsyncTask<Unit> UIMyspacePageData::InteriorData::LoadRoom(const CancellationToken& token) {
    TaskCompletionSource<Unit> done;
    // A cancelled load keeps the earlier split, although LoadData has replaced placedPropList by
    // then.
    if (token.IsCancellationRequested()) {
        done.TrySetCanceled();
        return done.Task();
    }
    basePropList.clear();
    layerPropList.clear();
    for (const MyspacePlacedPropData& prop : placedPropList) {
        (prop.IsLayable() ? layerPropList : basePropList).push_back(prop);
    }
    done.TrySetResult({});
    return done.Task();
}

AsyncTask<Unit> UIMyspacePageData::InteriorData::OwnSpace::LoadData(
    const CancellationToken& token) {
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    owner_user_id = me.user_id;
    nickname = me.nickname;
    is_friend = false;
    score = -1;
    placedPropList = interior_data ? interior_data->placed_prop_list
                                   : std::vector<MyspacePlacedPropData>{};
    return LoadRoom(token);
}

void UIMyspacePageData::InteriorData::OwnSpace::ApplyInteriorData() {
    if (interior_data) {
        interior_data->placed_prop_list = placedPropList;
    }
    // Dropped even without a stored layout, so old page data is not shown again.
    DataManager::Instance().myspacePageDataCache.reset();
}
