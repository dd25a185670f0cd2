/*
 * Turns a room's flat list of placed props into the parts the page works with, and back. LoadData
 * seeds an empty room, fetches the look of each figure's owner into DataManager's shared wear
 * cache, puts the looks on the figures and then splits the list into layered props, single slots
 * and unknown props. The counts and costs read those split parts, so they mean something only
 * after the split. ApplyInteriorData rebuilds the flat list from them, and the JSON functions
 * store and restore a page.
 */
#include "player/state/room/MyspacePageData.h"

#include "player/state/room/MyspaceVisitData.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <unordered_set>

#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>

#include "core/AccountNumber.h"
#include "core/ServerLink.h"
#include "core/Utils.h"
#include "engine/json_record.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "player/answers/RecvGetProfile.h"
#include "tables/TableManager.h"

namespace {

constexpr const char* kTag = "Myspace";

// Null for an id the table lacks. The pointer leads into the table's own map, so it is for
// immediate use and not for keeping.
const TableManager::MyspaceProp* PropRow(int propId) {
    const auto& props = TableManager::Instance().myspacePropDic;
    const auto row = props.find(propId);
    return row != props.end() ? &row->second : nullptr;
}

// An id without a table row costs 0, so one unknown prop does not spoil a sum.
int CostOf(const MyspacePlacedPropData& prop) {
    const TableManager::MyspaceProp* row = PropRow(prop.prop_id);
    return row != nullptr ? row->cost : 0;
}

// The wear slots of a profile's look that hold a wear.
tsl::ordered_map<eWearType, int> UserWearDic(const std::optional<UserProfileSetData>& setData) {
    tsl::ordered_map<eWearType, int> wears;
    if (!setData) {
        return wears;
    }
    for (const auto& [type, id] : setData->GetUserWearDic()) {
        // Id 0 marks an empty slot. A look of 12 in one slot and 0 in another gives a map with
        // just the first.
        if (id != 0) {
            wears[type] = id;
        }
    }
    return wears;
}

}  // namespace

// Converts the look to the string-keyed form that a placed figure stores, in the same order. A
// wear type without a described name yields null and is left out, since there would be no key to
// store it under.
tsl::ordered_map<std::string, int> WearSetByName(const tsl::ordered_map<eWearType, int>& wears) {
    tsl::ordered_map<std::string, int> named;
    for (const auto& [type, id] : wears) {
        if (const char* name = boost::describe::enum_to_string(type, nullptr)) {
            named[name] = id;
        }
    }
    return named;
}

// ---- the rules over the split ----

int UIMyspacePageData::GetNextLayer() const {
    // Layers run from 1 to the number of layable props once the list is split, so with three props
    // the next one gets 4 and lies on top.
    return static_cast<int>(layablePropList.size()) + 1;
}

int UIMyspacePageData::GetCostSum() const {
    int sum = 0;
    for (const MyspacePlacedPropData& prop : layablePropList) {
        sum += CostOf(prop);
    }
    // The music slot is not part of the cost, although GetSellableCount does count it as used.
    for (const auto* slot : {&bgProp, &wallProp, &floorProp}) {
        if (slot->has_value()) {
            sum += CostOf(**slot);
        }
    }
    return sum;
}

// Owned copies minus those placed in this room. With 5 owned, 2 among the layable props and 1 in a
// slot, 2 can be sold.
int UIMyspacePageData::GetSellableCount(const MyspaceInventoryPropData& prop) const {
    int used = static_cast<int>(
        std::count_if(layablePropList.begin(), layablePropList.end(),
                      [&](const MyspacePlacedPropData& p) { return p.prop_id == prop.prop_id; }));
    for (const auto* slot : {&bgProp, &wallProp, &floorProp, &jukeboxMusic}) {
        if (slot->has_value() && (*slot)->prop_id == prop.prop_id) {
            ++used;
        }
    }
    // More copies can be placed than the inventory shows, for example 2 placed and 1 owned; the
    // result is then 0 and not -1.
    return std::max(0, prop.count - used);
}

