/*
 * Builds the widget trees of the dispatch page, its three popups and the cell their lists repeat.
 * Each of the five builders opens a root, adds the component that will drive it, hangs sprites,
 * labels and buttons below, and stores the ones the component changes later in its reference
 * fields. Taps are bound to the component's handlers on the way, and kit::Finish closes the tree.
 * Nothing here decides what is shown: the components toggle the objects and write the texts.
 * DispatchRows gives the builders out as template rows.
 */
#include <string>

#include "academy/AcademyTemplates.h"
#include "academy/UIDispatch.h"
#include "academy/UIPopupDispatch.h"
#include "engine/templates.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_listener.h"
#include "engine/widgets/widget.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/CustomButton.h"
#include "ui/UITemplateKit.h"

namespace AcademyTemplates {
namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Used twice: DispatchRows registers BuildItemCell under this path and ItemGrid asks for its cells
// by it, so both must keep the same string.
constexpr const char* kItemCell = "UI/Components/DispatchItemSlot";
// Both the cell's own size and the grid's step. The 590 by 120 body inside leaves 5 units free on
// every side, which makes the gap between two neighbouring rows 10.
constexpr Vec2 kCell{600.0f, 130.0f};
constexpr Color kInk{0.25f, 0.22f, 0.3f, 1.0f};
constexpr Color kCard{0.97f, 0.95f, 1.0f, 1.0f};
constexpr Color kSky{0.62f, 0.8f, 0.95f, 1.0f};
constexpr Color kGrey{0.75f, 0.75f, 0.78f, 1.0f};
constexpr Color kRose{0.93f, 0.45f, 0.6f, 1.0f};
constexpr Color kDim{0.3f, 0.3f, 0.35f, 0.55f};

// Depth 3 keeps the text above the tab looks at 1 and the lucky-day strip at 2. A label lying on
// something deeper has to be raised by its caller, as WearSlot does for the lock text.
engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(kInk);
    label->SetDepth(3);
    return label;
}

// Pass `caption` when the component rewrites the button's text: the kit then makes a child named
// "label" and the reference is set to it. Without it the caller adds its own Ink label under the
// button's owner, as btnGet, btnProgress and btnReset do.
CustomButton* Button(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, Color color,
                     engine::Ref<engine::Label>* caption = nullptr) {
    CustomButton* button = kit::Button(name, parent, at, size, caption ? "label" : "");
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(color);
    if (caption != nullptr) {
        *caption = kit::Caption(button, "label");
    }
    return button;
}

// Returns the object rather than the sprite, because the components show and hide marks as a
// whole; a label hung below a mark disappears with it.
GameObject* Mark(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, Color color, int depth) {
    engine::Sprite* sprite = kit::Sprite(name, parent, at, size, color);
    sprite->SetDepth(depth);
    return sprite->Owner();
}

// A cell's press, release and drag start reach the cell besides its tap: the crew choice times
// a long press for the entry's detail.
void HearHolds(CustomButton* touch, CommonCompactWearSlot* slot) {
    engine::TouchListener* held = engine::TouchListener::Get(*touch->Owner());
    // The callbacks keep a reference and look it up at each event instead of holding the bare
    // pointer, so an event that comes after the cell is destroyed does nothing.
    engine::Ref<CommonCompactWearSlot> weak(slot);
    held->onPress = [weak](bool pressed, const engine::TouchEvent&) {
        if (CommonCompactWearSlot* live = weak.Get()) {
            // One callback carries both edges of a touch: true when the finger goes down, false
            // when it lifts.
            pressed ? live->OnPressSlot() : live->OnReleaseSlot();
        }
    };
    // Reported apart from the release, since a drag begins while the finger is still down; the
    // cell learns of it before any release arrives.
    held->onDragStart = [weak](const engine::TouchEvent&) {
        if (CommonCompactWearSlot* live = weak.Get()) {
            live->OnDragStartSlot();
        }
    };
}

