// The fashion week's, the fashion academy's, the temple girls' and the slots' player state.

#include <boost/json.hpp>

#include "core/TimeManager.h"
#include "player_fixture.h"

namespace playertest {
namespace {

// Checks the player store's event features against a clock the tests set themselves: season
// phases, vote refills, academy scores, temple girls, and dispatch and workshop slots. A test
// usually puts the server time in place with `At`, fills table rows or hands a JSON answer to one
// of the store's Init or Update methods, then reads the store's records or asks its getters. The
// clock, the tables and the store are reached through shared instances, so a step sees what
// earlier steps of the same test left. Several tests use that on purpose, to tell a merge from a
// replacement.
class AcademyStore : public PlayerTest {
protected:
    // The text has to be a full date and time such as "2024-05-10 12:00:00", since the parse
    // result is dereferenced without a check.
    static void At(const char* text) {
        TimeManager::Instance().StartTimer(*DateTime::ParseExact(text));
    }
    static DateTime Now() { return TimeManager::Instance().presentServerTime(); }
    // The season number is the row's place in the list plus one, so a test that expects season 1
    // at index 0 has to clear the list first.
    static void SeasonRow(const char* start, const char* end) {
        TableManager::FashionWeekSeasonData row;
        row.season = static_cast<int>(Tables().fashionWeekSeasonList.size()) + 1;
        row.start_date = start;
        row.end_date = end;
        Tables().fashionWeekSeasonList.push_back(row);
    }
    static boost::json::value Parse(const char* text) { return boost::json::parse(text); }
};

// ---------------------------------------------------------------------------------------------
// Fashion week

TEST_F(AcademyStore, TheFashionWeekPhaseAtTheSeasonsEdges) {
    // The expected indexes below are positions in this list, so it must hold just these two rows.
    Tables().fashionWeekSeasonList.clear();
    SeasonRow("2024-05-01 00:00:00", "2024-05-10 12:00:00");
    SeasonRow("2024-05-11 00:00:00", "2024-05-20 12:00:00");
    struct Case {
        const char* now;
        eSeasonContentsState state;
        int index;
        int hold;
    };
    // Scores are calculated for two hours after a season's end: the first ends at 12:00 and the
    // phase leaves Calculate at 14:00 sharp, when the index moves on to the second season. The
    // hold time is the seconds left of those two hours, 60 at 13:59:00 and 30 at 13:59:30, but at
    // 12:00:00 it is 0 and not 7200. After the last season there is nothing to wait for, so the
    // phase is Prepare and the index stays at 1.
    const std::vector<Case> cases = {
        {"2024-04-30 23:59:59", eSeasonContentsState::Waiting, 0, 0},
        {"2024-05-10 11:59:59", eSeasonContentsState::Process, 0, 0},
        {"2024-05-10 12:00:00", eSeasonContentsState::Calculate, 0, 0},
        {"2024-05-10 13:59:00", eSeasonContentsState::Calculate, 0, 60},
        {"2024-05-10 13:59:30", eSeasonContentsState::Calculate, 0, 30},
        {"2024-05-10 14:00:00", eSeasonContentsState::Waiting, 1, 0},
        {"2024-05-15 00:00:00", eSeasonContentsState::Process, 1, 0},
        {"2024-05-20 14:00:00", eSeasonContentsState::Prepare, 1, 0},
    };
    for (const Case& c : cases) {
        At(c.now);
        const SeasonContentsStateData state = Data().GetFashionweekState();
        EXPECT_EQ(state.seasonState, c.state) << c.now;
        EXPECT_EQ(state.seasonIndex, c.index) << c.now;
        EXPECT_EQ(state.holdTimeSec, c.hold) << c.now;
    }
    // With no season in the table the phase is still defined: the same Prepare as after the last
    // season.
    Tables().fashionWeekSeasonList.clear();
    EXPECT_EQ(Data().GetFashionweekState().seasonState, eSeasonContentsState::Prepare);
}

TEST_F(AcademyStore, TheSeasonIsOpenStrictlyBeforeItsEnd) {
    At("2024-05-10 12:00:00");
    EXPECT_FALSE(Data().CheckCurrFashionWeekOpen());  // no season filled yet
    // An end equal to the present time already counts as closed; one second more opens the season.
    Data().GetFashionWeekData().end_date = Now();
    EXPECT_FALSE(Data().CheckCurrFashionWeekOpen());
    Data().GetFashionWeekData().end_date = Now().AddSeconds(1);
    EXPECT_TRUE(Data().CheckCurrFashionWeekOpen());
}

TEST_F(AcademyStore, OneVoteComesBackPerTickAndTheNextWaitStartsThen) {
    At("2024-05-10 12:00:00");
    ServerFashionWeekData& week = Data().GetFashionWeekData();
    // The count is of votes spent, so a vote coming back lowers it.
    week.daily_vote_cnt = 2;
    week.vote_refill_remain = 30;
    week.delay_seconds = 600;
    // 45 seconds have passed of a 30 second wait, so one vote is due. The 15 seconds over are not
    // credited: the new wait is the whole 600, counted from the tick and not from the moment the
    // vote fell due.
    week.join_time = Now().AddSeconds(-45);
    Data().FashionWeekVoteCntTick();
    EXPECT_EQ(week.daily_vote_cnt, 1);
    EXPECT_EQ(week.vote_refill_remain, 600);
    EXPECT_EQ(week.join_time, Now());

    // Without a delay every spent vote comes back in one tick.
    week.daily_vote_cnt = 3;
    week.delay_seconds = 0;
    week.vote_refill_remain = 0;
    Data().FashionWeekVoteCntTick();
    EXPECT_EQ(week.daily_vote_cnt, 0);
}

TEST_F(AcademyStore, TheSeasonAnswerRegistersTheRefillOnTheSecondTick) {
    At("2024-05-10 12:00:00");
    Data().InitFashionWeekData(R"({"code": 0, "msg": {
        "season_data": {"season": 3, "vote_limit": "10", "start_date": "2024-05-01 00:00:00",
                        "end_date": "2024-05-20 00:00:00", "delay_seconds": "600"},
        "fashion_week_data": {"id": 9, "daily_vote_cnt": 2, "vote_refill_remain": 30,
                              "last_vote_time": " ", "reward_yn": "N"},
        "user_wear_data": {"hair": 10101}}})");
    // The answer mixes numbers and numeric text, and its blank last_vote_time must become the
    // earliest date instead of failing the read.
    ServerFashionWeekData& week = Data().GetFashionWeekData();
    EXPECT_EQ(week.season, 3);
    EXPECT_EQ(week.end_date, *DateTime::ParseExact("2024-05-20 00:00:00"));
    EXPECT_EQ(week.last_vote_time, DateTime::MinValue());
    EXPECT_EQ(Data().wearDefaultDic.at(eWearType::hair), 10101);
    // A wear type the answer leaves out still gets an entry, with 0; a missing entry would make
    // `at` throw.
    EXPECT_EQ(Data().wearDefaultDic.at(eWearType::top), 0);
    // The first wait is the 30 seconds the answer names, so 31.5 seconds bring one vote back. At
    // 591.5 seconds in all, the next 600 second wait, begun after about 31, is still running; at
    // 641.5 it is over.
    engine.AdvanceSeconds(31.5);
    EXPECT_EQ(week.daily_vote_cnt, 1);
    engine.AdvanceSeconds(560.0);
    EXPECT_EQ(week.daily_vote_cnt, 1);  // the next wait is a whole interval
    engine.AdvanceSeconds(50.0);
    EXPECT_EQ(week.daily_vote_cnt, 0);

