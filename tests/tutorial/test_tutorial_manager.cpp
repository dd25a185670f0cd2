// The tutorial manager on the manual clock with the UI framework: the state queries, the start
// check on page events, playing and cancelling, the finish-all rule, the cleanup of step waits,
// the supply step on a supplied record, and the start pages that must say no-go.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "social/diary/UIDiaryMain.h"
#include "ui/UIParam.h"
#include "core/GameManager.h"
#include "engine/input.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "tutorial/IngameEvtManager.h"
#include "tutorial/TutorialGuideObj.h"
#include "tutorial/TutorialManager2.h"
#include "ui/ui_fixture.h"

namespace {

using Row = TableManager::TutorialClientData2;

Row FirstRow(int tutorial, int action, const std::string& params, const std::string& page = "0") {
    Row row;
    row.tutorial_id = tutorial;
    row.action = action;
    row.param_arr = params;
    row.start_page = page;
    row.start_popup = "0";
    row.is_use = true;
    return row;
}

ServerTutorialData Record(int id, const char* complete, const char* supply = "N") {
    return ServerTutorialData{id, complete, supply};
}

class TutorialManagerTest : public uitest::UITest {
protected:
    TutorialManagerTest() {
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
            log.emplace_back(line);
        });
        SetTexts({{"tutorial_1_welcome", "Welcome to the runway!"}});
        TableManager::Instance().tutorialClientDataDic2.clear();
        DataManager::Instance().serverTutorialDataDic.clear();
        DataManager::Instance().m_cMyInfo->tutorial_complete_yn = "N";
        DataManager::Instance().m_cMyInfo->inprogress_tutorial = 0;
        IngameEvtManager::Instance().Init();
        manager().Init();
        manager()._tutorialDataInitialized = true;
        GameManager::Instance().isLogined = true;
    }
    ~TutorialManagerTest() override {
        GameManager::Instance().isLogined = false;
        manager().Clear();
        manager()._tutorialDataInitialized = false;
        TableManager::Instance().tutorialClientDataDic2.clear();
        DataManager::Instance().serverTutorialDataDic.clear();
        engine::Log::SetSink({});
    }
    TutorialManager2& manager() { return TutorialManager2::Instance(); }
    void SetRecords(std::vector<ServerTutorialData> records) {
        auto& dic = DataManager::Instance().serverTutorialDataDic;
        dic.clear();
        for (const ServerTutorialData& r : records) {
            dic[r.tutorial_id] = r;
        }
    }
    bool Logged(const std::string& text) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    std::vector<std::string> log;
};

TEST_F(TutorialManagerTest, TheStateQueriesFollowTheRecordsOnceLoadedAndTheAccountBefore) {
    manager()._tutorialDataInitialized = false;
    EXPECT_FALSE(manager().IsCompleted(3));
    EXPECT_FALSE(manager().IsForceTutorialAllCompleted());
    EXPECT_EQ(manager().HookingChapterId(21100), 10100);

    manager()._tutorialDataInitialized = true;
    SetRecords({Record(1, "y"), Record(2, "Y"), Record(3, "n")});
    EXPECT_TRUE(manager().IsCompleted(1)) << "ignoring case";
    EXPECT_FALSE(manager().IsCompleted(9)) << "no record";
    EXPECT_FALSE(manager().IsForceTutorialAllCompleted());
    EXPECT_TRUE(manager().IsClearConditionStage(10101) == false) << "tutorial 1 is done";
    SetRecords({Record(1, "N")});
    EXPECT_TRUE(manager().IsClearConditionStage(10101));
    EXPECT_FALSE(manager().IsClearConditionStage(10102)) << "in no pair";
    SetRecords({Record(1, "Y"), Record(2, "Y"), Record(3, "Y"), Record(4, "Y"), Record(5, "Y"),
                Record(6, "Y")});
    EXPECT_TRUE(manager().IsForceTutorialAllCompleted());
    EXPECT_EQ(manager().HookingChapterId(21100), 21100);
    EXPECT_FALSE(manager().IsClearConditionStage(10101));
    EXPECT_FALSE(manager().IsJangsAdvice());
    TutorialAction::sJangsAdviceId = 0;
    EXPECT_TRUE(manager().IsJangsAdvice()) << "any value but -1";
    TutorialAction::sJangsAdviceId = -1;
}

