// Missions, mail, attendance, tutorials, passes, the closet and the wish list over loopback: what
// the stand-in received, what the client stored and what each caller heard.

#include <vector>

#include <boost/json.hpp>

#include "player/state/closet/ServerWishList.h"
#include "core/TolerantConverters.h"
#include "engine/web_request.h"
#include "ui/AchievementEventManager.h"
#include "player/state/missions/MissionRecords.h"
#include "net_fixture.h"
#include "player/DataManager.h"
#include "social/MailRewards.h"
#include "player/RewardInfo.h"
#include "support/sample_rewards.h"
#include "ui/UIManager.h"

namespace nettest {
namespace {

namespace json = boost::json;

// Each test starts signed in, with the player data initialised and the user id filled in by hand.
// Tests seed the server's tables through Table() and the client's records through Data(), and the
// two sides must agree wherever a test compares them.
class MissionRequests : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        Data().Init();
        token = SignIn(kMina);
        Data().m_cMyInfo->user_id = kMina;
    }
    void TearDown() override {
        // The keep-alive default is shared by the whole process. A test that stops in the middle
        // of a report could leave it switched off, so it is put back before the next test runs.
        engine::WebRequest::SetDefaultKeepAlive(true);
        NetTest::TearDown();
    }

    static DataManager& Data() { return DataManager::Instance(); }
    static PlayerData& Info() { return *DataManager::Instance().m_cMyInfo; }
    static json::object BodyOf(const devserver::HttpRequest& request) {
        return json::parse(request.body).as_object();
    }
    // Returns a reference into `results`, which therefore has to outlive it. A slot that is
    // missing or of another type gives a static null value, so that the reference stays valid;
    // reading a member of that null then fails the test instead of following a null pointer.
    static const json::value& Envelope(const Results& results, size_t index = 0) {
        static const json::value kNone;
        const json::value* value = results.At<json::value>(index);
        return value != nullptr ? *value : kNone;
    }
    // `rows` must be the text of a JSON array. A failed ASSERT in here only leaves this helper,
    // and the calling test carries on with its failure recorded.
    void Table(const char* name, const char* rows) {
        ASSERT_TRUE(game.SetUserTable(kMina, name, json::parse(rows).as_array()));
    }

    std::string token;
};

// ---- daily missions ----

TEST_F(MissionRequests, AProgressReportClosesItsOwnConnectionAndLeavesTheDefaultAlone) {
    // The mission is set up in three places: the client's table gives its type, the server's row
    // holds the progress and the client's record says it is unfinished. One report takes the count
    // from 0 to 1, which equals clear_cnt, so a single call finishes the mission.
    TableManager::DailyMissionData row;
    row.id = 7;
    row.type = TableManager::DailyMissionData::ID_SHARE_CONTENT;
    row.clear_cnt = 1;
    TableManager::Instance().dailyMissionDic[7] = row;
    Table("user_daily_mission",
          R"([{"mission_id": 7, "current_cnt": 0, "cleared_yn": "N", "reward_yn": "N",
               "type": 13, "clear_cnt": 1}])");
    Data().serverDailyMissionData.missionDic[7] = ServerDailyMissionData{0, 7, "N", "N"};

    bool continued = false;
    UIManager::Instance().SendPostDailyMissionProcess(
        TableManager::DailyMissionData::ID_SHARE_CONTENT, [&continued] { continued = true; });
    // Checked straight after the call, while the report may still be under way, and again once it
    // is done. The report must ask for a closed connection on its own request only, never by
    // changing the shared default.
    EXPECT_TRUE(engine::WebRequest::DefaultKeepAlive()) << "other requests keep theirs";
    ASSERT_TRUE(RunUntil([&continued] { return continued; }));
    EXPECT_TRUE(engine::WebRequest::DefaultKeepAlive());
    const auto report = Received("/v1/daily_mission/proc");
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(BodyOf(report[0]).at("em_id").as_int64(), 13);
    EXPECT_EQ(report[0].headers.at("connection"), "close");
    const auto reload = Received("/v1/daily_mission");
    ASSERT_EQ(reload.size(), 1u) << "the list reloaded after the report";
    // The report's connection was closed, so the reload has to arrive on another one.
    EXPECT_NE(reload[0].connection, report[0].connection);
    EXPECT_EQ(Data().serverDailyMissionData.missionDic.at(7).cleared_yn, "Y");
    // With the mission now cleared, nothing of type 13 is left to report, so a further share would
    // send no request.
    EXPECT_TRUE(Data().IsNeedToSendDailyMissionProcess(13).empty());
    // The report finished the mission: one banner for it, the hub's own for the same change gone.
    EXPECT_EQ(AchievementEventManager::Instance().notifyQue.size() +
                  (engine::GameObject::Find(UIManager::kMissionNotiLayer) != nullptr &&
                           engine::GameObject::Find(UIManager::kMissionNotiLayer)->ChildCount() > 0
                       ? 1u
                       : 0u),
              1u);
}

