/*
 * Builds the dress room's object trees in code: the page, the cells that fill its lists, the
 * styled character and three popups. A builder typically opens a root, adds the component that
 * runs it, hangs sprites, labels and buttons below, stores them in the component's fields, binds
 * the taps and closes with kit::Finish. Builders reach one another through template paths: the
 * page, the look cells and the save slots instantiate the character, and the page and the
 * wear-need popup use the square wear cell. The page's steps share UIDressRoom fields, so a step
 * that hangs pieces under topUI or movableObject must follow the one that creates it.
 */
#include "dressroom/DressRoomTemplates.h"

#include <string>
#include <tuple>

#include "ui/CommonMiniWearSlot.h"
#include "ui/CommonWearSlot.h"
#include "engine/widgets/touch_listener.h"
#include "dressroom/DressRoomCells.h"
#include "dressroom/UIDressRoom.h"
#include "dressroom/UIPopupSetSave.h"
#include "dressroom/UIPopupWearNeed.h"
#include "engine/templates.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/panel.h"
#include "tables/UtilsTables.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kCell{0.99f, 0.96f, 0.97f, 1.0f};
constexpr Color kMark{0.92f, 0.35f, 0.52f, 1.0f};
// Half transparent, so the piece it covers still shows through; used for the inactive, disabled
// and not-owned looks.
constexpr Color kCover{0.2f, 0.2f, 0.2f, 0.5f};
constexpr Color kPanel{1.0f, 1.0f, 1.0f, 0.85f};
// Shared by the square cells, by the grids of the page and the wear-need popup, and by the page's
// slotSize. The pieces inside the cells are placed with fixed numbers, so a new size here means
// moving those as well.
constexpr Vec2 kWearCell{150.0f, 150.0f};
constexpr Vec2 kBaseCell{150.0f, 110.0f};

// A cell root pivoted at its top-left corner, as the recycling grid places cells.
GameObject* CellRoot(const std::string& name, GameObject* parent, Vec2 size) {
    // With the pivot at {0, 1} the root's origin is its top-left corner. Pieces hung directly
    // under it therefore take positive x to the right and negative y downwards.
    GameObject* root = kit::BeginRoot(name, parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    widget->SetPivot({0.0f, 1.0f});
    return root;
}

// Centre of a cell measured from its top-left corner, which is why y is negated: {150, 110} gives
// {75, -55}.
Vec2 Middle(Vec2 size) { return {size.x * 0.5f, -size.y * 0.5f}; }

// A whole-cell touch area over a cell's pieces.
CustomButton* CellButton(GameObject* root, Vec2 size) {
    // The area is 6 units smaller than the cell each way, so a 150-unit cell gets a 144-unit
    // button with a 3-unit rim, which keeps neighbouring cells visibly apart. The button comes
    // back unbound; each builder ties it to its own slot type.
    CustomButton* touch = kit::Button("btnSlot", root, Middle(size), {size.x - 6.0f, size.y - 6.0f});
    touch->Owner()->GetComponent<engine::Sprite>()->SetColor(kCell);
    return touch;
}

// A flat badge or cover at depth 3, over the icons and names that the cells put at depth 2. A
// label meant to be read on top of a mark needs depth 4. The object is returned instead of the
// sprite because the slots keep objects for these pieces.
GameObject* Mark(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, Color color) {
    engine::Sprite* sprite = kit::Sprite(name, parent, at, size, color);
    sprite->SetDepth(3);
    return sprite->Owner();
}

}  // namespace

// The styled character on its own; the page's and the cells' characters are copies of it.
GameObject* DressRoomTemplates::BuildCharacter(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIMultiRoleCharacter", parent);
    // Every scale passed to Character() works on this size: 0.12 gives about 46 by 120, which fits
    // a 150-unit cell, and 0.13 gives about 49 by 130 for a save slot. A change here resizes the
    // figure in all of them.
    root->GetTransform().size = {380.0f, 1000.0f};
    root->AddComponent<UIMultiRoleCharacter>();
    return kit::Finish(root);
}

// Places a scaled copy of the character template under a parent and returns its component, so that
// the caller can store it in a field. The template path must resolve before a page, look cell or
// save slot is built.
static UIMultiRoleCharacter* Character(GameObject* parent, Vec2 at, float scale) {
    GameObject* copy = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", parent);
    copy->GetTransform().localPosition = at;
    copy->GetTransform().localScale = {scale, scale};
    return copy->GetComponent<UIMultiRoleCharacter>();
}

// A cell's press, its release and a drag go to the cell as well as its tap: the page times a long
// press for the item detail and shows its scroll bar while a cell is dragged.
template <class Cell>
static void HearHolds(CustomButton* touch, Cell* slot) {
    // The listener sits on the button's own object, so holds and drags are heard over exactly the
    // area that takes the tap. Cell can be any type that has the four handlers called below.
    engine::TouchListener* held = engine::TouchListener::Get(*touch->Owner());
    // The callbacks hold a Ref and not a bare pointer, and look the cell up on each event. Once
    // the cell is gone the lookup gives null and the event is dropped.
    engine::Ref<Cell> weak(slot);
    held->onPress = [weak](bool pressed, const engine::TouchEvent&) {
        if (Cell* live = weak.Get()) {
            // One callback serves both edges of a touch: true when the finger goes down, false
            // when it lifts.
            pressed ? live->OnPressSlot() : live->OnReleaseSlot();
        }
    };
    held->onDragStart = [weak](const engine::TouchEvent&) {
        if (Cell* live = weak.Get()) {
            live->OnDragStartSlot();
        }
    };
    held->onDragEnd = [weak](const engine::TouchEvent&) {
        if (Cell* live = weak.Get()) {
            live->OnDragEndSlot();
        }
    };
}

