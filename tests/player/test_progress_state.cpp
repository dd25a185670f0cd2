// The player's progress state as the answers fill it: the journey (contests, rewards, ranks,
// shortcuts), achievements and daily missions with their notices, attendance, VIP, the season
// pass, guide and welcome missions, mail and the smaller records.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core/GameManager.h"
#include "core/SceneBase.h"
#include "player_fixture.h"
#include "tutorial/TutorialManager2.h"
#include "ui/AchievementEventManager.h"
#include "ui/UIManager.h"

namespace playertest {
namespace {

namespace json = boost::json;

// Fixture for tests that feed server answers to the data store and then read its records back. It
// adds to PlayerTest only an empty notice queue that nothing else drains and a helper that builds
// the answer envelope.
class ProgressState : public PlayerTest {
protected:
    // The base SetUp runs first. The queue belongs to a singleton, so it is cleared here; a notice
    // left in it would break the tests that count notices exactly.
    void SetUp() override {
        PlayerTest::SetUp();
        Notices().clear();
        // The notices stay queued where these tests read them: no banner layer takes them.
        if (engine::GameObject* layer = engine::GameObject::Find(UIManager::kMissionNotiLayer)) {
            layer->SetName("MissionNotiAside");
        }
    }
    // Returns the live queue by reference, so a test can clear it and count what the next fill
    // adds. Notices pile up until cleared.
    static std::deque<MissionData>& Notices() {
        return AchievementEventManager::Instance().notifyQue;
    }
    // Wraps a body in the envelope of a successful answer, with code 0 and the body under msg. The
    // body is parsed, not stored as text, so malformed JSON in a test throws here instead of
    // reaching the code under test.
    static json::value Answer(const char* msg) {
        return json::object{{"code", 0}, {"msg", json::parse(msg)}};
    }
};

// ---- journey ----

TEST_F(ProgressState, AContestAnswerFillsTheRecordAndTheLastTagValueWins) {
    // Numbers come both quoted and bare ("900" and 950), and both forms must be read. Tag 11
    // appears in two objects of the list, first as 5 and then as 9, so the filled map has two keys
    // and holds 9 for tag 11.
    Data().InitServerJourneyContestData(Answer(R"({
        "user": {"heart": "7", "heart_remain_time": 120}, "result": "fail",
        "final_point": {"user_total_point": "900", "npc_total_point": 950,
                        "user_total_b_point": "x", "user_final_total_point": 910,
                        "tag_add_point": [{"11": 5, "12": "6"}, {"11": 9}]},
        "stage1": {"attribute": 2, "user_point": 100}, "stage3": {"npc_point": 77}})"));
    const ServerJourneyContestData& contest = Data().serverJourneyContestData;
    EXPECT_EQ(Info().heart, 7);
    EXPECT_EQ(Info().heart_remain_time, 120);
    EXPECT_EQ(contest.result, "fail");
    EXPECT_EQ(contest.user_total_point, 900);
    EXPECT_EQ(contest.user_total_b_point, 0) << "a malformed number reads as 0";
    EXPECT_EQ(contest.tagAddPointDic.size(), 2u);
    EXPECT_EQ(contest.tagAddPointDic.at(11), 9);
    EXPECT_EQ(contest.tagAddPointDic.at(12), 6);
    // The stageN keys count from 1 and stage_points from 0, so stage1 fills index 0 and stage3
    // index 2. A stage the answer leaves out still has an entry, with zero points.
    EXPECT_EQ(contest.stage_points[0].attribute, 2);
    EXPECT_EQ(contest.stage_points[2].npc_point, 77);
    EXPECT_EQ(contest.stage_points[4].user_point, 0);
}

TEST_F(ProgressState, AStageResultListsWearsItemsAndTheBonusSoulOnce) {
    AddWear(10101);
    AddWear(30303, 5);  // a wear of a collection set
    // Three of the item are held beforehand, so the test can tell a new total from an amount to
    // add.
    Data().ServerItemDataDict[50001] = ServerItemData{50001, 3, ""};
    // The list is built in the order first-star reward, wear rewards, item rewards. The bonus soul
    // repeats the item reward exactly and must not become a fourth line.
    Data().InitServerJourneyRewardData(Answer(R"({
        "reward": {"first_star3_reward": {"id": "880001", "wear_id": 10101, "cnt": 1},
                   "normal_wear_reward": [{"id": 880002, "wear_id": 30303, "cnt": 1}],
                   "item_reward": [{"item_id": 50001, "cnt": 5}], "coin": 100, "exp": 10},
        "bonus_soul": {"item_id": 50001, "cnt": 5},
        "user": {"current_exp": 40, "total_exp": 400, "coin": 900, "target_exp": 100, "level": 4},
        "clear_star": 2})"));
    const ServerJourneyRewardData& reward = Data().serverJourneyRewardData;
    ASSERT_EQ(reward.rewardInfoList.size(), 3u) << "the bonus soul is already an item reward";
    EXPECT_TRUE(reward.rewardInfoList[0].isNew);
    EXPECT_FALSE(reward.rewardInfoList[0].isNewCollectionWear);
    EXPECT_TRUE(reward.rewardInfoList[1].isNewCollectionWear);
    // The answer's cnt is the total after the reward, while the line shows the gain: 5 sent minus
    // 3 held gives 2. The stored count below therefore becomes 5, not 8, so the old count has to
    // be read before it is overwritten.
    EXPECT_EQ(reward.rewardInfoList[2].Count, 2);
    EXPECT_TRUE(Data().IsHaveWearItemInWearData(10101)) << "a plain new wear is applied at once";
    EXPECT_FALSE(Data().IsHaveWearItemInWearData(30303)) << "a collection wear waits for its popup";
    EXPECT_EQ(Data().GetHaveItemCount(50001), 5);
    EXPECT_EQ(reward.get_coin, 100);
    EXPECT_EQ(reward.user_coin, 900);
    EXPECT_EQ(reward.clear_star, 2);
}

TEST_F(ProgressState, AStageOfAChapterWithoutARecordCreatesTheChapter) {
    // Chapter 401 has not been loaded, so this call has to create its record before it can store
    // stage 40101. The missing chapter is logged but does not stop the fill.
    Data().SetServerStageData(json::parse(R"([{"stage_id": 40101, "is_open": "Y", "play_cnt": 2,
                                               "recharge_cnt": 1, "played_yn": "N",
                                               "best_clear_star": 0, "bonus_soul_cnt": 0}])"),
                              401);
    const auto& chapters = Data().serverJourneyData.userChapterDataDic;
    ASSERT_TRUE(chapters.contains(401));
    EXPECT_EQ(chapters.at(401).stageDataDic.at(40101).play_cnt, 2);
    EXPECT_TRUE(Logged("no chapter 401"));
    // The theatre chapter is never stored.
    Data().SetServerStageData(json::parse(R"([{"stage_id": 1}])"), TableManager::THEATRE_CHAPTER_ID);
    EXPECT_FALSE(chapters.contains(TableManager::THEATRE_CHAPTER_ID));
}