    // An empty start date keeps the one held; the user table's last element wins.
    Data().UpdateFashionWeekData(R"({"season_data": {"season": 3, "vote_limit": 10,
        "start_date": "", "end_date": "2024-05-21 00:00:00"},
        "fashion_week_data": {"involved_yn": "Y"}})");
    EXPECT_EQ(week.start_date, *DateTime::ParseExact("2024-05-01 00:00:00"));
    EXPECT_EQ(week.end_date, *DateTime::ParseExact("2024-05-21 00:00:00"));
    EXPECT_EQ(week.involved_yn, "Y");
    Data().InitUserFashionWeekData(Parse(R"({"msg": {"user_fashion_week": [
        {"ranking": 4, "involved_yn": "N"}, {"ranking": 7, "involved_yn": "Y"}]}})"));
    EXPECT_EQ(week.ranking, 7);
}

TEST_F(AcademyStore, TheReserveDataTakesTheNextSeasonFromTheTable) {
    Tables().fashionWeekSeasonList.clear();
    SeasonRow("2024-05-01 00:00:00", "2024-05-10 12:00:00");
    SeasonRow("2024-05-11 00:00:00", "2024-05-20 12:00:00");
    // `SeasonRow` leaves the vote limit alone, so it is set here to a value that can be recognised
    // below.
    Tables().fashionWeekSeasonList[1].vote_limit = 12;
    // An hour after the first season's end, within its two hours of calculation, the data already
    // has to describe the second season.
    At("2024-05-10 13:00:00");
    Data().InitFashionWeekDummyData(
        Parse(R"({"msg": {"reserve_data": {"res_involved_yn": "Y", "hair": 10101}}})"));
    const ServerFashionWeekData& week = Data().GetFashionWeekData();
    // The answer names neither a season nor a vote limit, so 2 and 12 can only come from the
    // second table row.
    EXPECT_EQ(week.season, 2);
    EXPECT_EQ(week.vote_limit, 12);
    EXPECT_EQ(week.res_involved_yn, "Y");
    EXPECT_EQ(Data().wearDefaultDic.at(eWearType::hair), 10101);
}

