/*
 * Builds the object trees of the event cells and the lucky day popup, and lists them together with
 * the rows of the bingo, dice, roulette, quiz, lucky colour and charge templates. A cell builder
 * starts from CellRoot, adds the cell's component to that root, stores the widgets it creates in
 * the component's fields and ends with kit::Finish. PackageCard holds the layout shared by the
 * plain package cell and the anniversary cell, so a change there reaches both. Rows is the way in:
 * it pairs a resource path or a popup id with its builder.
 */
#include "events/EventTemplates.h"

#include <string>
#include <utility>

#include "engine/widgets/widget.h"
#include "events/BingoRewardPercentageSlot.h"
#include "events/BingoTemplates.h"
#include "events/AnniversaryItemSlot.h"
#include "events/DiceTemplates.h"
#include "events/EventChargeTemplates.h"
#include "events/EventPackageSlot.h"
#include "events/UIPopupEventLuckyday.h"
#include "events/RouletteTemplates.h"
#include "events/QuizTemplates.h"
#include "events/LuckyColorTemplates.h"
#include "ui/CustomButton.h"
#include "ui/UITemplateKit.h"

namespace EventTemplates {
namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

const Color kCard{1.0f, 0.99f, 0.99f, 1.0f};
const Color kRose{0.93f, 0.55f, 0.7f, 1.0f};
const Color kPlum{0.42f, 0.2f, 0.38f, 1.0f};
const Color kGold{0.98f, 0.8f, 0.35f, 1.0f};
const Color kGrey{0.72f, 0.7f, 0.72f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The package cell is as wide and high as the in-app shop's sapphire cells, whose lists it joins.
constexpr Vec2 kPackageCell{660.0f, 150.0f};

// Plum unless a colour is passed. The label is returned so that the caller can store it in a
// component field and raise its depth.
engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font,
                   Color color = kPlum) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(color);
    return label;
}

