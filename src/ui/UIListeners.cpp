#include "ui/UIListeners.h"

#include <string>

#include "core/AssetBundleDownloadProgress.h"
#include "core/GameManager.h"
#include "core/LocalizedText.h"
#include "core/PermissionChecker.h"
#include "core/SceneBase.h"
#include "engine/platform/photo_gallery.h"
#include "engine/platform/platform.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UserTouchManager.h"

namespace {

// The maintenance banner is armed when the poll finds a plan; a finished maintenance asks for a
// restart.
void ListenToMaintenance(std::vector<engine::Connection>& kept) {
    kept.push_back(GameManager::MaintenancePlanned().Connect(
        [](const DateTime& time, const std::string& type) {
            UIManager::Instance().InitInspectionNotice(time, type);
        }));
    kept.push_back(GameManager::MaintenanceCompleted().Connect([] {
        UIManager& ui = UIManager::Instance();
        ui.ReleaseTopBarTouchBlock();
        ui.SetCommonNoticePopup(
            LocalizedText::Get("common_noti"), LocalizedText::Get("common_maintenance_complete"),
            LocalizedText::Get("common_confirm"), [] { GameManager::Instance().ResetGame(); });
    }));
}

// The common select popup, its confirm opening the settings where the device has them.
void AskForSettings() {
    UIManager::Instance().SetCommonSelectPopup(
        TableText::GetString("common_noti"), TableText::GetString("txt_terms_error2"),
        [] {
            engine::PhotoGallery& service = engine::Platform::Gallery();
            if (service.CanOpenSettings()) {
                service.OpenAppSettings();
            }
        },
        [] {});
}

}  // namespace

void RegisterUIListeners(std::vector<engine::Connection>& kept) {
    // A scene switch empties the page stack; so does the game's reset.
    kept.push_back(SceneBase::Leaving().Connect([] { UIManager::Instance().Clear(); }));
    kept.push_back(GameManager::ClearOnReset<UIManager>(GameManager::eResetTurn::UI));
    kept.push_back(GameManager::ClearOnReset<UserTouchManager>(GameManager::eResetTurn::UserTouch));
    // The touch routine runs from the game manager's start on.
    kept.push_back(GameManager::Awoken().Connect([] {
        UserTouchManager& touch = UserTouchManager::Instance();
        touch.StartRoutine(touch.ProcessNone());
    }));
    AssetBundleDownloadProgress::RegisterCurrentPage([]() -> engine::Component* {
        return UIManager::Instance().GetCurrentPageInstance<engine::Component>();
    });
    kept.push_back(PermissionChecker::WriteRefused().Connect(&AskForSettings));
    ListenToMaintenance(kept);
}
