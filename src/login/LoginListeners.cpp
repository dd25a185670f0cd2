#include "login/LoginListeners.h"

#include <optional>

#include "analytics/AnalyticsReadiness.h"
#include "analytics/AnalyticsTool.h"
#include "core/GameManager.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "player/PlayerData.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIPopupCommonItemDetail.h"
#include "ui/WebViewController.h"

namespace {

void KeepHeartsFullInStep(std::optional<float> seconds) {
    PlatformManager& platform = PlatformManager::Instance();
    if (seconds) {
        platform.AddLocalPushHeart(*seconds);
    } else {
        platform.RemoveLocalPushHeart();
    }
}

bool CloseOpenWebView() {
    if (!WebViewController::instance) {
        return false;
    }
    WebViewController::DestroyWebView();
    return true;
}

// A wear's brand page: the link's analytics event, the daily mission of opening a brand link,
// and then the page in the web view.
void OpenBrandLink(int wearId) {
    AnalyticsTool::WearLink(wearId);
    UIManager::Instance().SendPostDailyMissionProcess(
        TableManager::DailyMissionData::ID_OPEN_BRAND_LINK, [wearId] {
            WebViewController::CreateWebViewOpenUrl(
                NetworkManager::Instance().GetBrandLink(wearId));
        });
}

}  // namespace

void RegisterLoginListeners(std::vector<engine::Connection>& kept) {
    kept.push_back(GameManager::ClearOnReset<PlatformManager>(GameManager::eResetTurn::Platform));
    kept.push_back(PlayerData::HeartsFullIn().Connect(&KeepHeartsFullInStep));
    UIManager::SetBackKeyFirst(&CloseOpenWebView);
    kept.push_back(UIPopupCommonItemDetail::ViewOnlineRequested().Connect(&OpenBrandLink));
    // Looked up at every call: a manager gone reads as not ready, a new one as its own check says.
    AnalyticsReadiness::Register([] {
        const PlatformManager* live = PlatformManager::IsExist();
        return live != nullptr && !live->firebaseApp.empty();
    });
}
