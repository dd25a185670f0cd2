#include "academy/AcademyTemplates.h"

#include "academy/UIFashionAcademyReady.h"
#include "academy/UIPopupFashionAcademy.h"
#include "academy/UIPopupLikeabilityUp.h"
#include "academy/UIPopupTierLevelUp.h"
#include "ui/UIMultiRoleCharacter.h"
#include "engine/animator.h"
#include "engine/templates.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "ui/AnimatorEventListener.h"
#include "ui/UserProfileCmp.h"
#include "story/contest/ContestTemplates.h"
#include "ui/ContestWidgets.h"
#include "ui/AppellactionSlotCmp.h"
#include "ui/CustomButton.h"
#include "ui/NationalFlagTexture.h"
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

constexpr Color kMint{0.6f, 0.85f, 0.78f, 1.0f};
constexpr Color kGold{0.95f, 0.8f, 0.4f, 1.0f};
constexpr Color kGrey{0.75f, 0.75f, 0.78f, 1.0f};
constexpr Color kStage{0.97f, 0.92f, 0.96f, 1.0f};

engine::Slider* Bar(const std::string& name, GameObject* parent, Vec2 at, Vec2 size) {
    engine::Sprite* track = kit::Sprite(name, parent, at, size, Color{0.85f, 0.82f, 0.86f, 1.0f});
    engine::Sprite* fill = kit::Sprite("fill", track->Owner(), {}, size, kRose);
    fill->SetDepth(1);
    fill->SetType(engine::Sprite::Type::Filled);
    fill->SetFillDirection(engine::Sprite::FillDirection::Horizontal);
    auto* slider = track->Owner()->AddComponent<engine::Slider>();
    slider->SetForeground(fill);
    return slider;
}

UIMultiRoleCharacter* Character(GameObject* parent, Vec2 at, float scale) {
    GameObject* copy = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", parent);
    copy->GetTransform().localPosition = at;
    copy->GetTransform().localScale = {scale, scale};
    return copy->GetComponent<UIMultiRoleCharacter>();
}

NationalFlagTexture* Flag(const char* name, GameObject* parent, Vec2 at) {
    engine::Texture* texture = kit::Texture(name, parent, at, {40.0f, 28.0f});
    auto* flag = texture->Owner()->AddComponent<NationalFlagTexture>();
    flag->target = engine::Ref<engine::Texture>(texture);
    return flag;
}

// A button with a caption, its sprite tinted.
CustomButton* Tinted(const char* name, GameObject* parent, Vec2 at, Vec2 size, const char* caption,
                     Color colour, engine::Ref<engine::Label>* label = nullptr) {
    CustomButton* button = kit::Button(name, parent, at, size, caption);
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(colour);
    engine::Label* made = kit::Caption(button, caption);
    made->SetColor(kInk);
    if (label != nullptr) {
        *label = engine::Ref<engine::Label>(made);
    }
    return button;
}

void BuildOpponentSlots(UIFashionAcademyReady* page, GameObject* root) {
    GameObject* row = kit::Object("opponents", root, {0.0f, -215.0f});
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{-230.0f + 230.0f * static_cast<float>(i), 0.0f};
        CustomButton* cell = kit::Button("opponent" + std::to_string(i), row, at, {210.0f, 260.0f});
        cell->Owner()->GetComponent<engine::Sprite>()->SetColor(kStage);
        auto* slot = cell->Owner()->AddComponent<OpponentSelectSlot>();
        slot->objSelected = kit::Sprite("objSelected", cell->Owner(), {0.0f, -124.0f}, {200.0f, 8.0f}, kRose)->Owner();
        slot->objNotSelected = kit::Sprite("objNotSelected", cell->Owner(), {0.0f, -124.0f}, {200.0f, 8.0f}, kGrey)->Owner();
        auto* profile = cell->Owner()->AddComponent<UserProfileCmp>();
        profile->model = engine::Ref<UIMultiRoleCharacter>(Character(cell->Owner(), {0.0f, 30.0f}, 0.17f));
        profile->nationalFlag = engine::Ref<NationalFlagTexture>(Flag("flag", cell->Owner(), {-75.0f, 105.0f}));
        slot->profile = engine::Ref<UserProfileCmp>(profile);
        slot->lbName = InkLabel("lbName", cell->Owner(), {0.0f, -55.0f}, {200.0f, 30.0f}, 20);
        slot->lbPoint = InkLabel("lbPoint", cell->Owner(), {0.0f, -80.0f}, {200.0f, 26.0f}, 18);
        slot->lbCollection = InkLabel("lbCollection", cell->Owner(), {0.0f, -102.0f}, {200.0f, 24.0f}, 16);
        slot->objInactive = kit::Sprite("objInactive", cell->Owner(), {}, {210.0f, 260.0f}, kGrey)->Owner();
        slot->objInactive->SetActive(false);
        kit::Bind(cell, slot, &OpponentSelectSlot::OnClickedSlot);
        page->opponentSlots.emplace_back(slot);
    }
}

