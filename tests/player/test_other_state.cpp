// The smaller records over loopback: training and shovels from the user tables, the dispatch
// vehicles and teammates a stage result grants, the theatre missions a mission update carries,
// the designer favour of the test page, and the roulette record.

#include "player_fixture.h"

namespace playertest {
namespace {

namespace json = boost::json;

class OtherState : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        SignIn(kMina);
    }
    // The user tables `names` as the stand-in answers them now.
    json::value UserTables(const std::vector<std::string>& names) {
        Results answer;
        network().RequestUserTable(names, answer.Catch());
        // A fatal ASSERT cannot be used in a function that returns a value, so a missing answer is
        // recorded as a failure and a null value returned. Token then throws on it, because
        // as_object needs an object, and the test ends there.
        if (!RunUntil([&answer] { return answer.called; })) {
            ADD_FAILURE() << "no user-table answer";
            return json::value();
        }
        const json::value* envelope = answer.At<json::value>(0);
        return envelope != nullptr ? *envelope : json::value();
    }
    // The pointer leads into answer itself, so it holds only while that value lives and is not
    // reassigned. Null means that msg or the key is absent, which is how the tests below present a
    // table that was not sent.
    static const json::value* Token(const json::value& answer, const char* key) {
        const json::value* msg = answer.as_object().if_contains("msg");
        return msg != nullptr ? msg->as_object().if_contains(key) : nullptr;
    }
};

TEST_F(OtherState, TrainingAndShovelsTakeTheirOneRowAndRefuseAnyOtherCount) {
    // The stand-in's training and theatre state become one-row user tables.
    ASSERT_TRUE(game.SetUserValue(kMina, "training_attribute",
                                  json::parse(R"({"attr_1": 3, "attr_4": "7", "attr_10": 12})")));
    ASSERT_TRUE(game.SetUserValue(
        kMina, "theatre",
        json::parse(R"({"shovel_data": {"cnt": 2, "max_cnt": 5, "refill_remain": 40,
                                        "last_refill_time": "2026-05-01 09:00:00"}})")));
    json::value answer = UserTables({"user_training_status", "user_shovel"});
    Data().InitUserTrainingStatus(Token(answer, "user_training_status"));
    Data().InitUserTheatreShovel(Token(answer, "user_shovel"));
    EXPECT_EQ(Data().serverTrainingData.attr_1, 3);
    // attr_4 was seeded as the string "7" while its neighbours are numbers. Both forms must end up
    // as integers.
    EXPECT_EQ(Data().serverTrainingData.attr_4, 7);
    EXPECT_EQ(Data().serverTrainingData.attr_10, 12);
    ASSERT_TRUE(Data().serverTheatreData.shovel_data);
    EXPECT_EQ(Data().serverTheatreData.shovel_data->cnt, 2);
    EXPECT_EQ(Data().serverTheatreData.shovel_data->refill_remain, 40);
    EXPECT_EQ(Data().serverTheatreData.shovel_data->last_refill_time, "2026-05-01 09:00:00");

    // An answer without the tables keeps both.
    answer = UserTables({"user_set"});
    // The answer holds only user_set, so Token gives null for both tables, and null must not be
    // treated like an empty table, which does reset the records.
    Data().InitUserTrainingStatus(Token(answer, "user_training_status"));
    Data().InitUserTheatreShovel(Token(answer, "user_shovel"));
    EXPECT_EQ(Data().serverTrainingData.attr_4, 7);
    EXPECT_TRUE(Data().serverTheatreData.shovel_data);

    // Two rows, or none: an error line each, the attributes all 0 and no shovel stock.
    struct Row {
        json::array rows;
    };
    // One object fills both tables: training reads attr_1 from it and the shovel stock reads cnt.
    const json::object two{{"attr_1", 1}, {"cnt", 1}};
    for (const Row& row : {Row{json::array{two, two}}, Row{json::array{}}}) {
        // The state set at the start of the test is turned into one-row tables, so it is cleared
        // before the raw rows are put in place.
        ASSERT_TRUE(game.SetUserValue(kMina, "training_attribute", nullptr));
        ASSERT_TRUE(game.SetUserValue(kMina, "theatre", nullptr));
        ASSERT_TRUE(game.SetUserTable(kMina, "user_training_status", row.rows));
        ASSERT_TRUE(game.SetUserTable(kMina, "user_shovel", row.rows));
        // Given a value again in each round, so that the 0 expected below shows a reset and not a
        // leftover from the round before.
        Data().serverTrainingData.attr_4 = 7;
        // Emptied so that Logged finds only the messages of this round.
        lines.clear();
        answer = UserTables({"user_training_status", "user_shovel"});
        Data().InitUserTrainingStatus(Token(answer, "user_training_status"));
        Data().InitUserTheatreShovel(Token(answer, "user_shovel"));
        // Both of the two rows carry attr_1 as 1, so a 0 here shows that neither row was taken.
        EXPECT_EQ(Data().serverTrainingData.attr_1, 0) << row.rows.size();
        EXPECT_EQ(Data().serverTrainingData.attr_4, 0) << row.rows.size();
        EXPECT_FALSE(Data().serverTheatreData.shovel_data) << row.rows.size();
        // The same wording is expected for zero rows, although it speaks of a count over 1.
        EXPECT_TRUE(Logged("Check training status data, count is over 1"));
        EXPECT_TRUE(Logged("Check theatre shovel data, count is over 1"));
    }
}

