// The runner's "screen" shows the page stack, the live page and popup, the small-popup slot and
// the overlays above the UI tree, and "back" walks the stack.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "app/GameStartup.h"
#include "app/runner.h"
#include "core/GameManager.h"
#include "core/SceneBase.h"
#include "engine/templates.h"
#include "support/engine_harness.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIRootLayers.h"
#include "ui/UITemplateKit.h"

namespace {

// Stands in for the lobby scene with the two things set here: the scene type MainLobby and itself
// as GameManager's current scene. Its Initialize does not call the base version.
class LobbyScene : public SceneBase {
public:
    void Initialize() override {
        m_eCurScene = eSceneType::MainLobby;
        GameManager::Instance().SetCurScene(this);
    }
};

// Registers a bare page under "UI/Page/" plus its name: a root with a UIPage component and one
// label. The factory captures the name by value because it can run long after this function has
// returned.
void RegisterPage(eUIPage page) {
    const std::string name = UIPageName(page);
    engine::Templates::Register("UI/Page/" + name, [name](engine::GameObject* parent) {
        engine::GameObject* root = UITemplateKit::BeginRoot(name, parent);
        root->AddComponent<UIPage>();
        UITemplateKit::Label("lbName", root, {}, {300.0f, 40.0f})->SetText(name);
        return UITemplateKit::Finish(root);
    });
}

class UIStackScreenTest : public support::EngineTest {
protected:
    // Order matters: the templates and the "MainLobby" scene are registered before LoadScene asks
    // for them, and the scene's builder creates the root layers before the object that holds
    // LobbyScene.
    UIStackScreenTest() {
        GameStartup::RegisterTemplates();
        RegisterPage(eUIPage::UIMainLobby);
        RegisterPage(eUIPage::UIDressRoom);
        engine.RegisterScene("MainLobby", [] {
            UIRootLayers::Create();
            engine::GameObject::Create("Scene")->AddComponent<LobbyScene>();
        });
        engine.LoadScene("MainLobby");
        runner.Frame();
        runner.Frame();
        TableManager::Instance().languageDataDic.Set("common_noti", "Notice");
    }

    // Empties the shared stream first, so the returned text is this script's output alone. The
    // runner and the UI are kept between calls, so a later script sees the stack an earlier one
    // left.
    std::string Run(const std::string& script) {
        out.str("");
        std::istringstream in(script);
        runner.RunScript(in);
        return out.str();
    }

    // Declared before the runner, which is constructed with it: members are built in declaration
    // order and destroyed in reverse.
    std::ostringstream out;
    app::Runner runner{engine, out, false};
};

TEST_F(UIStackScreenTest, ScreenShowsTheStackAndBackWalksIt) {
    UIManager& ui = UIManager::Instance();
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDressRoom), {}, false);
    ui.SetCommonNoticePopup("", "Saved", "", {});
    ui.SetToastPopup("Hello");
    std::string screen = Run("screen\n");
    EXPECT_NE(screen.find("pages: UIMainLobby > UIDressRoom\n"), std::string::npos) << screen;
    EXPECT_NE(screen.find("page: UIDressRoom   popup: -   small popup: UIPopupCommonNotice"),
              std::string::npos)
        << screen;
    EXPECT_NE(screen.find("overlays: toast \"Hello\""), std::string::npos) << screen;
    EXPECT_NE(screen.find("btnConfirm [button]"), std::string::npos) << screen;

    // The notice holds the back key; once it is closed, back closes the dress room.
    Run("back\n");
    EXPECT_NE(Run("screen\n").find("small popup: UIPopupCommonNotice"), std::string::npos);
    Run("wait 0.3\ntap UI Root/Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm\nback\n");
    screen = Run("screen\n");
    EXPECT_NE(screen.find("pages: UIMainLobby\n"), std::string::npos) << screen;
    EXPECT_NE(screen.find("page: UIMainLobby   popup: -   small popup: -"), std::string::npos)
        << screen;
}

}  // namespace