void BuildAcademyHeader(UIFashionAcademyReady* page, GameObject* root) {
    page->lbTitle = InkLabel("lbTitle", root, {0.0f, 490.0f}, {600.0f, 50.0f}, 34);
    page->themeTitleLabel = InkLabel("themeTitleLabel", root, {0.0f, 445.0f}, {600.0f, 40.0f}, 26);
    page->themeDateLabel = InkLabel("themeDateLabel", root, {0.0f, 410.0f}, {600.0f, 30.0f}, 20);
    page->myCharacter = engine::Ref<UIMultiRoleCharacter>(Character(root, {-180.0f, 170.0f}, 0.38f));
    GameObject* mine = kit::Object("myInfo", root, {170.0f, 300.0f});
    page->myTierTexture = kit::Texture("myTierTexture", mine, {0.0f, 60.0f}, {110.0f, 110.0f});
    page->myNationalFlag = engine::Ref<NationalFlagTexture>(Flag("myNationalFlag", mine, {-120.0f, 0.0f}));
    GameObject* badge = engine::Templates::Instantiate("UI/Components/ChatAppellationSlot", mine);
    badge->SetName("myAppellaction");
    badge->GetTransform().localPosition = {40.0f, 0.0f};
    page->myAppellaction = engine::Ref<AppellactionSlotCmp>(badge->GetComponent<AppellactionSlotCmp>());
    page->lbPoint = InkLabel("lbPoint", mine, {0.0f, -40.0f}, {260.0f, 30.0f}, 24);
    page->lbCollection = InkLabel("lbCollection", mine, {0.0f, -75.0f}, {260.0f, 26.0f}, 18);
    page->lbTopPoint = InkLabel("lbTopPoint", mine, {0.0f, -110.0f}, {260.0f, 26.0f}, 18);
    page->lbBestScore = InkLabel("lbBestScore", mine, {0.0f, -140.0f}, {260.0f, 28.0f}, 22);
    page->lbJoinCount = InkLabel("lbJoinCount", mine, {0.0f, -175.0f}, {260.0f, 28.0f}, 22);
    CustomButton* charge = Tinted("btnRecharge", mine, {0.0f, -215.0f}, {120.0f, 40.0f}, "lbRecharge", kMint);
    kit::Sign(charge, "icon_plus");
    kit::Bind(charge, page, &UIFashionAcademyReady::OnClickRecharge);
}