TEST_F(OtherState, AStageResultListsTheVehiclesAndTeammatesItGrantsAndHoldsEachOnce) {
    ASSERT_TRUE(game.SetUserTable(
        kMina, "user_stage",
        json::parse(R"([{"chapter_id": 103, "stage_id": 10301, "is_open": "Y", "played_yn": "Y",
                         "play_cnt": 3, "recharge_cnt": 0, "best_clear_star": 1}])")
            .as_array()));
    // Grants are keyed by stage id, so finishing stage 10301 yields vehicle 4 and teammates 1 and
    // 2.
    ASSERT_TRUE(game.SetUserValue(kMina, "stage_dispatch_grants",
                                  json::parse(R"({"10301": {"vehicles": [4],
                                                            "teammates": [1, 2]}})")));
    // The client already holds teammate 2 (a page bought it before the server's list was read).
    ServerDispatchTeamMate held;
    held.teammate_id = 2;
    // Vehicle 9 marks the client's own copy. It must be gone once the server's record has replaced
    // it.
    held.vehicle_id = 9;
    Data().serverDispatchTeamMateDic[2] = held;

    Results chapter;
    network().RequestChapterData(103, chapter.Catch());
    ASSERT_TRUE(RunUntil([&chapter] { return chapter.called; }));
    Data().InitServerChapterData(chapter.At<json::value>(0)->at("msg"), false, 103);
    Info().heart = 5;
    GameManager::Instance().maxHeartCount = 10;
    Data().wearCurrentDic[eWearType::hair] = 10101;
    Results play;
    // Play and result are sent back to back and only the result is waited for, so the play has to
    // reach the server first.
    network().RequestStagePlay(10301, play.Catch());
    Results result;
    network().RequestStageResult(10301, result.Catch());
    ASSERT_TRUE(RunUntil([&result] { return result.called; }));
    // The reward list and the dispatch dictionaries are checked only after this call has taken in
    // the result.
    Data().InitServerJourneyRewardData(*result.At<json::value>(0));

    std::vector<std::pair<eRewardType, int>> listed;
    for (const RewardInfo& entry : Data().serverJourneyRewardData.rewardInfoList) {
        // Other kinds of reward are passed over, so the comparison below depends only on the
        // grants.
        if (entry.rewardType == eRewardType::DispatchVehicle ||
            entry.rewardType == eRewardType::DispatchTeammate) {
            listed.emplace_back(entry.rewardType, entry.Id);
            EXPECT_TRUE(entry.isNew);
        }
    }
    // Order counts here: vehicles come before teammates. Teammate 2 is listed, and marked new,
    // even though the client already held it.
    EXPECT_EQ(listed, (std::vector<std::pair<eRewardType, int>>{
                          {eRewardType::DispatchVehicle, 4},
                          {eRewardType::DispatchTeammate, 1},
                          {eRewardType::DispatchTeammate, 2}}));
    ASSERT_TRUE(Data().serverDispatchVehicleDic.contains(4));
    EXPECT_EQ(Data().serverDispatchVehicleDic.at(4).new_mark, "Y");
    // One teammate was held and two were granted, yet there are 2 entries and not 3, because the
    // dictionary is keyed by teammate id.
    EXPECT_EQ(Data().serverDispatchTeamMateDic.size(), 2u);
    EXPECT_EQ(Data().serverDispatchTeamMateDic.at(2).vehicle_id, 0) << "the server's record wins";
    EXPECT_TRUE(Logged("already has dispatch teammate : 2"));
    // Vehicle 4 was not held beforehand, so only the teammate is reported as a duplicate.
    EXPECT_FALSE(Logged("already has dispatch vehicle"));
    // The stand-in owns them now, so the login's dispatch tables list them.
    EXPECT_EQ(game.UserTable(kMina, "user_dispatch_vehicle").size(), 1u);
    EXPECT_EQ(game.UserTable(kMina, "user_dispatch_teammate").size(), 2u);
}