// Asks for one player's profile and stores the look under that user id. The task gives true once
// the look is stored and false if the request failed or the answer held no profile; in both false
// cases an earlier look in the cache stays.
AsyncTask<bool> UIMyspacePageData::LoadCharaPropList(const std::string& userId) {
    DataManager& data = DataManager::Instance();
    if (!data.myspaceAvatarPropWearDic) {
        data.myspaceAvatarPropWearDic.emplace();
    }
    TaskCompletionSource<bool> done;
    ServerLink::Get().RequestGetProfile(
        userId,
        [done, userId](const ParameterArray& results) mutable {
            // The pointer form of any_cast gives null for a value of another type instead of
            // throwing, so an unexpected answer ends in the false result below.
            const auto* profile =
                results.empty() ? nullptr : std::any_cast<RecvGetProfile>(&results[0]);
            if (profile == nullptr) {
                done.TrySetResult(false);
                return;
            }
            auto& looks = DataManager::Instance().myspaceAvatarPropWearDic;
            // The answer arrives later than the check above, and the cache may have been reset in
            // between, so it is created again here if needed.
            if (!looks) {
                looks.emplace();
            }
            (*looks)[userId] = UserWearDic(profile->user_set_data);
            done.TrySetResult(true);
        },
        // The error popup is up; the load goes on with the look the figures had.
        [done]() mutable { done.TrySetResult(false); });
    return done.Task();
}

// ---- loading ----

void UIMyspacePageData::InteriorData::SeedFromInitialTable() {
    const DataManager& data = DataManager::Instance();
    for (const auto& [id, row] : TableManager::Instance().myspaceInitialDic) {
        // GetNextLayer counts layablePropList, which this loop does not extend, so the seeded
        // props share one layer number. The stable sort in SplitPlacedProps then keeps their table
        // order and gives them distinct layers.
        MyspacePlacedPropData prop(0, row.prop_id, static_cast<float>(row.pos_x),
                                   static_cast<float>(row.pos_y), 1.0f, 0, false,
                                   GetNextLayer(), owner_id);
        // The starter figure wears what the player wears now, until LoadData finds a look for its
        // owner in the cache.
        if (prop.GetPropType() == ePropType::OwnerCharacter) {
            prop.wearSetDic = WearSetByName(data.wearUserDic);
        }
        placed_prop_list.push_back(std::move(prop));
    }
}

// Sorts placed_prop_list into the layable list, the four slots and the unknown list, leaving the
// flat list itself untouched. The parts are emptied first, so running it again does not double
// anything.
void UIMyspacePageData::InteriorData::SplitPlacedProps() {
    layablePropList.clear();
    unknownPropList.clear();
    bgProp.reset();
    wallProp.reset();
    floorProp.reset();
    jukeboxMusic.reset();
    // Wall and floor wait in locals because a background may still follow them in the list, and
    // whether they are used depends on it.
    std::optional<MyspacePlacedPropData> wall;
    std::optional<MyspacePlacedPropData> floor;
    std::int64_t largestGuid = 0;
    // Each prop on its own: one the table does not know is set aside, the rest still load. The
    // first is named and the rest counted in the same line: a room another player sent may hold
    // any number of them.
    std::string firstUnknown;
    for (const MyspacePlacedPropData& prop : placed_prop_list) {
        // Taken before the table lookup, so the guids of unknown props are reserved as well.
        largestGuid = std::max(largestGuid, prop.guid);
        const TableManager::MyspaceProp* row = PropRow(prop.prop_id);
        if (row == nullptr) {
            if (unknownPropList.empty()) {
                firstUnknown = std::to_string(prop.prop_id) + " (guid " + std::to_string(prop.guid) + ")";
            }
            unknownPropList.push_back(prop);
            continue;
        }
        // Types 2, 8, 9 and 10 have room for one prop each, and the first in list order takes it.
        // A later one of the same type goes into no part, so ApplyInteriorData does not write it
        // back.
        switch (row->prop_type) {
            case 2:
                if (!bgProp) bgProp = prop;
                break;
            case 8:
                if (!wall) wall = prop;
                break;
            case 9:
                if (!floor) floor = prop;
                break;
            case 10:
                if (!jukeboxMusic) jukeboxMusic = prop;
                break;
            default:
                layablePropList.push_back(prop);
        }
    }
    if (!unknownPropList.empty()) {
        const size_t more = unknownPropList.size() - 1;
        engine::Log::Error(kTag, "placed prop without a table row : " + firstUnknown +
                                     (more > 0 ? " and " + std::to_string(more) + " more" : ""));
    }
    // A background replaces wall and floor: they are taken over only when the room has none.
    if (!bgProp) {
        wallProp = std::move(wall);
        floorProp = std::move(floor);
    }
    // Highest layer first; props with equal layers keep their list order.
    std::stable_sort(layablePropList.begin(), layablePropList.end(),
                     [](const auto& a, const auto& b) { return a.layer > b.layer; });
    // Closes gaps and ties so that GetNextLayer holds. Layers 7, 3, 3 become 3, 2, 1, and the next
    // prop gets 4.
    const int count = static_cast<int>(layablePropList.size());
    for (int i = 0; i < count; ++i) {
        layablePropList[i].layer = count - i;
    }
    // Stored guids stay; the props placed from now on must not take one of them.
    MyspacePlacedPropData::_counter = std::max(MyspacePlacedPropData::_counter, largestGuid);
    split = true;
}