// The dress room's square wear cell: the shared compact wear slot in the grid's column.
GameObject* DressRoomTemplates::BuildWearCell(GameObject* parent) {
    // Two full-size groups lie on top of each other: objItemPart with the icon and its badges, and
    // objNamePart with nothing but a text. Keeping them apart lets the slot switch the whole face
    // of the cell through two objects.
    GameObject* root = CellRoot("DressRoomWearSlot", parent, kWearCell);
    auto* slot = root->AddComponent<CommonCompactWearSlot>();
    CustomButton* wearTouch = CellButton(root, kWearCell);
    kit::Bind(wearTouch, slot, &CommonCompactWearSlot::OnClickSlot);
    HearHolds(wearTouch, slot);
    // This group's origin is the middle of the cell, so the pieces below count from the centre and
    // not from the corner. The icon at {0, 14} lies at {75, -61} from the cell's top-left corner.
    slot->objItemPart = kit::Object("objItemPart", root, Middle(kWearCell), kWearCell);
    GameObject* item = slot->objItemPart.Get();
    slot->texIcon = kit::Texture("texIcon", item, {0.0f, 14.0f}, {96.0f, 96.0f});
    slot->texIcon->SetDepth(2);
    slot->lbName = kit::Label("lbName", item, {0.0f, -56.0f}, {140.0f, 26.0f}, 16);
    slot->lbName->SetDepth(2);
    slot->lbCount = kit::Label("lbCount", item, {48.0f, -30.0f}, {50.0f, 24.0f}, 16);
    slot->lbCount->SetDepth(2);
    slot->objPutOn = Mark("objPutOn", item, {54.0f, 54.0f}, {26.0f, 26.0f}, kMark);
    slot->objNew = Mark("objNew", item, {-58.0f, 58.0f}, {16.0f, 16.0f}, Color{0.95f, 0.2f, 0.3f, 1.0f});
    slot->objHeld = Mark("objHeld", item, {-54.0f, -30.0f}, {18.0f, 18.0f}, Color{0.4f, 0.7f, 0.4f, 1.0f});
    // Same place and size as texIcon, so the cover dims the icon alone and leaves the name
    // readable. Its label is a child and comes and goes with it; depth 4 lifts the text over the
    // cover's 3.
    slot->objNotOwned = Mark("objNotOwned", item, {0.0f, 14.0f}, {96.0f, 96.0f}, kCover);
    slot->lbNotOwned = kit::Label("lbNotOwned", slot->objNotOwned.Get(), {}, {96.0f, 30.0f}, 14);
    slot->lbNotOwned->SetDepth(4);
    // Lies over the spot of lbCount and at a higher depth, so the count is covered while this
    // badge shows.
    slot->objShortCut = Mark("objShortCut", item, {40.0f, -30.0f}, {60.0f, 22.0f}, kMark);
    slot->lbShortCut = kit::Label("lbShortCut", slot->objShortCut.Get(), {}, {60.0f, 22.0f}, 12);
    slot->lbShortCut->SetDepth(4);
    slot->objPoseMark = Mark("objPoseMark", item, {-54.0f, 34.0f}, {14.0f, 14.0f}, Color{0.5f, 0.4f, 0.9f, 1.0f});
    slot->objNamePart = kit::Object("objNamePart", root, Middle(kWearCell), kWearCell);
    slot->lbNamePart = kit::Label("lbNamePart", slot->objNamePart.Get(), {}, {140.0f, 40.0f}, 18);
    return kit::Finish(root);
}

// The lower text cell. Its pieces hang straight under the root and count from the top-left corner,
// unlike those inside the wear cell's groups.
GameObject* DressRoomTemplates::BuildBaseCell(GameObject* parent) {
    GameObject* root = CellRoot("UIDressRoomBaseSlot", parent, kBaseCell);
    auto* slot = root->AddComponent<UIDressRoomBaseSlot>();
    kit::Bind(CellButton(root, kBaseCell), slot, &UIDressRoomBaseSlot::OnClickBaseSlot);
    slot->nameLbl = kit::Label("nameLbl", root, Middle(kBaseCell), {140.0f, 40.0f}, 22);
    slot->nameLbl->SetDepth(2);
    slot->objectIcon = kit::Icon("objectIcon", root, {20.0f, -20.0f}, {24.0f, 24.0f});
    slot->objectIcon->SetDepth(2);
    slot->fxPivot = Mark("fxPivot", root, {130.0f, -16.0f}, {16.0f, 16.0f}, Color{1.0f, 0.8f, 0.2f, 1.0f});
    // Spans the entire cell at depth 3, which dims the name and the icon at depth 2 along with the
    // button face.
    slot->inactiveObj = Mark("inactiveObj", root, Middle(kBaseCell), kBaseCell, kCover);
    return kit::Finish(root);
}

// Shared body of the skin and backdrop cells. Slot must offer OnClickBaseSlot, objectIcon, nameLbl
// and activeIcon; a type lacking one of them fails to compile here.
template <class Slot>
static GameObject* BuildIconCell(const char* name, GameObject* parent) {
    GameObject* root = CellRoot(name, parent, kWearCell);
    auto* slot = root->AddComponent<Slot>();
    kit::Bind(CellButton(root, kWearCell), slot, &Slot::OnClickBaseSlot);
    // The icon's lower edge is at -60 - 45 = -105 and the name's upper edge at -128 + 13 = -115,
    // which leaves 10 units between them.
    slot->objectIcon = kit::Texture("objectIcon", root, {75.0f, -60.0f}, {90.0f, 90.0f});
    slot->objectIcon->SetDepth(2);
    slot->nameLbl = kit::Label("nameLbl", root, {75.0f, -128.0f}, {140.0f, 26.0f}, 16);
    slot->nameLbl->SetDepth(2);
    slot->activeIcon = Mark("activeIcon", root, {128.0f, -20.0f}, {24.0f, 24.0f}, kMark);
    return kit::Finish(root);
}

// Shared body of the two set cells, which show a small dressed character where the icon cells show
// a picture. The tap goes to the same handler name, OnClickBaseSlot.
template <class Slot>
static GameObject* BuildLookCell(const char* name, GameObject* parent) {
    GameObject* root = CellRoot(name, parent, kWearCell);
    auto* slot = root->AddComponent<Slot>();
    kit::Bind(CellButton(root, kWearCell), slot, &Slot::OnClickBaseSlot);
    // Scale 0.12 turns the 1000-unit figure into 120 units, leaving room for the name line at the
    // foot of the cell.
    slot->character = Character(root, {75.0f, -68.0f}, 0.12f);
    slot->nameLbl = kit::Label("nameLbl", root, {75.0f, -136.0f}, {140.0f, 24.0f}, 16);
    slot->nameLbl->SetDepth(2);
    // Only some slot types have an objActive field. The check is made at compile time and depends
    // on Slot, so for a type without the field the mark is left out instead of breaking the build.
    if constexpr (requires { slot->objActive; }) {
        slot->objActive = Mark("objActive", root, {128.0f, -20.0f}, {24.0f, 24.0f}, kMark);
    }
    return kit::Finish(root);
}

