// The diary page maker over loopback: pages built from the two editor files and from the outfit
// worn, one request at a time; answers no row holds are refused, not read past the rows.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/data_folder.h"
#include "lobby/lobby_net_fixture.h"
#include "player/DataManager.h"
#include "qatools/DiaryMaker.h"
#include "tables/TableManager.h"

namespace {

namespace fs = std::filesystem;
namespace json = boost::json;
using qatools::DiaryMaker;

class DiaryMakerTest : public lobbytest::SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        TableManager& t = TableManager::Instance();
        // Layout 104: a question, then a style step; 101: a question alone.
        t.diaryPageDataDic[1] = {.id = 1, .page_type = 1};
        t.diaryPageDataDic[2] = {.id = 2, .page_type = 2};
        t.diaryPageLayoutDic[104].layout_id = 104;
        t.diaryPageLayoutDic[104].pageDataIDList = {1, 2};
        t.diaryPageLayoutDic[101].layout_id = 101;
        t.diaryPageLayoutDic[101].pageDataIDList = {1};
        received_ = server.Received().size();
    }
    DiaryMaker* Maker() {
        // Started with no pages to make, so that each test runs the routine it asks for.
        maker_ = engine::GameObject::Create("diary")->AddComponent<DiaryMaker>();
        maker_->customPageCount = 0;
        engine.RunFrames(1);
        maker_->customPageCount = 300;
        maker_->editorFolder = folder.Path() / "Editor";
        return maker_;
    }
    bool Ends(engine::Routine routine) {
        engine::RoutineHandle handle = maker_->StartRoutine(std::move(routine));
        return RunUntil([&] { return !handle.IsRunning(); });
    }
    std::vector<json::object> Pages() const {
        std::vector<json::object> pages;
        for (const auto& request : Received("/v1/diary")) {
            if (request.method == "POST") {
                pages.push_back(nettest::BodyOf(request));
            }
        }
        return pages;
    }
    DiaryMaker* maker_ = nullptr;
};

TEST_F(DiaryMakerTest, TheFilesRowsBecomePagesUpToTheFirstEmptyLabel) {
    WriteBytes(folder.Path() / "Editor" / "DiaryLayout.txt",
               "label\thead\tcells\n"
               "a\t104\tmy answer\t7\n"
               "b\t1001\t8\r\n"
               "\t101\tignored\n"
               "c\t101\tnever read\n");
    WriteBytes(folder.Path() / "Editor" / "DiaryStyle.txt",
               "key\thair\ttop\n"
               "7\t701\t\r\n"
               "8\t\t802\r\n");
    DiaryMaker* maker = Maker();
    engine::Ref<DiaryMaker> alive(maker);
    ASSERT_TRUE(Ends(maker->CoSetData()));
    ASSERT_TRUE(RunUntil([&] { return !alive; })) << "the maker removes its object at the end";
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].at("d_type"), json::value("0"));
    EXPECT_EQ(pages[0].at("frame_id"), json::value("104"));
    EXPECT_EQ(pages[0].at("answer_list"), json::value(json::array{"my answer"}));
    EXPECT_EQ(pages[1].at("d_type"), json::value("1"));
    EXPECT_EQ(pages[1].at("frame_id"), json::value("1001"));
    // A cell of only a carriage return is no wear; a number before one still is.
    const std::string look0 = json::serialize(pages[0].at("set_style_list"));
    const std::string look1 = json::serialize(pages[1].at("set_style_list"));
    EXPECT_NE(look0.find("\"hair\":701,\"top\":0"), std::string::npos) << look0;
    EXPECT_NE(look1.find("\"hair\":0,\"top\":802"), std::string::npos) << look1;
    EXPECT_TRUE(LoggedLine("[DiaryMaker] DiaryCreateComplete"));
}

TEST_F(DiaryMakerTest, FilesThatDoNotParseEndTheRoutine) {
    struct Case {
        const char* layout;
        const char* style;
        const char* logged;
    };
    const Case cases[] = {
        {"h\n", nullptr, "cannot read"},
        {"h\na\t10x\t1\n", "h\n", "a page head is no whole number"},
        {"h\na\t1001\t1\n", "h\nx1\t1\n", "a style key is no whole number"},
        {"h\na\t1001\t1\n", "h\n1\t7o1\n", "a wear that is no whole number"},
        {"h\na\t1001\t9\n", "h\n1\t701\n", "no style for the style page 1001"},
        {"h\na\t109\tx\n", "h\n", "no diary layout 109"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        fs::remove_all(folder.Path() / "Editor");
        WriteBytes(folder.Path() / "Editor" / "DiaryLayout.txt", c.layout);
        if (c.style != nullptr) {
            WriteBytes(folder.Path() / "Editor" / "DiaryStyle.txt", c.style);
        }
        DiaryMaker* maker = Maker();
        ASSERT_TRUE(Ends(maker->CoSetData()));
        EXPECT_TRUE(maker->failed);
        EXPECT_TRUE(Logged(c.logged));
    }
    EXPECT_TRUE(Pages().empty());
}

// The start routine wears the current outfit on style steps and takes question answers from the
// rows loaded; with fewer rows than pages it stops at the first page without one.
TEST_F(DiaryMakerTest, TheStartRoutineRefusesAnAnswerNoRowHolds) {
    DataManager::Instance().wearCurrentDic[eWearType::hair] = 705;
    DiaryMaker* maker = Maker();
    maker->customPageCount = 3;
    maker->answerList = {{"104", "first"}, {"104", "second"}};
    ASSERT_TRUE(Ends(maker->CoCustomSet()));
    EXPECT_TRUE(maker->failed);
    EXPECT_TRUE(Logged("page 2 refused"));
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].at("answer_list"), json::value(json::array{"second"}));
    EXPECT_NE(json::serialize(pages[1].at("set_style_list")).find("705"), std::string::npos);
}

TEST_F(DiaryMakerTest, OnStartThreeHundredStylePagesGoOutOneAfterAnother) {
    TableManager::Instance().diaryPageLayoutDic[104].pageDataIDList = {2};
    DataManager::Instance().wearCurrentDic[eWearType::hair] = 705;
    auto* maker = engine::GameObject::Create("diary")->AddComponent<DiaryMaker>();
    // Three hundred answers from the stand-in's thread, one after another: a real-time wait, long
    // enough for a sanitized build on a busy machine.
    ASSERT_TRUE(RunUntil([&] { return maker->createdCnt == 300 || maker->failed; },
                         std::chrono::seconds(180)));
    EXPECT_FALSE(maker->failed);
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 300u);
    for (const json::object& page : pages) {
        EXPECT_EQ(page.at("frame_id"), json::value("104"));
        EXPECT_EQ(page.at("d_type"), json::value("0"));
    }
}

TEST_F(DiaryMakerTest, AnUnansweredPageEndsTheRoutine) {
    game.DelayNext("POST", "/v1/diary", 3000);
    DiaryMaker* maker = Maker();
    maker->customPageCount = 1;
    maker->answerTimeout = 0.3;
    maker->answerList = {{"104", "first"}};
    ASSERT_TRUE(Ends(maker->CoCustomSet()));
    EXPECT_TRUE(maker->failed);
    EXPECT_TRUE(Logged("was not answered"));
}

}  // namespace
