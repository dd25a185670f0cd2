/*
 * Builds the widget trees of the theatre's main page, its digging garden and its magazine list
 * popup, together with the three list cells they use. The builders create objects through
 * UITemplateKit, store them in the fields of the page or cell component and bind buttons to that
 * component's methods, so the components find their parts ready. Rows hands the builders out under
 * page, popup or path keys. Lists name their cell by path, which makes those strings a link
 * between the page builders and Rows.
 */
#include "craft/TheatreTemplates.h"

#include <string>

#include "core/ResourceManager.h"
#include "craft/UICreationTheaterField.h"
#include "craft/UICreationTheaterMain.h"
#include "engine/templates.h"
#include "engine/widgets/widget.h"
#include "ui/CustomButton.h"
#include "ui/UITemplateKit.h"

namespace TheatreTemplates {
namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kInk{0.3f, 0.22f, 0.32f, 1.0f};
constexpr Color kCard{1.0f, 0.97f, 0.95f, 0.95f};
constexpr Color kGold{1.0f, 0.85f, 0.35f, 1.0f};
// Decides how many slots the garden page gets. UICreationTheaterField skips dig records that point
// past the last slot, so lowering this would hide some of the dug cells.
constexpr int kGardenCells = 32;  // four rows of eight

engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(kInk);
    return label;
}

// Returns the owning object and not the sprite, because the cells show and hide these marks as
// whole objects.
GameObject* Mark(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, Color tint,
                 int depth) {
    engine::Sprite* sprite = kit::Sprite(name, parent, at, size, tint);
    sprite->SetDepth(depth);
    return sprite->Owner();
}

// A patch of the field: grass until it is dug, then its hole.
GameObject* Soil(const std::string& name, GameObject* cell, const std::string& picture) {
    // Slightly smaller than the 70 by 84 button, so a thin gap separates neighbouring patches. The
    // dug and undug patches fill the same area, and the cell shows one of them at a time.
    engine::Texture* patch = kit::Texture(name, cell, {}, {66.0f, 80.0f});
    patch->SetImage(ResourceManager::Instance().GetImageTexture(picture));
    patch->SetDepth(1);
    return patch->Owner();
}

// Places one garden cell and fills in its parts. The marks are created visible;
// CreationTheaterFieldSlot::Init hides them when the page receives its data.
void FieldCell(GameObject* field, UICreationTheaterField* page, int idx) {
    // The remainder gives the column and the integer division on the next line gives the row. With
    // eight to a line, idx 10 is column 2, row 1: x = -262.5 + 150 = -112.5 and y = 130 - 90 = 40.
    const float x = -262.5f + 75.0f * static_cast<float>(idx % UICreationTheaterField::kLineMax);
    const float y = 130.0f - 90.0f * static_cast<float>(idx / UICreationTheaterField::kLineMax);
    CustomButton* button = kit::Button("slot" + std::to_string(idx), field, {x, y}, {70.0f, 84.0f});
    auto* cell = button->Owner()->AddComponent<CreationTheaterFieldSlot>();
    GameObject* at = button->Owner();
    cell->objUndug = Soil("objUndug", at, "CreationTheater/field_undug");
    cell->objDug = Soil("objDug", at, "CreationTheater/field_dug");
    // Depths order the layers of a cell: soil 1, winning mark 2, hints 3, dust 4 and the found
    // item 5. The dust therefore covers the hints, and the item stays visible above it.
    cell->objDustEfx = Mark("objDustEfx", at, {}, {70.0f, 84.0f}, Color{1.0f, 1.0f, 0.9f, 0.5f}, 4);
    cell->objHint = Mark("objHint", at, {0.0f, 30.0f}, {20.0f, 20.0f}, kGold, 3);
    cell->objHintAni = Mark("objHintAni", at, {0.0f, 30.0f}, {30.0f, 30.0f}, kGold, 3);
    cell->objHintHold = Mark("objHintHold", at, {0.0f, 30.0f}, {16.0f, 16.0f}, kGold, 3);
    cell->objWinning = Mark("objWinning", at, {}, {60.0f, 60.0f}, Color{1.0f, 0.5f, 0.6f, 0.8f}, 2);
    cell->texItem = kit::Texture("texItem", at, {}, {50.0f, 50.0f});
    cell->texItem->SetDepth(5);
    // The cell reports its taps through this link; without it
    // CreationTheaterFieldSlot::OnClickedSlot does nothing.
    cell->page = page;
    // The handler keeps a Ref and tests it before calling, so a tap that arrives after the cell is
    // gone is ignored.
    engine::Ref<CreationTheaterFieldSlot> weak(cell);
    button->AddEvent([weak](int) { if (weak) weak->OnClickedSlot(); }, button->GetButtonIdx());
    // The position in this list is the cell's identity: the page passes it to Init and turns it
    // into the server's position number. Cells must be added in idx order.
    page->slots.emplace_back(cell);
}


