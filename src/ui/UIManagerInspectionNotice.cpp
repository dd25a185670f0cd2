// The maintenance banner of UIManager's services.

#include "core/GameManager.h"
#include "core/LocalizedText.h"
#include "engine/log.h"
#include "engine/signal.h"
#include "ui/IMaintenanceBanner.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kSystemMsgLayer = "UI Root/SystemMsg";

const engine::Connection kPlanned =
    GameManager::MaintenancePlanned().Connect([](const DateTime& time, const std::string& type) {
        UIManager::Instance().InitInspectionNotice(time, type);
    });

const engine::Connection kCompleted = GameManager::MaintenanceCompleted().Connect([] {
    UIManager& ui = UIManager::Instance();
    ui.ReleaseTopBarTouchBlock();
    ui.SetCommonNoticePopup(
        LocalizedText::Get("common_noti"), LocalizedText::Get("common_maintenance_complete"),
        LocalizedText::Get("common_confirm"), [] { GameManager::Instance().ResetGame(); });
});

}  // namespace

void UIManager::InitInspectionNotice(const DateTime& time, const std::string& type) {
    engine::GameObject* layer = engine::GameObject::Find(kSystemMsgLayer);
    if (layer == nullptr) {
        return;
    }
    if (!uiGameInspectionNotice) {
        uiGameInspectionNotice =
            BuildFromTemplate(eUIType::Components, "UIGameInspectionNotice", layer);
    }
    engine::GameObject* object = uiGameInspectionNotice.Get();
    if (IMaintenanceBanner* notice =
            object != nullptr ? object->GetComponent<IMaintenanceBanner>() : nullptr) {
        notice->Init(time, type);
    }
}
