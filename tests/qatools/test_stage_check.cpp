// The stage reward check over loopback, with the client's own session: gains taken against the
// client's caches (a wear not held counts whole, a held one only its increase), a refused answer
// repeated and counted nothing, and the one summary line appended.

#include <fstream>
#include <sstream>

#include "lobby/lobby_net_fixture.h"
#include "player/DataManager.h"
#include "qatools/ProbabilityCheck.h"
#include "tables/TableManager.h"

namespace {

namespace json = boost::json;

// Stands one chapter with a single stage in both the client's tables and the game server's
// records, and points the checker at the loopback server and a temporary result folder. The state
// set here fixes every number the tests expect.
class StageCheck : public lobbytest::SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        TableManager& tables = TableManager::Instance();
        StoryTables::ChapterData chapter;
        chapter.id = 21100;
        chapter.country_id = 1;
        chapter.difficulty = 1;
        tables.chapterDataDic[chapter.id] = chapter;
        StoryTables::StageData stage;
        stage.id = 21101;
        stage.chapter_id = 21100;
        stage.stage_num = 1;
        stage.stage_type = 1;
        tables.stageDataDic[stage.id] = stage;
        // The stage's chapter has country_id 1, which selects the text country_name_1, so each
        // result line starts with Korea.
        SetTexts({{"country_name_1", "Korea"}, {"common_girl", "Heroine"}});
        game.SetUserTable(nettest::kMina, "user_stage",
                          json::array{json::object{{"chapter_id", 21100},
                                                   {"stage_id", 21101},
                                                   {"is_open", "Y"},
                                                   {"best_clear_star", 3},
                                                   {"play_cnt", 0}}});
        // With no wear held at the start, the first gain of 501 has no earlier count to be
        // compared with.
        game.SetUserTable(nettest::kMina, "user_wear", json::array{});
        game.SetUserRecordValue(nettest::kMina, "heart", 1000);
        // Each accepted answer grants wear 501 once, so the number of accepted answers can be read
        // straight from the tally.
        game.SetUserValue(nettest::kMina, "stage_auto_grants",
                          json::object{{"21101", json::object{{"star3_wears", json::array{501}}}}});
        qa = engine::GameObject::Create("QA")->AddComponent<ProbabilityCheck>();
        qa->apiUri = server.BaseUrl();
        qa->resultFolder = folder.Path();
        // Keeps the wait before a repeated request short, since both tests provoke refusals.
        qa->requestPolicy.firstDelay = 0.01;
    }

    // A file that was never created reads as an empty string, just like an empty one, so the
    // abandoned run needs no separate existence check. Binary mode keeps tabs and newlines exactly
    // as written.
    std::string Lines() const {
        std::ifstream in(folder / "StageProbCheck.txt", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    ProbabilityCheck* qa = nullptr;
};

TEST_F(StageCheck, TalliesTheRunsGrantsAgainstTheCachesAndAppendsOneLine) {
    // Only the next answer is refused. Five runs then take six requests, while the tally still
    // shows 5 wears and not 6.
    game.FailNext("POST", "/v1/stage/auto", 9999);
    qa->StartRoutine(qa->StagePost(21101, 5));
    ASSERT_TRUE(RunUntil([&] { return qa->stageCheckDone; }, std::chrono::seconds(60)));
    EXPECT_EQ(Received("/v1/stage/auto").size(), 6u);
    EXPECT_EQ(Lines(), "Korea\tHeroine\t1\t501 \t5 \t\t\t\t\t\t\t500\t500\n");
    EXPECT_EQ(DataManager::Instance().GetUserItemCount(eUserItemType::wear, 501), 5);
    EXPECT_TRUE(LoggedLine("[QA] 21101Done"));
    const json::object body = nettest::BodyOf(Received("/v1/stage/auto").back());
    // The count travels as text, and one request covers ten plays.
    EXPECT_EQ(body.at("play_cnt"), json::value("10"));

    // A second run appends its own line; the wear is held now, so only the increase counts.
    qa->stageCheckDone = false;
    qa->StartRoutine(qa->StagePost(21101, 1));
    // The flag is cleared above because it is still true from the first run, and this wait could
    // otherwise end before the second has written its line.
    ASSERT_TRUE(RunUntil([&] { return qa->stageCheckDone; }, std::chrono::seconds(30)));
    // The client held five of wear 501 before this run, so counting the whole holding would give 6
    // where the line must say 1. The last two columns follow the same pattern: 500 after five
    // accepted answers, 100 after one.
    EXPECT_EQ(Lines(), "Korea\tHeroine\t1\t501 \t5 \t\t\t\t\t\t\t500\t500\n"
                       "Korea\tHeroine\t1\t501 \t1 \t\t\t\t\t\t\t100\t100\n");
}

TEST_F(StageCheck, AStageThatKeepsFailingIsAbandonedWithoutALine) {
    // Without hearts the server refuses each attempt, so the run ends at the limit of three set
    // below and the remaining runs are not tried.
    game.SetUserRecordValue(nettest::kMina, "heart", 0);
    qa->requestPolicy.maxAttempts = 3;
    qa->StartRoutine(qa->StagePost(21101, 5));
    ASSERT_TRUE(RunUntil([&] { return qa->stageCheckDone; }, std::chrono::seconds(30)));
    EXPECT_EQ(Received("/v1/stage/auto").size(), 3u);
    EXPECT_EQ(Lines(), "");
    EXPECT_TRUE(Logged("stage check abandoned: 3 failed answers in a row"));
    EXPECT_FALSE(LoggedLine("[QA] 21101Done"));
}

}  // namespace
