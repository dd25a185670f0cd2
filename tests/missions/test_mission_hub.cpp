// The mission hub: every answer's mission state into the player's stores, the completion notices
// it raises, and the banner that shows them one at a time and claims from itself, over loopback.

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core/GameManager.h"
#include "social/MailReceive.h"
#include "missions_fixture.h"
#include "support/sample_rewards.h"
#include "tutorial/TutorialManager2.h"

namespace missiontest {
namespace {

namespace json = boost::json;

// Loads two steps of one achievement chain and two daily missions into the tables, and builds
// server answers piece by piece: Achievement and Daily make records, State wraps them in
// "mission_data", and Answer turns the result into the text that MissionUpdate takes. The player's
// stores are filled by the tests themselves.
class MissionHub : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        AchievementRow(11, 1);
        AchievementRow(12, 2);
        // Type 1 with a goal of 1 gives the banner text "Visit the lobby 1 time(s)".
        DailyRow(3, 1, 1, 1, 3, 20);
        DailyRow(4, 1, 2, 1, 3, 20);
    }
    static AchievementEventManager& Hub() { return AchievementEventManager::Instance(); }
    static DataManager& Data() { return DataManager::Instance(); }

    // One flag fills both fields, so a finished achievement also has its reward waiting. In
    // achieved_reward_yn a "Y" means claimable, and a successful claim turns it to "N".
    static json::object Achievement(int id, const char* achieved, int step = 1) {
        return json::object{{"achievement_id", id}, {"category", 4},   {"sub_category", 1},
                            {"step", step},         {"achieved_yn", achieved},
                            {"achieved_reward_yn", achieved}, {"accumulated_cnt", 10}};
    }
    // As with achievements, "Y" marks the mission cleared and its reward as still waiting.
    static json::object Daily(int id, const char* cleared, int count = 1) {
        return json::object{{"mission_id", id}, {"current_cnt", count}, {"cleared_yn", cleared},
                            {"reward_yn", cleared}};
    }
    // The season pass keys are left out on purpose, since their absence has a meaning of its own:
    // the hub then drops the pass. A test that wants them adds them to the returned object.
    static json::object State(json::array achievements, json::array daily = {}) {
        return json::object{{"mission_data", json::object{{"achv_data", std::move(achievements)},
                                                          {"daily_mission", std::move(daily)},
                                                          {"goal_reward", json::array()}}}};
    }
};