// The wide cell with prices. It has two price layouts on one spot, objPrice for a single price and
// objDualPrice for two, each under its own object so that a whole layout can be switched at once.
// Taps, holds and drags go to the slot as in the square wear cell.
GameObject* DressRoomTemplates::BuildPricedCell(GameObject* parent) {
    const Vec2 size{300.0f, 150.0f};
    GameObject* root = CellRoot("CommonWearSlot", parent, size);
    auto* slot = root->AddComponent<CommonWearSlot>();
    CustomButton* touch = CellButton(root, size);
    kit::Bind(touch, slot, &CommonWearSlot::OnClickSlot);
    HearHolds(touch, slot);
    slot->texIcon = kit::Texture("texIcon", root, {60.0f, -70.0f}, {96.0f, 96.0f});
    slot->lbName = kit::Label("lbName", root, {200.0f, -40.0f}, {180.0f, 30.0f}, 18);
    slot->objPrice = kit::Object("objPrice", root, {200.0f, -100.0f});
    slot->texPriceIcon = kit::Texture("texPriceIcon", slot->objPrice.Get(), {-50.0f, 0.0f}, {28.0f, 28.0f});
    slot->lbPrice = kit::Label("lbPrice", slot->objPrice.Get(), {20.0f, 0.0f}, {110.0f, 28.0f}, 18);
    // Stands exactly where texPriceIcon stands, as a text in place of the currency picture. The
    // slot keeps the label's object, since it is shown or hidden as a piece.
    slot->objDollar = kit::Label("objDollar", slot->objPrice.Get(), {-50.0f, 0.0f}, {28.0f, 28.0f}, 18)->Owner();
    slot->objDualPrice = kit::Object("objDualPrice", root, {200.0f, -100.0f});
    slot->texPriceIcon1 = kit::Texture("texPriceIcon1", slot->objDualPrice.Get(), {-70.0f, 0.0f}, {24.0f, 24.0f});
    slot->lbPrice1 = kit::Label("lbPrice1", slot->objDualPrice.Get(), {-30.0f, 0.0f}, {60.0f, 24.0f}, 16);
    // The second price has its own group, so it can be hidden while the first stays. Offsets add
    // up through the parents: lbPrice2 is centred at 200 + 40 + 30 = 270 and, 60 wide, ends
    // exactly at the cell's right edge of 300.
    slot->objSecondPrice = kit::Object("objSecondPrice", slot->objDualPrice.Get(), {40.0f, 0.0f});
    slot->texPriceIcon2 = kit::Texture("texPriceIcon2", slot->objSecondPrice.Get(), {-10.0f, 0.0f}, {24.0f, 24.0f});
    slot->lbPrice2 = kit::Label("lbPrice2", slot->objSecondPrice.Get(), {30.0f, 0.0f}, {60.0f, 24.0f}, 16);
    slot->objHeld = Mark("objHeld", root, {20.0f, -20.0f}, {20.0f, 20.0f}, kMark);
    slot->objHeldCount = kit::Object("objHeldCount", root, {100.0f, -130.0f});
    slot->lbHeldCount = kit::Label("lbHeldCount", slot->objHeldCount.Get(), {}, {40.0f, 20.0f}, 14);
    slot->objHaveDesign = kit::Object("objHaveDesign", root, {200.0f, -130.0f});
    slot->lbHaveDesign = kit::Label("lbHaveDesign", slot->objHaveDesign.Get(), {}, {160.0f, 20.0f}, 12);
    slot->objHaveWear = kit::Object("objHaveWear", root, {200.0f, -142.0f});
    slot->lbHaveWear = kit::Label("lbHaveWear", slot->objHaveWear.Get(), {}, {160.0f, 20.0f}, 12);
    slot->objDesignPaper = Mark("objDesignPaper", root, {100.0f, -20.0f}, {20.0f, 20.0f}, kMark);
    // Both glows share the icon's centre and reach 2 units past it on every side. Their alpha of
    // 0.3 lets the icon show through although they are drawn over it.
    slot->objDesignMakeFx = Mark("objDesignMakeFx", root, {60.0f, -70.0f}, {100.0f, 100.0f}, Color{1, 1, 0.6f, 0.3f});
    slot->objSoulMakeFx = Mark("objSoulMakeFx", root, {60.0f, -70.0f}, {100.0f, 100.0f}, Color{0.6f, 1, 1, 0.3f});
    // Covers the full cell, prices included, and carries its own text as a child.
    slot->objInactive = Mark("objInactive", root, Middle(size), size, kCover);
    slot->lbInactive = kit::Label("lbInactive", slot->objInactive.Get(), {}, {280.0f, 40.0f}, 18);
    return kit::Finish(root);
}

// The smallest cell, 90 by 90. It listens for taps only: HearHolds is not called, so a long press
// or a drag does not reach this slot.
GameObject* DressRoomTemplates::BuildMiniCell(GameObject* parent) {
    const Vec2 size{90.0f, 90.0f};
    GameObject* root = CellRoot("CommonMiniWearSlot", parent, size);
    auto* slot = root->AddComponent<CommonMiniWearSlot>();
    kit::Bind(CellButton(root, size), slot, &CommonMiniWearSlot::OnClick);
    slot->texIcon = kit::Texture("texIcon", root, Middle(size), {70.0f, 70.0f});
    slot->objIconPlace = kit::Object("objIconPlace", root, Middle(size));
    slot->lbCount = kit::Label("lbCount", root, {60.0f, -76.0f}, {50.0f, 20.0f}, 14);
    slot->objGot = Mark("objGot", root, {76.0f, -14.0f}, {18.0f, 18.0f}, kMark);
    slot->objInactive = Mark("objInactive", root, Middle(size), size, kCover);
    slot->objInfo = kit::Object("objInfo", root, {14.0f, -14.0f});
    return kit::Finish(root);
}

// A sub-button: its label, and the two looks "Enable" and "Disable".
// The side buttons' signs, by eSubBtn: search, favourites, sets, saved looks, skin, backdrop,
// reset, undo, share.
constexpr const char* kSubButtonSigns[UIDressRoom::kSubButtonCount] = {
    "icon_search", "icon_favourite", "icon_outfit_set", "icon_saved_looks", "icon_skin",
    "icon_backdrop", "icon_reset", "icon_undo", "icon_share"};

// A sign above a side button's word.
static GameObject* SubButtonSign(const std::string& name, GameObject* button, const char* sign,
                                 Color tint = Color{1.0f, 1.0f, 1.0f, 1.0f}) {
    // Placed 10 units above the button's middle to leave room for the word at -22. Depth 3 keeps
    // the sign over the Enable and Disable faces at depth 1.
    engine::Sprite* sprite = kit::Sprite(name, button, {0.0f, 10.0f}, {38.0f, 38.0f}, tint);
    sprite->SetAtlasName(kit::kControlsAtlas);
    sprite->SetSpriteName(sign);
    sprite->SetDepth(3);
    return sprite->Owner();
}

