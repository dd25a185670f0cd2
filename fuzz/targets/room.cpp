// A room another player arranged, as a visit's answer brings it (the JSON text of its msg):
// read as its record, loaded into a room's page data and split into layers and slots. Whatever
// it holds, the load ends, the layers run from the count down to 1, a background leaves no wall
// or floor, a rebuilt list holds only props that were sent, no prop placed afterwards takes a
// sent guid, and a snapshot's text reads back to the same page data.

#include <set>
#include <string>

#include <boost/json.hpp>

#include "engine/json_record.h"
#include "fuzz_target.h"
#include "player/state/room/MyspacePageData.h"
#include "room/Snapshot.h"
#include "support/targets.h"
#include "support/world.h"
#include "tables/TableManager.h"

namespace fuzz {

namespace {

void Row(int id, ePropType type, int cost) {
    TableManager::MyspaceProp& row = TableManager::Instance().myspacePropDic[id];
    row.id = id;
    row.prop_type = static_cast<int>(type);
    row.cost = cost;
}

}  // namespace

void SetUpRoom() {
    SetUpWorld();
    // The sample's kinds, the owner's figure left out: a figure would ask for its owner's look.
    Row(30001, ePropType::Furniture, 10);
    Row(30002, ePropType::Furniture, 30);
    Row(31001, ePropType::Background, 20);
    Row(32001, ePropType::Wall, 5);
    Row(33001, ePropType::Floor, 5);
    Row(34001, ePropType::Jukebox, 15);
    Row(35001, ePropType::JukeboxMusic, 0);
    Row(37001, ePropType::Summon, 0);
}

void OneRoom(Bytes input) {
    boost::system::error_code error;
    const boost::json::value json = boost::json::parse(
        std::string_view(reinterpret_cast<const char*>(input.data()), input.size()), error);
    ServerResponseVisitRoomSpace visit;
    if (error || !engine::ReadRecord(json, visit)) {
        return;
    }
    UIMyspacePageData::InteriorData room;
    room.owner_id = visit.user_id;
    room.nick = visit.nick;
    room.placed_prop_list = visit.placed_prop_list;
    std::multiset<std::int64_t> sent;
    for (const MyspacePlacedPropData& prop : room.placed_prop_list) {
        sent.insert(prop.guid);
    }
    const AsyncTask<Unit> load = room.LoadData({});
    Require(load.IsCompleted() && room.split, "a room without figures loads at once");

    const int count = static_cast<int>(room.layablePropList.size());
    for (int i = 0; i < count; ++i) {
        Require(room.layablePropList[i].layer == count - i, "layers run from the count down to 1");
    }
    Require(!room.bgProp || (!room.wallProp && !room.floorProp),
            "a background leaves no wall or floor");
    room.ApplyInteriorData();
    for (const MyspacePlacedPropData& prop : room.placed_prop_list) {
        Require(sent.count(prop.guid) > 0, "the rebuilt list holds only props that were sent");
    }
    const MyspacePlacedPropData fresh;
    Require(sent.empty() || fresh.guid > *sent.rbegin(), "a new prop takes no sent guid");

    const Snapshot<UIMyspacePageData::InteriorData> copy(room);
    const std::optional<std::string> text = copy.Serialized();
    Require(text.has_value(), "a loaded room writes");
    Snapshot<UIMyspacePageData::InteriorData> back;
    back.Load(*text);
    Require(boost::json::serialize(PageDataToJson(*back.value)) == *text,
            "a snapshot's text reads back to the same page data");
}

}  // namespace fuzz
