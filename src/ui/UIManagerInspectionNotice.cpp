// The maintenance banner of UIManager's services.

#include "engine/log.h"
#include "ui/IMaintenanceBanner.h"
#include "ui/UIManager.h"

namespace {

// Puts the maintenance banner on the system message layer: a call builds it when
// uiGameInspectionNotice is empty, and otherwise gives the banner already there the new time and
// type, so repeated calls do not stack banners.
constexpr const char* kSystemMsgLayer = "UI Root/SystemMsg";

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
