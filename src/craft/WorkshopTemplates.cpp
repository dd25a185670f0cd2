/*
 * Builds in code the object trees of the workshop popup, its slot list and the list's rows, and
 * returns the builders as template rows. Each popup or row builder starts a root, adds the
 * component that will run it, then lays out sprites, labels and buttons, storing the pieces in the
 * component's fields and binding clicks to its methods. The component therefore has to be added
 * before its pieces are bound. Pieces are placed relative to their parent object, so moving a
 * group moves what hangs under it.
 */
#include <string>

#include "craft/TheatreTemplates.h"
#include "craft/UIPopupJangWorkshop.h"
#include "craft/UIPopupJangWorkshopSlots.h"
#include "engine/templates.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"
#include "ui/CustomButton.h"
#include "ui/UITemplateKit.h"

namespace TheatreTemplates {
namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Used both by the grid in BuildSlots and by the entry in WorkshopRows; the list finds its row
// template only while the two agree.
constexpr const char* kSlotRow = "UI/Components/UIJangWorkshopSlot";
constexpr Color kInk{0.3f, 0.22f, 0.32f, 1.0f};
constexpr Color kCard{1.0f, 0.97f, 0.95f, 1.0f};
constexpr Color kGrey{0.8f, 0.78f, 0.8f, 1.0f};
constexpr Color kRose{0.9f, 0.45f, 0.6f, 1.0f};
constexpr Color kMint{0.75f, 0.92f, 0.82f, 1.0f};

// Makes a label in the shared text colour at depth 3. A caller that puts text on a higher layer
// must raise the depth afterwards, as ResultAnimation does.
engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(kInk);
    label->SetDepth(3);
    return label;
}

// Paints the button's sprite rose; a caller that wants another colour sets it afterwards, as the
// advert button does. Callers pass the caption string again to kit::Caption to get at the label.
CustomButton* Button(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, const std::string& caption) {
    CustomButton* button = kit::Button(name, parent, at, size, caption);
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    return button;
}

// Rows are 130 apart, so 0, 1 and 2 sit at -130, 0 and 130, centred on the strip, while 3 and 4
// continue to the right at 260 and 390.
UIDesignCraftPopupItem* MaterialRow(GameObject* strip, int i) {
    GameObject* row = kit::Sprite("material" + std::to_string(i), strip, {-130.0f + 130.0f * static_cast<float>(i), 0.0f},
                                  {120.0f, 140.0f}, kCard)->Owner();
    auto* item = row->AddComponent<UIDesignCraftPopupItem>();
    CustomButton* tap = kit::Button("btnPath", row, {0.0f, 20.0f}, {100.0f, 90.0f});
    // Almost transparent, as the button is there for the tap while the item's picture is drawn at
    // the same spot.
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.05f});
    kit::Bind(tap, item, &UIDesignCraftPopupItem::OnClickPathInfo);
    item->ItemSprite = kit::Texture("ItemSprite", row, {0.0f, 20.0f}, {80.0f, 80.0f});
    item->MaterialName = Ink("MaterialName", row, {0.0f, -38.0f}, {116.0f, 22.0f}, 14);
    item->MaterialStatus = Ink("MaterialStatus", row, {0.0f, -58.0f}, {116.0f, 22.0f}, 16);
    item->designIconObj = kit::Sprite("designIconObj", row, {40.0f, 55.0f}, {20.0f, 20.0f}, kRose)->Owner();
    item->HaveItemIcon = kit::Sprite("HaveItemIcon", row, {-40.0f, 55.0f}, {18.0f, 18.0f}, kGrey)->Owner();
    return item;
}

void InfoCard(GameObject* window, UIPopupJangWorkshop* popup) {
    popup->uiInfo = UIDesignCraftInfo::Build(window, "uiInfo", {-150.0f, 270.0f}, {260.0f, 260.0f}, true);
}

