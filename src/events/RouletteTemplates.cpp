/*
 * Builds the roulette popup's widget tree and stores references to its parts in
 * UIPopupEventRoulette. BuildPopup adds that component first, because BuildWheel, BuildSpin and
 * BuildAccReward then write into it and bind clicks to it. Rows pairs the builder with the popup's
 * id. Depths are set by hand, so a new piece on the wheel or the reward box needs a depth that
 * fits between its neighbours.
 */
#include "events/RouletteTemplates.h"

#include <string>

#include "engine/templates.h"
#include "engine/widgets/widget.h"
#include "events/UIPopupEventRoulette.h"
#include "ui/CustomButton.h"
#include "ui/UITemplateKit.h"

namespace RouletteTemplates {
namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

const Color kPlum{0.42f, 0.2f, 0.38f, 1.0f};
const Color kRose{0.93f, 0.55f, 0.7f, 1.0f};
const Color kBlush{1.0f, 0.9f, 0.94f, 1.0f};
const Color kGold{0.98f, 0.8f, 0.35f, 1.0f};
const Color kWheel{0.99f, 0.95f, 0.85f, 1.0f};
const Color kShade{0.3f, 0.3f, 0.32f, 0.55f};
const Color kRed{0.9f, 0.2f, 0.25f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

constexpr Vec2 kWheelCentre{0.0f, 110.0f};

engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font,
                   Color color = kPlum) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(color);
    return label;
}

CustomButton* Button(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, Color colour) {
    CustomButton* button = kit::Button(name, parent, at, size);
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(colour);
    return button;
}

// Each slot is made at its parent's origin, so they start stacked on the wheel's centre and need
// positions afterwards, of the kind RouletteWheel::SlotPosition computes. The number goes only
// into the name. Depths 3, 4 and 5 stack card, picture and count.
GameObject* BuildSlot(GameObject* parent, int i) {
    GameObject* root = kit::Sprite("rewardSlot" + std::to_string(i), parent, {}, {96.0f, 96.0f}, kBlush)->Owner();
    root->GetComponent<engine::Sprite>()->SetDepth(3);
    auto* slot = root->AddComponent<RouletteSlot>();
    slot->rewardIconTexture = kit::Texture("rewardIconTexture", root, {0.0f, 8.0f}, {72.0f, 72.0f});
    slot->rewardIconTexture->SetDepth(4);
    slot->rewardCountLabel = Ink("rewardCountLabel", root, {0.0f, -36.0f}, {90.0f, 22.0f}, 16);
    slot->rewardCountLabel->SetDepth(5);
    return root;
}

void BuildWheel(GameObject* window, UIPopupEventRoulette* popup) {
    GameObject* centre = kit::Object("wheelCentre", window, kWheelCentre);
    GameObject* holder = kit::Object("rouletteParentTr", centre);
    // Two turns are nested: the wheel is a child of the holder, so it inherits the holder's
    // transform and also has a RouletteTurn of its own. The slots hang from centre instead,
    // outside both.
    popup->rouletteParentTr = holder->AddComponent<RouletteTurn>();
    GameObject* wheel = kit::Sprite("rouletteTr", holder, {}, {540.0f, 540.0f}, kWheel)->Owner();
    popup->rouletteTr = wheel->AddComponent<RouletteTurn>();
    kit::Sprite("hub", centre, {}, {110.0f, 110.0f}, kRose)->SetDepth(2);
    for (int i = 0; i < RouletteWheel::kSlots; ++i) {
        // The array index is the slot number as SlotPosition counts it: at turn 0, slot 0 stands
        // at the top.
        popup->rewardSlotArr[static_cast<size_t>(i)] = BuildSlot(centre, i)->GetComponent<RouletteSlot>();
    }
    // The pointer over the top slot, and the highlight of the slot won.
    kit::Sprite("pointer", centre, {0.0f, 290.0f}, {36.0f, 48.0f}, kRed)->SetDepth(6);
    // Stands at (0, kWheelRadius), where SlotPosition puts a slot whose degrees come to 0 at that
    // radius. It is 116 wide behind a card of 96, at depth 2 under 3, so it shows as a rim 10
    // wide.
    popup->selectFxObj = kit::Sprite("selectFxObj", centre,
                                     {0.0f, UIPopupEventRoulette::kWheelRadius}, {116.0f, 116.0f}, kGold)
                             ->Owner();
    popup->selectFxObj->GetComponent<engine::Sprite>()->SetDepth(2);
}