TEST_F(ProgressState, FriendRanksShareTiesAndTheLastChapterFollowsTheDifficulty) {
    // Chapter and stage are stored first because the rank answer is written into the record of
    // stage 10301 within chapter 103, where the checks below read it.
    Data().SetServerChapterData(json::parse(R"({"chapter_id": 103, "badges": 0,
        "current_stage_num": 1, "current_sub_stage_num": 0, "last_stage_id": 0,
        "cleared_yn": "N", "is_open": "Y"})"),
                                false);
    Data().SetServerStageData(json::parse(R"([{"stage_id": 10301}])"), 103);
    Info().nickname = "Mina";
    // The friend list is made from the scores, with names joined by user_id: users 1, 2 and 3 get
    // a line, while user 4 has a name but no score and is left out. The player joins the same list
    // with 800 points from user_rank, which makes four lines.
    Data().InitServerStageRankData(103, 10301, Answer(R"({
        "user_rank": {"ranking": 40, "stage_point": 800},
        "stage_rank": [{"nickname": "Top", "ranking": 1, "stage_point": 990}],
        "friend_rank": {"profile_set": [{"user_id": "2", "hair": 10101}],
                        "stage_point": [{"user_id": "1", "stage_point": 900},
                                        {"user_id": "2", "stage_point": 800},
                                        {"user_id": "3", "stage_point": 700}],
                        "user_data": [{"user_id": "1", "nickname": "A"},
                                      {"user_id": "2", "nickname": "B"},
                                      {"user_id": "3", "nickname": "C"},
                                      {"user_id": "4", "nickname": "no score"}]}})"));
    const ServerStageData& stage =
        Data().serverJourneyData.userChapterDataDic.at(103).stageDataDic.at(10301);
    // The player's own ranking is the server's 40. It is separate from the place among friends,
    // which is worked out from the points.
    EXPECT_EQ(stage.myRankData.rank, 40);
    ASSERT_EQ(stage.topRankDataList.size(), 1u);
    ASSERT_EQ(stage.friendRankDataList.size(), 4u);
    std::vector<int> ranks;
    for (const auto& line : stage.friendRankDataList) {
        ranks.push_back(line.rank);
    }
    // Points in order are 900, 800, 800, 700. The two equal scores share rank 2 and the next line
    // takes 4, its position in the list, not 3.
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 2, 4}));
    for (const auto& line : stage.friendRankDataList) {
        // The line is found by nickname because friend B ties with the player, and the test does
        // not fix which of the two comes first.
        if (line.nickName == "B") {
            EXPECT_EQ(line.wearDic.size(), 1u) << "only the types the look names";
            EXPECT_EQ(line.wearDic.at(eWearType::hair), 10101);
        }
    }

    // Both chapters are in the answer, and with the difficulty at 2 the later one, 20301, becomes
    // the last chapter. This fill takes the whole answer as text, envelope included, unlike the
    // fills that take a parsed value.
    Info().last_stage_difficulty = 2;
    Data().InitLastChapter(R"({"code": 0, "msg": {"user_chapter_data":
        [{"chapter_id": 103}, {"chapter_id": 20301}]}})");
    EXPECT_EQ(Data().serverJourneyData.lastChapterData.chapter_id, 20301);
}

