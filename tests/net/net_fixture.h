#pragma once
// A server-client test: the engine harness and the stand-in with the sample accounts (every server
// selection reaches the same stand-in), the UI root with its layers and the framework's
// templates, a live test scene of the kind the test asks for, and texts for the keys the client
// shows.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json.hpp>

#include "app/GameStartup.h"
#include "core/GameManager.h"
#include "core/SceneBase.h"
#include "devserver/game_api.h"
#include "devserver/server.h"
#include "engine/build_config.h"
#include "engine/input.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"
#include "engine/templates.h"
#include "engine/widgets/label.h"
#include "engine/widgets/ui_root.h"
#include "login/SceneLogin.h"
#include "login/UIGameInspectionNotice.h"
#include "login/UIPopupTermsInfo.h"
#include "net/NetworkManager.h"
#include "support/engine_harness.h"
#include "support/stand_in.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIPage.h"
#include "ui/UIPopupCommonNotice.h"
#include "ui/UIRootLayers.h"
#include "ui/UITemplateKit.h"

namespace nettest {

// The JSON body the stand-in received, and its keys in the order they were sent.
inline boost::json::object BodyOf(const devserver::HttpRequest& request) {
    return boost::json::parse(request.body).as_object();
}

inline std::vector<std::string> KeysOf(const boost::json::object& body) {
    std::vector<std::string> keys;
    for (const auto& entry : body) {
        keys.emplace_back(entry.key());
    }
    return keys;
}

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The sample accounts (content/Server/accounts.json).
inline constexpr const char* kMina = "2024030100001";     // signed in with Google, level 12
inline constexpr const char* kTester = "2024030100002";   // may enter during maintenance
inline constexpr const char* kBlocked = "2024030100003";  // blocked
inline constexpr const char* kNoCountry = "2024030100004";

// The scene component of the test's own scenes; Become makes it the live scene of that type.
class NetScene : public SceneBase {
public:
    void Become(eSceneType type) {
        m_eCurScene = type;
        GameManager::Instance().SetCurScene(this);
    }
    void Initialize() override {}
};

// A page that counts its up action, for the lobby's error codes.
class RecordingPage : public UIPage {
public:
    int moveUpCount = 0;
    void OnMoveUp() override { ++moveUpCount; }
};

template <class Page>
void RegisterPage(eUIPage page) {
    const std::string name = UIPageName(page);
    engine::Templates::Register("UI/Page/" + name, [name](engine::GameObject* parent) {
        engine::GameObject* root = UITemplateKit::BeginRoot(name, parent);
        root->AddComponent<Page>();
        return UITemplateKit::Finish(root);
    });
}

// What a ParamCallBack received, or that it never ran.
struct Results {
    bool called = false;
    ParameterArray items;

    NetworkManager::ParamCallBack Catch() {
        return [this](const ParameterArray& received) {
            called = true;
            items = received;
        };
    }
    template <class T>
    const T* At(size_t index) const {
        return index < items.size() ? std::any_cast<T>(&items[index]) : nullptr;
    }
    std::string TextAt(size_t index) const {
        const std::string* text = At<std::string>(index);
        return text != nullptr ? *text : "<no text at " + std::to_string(index) + ">";
    }
};

class NetTest : public support::EngineTest, protected support::StandIn {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Start());

