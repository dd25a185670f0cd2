// The wear search's templates: the search popup with its three tabs, the tag and brand cells of
// its lists (and the photo-deco search's brand cell), and the collection search popup.

#include <string>
#include <vector>

#include "closet/ClosetTemplates.h"
#include "closet/UIPopupCollectionSearch.h"
#include "closet/UIPopupWearSearch.h"
#include "closet/UITagSearchSlot.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/input_field.h"
#include "ui/ClosetTemplateParts.h"
#include "ui/Collider2D.h"
#include "ui/CustomButton.h"
#include "ui/UIBrandSearchSlot.h"
#include "ui/UITemplateKit.h"

namespace ClosetTemplates {

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace ClosetTemplateParts;

constexpr Color kField{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kTabOff{0.88f, 0.85f, 0.88f, 1.0f};

// Children are placed from the cell's top left corner, with y going negative downwards. At 146 by
// 52, recommendFx lands at (132, -10), near the top right corner, and selectedObj at (73, -46),
// just above the bottom edge.
GameObject* BuildTagSearchSlot(GameObject* parent) {
    const Vec2 size{146.0f, 52.0f};
    GameObject* root = CellRoot("UITagSearchSlot", parent, size);
    auto* slot = root->AddComponent<UITagSearchSlot>();
    CustomButton* touch = kit::Button("btnSlot", root, Middle(size), {size.x - 8.0f, size.y - 10.0f});
    // The tag's background is the button's own sprite, so a colour set on tagBG tints the touch
    // area itself.
    slot->tagBG = touch->Owner()->GetComponent<engine::Sprite>();
    kit::Bind(touch, slot, &UITagSearchSlot::OnClickBaseSlot);
    slot->descLbl = kit::Label("descLbl", root, Middle(size), {size.x - 16.0f, size.y - 14.0f}, 17);
    // The button's sprite covers nearly the whole cell, so the name needs a higher depth to be
    // drawn over it.
    slot->descLbl->SetDepth(2);
    slot->recommendFx = Mark("recommendFx", root, {size.x - 14.0f, -10.0f}, {12.0f, 12.0f},
                             Color{1.0f, 0.78f, 0.2f, 1.0f});
    slot->selectedObj = Mark("selectedObj", root, {size.x * 0.5f, -size.y + 6.0f}, {size.x - 20.0f, 5.0f}, kMark);
    return kit::Finish(root);
}

// The cell is as wide as the brand grid's 300 unit column, so neighbours touch; the 10 units taken
// off the button's width are what separates them on screen.
GameObject* BuildBrandSearchSlot(GameObject* parent) {
    const Vec2 size{300.0f, 92.0f};
    GameObject* root = CellRoot("UIBrandSearchSlot", parent, size);
    auto* slot = root->AddComponent<UIBrandSearchSlot>();
    CustomButton* touch = kit::Button("btnSlot", root, Middle(size), {size.x - 10.0f, size.y - 10.0f});
    touch->Owner()->GetComponent<engine::Sprite>()->SetColor(kCell);
    kit::Bind(touch, slot, &UIBrandSearchSlot::OnClickBaseSlot);
    slot->objectIcon = kit::Sprite("objectIcon", root, {55.0f, -46.0f}, {80.0f, 64.0f}, Color{0.9f, 0.82f, 0.9f, 1.0f});
    slot->objectIcon->SetDepth(2);
    slot->brandNameLabel = kit::Label("brandNameLabel", root, {195.0f, -46.0f}, {190.0f, 34.0f}, 20);
    slot->brandNameLabel->SetDepth(2);
    slot->fxPivot = Mark("fxPivot", root, {size.x - 16.0f, -14.0f}, {14.0f, 14.0f}, Color{1.0f, 0.78f, 0.2f, 1.0f});
    slot->selectedObj = Mark("selectedObj", root, {size.x * 0.5f, -size.y + 8.0f}, {size.x - 24.0f, 6.0f}, kMark);
    return kit::Finish(root);
}

// The photo-deco search's brand cell: the same cell, smaller, with its name under the logo.
GameObject* BuildDecoBrandSearchSlot(GameObject* parent) {
    // Most positions below are fixed numbers that fit this size, such as x = 66 for half of 132.
    // If the size changes, they have to be changed by hand.
    const Vec2 size{132.0f, 144.0f};
    GameObject* root = CellRoot("DecoBrandSearchSlot", parent, size);
    auto* slot = root->AddComponent<UIBrandSearchSlot>();
    CustomButton* tap = kit::Button("btnSlot", root, Middle(size), {size.x - 8.0f, size.y - 8.0f});
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(kCell);
    kit::Bind(tap, slot, &UIBrandSearchSlot::OnClickBaseSlot);
    slot->objectIcon = kit::Sprite("objectIcon", root, {66.0f, -55.0f}, {90.0f, 72.0f}, Color{0.9f, 0.82f, 0.9f, 1.0f});
    slot->objectIcon->SetDepth(2);
    slot->brandNameLabel = kit::Label("brandNameLabel", root, {66.0f, -120.0f}, {124.0f, 26.0f}, 15);
    slot->brandNameLabel->SetDepth(2);
    // fxPivot is not set for this cell, unlike the larger brand cell, so slot code that uses it
    // must allow for it being unset.
    slot->selectedObj = Mark("selectedObj", root, {66.0f, -138.0f}, {110.0f, 5.0f}, kMark);
    return kit::Finish(root);
}

// The button carries two groups of children, one for the chosen look and one for the other, each
// with its own label, so a caption has to be set on both. Neither group is hidden here; which one
// shows is left to TabButtonCmp.
TabButtonCmp* Tab(GameObject* parent, const std::string& name, float x) {
    CustomButton* button = kit::Button(name, parent, {x, 0.0f}, {200.0f, 60.0f});
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(kTabOff);
    auto* tab = button->Owner()->AddComponent<TabButtonCmp>();
    tab->objActive = kit::Object("objActive", button->Owner());
    Mark("bar", tab->objActive.Get(), {0.0f, -26.0f}, {190.0f, 6.0f}, kMark);
    tab->lbActive = kit::Label("lbActive", tab->objActive.Get(), {}, {190.0f, 40.0f}, 24);
    tab->lbActive->SetDepth(2);
    tab->objInactive = kit::Object("objInactive", button->Owner());
    tab->lbInActive = kit::Label("lbInActive", tab->objInactive.Get(), {}, {190.0f, 40.0f}, 20);
    tab->lbInActive->SetDepth(2);
    // The click goes to the tab component, not to the popup; the popup gets the tab through the
    // return value.
    kit::Bind(button, tab, &TabButtonCmp::OnClickedTab);
    return tab;
}

// An attribute button: its own sprite is the tint; child 0 the name, child 1 the selection mark,
// child 2 the recommendation mark.
GameObject* AttributeButton(UIPopupWearSearch* popup, GameObject* parent, int id, Vec2 at) {
    const Vec2 size{118.0f, 54.0f};
    CustomButton* button = kit::Button("attribute" + std::to_string(id), parent, at, size);
    auto* cmp = button->Owner()->AddComponent<SearchRecommendButton>();
    cmp->image = button->Owner()->GetComponent<engine::Sprite>();
    // The order in which these three children are made gives them the indexes listed above, so a
    // further child belongs after them.
    cmp->nameLabel = kit::Label("nameLabel", button->Owner(), {}, {110.0f, 40.0f}, 17);
    cmp->nameLabel->SetDepth(2);
    cmp->nameLabel->SetColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
    GameObject* chosen = Mark("selectMark", button->Owner(), {0.0f, -32.0f}, {104.0f, 6.0f}, kMark);
    // The mark starts hidden and is not stored in the component, so code that shows it has to
    // reach it as child 1 of the button.
    chosen->SetActive(false);
    // The field named select holds the recommendation mark, not the selection mark made just
    // above.
    cmp->select = Mark("select", button->Owner(), {52.0f, 22.0f}, {12.0f, 12.0f}, Color{1.0f, 0.78f, 0.2f, 1.0f});
    cmp->SetId(id);
    // The button's handler holds the popup through a Ref and asks for it again at each click, so a
    // click that comes after the popup is gone does nothing. The id is captured by value and
    // outlives this call.
    engine::Ref<UIPopupWearSearch> weak(popup);
    button->AddEvent(
        [weak, id](int) {
            if (UIPopupWearSearch* live = weak.Get()) {
                live->SetSelectAttributeId(id);
            }
        },
        button->GetButtonIdx());
    return button->Owner();
}

// The sprite, the collider and the input field sit on one object, so the drawn box is also the
// part that takes the touch. The text is a child 20 units narrower and 10 lower than the box: 580
// by 68 leaves 560 by 58.
engine::InputField* InputBox(GameObject* parent, Vec2 at, Vec2 size) {
    engine::Sprite* box = kit::Sprite("input", parent, at, size, kField);
    box->Owner()->AddComponent<Collider2D>();
    auto* field = box->Owner()->AddComponent<engine::InputField>();
    engine::Label* text = kit::Label("text", box->Owner(), {}, {size.x - 20.0f, size.y - 10.0f}, 24);
    text->SetDepth(1);
    field->SetLabel(text);
    return field;
}

// Section 3: the keyword and the kept keywords, newest first.
void AddKeywordSection(GameObject* window, UIPopupWearSearch* popup) {
    GameObject* name = kit::Object("nameInfo", window, {0.0f, 370.0f});
    popup->m_Input = InputBox(name, {}, {580.0f, 68.0f});
    popup->m_Input->SetPlaceholder("");
    GameObject* saved = kit::Object("gridSavedName", name, {0.0f, -90.0f});
    popup->gridSavedName = saved->AddComponent<engine::Grid>();
    popup->gridSavedName->SetArrangement(engine::Grid::Arrangement::Vertical);
    popup->gridSavedName->SetCellSize(580.0f, 64.0f);
    // Hidden rows take up no place in the grid, so the rows in use close up without gaps.
    popup->gridSavedName->SetHideInactive(true);
    // Every row the popup may need is made here once and starts hidden. The bound is the popup's
    // own constant, so changing it there changes the number of rows here.
    for (int i = 0; i < UIPopupWearSearch::SAVED_NAME_MAX; ++i) {
        GameObject* row = kit::Object("savedName" + std::to_string(i), saved);
        auto* slot = row->AddComponent<WearSearchSavedNameSlot>();
        // Within the 580 wide row this button spans -290 to 210 and the delete button 222 to 278,
        // so the two touch areas stay 12 units apart.
        CustomButton* pick = kit::Button("btnSlot", row, {-40.0f, 0.0f}, {500.0f, 56.0f});
        pick->Owner()->GetComponent<engine::Sprite>()->SetColor(kCell);
        slot->lbText = kit::Label("lbText", row, {-40.0f, 0.0f}, {480.0f, 40.0f}, 22);
        slot->lbText->SetDepth(2);
        kit::Bind(pick, slot, &WearSearchSavedNameSlot::OnClickedSlot);
        CustomButton* remove = kit::Button("btnDelete", row, {250.0f, 0.0f}, {56.0f, 56.0f}, "label");
        kit::Caption(remove, "label")->SetText("x");
        kit::Bind(remove, slot, &WearSearchSavedNameSlot::OnClickedClose);
        row->SetActive(false);
        // Slots are added in row order, so index 0 is the top row.
        popup->savedNameSlots.emplace_back(slot);
    }
    popup->tabInfoList.emplace_back(name);
}

// Builds the popup and hands its parts to the component through public fields. A section's number
// is its position in tabInfoList, so the emplace_back calls must keep the order attributes, tags,
// brands, keyword. Attributes and tags are laid out one above the other, while the brands and the
// keyword section overlap that same area, so the four cannot all be shown at once. None of them is
// hidden here.
GameObject* BuildWearSearch(GameObject* parent) {
    const Vec2 size{680.0f, 1160.0f};
    GameObject* root = kit::BeginRoot("UIPopupWearSearch", parent);
    auto* popup = root->AddComponent<UIPopupWearSearch>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);

    GameObject* tabs = kit::Object("tabs", window, {0.0f, 470.0f});
    // Tabs are 200 wide and 210 apart, which leaves 10 units between them.
    popup->tabCommon = Tab(tabs, "tabCommon", -210.0f);
    popup->tabBrand = Tab(tabs, "tabBrand", 0.0f);
    popup->tabName = Tab(tabs, "tabName", 210.0f);

    // Section 0: the ten attributes, in two rows of five.
    GameObject* attributes = kit::Object("attributeInfo", window, {0.0f, 380.0f});
    popup->lbAttributeTitle = kit::Label("lbAttributeTitle", attributes, {-230.0f, 0.0f}, {180.0f, 34.0f}, 22);
    for (int i = 0; i < 10; ++i) {
        // The remainder picks the column and the quotient the row: i = 7 is column 2 of row 1, at
        // x = -256 + 256 = 0 and y = -52 - 66 = -118.
        const Vec2 at{-256.0f + 128.0f * static_cast<float>(i % 5), -52.0f - 66.0f * static_cast<float>(i / 5)};
        // Ids start at 1 and list positions at 0, so the button for id 10 is at index 9.
        popup->attributeBtnList.emplace_back(AttributeButton(popup, attributes, i + 1, at));
    }
    popup->tabInfoList.emplace_back(attributes);

    // Section 1: the tags, four to a row.
    GameObject* tags = kit::Object("tagInfo", window, {0.0f, 190.0f});
    popup->lbTagTitle = kit::Label("lbTagTitle", tags, {-230.0f, 0.0f}, {180.0f, 34.0f}, 22);
    // A scroll view goes back to where it was made when it scrolls to its start: it is made at
    // its holder's origin and the holder is placed.
    GameObject* tagHolder = kit::Object("tagList", tags, {0.0f, -250.0f});
    UIReuseGrid* tagGrid = kit::ReuseGrid(tagHolder, {}, {600.0f, 460.0f}, {150.0f, 56.0f},
                                          "UI/Components/UITagSearchSlot", "tagReuseGrid");
    // Four columns of 150 fill the 600 wide view exactly, so another column count needs another
    // cell width.
    tagGrid->m_Column = 4;
    popup->tagReuseGrid = tagGrid;
    popup->tabInfoList.emplace_back(tags);

    // Section 2: the brands, two to a row.
    GameObject* brands = kit::Object("brandInfo", window, {0.0f, 20.0f});
    // The section object is itself the holder: it is already placed, and the grid is made at its
    // origin, as the scroll view needs.
    UIReuseGrid* brandGrid = kit::ReuseGrid(brands, {}, {600.0f, 820.0f}, {300.0f, 96.0f},
                                            "UI/Components/UIBrandSearchSlot", "brandReuseGrid");
    brandGrid->m_Column = 2;
    popup->brandReuseGrid = brandGrid;
    popup->tabInfoList.emplace_back(brands);

    // This call adds section 3 to tabInfoList, so it has to come after the three sections above.
    AddKeywordSection(window, popup);

    // The foot: one search button on the common tab, wear and set searches on the others.
    const float footY = -size.y * 0.5f + 60.0f;
    // Both feet are placed at the same spot, y = -580 + 60 = -520, so they cover each other unless
    // one is switched off.
    popup->objBottomBtn1 = kit::Object("objBottomBtn1", window, {0.0f, footY});
    CustomButton* search = kit::Button("btnSearch", popup->objBottomBtn1.Get(), {}, {260.0f, 72.0f}, "searchBtnLabel");
    popup->searchBtnLabel = kit::Caption(search, "searchBtnLabel");
    kit::Bind(search, popup, &UIPopupWearSearch::OnClickOkSearchBtn);
    popup->objBottomBtn2 = kit::Object("objBottomBtn2", window, {0.0f, footY});
    CustomButton* wear = kit::Button("btnSearchWear", popup->objBottomBtn2.Get(), {-150.0f, 0.0f}, {260.0f, 72.0f}, "searchBtnWear");
    popup->searchBtnWear = kit::Caption(wear, "searchBtnWear");
    kit::Bind(wear, popup, &UIPopupWearSearch::OnClickedSearchWear);
    CustomButton* set = kit::Button("btnSearchSet", popup->objBottomBtn2.Get(), {150.0f, 0.0f}, {260.0f, 72.0f}, "searchBtnSet");
    popup->searchBtnSet = kit::Caption(set, "searchBtnSet");
    kit::Bind(set, popup, &UIPopupWearSearch::OnClickedSearchSet);
    return kit::Finish(root);
}

// The only input here is one box, made by the same helper as the wear search's. The box spans y =
// 64 down to -4 and the small label above it 93 to 67, so 3 units part them; the button sits at
// -210 + 70 = -140.
GameObject* BuildCollectionSearch(GameObject* parent) {
    const Vec2 size{580.0f, 420.0f};
    GameObject* root = kit::BeginRoot("UIPopupCollectionSearch", parent);
    auto* popup = root->AddComponent<UIPopupCollectionSearch>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->searchTitleLable = kit::PopupTitle(window, size);
    popup->input = InputBox(window, {0.0f, 30.0f}, {480.0f, 68.0f});
    popup->inputFildLabel = kit::Label("inputFildLabel", window, {0.0f, 80.0f}, {480.0f, 26.0f}, 18);
    CustomButton* search = kit::Button("btnSearch", window, {0.0f, -size.y * 0.5f + 70.0f}, {240.0f, 72.0f}, "searchBtnLabel");
    popup->searchBtnLabel = kit::Caption(search, "searchBtnLabel");
    kit::Bind(search, popup, &UIPopupCollectionSearch::OnSearchBtn);
    return kit::Finish(root);
}

}  // namespace

// Appends to the caller's list and leaves the rows already in it alone. The tag and brand cell
// paths must match, letter for letter, the strings given to the two grids in BuildWearSearch,
// because those strings name the cell templates. The popups are keyed by their eUIPopup value
// instead.
void AddSearchRows(std::vector<UITemplateRow>& rows) {
    rows.push_back({"UI/Components/UITagSearchSlot", BuildTagSearchSlot});
    rows.push_back({"UI/Components/UIBrandSearchSlot", BuildBrandSearchSlot});
    rows.push_back({"UI/Components/DecoBrandSearchSlot", BuildDecoBrandSearchSlot});
    rows.push_back(UITemplateRow::Popup(eUIPopup::UIPopupWearSearch, BuildWearSearch));
    rows.push_back(UITemplateRow::Popup(eUIPopup::UIPopupCollectionSearch, BuildCollectionSearch));
}

}  // namespace ClosetTemplates