TEST_F(MissionRequests, AFailedReportStopsWithoutTheCallersAction) {
    TableManager::DailyMissionData row;
    row.id = 7;
    row.type = 13;
    TableManager::Instance().dailyMissionDic[7] = row;
    Data().serverDailyMissionData.missionDic[7] = ServerDailyMissionData{0, 7, "N", "N"};
    game.FailNext("POST", "/v1/daily_mission/proc", 7);
    bool continued = false;
    UIManager::Instance().SendPostDailyMissionProcess(13, [&continued] { continued = true; });
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_TRUE(engine::WebRequest::DefaultKeepAlive());
    EXPECT_FALSE(continued);
    // The reload follows only a successful report, so a refused one sends neither the reload nor
    // the caller's action.
    EXPECT_TRUE(Received("/v1/daily_mission").empty());
}

TEST_F(MissionRequests, AMissionRewardClaimSendsTheIdsAndHandsThemBack) {
    Table("user_daily_mission",
          R"([{"mission_id": 1, "cleared_yn": "Y", "reward_yn": "Y"},
              {"mission_id": 3, "cleared_yn": "Y", "reward_yn": "Y"},
              {"mission_id": 4, "cleared_yn": "Y", "reward_yn": "Y"}])");
    // Step 2 has no row in the goal table, so the server refuses it. The notice is left open on
    // purpose of the flow below: the claims that follow run without waiting for a confirm.
    Results goalFirst;
    network().RequestDailyMissionGoalGetItem(1, 2, goalFirst.Catch());
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; })) << "no goal step is cleared";
    Results claim;
    network().RequestGetDailyMissionReward({1, 3, 4}, claim.Catch());
    ASSERT_TRUE(RunUntil([&claim] { return claim.called; }));
    // The ids travel as one comma-separated parameter, with the commas left unencoded.
    EXPECT_EQ(Received("/v1/daily_mission/reward")[0].target,
              "/v1/daily_mission/reward?session=" + token + "&mission_id=1,3,4");
    ASSERT_NE(claim.At<std::vector<int>>(0), nullptr);
    EXPECT_EQ(*claim.At<std::vector<int>>(0), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(Envelope(claim, 1).at("msg").at("reward_data").at(0).at("coin").as_int64(),
              support::DailyMissionReward(1) + support::DailyMissionReward(3) +
                  support::DailyMissionReward(4))
        << "the three missions' reward rows in one reward";

    // The sample's first daily step pays sapphires, answered as the free pool's new total.
    ASSERT_NE(support::DailyGoalReward(1, "sapphire"), 0);
    Table("user_daily_mission_goal_reward",
          R"([{"step": 1, "group_id": 1, "cleared_yn": "Y", "reward_yn": "Y"}])");
    // Read before the claim, because the answer carries the new total and not the amount added.
    const std::int64_t sapphires = game.User(kMina)->at("free_sapphire").as_int64();
    Results goal;
    network().RequestDailyMissionGoalGetItem(1, 1, goal.Catch());
    ASSERT_TRUE(RunUntil([&goal] { return goal.called; }));
    EXPECT_EQ(*goal.At<std::vector<int>>(0), (std::vector<int>{1, 3, 4}))
        << "slot 0 is the latest reward claim's list";
    const json::object& reward = Envelope(goal, 1).at("msg").as_object();
    ASSERT_TRUE(reward.contains("free_sapphire")) << "a goal step's answer is one reward object";
    EXPECT_EQ(reward.at("free_sapphire").as_int64(),
              sapphires + support::DailyGoalReward(1, "sapphire"));
    EXPECT_FALSE(reward.contains("reward_data"));
}