// Each row: what the store held, what the answer sent, and whether a notice was queued.
TEST_F(MissionHub, ANoticeIsQueuedExactlyWhenAMissionTurnsDone) {
    struct Case {
        const char* name;
        // Optional, because a missing entry and a stored empty string behave differently: missing
        // then "Y" raises a notice, empty then "Y" does not.
        std::optional<const char*> heldAchievement;  // none: not stored
        const char* sentAchievement;
        size_t achievementNotices;
    };
    // The held value is matched exactly. An "N" or a missing entry that becomes "Y" is a change,
    // while "n" and "" are not taken as open.
    const std::vector<Case> achievements{
        {"N then Y", "N", "Y", 1},      {"Y again", "Y", "Y", 0},
        {"first seen done", {}, "Y", 1}, {"first seen open", {}, "N", 0},
        {"empty then Y", "", "Y", 0},   {"lower-case n then Y", "n", "Y", 0},
    };
    for (const Case& c : achievements) {
        SCOPED_TRACE(c.name);
        // Both are reset for each row, as a "Y" or a notice left from the row before would change
        // the result.
        Data().achievementServerDataDic.clear();
        Hub().notifyQue.clear();
        if (c.heldAchievement) {
            AchievementServerData held;
            held.achievement_id = 11;
            held.achieved_yn = *c.heldAchievement;
            Data().achievementServerDataDic[11] = held;
        }
        Hub().MissionUpdate(Answer(State(json::array{Achievement(11, c.sentAchievement)})));
        // A notice leaves the queue once its banner is up, so queued and shown ones are added: one
        // raised notice may count as 0 + 1.
        EXPECT_EQ(Hub().notifyQue.size() + BannerCount(), c.achievementNotices);
        EXPECT_EQ(Data().achievementServerDataDic.at(11).achieved_yn, c.sentAchievement);
        // A banner left standing would be counted in the next row's sum, so it is removed and a
        // frame is run.
        if (UIPopupMissionNotice* banner = Banner()) {
            engine::Destroy(banner->Owner());
            engine.RunFrames(1);
        }
    }

    struct DailyCase {
        const char* name;
        const char* held;
        const char* sent;
        size_t notices;
    };
    // Daily missions follow a different rule from achievements: an empty held value does count as
    // open here. The sent value still has to be an upper-case "Y".
    const std::vector<DailyCase> daily{
        {"empty then Y", "", "Y", 1},
        {"N then lower-case y", "N", "y", 0},
        {"Y again", "Y", "Y", 0},
    };
    for (const DailyCase& c : daily) {
        SCOPED_TRACE(c.name);
        Hub().notifyQue.clear();
        Data().serverDailyMissionData.missionDic.clear();
        // The entry has to exist before the answer arrives, because a daily mission that is not in
        // the store is skipped.
        Data().serverDailyMissionData.missionDic[3] = ServerDailyMissionData{0, 3, c.held, "N"};
        Hub().MissionUpdate(Answer(State({}, json::array{Daily(3, c.sent)})));
        EXPECT_EQ(Hub().notifyQue.size() + BannerCount(), c.notices);
        EXPECT_EQ(Data().serverDailyMissionData.missionDic.at(3).cleared_yn, c.sent);
        if (UIPopupMissionNotice* banner = Banner()) {
            engine::Destroy(banner->Owner());
            engine.RunFrames(1);
        }
    }
}

TEST_F(MissionHub, TheAnswersGapsAndUnknownIdsLeaveTheStoresSound) {
    ServerSeasonPassData pass;
    pass.id = 1;
    pass.level = 4;
    // Gives the first answer, which has no season pass keys, something to clear.
    Data().serverSeasonPassData = pass;
    Data().serverSeasonPassQuestList = {ServerSeasonPassQuestData{7, 1, 2, "N"}};
    Data().serverDailyMissionData.missionDic[3] = ServerDailyMissionData{0, 3, "N", "N"};

    // A mission the last full load did not list is skipped, and the pass left out is none.
    Hub().MissionUpdate(Answer(State({}, json::array{Daily(99, "Y")})));
    EXPECT_FALSE(Data().serverDailyMissionData.missionDic.contains(99));
    EXPECT_TRUE(Logged("can not found mission id : 99"));
    EXPECT_FALSE(Data().serverSeasonPassData.has_value());
    EXPECT_TRUE(Data().serverSeasonPassQuestList.empty());

    // An empty pass is none too; a quest that holds nothing is dropped, the others kept.
    json::object msg = State({});
    // State wrote no season pass keys, so operator[] creates them here.
    msg["mission_data"].as_object()["season_pass_data"] = json::object();
    msg["mission_data"].as_object()["season_pass_quest_list"] =
        json::array{json::object{}, json::object{{"id", 9}, {"quest_id", 2}, {"reached_cnt", 1}}};
    Hub().MissionUpdate(Answer(msg));
    EXPECT_FALSE(Data().serverSeasonPassData.has_value());
    ASSERT_EQ(Data().serverSeasonPassQuestList.size(), 1u);
    EXPECT_EQ(Data().serverSeasonPassQuestList[0].quest_id, 2);

    // Without "mission_data" the welcome part of "msg" still arrives; without "msg" nothing.
    Hub().MissionUpdate(Answer(json::object{
        {"welcome_mission_status", json::array{json::object{{"mission_id", 5}, {"cur_cnt", 1}}}}}));
    // The welcome status sits beside "mission_data" and not inside it, so it has to be read even
    // when the latter is missing.
    EXPECT_TRUE(Data().welcomeMissionDataDic.contains(5));
    EXPECT_TRUE(Logged("mission_data is null"));
    // The answer above already wrote this line, so the two unusable texts are checked by the
    // increase: one line for each.
    const size_t before = CountLogged("mission_data is null");
    Hub().MissionUpdate(std::string(R"({"code":0})"));
    Hub().MissionUpdate(std::string("not json"));
    EXPECT_EQ(CountLogged("mission_data is null"), before + 2);
}

