#pragma once
// The harness of the login tests: the stand-in with the sample accounts and the sample tables
// on loopback, the client pointed at it (the Apple page and the translation service included),
// the game's start-up scenes, and the road played with taps by path, as a person at the runner
// plays it.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameStartup.h"
#include "lobby/UIMainLobby.h"
#include "runway/content_dir.h"
#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "devserver/content_host.h"
#include "ui/WearTemplates.h"
#include "engine/build_config.h"
#include "engine/data_folder.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/settings_store.h"
#include "login/LoginScenes.h"
#include "login/SceneLogin.h"
#include "net/NetworkManager.h"
#include "support/engine_harness.h"
#include "support/stand_in.h"
#include "tables/TableArchivePassword.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"

namespace logintest {

// Google sign-in answering at once with the platform id that Mina's account on the stand-in is
// linked to.
class MinasGoogleAccount final : public engine::SignInService {
public:
    void SignIn(engine::SignInProvider provider,
                engine::ServiceCallback<engine::SignInAccount> done) override {
        engine::SignInAccount account;
        account.provider = provider;
        account.userId = "google-mina-0001";
        engine::PostAnswer(std::move(done),
                           engine::ServiceAnswer<engine::SignInAccount>::Success(account));
    }
    void SignOut(engine::SignInProvider) override {}
    std::optional<engine::SignInAccount> CurrentAccount(engine::SignInProvider) const override {
        return std::nullopt;
    }
    void QueryFriendIds(engine::SignInProvider,
                        engine::ServiceCallback<std::vector<std::string>>) override {}
};


inline const std::filesystem::path kContent = RUNWAY_CONTENT_DIR;

// Paths of the login scene's parts.
inline constexpr const char* kStart = "UI Root/Page/UIPageBeginTitle/btnStart";
inline constexpr const char* kCountry =
    "UI Root/Popup/UIPopupNationSelectListLogin/UIPopupNormal/reuseGrid/country_FR";
inline constexpr const char* kCountryConfirm =
    "UI Root/Popup/UIPopupNationSelect/UIPopupNormal/btnConfirm";
inline constexpr const char* kAllAgree = "UI Root/Popup/UIPopupTerms/UIPopupNormal/btnAllAgree";
inline constexpr const char* kGuest = "UI Root/Popup/UIPopupSelectLogin/UIPopupNormal/grid/btnGuest";
inline constexpr const char* kGoogle = "UI Root/Popup/UIPopupSelectLogin/UIPopupNormal/grid/btnGoogle";
inline constexpr const char* kApple = "UI Root/Popup/UIPopupSelectLogin/UIPopupNormal/grid/btnApple";
inline constexpr const char* kGuestConfirm =
    "UI Root/Popup/UIPopupGuestConfirm/UIPopupNormal/btnConfirm";
inline constexpr const char* kNicknameField =
    "UI Root/Popup/UIPopupNicknameSetting/UIPopupNormal/inputField";
inline constexpr const char* kNicknameConfirm =
    "UI Root/Popup/UIPopupNicknameSetting/UIPopupNormal/freeConfirmButton";
inline constexpr const char* kDownloadConfirm =
    "UI Root/Popup/UIPopupAssetBundleDownload/UIPopupNormal/grid/btnLeft";
inline constexpr const char* kNoticeLeft = "UI Root/Popup/UIPopupNotice/UIPopupNormal/grid/btnLeft";
// The close buttons of the lobby entry queue's attendance board and welcome missions.
inline constexpr const char* kAttendanceClose =
    "UI Root/Popup/UIPopupAttendance2/UIPopupNormal/button_close";
inline constexpr const char* kWelcomeClose =
    "UI Root/Popup/UIPopupWelcomeMission/UIPopupNormal/button_close";

// The stand-in with the sample tables on its content host, new accounts past the tutorials, and
// the client's outside services pointed at it.
// The sign-in provider's and the translator's settings, as scripts/run writes them, at the
// stand-in on `base`.
inline void PointSignInAt(const std::string& base) {
    engine::BuildConfig::Set("apple_authorize_url", base + "/auth/apple/authorize");
    engine::BuildConfig::Set("apple_service_id", "com.runway.signin");
    engine::BuildConfig::Set("apple_callback_url", "https://runway.test/auth/callback");
    engine::BuildConfig::Set("apple_keys_url", base + "/auth/keys");
    engine::BuildConfig::Set("apple_issuer", "https://signin.standin.test");
    engine::BuildConfig::Set("translate_url", base);
    engine::BuildConfig::Set("translate_key", "standin-translate-key");
}

inline void StartStandIn(support::StandIn& standIn) {
    std::string error;
    ASSERT_TRUE(devserver::MountTableContent(standIn.server, kContent / "Tables",
                                             TableArchivePassword(), "/table", &error))
        << error;
    ASSERT_NO_FATAL_FAILURE(standIn.Start());
    // The road's legs start past the forced tutorials, which lead a new player elsewhere; the
    // tutorials' own leg turns this off.
    standIn.game.SetNewAccountTutorialsDone(true);
    PointSignInAt(standIn.server.BaseUrl());
}

// The game-API requests the stand-in received, "METHOD path" in order; the content host's table
// files left out.
inline std::vector<std::string> GameRequests(const support::StandIn& standIn) {
    std::vector<std::string> sent;
    for (const devserver::HttpRequest& request : standIn.server.Received()) {
        if (!request.path.starts_with("/table")) {
            sent.push_back(request.method + " " + request.path);
        }
    }
    return sent;
}

inline bool Shown(std::string_view path) {
    const engine::GameObject* object = engine::GameObject::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
}

// The pictures the screen draws that did not load, as a shot of it lists them: none, on a road
// whose sample content is whole.
inline std::vector<std::string> MissingPictures() {
    engine::RenderStats stats;
    engine::Renderer::Screen(&stats);
    return stats.missingPictureNames;
}

inline bool InScene(eSceneType type) {
    const SceneBase* scene = GameManager::Instance().GetCurScene();
    return scene != nullptr && scene->GetCurSceneType() == type;
}

// The client on one engine, as a person drives it.
class Player {
public:
    explicit Player(engine::Engine& engine) : engine_(engine) {}