TEST_F(ProgressState, AShortcutNeedsTheStageReached) {
    // The sub stage hangs off main stage 4. Its own stage_num is 1, which a progress of 4 would
    // already satisfy, so the refusal below shows that the parent's number is what counts.
    TableManager::StageData sub;
    sub.id = 10391;
    sub.chapter_id = 103;
    sub.stage_num = 1;
    sub.stage_type = TableManager::StageData::kSubStageType;
    sub.parent_stage_num = 4;
    TableManager::StageData normal;
    normal.id = 10305;
    normal.chapter_id = 103;
    normal.stage_num = 5;
    normal.stage_type = TableManager::StageData::kMainStageType;
    Tables().stageDataDic[sub.id] = sub;
    Tables().stageDataDic[normal.id] = normal;
    ServerUserChapterData chapter;
    chapter.chapter_id = 103;
    chapter.is_open = "Y";
    chapter.current_stage_num = 4;
    Data().serverJourneyData.userChapterDataDic[103] = chapter;
    // With progress at 4 both are refused: the sub stage needs progress beyond its parent 4, and
    // main stage 5 has not been reached. At 5 both open.
    EXPECT_FALSE(Data().CheckCanJoinTargetStage(10391));
    EXPECT_FALSE(Data().CheckCanJoinTargetStage(10305));
    // The map holds its own copy of the chapter, so later changes go through the map and not
    // through the local variable.
    Data().serverJourneyData.userChapterDataDic[103].current_stage_num = 5;
    EXPECT_TRUE(Data().CheckCanJoinTargetStage(10391));
    EXPECT_TRUE(Data().CheckCanJoinTargetStage(10305));
    // Progress is still 5 here; a chapter that is not open refuses the shortcut whatever stage was
    // reached.
    Data().serverJourneyData.userChapterDataDic[103].is_open = "N";
    EXPECT_FALSE(Data().CheckCanJoinTargetStage(10305));
}

// ---- achievements and daily missions ----

