#pragma once
// The engine harness for the UI: the framework's templates plus the test's pages and popups,
// "UI Root" with its seven layers on a 720 × 1280 screen, and a live scene of the kind the test
// wants (the lobby by default, whose text table the fixture fills).

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameStartup.h"
#include "core/GameManager.h"
#include "core/SceneBase.h"
#include "engine/device_clock.h"
#include "engine/input.h"
#include "engine/templates.h"
#include "engine/widgets/label.h"
#include "engine/widgets/ui_root.h"
#include "support/engine_harness.h"
#include "tables/TableManager.h"
#include "ui/Collider2D.h"
#include "ui/CustomButton.h"
#include "ui/UIManager.h"
#include "ui/UIRootLayers.h"
#include "ui/UITemplateKit.h"

namespace uitest {

// The scene component a test makes current.
class TestScene : public SceneBase {
public:
    void Become(eSceneType type) {
        m_eCurScene = type;
        GameManager::Instance().SetCurScene(this);
    }
    void Initialize() override {}
};

// A page that records what it was given.
class TestPage : public UIPage {
public:
    ParameterArray received;
    int setDataCount = 0;
    int refreshCount = 0;
    void SetData(const ParameterArray& param) override {
        received = param;
        ++setDataCount;
    }
    void Refresh() override { ++refreshCount; }
    // The first parameter, when it is a text.
    std::string FirstText() const { return UIParam::Text(received, 0); }
};

// A popup that records what it was given, with a close button.
class TestPopup : public UIPopup {
public:
    ParameterArray received;
    void SetData(const ParameterArray& param) override { received = param; }
    std::string FirstText() const { return UIParam::Text(received, 0); }
};

inline void RegisterTestPage(eUIPage page) {
    const std::string name = UIPageName(page);
    engine::Templates::Register("UI/Page/" + name, [name](engine::GameObject* parent) {
        engine::GameObject* root = UITemplateKit::BeginRoot(name, parent);
        root->AddComponent<TestPage>();
        UITemplateKit::Label("lbName", root, {}, {300.0f, 40.0f})->SetText(name);
        return UITemplateKit::Finish(root);
    });
}

inline void RegisterTestPopup(eUIPopup popup, const std::string& closeName = "button_close") {
    const std::string name = UIPopupName(popup);
    engine::Templates::Register("UI/Popup/" + name, [name, closeName](engine::GameObject* parent) {
        engine::GameObject* root = UITemplateKit::BeginRoot(name, parent);
        root->AddComponent<TestPopup>();
        UITemplateKit::Backdrop(root);
        CustomButton* close =
            UITemplateKit::Button(closeName, root, {200.0f, 200.0f}, {60.0f, 60.0f});
        auto* popup = root->GetComponent<TestPopup>();
        UITemplateKit::Bind(close, static_cast<UIBase*>(popup), &UIBase::OnClose);
        return UITemplateKit::Finish(root);
    });
}

class UITest : public support::EngineTest {
protected:
    UITest() {
        GameStartup::RegisterTemplates();
        for (eUIPage page : {eUIPage::UIMainLobby, eUIPage::UIDressRoom, eUIPage::UICloset,
                             eUIPage::UIShop, eUIPage::UIAchievement}) {
            RegisterTestPage(page);
        }
        for (eUIPopup popup : {eUIPopup::UIPopupHint, eUIPopup::UIPopupProfile,
                               eUIPopup::UIPopupMailBox, eUIPopup::UIPopupCharge}) {
            RegisterTestPopup(popup);
        }
        uiRoot = UIRootLayers::Create();
        scene = engine::GameObject::Create("Scene")->AddComponent<TestScene>();
        scene->Become(eSceneType::MainLobby);
        SetTexts({{"common_confirm", "OK"},
                  {"common_cancel", "Cancel"},
                  {"common_noti", "Notice"},
                  {"common_gameover", "Quit"},
                  {"txt_exit_popup", "Quit the game?"},
                  {"txt_tutorial_error_1", "Finish the tutorial first"},
                  {"txt_item_error3", "Choose at least one"},
                  {"txt_event_stage_item_count", "Owned: {0}"},
                  {"contentname_UIMainLobby", "Lobby"},
                  {"contentname_UIDressRoom", "Dress room"},
                  {"contentname_UICloset", "Closet"},
                  {"content_name_mission", "Missions"},
                  {"inapp_sapphire_use_check", "Use {0} sapphires?"},
                  {"inapp_sapphire_use_check2", "Use {0} paid sapphires?"},
                  {"free_sapphire_use_check", "Use {0} free sapphires?"},
                  {"server_error_400", "Something went wrong"}});
    }

    void SetTexts(std::initializer_list<std::pair<const char*, const char*>> texts) {
        auto& table = TableManager::Instance().languageDataDic;
        for (const auto& [key, text] : texts) {
            table.Set(key, text);
        }
    }

    UIManager& ui() { return UIManager::Instance(); }

    // Opens a page the way features do.
    void Open(eUIPage page, ParameterArray param = {}) {
        ui().AddUIBaseInfo(UIBaseInfo::Make(page, false, param), param, false);
    }

    TestPage* Page() const { return UIManager::Instance().GetCurrentPageInstance<TestPage>(); }
    TestPopup* Popup() const { return UIManager::Instance().GetCurrentPopupInstance<TestPopup>(); }
    eUIPage CurrentPage() const {
        auto current = UIManager::Instance().GetCurrentUIBaseInfo();
        return current ? current->pageEnum : eUIPage::End;
    }
    std::vector<eUIPage> Stack() const {
        std::vector<eUIPage> pages;
        for (const auto& entry : UIManager::Instance().uiBaseInfoList) {
            pages.push_back(entry->pageEnum);
        }
        return pages;
    }

    // The live objects under a layer ("Page", "Popup"), in sibling order, destroyed ones left out.
    std::vector<std::string> LayerChildren(const std::string& layer) const {
        std::vector<std::string> names;
        engine::GameObject* object = uiRoot->Owner()->FindChild(layer);
        for (size_t i = 0; object != nullptr && i < object->ChildCount(); ++i) {
            if (!object->Child(i)->IsDestroying()) {
                names.push_back(object->Child(i)->Name());
            }
        }
        return names;
    }

    // The text of a label found by path below "UI Root".
    std::string LabelText(const std::string& path) const {
        engine::GameObject* object = uiRoot->Owner()->FindChild(path);
        auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
        return label != nullptr ? label->Text() : "<no label at " + path + ">";
    }

    // Taps an object by its path below "UI Root" and lets the two frames of a tap pass.
    bool Tap(const std::string& path) {
        const bool found = engine::Input::TapObject("UI Root/" + path);
        engine.RunFrames(2);
        return found;
    }

    void PressBack() {
        engine::Input::PressKey(engine::Key::Escape);
        engine.RunFrames(2);
    }

    engine::UIRoot* uiRoot = nullptr;
    TestScene* scene = nullptr;
};

}  // namespace uitest