// The stand-in rewards only cleared missions whose reward waits, and a list holding one it refuses
// rewards none of the list; the same list claimed once it is whole is rewarded.
TEST_F(MissionRequests, AClaimOfAMissionNotClearedOrTakenRewardsNoneOfItsList) {
    // In these rows reward_yn "Y" means that a reward is waiting, and it turns to "N" once taken.
    // Mission 3 can therefore be claimed, mission 9 stands at 2 of 5, and mission 12 is cleared
    // but already paid.
    const char* rows =
        R"([{"mission_id": 3, "current_cnt": 1, "clear_cnt": 1, "cleared_yn": "Y", "reward_yn": "Y"},
            {"mission_id": 9, "current_cnt": 2, "clear_cnt": 5, "cleared_yn": "N", "reward_yn": "N"},
            {"mission_id": 12, "current_cnt": 1, "clear_cnt": 1, "cleared_yn": "Y", "reward_yn": "N"}])";
    Table("user_daily_mission", rows);
    // Taken before any claim, so that each refusal can be compared with the whole table. This
    // would reveal a list that was partly rewarded, such as {3, 9} marking mission 3 as taken
    // before failing on 9.
    const json::array before = game.UserTable(kMina, "user_daily_mission");
    const std::int64_t coins = game.User(kMina)->at("coin").as_int64();
    struct Case {
        const char* name;
        std::vector<int> ids;
    };
    for (const Case& c : {Case{"in progress", {9}}, Case{"claimed already", {12}},
                          Case{"a claimable one beside one in progress", {3, 9}},
                          Case{"one named twice", {3, 3}}, Case{"unknown", {77}}}) {
        SCOPED_TRACE(c.name);
        Results claim;
        network().RequestGetDailyMissionReward(c.ids, claim.Catch());
        ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
        EXPECT_FALSE(claim.called);
        EXPECT_EQ(game.UserTable(kMina, "user_daily_mission"), before);
        EXPECT_EQ(game.User(kMina)->at("coin").as_int64(), coins);
        // Closes the notice before the next case. Left open, it would satisfy the next wait at
        // once, and the checks would run before that claim was answered.
        ASSERT_NO_FATAL_FAILURE(ConfirmNotice());
    }
    // Mission 3 was part of two refused lists, yet it still pays in full here, exactly once.
    Results claim;
    network().RequestGetDailyMissionReward({3}, claim.Catch());
    ASSERT_TRUE(RunUntil([&claim] { return claim.called; }));
    EXPECT_EQ(game.UserTable(kMina, "user_daily_mission")[0].at("reward_yn").as_string(), "N");
    EXPECT_EQ(game.User(kMina)->at("coin").as_int64(), coins + support::DailyMissionReward(3));
}

TEST_F(MissionRequests, TheLobbyMissionStepCallsBackWhicheverRequestFails) {
    Table("user_achievement", R"([{"achievement_id": 3, "achieved_yn": "N"}])");
    Table("user_daily_mission", R"([{"mission_id": 5, "current_cnt": 2, "cleared_yn": "N"}])");
    struct Case {
        const char* failing;
        bool achievements;
        bool dailies;
    };
    // The two requests run one after the other. When the achievements fail, the daily missions are
    // missing as well, although they were not made to fail; when the daily missions fail, the
    // achievements already loaded are kept. The empty path stands for the run without a failure.
    for (const Case& c : {Case{"/v1/achievement", false, false},
                          Case{"/v1/daily_mission", true, false}, Case{"", true, true}}) {
        SCOPED_TRACE(c.failing);
        Data().Init();
        // A notice left by the previous case would spoil the check at the end of this one, which
        // expects a popup only when a request fails.
        if (UIPopupCommonNotice* open = Notice()) {
            open->OnClickConfirm();
            engine.RunFrames(2);
        }
        if (*c.failing != '\0') {
            game.FailNext("GET", c.failing, 7);
        }
        Results all;
        network().RequestGetAllMissionData(all.Catch());
        ASSERT_TRUE(RunUntil([&all] { return all.called; }));
        // The caller gets a single text in the form of an envelope, with the parts that arrived
        // merged under msg. A failed part is left out instead of being null.
        const json::value answer = json::parse(all.TextAt(0));
        const json::object& msg = answer.at("msg").as_object();
        EXPECT_EQ(msg.contains("achv_data"), c.achievements);
        EXPECT_EQ(msg.contains("daily_mission"), c.dailies);
        EXPECT_EQ(Data().achievementServerDataDic.contains(3), c.achievements);
        EXPECT_EQ(Data().serverDailyMissionData.missionDic.contains(5), c.dailies);
        EXPECT_EQ(Notice() != nullptr, *c.failing != '\0');
        // Lets outstanding work finish, so that nothing from this case lands in the data after the
        // next one has reset it.
        ASSERT_TRUE(Settle());
    }
}