TEST_F(OtherState, AMissionUpdateReplacesTheTheatreMissionsOnlyWithAList) {
    // A mission of type 3 is seeded to match the type sent by the mission request below.
    ASSERT_TRUE(game.SetUserTable(
        kMina, "user_daily_mission",
        json::parse(R"([{"mission_id": 11, "type": 3, "current_cnt": 0, "clear_cnt": 5,
                         "cleared_yn": "N"}])").as_array()));
    struct Row {
        const char* theatre;  // the stand-in's theatre state; null: never visited
        // The conv_detail_id values the client should hold afterwards, in order.
        std::vector<int> missionsAfter;
    };
    // Three cases: a filled list replaces what was held, an empty list clears it, and a theatre
    // with no state leaves the held mission 77 in place.
    const Row rows[] = {
        {R"({"mission_prog_data": [{"conv_detail_id": 31, "reaching_cnt": 2,
                                    "complete_yn": "N"},
                                   {"conv_detail_id": 32, "reaching_cnt": 3,
                                    "complete_yn": "Y"}]})",
         {31, 32}},
        {R"({"mission_prog_data": []})", {}},
        {nullptr, {77}},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(game.SetUserValue(kMina, "theatre",
                                      row.theatre != nullptr ? json::parse(row.theatre)
                                                             : json::value()));
        // Put back in every round. The id 77 occurs in none of the server's lists, so finding it
        // afterwards can only mean that nothing was replaced.
        ServerTheatreMissionData held;
        held.conv_detail_id = 77;
        Data().serverTheatreData.mission_prog_data = {held};
        Results proc;
        network().RequestPostDailyMissionProcess(3, proc.Catch());
        ASSERT_TRUE(RunUntil([&proc] { return proc.called; }));
        std::vector<int> missions;
        for (const ServerTheatreMissionData& mission : Data().serverTheatreData.mission_prog_data) {
            missions.push_back(mission.conv_detail_id);
        }
        EXPECT_EQ(missions, row.missionsAfter) << (row.theatre ? row.theatre : "no theatre");
    }
}

#ifdef RUNWAY_QA_TOOLS  // the favour request is a testers-only one
TEST_F(OtherState, TheDesignerFavourKeepsTheServersRecordsAndCompletesTheTable) {
    // The table is cut down to designers 1, 2 and 3, while the server is given a record for 3
    // alone. The other two must be filled in from the table.
    Tables().designerFavorPointDic.clear();
    for (int designer : {1, 2, 3}) {
        Tables().designerFavorPointDic[designer].designer_id = designer;
    }
    ASSERT_TRUE(game.SetUserTable(
        kMina, "user_designer_favor",
        json::parse(R"([{"id": 40, "designer_id": 3, "favor_point": "125", "favor_lv": 2,
                         "today_click": "Y", "today_link": "N"}])").as_array()));
    // This switch is on the server's side. With it off, further down, the same request is answered
    // with code 9900.
    game.SetQaTools(true);
    Results all;
    network().RequestGetDesignerFavorAll(all.Catch());
    ASSERT_TRUE(RunUntil([&all] { return all.called; }));
    // The callback gets the code first and the list second. A fatal check is needed because the
    // list is read on the next line, and a refusal hands over no second item.
    ASSERT_EQ(*all.At<int>(0), 0);
    Data().UpdateServerDesignerFavorData(*all.At<std::vector<ServerDesignerFavor>>(1));
    const auto& favour = Data().serverDesignerFavorDataDic;
    // One record from the server and two made from the table give 3.
    ASSERT_EQ(favour.size(), 3u);
    EXPECT_EQ(favour.at(3).favor_lv, 2);
    EXPECT_EQ(favour.at(3).favor_point, "125");
    EXPECT_EQ(favour.at(3).today_click, "Y");
    for (int designer : {1, 2}) {
        EXPECT_EQ(favour.at(designer).favor_lv, 0);
        // Points are kept as text, as the server sends them, so the default is the string "0"
        // while the level is the number 0.
        EXPECT_EQ(favour.at(designer).favor_point, "0");
        EXPECT_EQ(favour.at(designer).today_click, "N");
        EXPECT_EQ(favour.at(designer).today_link, "N");
    }

    // The test page tells the codes apart itself: no popup, the code handed over.
    game.SetQaTools(false);
    Results refused;
    network().RequestGetDesignerFavorAll(refused.Catch());
    ASSERT_TRUE(RunUntil([&refused] { return refused.called; }));
    EXPECT_EQ(*refused.At<int>(0), 9900);
    EXPECT_EQ(refused.items.size(), 1u);
    EXPECT_EQ(Notice(), nullptr);
}
#endif  // RUNWAY_QA_TOOLS

TEST_F(OtherState, AnEmptyRoulettePayloadIsNoRecord) {
    Results running;
    network().RequestGetRoulette(running.Catch());
    ASSERT_TRUE(RunUntil([&running] { return running.called; }));
    // The ordinary answer is checked first, so that the missing record further down can be put
    // down to the empty payload and not to the request itself.
    ASSERT_NE(running.At<ServerRouletteData>(0), nullptr);
    EXPECT_EQ(running.At<ServerRouletteData>(0)->current_season_id, 1);

    devserver::HttpResponse empty;
    // Code 0 marks a success, so this tests an empty msg on the normal path and not the handling
    // of an error.
    empty.body = R"({"code": 0, "msg": {}})";
    game.FailNextHttp("GET", "/v1/event/spinner", empty);
    Results none;
    network().RequestGetRoulette(none.Catch());
    ASSERT_TRUE(RunUntil([&none] { return none.called; }));
    // The callback still runs with its one item, so a caller learns that the request has finished
    // and must check for a missing record before using it.
    EXPECT_EQ(none.items.size(), 1u);
    EXPECT_EQ(none.At<ServerRouletteData>(0), nullptr);
}

}  // namespace
}  // namespace playertest