// The answer's text read as its tree reads: a repeated key keeps its last value, and a number
// that does not read writes its line once, whichever way the text was read.
TEST_F(MissionHub, AnAnswersTextReadsAsItsTree) {
    // Splices the record in as raw text, because a json::object holds a key once and could not
    // carry the repeated keys of the second case.
    const auto answer = [](const std::string& record) {
        return R"({"code":0,"msg":{"mission_data":{"achv_data":[)" + record +
               R"(],"daily_mission":[],"goal_reward":[]}}})";
    };
    struct Case {
        const char* name;
        std::string record;
        const char* stored;  // achieved_yn
        int count;           // accumulated_cnt
        size_t notices;
        size_t failLines;
    };
    // Digits in quotes read as numbers. In the second case the later 7 replaces "12a", so no
    // failure is logged. In the third "12a" is all there is: it is stored as 0 and logged once,
    // and the notice is raised all the same.
    const std::vector<Case> cases{
        {"numbers as text", R"({"achievement_id":"11","achieved_yn":"Y","accumulated_cnt":"10"})",
         "Y", 10, 1, 0},
        {"a repeated key keeps the last",
         R"({"achievement_id":11,"achieved_yn":"Y","accumulated_cnt":"12a","achieved_yn":"N",)"
         R"("accumulated_cnt":7})",
         "N", 7, 0, 0},
        {"a number that does not read", R"({"achievement_id":11,"achieved_yn":"Y","accumulated_cnt":"12a"})",
         "Y", 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data().achievementServerDataDic.clear();
        AchievementServerData held;
        // Starts open, so that a final "Y" is a change and raises the notice.
        held.achievement_id = 11;
        held.achieved_yn = "N";
        Data().achievementServerDataDic[11] = held;
        Hub().notifyQue.clear();
        // The log keeps growing over the rows, so the lines are compared by difference.
        const size_t failsBefore = CountLogged("IntConvert Fail > _str  = 12a");
        Hub().MissionUpdate(answer(c.record));
        EXPECT_EQ(Hub().notifyQue.size() + BannerCount(), c.notices);
        EXPECT_EQ(Data().achievementServerDataDic.at(11).achieved_yn, c.stored);
        EXPECT_EQ(Data().achievementServerDataDic.at(11).accumulated_cnt, c.count);
        EXPECT_EQ(CountLogged("IntConvert Fail > _str  = 12a") - failsBefore, c.failLines);
        if (UIPopupMissionNotice* banner = Banner()) {
            engine::Destroy(banner->Owner());
            engine.RunFrames(1);
        }
    }
}

TEST_F(MissionHub, TheBannerShowsQueuedNoticesInOrderEachForThreeSeconds) {
    // The daily mission must be in the store already to be accepted, whereas the two achievements
    // are taken in on first sight.
    Data().serverDailyMissionData.missionDic[3] = ServerDailyMissionData{0, 3, "N", "N"};
    Hub().MissionUpdate(Answer(State(json::array{Achievement(11, "Y"), Achievement(12, "Y", 2)},
                                     json::array{Daily(3, "Y")})));
    // Three notices were raised: the first is up at once and the other two wait.
    ASSERT_EQ(BannerCount(), 1u);
    ASSERT_EQ(Hub().notifyQue.size(), 2u);
    std::vector<std::string> shown;
    std::vector<bool> nextShown;
    for (int i = 0; i < 3; ++i) {
        // Looked up again on each turn, since the popup of the notice before may be gone.
        UIPopupMissionNotice* banner = Banner();
        ASSERT_NE(banner, nullptr) << i;
        shown.push_back(Shown(banner->clearMissionLabel));
        nextShown.push_back(banner->nextMissionObj->ActiveSelf());
        // 1.5 + 1.55 = 3.05 seconds a turn: the first check falls inside a notice's three seconds,
        // and the turn ends just past them. The surplus adds up to 0.15 seconds over three turns,
        // too little to push a half-way check into the next notice.
        engine.AdvanceSeconds(1.5);
        EXPECT_EQ(Shown(banner->clearMissionLabel), shown.back()) << "still up half-way";
        engine.AdvanceSeconds(1.55);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Style ten looks", "Style twenty looks",
                                               "Visit the lobby 1 time(s)"}));
    // The first step of the chain names the next one; the last step and a daily mission none.
    EXPECT_EQ(nextShown, (std::vector<bool>{true, false, false}));
    engine.RunFrames(2);
    EXPECT_EQ(BannerCount(), 0u);
}