// ---- mail, attendance, achievements ----

TEST_F(MissionRequests, AMailClaimMovesItsRewardsIntoTheWealthAndTheItemCache) {
    // The mail id is the largest unsigned 64-bit number. It fits neither a signed integer nor a
    // double, so any step that converts it on the way would change it and the claim would name
    // another mail.
    Table("user_mail",
          R"([{"id": 18446744073709551615, "mail_lang_id": 1, "sapphire": 30, "coin": 200,
               "item_id": 50001, "item_cnt": 2, "reward_type": 11}])");
    Table("user_item", R"([{"item_id": 50001, "cnt": 3, "user_id": "2024030100001"}])");
    // The client and the server both start with 3 of the item. The claim's rewards are then added
    // to the client's own counts, so a wrong starting value here would show up in the total.
    Data().ServerItemDataDict[50001] = ServerItemData{50001, 3, kMina};
    Info().free_sapphire = 120;

    Results box;
    network().RequestMailBox(box.Catch());
    ASSERT_TRUE(RunUntil([&box] { return box.called; }));
    Data().InitUserMailBoxData(json::serialize(Envelope(box).at("msg").at("mail_data")));
    ASSERT_EQ(Data().serverSystemMailItemDataDic.size(), 1u);
    const std::uint64_t id = Data().serverSystemMailItemDataDic.begin()->first;
    EXPECT_EQ(id, 18446744073709551615u);

    Results claim;
    network().RequestMailReceive(id, claim.Catch());
    ASSERT_TRUE(RunUntil([&claim] { return claim.called; }));
    EXPECT_EQ(Received("/v1/mailbox/reward")[0].target,
              "/v1/mailbox/reward?session=" + token + "&mail_id=18446744073709551615");
    // What the mail box does with the answer: the rewards applied.
    MailRewards::ReceiveOne(Envelope(claim).at("msg"), Data().serverSystemMailItemDataDic.at(id),
                            false);
    // The mail's 30 sapphires on top of 120 give 150, and its 2 items on top of 3 give 5.
    EXPECT_EQ(Info().free_sapphire, 150);
    EXPECT_EQ(Data().GetHaveItemCount(50001), 5);
    // The item cache is written on a flush, so reading the saved copy has to come after it.
    Data().FlushLocalCaches();
    const auto cached = Data().localSaveData.LoadLocalUserItem(kMina);
    ASSERT_EQ(cached.size(), 1u);
    EXPECT_EQ(cached[0].cnt, 5);

    // The claim already removed the mail, so the delete is refused and a notice appears. The
    // request is sent all the same, which lets the test check that the id also survives in a JSON
    // body, where it must still parse as unsigned.
    network().RequestMailDelete(id, [] {});
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; })) << "the mail is gone";
    EXPECT_EQ(BodyOf(Received("/v1/mailbox").back()).at("mail_id").as_uint64(),
              18446744073709551615u);
}

TEST_F(MissionRequests, ReceiveAllSendsTheKindOfItsTab) {
    struct Case {
        bool friendTab;
        bool hearts;
        const char* kind;
    };
    // The friend tab wins over the hearts flag: with both set the kind is still "F". Only outside
    // that tab does the flag choose between "N" and "E".
    for (const Case& c : {Case{true, false, "F"}, Case{true, true, "F"}, Case{false, true, "N"},
                          Case{false, false, "E"}}) {
        network().RequestMailReceiveAll(c.friendTab, c.hearts, {});
    }
    ASSERT_TRUE(Settle());
    const auto sent = Received("/v1/mailbox/reward/all");
    // The requests are answered in the order they were made, so the position in this list
    // identifies the case that sent each one.
    ASSERT_EQ(sent.size(), 4u);
    const char* kinds[] = {"F", "F", "N", "E"};
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].target,
                  "/v1/mailbox/reward/all?session=" + token + "&get_type=" + kinds[i]);
    }
}

