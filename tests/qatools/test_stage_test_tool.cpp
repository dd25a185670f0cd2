// The stage test tool over loopback: the strongest outfit, a chapter's stages played and
// finished with a refused answer sent again on its own, chapter clears with their collection-set
// condition, and the bulk tutorial and content requests, whose refusals change nothing locally.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/data_folder.h"
#include "lobby/lobby_net_fixture.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "qatools/ContentTables.h"
#include "qatools/StageTestTool.h"
#include "runway/content_dir.h"
#include "tables/TableManager.h"

namespace {

namespace json = boost::json;
using qatools::StageTestTool;

class StageTool : public lobbytest::SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        std::string error;
        ASSERT_TRUE(qatools::LoadContentTables(RUNWAY_CONTENT_DIR, engine::DataFolder::Get(),
                                               &error))
            << error;
        // The load starts the game's login state afresh: sign in again.
        SignIn(nettest::kMina);
        game.SetQaTools(true);
        tool = engine::GameObject::Create("tool")->AddComponent<StageTestTool>();
        received_ = server.Received().size();
    }
    bool Ends(engine::Routine routine) {
        engine::RoutineHandle handle = tool->StartRoutine(std::move(routine));
        return RunUntil([&] {
            if (Notice() != nullptr) {
                ConfirmNotice();
            }
            return !handle.IsRunning();
        });
    }
    size_t Count(const std::string& request) const {
        const auto sent = Sent();
        return static_cast<size_t>(std::count(sent.begin(), sent.end(), request));
    }
    // The outfit is the strongest of the wear table: the account owns all of it, as after the
    // mail sender's grant of every wear.
    void OwnEveryWear() {
        json::array rows;
        std::int64_t id = 990001;
        for (const auto& [wear, row] : TableManager::Instance().wearDataDic) {
            rows.push_back(json::object{{"wear_id", wear}, {"cnt", 1}, {"user_id", nettest::kMina},
                                        {"id", id++}, {"favorite_yn", "N"}});
        }
        ASSERT_TRUE(game.SetUserTable(nettest::kMina, "user_wear", std::move(rows)));
        // And chapter 21100 is open to it.
        json::value chapters = game.UserValue(nettest::kMina, "user_chapter_data");
        ASSERT_TRUE(chapters.is_array());
        chapters.as_array().push_back(json::object{{"chapter_id", 21100}, {"chapter_num", 1},
                                                   {"is_open", "Y"}, {"cleared_yn", "N"}});
        ASSERT_TRUE(game.SetUserValue(nettest::kMina, "user_chapter_data", std::move(chapters)));
        json::array stages = game.UserTable(nettest::kMina, "user_stage");
        for (int stage = 21101; stage <= 21106; ++stage) {
            stages.push_back(json::object{{"stage_id", stage}, {"chapter_id", 21100},
                                          {"is_open", "Y"}, {"best_clear_star", 0}});
        }
        ASSERT_TRUE(game.SetUserTable(nettest::kMina, "user_stage", std::move(stages)));
    }
    StageTestTool* tool = nullptr;
};

TEST_F(StageTool, TheStrongestOutfitTakesRankThenBothStageAttributes) {
    TableManager& t = TableManager::Instance();
    t.wearDataDic.clear();
    const auto wear = [&t](int id, int type, int rank, int a1, int a2) {
        WearTables::WearData row{};
        row.id = id;
        row.type_id = type;
        row.rank = rank;
        row.attribute_1 = a1;
        row.attribute_2 = a2;
        t.wearDataDic[id] = row;
    };
    wear(1, 1, 5, 0, 0);    // hair: the first of rank 5...
    wear(2, 1, 5, 0, 0);    // ...not this one of the same rank
    wear(3, 2, 4, 0, 0);    // top: replaced by the later one of its rank with both attributes
    wear(4, 2, 4, 7, 8);
    wear(5, 2, 3, 7, 8);    // a lower rank, fitting or not, never
    wear(6, 3, 3, 0, 0);    // bottom: nothing of rank 4 or more
    wear(7, 29, 6, 0, 0);   // skin: skipped
    StoryTables::StageData stage;
    stage.id = 900;
    stage.attribute_1 = 7;
    stage.attribute_2 = 8;
    t.stageDataDic[900] = stage;
    auto& outfit = DataManager::Instance().wearCurrentDic;
    outfit[eWearType::bottom] = 6;
    tool->SetBestWear(900, 1);
    EXPECT_EQ(outfit.at(eWearType::hair), 1);
    EXPECT_EQ(outfit.at(eWearType::top), 4);
    EXPECT_EQ(outfit.at(eWearType::bottom), 0);
    EXPECT_EQ(outfit.at(static_cast<eWearType>(29)), 0);
}