// ---------------------------------------------------------------------------------------------
// Fashion academy

TEST_F(AcademyStore, TheAcademyWeekRunsFromMondayAndItsFirstTwoHoursAreCalculated) {
    // 2024-05-13 is a Monday. The calculation includes 02:00:00 itself and ends a second later,
    // unlike the fashion week's, which is already over at its closing second.
    const std::vector<std::pair<const char*, eSeasonContentsState>> cases = {
        {"2024-05-12 23:00:00", eSeasonContentsState::Process},  // a Sunday
        {"2024-05-13 01:59:00", eSeasonContentsState::Calculate},
        {"2024-05-13 02:00:00", eSeasonContentsState::Calculate},
        {"2024-05-13 02:00:01", eSeasonContentsState::Process}};
    for (const auto& [now, state] : cases) {
        At(now);
        EXPECT_EQ(Data().GetFashionAcademyState().seasonState, state) << now;
    }
    // Late on Sunday the week is still the one that began six days before; its end is the coming
    // Monday's midnight, not Sunday's last second.
    At("2024-05-12 23:00:00");
    const FashionAcademySeasonDateData week = Data().GetFashionAcademyState();
    EXPECT_EQ(week.startTime, *DateTime::ParseExact("2024-05-06 00:00:00"));
    EXPECT_EQ(week.endTime, *DateTime::ParseExact("2024-05-13 00:00:00"));
}

