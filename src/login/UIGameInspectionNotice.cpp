#include "login/UIGameInspectionNotice.h"

#include "engine/templates.h"
#include "ui/UITemplateKit.h"

void UIGameInspectionNotice::Init(const DateTime& time, const std::string& type) {
    inspectionTime = time;
    inspectionType = type;
    if (Owner() != nullptr) {
        Owner()->SetActive(true);
    }
}

void UIGameInspectionNotice::RegisterTemplate() {
    engine::Templates::Register(
        "UI/Components/UIGameInspectionNotice", [](engine::GameObject* parent) {
            engine::GameObject* root = UITemplateKit::BeginRoot("UIGameInspectionNotice", parent);
            root->AddComponent<UIGameInspectionNotice>();
            UITemplateKit::Label("lbDesc", root, {0.0f, 560.0f}, {680.0f, 60.0f}, 22);
            UITemplateKit::Finish(root);
            root->SetActive(false);
            return root;
        });
}