// A refused stage play is sent again on its own: a request another part of the game queued is
// still answered.
TEST_F(StageTool, EveryStageIsPlayedAndFinishedAndARefusalRetriesOnlyItsOwnRequest) {
    OwnEveryWear();
    game.FailNext("POST", "/v1/stage", 9001);
    bool other = false;
    network().RequestUserTable({"user_wear"}, [&other](const ParameterArray&) { other = true; });
    ASSERT_TRUE(Ends(tool->KoreaStageClear(21100)));
    EXPECT_TRUE(other);
    EXPECT_EQ(tool->stageList, (std::vector<int>{21101, 21102, 21103, 21104, 21105, 21106}));
    EXPECT_EQ(Count("POST /v1/stage"), 7u);
    EXPECT_EQ(Count("GET /v1/stage/result"), 6u);
    EXPECT_EQ(tool->failedCnt, 0);
    EXPECT_TRUE(Logged("stage play 21101 refused, attempt 1"));
}

// The chapter is not open to the account: every play is refused.
TEST_F(StageTool, AStageThatKeepsBeingRefusedIsGivenUp) {
    tool->maxAttempts = 2;
    ASSERT_TRUE(Ends(tool->KoreaStageClear(21100)));
    EXPECT_EQ(Count("POST /v1/stage"), 2u);
    EXPECT_EQ(tool->failedCnt, 1);
    EXPECT_TRUE(Logged("stage 21101 given up after 2 attempts"));
}

// The highest chapter with a set condition gets its set mailed, claimed and completed but no
// clear request; a lower one without a condition is cleared; a cleared one is skipped.
TEST_F(StageTool, ChapterClearsAndTheirCollectionSets) {
    std::ofstream(engine::DataFolder::Get() / "uri.json")
        << json::serialize(json::object{{"QA", server.BaseUrl()}});
    const std::string v1 = network().apiUri_v1, v2 = network().apiUri_v2, table = network().tableUri;
    network().InitServer(eServer::QA);
    network().apiUri_v1 = v1;
    network().apiUri_v2 = v2;
    network().tableUri = table;
    TableManager& t = TableManager::Instance();
    ASSERT_FALSE(t.wearSetDataDic.empty());
    const int set = t.wearSetDataDic.begin()->first;
    t.chapterClearDataList = {{.id = 1, .chapter_id = 21200, .clear_type = 5,
                               .clear_require_item = set}};
    ASSERT_TRUE(Ends(tool->ChapterClear(21200, false)));
    EXPECT_EQ(tool->failedCnt, 0);
    EXPECT_GT(Count("POST /mail/"), 0u);
    EXPECT_EQ(Count("GET /v1/mailbox/reward/all"), 1u);
    EXPECT_TRUE(DataManager::Instance().serverCollectionSetDataDic.at(set).isComplete);
    EXPECT_EQ(Count("POST /v1/chapter/clear"), 0u);

    ASSERT_TRUE(Ends(tool->ChapterClear(21100, false)));
    EXPECT_EQ(Count("POST /v1/chapter/clear"), 1u);
    EXPECT_EQ(DataManager::Instance().serverJourneyData.userChapterDataDic.at(21100).cleared_yn, "Y");
    ASSERT_TRUE(Ends(tool->ChapterClear(21100, false)));
    EXPECT_EQ(Count("POST /v1/chapter/clear"), 1u);
}

TEST_F(StageTool, TutorialsAndContentsOneRequestEachAndOnlyAcceptedContentsOpen) {
    TableManager& t = TableManager::Instance();
    ASSERT_FALSE(t.contentsLimitDataDic.empty());
    const auto& refusedRow = *t.contentsLimitDataDic.begin();
    game.FailNext("PUT", "/v1/contents", 9001);
    auto& states = DataManager::Instance().LimitedContentsServerData;
    for (const auto& [id, row] : t.contentsLimitDataDic) {
        states[static_cast<eLimitedContents>(row.contents_type)].isOpen = false;
    }
    ASSERT_TRUE(Ends(tool->CoContentsAndTuto()));
    EXPECT_EQ(Count("POST /v1/tutorial"), t.tutorialDataDic.size());
    EXPECT_EQ(Count("PUT /v1/contents"), t.contentsLimitDataDic.size());
    EXPECT_EQ(tool->failedCnt, 1);
    EXPECT_FALSE(states.at(static_cast<eLimitedContents>(refusedRow.second.contents_type)).isOpen);
    size_t open = 0;
    for (const auto& [kind, state] : states) {
        open += state.isOpen;
    }
    EXPECT_GE(open, 1u);
    EXPECT_TRUE(LoggedLine("[StageTestTool] Comp"));
}

}  // namespace