TEST_F(AcademyStore, FiveExamResultsEndTheExamAndFourAreSortedById) {
    ServerAcademyData& academy = Data().serverAcademyData;
    // Only the number of results matters here: five empty objects are enough to finish the exam,
    // and the finished exam keeps no result list.
    const boost::json::value five = Parse("[{},{},{},{},{}]");
    Data().SetAcameyExamResult(&five);
    EXPECT_EQ(academy.exam_fin_yn, "Y");
    EXPECT_TRUE(academy.exam_result.empty());
    const boost::json::value four = Parse(
        R"([{"id": 4, "r_value": 1}, {"id": 2, "r_value": "2"}, {"id": 3}, {"id": 1}])");
    // Fewer than five results set the flag back to "N", so it follows the latest answer. After
    // sorting, id 2 is at index 1, and its r_value given as text reads as 2.
    Data().SetAcameyExamResult(&four);
    EXPECT_EQ(academy.exam_fin_yn, "N");
    ASSERT_EQ(academy.exam_result.size(), 4u);
    EXPECT_EQ(academy.exam_result[0].id, 1);
    EXPECT_EQ(academy.exam_result[1].r_value, 2);
    // A null pointer stands for an answer without results and empties the list of four.
    Data().SetAcameyExamResult(nullptr);
    EXPECT_TRUE(academy.exam_result.empty());
}

TEST_F(AcademyStore, OpponentsAreSortedByDifficultyAndAnEmptyPlaceKeepsOnlyItsName) {
    ServerAcademyData& academy = Data().serverAcademyData;
    // No element below carries 5, so the last check shows that the list replaced it.
    academy.tag_set_id = 5;
    const boost::json::value list = Parse(R"([
        {"nickname": "B", "diff": 3, "collection_percentage": 43.5, "tag_set_id": 8,
         "id": "u2", "hair": "10101"},
        {"nickname": "0", "diff": 1, "point": 99, "tag_set_id": 9},
        {"nickname": "A", "diff": 2, "collection_percentage": "42.5", "playing_tag_set_id": 7,
         "tag_set_id": 6, "user_id": "u1", "ranking": 3},
        {"nickname": "C", "diff": 4, "collection_percentage": 42.6, "tag_set_id": 8}])");
    Data().SetAcademyOpponentData(&list);
    ASSERT_EQ(academy.opponents.size(), 4u);
    // The nickname "0" marks a place without an opponent: its 99 points are dropped, yet it is
    // still sorted in by its difficulty of 1.
    const ServerOpponentData& empty = academy.opponents[0];
    EXPECT_EQ(empty.opponent_nickname, "0");
    EXPECT_EQ(empty.opponent_point, 0);
    EXPECT_TRUE(empty.opponentWearDic.empty());
    // The player's id may come under "user_id", as here, or under "id", as for u2 below.
    EXPECT_EQ(academy.opponents[1].opp_user_id, "u1");
    // Percentages are rounded with halves going to the even number: 42.5 gives 42 and 43.5 gives
    // 44, while 42.6 gives 43. Rounding halves up would give 43 here.
    EXPECT_EQ(academy.opponents[1].opponent_collect_percent, 42);
    EXPECT_EQ(academy.opponents[1].opponent_rank, 3);
    EXPECT_EQ(academy.opponents[2].opponent_collect_percent, 44);
    EXPECT_EQ(academy.opponents[2].opp_user_id, "u2");
    EXPECT_EQ(academy.opponents[2].opponentWearDic.at(eWearType::hair), 10101);
    EXPECT_EQ(academy.opponents[3].opponent_collect_percent, 43);
    EXPECT_EQ(academy.tag_set_id, 8);  // the last element that names one
}