// The pivot {0, 1} puts the origin at the cell's top-left corner, so direct children use x from 0
// to the width and y from 0 down to minus the height. The middle of a 600 by 120 cell is therefore
// {300, -60}, where its background stands.
GameObject* CellRoot(const std::string& name, GameObject* parent, Vec2 size) {
    GameObject* root = kit::BeginRoot(name, parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    widget->SetPivot({0.0f, 1.0f});
    return root;
}

// ---- the reward-chance cell ----

GameObject* BuildPercentageCell(GameObject* parent) {
    GameObject* root = CellRoot("BingoRewardPercentageSlot", parent, {600.0f, 120.0f});
    auto* cell = root->AddComponent<BingoRewardPercentageSlot>();
    kit::Sprite("bg", root, {300.0f, -60.0f}, {590.0f, 112.0f}, Color{1.0f, 0.98f, 0.99f, 1.0f});
    cell->rewardIconTexture = kit::Texture("rewardIconTexture", root, {60.0f, -60.0f}, {96.0f, 96.0f});
    // The count lies over the icon's lower right corner: the icon ends at x 108 and y -108, and
    // this label is centred at {90, -95}.
    cell->rewardCntLabel = Ink("rewardCntLabel", root, {90.0f, -95.0f}, {60.0f, 22.0f}, 16);
    cell->nameLabel = Ink("nameLabel", root, {280.0f, -60.0f}, {260.0f, 30.0f}, 20);
    // Both rate plates have the same place and size, so whichever one is shown, the chance label
    // needs no move.
    cell->lowRateObj = kit::Sprite("lowRateObj", root, {470.0f, -60.0f}, {120.0f, 44.0f}, Color{0.85f, 0.85f, 0.9f, 1.0f})->Owner();
    cell->normalRateObj = kit::Sprite("normalRateObj", root, {470.0f, -60.0f}, {120.0f, 44.0f}, kGold)->Owner();
    cell->probLabel = Ink("probLabel", root, {520.0f, -60.0f}, {140.0f, 30.0f}, 20);
    // The label starts at x 450 and the plates reach x 530, so they overlap; depth 2 keeps the
    // number above the plate.
    cell->probLabel->SetDepth(2);
    return kit::Finish(root);
}

// ---- the event package cell ----

// The event package cell's card, on `cell`; returns the card.
GameObject* PackageCard(GameObject* root, EventPackageSlot* cell) {
    // The card's centre, {330, -75}, counted from the top-left corner of a cell root. This assumes
    // that `root` has its origin there; a caller whose parent is already centred has to reset the
    // card's position afterwards.
    const float cx = kPackageCell.x / 2.0f;
    const float cy = -kPackageCell.y / 2.0f;
    GameObject* card = kit::Sprite("bg", root, {cx, cy}, {640.0f, 136.0f}, kCard)->Owner();
    // From here on positions count from the card's centre, so negative x is the left half and the
    // icon stands at -250.
    cell->texIcon = kit::Texture("texIcon", card, {-250.0f, 0.0f}, {96.0f, 96.0f});
    cell->lbName = Ink("lbName", card, {-40.0f, 36.0f}, {300.0f, 32.0f}, 22);
    cell->lbDesc = Ink("lbDesc", card, {-40.0f, -4.0f}, {300.0f, 40.0f}, 16);
    cell->lbLimitCount = Ink("lbLimitCount", card, {-40.0f, -46.0f}, {300.0f, 24.0f}, 15);
    // Button and Caption are given the same child name, "lbInfo"; rename both together.
    CustomButton* info = kit::Button("btnInfo", card, {100.0f, 46.0f}, {90.0f, 36.0f}, "lbInfo");
    kit::Caption(info, "lbInfo")->SetText("i");
    kit::Bind(info, cell, &EventPackageSlot::OnClickPackageInfo);
    // As the common cell's: a transparent button would hide its looks and price with it.
    CustomButton* buy = kit::Button("btnBuy", card, {220.0f, 0.0f}, {170.0f, 80.0f});
    // The button's own sprite takes the card's colour and so blends into it; the visible faces are
    // the child sprites above.
    buy->Owner()->GetComponent<engine::Sprite>()->SetColor(kCard);
    // The two faces cover each other exactly at depth 1, while the sapphire and the price lie at
    // depth 2 and so stay readable over either face.
    cell->objBuyActive = kit::Sprite("objBuyActive", buy->Owner(), {}, {170.0f, 80.0f}, kRose)->Owner();
    cell->objBuyActive->GetComponent<engine::Sprite>()->SetDepth(1);
    cell->objBuyInactive = kit::Sprite("objBuyInactive", buy->Owner(), {}, {170.0f, 80.0f}, kGrey)->Owner();
    cell->objBuyInactive->GetComponent<engine::Sprite>()->SetDepth(1);
    cell->objSapphire = kit::Sprite("objSapphire", buy->Owner(), {-50.0f, 0.0f}, {30.0f, 30.0f},
                                    Color{0.35f, 0.66f, 1.0f, 1.0f})
                            ->Owner();
    cell->objSapphire->GetComponent<engine::Sprite>()->SetDepth(2);
    cell->lbPrice = Ink("lbPrice", buy->Owner(), {16.0f, 0.0f}, {110.0f, 36.0f}, 22, kWhite);
    cell->lbPrice->SetDepth(2);
    // A child of the card, not of the button, placed over the button at {220, 0}. At depth 3 it
    // covers face and price, and its alpha of 0.45 lets them show through.
    cell->objPurchased = kit::Sprite("objPurchased", card, {220.0f, 0.0f}, {170.0f, 80.0f},
                                     Color{0.3f, 0.3f, 0.32f, 0.45f})
                             ->Owner();
    cell->objPurchased->GetComponent<engine::Sprite>()->SetDepth(3);
    kit::Bind(buy, cell, &EventPackageSlot::OnClickPurchase);
    return card;
}

GameObject* BuildEventPackageCell(GameObject* parent) {
    GameObject* root = CellRoot("EventPackageSlot", parent, kPackageCell);
    // The root's origin is the top-left corner that PackageCard counts from, so the returned card
    // needs no correction here.
    PackageCard(root, root->AddComponent<EventPackageSlot>());
    return kit::Finish(root);
}

// The sequential attendance's package cell: the event package card under a normal look, a
// waiting look over it before the group opens, and the discount look of the group on sale.
GameObject* BuildAnniversaryItemCell(GameObject* parent) {
    GameObject* root = CellRoot("AnniversaryItemSlot", parent, kPackageCell);
    auto* cell = root->AddComponent<AnniversaryItemSlot>();
    const Vec2 middle{kPackageCell.x / 2.0f, -kPackageCell.y / 2.0f};
    // The normal and the waiting look each hang on an object in the middle of the cell, so either
    // can be switched without touching the other.
    cell->objNormalCondition = kit::Object("objNormalCondition", root, middle);
    // AnniversaryItemSlot is passed as an EventPackageSlot, so the inherited fields are filled and
    // the clicks are bound just as for the plain cell.
    GameObject* card = PackageCard(cell->objNormalCondition.Get(), cell);
    // PackageCard has moved the card by {330, -75} from its parent, which already stands at the
    // cell's middle. Without this reset the card would be centred at {660, -150}, the cell's lower
    // right corner.
    card->GetTransform().localPosition = {};
    // Hung on the root, the date stays whichever look is active. Its depth of 4 is below the
    // waiting cover's 6, so the cover dims it.
    cell->lbSlotDate = Ink("lbSlotDate", root, {48.0f, -20.0f}, {80.0f, 26.0f}, 18);
    cell->lbSlotDate->SetDepth(4);
    // A child of the card: its positions count from the card's centre, and it disappears along
    // with objNormalCondition.
    cell->objDiscountCondition = kit::Object("objDiscountCondition", card);
    engine::Sprite* badge = kit::Sprite("discountBadge", cell->objDiscountCondition.Get(), {-250.0f, 50.0f},
                                        {90.0f, 32.0f}, kRose);
    badge->SetDepth(4);
    cell->lbDiscountPercent = Ink("lbDiscountPercent", badge->Owner(), {}, {86.0f, 28.0f}, 18, kWhite);
    cell->lbDiscountPercent->SetDepth(5);
    cell->lbNormalPrice = Ink("lbNormalPrice", cell->objDiscountCondition.Get(), {100.0f, 0.0f}, {110.0f, 24.0f}, 14);
    cell->lbNormalPrice->SetDepth(4);
    cell->lbDiscountPrice = Ink("lbDiscountPrice", cell->objDiscountCondition.Get(), {100.0f, -24.0f}, {110.0f, 24.0f}, 16);
    cell->lbDiscountPrice->SetDepth(4);
    cell->lbDiscountRemainTime =
        Ink("lbDiscountRemainTime", cell->objDiscountCondition.Get(), {-40.0f, -66.0f}, {300.0f, 20.0f}, 14);
    cell->lbDiscountRemainTime->SetDepth(4);
    cell->objWaitCondition = kit::Object("objWaitCondition", root, middle);
    // As large as the card and at depth 6, above the card's deepest widget at 5, so the whole
    // package is dimmed. The opening date needs depth 7 to be readable on it.
    engine::Sprite* wait = kit::Sprite("waitCover", cell->objWaitCondition.Get(), {}, {640.0f, 136.0f},
                                       Color{0.3f, 0.3f, 0.35f, 0.85f});
    wait->SetDepth(6);
    cell->lbOpenDate = Ink("lbOpenDate", cell->objWaitCondition.Get(), {}, {600.0f, 36.0f}, 24, kWhite);
    cell->lbOpenDate->SetDepth(7);
    // The template starts in the plain look, with the waiting cover and the discount off, until
    // the cell's own code switches them.
    cell->objWaitCondition->SetActive(false);
    cell->objDiscountCondition->SetActive(false);
    return kit::Finish(root);
}

// ---- the lucky day ----

GameObject* BuildLuckydayCell(GameObject* parent) {
    // This size is repeated as the item size of the popup's grid in BuildLuckydayPopup; change
    // both together.
    GameObject* root = CellRoot("EventLuckdaySlot", parent, {520.0f, 90.0f});
    auto* cell = root->AddComponent<EventLuckdaySlot>();
    GameObject* card = kit::Sprite("bg", root, {260.0f, -45.0f}, {510.0f, 80.0f}, kCard)->Owner();
    kit::Sprite("sprClover", card, {-215.0f, 0.0f}, {48.0f, 48.0f}, Color{0.45f, 0.78f, 0.5f, 1.0f})->SetDepth(2);
    cell->lbDesc = Ink("lbDesc", card, {30.0f, 0.0f}, {420.0f, 60.0f}, 22);
    cell->lbDesc->SetDepth(2);
    return kit::Finish(root);
}

GameObject* BuildLuckydayPopup(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupEventLuckyday", parent);
    auto* popup = root->AddComponent<UIPopupEventLuckyday>();
    // Window, close button and title all take this size. The period label and the grid have fixed
    // positions that do not follow it: in a window reaching from y 320 to -320, the grid spans 150
    // to -270.
    const Vec2 size{600.0f, 640.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbPeriod = Ink("lbPeriod", window, {0.0f, 200.0f}, {500.0f, 32.0f}, 22, kRose);
    // With rows 90 high, the 420 high view shows four whole rows and part of a fifth.
    popup->reuseGrid = kit::ReuseGrid(window, {0.0f, -60.0f}, {520.0f, 420.0f}, {520.0f, 90.0f},
                                      EventLuckdaySlot::kTemplate, "reuseGrid");
    return kit::Finish(root);
}

}  // namespace

// The rows of this file come first, then those of the other event lists in the order below.
// Nothing is filtered, so a path given by two lists stays in twice. A new event's templates reach
// the game's list once its Rows are appended here.
std::vector<UITemplateRow> Rows() {
    std::vector<UITemplateRow> rows = {
        {"UI/Components/BingoRewardPercentageSlot", BuildPercentageCell},
        {"UI/Components/EventPackageSlot", BuildEventPackageCell},
        {AnniversaryItemSlot::kTemplate, BuildAnniversaryItemCell},
        {EventLuckdaySlot::kTemplate, BuildLuckydayCell},
        UITemplateRow::Popup(eUIPopup::UIPopupEventLuckyday, BuildLuckydayPopup),
    };
    for (UITemplateRow& row : BingoTemplates::Rows()) {
        rows.push_back(std::move(row));
    }
    for (UITemplateRow& row : DiceTemplates::Rows()) {
        rows.push_back(std::move(row));
    }
    for (UITemplateRow& row : RouletteTemplates::Rows()) {
        rows.push_back(std::move(row));
    }
    for (UITemplateRow& row : QuizTemplates::Rows()) {
        rows.push_back(std::move(row));
    }
    // Rows returns its vector by value and the loop keeps that temporary alive to its end, so the
    // rows can be moved out instead of copied.
    for (UITemplateRow& row : LuckyColorTemplates::Rows()) {
        rows.push_back(std::move(row));
    }
    for (UITemplateRow& row : EventChargeTemplates::Rows()) {
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace EventTemplates