// Makes one button of the side bar with both of its faces, and files its object and label in the
// page's arrays. The object is returned so that the bar can hang extra signs on the undo button.
static GameObject* SubButton(UIDressRoom* page, GameObject* bar, int index, Vec2 at) {
    CustomButton* button = kit::Button("subButton" + std::to_string(index), bar, at, {84.0f, 70.0f});
    GameObject* object = button->Owner();
    kit::Sprite("Enable", object, {}, {84.0f, 70.0f}, kMark)->SetDepth(1);
    kit::Sprite("Disable", object, {}, {84.0f, 70.0f}, Color{0.85f, 0.8f, 0.82f, 1.0f})->SetDepth(1);
    engine::Label* label = kit::Label("label", object, {0.0f, -22.0f}, {84.0f, 24.0f}, 14);
    label->SetDepth(2);
    // Undo draws its own undo and redo looks (AddSubButtonBar); every other button its sign.
    if (index != static_cast<int>(UIDressRoom::eSubBtn::undo)) {
        // The table is indexed by eSubBtn and sized by kSubButtonCount. A new button needs its
        // sign at the same position; if the count grows without one, the last entries are null
        // pointers.
        SubButtonSign("icon", object, kSubButtonSigns[index]);
    }
    // Entries are appended, so a button's place in both arrays equals its index only because the
    // bar builds the buttons in rising order from 0.
    page->subButtonObjArr.emplace_back(object);
    page->subButtonLabelArr.emplace_back(label);
    engine::Ref<UIDressRoom> weak(page);
    // The callback ignores the number it is handed and passes on the index captured when the
    // button was made. If the page has gone by then, the tap does nothing.
    button->AddEvent(
        [weak, index](int) {
            if (UIDressRoom* live = weak.Get()) {
                live->OnClickSubBtn(index);
            }
        },
        button->GetButtonIdx());
    return object;
}

// A finishing control at the foot of the page: shown and hidden through its own object.
static engine::Label* FootButton(GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                          engine::Ref<GameObject>& object) {
    // Hands back two things: the button's object through the reference and its caption as the
    // result. Callers bind the tap afterwards through the field filled here, so the bind must come
    // after this call.
    CustomButton* button = kit::Button(name, parent, at, size, "label");
    object = button->Owner();
    return kit::Caption(button, "label");
}