UIMultiRoleCharacter* Character(GameObject* parent, Vec2 at, float scale) {
    GameObject* copy = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", parent);
    copy->GetTransform().localPosition = at;
    copy->GetTransform().localScale = {scale, scale};
    return copy->GetComponent<UIMultiRoleCharacter>();
}

// Common start of the list cells. The pivot is the top left corner, which is why the cell bodies
// are centred at half the width and minus half the height.
GameObject* CellRoot(const std::string& name, GameObject* parent, Vec2 size) {
    GameObject* root = kit::BeginRoot(name, parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    widget->SetPivot({0.0f, 1.0f});
    return root;
}

GameObject* BuildDesignerCell(GameObject* parent) {
    const Vec2 size{210.0f, 420.0f};
    GameObject* root = CellRoot("CreationTheaterDesignerListSlot", parent, size);
    auto* cell = root->AddComponent<CreationTheaterDesignerListSlot>();
    // For a cell of 210 by 420 the centre is (105, -210). The body is 10 smaller both ways, which
    // leaves a border of 5 around it.
    CustomButton* body = kit::Button("btnDesigner", root, {size.x * 0.5f, -size.y * 0.5f}, {200.0f, 410.0f});
    body->Owner()->GetComponent<engine::Sprite>()->SetColor(kCard);
    cell->model = Character(body->Owner(), {0.0f, 20.0f}, 0.35f);
    cell->lbName = Ink("lbName", body->Owner(), {0.0f, -180.0f}, {190.0f, 34.0f}, 22);
    cell->lbName->SetDepth(6);
    kit::Bind(body, cell, &CreationTheaterDesignerListSlot::OnClickedSlot);
    return kit::Finish(root);
}

// Builds a magazine page: the designer's figure on the left and three interview entries on the
// right. The figure hangs under its own button, so only that area opens the model, not the whole
// card.
GameObject* BuildMagazineCell(GameObject* parent) {
    const Vec2 size{640.0f, 420.0f};
    GameObject* root = CellRoot("CreationTheaterMagazineSlot", parent, size);
    auto* cell = root->AddComponent<CreationTheaterMagazineSlot>();
    GameObject* body = kit::Sprite("body", root, {size.x * 0.5f, -size.y * 0.5f}, {630.0f, 410.0f}, kCard)->Owner();
    cell->lbTitle = Ink("lbTitle", body, {0.0f, 180.0f}, {600.0f, 36.0f}, 26);
    CustomButton* look = kit::Button("btnModel", body, {-200.0f, -10.0f}, {200.0f, 380.0f});
    cell->model = Character(look->Owner(), {0.0f, 0.0f}, 0.33f);
    kit::Bind(look, cell, &CreationTheaterMagazineSlot::OnClickedModel);
    cell->lbDesignerName = Ink("lbDesignerName", body, {100.0f, 130.0f}, {380.0f, 34.0f}, 24);
    cell->grid = kit::Object("grid", body, {100.0f, 40.0f});
    // Entries are 80 tall and 90 apart. Measured in the body they sit at 40, -50 and -140, so the
    // last one ends at -180, above the card's lower edge at -205.
    for (int i = 0; i < 3; ++i) {
        GameObject* at = kit::Sprite("interview" + std::to_string(i), cell->grid.Get(),
                                     {0.0f, -90.0f * static_cast<float>(i)}, {380.0f, 80.0f},
                                     Color{0.95f, 0.9f, 0.95f, 1.0f})->Owner();
        auto* slot = at->AddComponent<DesignerInterviewSlot>();
        slot->lbTitle = Ink("lbTitle", at, {-130.0f, 22.0f}, {110.0f, 24.0f}, 16);
        // The number and the active text hang under one object, the inactive text under another,
        // and the two texts share a place. The title belongs to neither and stays in both states.
        slot->objActive = kit::Object("objActive", at);
        slot->lbNumber = Ink("lbNumber", slot->objActive.Get(), {-40.0f, 22.0f}, {40.0f, 24.0f}, 16);
        slot->lbActiveMsg = Ink("lbActiveMsg", slot->objActive.Get(), {0.0f, -12.0f}, {360.0f, 40.0f}, 16);
        slot->objInactive = kit::Object("objInactive", at);
        slot->lbInactiveMsg = Ink("lbInactiveMsg", slot->objInactive.Get(), {0.0f, -12.0f}, {360.0f, 40.0f}, 16);
        cell->slots.emplace_back(slot);
    }
    return kit::Finish(root);
}

// The cell has two faces under one button, a theatre's picture and texts or a fixed notice. The
// component keeps lists of objects for both states; here each list gets a single group that
// carries the whole face.
GameObject* BuildMagazineListCell(GameObject* parent) {
    const Vec2 size{560.0f, 150.0f};
    GameObject* root = CellRoot("CreationTheaterMagazineListSlot", parent, size);
    auto* cell = root->AddComponent<CreationTheaterMagazineListSlot>();
    CustomButton* body = kit::Button("btnTheatre", root, {size.x * 0.5f, -size.y * 0.5f}, {550.0f, 140.0f});
    body->Owner()->GetComponent<engine::Sprite>()->SetColor(kCard);
    kit::Bind(body, cell, &CreationTheaterMagazineListSlot::OnClickedSlot);
    GameObject* on = kit::Object("objActive", body->Owner());
    cell->objActive.emplace_back(on);
    cell->texMain = kit::Texture("texMain", on, {-200.0f, 0.0f}, {110.0f, 120.0f});
    cell->texMain->SetDepth(2);
    cell->lbTitle = Ink("lbTitle", on, {60.0f, 25.0f}, {360.0f, 34.0f}, 24);
    cell->lbComplete = Ink("lbComplete", on, {60.0f, -25.0f}, {360.0f, 30.0f}, 20);
    GameObject* off = kit::Object("objInactive", body->Owner());
    cell->objInactive.emplace_back(off);
    cell->lbEmpty = Ink("lbEmpty", off, {}, {360.0f, 34.0f}, 22);
    cell->lbEmpty->SetText("Coming soon");
    return kit::Finish(root);
}

// For buttons whose caption never changes. When the page writes the caption itself, as for the
// garden button, the label is stored in a field instead.
CustomButton* PageButton(const char* name, GameObject* parent, Vec2 at, Vec2 size, const char* caption) {
    CustomButton* button = kit::Button(name, parent, at, size, "label");
    kit::Caption(button, "label")->SetText(caption);
    return button;
}

// Builds the main page as two sibling groups, objFront and objDesignerDetail. As neither contains
// the other, the page can hide the front while it shows the magazine details.
GameObject* BuildMain(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UICreationTheaterMain", parent);
    auto* page = root->AddComponent<UICreationTheaterMain>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.95f, 0.9f, 0.97f, 1.0f});
    // Parented to the root and not to objFront, so the title stays when the front group is hidden.
    page->lbTitle = Ink("lbTitle", root, {0.0f, 470.0f}, {500.0f, 50.0f}, 34);
    GameObject* front = kit::Object("objFront", root);
    // Hiding this one object takes the picture, arrows, designer list and lower buttons with it.
    // Anything new that should disappear with the details open belongs under it.
    page->objDeactiveDetailTarget.emplace_back(front);
    page->texMain = kit::Texture("texMain", front, {0.0f, 300.0f}, {600.0f, 240.0f});
    CustomButton* prev = PageButton("btnPrev", front, {-320.0f, 300.0f}, {60.0f, 90.0f}, "<");
    kit::Bind(prev, page, &UICreationTheaterMain::OnClickedPrevBtn);
    page->objPrevBtn = prev->Owner();
    CustomButton* next = PageButton("btnNext", front, {320.0f, 300.0f}, {60.0f, 90.0f}, ">");
    kit::Bind(next, page, &UICreationTheaterMain::OnClickedNextBtn);
    page->objNextBtn = next->Owner();
    page->lbCompleteTitle = Ink("lbCompleteTitle", front, {-120.0f, 150.0f}, {300.0f, 34.0f}, 22);
    page->lbCompleteValue = Ink("lbCompleteValue", front, {120.0f, 150.0f}, {200.0f, 34.0f}, 24);
    GameObject* list = kit::Object("designers", front, {0.0f, -120.0f});
    UIReuseGrid* designers = kit::ReuseGrid(list, {}, {640.0f, 430.0f}, {210.0f, 420.0f},
                                            "UI/Components/CreationTheaterDesignerListSlot", "gridDesigner");
    // Three cells of 210 take 630 of the 640 wide view, so a fourth column would not fit.
    designers->m_Column = 3;
    page->gridDesigner = designers;
    CustomButton* garden = kit::Button("btnGarden", front, {-220.0f, -420.0f}, {200.0f, 80.0f}, "label");
    page->lbGardenBtn = kit::Caption(garden, "label");
    kit::Bind(garden, page, &UICreationTheaterMain::OnClickedGarden);
    GameObject* dot = kit::Object("newGardenBtn", garden->Owner(), {90.0f, 30.0f});
    // The notice component sits on the holder and the red dot is its child, so switching the dot
    // off leaves the component's own object active.
    auto* notice = dot->AddComponent<UINewNotice>();
    notice->objEvent = Mark("objEvent", dot, {}, {22.0f, 22.0f}, Color{0.95f, 0.3f, 0.35f, 1.0f}, 6);
    page->newGardenBtn = notice;
    CustomButton* magazine = PageButton("btnMagazine", front, {0.0f, -420.0f}, {200.0f, 80.0f}, "Magazine");
    kit::Bind(magazine, page, &UICreationTheaterMain::OnClickedDesignerDetail);
    CustomButton* listBtn = PageButton("btnList", front, {220.0f, -420.0f}, {200.0f, 80.0f}, "Theatres");
    kit::Bind(listBtn, page, &UICreationTheaterMain::OnClickedList);
    GameObject* detail = kit::Object("objDesignerDetail", root, {0.0f, -40.0f});
    page->objDesignerDetail = detail;
    // A view of 900 shows two magazine cells of 420 and the edge of a third.
    page->gridDesignerDetail = kit::ReuseGrid(detail, {}, {640.0f, 900.0f}, {640.0f, 420.0f},
                                              "UI/Components/CreationTheaterMagazineSlot",
                                              "gridDesignerDetail");
    return kit::Finish(root);
}

