#include "app/GameStartup.h"

#include <utility>
#include <vector>

#include "academy/AcademyTemplates.h"
#include "analytics/AnalyticsListeners.h"
#include "brandzone/BrandZoneListeners.h"
#include "brandzone/ambassador/AmbassadorTemplates.h"
#include "brandzone/mall/BrandZoneTemplates.h"
#include "closet/ClosetListeners.h"
#include "closet/ClosetTemplates.h"
#include "club/ClubTemplates.h"
#include "social/SocialTemplates.h"
#include "room/RoomTemplates.h"
#include "core/ResourceManager.h"
#include "craft/CraftTemplates.h"
#include "craft/TheatreTemplates.h"
#include "social/diary/DiaryTemplates.h"
#include "lobby/DiaryNewMarks.h"
#include "dressroom/DressRoomRows.h"
#include "ui/WearTemplates.h"
#include "engine/signal.h"
#include "events/EventTemplates.h"
#include "lobby/LobbyListeners.h"
#include "lobby/LobbyRows.h"
#include "lobby/LobbyServices.h"
#include "login/LoginListeners.h"
#include "login/LoginRows.h"
#include "login/LoginScenes.h"
#include "missions/MissionListeners.h"
#include "missions/MissionTemplates.h"
#include "net/NetworkListeners.h"
#include "net/NetworkServices.h"
#include "qatools/QaTemplates.h"
#include "player/PlayerListeners.h"
#include "shop/ShopListeners.h"
#include "shop/ShopTemplates.h"
#include "shop/exchange/ExchangeTemplates.h"
#include "shop/inapp/InAppTemplates.h"
#include "shop/inapp/InappPopupTemplates.h"
#include "shop/vending/VendingTemplates.h"
#include "story/StoryTemplates.h"
#include "story/contest/ContestTemplates.h"
#include "tables/TableListeners.h"
#include "tutorial/TutorialListeners.h"
#include "tutorial/TutorialRows.h"
#include "ui/UIFrameworkRows.h"
#include "ui/UIListeners.h"

namespace GameStartup {

namespace {

// The program-wide connections, kept for the program's life.
std::vector<engine::Connection>& Kept() {
    static std::vector<engine::Connection> kept;
    return kept;
}

}  // namespace

void Listen() {
    static bool listening = false;
    if (listening) {
        return;
    }
    listening = true;
    std::vector<engine::Connection>& kept = Kept();
    // In the floors' order. Within one reset turn the listeners run in the order they connect:
    // the page stack clears before the closet ends its reports, the platform manager before the
    // in-app purchases.
    RegisterTableListeners(kept);
    RegisterPlayerListeners(kept);
    RegisterUIListeners(kept);
    RegisterNetworkListeners(kept);
    RegisterAnalyticsListeners(kept);
    RegisterLoginListeners(kept);
    RegisterClosetListeners(kept);
    RegisterShopListeners(kept);
    RegisterMissionListeners(kept);
    RegisterBrandZoneListeners(kept);
    RegisterTutorialListeners(kept);
    RegisterLobbyListeners(kept);
}

std::vector<UITemplateRow> TemplateRows() {
    // A new subsystem adds its folder's rows here, one line.
    using Rows = std::vector<UITemplateRow> (*)();
    static constexpr Rows kFolders[] = {
        &UIFrameworkRows::Rows,     &LoginRows::Rows,        &LobbyRows::Rows,
        &TutorialRows::Rows,        &DressRoomRows::Rows,    &StoryTemplates::Rows,
        &ContestTemplates::Rows,    &MissionTemplates::Rows, &ShopTemplates::Rows,
        &ClosetTemplates::Rows,     &VendingTemplates::Rows, &ExchangeTemplates::Rows,
        &InappPopupTemplates::Rows, &AcademyTemplates::Rows, &InAppTemplates::Rows,
        &EventTemplates::Rows,      &ClubTemplates::Rows,
        &BrandZoneTemplates::Rows,
        &SocialTemplates::Rows,
        &RoomTemplates::Rows,
        &CraftTemplates::Rows,
        &QaTemplates::Rows,
        &TheatreTemplates::Rows,
        &AmbassadorTemplates::Rows,
        &DiaryTemplates::Rows,
    };
    std::vector<UITemplateRow> rows;
    for (const Rows folder : kFolders) {
        for (UITemplateRow& row : folder()) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

bool RegisterTemplates() {
    Listen();
    const bool registered = UITemplateList::Register(TemplateRows());
    // The lobby lends its hub, red dots, routes and scene to the floors below it; what it lends
    // builds its pages from these rows. The request layer lends the ui floor its requests.
    LobbyServices::Register();
    NetworkServices::Register();
    DiaryNewMarks::Register();
    return registered;
}

void RegisterGame() {
    // Built-in content: the fonts are there before any scene asks for one.
    ResourceManager::RegisterFontTemplates();
    RegisterTemplates();
    // The wear, body and pose-skin templates are content, not rows: they come from its file.
    WearTemplates::Register();
    WearTemplates::Register("Templates/deco_templates");
    WearTemplates::Register("Templates/brandzone_templates");
    WearTemplates::Register("Templates/room_templates");
    LoginScenes::Register();
}

}  // namespace GameStartup