TEST_F(MissionRequests, AttendanceOnANewDayAttendsItOnce) {
    game.SetNow("2026-12-26 10:00:00");
    Results first;
    network().RequestAttendance(first.Catch());
    ASSERT_TRUE(RunUntil([&first] { return first.called; }));
    Results sameDay;
    network().RequestAttendance(sameDay.Catch());
    ASSERT_TRUE(RunUntil([&sameDay] { return sameDay.called; }));
    // The sheet is read from the second answer of the day, so a count of 1 shows that asking again
    // did not attend twice.
    Data().InitServerAttendanceData(Envelope(sameDay));
    ASSERT_TRUE(Data().serverUserAttendanceData);
    EXPECT_EQ(Data().serverUserAttendanceData->attendance_cnt, 1);

    // Only about fourteen hours after the first attendance but one second past midnight: the
    // calendar date decides, not the time elapsed.
    game.SetNow("2026-12-27 00:00:01");
    Results nextDay;
    network().RequestAttendance(nextDay.Catch());
    ASSERT_TRUE(RunUntil([&nextDay] { return nextDay.called; }));
    Data().InitServerAttendanceData(Envelope(nextDay));
    // The reference is taken after the new sheet is stored, so it cannot point at the previous
    // one.
    const ServerUserAttendanceData& sheet = *Data().serverUserAttendanceData;
    EXPECT_EQ(sheet.attendance_cnt, 2);
    EXPECT_EQ(sheet.full_attd_cnt, 28);
    ASSERT_EQ(sheet.serverAttendanceDayDataList.size(), 28u);
    // The list counts from zero. With 2 days attended, entries 0 and 1 are complete and entry 2 is
    // the first one open.
    EXPECT_TRUE(sheet.serverAttendanceDayDataList[1].isComplete);
    EXPECT_FALSE(sheet.serverAttendanceDayDataList[2].isComplete);
}

// An answer that lost its sheet on the way is the transport's failure: the error notice, and the
// board is not opened blank.
class SpoiledAttendance : public MissionRequests, public ::testing::WithParamInterface<const char*> {};

// The envelope's code is 0 in every payload, so only the shape of msg can reveal the failure. The
// request has to check it before calling back, or the caller would build a board from missing
// values.
TEST_P(SpoiledAttendance, IsAFailureNotABlankBoard) {
    devserver::HttpResponse spoiled;
    spoiled.body = GetParam();
    game.FailNextHttp("GET", "/v1/attendance", spoiled);
    Results answer;
    network().RequestAttendance(answer.Catch());
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_FALSE(answer.called);
}

// In turn: an empty msg, the day list as an object, the day count as text, and the user data as an
// array.
INSTANTIATE_TEST_SUITE_P(
    Payloads, SpoiledAttendance,
    ::testing::Values(R"({"code":0,"msg":{}})",
                      R"({"code":0,"msg":{"full_attd_cnt":28,"user_data":{},"attd_data":{}}})",
                      R"({"code":0,"msg":{"full_attd_cnt":"28","user_data":{},"attd_data":[]}})",
                      R"({"code":0,"msg":{"full_attd_cnt":28,"user_data":[],"attd_data":[]}})"));

TEST_F(MissionRequests, AchievementClaimsSendTheirIdsAsTextAndPassTheirRecords) {
    Table("user_achievement",
          R"([{"achievement_id": 3, "group_id": 4, "achieved_yn": "Y", "achieved_reward_yn": "Y"},
              {"achievement_id": 8, "group_id": 4, "achieved_yn": "Y", "achieved_reward_yn": "Y"}])");
    Results one;
    network().RequestAchievementResult(3, one.Catch());
    Results group;
    // The single claim is sent first, so achievement 3 is already taken when the group claim
    // arrives. Both belong to group 4, which leaves only achievement 8 and a list of one record.
    // Sent the other way round, the group would take both.
    network().RequestAchievementRewardAll(4, group.Catch());
    ASSERT_TRUE(Settle());
    // The callers pass numbers but the body carries strings, so 3 goes out as "3".
    EXPECT_EQ(BodyOf(Received("/v1/achievement")[0]).at("achievement_id").as_string(), "3");
    EXPECT_EQ(BodyOf(Received("/v1/achievement/reward_all")[0]).at("group_id").as_string(), "4");
    ASSERT_NE(one.At<RecvReward>(0), nullptr);
    EXPECT_EQ(one.At<RecvReward>(0)->coin, 100);
    ASSERT_NE(group.At<RecvAchievementResultAll>(0), nullptr);
    EXPECT_EQ(group.At<RecvAchievementResultAll>(0)->reward_data.size(), 1u)
        << "the one left unrewarded";
}

// ---- closet ----