void BuildCrownBar(UIFashionAcademyReady* page, GameObject* root) {
    GameObject* crowns = kit::Object("crowns", root, {0.0f, 5.0f});
    page->lbCountReward = InkLabel("lbCountReward", crowns, {-200.0f, 30.0f}, {260.0f, 28.0f}, 20);
    page->lbCrown = InkLabel("lbCrown", crowns, {60.0f, 30.0f}, {140.0f, 28.0f}, 20);
    page->rankPointSlider = engine::Ref<engine::Slider>(Bar("rankPointSlider", crowns, {-60.0f, 0.0f}, {420.0f, 16.0f}));
    CustomButton* reward = kit::Button("btnPointReward", crowns, {230.0f, 10.0f}, {120.0f, 60.0f});
    page->rewardActiveObj = kit::Sprite("rewardActiveObj", reward->Owner(), {}, {120.0f, 60.0f}, kGold)->Owner();
    page->rewardInactiveObj = kit::Sprite("rewardInactiveObj", reward->Owner(), {}, {120.0f, 60.0f}, kGrey)->Owner();
    page->lbReward = InkLabel("lbReward", reward->Owner(), {}, {120.0f, 30.0f}, 18);
    kit::Bind(reward, page, &UIFashionAcademyReady::OnClickPointReward);
    page->objWinCount = kit::Object("objWinCount", root, {0.0f, -45.0f});
    page->lbWinCount = InkLabel("lbWinCount", page->objWinCount.Get(), {-230.0f, 0.0f}, {160.0f, 26.0f}, 18);
    for (int i = 0; i < 5; ++i) {
        GameObject* cell = kit::Object("win" + std::to_string(i), page->objWinCount.Get(),
                                       {-100.0f + 50.0f * static_cast<float>(i), 0.0f}, {40.0f, 40.0f});
        auto* slot = cell->AddComponent<WinCountSlot>();
        slot->objNone = kit::Sprite("none", cell, {}, {36.0f, 36.0f}, kGrey)->Owner();
        slot->objWin = kit::Sprite("win", cell, {}, {36.0f, 36.0f}, kGold)->Owner();
        slot->objLose = kit::Sprite("lose", cell, {}, {36.0f, 36.0f}, Color{0.55f, 0.35f, 0.45f, 1.0f})->Owner();
        page->winCountSlots.emplace_back(slot);
    }
    page->lbSelectOpponent = InkLabel("lbSelectOpponent", root, {0.0f, -72.0f}, {600.0f, 26.0f}, 20);
}

void BuildAcademyButtons(UIFashionAcademyReady* page, GameObject* root) {
    GameObject* bar = kit::Object("bottomUI", root, {0.0f, -470.0f});
    CustomButton* battle = Tinted("btnBattle", bar, {160.0f, 0.0f}, {260.0f, 80.0f}, "lbBattle", kRose);
    kit::Caption(battle, "lbBattle")->SetText("Battle");
    kit::Bind(battle, page, &UIFashionAcademyReady::ClickBattleStart);
    CustomButton* autoPlay = kit::Button("btnAutoPlay", bar, {-140.0f, 0.0f}, {260.0f, 80.0f});
    page->autoPlayBtnActiveObj = kit::Sprite("active", autoPlay->Owner(), {}, {260.0f, 80.0f}, kMint)->Owner();
    page->autoPlayBtnInactiveObj = kit::Sprite("inactive", autoPlay->Owner(), {}, {260.0f, 80.0f}, kGrey)->Owner();
    page->lbAutoPlay.emplace_back(InkLabel("lbAutoPlay", autoPlay->Owner(), {}, {240.0f, 30.0f}, 22));
    kit::Bind(autoPlay, page, &UIFashionAcademyReady::OnClickAutoPlay);
    struct Small {
        const char* name;
        const char* caption;
        void (UIFashionAcademyReady::*action)();
    };
    const Small smalls[] = {{"btnRank", "Rank", &UIFashionAcademyReady::OnClickRank},
                            {"btnSeasonInfo", "Season", &UIFashionAcademyReady::OnClickSeasonInfo},
                            {"btnRewardInfo", "Rewards", &UIFashionAcademyReady::OnClickRewardInfo},
                            {"btnShop", "Shop", &UIFashionAcademyReady::OnClickedShop}};
    for (int i = 0; i < 4; ++i) {
        CustomButton* made = Tinted(smalls[i].name, bar, {-255.0f + 170.0f * static_cast<float>(i), 85.0f},
                                    {150.0f, 56.0f}, "label", kLilac);
        engine::Label* caption = kit::Caption(made, "label");
        caption->SetText(smalls[i].caption);
        kit::Bind(made, page, smalls[i].action);
        if (smalls[i].action == &UIFashionAcademyReady::OnClickedShop) {
            page->shopLabel = caption;
        }
    }
}

GameObject* BuildAcademyReady(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIFashionAcademyReady", parent);
    auto* page = root->AddComponent<UIFashionAcademyReady>();
    page->curtainBackground = AcademyTemplates::Curtain(root);
    BuildAcademyHeader(page, root);
    BuildCrownBar(page, root);
    BuildOpponentSlots(page, root);
    BuildAcademyButtons(page, root);
    return kit::Finish(root);
}

