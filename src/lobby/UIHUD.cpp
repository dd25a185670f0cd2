#include "lobby/UIHUD.h"

#include "core/SoundManager.h"
#include "engine/templates.h"
#include "lobby/GetRouteManager.h"
#include "ui/UIManager.h"
#include "ui/UITemplateKit.h"

void UIHUD::SetTouchBlock(bool block) {
    if (touchBlock) {
        touchBlock->SetActive(block);
    }
    UIManager::Instance().isEnableAndroidBackButton = !block;
}

bool UIHUD::IsTouchBlocked() const {
    return touchBlock && touchBlock->ActiveInHierarchy();
}

void UIHUD::SetBackButtonPreInfo() {
    if (backBtnPreInfoLabel) {
        backBtnPreInfoLabel->SetText(GetRouteManager::Instance().SetBackButtonPreInfo());
    }
}

void UIHUD::SetUpButtonPreInfo() {
    if (upBtnPreInfoLabel) {
        upBtnPreInfoLabel->SetText(GetRouteManager::Instance().GetUpButtonTargetPageName());
    }
}

void UIHUD::SetHelpBtn() {
    if (objHelp) {
        objHelp->SetActive(false);
    }
}

void UIHUD::OnClickBack() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager& ui = UIManager::Instance();
    if (engine::GameObject::Find("TouchObject") != nullptr) {
        if (auto* page = ui.GetCurrentPageInstance<UIPage>()) {
            page->OnClose();
        }
        return;
    }
    ui.BackButtonAction();
}

void UIHUD::OnClickUp() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager& ui = UIManager::Instance();
    if (engine::GameObject::Find("TouchObject") != nullptr) {
        if (auto* page = ui.GetCurrentPageInstance<UIPage>()) {
            page->OnMoveUp();
        }
        return;
    }
    ui.UpButtonAction();
}

void UIHUD::RegisterTemplate() {
    engine::Templates::Register("UI/Components/UIHUD", [](engine::GameObject* parent) {
        namespace kit = UITemplateKit;
        engine::GameObject* root = kit::BeginRoot("UIHUD", parent);
        auto* hud = root->AddComponent<UIHUD>();

        CustomButton* back = kit::Button("backBtn_solo", root, {-280.0f, 590.0f},
                                         {140.0f, 70.0f}, "backBtnPreInfoLabel");
        hud->backBtn_solo = back->Owner();
        hud->backBtnPreInfoLabel = kit::Caption(back, "backBtnPreInfoLabel");
        kit::Bind(back, hud, &UIHUD::OnClickBack);

        CustomButton* up = kit::Button("upBtn", root, {-130.0f, 590.0f}, {140.0f, 70.0f},
                                       "upBtnPreInfoLabel");
        hud->upBtn = up->Owner();
        hud->upBtnPreInfoLabel = kit::Caption(up, "upBtnPreInfoLabel");
        kit::Bind(up, hud, &UIHUD::OnClickUp);

        CustomButton* help = kit::Button("objHelp", root, {300.0f, 590.0f}, {70.0f, 70.0f});
        hud->objHelp = help->Owner();
        hud->objHelp->SetActive(false);

        // Over the whole screen, above everything of the bar, taking every touch while up.
        // Nearly transparent: a widget must keep some alpha to be hit.
        engine::Widget* block = kit::Backdrop(root, 0.01f);
        block->Owner()->SetName("touchBlock");
        block->SetDepth(1000);
        hud->touchBlock = block->Owner();
        hud->touchBlock->SetActive(false);
        return kit::Finish(root);
    });
}
