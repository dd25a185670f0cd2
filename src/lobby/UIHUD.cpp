#include "lobby/UIHUD.h"

#include <optional>
#include <string>

#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "lobby/GetRouteManager.h"
#include "player/DataManager.h"
#include "ui/UIManager.h"
#include "ui/UITemplateKit.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Which of the five parts a layout shows.
struct Layout {
    bool topGoods;
    bool charInfo;
    bool backSolo;
    bool backCombo;
    bool sideMenu;
};

}  // namespace

void UIHUD::SetHUDState(eHUDState state) {
    const auto layout = [state]() -> std::optional<Layout> {
        switch (state) {
            case eHUDState::CHAR_INFO:
                return Layout{true, true, false, false, true};
            case eHUDState::BACK_BUTTON_WITH_WEALTH:
                return Layout{true, false, false, true, false};
            case eHUDState::ONLY_BACK_BUTTON:
                return Layout{false, false, true, false, false};
            case eHUDState::SIDE_MENU:
                return Layout{true, false, false, true, true};
            case eHUDState::DISABLE:
                return Layout{false, false, false, false, false};
            case eHUDState::BOTH_BACK_HOME_BTN:
                return Layout{false, false, false, true, false};
        }
        return std::nullopt;
    }();
    if (layout) {
        Show(topGoods, layout->topGoods);
        Show(charInfo, layout->charInfo);
        Show(backBtn_solo, layout->backSolo);
        Show(backBtn_combo, layout->backCombo);
        // The up button is the other half of the pair.
        Show(upBtn, layout->backCombo);
        Show(sideMenuObj, layout->sideMenu);
    }
    SetDefaultWealthBox();
    UpdateHud();
    UpdateHeartRemainTime();
}

void UIHUD::SetDefaultWealthBox() {
    SetWealthBox(1, eWealthType::heart);
    SetWealthBox(2, eWealthType::inapp_sapphire);
    SetWealthBox(3, eWealthType::coin);
}

void UIHUD::SetWealthBox(int position, eWealthType type) {
    UIHUDWealthBox* boxes[] = {firstWealth.Get(), secondWealth.Get(), thirdWealth.Get()};
    if (position < 1 || position > 3) {
        engine::Log::Error("UIHUD",
                           "SetWealthBox : no wealth box at position " + std::to_string(position));
        return;
    }
    if (UIHUDWealthBox* box = boxes[position - 1]) {
        box->SetWealth(type);
    }
}

void UIHUD::UpdateHud() {
    PlayerData& info = *DataManager::Instance().m_cMyInfo;
    Utils::SetNicknameLabel(nickName.Get(), info.nickname);
    if (info.level <= 1) {
        info.level = 1;
    }
    if (level_lb) {
        level_lb->SetText("Lv.");
    }
    if (level) {
        level->SetText(std::to_string(info.level));
    }
    for (const engine::Ref<UIHUDWealthBox>& box : {firstWealth, secondWealth, thirdWealth}) {
        if (box) {
            box->UpdateWealthBox();
        }
    }
}

void UIHUD::UpdateHeartRemainTime() {
    if (!Owner()->ActiveInHierarchy()) {
        return;
    }
    for (const engine::Ref<UIHUDWealthBox>& box : {firstWealth, secondWealth, thirdWealth}) {
        if (box) {
            box->UpdateHeartRemainTime();
        }
    }
}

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

namespace {

// A box of the wealth bar: icon, amount, maximum and countdown; every box starts as none.
UIHUDWealthBox* WealthBox(const std::string& name, engine::GameObject* parent,
                          engine::Vec2 position) {
    namespace kit = UITemplateKit;
    engine::GameObject* object = kit::Object(name, parent, position, {100.0f, 50.0f});
    auto* box = object->AddComponent<UIHUDWealthBox>();
    box->wealthIconTexture =
        kit::Texture("wealthIconTexture", object, {-35.0f, 0.0f}, {30.0f, 30.0f});
    box->countLabel = kit::Label("countLabel", object, {5.0f, 8.0f}, {60.0f, 24.0f},
                                 UIHUDWealthBox::otherFontSize);
    box->maxCountLabel = kit::Label("maxCountLabel", object, {35.0f, 8.0f}, {40.0f, 24.0f}, 18);
    box->timeLabel = kit::Label("timeLabel", object, {5.0f, -14.0f}, {80.0f, 20.0f}, 16);
    box->timeLabel->SetEnabled(false);
    return box;
}

}  // namespace

void UIHUD::RegisterTemplate() {
    engine::Templates::Register("UI/Components/UIHUD", [](engine::GameObject* parent) {
        namespace kit = UITemplateKit;
        engine::GameObject* root = kit::BeginRoot("UIHUD", parent);
        auto* hud = root->AddComponent<UIHUD>();

        CustomButton* back = kit::Button("backBtn_solo", root, {-280.0f, 590.0f}, {140.0f, 70.0f},
                                         "backBtnPreInfoLabel");
        hud->backBtn_solo = back->Owner();
        hud->backBtnPreInfoLabel = kit::Caption(back, "backBtnPreInfoLabel");
        kit::Bind(back, hud, &UIHUD::OnClickBack);

        CustomButton* up =
            kit::Button("upBtn", root, {-130.0f, 590.0f}, {140.0f, 70.0f}, "upBtnPreInfoLabel");
        hud->upBtn = up->Owner();
        hud->upBtnPreInfoLabel = kit::Caption(up, "upBtnPreInfoLabel");
        kit::Bind(up, hud, &UIHUD::OnClickUp);

        CustomButton* combo =
            kit::Button("backBtn_combo", root, {-280.0f, 590.0f}, {140.0f, 70.0f});
        hud->backBtn_combo = combo->Owner();
        kit::Bind(combo, hud, &UIHUD::OnClickBack);
        hud->backBtn_combo->SetActive(false);

        engine::GameObject* card = kit::Object("charInfo", root, {-230.0f, 590.0f});
        hud->charInfo = card;
        hud->nickName = kit::Label("nickName", card, {20.0f, 15.0f}, {160.0f, 30.0f}, 22);
        hud->level_lb = kit::Label("level_lb", card, {-20.0f, -15.0f}, {40.0f, 26.0f}, 18);
        hud->level = kit::Label("level", card, {20.0f, -15.0f}, {40.0f, 26.0f}, 18);
        card->SetActive(false);

        engine::GameObject* goods = kit::Object("topGoods", root, {60.0f, 590.0f});
        hud->topGoods = goods;
        hud->firstWealth = WealthBox("firstWealth", goods, {-90.0f, 0.0f});
        hud->secondWealth = WealthBox("secondWealth", goods, {20.0f, 0.0f});
        hud->thirdWealth = WealthBox("thirdWealth", goods, {130.0f, 0.0f});

        hud->sideMenuObj = kit::Object("sideMenuObj", root, {320.0f, 400.0f});
        hud->sideMenuObj->SetActive(false);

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
