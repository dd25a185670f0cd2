// The loaders of the tables the core runtime reads before their domains are built: the wear and
// item display rows, tags, rewards, the club rules and emblems, the personal room's prop rows and
// the heart maximum's tables.

#include <string>

#include "tables/TableManager.h"

namespace {

// Fills TableManager's in-memory tables, one coroutine per file. A loader reads its whole file
// into rows, stores them in a member that the rest of the game can look up, then gives up one
// frame so that consecutive loads are spread out. Apart from the club rules, the old contents are
// cleared first, so a reload replaces rows rather than merging them. No loader here reads a table
// filled by another.
constexpr std::string_view kTag = "TableManager";

}  // namespace

// The name is taken by value because the coroutine frame then owns it, whatever happens to the
// caller's string.
engine::Routine TableManager::Load_wear_uidata(std::string _fileName) {
    wearUIDataDic.clear();
    // The row reference is not const, so rows can be moved out of the temporary list.
    for (WearUIData& row : LoadLocalTableFile<WearUIData>(_fileName)) {
        AddRow(_fileName, wearUIDataDic, row.id, std::move(row));
    }
    // Clearing and filling happen without a suspension between them, so code run in later frames
    // finds the table complete.
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_item_uidata(std::string _fileName) {
    itemUIDataDic.clear();
    for (ItemUIData& row : LoadLocalTableFile<ItemUIData>(_fileName)) {
        AddRow(_fileName, itemUIDataDic, row.id, std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_tag_table(std::string _fileName) {
    tagDataDic.clear();
    for (TagData& row : LoadLocalTableFile<TagData>(_fileName)) {
        // Rows sharing a type and target are all kept, in file order: two such rows give one list
        // of two. The subscripts read the row before push_back moves from it.
        tagDataDic[row.type][row.target_id].push_back(std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_tagtypedata(std::string _fileName) {
    tagTypeDataDic.clear();
    for (TagTypeData& row : LoadLocalTableFile<TagTypeData>(_fileName)) {
        AddRow(_fileName, tagTypeDataDic, row.id, std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_reward_table(std::string _fileName) {
    rewardDataDic.clear();
    for (RewardData& row : LoadLocalTableFile<RewardData>(_fileName)) {
        AddRow(_fileName, rewardDataDic, row.id, std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_club_table(std::string _fileName) {
    std::vector<ClubData> rows = LoadLocalTableFile<ClubData>(_fileName);
    if (rows.empty()) {
        // The club rules cannot be made up: the rules of the last load stay.
        engine::Log::Error(kTag, _fileName + " has no row; the club rules stay as they were");
    } else {
        // Only the first row counts; further ones are ignored.
        clubData = std::move(rows.front());
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_club_emblem(std::string _fileName) {
    clubEmblemDataDic.clear();
    clubEmblemMascotDataDic.clear();
    clubEmblemFrameDataDic.clear();
    for (const ClubEmblemData& row : LoadLocalTableFile<ClubEmblemData>(_fileName)) {
        // The row is copied, not moved, since it may be stored twice. One that AddRow turns down
        // stays out of the subsets too.
        if (!AddRow(_fileName, clubEmblemDataDic, row.id, row)) {
            continue;
        }
        // Type 1 also lands in the mascot table and type 2 in the frame table; a row of type 3 is
        // found only in the full table.
        if (row.emblem_type == 1) {
            clubEmblemMascotDataDic.try_emplace(row.id, row);
        } else if (row.emblem_type == 2) {
            clubEmblemFrameDataDic.try_emplace(row.id, row);
        }
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_myspace_prop_client(std::string _fileName) {
    myspacePropClientDic.clear();
    for (MyspacePropClient& row : LoadLocalTableFile<MyspacePropClient>(_fileName)) {
        AddRow(_fileName, myspacePropClientDic, row.id, std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_heart_recharge(std::string _fileName) {
    heartRechargeDataDic.clear();
    for (HeartRechargeData& row : LoadLocalTableFile<HeartRechargeData>(_fileName)) {
        // Keyed by level, not by an id.
        AddRow(_fileName, heartRechargeDataDic, row.level, std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_vip_level(std::string _fileName) {
    vipLevelDataDic.clear();
    for (VIPLevelData& row : LoadLocalTableFile<VIPLevelData>(_fileName)) {
        AddRow(_fileName, vipLevelDataDic, row.level, std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_brand_client(std::string _fileName) {
    clientBrandDataDic.clear();
    for (ClientBrandData& row : LoadLocalTableFile<ClientBrandData>(_fileName)) {
        AddRow(_fileName, clientBrandDataDic, row.id, std::move(row));
    }
    co_await engine::NextFrame{};
}