// Set owner_id before calling, since seeded props are stamped with it. The task completes after
// the split, or is cancelled without one.
AsyncTask<Unit> UIMyspacePageData::InteriorData::LoadData(const CancellationToken& token) {
    if (placed_prop_list.empty()) {
        SeedFromInitialTable();
    }
    // Each owner once, in the order met; the set keeps a room of many figures from a search per
    // figure through every owner before it. A figure whose owner is no account (a sample figure,
    // or a room the server passed on as another client wrote it) has no profile to ask: it keeps
    // the look it was stored with, and the player sees no notice for a room that loads.
    std::vector<std::string> owners;
    // The views point into the props' own strings, so placed_prop_list must not change while this
    // loop runs; seeding is already done by then.
    std::unordered_set<std::string_view> met;
    for (const MyspacePlacedPropData& prop : placed_prop_list) {
        // The type test comes first, so just figures enter the set. Figures of A, B, A give the
        // owners A and B, and a non-account owner is logged once.
        if (prop.GetPropType() != ePropType::OwnerCharacter ||
            !met.insert(prop.owner_user_id).second) {
            continue;
        }
        if (IsAccountNumber(prop.owner_user_id)) {
            owners.push_back(prop.owner_user_id);
        } else {
            engine::Log::Warning(kTag, "a figure's owner is no account, its look kept : guid " +
                                           std::to_string(prop.guid));
        }
    }
    TaskCompletionSource<Unit> done;
    // Captures this as a plain pointer, so the page data has to stay alive until the last profile
    // has answered.
    auto finish = [this, done, token]() mutable {
        // Cancellation is looked at only here, after the answers are in. Requests already sent
        // still run and fill the wear cache, but the props are neither dressed nor split.
        if (token.IsCancellationRequested()) {
            engine::Log::Error(kTag, "RequestMyspaceData Canceled!");
            done.TrySetCanceled();
            return;
        }
        const auto& looks = DataManager::Instance().myspaceAvatarPropWearDic;
        for (MyspacePlacedPropData& prop : placed_prop_list) {
            if (prop.GetPropType() != ePropType::OwnerCharacter || !looks) {
                continue;
            }
            // The cache outlives a single load, so an owner whose request failed now can still get
            // a look from an earlier one. Without an entry the stored look stays.
            if (const auto look = looks->find(prop.owner_user_id); look != looks->end()) {
                prop.wearSetDic = WearSetByName(look->second);
            }
        }
        // Must follow the dressing loop: the split copies the props, and copies made earlier would
        // keep the old looks.
        SplitPlacedProps();
        done.TrySetResult({});
    };
    // With nobody to ask, no callback would ever count down to zero, so the load is finished
    // directly.
    if (owners.empty()) {
        finish();
        return done.Task();
    }
    // Every owner's profile queued at once, each answer storing its own owner's look; the split
    // waits for the last, and an owner whose profile failed keeps the look the figures had.
    auto left = std::make_shared<size_t>(owners.size());
    // The counter already holds the full number before the first request, so a task that completes
    // at once cannot end the load early. With three owners it goes 3, 2, 1, 0 and the third answer
    // finishes.
    for (const std::string& owner : owners) {
        // The result is ignored on purpose of the count: a failed profile counts down like a
        // successful one, otherwise the load would never complete.
        LoadCharaPropList(owner).Then([left, finish](const AsyncTask<bool>&) mutable {
            if (--*left == 0) {
                finish();
            }
        });
    }
    return done.Task();
}

// The reverse of SplitPlacedProps, so it needs a split first; on an unsplit page it would replace
// the placed props with empty parts. It copies, so the parts stay usable for further editing.
void UIMyspacePageData::InteriorData::ApplyInteriorData() {
    placed_prop_list.clear();
    placed_prop_list.insert(placed_prop_list.end(), layablePropList.begin(), layablePropList.end());
    for (const auto* slot : {&bgProp, &wallProp, &floorProp, &jukeboxMusic}) {
        if (slot->has_value()) {
            placed_prop_list.push_back(**slot);
        }
    }
    // Unknown props go back into the list too, so saving a room does not lose what this table
    // cannot show.
    placed_prop_list.insert(placed_prop_list.end(), unknownPropList.begin(), unknownPropList.end());
}