TEST_F(TutorialManagerTest, APageEventStartsTheFirstMatchingTutorialOfTheTableAndItsEndRecordsIt) {
    auto& table = TableManager::Instance().tutorialClientDataDic2;
    table[8] = {FirstRow(8, 4, R"(["tutorial_guide", "tutorial_1_welcome", "2"])", "UIMainLobby"),
                FirstRow(8, 10001, "[1]")};
    table[9] = {FirstRow(9, 4, R"(["tutorial_guide", "tutorial_1_welcome", "2"])", "UIMainLobby")};
    Open(eUIPage::UIDressRoom);
    EXPECT_FALSE(manager().IsTutorialPlaying()) << "its page is not the current one";
    Open(eUIPage::UIMainLobby);
    EXPECT_TRUE(manager().IsTutorialPlaying());
    EXPECT_EQ(manager().CurrentTutorialId(), 8);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->inprogress_tutorial, 8);
    engine.RunFrames(3);
    TutorialGuideObj* guide = manager().PeekGuideObj();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->messageBox->ActiveInHierarchy());
    EXPECT_EQ(guide->messageText->Text(), "Welcome to the runway!");

    engine.AdvanceSeconds(1.5);
    engine.RunFrames(3);
    EXPECT_TRUE(manager().IsCompleted(8));
    EXPECT_FALSE(guide->Owner()->ActiveSelf()) << "the screen is cleaned";
    // The check after the end starts the next one whose conditions hold on the same page; its
    // one message step plays and ends within those frames.
    EXPECT_TRUE(manager().IsCompleted(9));
}

// An error's notice ends the tutorial that plays and opens as a popup: no tutorial starts over it
// (its guide would take the notice's confirm); the first event after the notice starts it.
TEST_F(TutorialManagerTest, NoTutorialStartsOverANoticeAndTheNextEventAfterItStartsIt) {
    auto& table = TableManager::Instance().tutorialClientDataDic2;
    table[8] = {FirstRow(8, 4, R"(["tutorial_guide", "tutorial_1_welcome", "2"])", "UIMainLobby"),
                FirstRow(8, 10001, "[5]")};
    Open(eUIPage::UIDressRoom);
    int confirmed = 0;
    ASSERT_NE(UIManager::Instance().SetCommonNoticePopup("Notice", "Could not connect", "OK",
                                                          [&confirmed] { ++confirmed; }),
              nullptr);
    engine.RunFrames(1);
    Open(eUIPage::UIMainLobby);
    EXPECT_FALSE(manager().IsTutorialPlaying()) << "the notice is up";
    ASSERT_TRUE(Tap("Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm"));
    EXPECT_EQ(confirmed, 1) << "the notice takes its confirm";
    manager().OnOpenPopup(0);
    engine.RunFrames(2);
    EXPECT_TRUE(manager().IsTutorialPlaying());
    EXPECT_EQ(manager().CurrentTutorialId(), 8);
}

// A reset keeps the last account's progress loaded: its tutorials must not start on the sign-in's
// pages (they would ask for their chapters with no session), nor in the lobby the reset is
// leaving, only once the next account is in the lobby.
TEST_F(TutorialManagerTest, NoTutorialStartsUntilAnAccountIsSignedInAndInTheLobby) {
    auto& table = TableManager::Instance().tutorialClientDataDic2;
    table[8] = {FirstRow(8, 4, R"(["tutorial_guide", "tutorial_1_welcome", "2"])")};
    GameManager::Instance().isLogined = false;
    Open(eUIPage::UIMainLobby);
    EXPECT_FALSE(manager().IsTutorialPlaying()) << "the lobby a reset is leaving";
    scene->Become(eSceneType::Login);
    manager().OnOpenPopup(0);
    EXPECT_FALSE(manager().IsTutorialPlaying()) << "the sign-in, before its account";
    GameManager::Instance().isLogined = true;
    manager().OnOpenPopup(0);
    EXPECT_FALSE(manager().IsTutorialPlaying()) << "the sign-in, its account not yet in the lobby";
    scene->Become(eSceneType::MainLobby);
    manager().OnOpenPopup(0);
    EXPECT_TRUE(manager().IsTutorialPlaying());
    EXPECT_EQ(manager().CurrentTutorialId(), 8);
}

