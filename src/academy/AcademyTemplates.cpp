#include "academy/AcademyTemplates.h"

#include "academy/UIPopupLikeabilityUp.h"
#include "academy/UIPopupTierLevelUp.h"
#include "engine/animator.h"
#include "engine/widgets/label.h"
#include "ui/AnimatorEventListener.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kInk{0.25f, 0.22f, 0.3f, 1.0f};
constexpr Color kRose{0.93f, 0.45f, 0.6f, 1.0f};
constexpr Color kLilac{0.8f, 0.72f, 0.92f, 1.0f};

engine::Label* InkLabel(const char* name, GameObject* parent, Vec2 at, Vec2 size, int fontSize = 24) {
    engine::Label* label = kit::Label(name, parent, at, size, fontSize);
    label->SetColor(kInk);
    return label;
}

GameObject* BuildTierLevelUp(GameObject* parent) {
    const Vec2 size{520.0f, 420.0f};
    GameObject* root = kit::BeginRoot("UIPopupTierLevelUp", parent);
    auto* popup = root->AddComponent<UIPopupTierLevelUp>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::Sprite("glow", window, {0.0f, 40.0f}, {220.0f, 220.0f}, kLilac);
    popup->tierTexture = kit::Texture("tierTexture", window, {0.0f, 40.0f}, {160.0f, 160.0f});
    popup->tierLabel = InkLabel("tierLabel", window, {0.0f, -140.0f}, {460.0f, 60.0f}, 32);
    return kit::Finish(root);
}

GameObject* BuildLikeabilityUp(GameObject* parent) {
    const Vec2 size{600.0f, 820.0f};
    GameObject* root = kit::BeginRoot("UIPopupLikeabilityUp", parent);
    auto* popup = root->AddComponent<UIPopupLikeabilityUp>();
    GameObject* window = kit::PopupWindow(root, size);
    auto* animator = window->AddComponent<engine::Animator>();
    for (const char* clip : {"UIPopupLikeability_Appearance", "UIPopupLikeabilityUp"}) {
        animator->AddState({clip, 0.6f, false, {{0.6f, "OnFinishedAnimationClip"}}});
    }
    window->AddComponent<AnimatorEventListener>();
    popup->ani = animator;
    popup->lbTitle = InkLabel("lbTitle", window, {0.0f, 360.0f}, {540.0f, 60.0f}, 34);
    popup->lbDesc1 = InkLabel("lbDesc1", window, {0.0f, 300.0f}, {540.0f, 50.0f}, 22);
    popup->lbDesc2 = InkLabel("lbDesc2", window, {0.0f, 260.0f}, {540.0f, 40.0f}, 20);
    GameObject* image = kit::Object("CharacterImg", window, {0.0f, 80.0f}, {300.0f, 300.0f});
    kit::Sprite("stage", image, {0.0f, -120.0f}, {260.0f, 40.0f}, kLilac);
    kit::Texture("CharacterModel", image, {}, {280.0f, 280.0f});
    popup->CharacterImg = image;
    popup->characterNameLabel = InkLabel("characterNameLabel", window, {0.0f, -100.0f}, {500.0f, 50.0f}, 30);
    GameObject* level = kit::Object("level", window, {0.0f, -150.0f}, {300.0f, 40.0f});
    kit::Sprite("heart", level, {-60.0f, 0.0f}, {36.0f, 36.0f}, kRose);
    popup->lbLevel = InkLabel("lbLevel", level, {0.0f, 0.0f}, {80.0f, 40.0f}, 28);
    popup->lbAbility = InkLabel("lbAbility", window, {0.0f, -195.0f}, {500.0f, 40.0f}, 22);
    popup->lbSpeech = InkLabel("lbSpeech", window, {0.0f, -245.0f}, {520.0f, 60.0f}, 22);
    popup->lbReward = InkLabel("lbReward", window, {0.0f, -290.0f}, {520.0f, 40.0f}, 20);
    popup->appearanceInfo = kit::Object("appearanceInfo", window, {0.0f, -245.0f}, {520.0f, 60.0f});
    const kit::ButtonRow row = kit::TwoButtonRow(window, {"moveGirlTempleButton", "lbMoveToTemple"},
                                                 {"btnConfirm", "lbConfirm"}, {-355.0f, 250.0f});
    popup->moveGirlTempleButton = row.left->Owner();
    popup->lbMoveToTemple = row.leftCaption;
    popup->lbConfirm = row.rightCaption;
    row.right->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    kit::Bind(row.left, popup, &UIPopupLikeabilityUp::OnClickMoveGirlTemple);
    kit::Bind(row.right, static_cast<UIPopup*>(popup), &UIPopup::OnClose);
    return kit::Finish(root);
}

}  // namespace

namespace AcademyTemplates {

std::vector<UITemplateRow> Rows() {
    return {
        UITemplateRow::Popup(eUIPopup::UIPopupTierLevelUp, BuildTierLevelUp),
        UITemplateRow::Popup(eUIPopup::UIPopupLikeabilityUp, BuildLikeabilityUp),
    };
}

}  // namespace AcademyTemplates