TEST_F(MissionHub, NoticesRaisedDuringATutorialAreNeverShownAndAResetDropsTheQueue) {
    TutorialManager2::Instance().SetTutorialPlaying(true);
    Hub().MissionUpdate(Answer(State(json::array{Achievement(11, "Y")})));
    // The flag is lowered before time runs on, so the notice has to be dropped and not merely held
    // back until the tutorial ends.
    TutorialManager2::Instance().SetTutorialPlaying(false);
    engine.AdvanceSeconds(4.0);
    EXPECT_EQ(BannerCount(), 0u);
    EXPECT_TRUE(Hub().notifyQue.empty());

    // A blank notice will do, as the check looks at the queue alone.
    Hub().notifyQue.push_back(MissionData{});
    GameManager::Resetting(GameManager::eResetTurn::AchievementEvent).Emit();
    EXPECT_TRUE(Hub().notifyQue.empty());
}

TEST_F(MissionHub, TheBannersClaimTakesThePeriodicRewardAndMovesOn) {
    // The claim is decided on the server, so its table must hold the mission as cleared with the
    // reward waiting. The client's store is set separately and starts at "N", so that the answer
    // below raises the banner.
    UserTable("user_daily_mission",
              R"([{"mission_id": 3, "type": 1, "clear_cnt": 1, "current_cnt": 1,
                   "cleared_yn": "Y", "reward_yn": "Y"}])");
    Data().serverDailyMissionData.missionDic[3] = ServerDailyMissionData{0, 3, "N", "N"};
    Hub().MissionUpdate(Answer(State({}, json::array{Daily(3, "Y")})));
    Hub().AddNotiData(MissionData{});  // the next one waits
    ASSERT_NE(Banner(), nullptr);
    const int coins = Data().m_cMyInfo->coin;
    ASSERT_TRUE(TapOn(Banner()->completeBtnObj.Get()));
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    // The flag says whether a reward still waits, so "N" is the state after a successful claim.
    EXPECT_EQ(Data().serverDailyMissionData.missionDic.at(3).reward_yn, "N");
    EXPECT_EQ(Data().m_cMyInfo->coin, coins + support::DailyMissionReward(3));
    EXPECT_TRUE(Hub().notifyQue.empty()) << "the claim moved on to the next notice";
    ASSERT_EQ(Received("/v1/daily_mission/reward").size(), 1u);
    EXPECT_EQ(Received("/v1/daily_mission/reward")[0].query.at("mission_id"), "3");
}

TEST_F(MissionHub, ARefusedClaimLetsTheBannerSlideOut) {
    AchievementServerData held;
    held.achievement_id = 11;
    held.achieved_yn = "N";
    Data().achievementServerDataDic[11] = held;
    Hub().MissionUpdate(Answer(State(json::array{Achievement(11, "Y")})));
    ASSERT_NE(Banner(), nullptr);
    // The stand-in holds no such achievement: it refuses the claim.
    ASSERT_TRUE(TapOn(Banner()->completeBtnObj.Get()));
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    // The reward still counts as waiting, since a refusal must not mark it as taken.
    EXPECT_EQ(Data().achievementServerDataDic.at(11).achieved_reward_yn, "Y");
    // Past the banner's three seconds: a failed claim must not keep it on the screen.
    engine.AdvanceSeconds(3.5);
    EXPECT_EQ(BannerCount(), 0u);
}