// A popup window with its title and a confirm/cancel row; returns the window.
GameObject* AcademyWindow(GameObject* root, Vec2 size, engine::Ref<engine::Label>& title) {
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    title = engine::Ref<engine::Label>(kit::PopupTitle(window, size));
    return window;
}

GameObject* BuildCharge(GameObject* parent) {
    const Vec2 size{560.0f, 460.0f};
    GameObject* root = kit::BeginRoot("UIPopupFashionAcademyCharge", parent);
    auto* popup = root->AddComponent<UIPopupFashionAcademyCharge>();
    GameObject* window = AcademyWindow(root, size, popup->lbTitle);
    popup->ticketChargeObj = kit::Object("ticketChargeObj", window, {0.0f, 40.0f});
    popup->lbDesc1 = InkLabel("lbDesc1", popup->ticketChargeObj.Get(), {0.0f, 40.0f}, {500.0f, 60.0f}, 22);
    popup->lbDesc2 = InkLabel("lbDesc2", popup->ticketChargeObj.Get(), {0.0f, -40.0f}, {500.0f, 70.0f}, 20);
    popup->reSearchObj = kit::Object("reSearchObj", window, {0.0f, 40.0f});
    const kit::ButtonRow row = kit::TwoButtonRow(window, {"btnCancel", "lbCancel"}, {"btnConfirm", "lbConfirm"},
                                                 {-160.0f, 250.0f});
    popup->lbCancel = engine::Ref<engine::Label>(row.leftCaption);
    popup->lbConfirm = engine::Ref<engine::Label>(row.rightCaption);
    row.right->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    popup->texWealthIcon = kit::Texture("texWealthIcon", row.right->Owner(), {-70.0f, -22.0f}, {24.0f, 24.0f});
    popup->confrimBtnCostLabel = InkLabel("confrimBtnCostLabel", row.right->Owner(), {10.0f, -22.0f}, {120.0f, 24.0f}, 16);
    kit::Bind(row.left, static_cast<UIPopup*>(popup), &UIPopup::OnClose);
    kit::Bind(row.right, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    return kit::Finish(root);
}

GameObject* BuildConfirm(GameObject* parent) {
    const Vec2 size{560.0f, 420.0f};
    GameObject* root = kit::BeginRoot("UIPopupFashionAcademyConfirm", parent);
    auto* popup = root->AddComponent<UIPopupFashionAcademyConfirm>();
    GameObject* window = AcademyWindow(root, size, popup->lbTitle);
    popup->lbDesc = InkLabel("lbDesc", window, {0.0f, 50.0f}, {500.0f, 80.0f}, 22);
    popup->lbPoint = InkLabel("lbPoint", window, {0.0f, -30.0f}, {500.0f, 40.0f}, 24);
    const kit::ButtonRow row = kit::TwoButtonRow(window, {"btnCancel", "lbCancel"}, {"btnConfirm", "lbConfirm"},
                                                 {-140.0f, 250.0f});
    popup->lbCancel = engine::Ref<engine::Label>(row.leftCaption);
    popup->lbConfirm = engine::Ref<engine::Label>(row.rightCaption);
    row.right->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    kit::Bind(row.left, static_cast<UIPopup*>(popup), &UIPopup::OnClose);
    kit::Bind(row.right, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    return kit::Finish(root);
}

GameObject* BuildResult(GameObject* parent) {
    const Vec2 size{580.0f, 640.0f};
    GameObject* root = kit::BeginRoot("UIPopupFashionAcademyResult", parent);
    auto* popup = root->AddComponent<UIPopupFashionAcademyResult>();
    GameObject* window = AcademyWindow(root, size, popup->lbTitle);
    const auto outcome = [&](const char* name, const char* text, Color colour) {
        engine::Sprite* sprite = kit::Sprite(name, window, {0.0f, 180.0f}, {300.0f, 90.0f}, colour);
        InkLabel("label", sprite->Owner(), {}, {280.0f, 60.0f}, 40)->SetText(text);
        return sprite->Owner();
    };
    popup->objWin = outcome("objWin", "WIN", kGold);
    popup->objLose = outcome("objLose", "LOSE", kGrey);
    popup->objDraw = outcome("objDraw", "DRAW", kLilac);
    popup->lbTotalPoint = InkLabel("lbTotalPoint", window, {0.0f, 80.0f}, {500.0f, 40.0f}, 30);
    popup->lbGainPoint = InkLabel("lbGainPoint", window, {0.0f, 35.0f}, {500.0f, 30.0f}, 22);
    popup->lbCoin = InkLabel("lbCoin", window, {-120.0f, -20.0f}, {220.0f, 30.0f}, 22);
    popup->lbHonorCoin = InkLabel("lbHonorCoin", window, {120.0f, -20.0f}, {220.0f, 30.0f}, 22);
    popup->objEventReward = kit::Object("objEventReward", window, {0.0f, -100.0f});
    popup->texEventReward = kit::Texture("texEventReward", popup->objEventReward.Get(), {-40.0f, 0.0f}, {70.0f, 70.0f});
    popup->lbEventReward = InkLabel("lbEventReward", popup->objEventReward.Get(), {50.0f, 0.0f}, {100.0f, 30.0f}, 22);
    CustomButton* confirm = Tinted("btnConfirm", window, {0.0f, -250.0f}, {220.0f, 70.0f}, "lbConfirm", kRose,
                                   &popup->lbConfirm);
    kit::Bind(confirm, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    return kit::Finish(root);
}

GameObject* BuildWinpointReward(GameObject* parent) {
    const Vec2 size{580.0f, 560.0f};
    GameObject* root = kit::BeginRoot("UIPopupFashionAcademyWinpointReward", parent);
    auto* popup = root->AddComponent<UIPopupFashionAcademyWinpointReward>();
    GameObject* window = AcademyWindow(root, size, popup->titleLabel);
    popup->reuseGrid = engine::Ref<UIReuseGrid>(
        kit::ReuseGrid(window, {0.0f, 20.0f}, {520.0f, 300.0f}, {520.0f, 150.0f},
                       "UI/Components/CommonCompactWearSlot", "reuseGrid"));
    CustomButton* confirm = Tinted("btnConfirm", window, {0.0f, -210.0f}, {220.0f, 70.0f}, "confirmBtnLabel",
                                   kRose, &popup->confirmBtnLabel);
    kit::Bind(confirm, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    return kit::Finish(root);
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

UICurtainBackground* Curtain(GameObject* parent) {
    GameObject* curtain = engine::Templates::Instantiate(ContestTemplates::kCurtain, parent);
    if (curtain == nullptr) {
        return nullptr;
    }
    // Named as the page's field, as the contest names its own stage.
    curtain->SetName("curtainBackground");
    return curtain->GetComponent<UICurtainBackground>();
}

std::vector<UITemplateRow> Rows() {
    std::vector<UITemplateRow> rows{
        UITemplateRow::Popup(eUIPopup::UIPopupTierLevelUp, BuildTierLevelUp),
        UITemplateRow::Page(eUIPage::UIFashionAcademyReady, BuildAcademyReady),
        UITemplateRow::Popup(eUIPopup::UIPopupFashionAcademyCharge, BuildCharge),
        UITemplateRow::Popup(eUIPopup::UIPopupFashionAcademyConfirm, BuildConfirm),
        UITemplateRow::Popup(eUIPopup::UIPopupFashionAcademyResult, BuildResult),
        UITemplateRow::Popup(eUIPopup::UIPopupFashionAcademyWinpointReward, BuildWinpointReward),
        UITemplateRow::Popup(eUIPopup::UIPopupLikeabilityUp, BuildLikeabilityUp),
    };
    for (UITemplateRow& row : WeekRows()) {
        rows.push_back(std::move(row));
    }
    for (UITemplateRow& row : GrowthRows()) {
        rows.push_back(std::move(row));
    }
    for (UITemplateRow& row : SkillCardRows()) {
        rows.push_back(std::move(row));
    }
    for (UITemplateRow& row : DispatchRows()) {
        rows.push_back(std::move(row));
    }
    for (UITemplateRow& row : SuperKRows()) {
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace AcademyTemplates