TEST_F(ProgressState, AnAchievementTurningDoneQueuesOneNoticeWithItsNextStep) {
    TableManager::AchievementTableData row;
    row.id = 3;
    row.reward_id = 700;
    row.group_id = 4;
    row.category = 1;
    row.sub_category = 2;
    row.step = 1;
    Tables().achievementDataDic[3] = row;
    // The same row object is stored again with only id and step changed, so rows 3 and 4 form one
    // chain: same category and sub-category, steps 1 and 2.
    row.id = 4;
    row.step = 2;
    Tables().achievementDataDic[4] = row;
    // Stores achievement 3 as not achieved, so that the Y in the next answer is a real change of
    // state.
    Data().InitAchievementData(json::parse(R"([{"achievement_id": 3, "achieved_yn": "N"}])"),
                               false);
    const json::value done = json::parse(R"([{"achievement_id": 3, "achieved_yn": "Y",
        "category": 1, "sub_category": 2, "step": 1, "accumulated_cnt": "5"},
        {"achievement_id": 9, "achieved_yn": "N"}])");
    Data().InitAchievementData(done, true);
    ASSERT_EQ(Notices().size(), 1u);
    const MissionData& notice = Notices().front();
    // Reward and group are not in the answer; they come from the table row of achievement 3. The
    // answer has only one count, 5, and the notice shows it on both sides of the slash.
    EXPECT_EQ(notice.rewardID, 700);
    EXPECT_EQ(notice.groupId, 4);
    EXPECT_EQ(notice.currMissionCntStr, "(5/5)");
    ASSERT_TRUE(notice.nextMissionStr);
    // Achievement 9 has no table row and is not achieved. It is stored all the same, but raises no
    // notice.
    EXPECT_EQ(Data().achievementServerDataDic.size(), 2u);
    Data().InitAchievementData(done, true);
    EXPECT_EQ(Notices().size(), 1u) << "Y over Y raises nothing";

    // The next step follows the table as it stands at each answer, rows changed in place too.
    Tables().achievementDataDic[4].step = 3;
    // The stored flag is put back to N by hand, because a repeated Y over Y would raise nothing
    // and the changed table could not be observed.
    Data().achievementServerDataDic[3].achieved_yn = "N";
    Data().InitAchievementData(done, true);
    ASSERT_EQ(Notices().size(), 2u);
    EXPECT_FALSE(Notices().back().nextMissionStr) << "the chain has no step 2 now";
    Tables().achievementDataDic[4].step = 2;
    Data().achievementServerDataDic[3].achieved_yn = "N";
    Data().InitAchievementData(done, true);
    ASSERT_EQ(Notices().size(), 3u);
    EXPECT_TRUE(Notices().back().nextMissionStr);

    // A replace at login keeps the first of a repeated id.
    Data().InitUserAchievementData(Answer(R"({"user_achievement":
        [{"achievement_id": 5, "step": 1}, {"achievement_id": 5, "step": 2}]})"));
    // Both entries carry id 5, and the first one, with step 1, stays.
    EXPECT_EQ(Data().achievementServerDataDic.at(5).step, 1);
}

