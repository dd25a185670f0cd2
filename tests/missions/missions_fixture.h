#pragma once
// The missions' tests: the lobby tests' start (Mina signed in on the stand-in, her tutorials
// done, a fixed server day), the sample mission tables in the table store, and helpers to find
// the banner and the live popup.

#include <string>

#include <boost/json.hpp>

#include "lobby/lobby_fixture.h"
#include "missions/UIPopupMissionNotice.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/AchievementEventManager.h"
#include "ui/UIManager.h"

namespace missiontest {

using nettest::kMina;

class MissionTest : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        lobbytest::LobbyTest::SetUp();
        // The hub is a shared instance, so it is emptied here to keep one test's notices out of
        // the next.
        AchievementEventManager::Instance().Clear();
        TableManager& tables = TableManager::Instance();
        tables.rewardDataDic[1] = Reward(1, /*coin=*/1000);
        tables.rewardDataDic[3] = Reward(3, /*coin=*/300);
        SetTexts({{"txt_reward_complete", "Reward received"},
                  {"content_name_daymission", "Daily missions"},
                  {"txt_complete", "Complete"},
                  {"mission_type_1", "Visit the lobby {0} time(s)"},
                  {"achievement_des_11", "Style ten looks"},
                  {"achievement_des_12", "Style twenty looks"}});
    }

    static TableManager::RewardData Reward(int id, int coin) {
        TableManager::RewardData row;
        row.id = id;
        row.coin = coin;
        return row;
    }
    static void DailyRow(int id, int type, int group, int clearCount, int rewardId, int point) {
        TableManager::DailyMissionData row;
        row.id = id;
        row.type = type;
        row.group = group;
        row.clear_cnt = clearCount;
        row.reward_id = rewardId;
        row.clear_point = point;
        TableManager::Instance().dailyMissionDic[id] = row;
    }
    // The goal is ten per step, so step 2 needs 20. Group, category and sub-category are fixed,
    // which makes rows with consecutive steps one chain.
    static void AchievementRow(int id, int step, int rewardId = 1) {
        TableManager::AchievementTableData row;
        row.id = id;
        row.group_id = 1;
        row.category = 4;
        row.sub_category = 1;
        row.step = step;
        row.required_cnt = 10 * step;
        row.reward_id = rewardId;
        TableManager::Instance().achievementDataDic[id] = row;
    }

    // Null means either that the layer does not exist or that it holds no banner.
    static UIPopupMissionNotice* Banner() {
        engine::GameObject* layer = engine::GameObject::Find(UIManager::kMissionNotiLayer);
        return layer != nullptr ? layer->GetComponentInChildren<UIPopupMissionNotice>() : nullptr;
    }
    static size_t BannerCount() {
        engine::GameObject* layer = engine::GameObject::Find(UIManager::kMissionNotiLayer);
        return layer != nullptr ? layer->ChildCount() : 0;
    }
    // A missing label gives a readable text, so the comparison fails instead of dereferencing
    // null.
    static std::string Shown(const engine::Ref<engine::Label>& label) {
        return label ? label->Text() : "<no label>";
    }
    // An answer's text carrying `msg`.
    static std::string Answer(const boost::json::object& msg) {
        return boost::json::serialize(boost::json::object{{"code", 0}, {"msg", msg}});
    }
    // A failed ASSERT leaves this helper but not the calling test. The text must parse to a JSON
    // array.
    void UserTable(const char* name, const char* rows) {
        ASSERT_TRUE(game.SetUserTable(kMina, name, boost::json::parse(rows).as_array()));
    }
};

}  // namespace missiontest