// The compact cell of a vehicle or teammate: icon, name, its grade rows, the new, chosen, out
// and not-owned marks.
GameObject* BuildItemCell(GameObject* parent) {
    GameObject* root = kit::BeginRoot("DispatchItemSlot", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(kCell);
    // The pivot is the top left corner, so the cell reaches from x 0 to 600 and from y 0 down to
    // -130. That is why the body, placed by its centre, goes to (300, -65).
    widget->SetPivot({0.0f, 1.0f});
    auto* slot = root->AddComponent<CommonCompactWearSlot>();
    GameObject* body = kit::Sprite("body", root, {kCell.x * 0.5f, -kCell.y * 0.5f}, {590.0f, 120.0f}, kCard)->Owner();
    CustomButton* tap = kit::Button("btnSlot", body, {}, {590.0f, 120.0f});
    // The button covers the whole body, so its sprite is made nearly clear (alpha 0.05) to let the
    // card and the entry show through. The other full-size touch areas below use the same tint.
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.05f});
    kit::Bind(tap, slot, &CommonCompactWearSlot::OnClickSlot);
    HearHolds(tap, slot);
    // Groups what belongs to the entry itself: icon, name, rows, and the new and out marks. Hiding
    // it empties the cell in one step, while the chosen and not-owned marks hang on the body and
    // keep their own state.
    slot->objItemPart = kit::Object("objItemPart", body);
    GameObject* part = slot->objItemPart.Get();
    slot->texIcon = kit::Texture("texIcon", part, {-230.0f, 0.0f}, {100.0f, 100.0f});
    slot->lbName = Ink("lbName", part, {-40.0f, 30.0f}, {260.0f, 30.0f}, 22);
    slot->objDispatch = kit::Object("objDispatch", part);
    GameObject* rows = slot->objDispatch.Get();
    slot->lbTime = Ink("lbTime", rows, {-40.0f, -10.0f}, {260.0f, 24.0f}, 16);
    // The four rows start from the same point and differ in the side their label takes: wear and
    // coins at x -40 - 65 = -105, teammates and stamps at -40 + 65 = 25. With labels 130 wide, one
    // left and one right row fit side by side, but two of the same side would print over each
    // other, so the slot must not show both.
    slot->objWearRow = kit::Object("objWearRow", rows, {-40.0f, -38.0f});
    slot->lbWearRow = Ink("lbWearRow", slot->objWearRow.Get(), {-65.0f, 0.0f}, {130.0f, 24.0f}, 15);
    slot->objTeammateRow = kit::Object("objTeammateRow", rows, {-40.0f, -38.0f});
    slot->lbTeammateRow = Ink("lbTeammateRow", slot->objTeammateRow.Get(), {65.0f, 0.0f}, {130.0f, 24.0f}, 15);
    slot->objCoinRow = kit::Object("objCoinRow", rows, {-40.0f, -38.0f});
    slot->lbCoinRow = Ink("lbCoinRow", slot->objCoinRow.Get(), {-65.0f, 0.0f}, {130.0f, 24.0f}, 15);
    slot->objMileageRow = kit::Object("objMileageRow", rows, {-40.0f, -38.0f});
    slot->lbMileageRow = Ink("lbMileageRow", slot->objMileageRow.Get(), {65.0f, 0.0f}, {130.0f, 24.0f}, 15);
    slot->objNew = Mark("objNew", part, {-270.0f, 45.0f}, {26.0f, 26.0f}, kRose, 6);
    slot->objPutOn = Mark("objPutOn", body, {260.0f, 0.0f}, {40.0f, 40.0f}, kSky, 6);
    slot->objInUse = Mark("objInUse", part, {180.0f, 30.0f}, {110.0f, 30.0f}, Color{0.98f, 0.8f, 0.45f, 1.0f}, 6);
    Ink("lbInUse", slot->objInUse.Get(), {}, {100.0f, 26.0f}, 15)->SetText("Out");
    // Covers the whole body at depth 8, above the marks at 6, so an entry the player lacks is
    // dimmed together with its marks.
    slot->objNotOwned = Mark("objNotOwned", body, {}, {590.0f, 120.0f}, kDim, 8);
    return kit::Finish(root);
}

