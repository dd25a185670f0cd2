#pragma once
// The data a personal-room page shows: whose room it is and its props, split the way the room
// view draws them (the layered props top layer first, and the background, wall, floor and music
// slots). The own room's data also holds the stored layout and inventory records.
//
// An editing page works on a deep copy (DeepCopy, or a Snapshot): nothing is shared with the
// source, so the editors match props by guid, never by object.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/json/value.hpp>

#include "core/AsyncTask.h"
#include "core/eWearType.h"
#include "player/state/room/MyspaceRecords.h"

struct UIMyspacePageData {
    virtual ~UIMyspacePageData() = default;

    // The layered props, top layer first: the entry at index i has layer count - i.
    std::vector<MyspacePlacedPropData> layablePropList;
    // With a background there is neither wall nor floor.
    std::optional<MyspacePlacedPropData> bgProp;
    std::optional<MyspacePlacedPropData> wallProp;
    std::optional<MyspacePlacedPropData> floorProp;
    std::optional<MyspacePlacedPropData> jukeboxMusic;

    // The layer a prop put on top of all others takes.
    int GetNextLayer() const;
    // The room's used capacity: the cost of every layered prop and of the background, wall and
    // floor; the music costs nothing.
    int GetCostSum() const;
    // The copies of an owned prop that are not in the room: its count less the layered copies
    // and the slots (background, wall, floor, music) that use it; never below 0.
    int GetSellableCount(const MyspaceInventoryPropData& prop) const;

    struct InteriorData;

protected:
    // Fetches a user's look into DataManager::myspaceAvatarPropWearDic: true once stored, false
    // when the profile request failed (the figures of that user keep the look they had).
    static AsyncTask<bool> LoadCharaPropList(const std::string& userId);
};

// One room as loaded.
struct UIMyspacePageData::InteriorData : UIMyspacePageData {
    std::string owner_id;
    std::string nick;
    bool is_friend = false;
    int score = -1;  // -1 for the player's own room
    // The room's props in one list, the form the server sends and receives.
    std::vector<MyspacePlacedPropData> placed_prop_list;
    // Props whose id the prop table does not hold: left out of the room, kept for the next save
    // so that a table the client has not caught up with never costs the player a prop.
    std::vector<MyspacePlacedPropData> unknownPropList;
    // Whether a load split placed_prop_list into the layers and slots. Until then the layers and
    // slots say nothing about the room, and the room must not be saved from them.
    bool split = false;

    // Seeds a room never furnished, fetches the figures' looks and splits the props. Ends
    // cancelled when the token was cancelled before the split.
    virtual AsyncTask<Unit> LoadData(const CancellationToken& token);
    // placed_prop_list rebuilt from the layers and slots: the layered props in list order, then
    // the background, wall and floor, then the music (and the props the table does not know).
    virtual void ApplyInteriorData();

    struct OwnSpace;

private:
    void SeedFromInitialTable();
    void SplitPlacedProps();
};

// The player's own room.
struct UIMyspacePageData::InteriorData::OwnSpace : UIMyspacePageData::InteriorData {
    // The stored records (DataManager's, until the page takes a copy).
    std::shared_ptr<ServerMyspaceInteriorData> interior_data;
    std::shared_ptr<ServerMyspaceInventoryData> inventory_data;

    // The player as owner and the stored layout, then the room load.
    AsyncTask<Unit> LoadData(const CancellationToken& token) override;
    // The rebuilt list becomes the layout record's, and the cached page data is dropped.
    void ApplyInteriorData() override;
    // Drops the inventory entries with a count below 1.
    void RemoveEmptyItem();

    // A copy that shares nothing with this one, its records included.
    std::shared_ptr<OwnSpace> DeepCopy() const;
};

// A look keyed by the wear types' names, as a figure prop carries it.
tsl::ordered_map<std::string, int> WearSetByName(const tsl::ordered_map<eWearType, int>& wears);

// The JSON form of the page data (every public field; the records of an own room inline).
boost::json::value PageDataToJson(const UIMyspacePageData::InteriorData& data);
boost::json::value PageDataToJson(const UIMyspacePageData::InteriorData::OwnSpace& data);
bool PageDataFromJson(const boost::json::value& json, UIMyspacePageData::InteriorData& out);
bool PageDataFromJson(const boost::json::value& json, UIMyspacePageData::InteriorData::OwnSpace& out);

BOOST_DESCRIBE_STRUCT(UIMyspacePageData, (),
                      (layablePropList, bgProp, wallProp, floorProp, jukeboxMusic))
BOOST_DESCRIBE_STRUCT(UIMyspacePageData::InteriorData, (UIMyspacePageData),
                      (owner_id, nick, is_friend, score, placed_prop_list, unknownPropList,
                       split))
