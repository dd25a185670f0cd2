// The main road to the lobby, played end to end against the stand-in over loopback: a fresh
// install as a guest, the same player after the client and the stand-in restart, and a fresh
// install whose Google sign-in finds the game account already linked to it; from the lobby, a
// look saved, and the day's mission the first contest completed claimed.

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/data_folder.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "login_fixture.h"
#include "missions/UIPopupDailyMission.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "story/UIChapter.h"
#include "support/sample_rewards.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"

namespace logintest {
namespace {

// The requests of the load that follow the session, for a player without local caches.
const std::vector<std::string> kLoadWithoutCaches = {
    "GET /v1/data",
    "GET /v1/new_mark",
    "GET /v1/chapter/list",
    "GET /v1/chapter/list",
    "GET /v1/lucky_shop",
    "GET /v1/friend",
    "GET /v1/fashion_academy/season_reward/check",
    "GET /v1/chapter",
    "GET /v1/wishlist",
    "GET /v1/amb",
    "GET /v1/event/spinner",
    "GET /v1/welcome_mission",
    "GET /v1/data",
};

// The login's own requests: the record up to the first request of the lobby that follows it
// (the tutorial state, or the maintenance poll), which goes on while the test reads.
std::vector<std::string> LoginRequests(const support::StandIn& standIn) {
    std::vector<std::string> sent = GameRequests(standIn);
    const auto lobby = std::find_if(sent.begin(), sent.end(), [](const std::string& request) {
        return request == "GET /v1/tutorial" || request == "GET /v1/maintenance_status";
    });
    sent.erase(lobby, sent.end());
    return sent;
}

std::vector<std::string> Joined(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Every setting the login writes for a guest who chose France and agreed to everything.
void ExpectNewGuestSettings() {
    EXPECT_EQ(engine::Settings::GetString("userCountryCode", ""), "FR");
    EXPECT_EQ(engine::Settings::GetInt("isAgreedTerms", 0), 1);
    EXPECT_EQ(engine::Settings::GetInt("AgreePush", 0), 1);
    EXPECT_EQ(engine::Settings::GetInt("AgreeNightPush", 0), 1);
    EXPECT_EQ(engine::Settings::GetInt("ConnectedPlatform", 0), 1);  // Guest
    EXPECT_EQ(engine::Settings::GetInt("isFirstDownload", 0), 1);    // no packages fetched yet
    EXPECT_FALSE(engine::Settings::GetString("FcmRegistrationToken", "").empty());
}

class MainRoad : public LoginTest {};

TEST_F(MainRoad, AFreshInstallReachesTheLobbyAsANewGuest) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    const size_t accountsBefore = standIn.game.UserIds().size();
    player.Start();
    for (const char* step : {kStart, kCountry, kCountryConfirm, kAllAgree, kGuest, kGuestConfirm}) {
        ASSERT_TRUE(player.Tap(step)) << step;
    }
    ASSERT_TRUE(player.TypeNickname("Runner"));
    ASSERT_TRUE(player.PlayToLobby()) << ::testing::PrintToString(GameRequests(standIn));

    const std::string userId = engine::Settings::GetString(NetworkManager::USER_ID_KEY, "");
    ASSERT_FALSE(userId.empty());
    EXPECT_NE(userId, NetworkManager::strDefaultUserID);
    EXPECT_EQ(LoginRequests(standIn),
              Joined({"GET /v1/status", "POST /v1/session", "POST /v1/trans", "POST /v1/profile"},
                     kLoadWithoutCaches));
    const auto chapters = standIn.Received("/v1/chapter/list");
    ASSERT_EQ(chapters.size(), 2u);
    EXPECT_EQ(chapters[0].query.at("chapter_type"), "1");
    EXPECT_EQ(chapters[1].query.at("chapter_type"), "2");
    ASSERT_EQ(standIn.Received("/v1/chapter").size(), 1u);
    EXPECT_EQ(standIn.Received("/v1/chapter")[0].query.at("chapter_id"), "10100");
    const auto tables = standIn.Received("/v1/data");
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_TRUE(tables[0].query.at("request_list").starts_with("user_set,user_stage_contents_limit,"));
    EXPECT_EQ(tables[1].query.at("request_list"), "user_wear,user_item,user_skill_card");
    const auto session = standIn.Received("/v1/session");
    ASSERT_EQ(session.size(), 1u);
    EXPECT_NE(session[0].body.find(R"("country_code":"FR")"), std::string::npos);
    EXPECT_NE(session[0].body.find(R"("push_allowance":"Y")"), std::string::npos);
    EXPECT_NE(session[0].body.find(R"("night_push_allowance":"Y")"), std::string::npos);
    EXPECT_EQ(standIn.game.UserIds().size(), accountsBefore + 1);
    ExpectNewGuestSettings();
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->nickname, "Runner");
    EXPECT_EQ(standIn.game.User(userId)->at("nickname").as_string(), "Runner");
    EXPECT_TRUE(TableManager::Instance().isCompletedLoad);
    EXPECT_TRUE(GameManager::Instance().isLogined);
    EXPECT_EQ(engine.ActiveSceneName(), "MainLobby");
    EXPECT_FALSE(Logged(GameManager::Instance().GetSession()));
    ASSERT_TRUE(player.WaitFor([] { return Shown(kAttendanceClose); }));
    EXPECT_EQ(MissingPictures(), std::vector<std::string>{}) << "the lobby's attendance board";
    ASSERT_TRUE(player.CloseWhenShown(kAttendanceClose));
    EXPECT_EQ(MissingPictures(), std::vector<std::string>{}) << "the lobby";
}

TEST(ReturningPlayer, SignsInAgainAfterTheClientAndTheStandInRestart) {
    support::TempFolder folder("login-restart");
    const std::filesystem::path db = folder / "players.db";
    std::string userId;
    size_t accounts = 0;
    {
        support::StandIn standIn(db);
        ClientRun run(folder / "data");
        ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
        run.player.Start();
        for (const char* step :
             {kStart, kCountry, kCountryConfirm, kAllAgree, kGuest, kGuestConfirm}) {
            ASSERT_TRUE(run.player.Tap(step)) << step;
        }
        ASSERT_TRUE(run.player.TypeNickname("Comeback"));
        ASSERT_TRUE(run.player.PlayToLobby());
        userId = engine::Settings::GetString(NetworkManager::USER_ID_KEY, "");
        accounts = standIn.game.UserIds().size();
        run.Quit();
    }
    support::StandIn standIn(db);
    ClientRun run(folder / "data");
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    run.player.Start();
    ASSERT_TRUE(run.player.Tap(kStart));
    ASSERT_TRUE(run.player.PlayToLobby());

    // The stored account, its transfer agreement and a new session; no new account. The
    // player's starter wardrobe, items and skill cards are cached from the first run, so their
    // checksums go, the cards' in place of the cards' load.
    std::vector<std::string> load = kLoadWithoutCaches;
    load.insert(load.end() - 1, "POST /v1/checksum/wear");
    load.insert(load.end() - 1, "POST /v1/checksum/item");
    load.back() = "POST /v1/checksum/skillcard";
    EXPECT_EQ(LoginRequests(standIn),
              Joined({"GET /v1/status", "GET /v1/trans", "POST /v1/session"}, load));
    const auto session = standIn.Received("/v1/session");
    ASSERT_EQ(session.size(), 1u);
    EXPECT_NE(session[0].body.find("\"user_id\":\"" + userId + "\""), std::string::npos);
    EXPECT_EQ(standIn.game.UserIds().size(), accounts);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->user_id, userId);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->nickname, "Comeback");
    EXPECT_TRUE(standIn.game.IsLiveSession(GameManager::Instance().GetSession()));
    ExpectNewGuestSettings();
    EXPECT_EQ(run.engine.ActiveSceneName(), "MainLobby");
}