        GameStartup::RegisterTemplates();
        RegisterPage<RecordingPage>(eUIPage::UIMainLobby);
        RegisterPage<RecordingPage>(eUIPage::UIShop);
        uiRoot = UIRootLayers::Create();
        for (eSceneType type : {eSceneType::Intro, eSceneType::Login, eSceneType::MainLobby}) {
            engine.RegisterScene(SceneBase::SceneName(type), [type] {
                engine::GameObject::Create("Scene")->AddComponent<NetScene>()->Become(type);
            });
        }
        scene = engine::GameObject::Create("Scene")->AddComponent<NetScene>();
        scene->Become(eSceneType::MainLobby);
        SetTexts({{"common_noti", "Notice"},
                  {"common_confirm", "OK"},
                  {"setting_cs_title", "Support"},
                  {"server_error_7", "Not allowed now."},
                  {"server_error_400", "Bad request."},
                  {"server_error_401", "Your session has ended."},
                  {"server_error_500", "Could not connect to the server."},
                  {"server_error_4019", "This content has ended."},
                  {"server_error_15002", "This event has ended."},
                  {"server_error_25001", "No such account."},
                  {"server_error_25004", "Blocked account."},
                  {"server_error_25006", "Logged in elsewhere."},
                  {"server_error_49002", "No votes left."},
                  {"txt_cs_block_user_msg", "Account {0} is blocked."},
                  {"RESET_DATE_MSG", "A new day"},
                  {"RESET_GAME_START", "The game restarts."},
                  {"chat_error_unknown", "Chat disconnected."},
                  {"common_maintenance_complete", "Maintenance is over."}});

        network().InitServer(eServer::LIVE);
    }

    void TearDown() override { network().CloseWebSocket(true); }

    static NetworkManager& network() { return NetworkManager::Instance(); }

    void SetTexts(std::initializer_list<std::pair<const char*, const char*>> texts) {
        TableManager& tables = TableManager::Instance();
        for (const auto& [key, text] : texts) {
            tables.languageDataDic.Set(key, text);
            tables.systemLanguageDataDic[key] = text;
        }
    }

    // Signs the client in as a sample account: the session the server opened for it.
    std::string SignIn(const std::string& userId) {
        const std::string token = game.OpenSession(userId);
        GameManager::Instance().SetSession(token);
        return token;
    }

    bool RunUntil(const std::function<bool()>& done, support::Patience patience = 5s) {
        return support::RunUntil(engine, done, patience);
    }
    // Every request settled: nothing queued, nothing in flight.
    bool Settle() {
        return RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); });
    }
    // Real time for an answer that is not expected to come (what the client does meanwhile).
    void RunFor(std::chrono::milliseconds span) {
        RunUntil([] { return false; }, span);
    }

    // The common notice in the slot, or null.
    UIPopupCommonNotice* Notice() const {
        return dynamic_cast<UIPopupCommonNotice*>(UIManager::Instance().commonSelectPopup.Get());
    }
    std::string NoticeText() const {
        const UIPopupCommonNotice* notice = Notice();
        return notice != nullptr && notice->lbDesc ? notice->lbDesc->Text() : "<no notice>";
    }
    // Presses the common notice's confirm button.
    void ConfirmNotice() {
        UIPopupCommonNotice* notice = Notice();
        ASSERT_NE(notice, nullptr);
        notice->OnClickConfirm();
        engine.RunFrames(2);
    }

    // Makes the live scene a login scene with its own notice and terms popup.
    SceneLogin* EnterLoginScene() {
        scene->Owner()->SetActive(false);
        engine::GameObject* object = engine::GameObject::Create("SceneLogin");
        auto* login = object->AddComponent<SceneLogin>();
        engine::GameObject* popupLayer = engine::GameObject::Find(UIManager::kPopupLayer);
        login->uiPopupNotice =
            engine::Templates::Instantiate("UI/Prefabs/UIPopupNotice", popupLayer)
                ->GetComponent<UIPopupNotice>();
        auto* terms =
            engine::GameObject::Create("UIPopupTerms", popupLayer)->AddComponent<UIPopupTerms>();
        terms->uiPopupTermsInfo =
            engine::Templates::Instantiate("UI/Prefabs/UIPopupTermsInfo", popupLayer)
                ->GetComponent<UIPopupTermsInfo>();
        login->uiPopupTerms = terms;
        engine.RunFrames(1);  // its first frame makes it the live scene
        return login;
    }

    bool AnyLineHas(std::string_view secret) const { return !secret.empty() && Logged(secret); }

    engine::UIRoot* uiRoot = nullptr;
    NetScene* scene = nullptr;
};

}  // namespace nettest