void BuildSpin(GameObject* window, UIPopupEventRoulette* popup) {
    CustomButton* spin = Button("btnSpin", window, {-150.0f, -270.0f}, {250.0f, 100.0f}, kRose);
    GameObject* face = spin->Owner();
    popup->costLabel = Ink("costLabel", face, {0.0f, 16.0f}, {220.0f, 36.0f}, 26, kWhite);
    popup->costLabel->SetDepth(2);
    popup->watchADBtnLabel = Ink("watchADBtnLabel", face, {0.0f, -26.0f}, {240.0f, 26.0f}, 16, kWhite);
    popup->watchADBtnLabel->SetDepth(2);
    kit::Bind(spin, popup, &UIPopupEventRoulette::OnClickSpin);
}

void BuildAccReward(GameObject* window, UIPopupEventRoulette* popup) {
    GameObject* box = kit::Sprite("accReward", window, {150.0f, -270.0f}, {250.0f, 150.0f}, kBlush)->Owner();
    popup->rewardTexture = kit::Texture("rewardTexture", box, {-70.0f, 20.0f}, {80.0f, 80.0f});
    popup->rewardTexture->SetDepth(2);
    popup->rewardCntLabel = Ink("rewardCntLabel", box, {-70.0f, -34.0f}, {100.0f, 22.0f}, 16);
    popup->rewardCntLabel->SetDepth(2);
    CustomButton* take = Button("btnReward", box, {50.0f, 0.0f}, {130.0f, 70.0f}, kGold);
    take->Owner()->GetComponent<engine::Sprite>()->SetDepth(2);
    // Index 1 is the caption on the button; index 0 is the one on the shade that covers the box.
    popup->roleBtnLabel[1] = Ink("lbReward", take->Owner(), {}, {120.0f, 30.0f}, 18, kWhite);
    popup->roleBtnLabel[1]->SetDepth(3);
    kit::Bind(take, popup, &UIPopupEventRoulette::OnClickReward);
    popup->newMarkObj = kit::Sprite("newMarkObj", take->Owner(), {58.0f, 30.0f}, {18.0f, 18.0f}, kRed)->Owner();
    popup->newMarkObj->GetComponent<engine::Sprite>()->SetDepth(4);
    // The shade has the box's full size and depth 5, so it covers the picture, count, button and
    // mark, whose depths run from 2 to 4, while its own label at 6 stays readable. Hiding this one
    // object uncovers them together.
    popup->inactiveObj = kit::Sprite("inactiveObj", box, {}, {250.0f, 150.0f}, kShade)->Owner();
    popup->inactiveObj->GetComponent<engine::Sprite>()->SetDepth(5);
    popup->roleBtnLabel[0] = Ink("lbDone", popup->inactiveObj.Get(), {}, {220.0f, 36.0f}, 24, kWhite);
    popup->roleBtnLabel[0]->SetDepth(6);
}

GameObject* BuildPopup(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupEventRoulette", parent);
    auto* popup = root->AddComponent<UIPopupEventRoulette>();
    const Vec2 size{660.0f, 1060.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    popup->rouletteDescLabel = Ink("rouletteDescLabel", window, {0.0f, 420.0f}, {600.0f, 28.0f}, 18);
    BuildWheel(window, popup);
    popup->rewardDescLable = Ink("rewardDescLable", window, {0.0f, -380.0f}, {600.0f, 28.0f}, 18);
    BuildSpin(window, popup);
    BuildAccReward(window, popup);
    return kit::Finish(root);
}

}  // namespace

std::vector<UITemplateRow> Rows() {
    return {UITemplateRow::Popup(eUIPopup::UIPopupEventRoulette, BuildPopup)};
}

}  // namespace RouletteTemplates