// Cells are 95 apart and 88 high, which leaves a gap of 7 between them. objActive and objInactive
// share one spot at the left edge and differ only in colour.
UIJangWorkshopCatalyst* Catalyst(GameObject* parent, int i) {
    GameObject* at = kit::Sprite("catalyst" + std::to_string(i), parent, {0.0f, -95.0f * static_cast<float>(i)},
                                 {600.0f, 88.0f}, kCard)->Owner();
    auto* cell = at->AddComponent<UIJangWorkshopCatalyst>();
    cell->objActive = kit::Sprite("objActive", at, {-280.0f, 0.0f}, {16.0f, 70.0f}, kRose)->Owner();
    cell->objInactive = kit::Sprite("objInactive", at, {-280.0f, 0.0f}, {16.0f, 70.0f}, kGrey)->Owner();
    CustomButton* icon = kit::Button("btnSlot", at, {-220.0f, 0.0f}, {80.0f, 76.0f});
    icon->Owner()->GetComponent<engine::Sprite>()->SetColor(kMint);
    kit::Bind(icon, cell, &UIJangWorkshopCatalyst::OnClickedSlot);
    // The icon and the owned count hang under the button, so they stay with it when it moves.
    cell->texIcon = kit::Texture("texIcon", icon->Owner(), {0.0f, 8.0f}, {56.0f, 56.0f});
    cell->lbHasCount = Ink("lbHasCount", icon->Owner(), {0.0f, -22.0f}, {70.0f, 22.0f}, 16);
    cell->lbName = Ink("lbName", at, {-60.0f, 18.0f}, {220.0f, 26.0f}, 18);
    cell->lbDesc = Ink("lbDesc", at, {-60.0f, -18.0f}, {220.0f, 24.0f}, 15);
    GameObject* stepper = kit::Object("count", at, {180.0f, 0.0f});
    cell->uiCount = kit::CountStepper(stepper, 0.0f);
    // The stepper is built at full size and shrunk as a whole, which scales its buttons and number
    // together to fit the right end of the cell.
    stepper->GetTransform().localScale = {0.55f, 0.55f};
    return cell;
}

GameObject* BuildJangWorkshop(GameObject* parent) {
    const Vec2 size{660.0f, 1100.0f};
    GameObject* root = kit::BeginRoot("UIPopupJangWorkshop", parent);
    auto* popup = root->AddComponent<UIPopupJangWorkshop>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    InfoCard(window, popup);
    GameObject* odds = kit::Object("odds", window, {150.0f, 300.0f});
    popup->lbProb = Ink("lbProb", odds, {0.0f, 60.0f}, {300.0f, 30.0f}, 20);
    popup->lbPeriod = Ink("lbPeriod", odds, {0.0f, 20.0f}, {300.0f, 30.0f}, 20);
    // A fixed caption that is not stored in the popup, so its text is set here.
    Ink("lbFailTitle", odds, {-40.0f, -20.0f}, {200.0f, 26.0f}, 16)->SetText("Fail items");
    popup->lbFailItemCnt = Ink("lbFailItemCnt", odds, {90.0f, -20.0f}, {80.0f, 26.0f}, 18);
    popup->objLuckyday = kit::Sprite("objLuckyday", odds, {0.0f, -70.0f}, {260.0f, 40.0f}, kMint)->Owner();
    // A child of objLuckyday, so hiding that object hides the text too.
    popup->lbLuckyday = Ink("lbLuckyday", popup->objLuckyday.Get(), {}, {250.0f, 30.0f}, 16);
    GameObject* strip = kit::Object("materialCtrl", window, {0.0f, 70.0f});
    auto* ctrl = strip->AddComponent<CraftMaterialCtrl>();
    // All five entries of the strip are filled, but only the first three start active. The fifth
    // would be centred at 390, outside the window, whose half width is 330.
    for (int i = 0; i < 5; ++i) {
        ctrl->materials[static_cast<size_t>(i)] = MaterialRow(strip, i);
        ctrl->materials[static_cast<size_t>(i)]->Owner()->SetActive(i < 3);
    }
    popup->materialCtrl = ctrl;
    GameObject* list = kit::Object("uiCatalyst", window, {0.0f, -70.0f});
    for (int i = 0; i < 3; ++i) {
        popup->uiCatalyst[static_cast<size_t>(i)] = Catalyst(list, i);
    }
    popup->lbMsg = Ink("lbMsg", window, {0.0f, -330.0f}, {600.0f, 26.0f}, 16);
    GameObject* price = kit::Object("price", window, {-170.0f, -420.0f});
    popup->texCost = kit::Texture("texCost", price, {-50.0f, 0.0f}, {40.0f, 40.0f});
    popup->lbPrice = Ink("lbPrice", price, {30.0f, 0.0f}, {120.0f, 32.0f}, 24);
    popup->uiFriendBonus = kit::Sprite("uiFriendBonus", window, {-170.0f, -470.0f}, {160.0f, 34.0f}, kMint)
                               ->Owner()->AddComponent<UIFriendBonus>();
    popup->uiFriendBonus->lbValue = Ink("lbValue", popup->uiFriendBonus->Owner(), {}, {150.0f, 28.0f}, 14);
    CustomButton* craft = Button("btnCraft", window, {130.0f, -430.0f}, {280.0f, 80.0f}, "lbCraftBtn");
    popup->lbCraftBtn = kit::Caption(craft, "lbCraftBtn");
    kit::Bind(craft, popup, &UIPopupJangWorkshop::OnClickedCraft);
    popup->objEfxAnchor = kit::Object("objEfxAnchor", craft->Owner());
    popup->objCanMakeEfx = kit::Object("objCanMakeEfx", craft->Owner());
    // Covers the whole button at the same 280 by 80 and is partly see-through, so the button can
    // still be made out. Depth 5 puts it above the labels that Ink leaves at 3.
    popup->objCraftDisable = kit::Sprite("objCraftDisable", craft->Owner(), {}, {280.0f, 80.0f},
                                         Color{0.8f, 0.78f, 0.8f, 0.8f})->Owner();
    popup->objCraftDisable->GetComponent<engine::Sprite>()->SetDepth(5);
    return kit::Finish(root);
}

