/*
 * Gives each growth test the same start on two sides: the client's singletons (TableManager,
 * DataManager) and the test server's records of Mina. SetUp fills the tables first, then Girl,
 * Item and Coins each write the client's copy and pass the same state to the server. A test then
 * drives the interface with Open and Settle and compares DataManager with ServerItem, ServerGirl,
 * ServerCoins and Bodies. A value seeded on one side alone would make the two disagree before the
 * test has acted.
 */
#pragma once
// The growth tests: the lobby tests' start (Mina on the stand-in) with two temple girls, their
// likeability levels as the stand-in counts them (100, 200, 300 and 400 for levels 2 to 5), the
// gift items, the training's tables for chapter 1 and its prices of 100 coins or 10 sapphires,
// seeded on both sides as the login would leave them.

#include <string>

#include <boost/json.hpp>

#include "lobby/lobby_fixture.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/ServerWearData.h"
#include "tables/TableManager.h"
#include "ui/IContentsMove.h"
#include "ui/UIManager.h"
#include "ui/eMoveContents.h"

namespace growthtest {

using nettest::kMina;
namespace json = boost::json;

class GrowthTest : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        // The base start must come first: Coins below writes through m_cMyInfo, and the seeding
        // helpers need the server to know Mina.
        lobbytest::LobbyTest::SetUp();
        TempleTables();
        TrainingTables();
        SetTexts({{"temple_girl_name_1", "Aria"},
                  {"temple_girl_name_2", "Belle"},
                  {"temple_force_des_1", "{0}% now"},
                  {"common_gift_sapphire_mailbox", "{0} sapphires in the mailbox"},
                  {"server_error_27001", "At the highest"},
                  {"gift_toast_2", "Choose a gift"},
                  {"training_desc_max", "At the cap"}});
        // Girl 1 is open and marked new, girl 2 closed and unmarked, so both states are there
        // without further seeding.
        Girl(1, true, "Y");
        Girl(2, false, "N");
        Item(3000, 10);
        Item(3001, 5);
        Coins(1000);
    }

    static void TempleTables() {
        TableManager& tables = TableManager::Instance();
        // The table manager is a singleton, so the temple tables are emptied before they are
        // filled. The reward table is not cleared: its rows are added or overwritten by id.
        tables.girlTempleClientDataDic.clear();
        tables.girlTempleStageDic.clear();
        for (int id = 1; id <= 2; ++id) {
            TableManager::GirlTempleClientData girl;
            girl.id = id;
            girl.character_name_language = "temple_girl_name_" + std::to_string(id);
            girl.force_des_language = "temple_force_des_" + std::to_string(id);
            girl.girl_prefab = "pet_" + std::to_string(id);
            tables.girlTempleClientDataDic[id] = girl;
            tables.girlTempleStageDic[id] = {id, id, 1000 + id, id == 1 ? 1 : 4, 3001};
        }
        tables.girlTempleLevelDataDic.clear();
        // What each level requires on its own; `total` adds them up, giving 0, 100, 300, 600 and
        // 1000 for levels 1 to 5.
        const int required[] = {0, 100, 200, 300, 400};
        int total = 0;
        for (int level = 1; level <= 5; ++level) {
            total += required[level - 1];
            // Only levels 3 to 5 point to a reward (9203 to 9205, worth 30 to 50 sapphires);
            // levels 1 and 2 carry 0, though reward rows 9201 and 9202 are made as well.
            tables.girlTempleLevelDataDic[level] = {level, required[level - 1], total, level, level >= 3 ? 9200 + level : 0};
            TableManager::RewardData reward;
            reward.id = 9200 + level;
            reward.sapphire = 10 * level;
            tables.rewardDataDic[reward.id] = reward;
        }
        tables.girlTempleForceDic.clear();
        for (int level = 1; level <= 5; ++level) {
            // Rises by 0.05 a level from 1.00, so level 3 holds 1.10 and level 5 holds 1.20. Only
            // the outer key 1 gets rows.
            tables.girlTempleForceDic[1][level] = {level, level, 1.0f + 0.05f * static_cast<float>(level - 1), 1};
        }
        tables.girlTempleItemExpDic.clear();
        // These rows name the two items SetUp hands out, 3000 and 3001.
        tables.girlTempleItemExpDic[1] = {1, 3000, 20.0f};
        tables.girlTempleItemExpDic[2] = {2, 3001, 100.0f};
    }

    static void TrainingTables() {
        TableManager& tables = TableManager::Instance();
        tables.trainingData.training_item_id = 8001;
        tables.trainingDifficulty.clear();
        tables.trainingDifficulty[1] = {1, 1, 10, 25, 45, 70, 100};
        // A normal run always lowers every value; a high run always raises them.
        TableManager::TrainingStatus normal{1, -3, -1, -3, -1, -3, -1, -3, -1, -3, -1};
        TableManager::TrainingStatus high{2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2};
        tables.trainingStatus = {normal, high};
        tables.trainingCosts = {{1, 0, 100, 10}};
    }

    void Girl(int id, bool open, const char* mark) {
        // A girl starts at level 1 with nothing gained and a target of 100, which must agree with
        // the level 2 row of TempleTables.
        DataManager::Instance().serverTempleGirlDataDic[id] = {1, 0, 0, open, id, 100, mark};
        json::array rows;
        // The rows are rebuilt from the whole client dictionary, so the girls added earlier stay
        // in the list passed to the server. Changes a test made to the client's girls alone travel
        // with them.
        for (const auto& [key, girl] : DataManager::Instance().serverTempleGirlDataDic) {
            rows.push_back(json::object{{"level", girl.level},
                                        {"total_exp", girl.total_exp},
                                        {"current_exp", girl.current_exp},
                                        {"is_open", girl.is_open ? "Y" : "N"},
                                        {"temple_girl_id", key},
                                        {"target_exp", girl.target_exp},
                                        {"new_mark", girl.new_mark}});
        }
        // A failed ASSERT leaves only this helper, not the SetUp or test that called it.
        ASSERT_TRUE(game.SetUserTable(kMina, "user_temple_girl", rows));
    }

    void Item(int id, int count) {
        ServerItemData item;
        item.item_id = id;
        item.cnt = count;
        item.user_id = kMina;
        // Refreshed before the loop below, which builds the server's rows from the client's
        // dictionary.
        DataManager::Instance().RefreshItem(item);
        json::array rows;
        for (const auto& [key, held] : DataManager::Instance().ServerItemDataDict) {
            rows.push_back(json::object{{"item_id", key}, {"cnt", held.cnt}, {"user_id", kMina}});
        }
        ASSERT_TRUE(game.SetUserTable(kMina, "user_item", rows));
    }

    void Coins(int coins) {
        DataManager::Instance().m_cMyInfo->coin = coins;
        ASSERT_TRUE(game.SetUserRecordValue(kMina, "coin", coins));
    }

    // The stand-in's count of an item, and its record of a girl.
    std::int64_t ServerItem(int id) const {
        for (const json::value& row : game.UserTable(kMina, "user_item")) {
            if (row.at("item_id").to_number<std::int64_t>() == id) {
                return row.at("cnt").to_number<std::int64_t>();
            }
        }
        // An item without a row reads as 0, the same as a row with a count of 0.
        return 0;
    }
    json::object ServerGirl(int id) const {
        for (const json::value& row : game.UserTable(kMina, "user_temple_girl")) {
            if (row.at("temple_girl_id").to_number<std::int64_t>() == id) {
                return row.as_object();
            }
        }
        // An unknown girl gives an empty object, so reading a field with at() throws instead of
        // passing quietly.
        return {};
    }
    std::int64_t ServerCoins() const { return game.User(kMina)->at("coin").to_number<std::int64_t>(); }

    void Open(eMoveContents move) {
        IContentsMove::Get().MoveContents(move);
        // The result of the wait is dropped; a test that must know whether the requests finished
        // calls Settle, which returns it. The frames after it let the page act on the answers.
        RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); });
        engine.RunFrames(3);
    }
    bool Settle() {
        return RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); });
    }
    // The bodies of the requests the stand-in received at `path`, oldest first.
    std::vector<json::object> Bodies(const std::string& path) const {
        std::vector<json::object> bodies;
        for (const auto& request : server.Received()) {
            // Every method but GET counts, so a test sees the bodies of changes and not the page's
            // own loading.
            if (request.path == path && request.method != "GET") {
                bodies.push_back(nettest::BodyOf(request));
            }
        }
        return bodies;
    }
};

}  // namespace growthtest
