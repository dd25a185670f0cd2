#pragma once
// The data a personal-room page shows: whose room it is and its props, split the way the room
// view places them. The own room's data also holds the stored layout and inventory records.

#include <memory>
#include <string>
#include <vector>

#include "core/AsyncTask.h"
#include "room/MyspaceRecords.h"

struct UIMyspacePageData {
    struct InteriorData {
        virtual ~InteriorData() = default;

        std::string owner_user_id;
        std::string nickname;
        bool is_friend = false;
        int score = -1;
        // The room's props as placed.
        std::vector<MyspacePlacedPropData> placedPropList;
        // The room loader's split of placedPropList: the props under every layer (background,
        // wall, floor) and those ordered by layer, each in list order.
        std::vector<MyspacePlacedPropData> basePropList;
        std::vector<MyspacePlacedPropData> layerPropList;

        // The room loader: seeds an empty room and splits the props into the lists above. Ends
        // cancelled when the token is cancelled first.
        AsyncTask<Unit> LoadRoom(const CancellationToken& token);

        struct OwnSpace;
    };
};

// The player's own room.
struct UIMyspacePageData::InteriorData::OwnSpace : UIMyspacePageData::InteriorData {
    // The stored records themselves (DataManager's), not copies.
    std::shared_ptr<ServerMyspaceInteriorData> interior_data;
    std::shared_ptr<ServerMyspaceInventoryData> inventory_data;

    // The player as owner, then the room loader over the layout's props.
    AsyncTask<Unit> LoadData(const CancellationToken& token);
    // The page's layout becomes the stored layout, and the cached page data is dropped.
    void ApplyInteriorData();
};