namespace {

// The backdrop takes the background taps that step the menu back.
void AddBackdrop(GameObject* root, UIDressRoom* page) {
    engine::Texture* backdrop = kit::Texture("bgTexture", root, {}, {720.0f, 1280.0f});
    // The picture is not made by kit::Button, so the collider and the button that let it take taps
    // are added by hand.
    backdrop->Owner()->AddComponent<Collider2D>();
    auto* tap = backdrop->Owner()->AddComponent<CustomButton>();
    kit::Bind(tap, page, &UIDressRoom::OnClickDressroomBackGround);
    // Both fields name the same texture, so a change made through one is seen through the other.
    page->bgTexture = backdrop;
    page->backgroundTexture = backdrop;
    // The bottom-right corner of the 720 by 1280 backdrop, counted from the middle of the page.
    page->bottomTr = kit::Object("bottomTr", root, {360.0f, -640.0f});
}

void AddCharacterAndInfo(GameObject* root, UIDressRoom* page) {
    // The figure stands 81 units left of the middle, clear of the wear menu on the right. The pose
    // button, the main foot buttons and the parts mirror use the same x of -81, so they should
    // move together.
    page->multiRoleCharacterObj = kit::Object("multiRoleCharacterObj", root, {-81.0f, -2.0f});
    page->character = Character(page->multiRoleCharacterObj.Get(), {}, 1.0f);

    // Parent of the tabs, the side button bar and the search objects, which later steps add. It
    // has to exist before those steps run.
    page->topUI = kit::Object("topUI", root);
    page->goDressroomInfo = kit::Sprite("goDressroomInfo", page->topUI.Get(), {-100.0f, 410.0f},
                                        {380.0f, 50.0f}, kPanel)->Owner();
    page->dressroomInfoLabel = kit::Label("lbInfo", page->goDressroomInfo.Get(), {}, {370.0f, 44.0f}, 20);
    page->dressroomInfoLabel->SetDepth(1);
    page->stageAttrObj = kit::Object("stageAttrObj", page->topUI.Get(), {-100.0f, 360.0f});
    for (int i = 0; i < 2; ++i) {
        // The two badges are centred at -60 and 60; being 110 wide, they leave a gap of 10 between
        // them.
        engine::Sprite* badge = kit::Sprite("stageAttr" + std::to_string(i), page->stageAttrObj.Get(),
                                            {-60.0f + 120.0f * i, 0.0f}, {110.0f, 36.0f});
        auto* attribute = badge->Owner()->AddComponent<CommonAttribute>();
        attribute->attrSprite = badge;
        attribute->attrLabel = kit::Label("label", badge->Owner(), {}, {106.0f, 32.0f}, 16);
        attribute->attrLabel->SetDepth(1);
        page->stageAttrSlotArr.emplace_back(attribute);
    }
}

// The type tabs across the top: positions 0 to 10, hair (1) to makeup (8) first, then
// ground (10), the decoration row's fold tab (9) and items (11).
void AddTypeTabs(UIDressRoom* page) {
    GameObject* tabs = kit::Object("typeTabs", page->topUI.Get(), {0.0f, 470.0f});
    for (int i = 0; i < UIDressRoom::kTypeTabCount; ++i) {
        // Turns a position into a category. Positions 0 to 7 give 1 to 8, position 8 gives 10,
        // position 9 gives 9, and position 10 falls through to i + 1 = 11.
        const int firstCategory = i == 8 ? 10 : (i == 9 ? 9 : i + 1);
        // Tabs are 46 wide at a step of 50, so position 0 is at -335 and position 10 at 165.
        CustomButton* tab = kit::Button("typeTab" + std::to_string(firstCategory), tabs,
                                        {-335.0f + 50.0f * i, 0.0f}, {46.0f, 46.0f});
        GameObject* object = tab->Owner();
        // The four arrays filled here run by position, not by category: category 10 is found at
        // index 8. Each tab must add one entry to each array, or the later tabs would light the
        // wrong pieces.
        page->typeActiveObjArr.emplace_back(kit::Sprite("active", object, {}, {46.0f, 46.0f}, kMark)->Owner());
        page->typeInActiveObjArr.emplace_back(
            kit::Sprite("inactive", object, {}, {46.0f, 46.0f}, Color{0.97f, 0.9f, 0.93f, 1.0f})->Owner());
        page->typeDisableObjArr.emplace_back(Mark("disable", object, {}, {46.0f, 46.0f}, kCover));
        page->typeFxPivot.emplace_back(Mark("fx", object, {22.0f, 22.0f}, {12.0f, 12.0f}, Color{1, 0.8f, 0.2f, 1}));
        // The type's own icon, as the closet's category column shows it.
        kit::Icon("icon", object, {}, {36.0f, 36.0f}, Utils::GetTypeIconName(firstCategory))
            ->SetDepth(2);
        engine::Ref<UIDressRoom> weak(page);
        // Passes the category and not the position, so the page need not know the order of the
        // tabs.
        tab->AddEvent(
            [weak, firstCategory](int) {
                if (UIDressRoom* live = weak.Get()) {
                    live->OnClickTypeButton(firstCategory);
                }
            },
            tab->GetButtonIdx());
    }
}

// The decoration row that the decoration tab folds out under the type tabs: one sub-tab per
// category of the decoration type, in the type row's order (the page indexes its looks by it).
void AddDecoTabs(UIDressRoom* page) {
    // Lies 50 units under the type tabs: their lower edge is at 470 - 23 = 447 and this row's
    // upper edge at 420 + 20 = 440.
    GameObject* row = kit::Object("decoTabs", page->topUI.Get(), {0.0f, 420.0f});
    page->decoCategoryRow = row;
    // The tables are read while the page is being built, so they have to be loaded by then; rows
    // that arrive later add no tabs.
    const auto& types = TableManager::Instance().typeDataDic;
    const auto deco = types.find(9);
    const std::vector<int> none;
    // When the table has no type 9, the empty list stands in, the loop makes no tabs and the row
    // stays empty.
    const std::vector<int>& categories = deco != types.end() ? deco->second.reversion_id_list : none;
    for (size_t i = 0; i < categories.size(); ++i) {
        const int category = categories[i];
        // The step of 70 leaves 4 units between tabs 66 wide; the fourth tab, i = 3, is centred at
        // -335 + 210 = -125. The row is as long as the table makes it, with no wrapping.
        CustomButton* tab = kit::Button("decoTab" + std::to_string(category), row,
                                        {-335.0f + 70.0f * static_cast<float>(i), 0.0f}, {66.0f, 40.0f});
        GameObject* object = tab->Owner();
        // As with the type tabs, these arrays count by place in the list, while the tap below
        // sends the category id.
        page->decoActiveObjArr.emplace_back(kit::Sprite("active", object, {}, {66.0f, 40.0f}, kMark)->Owner());
        page->decoInActiveObjArr.emplace_back(
            kit::Sprite("inactive", object, {}, {66.0f, 40.0f}, Color{0.97f, 0.9f, 0.93f, 1.0f})->Owner());
        page->decoDisableObjArr.emplace_back(Mark("disable", object, {}, {66.0f, 40.0f}, kCover));
        page->decoFxPivot.emplace_back(Mark("fx", object, {30.0f, 18.0f}, {10.0f, 10.0f}, Color{1, 0.8f, 0.2f, 1}));
        const auto& names = TableManager::Instance().categoryDataDic;
        const auto name = names.find(category);
        // A category missing from the table still gets its tab, only with an empty caption, so the
        // arrays keep the same length as the list.
        kit::Label("label", object, {}, {62.0f, 36.0f}, 14)
            ->SetText(name != names.end() ? TableManager::Instance().GetString(name->second.language_id)
                                          : std::string());
        engine::Ref<UIDressRoom> weak(page);
        tab->AddEvent(
            [weak, category](int) {
                if (UIDressRoom* live = weak.Get()) {
                    live->OnClickDecoCategory(category);
                }
            },
            tab->GetButtonIdx());
    }
    // Starts folded; the page keeps the row in decoCategoryRow to open it.
    row->SetActive(false);
}

// The sub-button bar down the left side.
void AddSubButtonBar(UIDressRoom* page) {
    GameObject* bar = kit::Object("subButtonBar", page->topUI.Get(), {-318.0f, -20.0f});
    for (int i = 0; i < UIDressRoom::kSubButtonCount; ++i) {
        // Buttons 70 high at a step of 78 leave gaps of 8. Button 0 is at 350 and button 8 at 350
        // - 624 = -274.
        GameObject* button = SubButton(page, bar, i, {0.0f, 350.0f - 78.0f * i});
        if (i == static_cast<int>(UIDressRoom::eSubBtn::undo)) {
            // Three signs on one spot: greyed undo, undo and redo. Each is its own object in the
            // page, so the button can change its look without changing its sprite.
            page->objUndoDisable = SubButtonSign("objUndoDisable", button, "icon_undo",
                                                 Color{0.7f, 0.7f, 0.72f, 0.8f});
            page->objUndoUndo = SubButtonSign("objUndoUndo", button, "icon_undo");
            page->objUndoRedo = SubButtonSign("objUndoRedo", button, "icon_redo");
        }
    }
}

// The wear menu: the grid column on the right, which slides out and back.
void AddWearMenu(GameObject* root, UIDressRoom* page) {
    // Everything hung under this object slides along with the menu. AddFoot puts the two stage
    // buttons here too, so this step must come before it.
    page->movableObject = kit::Object("movableObject", root, {290.0f, -70.0f});
    GameObject* menu = page->movableObject.Get();
    page->menuTitleLabel = kit::Label("menuTitleLabel", menu, {0.0f, 520.0f}, {160.0f, 30.0f}, 18);
    page->panelHolder = kit::Object("panelHolder", menu, {-80.0f, -65.0f});
    // The view is 164 wide for cells of 150, which leaves 14 units spare, and 1130 high, which
    // shows about seven and a half cells at a time.
    UIReuseGrid* grid = kit::ReuseGrid(page->panelHolder.Get(), {}, {164.0f, 1130.0f}, kWearCell,
                                       "UI/Components/DressRoomWearSlot", "reuseGrid");
    // Takes the same width and height as the grid above; the two pairs must be kept equal. The
    // panel is on the grid's parent, not on the grid's own object.
    UIDressRoom::ClipWearList(*grid->Owner()->Parent()->GetComponent<engine::Panel>(), 164.0f,
                              1130.0f);
    page->reuseGrid = grid;
    page->reuseScrollView = grid->m_ReuseScrollView;
    page->scrollViewPanel = grid->Owner()->Parent()->GetComponent<engine::Panel>();
    page->gridObj = grid->Owner();
    page->wearSortButtonObj = kit::Object("wearSortButtonObj", menu, {-12.0f, 300.0f});
    // Builds both sort tabs with one body. Each tuple carries the address of the page field to
    // fill, which is written at the end of the pass through *field.
    for (const auto& [field, name, x] : {std::tuple{&page->tabNewestBtn, "tabNewestBtn", -40.0f},
                                   std::tuple{&page->tabGradeBtn, "tabGradeBtn", 40.0f}}) {
        CustomButton* button = kit::Button(name, page->wearSortButtonObj.Get(), {x, 0.0f}, {78.0f, 36.0f});
        auto* tabCmp = button->Owner()->AddComponent<TabButtonCmp>();
        // Each state has its own object with its own label, the active one in larger type, so the
        // tab changes its look by switching objects and both labels need their text set.
        tabCmp->objActive = kit::Object("objActive", button->Owner());
        tabCmp->lbActive = kit::Label("lbActive", tabCmp->objActive.Get(), {}, {76.0f, 30.0f}, 16);
        tabCmp->objInactive = kit::Object("objInactive", button->Owner());
        tabCmp->lbInActive = kit::Label("lbInActive", tabCmp->objInactive.Get(), {}, {76.0f, 30.0f}, 14);
        // The tap goes to the tab component itself, not straight to the page.
        kit::Bind(button, tabCmp, &TabButtonCmp::OnClickedTab);
        *field = tabCmp;
    }
    // A thin underline that starts beneath the newest tab: same x of -40, and from -20 to -24,
    // just under the button's edge at -18.
    page->currentSortNotiIcon = Mark("currentSortNotiIcon", page->wearSortButtonObj.Get(), {-40.0f, -22.0f}, {60.0f, 4.0f}, kMark);
    page->sortDecoBar = kit::Object("sortDecoBar", menu, {-80.0f, 0.0f});
}

// The worn-wear cell of the open wear type, under the character.
void AddEquippedWear(GameObject* root, UIDressRoom* page) {
    GameObject* equipped = kit::Object("equipedWear", root, {-300.0f, -420.0f});
    // Stands in for the worn cell, which is placed on the same spot below.
    page->objNoneEquipedWearSlot = Mark("objNoneEquipedWearSlot", equipped, {}, {110.0f, 110.0f}, Color{0.9f, 0.88f, 0.9f, 1.0f});
    // Nothing of the open type is worn: an empty hanger says so.
    kit::Icon("icon", page->objNoneEquipedWearSlot.Get(), {}, {64.0f, 64.0f}, "icon_menu_closet_wear",
              Color{0.62f, 0.56f, 0.6f, 1.0f})
        ->SetDepth(4);
    // A copy of the same cell the grid uses, so a worn piece looks as it does in the list.
    GameObject* cell = engine::Templates::Instantiate("UI/Components/DressRoomWearSlot", equipped);
    cell->SetName("objEquipedWear");
    // The cell hangs from its top-left corner, so it is moved up and left by half of the 110-unit
    // placeholder. At scale 0.75 it is 112.5 units wide and covers that square.
    cell->GetTransform().localPosition = {-55.0f, 55.0f};
    cell->GetTransform().localScale = {0.75f, 0.75f};
    page->objEquipedWear = cell;
    page->slotEquipedWear = cell->GetComponent<CommonCompactWearSlot>();
}

// The pose button of a collection set.
void AddPoseButton(GameObject* root, UIDressRoom* page) {
    CustomButton* pose = kit::Button("poseButton", root, {-81.0f, -480.0f}, {160.0f, 50.0f}, "poseStateButtonLabel");
    page->poseStateButtonLabel = kit::Caption(pose, "poseStateButtonLabel");
    // Both marks lie on one spot and differ only in colour, one for each state of the pose.
    page->specialPoseObj = Mark("specialPoseObj", pose->Owner(), {-70.0f, 0.0f}, {14.0f, 14.0f}, kMark);
    page->defaultPoseObj = Mark("defaultPoseObj", pose->Owner(), {-70.0f, 0.0f}, {14.0f, 14.0f}, kCover);
    kit::Bind(pose, page, &UIDressRoom::OnClickPoseChangeButton);
}

// The foot: the finishing control of the mode and its needed-wear badge.
void AddFoot(GameObject* root, UIDressRoom* page) {
    // Taken from the page, which is why the wear menu has to be built first.
    GameObject* menu = page->movableObject.Get();
    page->bottomUI = kit::Object("bottomUI", root, {0.0f, -590.0f});
    GameObject* foot = page->bottomUI.Get();
    // The save, journey, academy, fashion week and diary buttons share this place and size. They
    // are alternatives, and the page picks between them through the objects that FootButton
    // stores.
    page->saveBtnLbl = FootButton(foot, "btnSave", {-81.0f, 0.0f}, {220.0f, 70.0f}, page->saveBtnObj);
    kit::Bind(page->saveBtnObj->GetComponent<CustomButton>(), page, &UIDressRoom::OnClickSaveBtn);
    page->journeyBtnLbl = FootButton(foot, "btnJourney", {-81.0f, 0.0f}, {220.0f, 70.0f}, page->journeyBtnObj);
    kit::Bind(page->journeyBtnObj->GetComponent<CustomButton>(), page, &UIDressRoom::OnClickJourneyBtn);
    // A child of the journey button, so it disappears with it. At 210 by 60 it covers nearly all
    // of the button's 220 by 70, and its labels need depth 4 to be read over it.
    page->needWearObj = Mark("needWearObj", page->journeyBtnObj.Get(), {0.0f, 0.0f}, {210.0f, 60.0f}, Color{0.8f, 0.3f, 0.3f, 1.0f});
    page->needWearCountLabel = kit::Label("needWearCountLabel", page->needWearObj.Get(), {40.0f, 0.0f}, {80.0f, 30.0f}, 20);
    page->needWearCountLabel->SetDepth(4);
    page->needWearLabel = kit::Label("needWearLabel", page->needWearObj.Get(), {-40.0f, 0.0f}, {120.0f, 30.0f}, 18);
    page->needWearLabel->SetDepth(4);
    page->fashionAcademyBtnLbl = FootButton(foot, "btnAcademy", {-81.0f, 0.0f}, {220.0f, 70.0f}, page->fashionAcademyBtnObj);
    kit::Bind(page->fashionAcademyBtnObj->GetComponent<CustomButton>(), page, &UIDressRoom::OnClickFashionAcademyBtn);
    page->fashionWeekBtnLbl = FootButton(foot, "btnFashionWeek", {-81.0f, 0.0f}, {220.0f, 70.0f}, page->fashionWeekBtnObj);
    kit::Bind(page->fashionWeekBtnObj->GetComponent<CustomButton>(), page, &UIDressRoom::OnClickFashionWeekBtn);
    page->diaryBtnLabel = FootButton(foot, "btnDiary", {-81.0f, 0.0f}, {220.0f, 70.0f}, page->diaryBtnObj);
    page->hintLbl = FootButton(foot, "btnHint", {-240.0f, 0.0f}, {80.0f, 70.0f}, page->hintBtnObj);
    kit::Sign(page->hintBtnObj->GetComponent<CustomButton>(), "icon_hint");
    kit::Bind(page->hintBtnObj->GetComponent<CustomButton>(), page, &UIDressRoom::OnClickHintBtn);
    page->decoBtnLabel = FootButton(foot, "btnDeco", {-240.0f, 70.0f}, {100.0f, 50.0f}, page->decoBtnObj);
    // First of a column of shortcuts at x = 90: atelier at 0, shop at 60, training at 120 and
    // skill card at 180. Buttons 50 high leave gaps of 10.
    page->atelierBtnLabel = FootButton(foot, "btnAtelier", {90.0f, 0.0f}, {90.0f, 50.0f}, page->atelierBtnObj);
    page->shopBtnLabel = FootButton(foot, "btnShop", {90.0f, 60.0f}, {90.0f, 50.0f}, page->shopBtnObj);
    page->trainingBtnLabel = FootButton(foot, "btnTraining", {90.0f, 120.0f}, {90.0f, 50.0f}, page->trainingBtnObj);
    kit::Bind(page->diaryBtnObj->GetComponent<CustomButton>(), page, &UIDressRoom::OnClickDiaryButton);
    kit::Bind(page->decoBtnObj->GetComponent<CustomButton>(), page, &UIDressRoom::OnClickDeco);
    kit::Bind(page->atelierBtnObj->GetComponent<CustomButton>(), page, &UIDressRoom::OnClickAtelier);
    kit::Bind(page->shopBtnObj->GetComponent<CustomButton>(), page, &UIDressRoom::OnClickShop);
    kit::Bind(page->trainingBtnObj->GetComponent<CustomButton>(), page, &UIDressRoom::OnClickTraining);
    page->skillCardBtnLabel = FootButton(foot, "btnSkillCard", {90.0f, 180.0f}, {90.0f, 50.0f}, page->skillCardBtnObj);
    kit::Bind(page->skillCardBtnObj->GetComponent<CustomButton>(), page, &UIDressRoom::OnClickSkillcard);
    // These two hang under the wear menu and not under the foot, so they slide out and back with
    // the grid.
    page->stageRecentBtnLbl = FootButton(menu, "btnStageRecent", {0.0f, 380.0f}, {150.0f, 40.0f}, page->stageRecentBtnObj);
    kit::Bind(page->stageRecentBtnObj->GetComponent<CustomButton>(), page, &UIDressRoom::OnClickStageRecentBtn);
    page->stageBestBtnLbl = FootButton(menu, "btnStageBest", {0.0f, 330.0f}, {150.0f, 40.0f}, page->stageBestBtnObj);
    kit::Bind(page->stageBestBtnObj->GetComponent<CustomButton>(), page, &UIDressRoom::OnClickStageBestBtn);
    // Floats 60 units above the main button. It is a sibling of the fashion week button and not a
    // child, so hiding that button does not hide the points.
    page->fashionWeekPointObj = kit::Object("fashionWeekPointObj", foot, {-81.0f, 60.0f});
    page->fashionWeekPointLabel = kit::Label("label", page->fashionWeekPointObj.Get(), {}, {200.0f, 30.0f}, 18);
}

// Share mode.
void AddShareAndMirror(GameObject* root, UIDressRoom* page) {
    page->shareUI = kit::Object("shareUI", root, {0.0f, -560.0f});
    page->snsShareBtnLabel = kit::Caption(kit::Button("btnSnsShare", page->shareUI.Get(), {-120.0f, 0.0f}, {200.0f, 70.0f}, "label"), "label");
    // Only the caption was kept, so the button is found again as the parent of the caption's
    // object. This relies on the caption hanging directly under its button.
    kit::Bind(page->snsShareBtnLabel->Owner()->Parent()->GetComponent<CustomButton>(), page, &UIDressRoom::OnClickSNSShare);
    page->screenSaveBtnLabel = kit::Caption(kit::Button("btnSavePicture", page->shareUI.Get(), {120.0f, 0.0f}, {200.0f, 70.0f}, "label"), "label");
    kit::Bind(page->screenSaveBtnLabel->Owner()->Parent()->GetComponent<CustomButton>(), page, &UIDressRoom::OnClickSavePicture);
    // Hidden until the page enters share mode.
    page->shareUI->SetActive(false);

    page->wearPartsMirrorObj = kit::Object("wearPartsMirrorObj", root, {-81.0f, 0.0f});
    GameObject* box = kit::Object("mannequin", page->wearPartsMirrorObj.Get(), {}, {300.0f, 400.0f});
    page->mannequin = box->AddComponent<MannequinBox>();
    page->waterMark = kit::Object("waterMark", root);
    // The three search objects share one place under topUI, which AddCharacterAndInfo created.
    page->attrSearchObj = kit::Object("attrSearchObj", page->topUI.Get(), {-100.0f, 380.0f});
    page->tagSearchObj = kit::Object("tagSearchObj", page->topUI.Get(), {-100.0f, 380.0f});
    page->gridSearch = kit::Object("gridSearch", page->topUI.Get(), {-100.0f, 380.0f});
}

}  // namespace