TEST_F(TutorialManagerTest, ASkipEndsUnrecordedAndRemovesEveryWaitOfItsSteps) {
    Row wait = FirstRow(8, 10003, "[0, 26]");
    wait.clean_effect = true;  // a removal step ahead: the wait is step 2 of a one-row tutorial
    TableManager::Instance().tutorialClientDataDic2[8] = {wait};
    manager().RunActionRoutine(manager().StartTutorial(8));
    engine.RunFrames(3);
    const auto& enter = IngameEvtManager::Instance().listener[eEvtType::Enter];
    auto hasWait = [&enter] {
        return std::any_of(enter.begin(), enter.end(),
                           [](const auto& e) { return e.key == "Tutorial8-2"; });
    };
    ASSERT_TRUE(hasWait());
    manager().FinishTutorial();
    engine.RunFrames(3);
    EXPECT_FALSE(manager().IsTutorialPlaying());
    EXPECT_FALSE(manager().IsCompleted(8));
    EXPECT_TRUE(Logged("tutorial stopped - 8"));
    EXPECT_FALSE(hasWait());
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->inprogress_tutorial, 0);
}

TEST_F(TutorialManagerTest, FinishAllNeedsACompleteRecordForEveryTutorialOfTheTable) {
    auto& table = TableManager::Instance().tutorialClientDataDic2;
    table[1] = {FirstRow(1, 5, "[]")};
    table[2] = {FirstRow(2, 5, "[]")};
    struct Case {
        const char* name;
        std::vector<ServerTutorialData> records;
        bool sent;
    };
    const std::vector<Case> cases{
        {"no records", {}, false},
        {"one missing", {Record(1, "Y")}, false},
        {"one not done", {Record(1, "Y"), Record(2, "N")}, false},
        {"one in lower case", {Record(1, "Y"), Record(2, "y")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        SetRecords(c.records);
        manager().CheckTutorialAllClear();
        EXPECT_EQ(Logged("Clear All Tutorial!!!"), c.sent);
    }
}

// A record that says the rewards were given while the tutorial is not complete still ends the
// supply step, with the table's rewards shown.
TEST_F(TutorialManagerTest, TheSupplyOfASuppliedRecordShowsTheTableRewardsAndEnds) {
    TableManager::Instance().tutorialSupplyDataList = {{1, 8, 2, 0, 100}};
    TableManager::Instance().tutorialClientDataDic2[8] = {FirstRow(8, 6, "[]"), FirstRow(8, 7, "[]")};
    SetRecords({Record(8, "N", "Y")});
    Open(eUIPage::UIDressRoom);
    manager().RunActionRoutine(manager().StartTutorial(8));
    const std::string confirm = "UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";
    ASSERT_TRUE(RunUntil([&] {
        const engine::GameObject* o = engine::GameObject::Find(confirm);
        return o != nullptr && o->ActiveInHierarchy();
    })) << ::testing::PrintToString(log);
    EXPECT_TRUE(Logged("already gained tutorial item : 8"));
    engine.AdvanceSeconds(1.0);
    ASSERT_TRUE(engine::Input::TapObject(confirm));
    ASSERT_TRUE(RunUntil([&] { return !manager().IsTutorialPlaying(); }));
    EXPECT_TRUE(manager().IsCompleted(8)) << ::testing::PrintToString(log);
    TableManager::Instance().tutorialSupplyDataList.clear();
}

// Out of its phase and known at once, an ambassador tutorial is prepared on the main lobby and
// goes ahead there: nothing has begun that could be cancelled.
TEST_F(TutorialManagerTest, AnAmbassadorTutorialOutsideItsPhaseKnownAtOnceGoesAheadOnTheLobby) {
    TableManager::Instance().ambassadorSeasonDic.clear();
    Open(eUIPage::UIDressRoom);
    for (int id : {31, 32, 33}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(manager().GoToStartPage(id));
        EXPECT_EQ(CurrentPage(), eUIPage::UIMainLobby);
        EXPECT_FALSE(manager().IsTutorialPlaying());
    }
    EXPECT_TRUE(manager().GoToStartPage(5));
}

// The diary tutorial starts on the diary page in its search tab.
TEST_F(TutorialManagerTest, TheDiaryTutorialOpensTheDiaryOnItsSearchTab) {
    EXPECT_TRUE(manager().GoToStartPage(17));
    engine.RunFrames(2);
    const auto& stack = UIManager::Instance().uiBaseInfoList;
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack.back()->pageEnum, eUIPage::UIDiaryMain);
    const auto* state = UIParam::Get<UIDiaryMain::DiaryState>(stack.back()->pageParam, 0);
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->isPage);
    EXPECT_EQ(state->selectedSubCat, eUISubCategory::SearchTab);
}

}  // namespace