// ---- the slot list ----

GameObject* StateObject(UIJangWorkshopSlot* slot, GameObject* body, int state) {
    // Creates the parent for one state's pieces and stores it at that state's index, so a whole
    // state can be switched through one object. The index carries the meaning: 0 is empty, 1
    // running, 2 complete and 3 a slot still to be bought.
    GameObject* object = kit::Object("objState" + std::to_string(state), body);
    slot->objStates[static_cast<size_t>(state)] = object;
    return object;
}

GameObject* BuildSlotRow(GameObject* parent) {
    const Vec2 size{600.0f, 170.0f};
    GameObject* root = kit::BeginRoot("UIJangWorkshopSlot", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    widget->SetPivot({0.0f, 1.0f});
    auto* slot = root->AddComponent<UIJangWorkshopSlot>();
    // The row's pivot is its top left corner, so the body is moved by half the size, to 300 and
    // -85, to sit in the middle of the row.
    GameObject* body = kit::Sprite("body", root, {size.x * 0.5f, -size.y * 0.5f}, {590.0f, 160.0f}, kCard)->Owner();
    slot->lbEmpty = Ink("lbEmpty", StateObject(slot, body, 0), {}, {540.0f, 40.0f}, 20);
    GameObject* running = StateObject(slot, body, 1);
    slot->texProcessIcon = kit::Texture("texProcessIcon", running, {-220.0f, 0.0f}, {110.0f, 110.0f});
    slot->lbProcessName = Ink("lbProcessName", running, {-40.0f, 44.0f}, {240.0f, 28.0f}, 18);
    slot->lbProcessRemainTime = Ink("lbProcessRemainTime", running, {-40.0f, 0.0f}, {240.0f, 30.0f}, 22);
    CustomButton* advert = Button("btnShowAd", running, {-40.0f, -48.0f}, {200.0f, 44.0f}, "lbShowAd");
    advert->Owner()->GetComponent<engine::Sprite>()->SetColor(kMint);
    slot->lbShowAd = kit::Caption(advert, "lbShowAd");
    kit::Bind(advert, slot, &UIJangWorkshopSlot::OnClickedShowAd);
    CustomButton* finish = Button("btnProcessing", running, {190.0f, 0.0f}, {170.0f, 100.0f}, "lbProcessBtn");
    slot->lbProcessBtn = kit::Caption(finish, "lbProcessBtn");
    // Raised by 20 to leave space for the price at -22 in the same button.
    slot->lbProcessBtn->Owner()->GetTransform().localPosition = {0.0f, 20.0f};
    slot->lbProcessPrice = Ink("lbProcessPrice", finish->Owner(), {0.0f, -22.0f}, {150.0f, 26.0f}, 18);
    kit::Bind(finish, slot, &UIJangWorkshopSlot::OnClickedProcessing);
    GameObject* done = StateObject(slot, body, 2);
    slot->texCompleteIcon = kit::Texture("texCompleteIcon", done, {-220.0f, 0.0f}, {110.0f, 110.0f});
    slot->lbCompleteName = Ink("lbCompleteName", done, {-40.0f, 30.0f}, {240.0f, 28.0f}, 18);
    slot->lbComplete = Ink("lbComplete", done, {-40.0f, -20.0f}, {240.0f, 28.0f}, 20);
    CustomButton* collect = Button("btnComplete", done, {190.0f, 0.0f}, {170.0f, 90.0f}, "lbCompleteBtn");
    slot->lbCompleteBtn = kit::Caption(collect, "lbCompleteBtn");
    kit::Bind(collect, slot, &UIJangWorkshopSlot::OnClickedComplete);
    GameObject* closed = StateObject(slot, body, 3);
    slot->lbExtend = Ink("lbExtend", closed, {-80.0f, 0.0f}, {340.0f, 32.0f}, 20);
    CustomButton* buy = Button("btnExtend", closed, {190.0f, 0.0f}, {170.0f, 90.0f}, "lbExtendPrice");
    slot->lbExtendPrice = kit::Caption(buy, "lbExtendPrice");
    // The price alone would not say what the button buys.
    slot->lbExtendPrice->Owner()->GetTransform().localPosition = {0.0f, -18.0f};
    slot->lbExtendBuy = Ink("lbExtendBuy", buy->Owner(), {0.0f, 20.0f}, {150.0f, 24.0f}, 16);
    kit::Bind(buy, slot, &UIJangWorkshopSlot::OnClickedExtend);
    return kit::Finish(root);
}

// Builds one of the two result screens, which differ in name, card colour and text but share the
// click handler. At 720 by 1280 it reaches past the 660 by 900 window. It starts inactive, and the
// returned object is what the popup stores to show it.
GameObject* ResultAnimation(GameObject* window, UIPopupJangWorkshopSlots* popup, bool success) {
    // A tap anywhere leaves the result: the whole screen is its backdrop, dimming the list.
    CustomButton* back = kit::Button(success ? "objSuccessAni" : "objFailAni", window, {0.0f, 0.0f}, {720.0f, 1280.0f});
    back->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{0.2f, 0.15f, 0.2f, 0.55f});
    // Backdrop, card and text take depths 30, 31 and 32 to stack in that order; Ink's own depth of
    // 3 would put the text behind the card.
    back->Owner()->GetComponent<engine::Sprite>()->SetDepth(30);
    // A layer of its own above the list's scroll view, whose panel would otherwise take the tap.
    auto* layer = back->Owner()->AddComponent<engine::Panel>();
    kit::SortAboveEnclosingPanel(*layer);
    layer->SetDepth(layer->Depth() + 1);
    kit::Sprite("card", back->Owner(), {}, {560.0f, 260.0f},
                success ? Color{1.0f, 0.93f, 0.6f, 1.0f} : Color{0.75f, 0.75f, 0.85f, 1.0f})
        ->SetDepth(31);
    engine::Label* label = Ink("lbResult", back->Owner(), {}, {500.0f, 60.0f}, 40);
    label->SetDepth(32);
    label->SetText(success ? "Success!" : "It did not work out...");
    kit::Bind(back, popup, &UIPopupJangWorkshopSlots::OnClickedAniBackground);
    back->Owner()->SetActive(false);
    return back->Owner();
}