// The next step a notice names is the first row in table order of the same chain (category and
// sub-category) one step on, of the same specific target unless the finished row has none; rows
// of other chains and steps, many of them, lie around it.
TEST_F(ProgressState, ANoticeNamesTheFirstRowOfItsChainsNextStepInTableOrder) {
    struct Row {
        int id, category, subCategory, step, specific;
    };
    // Rows 12, 15 and 16 each differ from the chain of category 1 and sub-category 2 in just one
    // column, so a lookup that ignores either column would pick a wrong row. Rows 11, 13 and 14
    // share step 2 to test the target and the table order.
    std::vector<Row> rows = {
        {10, 1, 2, 1, 0}, {11, 1, 2, 2, 7}, {12, 1, 1, 2, 0}, {13, 1, 2, 2, 0}, {14, 1, 2, 2, 0},
        {15, 1, 3, 2, 0}, {16, 0, 2, 2, 0}, {17, 1, 2, 3, 7}, {18, 1, 2, 1, 7}, {19, 1, 2, 3, 0},
    };
    for (int id = 100; id < 160; ++id) {  // other chains, before and after in key order
        // Sub-categories 10 and 11 keep these rows out of the hand-made chains. The step rises by
        // one every six ids and wraps after 4. Row 105, for example, gets category -1,
        // sub-category 11, step 2 and target 3.
        rows.push_back({id, id % 3 - 1, 10 + id % 2, 1 + (id / 6) % 4, id % 7 == 0 ? 3 : 0});
    }
    for (const Row& r : rows) {
        TableManager::AchievementTableData row;
        row.id = r.id;
        row.category = r.category;
        row.sub_category = r.subCategory;
        row.step = r.step;
        row.specific_id = r.specific;
        Tables().achievementDataDic[r.id] = row;
        // Each row's text carries its own id, so the string in a notice tells exactly which row
        // was chosen.
        Tables().languageDataDic.Set("achievement_des_" + std::to_string(r.id), "step " + std::to_string(r.id));
    }
    class LobbyScene : public SceneBase {
    public:
        void Enter() {
            m_eCurScene = eSceneType::MainLobby;
            GameManager::Instance().SetCurScene(this);
        }
    };
    // The scene sets its own kind before it registers as the current one, so the notices below are
    // raised with the main lobby as the current scene.
    engine::GameObject::Create("Scene")->AddComponent<LobbyScene>()->Enter();
    struct Case {
        int done;
        std::optional<std::string> next;
    };
    // Expected results worked out by hand; an empty optional means that the notice must name no
    // next step.
    std::vector<Case> cases = {
        {10, "step 11"},      // no target of its own: the chain's first row of step 2
        {18, "step 11"},      // target 7: the first of step 2 with that target
        {13, "step 17"},      // no target: the first of step 3, whatever its target
        {14, "step 17"},
        {12, std::nullopt},   // its chain has no step 3
        {17, std::nullopt},   // the last step
    };
    // Every other row against a plain walk of the table.
    for (const Row& r : rows) {
        // Rows below 100 already have their literal expectations above.
        if (r.id < 100) {
            continue;
        }
        std::optional<std::string> next;
        for (const Row& later : rows) {
            // Rows are listed by ascending id, so the first match is the first in table order, and
            // it may lie before the finished row. Row 124 is step 1 of the chain of category 0 and
            // sub-category 10, and its next step is row 106, not 130.
            if (later.category == r.category && later.subCategory == r.subCategory &&
                later.step == r.step + 1 && (r.specific == 0 || later.specific == r.specific)) {
                next = "step " + std::to_string(later.id);
                break;
            }
        }
        cases.push_back({r.id, next});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.done);
        const Row& r = *std::find_if(rows.begin(), rows.end(),
                                     [&](const Row& row) { return row.id == c.done; });
        Notices().clear();
        // The store is emptied, so each achievement arrives with no earlier record. A Y seen for
        // the first time raises a notice just as a change from N does.
        Data().achievementServerDataDic.clear();
        Data().InitAchievementData(
            json::array{json::object{{"achievement_id", r.id}, {"achieved_yn", "Y"},
                                     {"category", r.category}, {"sub_category", r.subCategory},
                                     {"step", r.step}, {"accumulated_cnt", 1}}},
            true);
        // A fatal check, because front() on an empty queue is undefined.
        ASSERT_EQ(Notices().size(), 1u);
        EXPECT_EQ(Notices().front().nextMissionStr, c.next);
    }
}

TEST_F(ProgressState, ADailyUpdateRaisesNoticesOnlyOnAnExactYAndSkipsUnheldMissions) {
    // Loads the two missions as held. The empty flag of mission 1 counts as open and the
    // lower-case y of mission 2 as cleared, which is why only mission 1 can raise a notice in the
    // update that follows.
    Data().UpdateDailyMissionData(json::parse(R"([{"mission_id": 1, "cleared_yn": ""},
        {"mission_id": 2, "cleared_yn": "y"}])"),
                                  false);
    Data().UpdateDailyMissionData(json::parse(R"([
        {"mission_id": 1, "current_cnt": "3", "cleared_yn": "Y", "reward_yn": "N"},
        {"mission_id": 2, "current_cnt": 4, "cleared_yn": "Y"},
        {"mission_id": 8, "current_cnt": 1, "cleared_yn": "Y"}])"),
                                  true);
    ASSERT_EQ(Notices().size(), 1u) << "mission 2 was cleared already; 8 was not held";
    EXPECT_EQ(Notices().front().currMissionCntStr, "(3/3)");
    const auto& missions = Data().serverDailyMissionData.missionDic;
    EXPECT_EQ(missions.at(1).current_cnt, 3);
    EXPECT_FALSE(missions.contains(8)) << "a mission the last full load did not list";
    EXPECT_TRUE(Logged("can not found mission id : 8"));

    // The full load replaces the mission map, leaving mission 6 alone, but the answer has no goal
    // part, so the points set here must survive. The reference taken above still sees the new
    // content because it refers to the store's own map.
    Data().serverDailyMissionData.goalData.current_point = 40;
    Data().InitUserDailyMissionData(Answer(R"({"user_daily_mission": [{"mission_id": 6}]})"));
    EXPECT_EQ(missions.size(), 1u);
    EXPECT_EQ(Data().serverDailyMissionData.goalData.current_point, 40);
    EXPECT_TRUE(Data().serverDailyMissionData.goalRewardList.empty());
}