// Assembles the page: first the sizes and cell templates that its lists work with, then the
// visible pieces step by step, each step filling more fields of the same UIDressRoom.
GameObject* DressRoomTemplates::BuildPage(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIDressRoom", parent);
    auto* page = root->AddComponent<UIDressRoom>();
    page->slotSize = kWearCell;
    page->baseSlotSize = kBaseCell;
    // The cells are only looked up here; nothing is placed under the page yet. Each of these paths
    // must therefore resolve before the page is built.
    page->itemSlot = engine::Templates::Get("UI/Components/DressRoomWearSlot");
    page->baseSlot = engine::Templates::Get("UI/Components/UIDressRoomBaseSlot");
    page->setSlot = engine::Templates::Get("UI/Components/UIDressRoomSetSlot");
    page->skinSlot = engine::Templates::Get("UI/Components/UIDressRoomSkinSlot");
    page->bgSlot = engine::Templates::Get("UI/Components/UIDressRoomBgSlot");
    page->userSetSlot = engine::Templates::Get("UI/Components/UIDressRoomUserSetSlot");

    // The order matters in two places: AddCharacterAndInfo makes topUI for the tabs, the side bar
    // and the search objects, and AddWearMenu makes movableObject for AddFoot.
    AddBackdrop(root, page);
    AddCharacterAndInfo(root, page);
    AddTypeTabs(page);
    AddDecoTabs(page);
    AddSubButtonBar(page);
    AddWearMenu(root, page);
    AddEquippedWear(root, page);
    AddPoseButton(root, page);
    AddFoot(root, page);
    AddShareAndMirror(root, page);
    return kit::Finish(root);
}

