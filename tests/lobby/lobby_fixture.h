#pragma once
// The lobby tests: the stand-in with the sample accounts, the client signed in as Mina (her
// tutorials done), the server clock set where the test wants it, and the real lobby scene with
// the page and popups the game registers.

#include <string>
#include <vector>

#include "app/GameStartup.h"
#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "engine/settings_store.h"
#include "lobby/SceneMainLobby.h"
#include "lobby/UIMainLobby.h"
#include "net/net_fixture.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"

namespace lobbytest {

using nettest::kMina;

class LobbyTest : public nettest::NetTest {
protected:
    void SetUp() override {
        nettest::NetTest::SetUp();
        // The net tests' recording lobby page gives way to the real one.
        GameStartup::RegisterTemplates();
        DataManager::Instance().Init();
        PlayerData& info = *DataManager::Instance().m_cMyInfo;
        info.user_id = kMina;
        info.nickname = "Mina";
        info.level = 12;
        info.tutorial_complete_yn = "Y";
        SignIn(kMina);
        SetServerTime("2026-05-10 12:00:00");
    }

    static void SetServerTime(const std::string& text) {
        TimeManager::Instance().StartTimer(*DateTime::ParseExact(text));
    }

    static TableManager::NoticeData MakeNotice(int id, const char* appear = "Y") {
        TableManager::NoticeData notice;
        notice.id = id;
        notice.appear_yn = appear;
        notice.show_date = "2024-01-01 00:00:00";
        notice.expire_date = "2099-12-31 23:59:59";
        notice.big_image_link = "banner/notice_" + std::to_string(id) + ".png";
        return notice;
    }

    static UIMainLobby* Lobby() {
        return UIManager::Instance().GetCurrentPageInstance<UIMainLobby>();
    }
    static UIPopup* LivePopup() {
        auto current = UIManager::Instance().GetCurrentUIBaseInfo();
        return current ? current->popupInstance.Get() : nullptr;
    }
    template <class T>
    static T* Popup() {
        return dynamic_cast<T*>(LivePopup());
    }

    // Enters the lobby scene as the login's switch does, and waits until its page has built and
    // the queue has stopped at a popup or at its end with no request left.
    bool EnterLobby() {
        engine.LoadScene("MainLobby");
        // The scene is replaced at the end of the frame: the old page goes with it.
        engine.RunFrames(1);
        return RunUntil([] {
            UIMainLobby* lobby = Lobby();
            return lobby != nullptr && lobby->IsBuilt() &&
                   !NetworkManager::Instance().HasPendingRequest();
        });
    }

    // The game requests since `from`, "METHOD path". The maintenance poll is left out: it goes
    // out beside everything else on a clock of its own, so a loaded machine can send one in the
    // middle of any test.
    std::vector<std::string> Sent(size_t from = 0) const {
        std::vector<std::string> sent;
        const auto received = server.Received();
        for (size_t i = from; i < received.size(); ++i) {
            if (!received[i].path.starts_with("/table") &&
                received[i].path != "/v1/maintenance_status") {
                sent.push_back(received[i].method + " " + received[i].path);
            }
        }
        return sent;
    }
    size_t ReceivedCount() const { return server.Received().size(); }

    void PressBack() {
        engine::Input::PressKey(engine::Key::Escape);
        engine.RunFrames(2);
    }

    // Taps an object by its path below "UI Root" and lets a few frames pass. A popup's close
    // button takes no tap in its first moments: that guard has passed first.
    bool Tap(const std::string& path) {
        engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.05);
        const bool found = engine::Input::TapObject("UI Root/" + path);
        engine.RunFrames(3);
        return found;
    }
    // The same, where an object found another way (a list's cell) is drawn.
    bool TapOn(const engine::GameObject* object) {
        if (object == nullptr || !object->ActiveInHierarchy()) {
            return false;
        }
        engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.05);
        engine::Input::Tap(engine::Input::ScreenPointOf(*object));
        engine.RunFrames(3);
        return true;
    }
};

}  // namespace lobbytest