TEST_F(AcademyStore, TheInfoAnswerKeepsTheFirstBestOfATagSetAndAnEqualScoreKeepsTheBestOutfit) {
    At("2024-05-15 12:00:00");
    Data().InitServerAcademyData(Parse(R"({"msg": {
        "user_fashion_academy_recent_play_data": [{"tag_set_id": 4, "hair": 1, "top": 2}],
        "user_fashion_academy_play_data": [{"tag_set_id": 4, "score": 300, "hair": 1},
                                           {"tag_set_id": 4, "score": 900, "hair": 9}],
        "season_date": {"max_recharge_cnt": 3, "recharge_cost": 50, "max_play_cnt": 5},
        "user_fashion_academy_data": {"point": 10, "reward_yn": "Y", "playing_tag_set_id": 4},
        "opponent_user_data": [], "exam_result": []}})"));
    ServerAcademyData& academy = Data().serverAcademyData;
    // The answer lists tag set 4 twice, and the first element wins even though the second has the
    // higher score, 900. Score and outfit must come from the same element, hence hair 1 and not 9.
    EXPECT_EQ(academy.playTagSetHighScoreDic.at(4), 300);
    EXPECT_EQ(academy.playTagSetHighScoreWearDataDic.at(4).at(eWearType::hair), 1);
    EXPECT_EQ(academy.myWearDic.size(), 2u);  // the recent outfit of the tag set in progress
    EXPECT_TRUE(academy.can_reward);
    // The answer holds no dates, so the season's start follows from the clock: the Monday of the
    // week of Wednesday the 15th.
    EXPECT_EQ(academy.start_date, *DateTime::ParseExact("2024-05-13 00:00:00"));

    academy.tag_set_id = 4;
    Data().wearCurrentDic.clear();
    // No stored outfit has hair 55, so it shows below whether the current outfit was taken over.
    Data().wearCurrentDic[eWearType::hair] = 55;
    // The update reads the player's own total from index 0, so the list must be filled before the
    // call.
    Data().serverAcademyContestData.user_total.assign(2, ServerContestData{});
    Data().serverAcademyContestData.user_total[0].user_final_total_score = 300;
    Data().UpdateAcademyHighScoreWear();
    EXPECT_EQ(academy.playTagSetHighScoreWearDataDic.at(4).at(eWearType::hair), 1);
    // 300 only equalled the best and changed nothing; 301 beats it, and score and outfit are
    // replaced together.
    Data().serverAcademyContestData.user_total[0].user_final_total_score = 301;
    Data().UpdateAcademyHighScoreWear();
    EXPECT_EQ(academy.playTagSetHighScoreWearDataDic.at(4).at(eWearType::hair), 55);
    EXPECT_EQ(academy.playTagSetHighScoreDic.at(4), 301);
}

// ---------------------------------------------------------------------------------------------
// Temple girls

TEST_F(AcademyStore, TempleGirlsMergeAndKeepWhatAnElementLeavesOut) {
    // Girl 2 starts closed with level 4 and a target_exp of 90. The answer names neither number,
    // so both must survive the merge while is_open changes.
    Data().serverTempleGirlDataDic[2] = ServerTempleGirlData{4, 500, 20, false, 2, 90, "N"};
    Data().InitUserTempleGirl(Parse(R"({"msg": {"user_temple_girl": [
        {"temple_girl_id": 2, "is_open": "Y"},
        {"temple_girl_id": "3", "is_open": "y", "level": 1}]}})"));
    const ServerTempleGirlData& opened = Data().serverTempleGirlDataDic.at(2);
    EXPECT_TRUE(opened.is_open);
    EXPECT_EQ(opened.level, 4);
    EXPECT_EQ(opened.target_exp, 90);
    // Only the capital "Y" opens a girl; "y" reads as closed. The id given as text still finds its
    // place under 3.
    EXPECT_FALSE(Data().serverTempleGirlDataDic.at(3).is_open);
    EXPECT_EQ(Data().serverTempleGirlDataDic.at(3).level, 1);
    // An empty list removes nobody, because the answer is merged into the held girls and does not
    // replace them.
    Data().InitUserTempleGirl(Parse(R"({"msg": {"user_temple_girl": []}})"));
    EXPECT_EQ(Data().serverTempleGirlDataDic.size(), 2u);
}

// ---------------------------------------------------------------------------------------------
// Slots

