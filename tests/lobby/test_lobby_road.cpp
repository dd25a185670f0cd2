// The main road continued into the lobby, against the stand-in over loopback: a fresh install
// as a guest lands in the lobby, the day start arms the day, the entry queue runs in order (the
// attendance day, the sample notices each closed by hand, the missions) to its end, the top
// bar shows the new account, a bottom-menu entry enters its content through the hub, and that
// content's help button opens its guide page; the client logs no error on the whole road.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_tree.h"
#include "lobby/MainLobbyFlowManager.h"
#include "lobby/UIMainLobby.h"
#include "lobby/UIPopupNoticeContents.h"
#include "login/login_fixture.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/WebViewController.h"

namespace logintest {
namespace {

constexpr const char* kNoticeClose = "UI Root/Popup/UIPopupNoticeContents/UIPopupNormal/button_close";

UIMainLobby* Lobby() {
    return UIManager::Instance().GetCurrentPageInstance<UIMainLobby>();
}

std::string HudText(const std::string& path) {
    const engine::GameObject* object = engine::GameObject::Find("UI Root/HUD/UIHUD/" + path);
    const auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
    return label != nullptr ? label->Text() : "<no label at " + path + ">";
}

class LobbyRoad : public LoginTest {};

TEST_F(LobbyRoad, ANewGuestLandsInTheLobbyAndItsEntryQueueRunsToTheEnd) {
    // Every answer of the road is one the client reads as it stands: it logs no error on the way.
    // (Shared, since the engine's teardown may still log after the test's body.)
    auto errors = std::make_shared<std::vector<std::string>>();
    engine::Log::SetSink([this, errors](engine::LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        if (level == engine::LogLevel::Error) {
            errors->emplace_back(line);
        }
    });
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    standIn.game.SetNewAccountTutorialsDone(true);
    player.Start();
    for (const char* step : {kStart, kCountry, kCountryConfirm, kAllAgree, kGuest, kGuestConfirm}) {
        ASSERT_TRUE(player.Tap(step)) << step;
    }
    ASSERT_TRUE(player.TypeNickname("Runner"));
    ASSERT_TRUE(player.PlayToLobby());
    const size_t loaded = standIn.server.Received().size();

    // The lobby page is built and the queue stops at the attendance board, then at the day's
    // notices.
    ASSERT_TRUE(player.WaitFor([] { return Lobby() != nullptr && Lobby()->IsBuilt(); }));
    ASSERT_TRUE(player.CloseWhenShown(kAttendanceClose));
    ASSERT_TRUE(player.WaitFor([] { return Shown(kNoticeClose); }));
    const int today = MainLobbyFlowManager::TodayKey();
    EXPECT_EQ(engine::Settings::GetInt("LoginDay", 0), today);
    EXPECT_EQ(NetworkManager::Instance().firstCallTime, today);
    for (const char* key : {"Notice_WebView", "main_lobby_comeback_user",
                            "roulette_newmark", "club_boss_play_cnt"}) {
        EXPECT_EQ(engine::Settings::GetInt(key, 0), 1) << key;
    }
    EXPECT_EQ(engine::Settings::GetInt("AttendanceFxPlay", -1), 0)
        << "armed by its step, spent by the board's day cell";
    EXPECT_EQ(engine::Settings::GetInt("Attendance", -1), 0) << "spent by its step";
    EXPECT_EQ(engine::Settings::GetInt("ShowNotice", -1), 0) << "spent by its step";
    EXPECT_EQ(engine::Settings::GetInt("SequentialAttendance", -1), 0) << "spent by its step";
    ASSERT_TRUE(DataManager::Instance().serverUserAttendanceData.has_value());
    EXPECT_EQ(DataManager::Instance().serverUserAttendanceData->attendance_cnt, 1)
        << "the stand-in gave the first attendance day";

    // The three sample notices, each closed by hand; closing ticked hides it for today.
    auto* notices = UIManager::Instance().GetCurrentPopupInstance<UIPopupNoticeContents>();
    ASSERT_NE(notices, nullptr);
    std::vector<int> shown;
    for (const auto& notice : notices->noticeList) {
        shown.push_back(notice.id);
    }
    EXPECT_EQ(shown, (std::vector<int>{101, 100, 102})) << "in the list's show order";
    engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.05);
    for (int id : shown) {
        ASSERT_TRUE(player.Tap(kNoticeClose)) << id;
        EXPECT_EQ(engine::Settings::GetInt("Notice" + std::to_string(id), -1), 0) << id;
    }