TEST_F(MissionRequests, ACollectionSetCompleteTakesSevenThousandTwoAsDoneAndReportsFailures) {
    Results first;
    network().RequestCollectionSetComplete(41, first.Catch());
    // The same set is completed twice. The second answer has code 7002, which is handed over like
    // a success, with its envelope in slot 0 and no notice.
    Results again;
    network().RequestCollectionSetComplete(41, again.Catch());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(BodyOf(Received("/v1/collection/setcomplete")[0]).at("set_table_id").as_string(),
              "41");
    EXPECT_EQ(Envelope(first).at("code").as_int64(), 0);
    ASSERT_NE(again.At<json::value>(0), nullptr) << "7002 counts as done";
    EXPECT_EQ(Envelope(again).at("code").as_int64(), 7002);
    EXPECT_EQ(Notice(), nullptr);

    game.FailNext("POST", "/v1/collection/setcomplete", 7);
    Results failed;
    network().RequestCollectionSetComplete(42, failed.Catch());
    ASSERT_TRUE(RunUntil([&failed] { return failed.called; }));
    // A real failure still calls back, unlike most requests here, but with false in slot 0 in
    // place of an envelope. The type in the slot tells the caller which of the two happened.
    ASSERT_NE(failed.At<bool>(0), nullptr);
    EXPECT_FALSE(*failed.At<bool>(0));
    EXPECT_NE(Notice(), nullptr);
}

TEST_F(MissionRequests, SellingTakesTheSoldCountOffBeforeTheCallback) {
    Table("user_item", R"([{"item_id": 50001, "cnt": 10}])");
    Data().ServerItemDataDict[50001] = ServerItemData{50001, 10, kMina};
    // Starts at a count that cannot occur, so a callback that never ran is not mistaken for a
    // correct result. The value is read inside the callback because 10 - 3 = 7 must already hold
    // there.
    int heldAtCallback = -1;
    network().RequestClosetItemSell(50001, 3, [&heldAtCallback](const ParameterArray&) {
        heldAtCallback = DataManager::Instance().GetHaveItemCount(50001);
    });
    // Entries with a count of 0 are left out, so this batch goes out with an empty list.
    std::map<int, int> batch{{10101, 0}, {20102, 0}};
    network().RequestBatchDispose(batch, {});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(heldAtCallback, 7);
    EXPECT_EQ(BodyOf(Received("/v1/dispose/package")[0]).at("dispose_list"), json::array());
}

// ---- tutorials ----

TEST_F(MissionRequests, TutorialReportsAndSuppliesHaveTheirShapes) {
    network().RequestFinishTutorial(7, [] {});
    network().RequestFinishAllTutorial([] {});
    Results supplied;
    network().RequestSupplyTutorial(2, supplied.Catch());
    Results again;
    network().RequestSupplyTutorial(2, again.Catch());
    ASSERT_TRUE(Settle());
    const auto sent = Received("/v1/tutorial");
    ASSERT_EQ(sent.size(), 2u);
    // The serialized text is compared whole, so the order of the fields matters as well as their
    // values. A single tutorial sends its id with complete_type 0, and finishing all of them sends
    // id 0 with complete_type 1.
    EXPECT_EQ(json::serialize(BodyOf(sent[0])),
              R"({"session":")" + token + R"(","tutorial_id":7,"complete_type":0,"staging":1})");
    EXPECT_EQ(json::serialize(BodyOf(sent[1])),
              R"({"session":")" + token + R"(","tutorial_id":0,"complete_type":1,"staging":1})");
    // Slot 0 says whether anything was granted. The reward follows in slot 1 only for the first
    // supply; the repeat hands over a lone 0, so a caller must check slot 0 before reading
    // further.
    ASSERT_EQ(supplied.items.size(), 2u);
    EXPECT_EQ(*supplied.At<int>(0), 1);
    EXPECT_EQ(supplied.At<json::value>(1)->at("coin").as_int64(), 100);
    ASSERT_EQ(again.items.size(), 1u);
    EXPECT_EQ(*again.At<int>(0), 0);

    // A payload that is neither granted rewards nor 0 still lets the tutorial go on.
    game.FailNext("POST", "/v1/tutorial/supply", 0);
    Results odd;
    network().RequestSupplyTutorial(8, odd.Catch());
    ASSERT_TRUE(RunUntil([&odd] { return odd.called; }));
    ASSERT_EQ(odd.items.size(), 1u);
    EXPECT_EQ(*odd.At<int>(0), 0);
}

// ---- guide and welcome missions, returning player, season pass ----