// The stand-in counts every mail received toward its mail achievements and answers with the
// mission state: a claim that reaches the count finishes the achievement and raises its banner;
// a ticket mail, whose cut scene plays first, hands nothing to the hub.
TEST_F(MissionHub, AMailClaimMovesTheMailAchievementsAndATicketMailMovesNone) {
    // Filled in by hand, because AchievementRow fixes group 1, category 4 and ten per step, while
    // this one needs group 6 and a goal of 2.
    TableManager::AchievementTableData row;
    row.id = 61;
    row.group_id = 6;
    row.category = 6;
    row.sub_category = 1;
    row.step = 1;
    row.required_cnt = 2;
    row.reward_id = 1;
    TableManager::Instance().achievementDataDic[61] = row;
    SetTexts({{"achievement_des_61", "Open two mails"}});
    UserTable("user_achievement",
              R"([{"achievement_id": 61, "category": 6, "sub_category": 1, "step": 1, "group_id": 6,
                   "achieved_yn": "N", "achieved_reward_yn": "N", "current_cnt": 0,
                   "accumulated_cnt": 0, "required_cnt": 2}])");
    // Mail 71 holds a wear ticket, 72 and 73 hold coins. Receiving 71 and 72 one by one reaches
    // the goal of 2.
    UserTable("user_mail",
              R"([{"id": 71, "mail_lang_id": 1, "reward_type": 7, "wear_ticket": 1},
                  {"id": 72, "mail_lang_id": 1, "reward_type": 1, "coin": 30},
                  {"id": 73, "mail_lang_id": 1, "reward_type": 1, "coin": 40}])");
    // Without this entry the check after the ticket mail would throw in at(61), as that mail
    // brings no mission state to create it.
    Data().achievementServerDataDic[61] = AchievementServerData{};
    Data().achievementServerDataDic[61].achievement_id = 61;
    Data().achievementServerDataDic[61].achieved_yn = "N";

    // Starts one receive and runs the engine until its callback has come, so the checks that
    // follow see the finished state.
    const auto receive = [this](std::uint64_t id, int type) {
        ServerMailItemData mail;
        mail.id = id;
        mail.reward_type = type;
        bool done = false;
        MailReceive::Receive(mail, [&done](const ParameterArray&) { done = true; });
        return RunUntil([&done] { return done; });
    };
    ASSERT_TRUE(receive(71, static_cast<int>(eRewardType::WearTicket)));
    EXPECT_EQ(Data().achievementServerDataDic.at(61).current_cnt, 0) << "a ticket mail's answer is not handed over";
    ASSERT_TRUE(receive(72, static_cast<int>(eRewardType::Coin)));
    // The client's count jumps from 0 to 2 in one answer, which shows that the first mail was
    // counted on the server although the hub heard nothing of it.
    EXPECT_EQ(Data().achievementServerDataDic.at(61).current_cnt, 2) << "the stand-in counted both mails";
    EXPECT_EQ(Data().achievementServerDataDic.at(61).achieved_yn, "Y");
    ASSERT_NE(Banner(), nullptr) << "the finished achievement raises its banner";
    EXPECT_EQ(Shown(Banner()->clearMissionLabel), "Open two mails");
    EXPECT_EQ(Shown(Banner()->clearCntLabel), "(2/2)");

    // A receive-all with nothing left to count hands over an unchanged state: no second banner.
    bool all = false;
    MailReceive::ReceiveAll(false, true, [&all](const ParameterArray&) { all = true; });
    ASSERT_TRUE(RunUntil([&all] { return all; }));
    EXPECT_TRUE(Hub().notifyQue.empty());
    // The store already holds "Y", and "Y" again raises nothing, so this is still the earlier
    // banner.
    EXPECT_EQ(BannerCount(), 1u);
}

}  // namespace
}  // namespace missiontest