GameObject* BuildSlots(GameObject* parent) {
    const Vec2 size{660.0f, 900.0f};
    GameObject* root = kit::BeginRoot("UIPopupJangWorkshopSlots", parent);
    auto* popup = root->AddComponent<UIPopupJangWorkshopSlots>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    // The cell size has to match the size in BuildSlotRow, 600 by 170, or rows would overlap or
    // leave gaps. The view's height of 720 shows a little over four rows.
    popup->grid = kit::ReuseGrid(window, {0.0f, -30.0f}, {600.0f, 720.0f}, {600.0f, 170.0f}, kSlotRow, "grid");
    popup->objSuccessAni = ResultAnimation(window, popup, true);
    popup->objFailAni = ResultAnimation(window, popup, false);
    return kit::Finish(root);
}

}  // namespace

// Hands over the builder functions themselves, so no object is created here. The two popups are
// listed by their eUIPopup value, the slot row by its path.
std::vector<UITemplateRow> WorkshopRows() {
    return {
        UITemplateRow::Popup(eUIPopup::UIPopupJangWorkshop, BuildJangWorkshop),
        {kSlotRow, BuildSlotRow},
        UITemplateRow::Popup(eUIPopup::UIPopupJangWorkshopSlots, BuildSlots),
    };
}

}  // namespace TheatreTemplates
