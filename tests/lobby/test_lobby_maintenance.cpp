// A maintenance the stand-in announces reaches the lobby: the lobby scene's poll finds the plan
// and the banner comes down with its reminder.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "login/UIGameInspectionNotice.h"
#include "lobby_fixture.h"

namespace lobbytest {
namespace {

TEST_F(LobbyTest, AMaintenanceTheServerAnnouncesShowsItsBannerInTheLobby) {
    SetTexts({{"common_hour", "h"},
              {"common_min", "m"},
              {"periodic_inpection", "Scheduled maintenance"},
              {"ingame_inspection_notice", "{1} begins in {0}."}});
    game.SetMaintenancePlan("R", "2026-05-10 13:30:00");
    ASSERT_TRUE(EnterLobby());

    UIGameInspectionNotice* banner = nullptr;
    // Neither the layer nor the banner need exist at first, so both are looked up again on each
    // pass. The pointer is captured by reference and keeps the last lookup for the checks below.
    ASSERT_TRUE(RunUntil([&banner] {
        engine::GameObject* layer = engine::GameObject::Find("UI Root/SystemMsg");
        banner = layer != nullptr ? layer->GetComponentInChildren<UIGameInspectionNotice>(true)
                                  : nullptr;
        return banner != nullptr && banner->IsShown();
    }));
    EXPECT_EQ(banner->InspectionTime().ToString(), "2026-05-10 13:30:00");
    EXPECT_EQ(banner->lbMsg->Text(), "Scheduled maintenance begins in 1h 29m.");
    EXPECT_FALSE(GameManager::Instance().maintenanceRoutine.IsRunning());
    const auto received = server.Received();
    EXPECT_EQ(std::count_if(received.begin(), received.end(),
                            [](const auto& r) { return r.path == "/v1/maintenance_status"; }),
              1);
}

}  // namespace
}  // namespace lobbytest
