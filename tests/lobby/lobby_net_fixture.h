#pragma once
// The starting state of the lobby's feature tests: Mina signed in on the stand-in, past the
// tutorials, on a fixed server day, with a popup that keeps what it was opened with for the
// popups whose own pages are not what a test looks at.

#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "engine/templates.h"
#include "net/net_fixture.h"
#include "player/DataManager.h"
#include "tables/eUIPopup.h"
#include "ui/UIPopup.h"
#include "ui/UITemplateKit.h"

namespace lobbytest {

// A popup that keeps what it was opened with.
class RecordingPopup : public UIPopup {
public:
    void SetData(const ParameterArray& param) override { received = param; }
    ParameterArray received;
};

// Registers a recording popup as the template of `popup`.
inline void RegisterRecordingPopup(eUIPopup popup) {
    const std::string name = UIPopupName(popup);
    engine::Templates::Register("UI/Popup/" + name, [name](engine::GameObject* parent) {
        engine::GameObject* root = UITemplateKit::BeginRoot(name, parent);
        root->AddComponent<RecordingPopup>();
        return UITemplateKit::Finish(root);
    });
}

class SignedInTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        DataManager::Instance().Init();
        SignIn(nettest::kMina);
        PlayerData& me = *DataManager::Instance().m_cMyInfo;
        me.user_id = nettest::kMina;
        me.tutorial_complete_yn = "Y";
        TimeManager::Instance().StartTimer(*DateTime::FromParts(2025, 6, 15, 12));
    }

    // The game requests the stand-in received since `received_` was last set, as "METHOD path"
    // (table downloads left out, and the maintenance poll, which keeps a clock of its own).
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        const auto all = server.Received();
        for (size_t i = received_; i < all.size(); ++i) {
            if (!all[i].path.starts_with("/table") && all[i].path != "/v1/maintenance_status") {
                sent.push_back(all[i].method + " " + all[i].path);
            }
        }
        return sent;
    }

    size_t received_ = 0;
};

}  // namespace lobbytest