// Fills the page from the signed-in player's record, which must already be loaded, and works on a
// copy of the stored placement.
AsyncTask<Unit> UIMyspacePageData::InteriorData::OwnSpace::LoadData(
    const CancellationToken& token) {
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    owner_id = me.user_id;
    nick = me.nickname;
    is_friend = false;
    score = -1;
    // No interior record gives an empty list, which the base LoadData then fills from the initial
    // table.
    placed_prop_list = interior_data ? interior_data->placed_prop_list
                                     : std::vector<MyspacePlacedPropData>{};
    return InteriorData::LoadData(token);
}

// The base call comes first because it rebuilds the list that is copied into interior_data here.
// Without an interior record just the page's own list is updated.
void UIMyspacePageData::InteriorData::OwnSpace::ApplyInteriorData() {
    InteriorData::ApplyInteriorData();
    if (interior_data) {
        interior_data->placed_prop_list = placed_prop_list;
    }
    // The cached page may still show the placement from before this change, so it is dropped.
    DataManager::Instance().myspacePageDataCache.reset();
}

void UIMyspacePageData::InteriorData::OwnSpace::RemoveEmptyItem() {
    if (!inventory_data) {
        return;
    }
    auto& list = inventory_data->inventory_prop_list;
    // Drops entries with a count of 0 or less and keeps the order of the rest.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& e) { return e.count < 1; }),
               list.end());
}

// The plain copy still shares both records through their pointers, so each one present is cloned.
// Otherwise ApplyInteriorData on the copy would also change the original's stored placement.
std::shared_ptr<UIMyspacePageData::InteriorData::OwnSpace>
UIMyspacePageData::InteriorData::OwnSpace::DeepCopy() const {
    auto copy = std::make_shared<OwnSpace>(*this);
    if (interior_data) {
        copy->interior_data = std::make_shared<ServerMyspaceInteriorData>(*interior_data);
    }
    if (inventory_data) {
        copy->inventory_data = std::make_shared<ServerMyspaceInventoryData>(*inventory_data);
    }
    return copy;
}

// ---- JSON form ----

boost::json::value PageDataToJson(const UIMyspacePageData::InteriorData& data) {
    return engine::WriteRecord(data);
}

boost::json::value PageDataToJson(const UIMyspacePageData::InteriorData::OwnSpace& data) {
    // The cast picks the base record's description; the two records behind pointers are then added
    // by hand, with JSON null for a missing one.
    boost::json::value json = engine::WriteRecord(static_cast<const UIMyspacePageData::InteriorData&>(data));
    boost::json::object& object = json.as_object();
    object["interior_data"] =
        data.interior_data ? engine::WriteRecord(*data.interior_data) : boost::json::value();
    object["inventory_data"] =
        data.inventory_data ? engine::WriteRecord(*data.inventory_data) : boost::json::value();
    return json;
}

bool PageDataFromJson(const boost::json::value& json, UIMyspacePageData::InteriorData& out) {
    return engine::ReadRecord(json, out);
}

// Reads the base fields first, then the two pointed-to records. On false, out may already be
// partly overwritten, so use it only after true.
bool PageDataFromJson(const boost::json::value& json,
                      UIMyspacePageData::InteriorData::OwnSpace& out) {
    if (!json.is_object() || !engine::ReadRecord(json, static_cast<UIMyspacePageData::InteriorData&>(out))) {
        return false;
    }
    const boost::json::object& object = json.as_object();
    // Cleared first, so a missing or null key ends as a null pointer and not as the record out
    // held before.
    out.interior_data.reset();
    out.inventory_data.reset();
    if (const auto* interior = object.if_contains("interior_data"); interior && !interior->is_null()) {
        out.interior_data = std::make_shared<ServerMyspaceInteriorData>();
        if (!engine::ReadRecord(*interior, *out.interior_data)) {
            return false;
        }
    }
    if (const auto* inventory = object.if_contains("inventory_data");
        inventory && !inventory->is_null()) {
        out.inventory_data = std::make_shared<ServerMyspaceInventoryData>();
        if (!engine::ReadRecord(*inventory, *out.inventory_data)) {
            return false;
        }
    }
    return true;
}

// Only copies the answer's fields into a new page. The props are neither split nor dressed yet, so
// LoadData has to run on the result before its parts are used.
std::shared_ptr<UIMyspacePageData::InteriorData> InteriorDataForVisitRoom(
    const ServerResponseVisitRoomSpace& visit) {
    auto data = std::make_shared<UIMyspacePageData::InteriorData>();
    data->owner_id = visit.user_id;
    data->nick = visit.nick;
    data->is_friend = visit.isFriend;
    data->score = visit.score;
    data->placed_prop_list = visit.placed_prop_list;
    return data;
}
