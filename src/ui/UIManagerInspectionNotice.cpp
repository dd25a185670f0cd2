// The maintenance banner of UIManager's services.

#include "engine/log.h"
#include "login/UIGameInspectionNotice.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kSystemMsgLayer = "UI Root/SystemMsg";

}  // namespace

void UIManager::InitInspectionNotice(const DateTime& time, const std::string& type) {
    engine::GameObject* layer = engine::GameObject::Find(kSystemMsgLayer);
    if (layer == nullptr) {
        return;
    }
    if (!uiGameInspectionNotice) {
        engine::GameObject* object =
            BuildFromTemplate(eUIType::Components, "UIGameInspectionNotice", layer);
        uiGameInspectionNotice =
            object != nullptr ? object->GetComponent<UIGameInspectionNotice>() : nullptr;
    }
    if (UIGameInspectionNotice* notice = uiGameInspectionNotice.Get()) {
        notice->Init(time, type);
    }
}
