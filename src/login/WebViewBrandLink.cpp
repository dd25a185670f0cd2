// A wear's brand page, asked for from the item detail popup: the link's analytics event, the
// daily mission of opening a brand link, and then the page in the web view.

#include "analytics/AnalyticsTool.h"
#include "engine/signal.h"
#include "login/WebViewController.h"
#include "net/NetworkManager.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIPopupCommonItemDetail.h"

namespace {

const engine::Connection kViewOnline =
    UIPopupCommonItemDetail::ViewOnlineRequested().Connect([](int wearId) {
        AnalyticsTool::WearLink(wearId);
        UIManager::Instance().SendPostDailyMissionProcess(
            TableManager::DailyMissionData::ID_OPEN_BRAND_LINK, [wearId] {
                WebViewController::CreateWebViewOpenUrl(
                    NetworkManager::Instance().GetBrandLink(wearId));
            });
    });

}  // namespace