TEST_F(MissionRequests, StateAnswersRefillThePlayerDataBeforeTheCallback) {
    // All three missions are expected in the client's data, the rewarded one and the disabled one
    // included: the answer is stored without filtering.
    Table("user_guideline_mission",
          R"([{"mission_id": 1, "rewarded_yn": "N", "is_enabled": 1},
              {"mission_id": 2, "rewarded_yn": "Y", "is_enabled": 1},
              {"mission_id": 3, "rewarded_yn": "N", "is_enabled": 0}])");
    Table("user_wish_list",
          R"([{"saved_set_id": 0, "slot_id": 1}, {"saved_set_id": 9, "slot_id": 2}])");
    Table("user_season_pass", R"([{"id": 4, "level": 2, "quest_cnt": 1, "complete_yn": "N"}])");
    // This id is above the signed range, and a double cannot hold it exactly: at this size doubles
    // are 2048 apart, so it would be rounded.
    Table("user_season_pass_quest", R"([{"id": 18446744073709551000, "quest_id": 1}])");
    // Leftovers that are not in the answers. They must disappear, since each refill replaces the
    // records instead of merging into them.
    Data().guideMissionDataDic[99] = ServerGuideMissionData{};
    Data().serverWishList[5] = ServerWishList{};

    size_t guidesAtCallback = 0;
    Results guide;
    // Counts the missions at the moment of the call, because looking only after Settle() could not
    // tell a refill before the callback from one after it.
    network().RequestGetGuideMission([&](const ParameterArray& items) {
        guidesAtCallback = Data().guideMissionDataDic.size();
        guide.called = true;
        guide.items = items;
    });
    Results wish;
    network().RequestGetWishList(wish.Catch());
    Results pass;
    network().RequestGetSeasonPass(pass.Catch());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(guidesAtCallback, 3u) << "exactly the answer's missions";
    EXPECT_TRUE(guide.items.empty());
    EXPECT_FALSE(Data().guideMissionDataDic.contains(99));
    EXPECT_EQ(Data().serverWishList.size(), 2u);
    // The wish list is keyed by slot_id, not by the saved set, so key 2 leads to set 9. Slot 1
    // with set 0 is kept as an entry too.
    EXPECT_EQ(Data().serverWishList.at(2).saved_set_id, 9);
    ASSERT_NE(wish.At<RecvGetWishList>(0), nullptr);
    ASSERT_TRUE(pass.called);
    EXPECT_TRUE(pass.items.empty());
    ASSERT_TRUE(Data().serverSeasonPassData);
    EXPECT_EQ(Data().serverSeasonPassData->level, 2);
    ASSERT_EQ(Data().serverSeasonPassQuestList.size(), 1u);
    EXPECT_EQ(Data().serverSeasonPassQuestList[0].id, 18446744073709551000u);

    Results taken;
    // The first number is the set and the second the slot, and a set of 0 is sent as it is instead
    // of being left out.
    network().RequestPostWishList(taken.Catch(), 0, 2);
    ASSERT_TRUE(RunUntil([&taken] { return taken.called; }));
    const json::object body = BodyOf(Received("/v1/wishlist").back());
    EXPECT_EQ(body.at("target_set_id").as_int64(), 0);
    EXPECT_EQ(body.at("target_slot").as_int64(), 2);
}

TEST_F(MissionRequests, WelcomeMissionClaimsUpdateTheirState) {
    Table("user_welcome_mission",
          R"([{"mission_id": 1, "cur_cnt": 3, "rewarded_yn": "N"},
              {"mission_id": 2, "cur_cnt": 1, "rewarded_yn": "N"}])");
    Results state;
    // The state is requested first and the claims are queued behind it. Reversed, the state's
    // answer could refill the records after the claims had changed them, and the test would no
    // longer show that a claim updates them itself.
    network().RequestGetWelcomeMission(state.Catch());
    Results claim;
    network().RequestPostWelcomeMission(2, claim.Catch());
    Results step;
    network().RequestPostWelcomeMissionStep(6, step.Catch());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Data().welcomeMissionDataDic.size(), 2u);
    EXPECT_EQ(Data().welcomeMissionDataDic.at(2).rewarded_yn, "Y");
    ASSERT_TRUE(Data().welcomeMissionInfo);
    EXPECT_EQ(Data().welcomeMissionInfo->point, 10);
    EXPECT_EQ(Data().welcomeMissionStepDataDic.at(6).rewarded_yn, "Y");
    EXPECT_EQ(claim.At<RecvReward>(0)->coin, 30);
    EXPECT_EQ(step.At<RecvReward>(0)->coin, 100);
}