    // The templates and scenes of the game, then the intro, as the app starts.
    void Start() {
        GameStartup::RegisterGame();
        engine_.LoadScene("Intro");
        engine_.RunFrames(1);
    }
    bool WaitFor(const std::function<bool()>& done,
                 support::Patience patience = std::chrono::seconds(20)) {
        return support::RunUntil(engine_, done, patience);
    }
    // Waits for the object and taps it.
    bool Tap(std::string_view path) {
        if (!WaitFor([path] { return Shown(path); })) {
            ADD_FAILURE() << "never shown: " << path;
            return false;
        }
        const bool tapped = engine::Input::TapObject(path);
        engine_.RunFrames(3);
        return tapped;
    }
    // Waits for a popup's close button, lets its guard pass and taps it.
    bool CloseWhenShown(std::string_view closeButton,
                        support::Patience patience = std::chrono::seconds(20)) {
        if (!WaitFor([closeButton] { return Shown(closeButton); }, patience)) {
            ADD_FAILURE() << "never shown: " << closeButton;
            return false;
        }
        engine_.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.1);
        const bool tapped = engine::Input::TapObject(closeButton);
        engine_.RunFrames(3);
        return tapped;
    }
    bool TypeNickname(const std::string& name) {
        if (!Tap(kNicknameField)) {
            return false;
        }
        engine::Input::TypeText(name);
        engine_.RunFrames(2);
        engine::Input::PressKey(engine::Key::Return);
        engine_.RunFrames(2);
        return Tap(kNicknameConfirm);
    }
    // From the table check to the lobby; a first download is confirmed.
    bool PlayToLobby() {
        if (!WaitFor([] { return Shown(kDownloadConfirm) || InScene(eSceneType::MainLobby); })) {
            return false;
        }
        if (Shown(kDownloadConfirm) && !Tap(kDownloadConfirm)) {
            return false;
        }
        return WaitFor([] { return InScene(eSceneType::MainLobby); }, std::chrono::seconds(30));
    }
    // A new guest from the title page to a quiet lobby: France, every consent, the nickname, the
    // download, then the lobby's entry queue with each notice closed once its close button takes
    // taps, until no request is left and the lobby's moves have settled.
    bool PlayNewGuestToQuietLobby(const std::string& nickname) {
        Start();
        for (const char* step :
             {kStart, kCountry, kCountryConfirm, kAllAgree, kGuest, kGuestConfirm}) {
            if (!Tap(step)) {
                return false;
            }
        }
        if (!TypeNickname(nickname) || !PlayToLobby()) {
            return false;
        }
        return CloseLobbyEntry();
    }
    // The lobby's entry queue: the attendance board, its notices, each closed once its close
    // button takes taps, the welcome missions, then the requests that follow them and a moment
    // for the lobby to settle. A popup the day does not show is waited for only until the queue
    // has ended: a wait on the real clock alone lets minutes of game time pass, and the lobby
    // hides its interface after one idle minute.
    bool CloseLobbyEntry() {
        const auto entryDone = [] {
            const UIMainLobby* lobby = UIManager::Instance().GetCurrentPageInstance<UIMainLobby>();
            const auto current = UIManager::Instance().GetCurrentUIBaseInfo();
            return lobby != nullptr && lobby->IsBuilt() && lobby->mainLobbyFlow.IsEmpty() &&
                   !NetworkManager::Instance().HasPendingRequest() && current != nullptr &&
                   current->popupInstance.Get() == nullptr;
        };
        const auto shownOrDone = [this, &entryDone](const std::string& close) {
            return WaitFor([&] { return Shown(close) || entryDone(); }, std::chrono::seconds(5)) &&
                   Shown(close);
        };
        const auto closeIfShown = [this, &shownOrDone](const std::string& close) {
            if (!shownOrDone(close)) {
                return true;
            }
            return CloseWhenShown(close);
        };
        if (!closeIfShown(kAttendanceClose)) {
            return false;
        }
        const std::string noticeClose = "UI Root/Popup/UIPopupNoticeContents/UIPopupNormal/button_close";
        for (int i = 0; i < 3; ++i) {
            if (!shownOrDone(noticeClose)) {
                break;
            }
            engine_.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.1);
            if (!Tap(noticeClose)) {
                return false;
            }
        }
        if (!closeIfShown(kWelcomeClose)) {
            return false;
        }
        if (!WaitFor([] { return !NetworkManager::Instance().HasPendingRequest(); })) {
            return false;
        }
        engine_.AdvanceSeconds(3.0);
        engine_.RunFrames(3);
        return true;
    }
    SceneLogin* Login() const {
        return dynamic_cast<SceneLogin*>(GameManager::Instance().GetCurScene());
    }

private:
    engine::Engine& engine_;
};

// A client run on an engine of its own, so a test can quit the client and start it again on
// the same data folder, as a device does.
class ClientRun {
public:
    explicit ClientRun(const std::filesystem::path& data)
        : engine(std::make_unique<engine::ManualClock>()) {
        engine::DataFolder::Set(data);
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
            lines.emplace_back(line);
        });
    }
    // The app's quit: the managers hear it and the settings reach the disk.
    void Quit() {
        engine.SendApplicationQuit();
        engine::Settings::Save();
    }
    bool Logged(std::string_view fragment) const {
        for (const std::string& line : lines) {
            if (line.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> lines;
    engine::Engine engine;
    Player player{engine};
};

class LoginTest : public support::EngineTest {
protected:
    LoginTest() : support::EngineTest("data") {}
    Player player{engine};
};

}  // namespace logintest