TEST_F(AcademyStore, DispatchSlotsAreCompletedToThreeAndMergedOpen) {
    DataManager& data = Data();
    const std::vector<std::pair<const char*, int>> cases = {
        {R"([{"slot_num": 1}])", 1},
        {R"([{"slot_num": 1}, {"slot_num": 2}, {"slot_num": 3}])", 3},
        {"[]", 0}};
    // The rows share one store, so their order matters: the empty list comes after three open
    // slots and must still give 0, which shows that a JSON answer starts the slots afresh. Slots
    // it does not list are added as closed ones, up to three.
    for (const auto& [slots, open] : cases) {
        data.InitServerDispatchData(
            Parse((std::string(R"({"msg": {"user_dispatch_slot": )") + slots + "}}").c_str()));
        EXPECT_EQ(data.serverDispatchSlotDic.size(), 3u) << slots;
        EXPECT_EQ(data.GetDispatchOpenedSlotCount(), open) << slots;
    }
    data.InitServerDispatchData(Parse(R"({"msg": {"user_dispatch_slot": [{"slot_num": 1}]}})"));
    ServerDispatchSlot two;
    two.slot_num = 2;
    ServerDispatchSlot one;
    one.slot_num = 1;
    // This overload merges instead: being listed opens slot 2, although its open_yn is not set
    // here, and slot 3 stays closed.
    data.InitServerDispatchData(std::vector<ServerDispatchSlot>{one, two});
    EXPECT_TRUE(data.serverDispatchSlotDic.at(2).open_yn);
    EXPECT_FALSE(data.serverDispatchSlotDic.at(3).open_yn);
    EXPECT_EQ(data.GetDispatchClosedSlot()->slot_num, 3);
    Tables().dispatchDetail.req_sapphire_slot2 = 100;
    Tables().dispatchDetail.req_sapphire_slot3 = 200;
    // The price is that of the slot to be opened next, slot 3, so it is slot3's 200 and not
    // slot2's 100.
    EXPECT_EQ(data.GetDispatchPriceExtendingSlot(), 200);
}

TEST_F(AcademyStore, InstantFinishPricesCountMinutesAsEachFeatureDoes) {
    Tables().jangWorkshopSettingData.complete_cost = 10;
    Tables().dispatchDetail.complete_cost = 10;
    // The workshop rounds up to whole minutes: 60 seconds cost one minute, 61 cost two, and 0 cost
    // nothing. The dispatch takes the full minutes plus one, so 0 seconds already cost 10 and
    // exactly 60 cost 20. The two agree between the minute marks, which is why the rows sit on and
    // around them.
    for (const auto& [seconds, workshop, dispatch] :
         std::vector<std::tuple<int, int, int>>{
             {0, 0, 10}, {1, 10, 10}, {59, 10, 10}, {60, 10, 20}, {61, 20, 20}, {119, 20, 20}}) {
        EXPECT_EQ(Data().GetWorkshopImmediateCompletePrice(seconds), workshop) << seconds;
        EXPECT_EQ(Data().GetDispatchImmediateCompletePrice(seconds), dispatch) << seconds;
    }
}

TEST_F(AcademyStore, AnOpenWorkshopSlotWithAStartTimeIsNotEmpty) {
    Data().InitServerWorkshopData(Parse(R"({"msg": {"user_workshop": [
        {"slot_id": 1, "open_yn": "Y", "start_time": "2024-05-10 12:00:00", "complete_yn": "Y"},
        {"slot_id": 2, "open_yn": "Y", "start_time": ""}]}})"));
    // Slot 1 is complete but keeps its start time, so it is still taken; slot 2, with an empty
    // start time, is the free one.
    ASSERT_NE(Data().GetWorkshopEmptySlot(), nullptr);
    EXPECT_EQ(Data().GetWorkshopEmptySlot()->slot_id, 2);
    Tables().jangWorkshopSettingData.add_slot_1_cost = 100;
    Tables().jangWorkshopSettingData.add_slot_2_cost = 200;
    EXPECT_EQ(Data().GetWorkshopPriceExtendingSlot(), 200);
    // Unlike the dispatch slots, the workshop's are not filled up with closed ones, so with both
    // listed slots open the result is null.
    EXPECT_EQ(Data().GetWorkshopClosedSlot(), nullptr);
}

}  // namespace
}  // namespace playertest