UIReuseGrid* ItemGrid(GameObject* parent, Vec2 at, float height) {
    // The view is exactly one cell wide, and `height` sets how much of the list is visible at
    // once: 640 shows a little under five cells of 130, 460 about three and a half.
    return kit::ReuseGrid(parent, at, {kCell.x, height}, kCell, kItemCell, "reuseGrid");
}

// The two tabs: vehicles and teammates, each with an active and an inactive look.
template <class Owner>
void Tabs(GameObject* parent, Vec2 at, Owner* owner, void (Owner::*car)(), void (Owner::*mate)(),
          std::array<engine::Ref<engine::GameObject>, 2>& active, std::array<engine::Ref<engine::GameObject>, 2>& inactive,
          std::array<engine::Ref<engine::Label>, 2>* activeLabels, std::array<engine::Ref<engine::Label>, 2>* inactiveLabels) {
    // Index 0 is the vehicle tab and 1 the teammate tab, in the names, the handlers and all the
    // arrays filled here; the owner has to read them in the same order.
    const char* names[] = {"btnCar", "btnTeamMate"};
    for (size_t i = 0; i < 2; ++i) {
        // Centres 300 apart with a width of 280 leave 20 units between the tabs.
        CustomButton* tab = kit::Button(names[i], parent, {at.x + (i == 0 ? -150.0f : 150.0f), at.y}, {280.0f, 64.0f});
        tab->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.05f});
        kit::Bind(tab, owner, i == 0 ? car : mate);
        // Both looks have the same place, size and depth, so the owner must show one and hide the
        // other. Each label is a child of its look and needs no switching of its own.
        active[i] = Mark("objActive", tab->Owner(), {}, {280.0f, 64.0f}, kSky, 1);
        inactive[i] = Mark("objInactive", tab->Owner(), {}, {280.0f, 64.0f}, kGrey, 1);
        engine::Label* on = Ink("lbActive", active[i].Get(), {}, {260.0f, 40.0f}, 24);
        engine::Label* off = Ink("lbInactive", inactive[i].Get(), {}, {260.0f, 40.0f}, 24);
        // The label arrays are optional; for a null pointer the labels are still made, but the
        // owner gets no handle to change their text.
        if (activeLabels) (*activeLabels)[i] = on;
        if (inactiveLabels) (*inactiveLabels)[i] = off;
    }
}

void InfoPanel(GameObject* root, UIDispatch* page) {
    GameObject* panel = kit::Sprite("info", root, {0.0f, 290.0f}, {640.0f, 260.0f}, kCard)->Owner();
    page->texIcon = kit::Texture("texIcon", panel, {-220.0f, 20.0f}, {170.0f, 170.0f});
    page->lbName = Ink("lbName", panel, {90.0f, 90.0f}, {400.0f, 36.0f}, 28);
    page->lbDesc = Ink("lbDesc", panel, {90.0f, 40.0f}, {400.0f, 60.0f}, 18);
    // The held text and the purchase row further down overlap (centres at y -30 and -40, both 30
    // high), so they are alternatives: the page shows one and hides the other.
    page->objHold = kit::Object("objHold", panel, {90.0f, -30.0f});
    page->lbHold = Ink("lbHold", page->objHold.Get(), {}, {400.0f, 30.0f}, 22);
    page->objHowToGet = kit::Object("objHowToGet", panel, {90.0f, -70.0f});
    page->lbHowToGet = Ink("lbHowToGet", page->objHowToGet.Get(), {}, {400.0f, 28.0f}, 18);
    page->objPurchase = kit::Object("objPurchase", panel, {90.0f, -40.0f});
    page->lbPurchase = Ink("lbPurchase", page->objPurchase.Get(), {-100.0f, 0.0f}, {180.0f, 30.0f}, 20);
    page->lbPrice = Ink("lbPrice", page->objPurchase.Get(), {60.0f, 0.0f}, {120.0f, 30.0f}, 22);
    page->objNotHold = kit::Object("objNotHold", panel);
    page->objCannotBuy = kit::Object("objCannotBuy", panel);
    // Hangs on the panel and not on objPurchase, so hiding the price does not take the button
    // away; its visibility is independent of the three text groups.
    CustomButton* get = Button("btnGet", panel, {210.0f, -100.0f}, {180.0f, 56.0f}, kRose);
    Ink("lbGet", get->Owner(), {}, {170.0f, 40.0f}, 22)->SetText("Get");
    kit::Bind(get, page, &UIDispatch::OnClickedGet);
}