// The road on from the lobby: the dress room from the bottom menu, a blouse and then a one-piece
// that takes it off, undo, and the look saved into the first slot on the stand-in.
TEST_F(MainRoad, AFreshGuestDressesAndSavesALookFromTheLobby) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    ASSERT_TRUE(player.PlayNewGuestToQuietLobby("Runner"));

    const std::string menu = "UI Root/Page/UIMainLobby/uiHomeContentsMenu/";
    ASSERT_TRUE(player.Tap(menu + "bottomMenu2"));
    engine.AdvanceSeconds(0.5);
    EXPECT_EQ(MissingPictures(), std::vector<std::string>{}) << "the bottom menu's open list";
    ASSERT_TRUE(player.Tap(menu + "bottomMenuPanel2/list/submenu_2"));
    const std::string room = "UI Root/Page/UIDressRoom/";
    const std::string grid = room + "movableObject/panelHolder/ScrollView/reuseGrid/";
    ASSERT_TRUE(player.Tap(room + "topUI/typeTabs/typeTab2"));
    EXPECT_EQ(MissingPictures(), std::vector<std::string>{}) << "the dress room's categories";
    ASSERT_TRUE(player.Tap(grid + "UIDressRoomBaseSlot_0/btnSlot"));  // tops
    ASSERT_TRUE(player.Tap(grid + "UIDressRoomBaseSlot_0/btnSlot"));  // blouses
    ASSERT_TRUE(player.Tap(grid + "DressRoomWearSlot_0/btnSlot"));
    const auto& look = DataManager::Instance().wearCurrentDic;
    EXPECT_EQ(look.at(eWearType::top), 501);
    ASSERT_TRUE(player.Tap(room + "bgTexture"));
    ASSERT_TRUE(player.Tap(room + "bgTexture"));
    ASSERT_TRUE(player.Tap(grid + "UIDressRoomBaseSlot_2/btnSlot"));  // one-pieces
    ASSERT_TRUE(player.Tap(grid + "DressRoomWearSlot_0/btnSlot"));
    EXPECT_EQ(look.at(eWearType::one_piece), 701);
    EXPECT_EQ(look.at(eWearType::top), 0) << "the one-piece takes the blouse off";
    ASSERT_TRUE(player.Tap(room + "topUI/subButtonBar/subButton7"));
    EXPECT_EQ(look.at(eWearType::top), 501) << "undo";
    EXPECT_EQ(look.at(eWearType::one_piece), 0);

    ASSERT_TRUE(player.Tap(room + "bottomUI/btnSave"));
    ASSERT_TRUE(player.Tap("UI Root/Popup/UIPopupSetSave/UIPopupNormal/slot0/btnSlot"));
    ASSERT_TRUE(player.Tap("UI Root/Popup/UIPopupSetSaveConfirm/UIPopupNormal/grid/btnConfirm"));
    ASSERT_TRUE(player.WaitFor([] { return !NetworkManager::Instance().HasPendingRequest(); }));
    const auto saves = standIn.Received("/v1/custom_set");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].method, "POST");
    const std::string userId = engine::Settings::GetString(NetworkManager::USER_ID_KEY, "");
    const boost::json::array sets = standIn.game.UserTable(userId, "user_set");
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].at("pos").as_int64(), 1);
    EXPECT_EQ(sets[0].at("top").as_int64(), 501);
    EXPECT_EQ(sets[0].at("one_piece").as_int64(), 0);
    EXPECT_EQ(DataManager::Instance().wearUserDic.at(eWearType::top), 501);
}