TEST_F(ProgressState, MissionsToReportAreTheHeldOpenOnesOfTheType) {
    for (int id : {1, 2, 3}) {
        TableManager::DailyMissionData row;
        row.id = id;
        row.type = 13;
        Tables().dailyMissionDic[id] = row;
    }
    auto& missions = Data().serverDailyMissionData.missionDic;
    // Of the three missions of type 13 in the table, mission 1 is held and open, 2 is held but
    // cleared, and 3 is not held. Only 1 is reported; 3 is logged and skipped.
    missions[1] = ServerDailyMissionData{0, 1, "N", "N"};
    missions[2] = ServerDailyMissionData{1, 2, "Y", "N"};
    EXPECT_EQ(Data().IsNeedToSendDailyMissionProcess(13), (std::vector<int>{1}));
    EXPECT_TRUE(Logged("can not found mission id : 3"));
    // A type without table rows gives an empty list and its own log line. The expected text has to
    // match the logged spelling.
    EXPECT_TRUE(Data().IsNeedToSendDailyMissionProcess(99).empty());
    EXPECT_TRUE(Logged("misson id in empty"));
}

TEST_F(ProgressState, TheMissionHubCopiesEveryPartOfAnAnswer) {
    // Guide mission 1 is seeded so that a merge, giving 1 and 3, can be told from a replacement,
    // which would leave only 3. Daily mission 5 is seeded so that the answer has a held mission to
    // update.
    Data().guideMissionDataDic[1] = ServerGuideMissionData{};
    Data().serverDailyMissionData.missionDic[5] = ServerDailyMissionData{0, 5, "N", "N"};
    AchievementEventManager::Instance().MissionUpdate(json::serialize(Answer(R"({
        "guideline_mission": [{"mission_id": 3, "rewarded_yn": "Y"}],
        "welcome_mission_status": [{"mission_id": 2, "cur_cnt": 4}],
        "mission_data": {"achv_data": [{"achievement_id": 7, "achieved_yn": "N"}],
                         "daily_mission": [{"mission_id": 5, "current_cnt": 1}],
                         "goal_reward": [{"step": 1, "group_id": 2}],
                         "season_pass_data": {"id": 3, "level": 8},
                         "season_pass_quest_list": [{"id": 1, "quest_id": 2}, {}]}})")));
    EXPECT_EQ(Data().guideMissionDataDic.size(), 2u) << "guide missions merge";
    EXPECT_EQ(Data().welcomeMissionDataDic.at(2).cur_cnt, 4);
    EXPECT_TRUE(Data().achievementServerDataDic.contains(7));
    EXPECT_EQ(Data().serverDailyMissionData.missionDic.at(5).current_cnt, 1);
    EXPECT_EQ(Data().serverDailyMissionData.goalRewardList.size(), 1u);
    EXPECT_EQ(Data().serverSeasonPassData->level, 8);
    EXPECT_EQ(Data().serverSeasonPassQuestList.size(), 1u) << "an empty quest is dropped";

    // Here msg is a string and has no mission data to read; the hub logs this and returns
    // normally.
    AchievementEventManager::Instance().MissionUpdate(R"({"code": 0, "msg": ""})");
    EXPECT_TRUE(Logged("mission_data is null"));
}

TEST_F(ProgressState, NoticesWaitWhileATutorialPlays) {
    // The notice added while the flag is set does not reach the queue. The flag lives in a
    // singleton, so it is reset before the check and does not carry over into other tests.
    TutorialManager2::Instance().SetTutorialPlaying(true);
    AchievementEventManager::Instance().AddNotiData(MissionData{});
    TutorialManager2::Instance().SetTutorialPlaying(false);
    EXPECT_TRUE(Notices().empty());
}

// ---- attendance, VIP, season pass, guide missions ----

TEST_F(ProgressState, AttendanceMarksItsDaysAndClampsACountBeyondThem) {
    // The second date cannot be parsed. That is logged, and the day stays in the list, which keeps
    // all three.
    Data().InitServerAttendanceData(Answer(R"({"full_attd_cnt": 28,
        "user_data": {"current_attd_id": 2, "attendance_cnt": 5, "sup_attendance_cnt": 1},
        "attd_data": [{"attd_day": 1, "attd_id": 2, "regular_date": "2026-12-01 00:00:00"},
                      {"attd_day": 2, "regular_date": "not a date"},
                      {"attd_day": 3}]})"));
    const ServerUserAttendanceData& sheet = *Data().serverUserAttendanceData;
    ASSERT_EQ(sheet.serverAttendanceDayDataList.size(), 3u);
    for (const auto& day : sheet.serverAttendanceDayDataList) {
        EXPECT_TRUE(day.isComplete);
    }
    EXPECT_EQ(sheet.serverAttendanceDayDataList[0].attd_season_id, 2);
    EXPECT_TRUE(Logged("failed to parse date time in attendance data"));
    // The answer claims 5 days attended but lists 3, so the count becomes 3 and every listed day
    // is marked. The limit is the length of the list, not the full count of 28.
    EXPECT_EQ(sheet.attendance_cnt, 3) << "the count is clamped to the days sent";
}

TEST_F(ProgressState, VipSeasonPassGuideAndRechargeFillsKeepTheirRules) {
    // The second record supplies the level, sent as a quoted number, and its unreadable total_exp
    // becomes 0 without spoiling the rest of the record.
    Data().InitServerVipData(Answer(R"({"user_vip_level": [{"level": 1}, {"level": "3",
        "total_exp": "bad"}]})"));
    EXPECT_EQ(Data().serverVipData.level, 3);
    EXPECT_EQ(Data().serverVipData.total_exp, 0);

    // An empty list leaves the season pass unset; it does not create a default record.
    Data().InitServerSeasonPassByUserData(json::parse("[]"));
    EXPECT_FALSE(Data().serverSeasonPassData);
    // These two records are as blank as the empty quest object that the JSON path drops, yet both
    // stay: the filter applies to JSON entries, not to records already parsed.
    std::vector<ServerSeasonPassQuestData> quests(2);
    Data().InitServerSeasonPassQuest(&quests, false);
    EXPECT_EQ(Data().serverSeasonPassQuestList.size(), 2u) << "parsed records are kept whole";

    Data().guideMissionDataDic[1] = ServerGuideMissionData{"", 1, 0, 0, 0, "N", 1};
    Data().guideMissionDataDic[3] = ServerGuideMissionData{"", 3, 0, 0, 0, "N", 1};
    Data().InitGuideMissionData(Answer(R"({"guideline_mission_final_reward": {"rewarded_yn": "Y"}})"));
    EXPECT_FALSE(Data().guideMissionGoalRewardData) << "the final reward comes only with missions";
    // Only mission 3 is listed, so it turns to Y while mission 1 keeps its N. With a mission list
    // present, the final reward is now taken too.
    Data().InitGuideMissionData(Answer(R"({"guideline_mission": [{"mission_id": 3,
        "rewarded_yn": "Y"}], "guideline_mission_final_reward": {"rewarded_yn": "Y"}})"));
    EXPECT_EQ(Data().guideMissionDataDic.at(3).rewarded_yn, "Y");
    EXPECT_EQ(Data().guideMissionDataDic.at(1).rewarded_yn, "N");
    EXPECT_EQ(Data().guideMissionGoalRewardData->rewarded_yn, "Y");

    // The second answer has no rank part and must leave the rank 4 of the first in place.
    Data().InitClubStampTourRankRewardData(Answer(R"({"club_stamp_tour_rank_info": {"final_rank": 4}})"));
    Data().InitClubStampTourRankRewardData(Answer("{}"));
    EXPECT_EQ(Data().clubTourSeasonRewardData->final_rank, 4);

    Data().InitRechargeRewardData(
        json::parse(R"([{"sapphire_reward_id": "2"}, {"sapphire_reward_id": 5}])"));
    EXPECT_EQ(Data().eventRechargeRewardList, (std::vector<int>{2, 5}));
}