GameObject* BuildPage(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIDispatch", parent);
    auto* page = root->AddComponent<UIDispatch>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.88f, 0.92f, 0.98f, 1.0f});
    page->lbTitle = Ink("lbTitle", root, {0.0f, 480.0f}, {500.0f, 50.0f}, 34);
    CustomButton* progress = Button("btnProgress", root, {-170.0f, 400.0f}, {280.0f, 64.0f}, kSky);
    page->lbProgress = Ink("lbProgress", progress->Owner(), {}, {260.0f, 40.0f}, 24);
    page->objProgressNew = Mark("objProgressNew", progress->Owner(), {130.0f, 26.0f}, {24.0f, 24.0f}, kRose, 6);
    kit::Bind(progress, page, &UIDispatch::OnClickedProgress);
    GameObject* mileage = kit::Sprite("mileage", root, {170.0f, 400.0f}, {260.0f, 64.0f}, kCard)->Owner();
    Ink("lbMileageCaption", mileage, {-50.0f, 0.0f}, {140.0f, 30.0f}, 18)->SetText("Stamps");
    page->lbMileage = Ink("lbMileage", mileage, {70.0f, 0.0f}, {110.0f, 36.0f}, 24);
    InfoPanel(root, page);
    // Fills the page's four tab arrays, which are empty references until this call.
    Tabs(root, {0.0f, 120.0f}, page, &UIDispatch::OnClickedCar, &UIDispatch::OnClickedTeamMate, page->objTabActive,
         page->objTabInactive, &page->lbTabActive, &page->lbTabInactive);
    // Centred at -240 with a height of 640, the list runs from y 80 down to -560, 8 units below
    // the tabs' lower edge at 120 - 32 = 88.
    page->reuseGrid = ItemGrid(root, {0.0f, -240.0f}, 640.0f);
    return kit::Finish(root);
}


// ---- the set-up popups ----

GameObject* Window(GameObject* root, Vec2 size, engine::Ref<engine::Label>& title) {
    // Popup content is hung on the window this returns, not on the root. The title comes back
    // through the parameter, so each popup's own lbTitle is set in the same call.
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    title = kit::PopupTitle(window, size);
    return window;
}

// Builds one of the two slots, left for 0 and right for 1. The same index selects the entry in
// every array of the popup and is what the tap reports, so these must stay in step.
void WearSlot(GameObject* window, UIPopupDispatchItemSelect* popup, int i) {
    const size_t at = static_cast<size_t>(i);
    GameObject* object = kit::Sprite("slot" + std::to_string(i), window, {i == 0 ? -130.0f : 130.0f, 40.0f},
                                     {220.0f, 260.0f}, kCard)->Owner();
    popup->objSlot[at] = object;
    // The cell's origin is moved towards the card's top left corner and its children are placed
    // from there: the icon at (100, -90) ends up at (0, 30) of the card.
    GameObject* cell = kit::Object("wearSlot", object, {-100.0f, 120.0f}, {200.0f, 200.0f});
    // The same component as in the list cells, but given just an icon, a count and a crown mark.
    // Its other references stay unset here, so code drawing this slot cannot count on a name or
    // rows.
    auto* slot = cell->AddComponent<CommonCompactWearSlot>();
    slot->texIcon = kit::Texture("texIcon", cell, {100.0f, -90.0f}, {150.0f, 150.0f});
    slot->lbCount = Ink("lbCount", cell, {100.0f, -185.0f}, {180.0f, 26.0f}, 18);
    slot->objTripleCrown = Mark("objTripleCrown", cell, {30.0f, -25.0f}, {40.0f, 40.0f}, Color{0.98f, 0.8f, 0.3f, 1.0f}, 6);
    popup->wearSlot[at] = slot;
    CustomButton* tap = kit::Button("btnSlot", object, {}, {220.0f, 260.0f});
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.05f});
    engine::Ref<UIPopupDispatchItemSelect> weak(popup);
    // A lambda instead of kit::Bind, because the handler needs to know which slot was tapped; the
    // event's own int is ignored. The reference is checked first, in case the popup has gone.
    tap->AddEvent([weak, i](int) { if (auto* live = weak.Get()) live->OnClickedWearSlot(i); }, tap->GetButtonIdx());
    // Five units larger than the card on every side and partly transparent, so the chosen slot
    // gets a coloured rim while its content stays readable.
    popup->objChoice[at] = Mark("objChoice", object, {0.0f, 0.0f}, {230.0f, 270.0f}, Color{0.62f, 0.8f, 0.95f, 0.45f}, 7);
    popup->objLock[at] = Mark("objLock", object, {}, {220.0f, 260.0f}, kDim, 9);
    popup->lbLock[at] = Ink("lbLock", popup->objLock[at].Get(), {}, {200.0f, 60.0f}, 18);
    // Ink leaves labels at depth 3, which the lock cover at 9 would hide; 10 brings the text back
    // on top.
    popup->lbLock[at]->SetDepth(10);
    popup->lbNumber[at] = Ink("lbNumber", object, {-85.0f, 105.0f}, {40.0f, 36.0f}, 26);
}