    // The missions load, the welcome missions close, then the queue is done and nothing is
    // left open.
    ASSERT_TRUE(player.CloseWhenShown(kWelcomeClose));
    ASSERT_TRUE(player.WaitFor([] {
        return Lobby() != nullptr && Lobby()->mainLobbyFlow.IsEmpty() &&
               !NetworkManager::Instance().HasPendingRequest();
    }));
    std::vector<std::string> steps;
    const auto received = standIn.server.Received();
    for (size_t i = loaded; i < received.size(); ++i) {
        const std::string request = received[i].method + " " + received[i].path;
        if (request == "GET /v1/attendance" || request == "GET /v1/achievement" ||
            request == "GET /v1/daily_mission") {
            steps.push_back(request);
        }
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"GET /v1/attendance", "GET /v1/achievement",
                                               "GET /v1/daily_mission"}));
    EXPECT_EQ(UIManager::Instance().GetCurrentUIBaseInfo()->popupInstance.Get(), nullptr);

    // The top bar in its lobby layout with the new account.
    const PlayerData& info = *DataManager::Instance().m_cMyInfo;
    EXPECT_EQ(HudText("charInfo/nickName"), "Runner");
    EXPECT_EQ(HudText("charInfo/level"), std::to_string(info.level));
    EXPECT_EQ(HudText("topGoods/thirdWealth/countLabel"), "1,000") << "the new account's coins";
    EXPECT_TRUE(Shown("UI Root/HUD/UIHUD/charInfo"));
    // The player stands in the room, and the thumbnail's figure draws over its button's face.
    const auto* figure = engine::GameObject::Find(
        "UI Root/Page/UIMainLobby/space/lprops/prop_36001/charaRoot/chara");
    ASSERT_NE(figure, nullptr) << "the first furnishing of the room places the player's figure";
    EXPECT_TRUE(figure->ActiveInHierarchy());
    EXPECT_NE(figure->GetComponent<UIMultiRoleCharacter>()->WornObject(eWearType::hair), nullptr);
    const std::vector<engine::Widget*> order = engine::WidgetTree::DrawOrder();
    const auto drawnAt = [&order](const std::string& path) {
        const engine::GameObject* object = engine::GameObject::Find(path);
        const auto* widget = object != nullptr ? object->GetComponent<engine::Widget>() : nullptr;
        return std::find(order.begin(), order.end(), widget) - order.begin();
    };
    // Nothing of the page is painted over the player's face: the room is the page's background
    // and its figure is what a player sees there.
    const std::string face = "UI Root/Page/UIMainLobby/space/lprops/prop_36001/charaRoot/chara/"
                             "Pivots/skin/Body_Default/headTexture";
    const engine::GameObject* head = engine::GameObject::Find(face);
    ASSERT_NE(head, nullptr);
    const engine::Rect headRect = head->GetComponent<engine::Widget>()->WorldRect();
    const engine::Vec2 middle{headRect.x + headRect.width * 0.5f,
                              headRect.y + headRect.height * 0.5f};
    const auto ofFigure = [figure](const engine::GameObject* object) {
        for (; object != nullptr; object = object->Parent()) {
            if (object == figure) {
                return true;
            }
        }
        return false;
    };
    std::vector<std::string> over;
    for (auto at = order.begin() + drawnAt(face) + 1; at < order.end(); ++at) {
        const engine::Rect rect = (*at)->WorldRect();
        const bool covers = rect.x <= middle.x && middle.x <= rect.x + rect.width &&
                            rect.y <= middle.y && middle.y <= rect.y + rect.height;
        if (covers && (*at)->FinalAlpha() > 0.0f && !ofFigure((*at)->Owner())) {
            over.push_back((*at)->Owner()->Name());
        }
    }
    EXPECT_EQ(over, std::vector<std::string>{}) << "drawn over the player's face in the lobby";
    // The side menu's column keeps clear of the lobby's own buttons: its button and its open list
    // cover neither the chat, the capture nor the bottom menu.
    const auto rectAt = [](const std::string& path) {
        const engine::GameObject* object = engine::GameObject::Find(path);
        const auto* widget = object != nullptr ? engine::Widget::On(*object) : nullptr;
        return widget != nullptr ? widget->WorldRect() : engine::Rect{};
    };
    const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    };
    const std::string side = "UI Root/HUD/UIHUD/sideMenuObj/UIHUDSideMenu/";
    const engine::GameObject* list = engine::GameObject::Find(side + "openedRoot/sidemenuScrollview");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->ActiveInHierarchy()) << "the lobby opens the side menu";
    const engine::Rect window = list->GetComponent<engine::Panel>()->WorldClipRect();
    const engine::Rect menuButton = rectAt(side + "menuBtn");
    for (const char* mine : {"btnChat", "btnScreenshot", "uiHomeContentsMenu/bottomMenu1",
                             "uiHomeContentsMenu/bottomMenu5"}) {
        const engine::Rect rect = rectAt(std::string("UI Root/Page/UIMainLobby/") + mine);
        ASSERT_GT(rect.width, 0.0f) << mine;
        EXPECT_FALSE(overlap(rect, window)) << mine << " under the side menu's list";
        EXPECT_FALSE(overlap(rect, menuButton)) << mine << " under the side menu's button";
    }
    const std::string thumbnail = "UI Root/HUD/UIHUD/charInfo/userProfileCmp";
    EXPECT_GT(drawnAt(thumbnail + "/characterPanel/UIMultiRoleCharacter/Pivots/skin/Body_Default/"
                                  "headTexture"),
              drawnAt(thumbnail))
        << "the thumbnail's face is drawn under its button";

    // A bottom-menu entry enters its content through the hub: the closet's category opens and
    // its wardrobe entry asks for the closet's page.
    ASSERT_TRUE(player.Tap("UI Root/Page/UIMainLobby/uiHomeContentsMenu/bottomMenu2"));
    ASSERT_TRUE(player.Tap(
        "UI Root/Page/UIMainLobby/uiHomeContentsMenu/bottomMenuPanel2/list/submenu_1"));
    ASSERT_TRUE(player.WaitFor([] {
        return UIManager::Instance().GetCurrentUIBaseInfo()->pageEnum == eUIPage::UICloset;
    }));
    EXPECT_FALSE(Shown("UI Root/Page/UIMainLobby/uiHomeContentsMenu/bottomMenuPanel2"))
        << "the menu closes behind the entry it entered";

    // The closet has a guide in the sample texts: the top bar's help button shows and opens it.
    ASSERT_TRUE(Shown("UI Root/HUD/UIHUD/objHelp"));
    ASSERT_TRUE(player.Tap("UI Root/HUD/UIHUD/objHelp"));
    const auto& pages = engine::Platform::Locals().webView.Opened();
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.back(), NetworkManager::Instance().apiUri_v1 + "/guide/en/closet");

    // The web view's close button stands above the top bar's; then the back key leaves the
    // closet's entry (its page comes with the wardrobe) for a rebuilt lobby.
    ASSERT_TRUE(player.Tap("UI Root/DefaultWebView/btnClose"));
    EXPECT_FALSE(WebViewController::instance);
    engine::Input::PressKey(engine::Key::Escape);
    ASSERT_TRUE(player.WaitFor([] { return Lobby() != nullptr; }));
    EXPECT_EQ(UIManager::Instance().GetCurrentUIBaseInfo()->pageEnum, eUIPage::UIMainLobby);
    EXPECT_EQ(*errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace logintest