TEST_F(ProgressState, AWelcomeAnswerWithoutInfoKeepsTheInfoAndUnlistedMissions) {
    // The first answer sets missions 1 and 3 and the points. The second brings only mission 2, so
    // the map grows to three and the 20 points stay.
    Data().InitWelcomeMissionData(Answer(R"({"welcome_mission_status": [{"mission_id": 1},
        {"mission_id": 3}], "welcome_mission_info": {"point": 20}})"));
    Data().InitWelcomeMissionData(Answer(R"({"welcome_mission_status": [{"mission_id": 2}]})"));
    EXPECT_EQ(Data().welcomeMissionDataDic.size(), 3u);
    EXPECT_EQ(Data().welcomeMissionInfo->point, 20);
}

// ---- mail and the smaller records ----

TEST_F(ProgressState, MailsGoToTheirTabsAndVoteTicketsAreDropped) {
    TableManager::ItemData ticket;
    ticket.id = 900;
    ticket.type = static_cast<int>(eItemType::ambassador_vote_ticket);
    Tables().itemDataDic[900] = ticket;
    // A product mail is placed beforehand to show that filling the mailbox leaves that map alone.
    Data().serverInappMailItemDataDic[1] = ServerMailItemData{};
    // Mails 1 and 2 carry the same ticket item and differ in mail_lang_id: 23 sends mail 1 to the
    // friend tab before the ticket test is reached, while mail 2 is dropped. Item 12345 has no
    // table row, so mail 3 cannot be recognised as a ticket and is listed.
    Data().InitUserMailBoxData(R"([
        {"id": 1, "mail_lang_id": 23, "reward_type": 11, "item_id": 900},
        {"id": "2", "mail_lang_id": 1, "reward_type": 11, "item_id": 900},
        {"id": 3, "mail_lang_id": 1, "reward_type": 11, "item_id": 12345,
         "issued_at": "2026-12-01 10:00:00"}])");
    EXPECT_EQ(Data().serverFriendMailItemDataDic.size(), 1u) << "the friend test comes first";
    ASSERT_EQ(Data().serverSystemMailItemDataDic.size(), 1u);
    EXPECT_TRUE(Data().serverSystemMailItemDataDic.contains(3)) << "an unknown item is listed";
    EXPECT_EQ(Data().serverSystemMailItemDataDic.at(3).issued_at,
              *DateTime::ParseExact("2026-12-01 10:00:00"));
    EXPECT_EQ(Data().serverInappMailItemDataDic.size(), 1u) << "product mails are apart";
    // The id is the largest unsigned 64-bit value. It fits neither a signed 64-bit integer nor,
    // exactly, a double, so ids must stay unsigned all the way from the parser to the map key.
    Data().InitInappMailData(R"([{"id": 18446744073709551615, "pid": 7}])");
    EXPECT_EQ(Data().serverInappMailItemDataDic.at(18446744073709551615u).pid, 7);
}