GameObject* BuildItemSelect(GameObject* parent) {
    const Vec2 size{620.0f, 700.0f};
    GameObject* root = kit::BeginRoot("UIPopupDispatchItemSelect", parent);
    auto* popup = root->AddComponent<UIPopupDispatchItemSelect>();
    GameObject* window = Window(root, size, popup->lbTitle);
    popup->lbDesc = Ink("lbDesc", window, {0.0f, 230.0f}, {560.0f, 60.0f}, 20);
    WearSlot(window, popup, 0);
    WearSlot(window, popup, 1);
    CustomButton* confirm = Button("btnConfirm", window, {0.0f, -260.0f}, {260.0f, 76.0f}, kRose, &popup->lbConfirm);
    // OnClickConfirm belongs to UIPopup, so the popup is passed as that base to match the class
    // named by the member pointer. The other two popups bind their confirm button the same way.
    kit::Bind(confirm, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    return kit::Finish(root);
}

void CrewSeat(GameObject* parent, UIPopupDispatchSelectDetail* popup, int i) {
    // Seats stand at x -110, 0 and 110; being 96 wide, they leave 14 units between them.
    GameObject* at = kit::Sprite("seat" + std::to_string(i), parent, {-110.0f + 110.0f * static_cast<float>(i), 0.0f},
                                 {96.0f, 96.0f}, kCard)->Owner();
    auto* seat = at->AddComponent<DispatchSelectDetailTeamMate>();
    seat->lbNumber = Ink("lbNumber", at, {-34.0f, 34.0f}, {24.0f, 24.0f}, 16);
    // The number is the seat's place counted from 1 and is written once here, as it does not
    // depend on who sits there.
    seat->lbNumber->SetText(std::to_string(i + 1));
    // The icon sits inside objActive, so emptying a seat hides the picture with it; objInactive is
    // a separate dim cover for the opposite state.
    seat->objActive = kit::Object("objActive", at);
    seat->texIcon = kit::Texture("texIcon", seat->objActive.Get(), {}, {84.0f, 84.0f});
    seat->objInactive = Mark("objInactive", at, {}, {96.0f, 96.0f}, kDim, 6);
    CustomButton* tap = kit::Button("btnSeat", at, {}, {96.0f, 96.0f});
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.05f});
    // The tap goes to the seat's own component, not to the popup, so the seat needs no index in
    // its handler.
    kit::Bind(tap, seat, &DispatchSelectDetailTeamMate::OnClickedSlot);
    // A seat's index in the list is the order of these calls, so CrewSeat must be called with 0,
    // 1, 2 in turn, as Estimate does.
    popup->teammateSlots.emplace_back(seat);
}