GameObject* BuildMagazineList(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupCreationTheaterMagazineList", parent);
    auto* popup = root->AddComponent<UIPopupCreationTheaterMagazineList>();
    const Vec2 size{620.0f, 800.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    // The view is centred 40 below the window's middle and covers 280 down to -360. That keeps 120
    // free at the top for the title and close button and 40 at the bottom.
    popup->grid = kit::ReuseGrid(window, {0.0f, -40.0f}, {560.0f, 640.0f}, {560.0f, 150.0f},
                                 "UI/Components/CreationTheaterMagazineListSlot", "grid");
    return kit::Finish(root);
}

// Builds the garden page from top to bottom: prize card, four rows of cells, shovel bar and reset
// button.
GameObject* BuildField(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UICreationTheaterField", parent);
    auto* page = root->AddComponent<UICreationTheaterField>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.86f, 0.95f, 0.84f, 1.0f});
    page->lbTitle = Ink("lbTitle", root, {0.0f, 470.0f}, {500.0f, 50.0f}, 34);
    GameObject* prize = kit::Sprite("prize", root, {0.0f, 340.0f}, {600.0f, 130.0f}, kCard)->Owner();
    page->texReward = kit::Texture("texReward", prize, {-220.0f, 0.0f}, {100.0f, 100.0f});
    page->lbReward = Ink("lbReward", prize, {60.0f, 0.0f}, {400.0f, 40.0f}, 26);
    // Placed at the page's origin, so the cell positions from FieldCell are also page positions.
    // The rows reach down to -182, clear of the shovel bar, whose top is at -245.
    GameObject* field = kit::Object("field", root, {0.0f, 0.0f});
    for (int i = 0; i < kGardenCells; ++i) {
        FieldCell(field, page, i);
    }
    GameObject* bar = kit::Sprite("shovels", root, {0.0f, -300.0f}, {600.0f, 110.0f}, kCard)->Owner();
    page->texShovel = kit::Texture("texShovel", bar, {-240.0f, 0.0f}, {70.0f, 70.0f});
    page->texShovel->SetImage(ResourceManager::Instance().GetImageTexture("CreationTheater/shovel"));
    page->lbShovelCnt = Ink("lbShovelCnt", bar, {-120.0f, 0.0f}, {150.0f, 40.0f}, 28);
    // A holder around the countdown label, so that the page's Update can hide the timer by one
    // object once the shovels are full.
    page->objRemainTime = kit::Object("objRemainTime", bar, {70.0f, 0.0f});
    page->lbRemainTime = Ink("lbRemainTime", page->objRemainTime.Get(), {}, {160.0f, 36.0f}, 24);
    CustomButton* add = kit::Button("btnAddShovel", bar, {230.0f, 0.0f}, {110.0f, 70.0f}, "label");
    kit::Sign(add, "icon_plus");
    kit::Bind(add, page, &UICreationTheaterField::OnClickedAddShovel);
    // The button does not clear the garden itself; its handler opens a popup that offers the
    // reset.
    CustomButton* reset = kit::Button("btnReset", root, {0.0f, -420.0f}, {300.0f, 70.0f}, "label");
    kit::Caption(reset, "label")->SetText("Reset");
    kit::Bind(reset, page, &UICreationTheaterField::OnClickedRewardReset);
    return kit::Finish(root);
}

}  // namespace

// The three paths must match the strings given to kit::ReuseGrid in BuildMain and
// BuildMagazineList. Rename a path in both places, or the list asks for a cell that is not
// registered under that name.
std::vector<UITemplateRow> Rows() {
    return {
        UITemplateRow::Page(eUIPage::UICreationTheaterField, BuildField),
        UITemplateRow::Page(eUIPage::UICreationTheaterMain, BuildMain),
        UITemplateRow::Popup(eUIPopup::UIPopupCreationTheaterMagazineList, BuildMagazineList),
        {"UI/Components/CreationTheaterDesignerListSlot", BuildDesignerCell},
        {"UI/Components/CreationTheaterMagazineSlot", BuildMagazineCell},
        {"UI/Components/CreationTheaterMagazineListSlot", BuildMagazineListCell},
    };
}

}  // namespace TheatreTemplates