// The road's first contest, then its daily mission: a fresh guest wins the first stage of the
// journey, whose result completes the one-stage mission of the day; back in the lobby, the side
// menu's daily missions claim that mission from its own row, with the lobby visit left waiting.
TEST_F(MainRoad, TheDailyMissionsClaimTheMissionTheFirstContestCompleted) {
    constexpr int kStageMission = 4;  // clear one stage
    constexpr int kLobbyVisit = 3;
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    ASSERT_TRUE(player.PlayNewGuestToQuietLobby("Runner"));
    const auto& missions = DataManager::Instance().serverDailyMissionData.missionDic;
    ASSERT_TRUE(missions.contains(kStageMission));
    EXPECT_EQ(missions.at(kStageMission).cleared_yn, "N");

    // The journey's story entry, the first stage, its story skipped, the rose blouse, the start.
    const std::string menu = "UI Root/Page/UIMainLobby/uiHomeContentsMenu/";
    const std::string room = "UI Root/Page/UIDressRoom/";
    const std::string grid = room + "movableObject/panelHolder/ScrollView/reuseGrid/";
    ASSERT_TRUE(player.Tap(menu + "bottomMenu1"));
    engine.AdvanceSeconds(0.5);
    ASSERT_TRUE(player.Tap(menu + "bottomMenuPanel1/list/submenu_1"));
    ASSERT_TRUE(player.Tap("UI Root/Page/UIChapter/journeyObj/ScrollPanel/JourneyMap_Korea_1/"
                           "ChapterBG/Spots/spot1/UIStageSpot/icon"));
    ASSERT_TRUE(player.Tap("UI Root/Popup/UIPopupStageInfo/UIPopupNormal/btnStart"));
    ASSERT_TRUE(player.Tap("UI Root/Page/UIStory/bottomButtonParentObj/skipButton"));
    ASSERT_TRUE(player.Tap("UI Root/Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm"));
    ASSERT_TRUE(player.Tap(room + "topUI/typeTabs/typeTab2"));
    ASSERT_TRUE(player.Tap(grid + "UIDressRoomBaseSlot_0/btnSlot"));
    ASSERT_TRUE(player.Tap(grid + "UIDressRoomBaseSlot_0/btnSlot"));
    ASSERT_TRUE(player.Tap(grid + "DressRoomWearSlot_0/btnSlot"));
    ASSERT_TRUE(player.Tap(room + "bottomUI/btnJourney"));
    const std::string exit = "UI Root/Page/UIContest/JangTalkObj/gridJangBtn/btnExit";
    ASSERT_TRUE(player.WaitFor([&exit] { return Shown(exit); }, support::Patience::Clock(60.0)));
    EXPECT_EQ(missions.at(kStageMission).cleared_yn, "Y") << "the result's mission state";
    EXPECT_EQ(missions.at(kStageMission).reward_yn, "Y");
    ASSERT_TRUE(player.Tap(exit));
    ASSERT_TRUE(player.WaitFor([] {
        return UIManager::Instance().GetCurrentPageInstance<UIChapter>() != nullptr &&
               !NetworkManager::Instance().HasPendingRequest();
    }));
    EXPECT_EQ(MissingPictures(), std::vector<std::string>{}) << "the chapter map";
    engine::Input::PressKey(engine::Key::Escape);
    engine.RunFrames(3);

    // The side menu stands open in the lobby: its daily missions, and the stage mission's row.
    // The lobby's entry requests hold the loading cover over it first, as a player sees them.
    const std::string daily = "UI Root/HUD/UIHUD/sideMenuObj/UIHUDSideMenu/openedRoot/"
                              "sidemenuScrollview/sidemenuGrid/icon_dailymission";
    ASSERT_TRUE(player.WaitFor([&daily] {
        const auto at = engine::Input::ScreenPointOf(daily);
        const engine::GameObject* hit = at ? engine::Input::TouchedAt(*at) : nullptr;
        return hit != nullptr && hit == engine::GameObject::Find(daily);
    }));
    ASSERT_TRUE(player.Tap(daily));
    const auto popup = [] {
        return UIManager::Instance().GetCurrentPopupInstance<UIPopupDailyMission>();
    };
    ASSERT_TRUE(player.WaitFor([&popup] { return popup() != nullptr; }));
    EXPECT_EQ(popup()->canRewardMissionList, (std::vector<int>{kLobbyVisit, kStageMission}));
    EXPECT_EQ(MissingPictures(), std::vector<std::string>{}) << "the daily missions";
    const auto row = [&popup](int missionId) -> DailyMissionitemSlot* {
        for (const auto& ref : popup()->reuseGrid->CellListData()) {
            auto* slot = dynamic_cast<DailyMissionitemSlot*>(ref.Get());
            if (slot != nullptr && slot->cell && slot->cell->data.mission_id == missionId) {
                return slot;
            }
        }
        return nullptr;
    };
    DailyMissionitemSlot* stageRow = row(kStageMission);
    ASSERT_NE(stageRow, nullptr);
    EXPECT_EQ(stageRow->MissionTitle->Text(), "Clear 1 stage(s)");
    const int coins = DataManager::Instance().m_cMyInfo->coin;
    const size_t claimsBefore = standIn.Received("/v1/daily_mission/reward").size();
    ASSERT_TRUE(player.Tap(stageRow->ReceiveButton->Path()));
    ASSERT_TRUE(player.Tap("UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm"));
    // The confirm reloads the missions and opens the popup again.
    ASSERT_TRUE(player.WaitFor([&popup] {
        return popup() != nullptr && !NetworkManager::Instance().HasPendingRequest();
    }));
    engine.RunFrames(2);

    const auto claims = standIn.Received("/v1/daily_mission/reward");
    ASSERT_EQ(claims.size(), claimsBefore + 1);
    EXPECT_EQ(claims.back().query.at("mission_id"), std::to_string(kStageMission))
        << "one row's claim";
    const std::string userId = engine::Settings::GetString(NetworkManager::USER_ID_KEY, "");
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    EXPECT_EQ(me.coin, coins + support::DailyMissionReward(kStageMission));
    EXPECT_EQ(standIn.game.User(userId)->at("coin").as_int64(), me.coin);
    const boost::json::array held = standIn.game.UserTable(userId, "user_daily_mission");
    for (const boost::json::value& mission : held) {
        const int id = static_cast<int>(mission.at("mission_id").as_int64());
        SCOPED_TRACE(id);
        ASSERT_TRUE(missions.contains(id));
        EXPECT_EQ(missions.at(id).cleared_yn, mission.at("cleared_yn").as_string());
        EXPECT_EQ(missions.at(id).reward_yn, mission.at("reward_yn").as_string());
    }
    EXPECT_EQ(missions.at(kStageMission).reward_yn, "N") << "claimed";
    EXPECT_EQ(missions.at(kLobbyVisit).reward_yn, "Y") << "still waiting";
    EXPECT_EQ(popup()->canRewardMissionList, std::vector<int>{kLobbyVisit});
    stageRow = row(kStageMission);
    ASSERT_NE(stageRow, nullptr);
    EXPECT_TRUE(stageRow->ReceivedButton->ActiveInHierarchy());
}