void Estimate(GameObject* window, UIPopupDispatchSelectDetail* popup) {
    GameObject* box = kit::Sprite("estimate", window, {0.0f, 210.0f}, {640.0f, 230.0f}, kCard)->Owner();
    popup->texCar = kit::Texture("texCar", box, {-230.0f, 20.0f}, {150.0f, 150.0f});
    popup->lbDestinationCaption = Ink("lbDestinationCaption", box, {-230.0f, -80.0f}, {160.0f, 24.0f}, 15);
    popup->lbDestination = Ink("lbDestination", box, {-230.0f, -102.0f}, {160.0f, 24.0f}, 18);
    GameObject* seats = kit::Object("seats", box, {60.0f, 50.0f});
    for (int i = 0; i < 3; ++i) {
        CrewSeat(seats, popup, i);
    }
    CustomButton* reset = Button("btnReset", box, {260.0f, 50.0f}, {90.0f, 56.0f}, kGrey);
    Ink("lbReset", reset->Owner(), {}, {80.0f, 30.0f}, 16)->SetText("Reset");
    kit::Bind(reset, popup, &UIPopupDispatchSelectDetail::OnClickedReset);
    const char* names[] = {"lbDuration", "lbWear", "lbCoin", "lbMileage"};
    const char* captions[] = {"Time", "Wears", "Coins", "Stamps"};
    // Addresses of the popup's references, so the loop can fill them by index. The three arrays
    // run in parallel: a figure added to one needs its entry in the others and a higher loop
    // bound.
    engine::Ref<engine::Label>* fields[] = {&popup->lbDuration, &popup->lbWear, &popup->lbCoin, &popup->lbMileage};
    for (int i = 0; i < 4; ++i) {
        // Two columns and two rows, filled row by row: i % 2 picks the column and i / 2 the row.
        // For i = 3 the point is (-30 + 150, -30 - 44) = (120, -74), with the caption 40 to its
        // left and the value 40 to its right.
        const Vec2 at{-30.0f + 150.0f * static_cast<float>(i % 2), -30.0f - 44.0f * static_cast<float>(i / 2)};
        Ink(std::string(captions[i]), box, {at.x - 40.0f, at.y}, {80.0f, 26.0f}, 15)->SetText(captions[i]);
        *fields[i] = Ink(names[i], box, {at.x + 40.0f, at.y}, {110.0f, 30.0f}, 20);
    }
}

GameObject* BuildSelectDetail(GameObject* parent) {
    const Vec2 size{680.0f, 1180.0f};
    GameObject* root = kit::BeginRoot("UIPopupDispatchSelectDetail", parent);
    auto* popup = root->AddComponent<UIPopupDispatchSelectDetail>();
    GameObject* window = Window(root, size, popup->lbTitle);
    popup->lbSubTitle = Ink("lbSubTitle", window, {0.0f, 470.0f}, {600.0f, 30.0f}, 18);
    // The strip lies at depth 2, just under its label at 3. The label is its child, so hiding the
    // strip on ordinary days hides the text too.
    popup->objLuckyday = Mark("objLuckyday", window, {0.0f, 360.0f}, {300.0f, 36.0f}, Color{0.75f, 0.92f, 0.82f, 1.0f}, 2);
    popup->lbLuckyday = Ink("lbLuckyday", popup->objLuckyday.Get(), {}, {290.0f, 30.0f}, 16);
    Estimate(window, popup);
    Tabs(window, {0.0f, 55.0f}, popup, &UIPopupDispatchSelectDetail::OnClickedCar,
         &UIPopupDispatchSelectDetail::OnClickedTeamMate, popup->objTabActive, popup->objTabInactive, &popup->lbTab,
         &popup->lbTabInactive);
    // Second names for two objects Tabs has just made, not new widgets. The lines must stay after
    // that call, or they would copy empty references.
    popup->objCarInactive = popup->objTabInactive[0];
    popup->objTeamMateInactive = popup->objTabInactive[1];
    // Shorter than the page's list to leave room for the buttons: it ends at -215 - 230 = -445,
    // above their upper edge at -510 + 38 = -472.
    popup->reuseGrid = ItemGrid(window, {0.0f, -215.0f}, 460.0f);
    CustomButton* back = Button("btnBack", window, {-160.0f, -510.0f}, {260.0f, 76.0f}, kGrey, &popup->lbBack);
    kit::Bind(back, popup, &UIPopupDispatchSelectDetail::OnClickedBack);
    CustomButton* confirm = Button("btnConfirm", window, {160.0f, -510.0f}, {260.0f, 76.0f}, kRose, &popup->lbConfirm);
    kit::Bind(confirm, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    return kit::Finish(root);
}

void Option(GameObject* window, UIPopupDispatchInfo* popup, int i) {
    const size_t at = static_cast<size_t>(i);
    // Rows go downwards from y 130 in steps of 120, so the three stand at 130, 10 and -110 with 20
    // units between them.
    GameObject* row = kit::Sprite("option" + std::to_string(i), window, {0.0f, 130.0f - 120.0f * static_cast<float>(i)},
                                  {560.0f, 100.0f}, kCard)->Owner();
    CustomButton* tap = kit::Button("btnOption", row, {}, {560.0f, 100.0f});
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.05f});
    engine::Ref<UIPopupDispatchInfo> weak(popup);
    // The row passes its own index, which is also its place in the popup's three option arrays.
    tap->AddEvent([weak, i](int) { if (auto* live = weak.Get()) live->OnClickedOption(i); }, tap->GetButtonIdx());
    popup->lbOption[at] = Ink("lbOption", row, {30.0f, 0.0f}, {460.0f, 80.0f}, 18);
    popup->objOptionChoice[at] = Mark("objChoice", row, {-245.0f, 0.0f}, {40.0f, 40.0f}, kSky, 5);
    // At depth 8 the lock covers the whole row, including the choice mark at 5, so a locked option
    // looks dimmed whether or not it is marked.
    popup->objOptionLock[at] = Mark("objLock", row, {}, {560.0f, 100.0f}, kDim, 8);
}