TEST_F(MissionRequests, TheReturningPlayerOfferIsStoredAndItsClaimChangesNothing) {
    Table("user_comeback", R"([{"current_day_num": 2, "comeback_end_date": "2027-01-03"}])");
    Results state;
    network().RequestGetComebackUser(state.Catch());
    ASSERT_TRUE(RunUntil([&state] { return state.called; }));
    ASSERT_TRUE(Data().serverComebackUserData.user_comeback);
    EXPECT_EQ(Data().serverComebackUserData.user_comeback->current_day_num, 2);
    // A value the server does not hold, since its row says 2. If the claim refilled the offer, the
    // 77 would be overwritten.
    Data().serverComebackUserData.user_comeback->current_day_num = 77;
    Results claim;
    network().RequestPostComebackUser(claim.Catch(), 2);
    ASSERT_TRUE(RunUntil([&claim] { return claim.called; }));
    EXPECT_TRUE(*claim.At<bool>(0));
    EXPECT_EQ(Data().serverComebackUserData.user_comeback->current_day_num, 77);
}

TEST_F(MissionRequests, AFreePackageCallsBackBeforeItsMissionUpdate) {
    Table("user_achievement", R"([{"achievement_id": 3, "achieved_yn": "N"}])");
    // Neither 0 nor 1, so a callback that never ran cannot pass for one that ran before or after
    // the mission update.
    size_t achievementsAtCallback = 99;
    bool granted = false;
    network().RequestProvideItemFree(3, [&](const ParameterArray& items) {
        achievementsAtCallback = DataManager::Instance().achievementServerDataDic.size();
        granted = std::any_cast<bool>(items.at(0));
    });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(granted);
    EXPECT_EQ(achievementsAtCallback, 0u);
    EXPECT_EQ(Data().achievementServerDataDic.size(), 1u) << "the mission state came after";
    EXPECT_EQ(BodyOf(Received("/v1/shop/free_package")[0]).at("product_id").as_int64(), 3);
}

// ---- account links, coupon ----

TEST_F(MissionRequests, AccountLinksEncodeTheIdAndRefuseUnknownPlatforms) {
    Results linked;
    // The number picks the parameter that carries the id: 8 gives google_id, 2 facebook_id and 4
    // apple_id. Platform 1, the guest, has none, so its request is never sent and its callback
    // must stay silent.
    network().RequestGetSync("google-mina-0001", 8, linked.Catch());
    Results typed;
    // Unencoded, the & would end the id and add a session parameter of its own; with %20, %26 and
    // %3D the whole text stays a single value.
    network().RequestGetSync("a b&session=x", 2, typed.Catch());
    network().RequestGetSync("guest-1", 1, [](const ParameterArray&) { ADD_FAILURE(); });
    ASSERT_TRUE(Settle());
    const auto sent = Received("/v1/sync");
    ASSERT_EQ(sent.size(), 2u) << "a guest account has no link to ask for";
    EXPECT_EQ(sent[0].target, "/v1/sync?google_id=google-mina-0001");
    EXPECT_EQ(sent[1].target, "/v1/sync?facebook_id=a%20b%26session%3Dx");
    ASSERT_NE(linked.At<json::value>(0), nullptr);
    EXPECT_EQ(linked.At<json::value>(0)->at("synced_account_data").at("user_id").as_string(),
              kMina);
    // An id that no account is linked to is still a successful answer, with an empty object in
    // place of the account.
    EXPECT_TRUE(typed.At<json::value>(0)->at("synced_account_data").as_object().empty());

    network().RequestPostSync("apple-9", kMina, 4, [] {});
    ASSERT_TRUE(Settle());
    const json::object body = BodyOf(Received("/v1/sync")[2]);
    std::vector<std::string> keys;
    // The parsed object keeps its fields in the order they were sent, so collecting the keys
    // checks both which fields go out and their order.
    for (const auto& field : body) {
        keys.emplace_back(field.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"session", "apple_id", "sync_user_id"}));
    EXPECT_EQ(game.User(kMina)->at("apple_sync_yn").as_string(), "Y");
}

TEST_F(MissionRequests, TheCouponAddressNamesTheUserWhenThereIsOne) {
    EXPECT_EQ(network().GetCouponPageUrl(),
              server.BaseUrl() + "/v1/coupon/?user_id=" + std::string(kMina));
    // Without a user the address loses the slash before the query along with the parameter, so no
    // empty user_id is ever sent.
    Data().m_cMyInfo->user_id.clear();
    EXPECT_EQ(network().GetCouponPageUrl(), server.BaseUrl() + "/v1/coupon");
}

}  // namespace
}  // namespace nettest
