// Scene switching: the page stack emptied at once, the next scene loaded at the end of the frame,
// the managers kept, and the switches that must change nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "game_fixture.h"
#include "ui/UIBaseInfo.h"

namespace {

using gametest::Journal;
using gametest::TestScene;

class SceneTest : public gametest::GameTest {
protected:
    // A page entry on the stack, as an opened page leaves it.
    static void PushPage(eUIPage page) {
        UIManager& ui = UIManager::Instance();
        ui.uiBaseInfoList.push_back(UIBaseInfo::Make(page));
        ui.currentUIBaseInfo = ui.uiBaseInfoList.back();
    }
};

TEST_F(SceneTest, SwitchEmptiesThePageStackAtOnceAndLoadsAtTheEndOfTheFrame) {
    TestScene* login = EnterScene(eSceneType::Login);
    ASSERT_NE(login, nullptr);
    const engine::Ref<TestScene> leaving = login;
    PushPage(eUIPage::UIMainLobby);
    PushPage(eUIPage::UIStory);
    TimeManager* clock = &TimeManager::Instance();

    login->SetNextScene(eSceneType::MainLobby);

    // The stack is empty before any frame runs; the old scene is still there until the frame ends.
    EXPECT_TRUE(UIManager::Instance().uiBaseInfoList.empty());
    EXPECT_EQ(UIManager::Instance().currentUIBaseInfo, nullptr);
    EXPECT_TRUE(leaving);
    EXPECT_TRUE(engine.SceneLoadPending());
    EXPECT_EQ(engine.ActiveSceneName(), "Login");

    engine.RunFrames(1);
    EXPECT_FALSE(leaving);
    EXPECT_EQ(engine.ActiveSceneName(), "MainLobby");
    engine.RunFrames(1);

    const std::vector<std::string> expected = {"Initialize Login", "Clear Login",
                                               "Initialize MainLobby"};
    EXPECT_EQ(Journal().events, expected);
    // The new scene started with no page; the managers are the same objects as before.
    EXPECT_EQ(Journal().stackAtInitialize.back(), 0u);
    ASSERT_NE(GameManager::Instance().GetCurScene(), nullptr);
    EXPECT_EQ(GameManager::Instance().GetCurScene()->GetCurSceneType(), eSceneType::MainLobby);
    EXPECT_EQ(&TimeManager::Instance(), clock);
}

TEST_F(SceneTest, SwitchingToTheLiveScenesOwnTypeLoadsAFreshCopy) {
    TestScene* first = EnterScene(eSceneType::Login);
    ASSERT_NE(first, nullptr);
    const engine::Ref<TestScene> old = first;
    const int firstSerial = first->serial;

    first->SetNextScene(eSceneType::Login);
    engine.RunFrames(2);

    EXPECT_FALSE(old);
    auto* fresh = dynamic_cast<TestScene*>(GameManager::Instance().GetCurScene());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->serial, firstSerial);
    const std::vector<std::string> expected = {"Initialize Login", "Clear Login",
                                               "Initialize Login"};
    EXPECT_EQ(Journal().events, expected);
}

// End names no scene; Opening has no engine scene (nothing builds one). Neither may leave the
// live scene without its page stack.
TEST_F(SceneTest, ASwitchThatCannotHappenChangesNothing) {
    struct Case {
        eSceneType target;
        const char* line;
    };
    const Case cases[] = {
        {eSceneType::End, "[SceneBase] Scene Name is Empty.."},
        {eSceneType::Opening, "[SceneBase] no scene named Opening"},
    };
    TestScene* login = EnterScene(eSceneType::Login);
    ASSERT_NE(login, nullptr);
    PushPage(eUIPage::UIMainLobby);
    for (const Case& each : cases) {
        SCOPED_TRACE(SceneBase::SceneName(each.target));
        lines.clear();
        login->SetNextScene(each.target);
        EXPECT_TRUE(LoggedLine(each.line));
        EXPECT_FALSE(engine.SceneLoadPending());
        engine.RunFrames(2);
        EXPECT_EQ(GameManager::Instance().GetCurScene(), login);
        EXPECT_EQ(UIManager::Instance().uiBaseInfoList.size(), 1u);
        EXPECT_NE(UIManager::Instance().currentUIBaseInfo, nullptr);
    }
    const std::vector<std::string> expected = {"Initialize Login"};
    EXPECT_EQ(Journal().events, expected);
}

TEST_F(SceneTest, SwitchWithoutALiveSceneStillLoads) {
    PushPage(eUIPage::UIMainLobby);
    SceneBase::SetNextSceneWithoutScene(eSceneType::Intro);
    EXPECT_TRUE(UIManager::Instance().uiBaseInfoList.empty());
    engine.RunFrames(2);
    ASSERT_NE(GameManager::Instance().GetCurScene(), nullptr);
    EXPECT_EQ(GameManager::Instance().GetCurScene()->GetCurSceneType(), eSceneType::Intro);
}

}  // namespace