// A device whose Google account is the sample player's.
TEST_F(MainRoad, AGoogleSignInTakesTheAccountLinkedToIt) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    const size_t accountsBefore = standIn.game.UserIds().size();
    engine::Platform::SetSignIn(std::make_unique<MinasGoogleAccount>());
    player.Start();
    for (const char* step : {kStart, kCountry, kCountryConfirm, kAllAgree, kGoogle}) {
        ASSERT_TRUE(player.Tap(step)) << step;
    }
    // No agreement is on record for the account yet: the transfer notice asks for it.
    ASSERT_TRUE(player.Tap(kNoticeLeft));
    ASSERT_TRUE(player.PlayToLobby());

    EXPECT_EQ(engine::Settings::GetString(NetworkManager::USER_ID_KEY, ""), "2024030100001");
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->nickname, "Mina");
    EXPECT_EQ(standIn.game.UserIds().size(), accountsBefore);
    EXPECT_TRUE(standIn.Received("/v1/session").size() == 1u);
    const auto sync = standIn.Received("/v1/sync");
    ASSERT_EQ(sync.size(), 1u);
    EXPECT_EQ(sync[0].query.at("google_id"), "google-mina-0001");
    EXPECT_FALSE(sync[0].query.contains("session"));
    const std::vector<std::string> sent = GameRequests(standIn);
    ASSERT_GE(sent.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 5),
              (std::vector<std::string>{"GET /v1/status", "GET /v1/sync", "GET /v1/trans",
                                        "POST /v1/trans", "POST /v1/session"}));
    // Linked at sign-in, not made here: the first-download flag stays unset.
    EXPECT_EQ(engine::Settings::GetInt("isFirstDownload", 0), 0);
    EXPECT_EQ(engine.ActiveSceneName(), "MainLobby");
}

}  // namespace
}  // namespace logintest