TEST_F(ProgressState, TutorialsEmoticonsTitlesAndFavouriteBrands) {
    Data().InitServerTutorialData(Answer(R"({"user_tutorial_data": [{"tutorial_id": "4",
        "complete_yn": "Y", "supply_yn": "N"}]})"));
    EXPECT_EQ(Data().serverTutorialDataDic.at(4).supply_yn, "N");

    TableManager::ChatEmoticonData free;
    free.id = 1;
    TableManager::ChatEmoticonData sold;
    sold.id = 2;
    sold.sell_type = 1;
    Tables().chatEmoticonList = {free, sold};
    // Without a list of bought emoticons only the free one, id 1, is available; the one with
    // sell_type 1 has to be bought.
    Data().InitServerEmoticonData(nullptr);
    EXPECT_EQ(Data().serverChatEmoticonData, (std::set<int>{1}));
    // The second number of each record is the emoticon id; 5 and 6 never appear in the result.
    // Emoticon 1 is free as well as listed here, and the set holds it once.
    const std::vector<ServerEmoticonData> bought{{5, 2}, {6, 1}};
    Data().InitServerEmoticonData(&bought);
    EXPECT_EQ(Data().serverChatEmoticonData, (std::set<int>{1, 2}));

    // For a repeated title the first record wins, so the later N does not close it. The contest
    // tags above follow the opposite rule.
    const std::vector<UserEntitle> titles{{3, "Y"}, {3, "N"}};
    Data().InitServerUserEntitleData(&titles);
    EXPECT_EQ(Data().serverUserEntitleDic.at(3).open_yn, "Y");

    // Reading before anything was saved gives an empty list; after a save the ids come back in the
    // order given.
    EXPECT_TRUE(Data().GetBrandZoneFavoriteBrandList().empty());
    Data().SaveBrandZoneFavoriteBrandList({5, 9});
    EXPECT_EQ(Data().GetBrandZoneFavoriteBrandList(), (std::vector<int>{5, 9}));
}

}  // namespace
}  // namespace playertest