GameObject* BuildInfo(GameObject* parent) {
    const Vec2 size{620.0f, 800.0f};
    GameObject* root = kit::BeginRoot("UIPopupDispatchInfo", parent);
    auto* popup = root->AddComponent<UIPopupDispatchInfo>();
    GameObject* window = Window(root, size, popup->lbTitle);
    popup->lbDesc = Ink("lbDesc", window, {0.0f, 290.0f}, {560.0f, 50.0f}, 20);
    // A plain parent for the caption and the count, so both are placed from one point and move
    // together.
    GameObject* stamps = kit::Object("mileage", window, {0.0f, 230.0f});
    Ink("lbMileageCaption", stamps, {-60.0f, 0.0f}, {160.0f, 30.0f}, 18)->SetText("Stamps held");
    popup->lbMileageCount = Ink("lbMileageCount", stamps, {70.0f, 0.0f}, {100.0f, 30.0f}, 22);
    for (int i = 0; i < 3; ++i) {
        Option(window, popup, i);
    }
    CustomButton* back = Button("btnBack", window, {-150.0f, -320.0f}, {240.0f, 76.0f}, kGrey, &popup->lbBack);
    kit::Bind(back, popup, &UIPopupDispatchInfo::OnClickedBack);
    CustomButton* confirm = Button("btnConfirm", window, {150.0f, -320.0f}, {240.0f, 76.0f}, kRose, &popup->lbConfirm);
    kit::Bind(confirm, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    return kit::Finish(root);
}

}  // namespace

// The one way out of the unnamed namespace above. It only pairs keys with builder functions and
// builds nothing itself: the cell is keyed by its path, the page and popups by their enum values.
// A new template here needs a row, or nothing can reach its builder.
std::vector<UITemplateRow> DispatchRows() {
    return {
        {kItemCell, BuildItemCell},
        UITemplateRow::Page(eUIPage::UIDispatch, BuildPage),
        UITemplateRow::Popup(eUIPopup::UIPopupDispatchItemSelect, BuildItemSelect),
        UITemplateRow::Popup(eUIPopup::UIPopupDispatchSelectDetail, BuildSelectDetail),
        UITemplateRow::Popup(eUIPopup::UIPopupDispatchInfo, BuildInfo),
    };
}

}  // namespace AcademyTemplates