// One row of the set-save popup. It is a plain child and not a template, so it has no BeginRoot or
// Finish, and its pieces count from its centre.
static GameObject* BuildSaveSlot(GameObject* parent, int index) {
    const Vec2 size{560.0f, 150.0f};
    // Rows are 150 high at a step of 160, so they stand 10 apart: index 0 at 320, index 1 at 160,
    // index 2 at 0.
    GameObject* root = kit::Object("slot" + std::to_string(index), parent, {0.0f, 320.0f - 160.0f * index}, size);
    kit::Sprite("bg", root, {}, size, kCell);
    auto* slot = root->AddComponent<UIDressRoomSetSaveSlot>();
    // Reaches from -270 to 150, exactly where the profile button at 210 with a width of 120
    // begins. Widening either one would make their touch areas overlap.
    CustomButton* touch = kit::Button("btnSlot", root, {-60.0f, 0.0f}, {420.0f, 140.0f});
    touch->Owner()->GetComponent<engine::Sprite>()->SetColor(kCell);
    kit::Bind(touch, slot, &UIDressRoomSetSaveSlot::OnClickSlot);
    slot->character = Character(root, {-220.0f, 0.0f}, 0.13f);
    GameObject* mark = kit::Sprite("profileMark", root, {-220.0f, 56.0f}, {100.0f, 28.0f}, kMark)->Owner();
    slot->profileLabel = kit::Label("profileLabel", mark, {}, {96.0f, 26.0f}, 14);
    slot->profileLabel->SetDepth(1);
    slot->setInfo = kit::Object("setInfo", root, {20.0f, 0.0f});
    slot->setNameLabel = kit::Label("setNameLabel", slot->setInfo.Get(), {}, {260.0f, 40.0f}, 22);
    slot->setNameLabel->SetDepth(2);
    // Shares its place with setInfo: one text for a filled slot, the other for an empty one.
    GameObject* empty = kit::Object("empty", root, {20.0f, 0.0f});
    slot->emptyLabel = kit::Label("emptyLabel", empty, {}, {260.0f, 40.0f}, 22);
    slot->emptyLabel->SetDepth(2);
    CustomButton* profile = kit::Button("btnSetupProfile", root, {210.0f, 0.0f}, {120.0f, 60.0f}, "label");
    slot->setupProfileBtnObj = profile->Owner();
    slot->setupProfileLabel = kit::Caption(profile, "label");
    kit::Bind(profile, slot, &UIDressRoomSetSaveSlot::OnClickSetupProfile);
    return root;
}

GameObject* DressRoomTemplates::BuildSetSave(GameObject* parent) {
    const Vec2 size{620.0f, 960.0f};
    GameObject* root = kit::BeginRoot("UIPopupSetSave", parent);
    auto* popup = root->AddComponent<UIPopupSetSave>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleText = kit::PopupTitle(window, size);
    // The index sets both the row's height in the window and its place in slotList, so the first
    // entry is the top row. A larger kSlots needs a taller window, as the row step is fixed.
    for (int i = 0; i < UIPopupSetSave::kSlots; ++i) {
        popup->slotList[static_cast<size_t>(i)] =
            BuildSaveSlot(window, i)->GetComponent<UIDressRoomSetSaveSlot>();
    }
    return kit::Finish(root);
}

GameObject* DressRoomTemplates::BuildSetSaveConfirm(GameObject* parent) {
    const Vec2 size{560.0f, 460.0f};
    GameObject* root = kit::BeginRoot("UIPopupSetSaveConfirm", parent);
    auto* popup = root->AddComponent<UIPopupSetSaveConfirm>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    popup->descriptionLabel = kit::Label("descriptionLabel", window, {0.0f, 90.0f}, {500.0f, 60.0f}, 22);
    engine::Sprite* box = kit::Sprite("inputField", window, {0.0f, 0.0f}, {420.0f, 60.0f}, kCell);
    // The box is a plain sprite, so it needs a collider to be touched and an InputField to take
    // the typing.
    box->Owner()->AddComponent<Collider2D>();
    auto* field = box->Owner()->AddComponent<engine::InputField>();
    engine::Label* text = kit::Label("text", box->Owner(), {}, {400.0f, 50.0f}, 24);
    text->SetDepth(1);
    // The field shows what is typed in this label, which sits one depth above the box so that it
    // is not hidden behind it.
    field->SetLabel(text);
    popup->setNameInput = field;
    const kit::ButtonRow row = kit::TwoButtonRow(window, {"btnCancel", "lbCancel"},
                                                 {"btnConfirm", "lbConfirm"}, {.y = -150.0f});
    popup->cancelButtonLabel = row.leftCaption;
    popup->confirmButtonLabel = row.rightCaption;
    // Both buttons use handlers of the base class. The cast makes the object's type match the
    // class of the member pointer handed to Bind.
    kit::Bind(row.left, static_cast<UIPopup*>(popup), &UIPopup::OnClose);
    kit::Bind(row.right, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    return kit::Finish(root);
}

// Lists needed wear in a grid of the same square cells as the page, between a header with a count
// and a warning line, with a search button at the foot.
GameObject* DressRoomTemplates::BuildWearNeed(GameObject* parent) {
    const Vec2 size{600.0f, 800.0f};
    GameObject* root = kit::BeginRoot("UIPopupWearNeed", parent);
    auto* popup = root->AddComponent<UIPopupWearNeed>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    popup->wearNeedLabel = kit::Label("wearNeedLabel", window, {-120.0f, 300.0f}, {200.0f, 30.0f}, 20);
    popup->wearNeedCountLabel = kit::Label("wearNeedCountLabel", window, {120.0f, 300.0f}, {120.0f, 30.0f}, 20);
    popup->descriptionLabel = kit::Label("descriptionLabel", window, {0.0f, 250.0f}, {540.0f, 40.0f}, 18);
    // A view 460 high shows about three cells of 150. Centred at -20 it runs from 210 to -250,
    // which leaves 20 units to the description above and to the warning below.
    popup->reuseGrid = kit::ReuseGrid(window, {0.0f, -20.0f}, {164.0f, 460.0f}, kWearCell,
                                      "UI/Components/DressRoomWearSlot", "reuseGrid");
    popup->warningLabel = kit::Label("warningLabel", window, {0.0f, -290.0f}, {540.0f, 40.0f}, 16);
    CustomButton* search = kit::Button("btnSearch", window, {0.0f, -350.0f}, {200.0f, 60.0f}, "label");
    kit::Sign(search, "icon_search");
    kit::Bind(search, popup, &UIPopupWearNeed::OnClickSearchButton);
    return kit::Finish(root);
}


// Picture cell for the page's skin list; BuildPage looks it up as skinSlot.
GameObject* DressRoomTemplates::BuildSkinCell(GameObject* parent) {
    return BuildIconCell<UIDressRoomSkinSlot>("UIDressRoomSkinSlot", parent);
}

// Has the same layout as the skin cell, differing only in its slot type, and is looked up as
// bgSlot.
GameObject* DressRoomTemplates::BuildBackgroundCell(GameObject* parent) {
    return BuildIconCell<UIDressRoomBgSlot>("UIDressRoomBgSlot", parent);
}

// Character cell for ready-made sets, looked up as setSlot. Whether it carries the active mark
// follows from its slot type, as in BuildLookCell.
GameObject* DressRoomTemplates::BuildSetCell(GameObject* parent) {
    return BuildLookCell<UIDressRoomSetSlot>("UIDressRoomSetSlot", parent);
}

// Counterpart of the set cell for the user's own sets, looked up as userSetSlot. A layout change
// in BuildLookCell reaches both.
GameObject* DressRoomTemplates::BuildUserSetCell(GameObject* parent) {
    return BuildLookCell<UIDressRoomUserSetSlot>("UIDressRoomUserSetSlot", parent);
}
