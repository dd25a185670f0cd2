/*
 * Builds the object trees of the closet's pages, popups and list cells in code and lists them for
 * registration. A builder makes a root, attaches the page, popup or cell component, creates the
 * widgets under it, stores them in the component's fields and connects the buttons, then returns
 * the root through kit::Finish. Rows pairs a template name or a page or popup id with its builder,
 * and the lists ask for their cells by those same names, so a name has to match in both places.
 * Callbacks written here as lambdas hold weak references, so a click after the component is gone
 * does nothing.
 */
#include "closet/ClosetTemplates.h"
#include "closet/UIPopupCollectionEvent.h"
#include "ui/ClosetTemplateParts.h"

#include <array>
#include <functional>
#include <string>

#include "ui/CommonTagSlot.h"
#include "closet/UICloset.h"
#include "closet/UIClosetItemDetail.h"
#include "closet/UIPopupBatchDisassemble.h"
#include "closet/UIPopupClosetItemSell.h"
#include "closet/UIPopupItemSelect.h"
#include "ui/CommonButtonCtrl.h"
#include "engine/templates.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/slider.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/NationalFlagSprite.h"
#include "ui/UIReuseScrollView.h"
#include "ui/UITemplateKit.h"

namespace ClosetTemplates {

// Builders of the collection's templates (CollectionTemplates.cpp).
void AddCollectionRows(std::vector<UITemplateRow>& rows);
// These declarations have to stay outside the unnamed namespace below. Inside it they would name
// other functions with internal linkage, and the calls in Rows would not link to the real
// definitions.
void AddSearchRows(std::vector<UITemplateRow>& rows);
void AddWishListRows(std::vector<UITemplateRow>& rows);

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace ClosetTemplateParts;

// White at 90% opacity, used behind the drop-down options and the three information panels of the
// item detail page.
constexpr Color kPanel{1.0f, 1.0f, 1.0f, 0.9f};
// Both the size of the wear cell and the cell size given to the grids of the closet, the batch
// popup and the item selection. Four columns take 4 * 140 = 560, which just fits the 560 wide list
// of the item selection, so a wider cell needs wider lists or fewer columns.
constexpr Vec2 kWearCell{140.0f, 150.0f};


// Accepts a null parent and hands null on, which Above in turn ignores, so a lookup that finds
// nothing does no harm in a chain of the two.
GameObject* Child(GameObject* parent, const std::string& name) {
    return parent != nullptr ? parent->FindChild(name) : nullptr;
}

// Gives `object` a panel that sorts just above the recycling grid's, so what it holds is drawn
// and touched over the list.
void Above(GameObject* object, UIReuseGrid* grid) {
    // The panel is looked up on the parent of the grid's object, so the grid must already be built
    // and attached when this is called. Without a panel there, or without an object to raise,
    // nothing changes.
    const auto* below = grid->Owner()->Parent()->GetComponent<engine::Panel>();
    if (object == nullptr || below == nullptr) {
        return;
    }
    // The sorting order is copied and the depth is one higher: over a list panel at depth 5 the
    // new panel gets 5 + 1 = 6 within the same order. Depths set on single widgets do not replace
    // this, as they order widgets inside one panel.
    auto* panel = object->AddComponent<engine::Panel>();
    panel->SetSortingOrder(below->SortingOrder());
    panel->SetDepth(below->Depth() + 1);
}


// Makes a row of seven stars and the control that drives them. The sprites are created without a
// position of their own because the grid component lays them out, with a gap of 2: a size of 10
// gives a pitch of 12, so the first and last star are 6 * 12 = 72 apart.
StarGridCtrl* Stars(GameObject* parent, Vec2 at, float size) {
    GameObject* row = kit::Object("starGrid", parent, at);
    auto* grid = row->AddComponent<engine::Grid>();
    grid->SetCellSize(size + 2.0f, size + 2.0f);
    auto* stars = row->AddComponent<StarGridCtrl>();
    stars->grid = grid;
    for (int i = 0; i < 7; ++i) {
        engine::Sprite* star = kit::Icon("sprStar" + std::to_string(i + 1), row, {}, {size, size},
                                         std::string(StarGridCtrl::PAGE_DEFAULT_NAME) + "1");
        // One above the wear cell's picture and texts, which use depth 2, so the stars stay
        // visible where they overlap.
        star->SetDepth(3);
        stars->sprStar.emplace_back(star);
    }
    return stars;
}

// Builds a minus and plus control. `width` covers the span from the outer edge of minus to the
// outer edge of plus; the MIN and MAX buttons of the large form lie outside it. With width 130 and
// buttons of 36, minus sits at -65 + 18 = -47, plus at 47, and the amount field between them is
// 130 - 72 - 8 = 50 wide.
UICountController* Stepper(GameObject* parent, Vec2 at, float width, bool withJumps) {
    GameObject* stepper = kit::Object("countController", parent, at);
    const float button = withJumps ? 60.0f : 36.0f;
    CustomButton* minus = kit::Button("btnMinus", stepper, {-width * 0.5f + button * 0.5f, 0.0f},
                                      {button, button}, "lbMinus");
    kit::Caption(minus, "lbMinus")->SetText("-");
    CustomButton* plus = kit::Button("btnPlus", stepper, {width * 0.5f - button * 0.5f, 0.0f},
                                     {button, button}, "lbPlus");
    kit::Caption(plus, "lbPlus")->SetText("+");
    auto* controller = stepper->AddComponent<UICountController>();
    if (withJumps) {
        // At width 300 MIN is centred at -200 and reaches from -240 to -160, which leaves 10
        // before the minus button's edge at -150. MAX mirrors it. A caller has to leave 90 free on
        // both sides of `width`.
        CustomButton* min = kit::Button("btnMin", stepper, {-width * 0.5f - 50.0f, 0.0f}, {80.0f, 60.0f}, "lbMin");
        kit::Caption(min, "lbMin")->SetText("MIN");
        CustomButton* max = kit::Button("btnMax", stepper, {width * 0.5f + 50.0f, 0.0f}, {80.0f, 60.0f}, "lbMax");
        kit::Caption(max, "lbMax")->SetText("MAX");
        // Assigned in the large form alone; in the compact form the controller's two jump fields
        // keep whatever they hold by default.
        controller->objMinBtn = min->Owner();
        controller->objMaxBtn = max->Owner();
    }
    engine::Sprite* amount = kit::Sprite("objAmount", stepper, {}, {width - 2.0f * button - 8.0f, button},
                                         Color{0.97f, 0.95f, 0.96f, 1.0f});
    engine::Label* count = kit::Label("lbCount", stepper, {}, {width - 2.0f * button - 12.0f, button},
                                      withJumps ? 26 : 16);
    count->SetDepth(1);
    controller->objMinusBtn = minus->Owner();
    controller->objPlusBtn = plus->Owner();
    controller->objAmount = amount->Owner();
    controller->lbCount = count;
    return controller;
}

// A labelled bar: caption, "owned / total" counter and the slider under them.
void CollectionBar(GameObject* parent, const std::string& name, Vec2 at, engine::Ref<engine::Label>& caption,
                   engine::Ref<engine::Label>& counter, engine::Ref<engine::Slider>& slider) {
    // The caption, counter and slider come back through reference parameters, so one builder can
    // fill the partial and the total fields of the page.
    GameObject* bar = kit::Object(name, parent, at);
    caption = kit::Label("lbCaption", bar, {-150.0f, 14.0f}, {260.0f, 26.0f}, 18);
    counter = kit::Label("lbCount", bar, {150.0f, 14.0f}, {200.0f, 26.0f}, 18);
    engine::Sprite* track = kit::Sprite("slider", bar, {0.0f, -14.0f}, {560.0f, 14.0f}, kBar);
    // As large as the track and one depth above it, so a full slider covers the track completely.
    engine::Sprite* fill = kit::Sprite("sprFill", track->Owner(), {}, {560.0f, 14.0f}, kFill);
    fill->SetDepth(1);
    slider = track->Owner()->AddComponent<engine::Slider>();
    // A bar that shows progress: a touch on it must not move it.
    track->SetHitMode(engine::HitMode::Invisible);
    slider->SetForeground(fill);
}

}  // namespace

// The shared compact wear cell of the closet's lists, with the count control of the batch list.
GameObject* BuildWearCell(GameObject* parent) {
    // The root carries the component and a button nearly as large as the cell, which takes the
    // touch; the visible parts are laid over it. The same cell serves the closet, its detail
    // strip, the batch popup and the item selection, so a change here shows in all four.
    GameObject* root = CellRoot("ClosetWearSlot", parent, kWearCell);
    auto* slot = root->AddComponent<CommonCompactWearSlot>();
    CustomButton* touch = kit::Button("btnSlot", root, Middle(kWearCell), {kWearCell.x - 6.0f, kWearCell.y - 6.0f});
    touch->Owner()->GetComponent<engine::Sprite>()->SetColor(kCell);
    kit::Bind(touch, slot, &CommonCompactWearSlot::OnClickSlot);
    // This holder and objNamePart below have the same size and centre. The picture, stars, marks
    // and counter hang under the first and a single text under the second, so switching a holder
    // switches its whole content.
    slot->objItemPart = kit::Object("objItemPart", root, Middle(kWearCell), kWearCell);
    GameObject* item = slot->objItemPart.Get();
    slot->texIcon = kit::Texture("texIcon", item, {0.0f, 20.0f}, {90.0f, 90.0f});
    slot->texIcon->SetDepth(2);
    slot->lbName = kit::Label("lbName", item, {0.0f, -42.0f}, {134.0f, 24.0f}, 15);
    slot->lbName->SetDepth(2);
    slot->lbCount = kit::Label("lbCount", item, {46.0f, 62.0f}, {50.0f, 22.0f}, 15);
    slot->lbCount->SetDepth(2);
    slot->starGrid = Stars(item, {-54.0f, 62.0f}, 10.0f);
    slot->objPutOn = Mark("objPutOn", item, {52.0f, 20.0f}, {22.0f, 22.0f}, kMark);
    slot->objNew = Mark("objNew", item, {-60.0f, 40.0f}, {14.0f, 14.0f}, Color{0.95f, 0.2f, 0.3f, 1.0f});
    slot->objHeld = Mark("objHeld", item, {-54.0f, -20.0f}, {16.0f, 16.0f}, Color{0.4f, 0.7f, 0.4f, 1.0f});
    slot->objNotOwned = Mark("objNotOwned", item, {0.0f, 20.0f}, {90.0f, 90.0f}, kCover);
    slot->lbNotOwned = kit::Label("lbNotOwned", slot->objNotOwned.Get(), {}, {90.0f, 28.0f}, 13);
    // Above the picture at depth 2 and the stars at depth 3, so the text stays readable over what
    // it covers.
    slot->lbNotOwned->SetDepth(4);
    slot->objShortCut = Mark("objShortCut", item, {40.0f, -20.0f}, {56.0f, 20.0f}, kMark);
    slot->lbShortCut = kit::Label("lbShortCut", slot->objShortCut.Get(), {}, {56.0f, 20.0f}, 12);
    slot->lbShortCut->SetDepth(4);
    // The compact form without jump buttons: at width 130 those would be centred 115 from the
    // middle, while the cell reaches just 70 to either side.
    slot->countController = Stepper(item, {0.0f, -64.0f}, 130.0f, false);
    slot->objNamePart = kit::Object("objNamePart", root, Middle(kWearCell), kWearCell);
    slot->lbNamePart = kit::Label("lbNamePart", slot->objNamePart.Get(), {}, {130.0f, 40.0f}, 16);
    return kit::Finish(root);
}

// Builds one category button. The closet page keeps this template in baseSlot for its category
// column and places one ready-made copy below it as the items button.
GameObject* BuildBaseSlot(GameObject* parent) {
    const Vec2 size{100.0f, 84.0f};
    GameObject* root = CellRoot("ClosetBaseSlot", parent, size);
    auto* slot = root->AddComponent<ClosetBaseSlot>();
    CustomButton* touch = kit::Button("btnSlot", root, Middle(size), {size.x - 4.0f, size.y - 4.0f});
    touch->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{0.97f, 0.9f, 0.93f, 1.0f});
    // The lambda is stored on the button, so it keeps a weak reference instead of the raw pointer.
    // It is written out here because the click method takes an argument, `true`, which the
    // handlers given to kit::Bind in these builders do not.
    engine::Ref<ClosetBaseSlot> weak(slot);
    touch->AddEvent([weak](int) {
        if (ClosetBaseSlot* live = weak.Get()) {
            live->OnClickBaseSlot(true);
        }
    }, touch->GetButtonIdx());
    // Depth 1 puts the highlight over the button's own sprite and under the icon at depth 2, so a
    // selected slot keeps its icon visible.
    slot->clickedBG = kit::Sprite("clickedBG", root, Middle(size), {size.x - 4.0f, size.y - 4.0f}, kMark);
    slot->clickedBG->SetDepth(1);
    slot->objectIcon = kit::Icon("objectIcon", root, Middle(size), {56.0f, 56.0f});
    slot->objectIcon->SetDepth(2);
    slot->newMark = Mark("newMark", root, {88.0f, -12.0f}, {14.0f, 14.0f}, Color{0.95f, 0.2f, 0.3f, 1.0f});
    return kit::Finish(root);
}

namespace {

// A drop-down button: its caption "Label" and its option list "SubBtn" of named options, each
// calling `choose` with its value.
GameObject* DropDown(GameObject* parent, const std::string& name, Vec2 at,
                     const std::vector<std::pair<std::string, int>>& options,
                     const std::function<void(int)>& choose, const std::function<void()>& toggle) {
    // The main button runs `toggle` and the options run `choose`; neither opens or closes the list
    // here, that is left to the callbacks. The list starts 50 below the button and its options are
    // 46 apart, so the third is at -50 - 92 = -142 from the button.
    CustomButton* button = kit::Button(name, parent, at, {150.0f, 50.0f}, "Label");
    button->AddEvent([toggle](int) { toggle(); }, button->GetButtonIdx());
    GameObject* object = button->Owner();
    GameObject* sub = kit::Object("SubBtn", object, {0.0f, -50.0f});
    for (size_t i = 0; i < options.size(); ++i) {
        const auto& [child, value] = options[i];
        CustomButton* option = kit::Button(child, sub, {0.0f, -46.0f * static_cast<float>(i)},
                                           {150.0f, 44.0f}, "Label");
        option->Owner()->GetComponent<engine::Sprite>()->SetColor(kPanel);
        // The option's background and, one higher, its caption lie over the widgets around the
        // button, which use low depths. Being drawn over the recycled list takes a panel too,
        // which the closet adds through Above.
        option->Owner()->GetComponent<engine::Sprite>()->SetDepth(6);
        kit::Caption(option, "Label")->SetDepth(7);
        // A copy, because `value` is a structured binding that refers into `options`. The callback
        // outlives that vector, and capturing a structured binding is not allowed before C++20.
        const int chosen = value;
        option->AddEvent([choose, chosen](int) { choose(chosen); }, option->GetButtonIdx());
    }
    // Built closed: the options exist and are wired, but stay hidden until the list is activated.
    sub->SetActive(false);
    return object;
}

// Adapts a page method that takes an enum to the plain int callback of DropDown. E is deduced from
// the method, and the number is cast without a check, so the values in the option lists must be
// real values of that enum. Choosing "possessBtn" passes 2, which reaches OnClickPossessBtn as the
// enum value 2.
template <class E>
std::function<void(int)> Choose(UICloset* page, void (UICloset::*method)(E)) {
    engine::Ref<UICloset> weak(page);
    return [weak, method](int value) {
        if (UICloset* live = weak.Get()) {
            (live->*method)(static_cast<E>(value));
        }
    };
}

// The counterpart of Choose for methods without an argument, with the same weak reference to the
// page.
std::function<void()> Toggle(UICloset* page, void (UICloset::*method)()) {
    engine::Ref<UICloset> weak(page);
    return [weak, method] {
        if (UICloset* live = weak.Get()) {
            (live->*method)();
        }
    };
}

// The filter bar of the wear categories.
void AddClosetFilterBar(GameObject* root, UICloset* page) {
    page->dropDownObj = kit::Object("dropDownObj", root, {60.0f, 480.0f});
    GameObject* bar = page->dropDownObj.Get();
    // The number beside each option name is what the page's method receives, so the order of the
    // options can change freely but the numbers cannot.
    page->wholeSearchBtn = DropDown(bar, "wholeSearchBtn", {-180.0f, 0.0f},
                                    {{"WholeBtn", 1}, {"possessBtn", 2}, {"notpossessBtn", 3}},
                                    Choose(page, &UICloset::OnClickPossessBtn),
                                    Toggle(page, &UICloset::OnClickWholeSearchBtn));
    page->orderSearchBtn = DropDown(bar, "orderSearchBtn", {-20.0f, 0.0f},
                                    {{"NumberOrderBtn", 1}, {"GradeOrderBtn", 2}},
                                    Choose(page, &UICloset::OnClickOrderBtn),
                                    Toggle(page, &UICloset::OnClickOrderSearchBtn));
    // The values are not list positions: TattooBtn is the seventh option yet passes 8, so they
    // cannot be replaced by a running index.
    page->decoSearchBtn = DropDown(bar, "decoSearchBtn", {140.0f, 0.0f},
                                   {{"AllBtn", 0}, {"HeadBtn", 1}, {"NeckBtn", 2}, {"HandsBtn", 3},
                                    {"WaistBtn", 4}, {"PropsBtn", 5}, {"TattooBtn", 8}},
                                   Choose(page, &UICloset::OnClickDecoBtn),
                                   Toggle(page, &UICloset::OnClickDecoSearchBtn));
    // The labels are created under an inactive holder: the page can write to its decoLabels
    // entries while nothing is drawn. They sit 24 apart, from -60 to 60.
    GameObject* decoList = kit::Object("decoLabels", page->decoSearchBtn.Get(), {0.0f, 40.0f});
    for (int i = 0; i < 6; ++i) {
        page->decoLabels.emplace_back(kit::Label("decoLabel" + std::to_string(i), decoList,
                                                 {-60.0f + 24.0f * static_cast<float>(i), 0.0f},
                                                 {22.0f, 16.0f}, 8));
    }
    decoList->SetActive(false);
    page->downMsgObj = kit::Object("downMsgObj", root, {60.0f, 440.0f});
    // Beside the sort buttons, clear of the top bar's help button in the corner above.
    CustomButton* search = kit::Button("scopeSearchBtn", root, {300.0f, 480.0f}, {80.0f, 50.0f}, "Label");
    kit::Sign(search, "icon_search");
    page->scopeSearchBtn = search->Owner();
    kit::Bind(search, page, &UICloset::OnClickScopeSearchBtn);
    // Lies exactly on the search button, with the same position and size, so the two are meant to
    // take turns: with both active they would overlap completely.
    CustomButton* cancel = kit::Button("scopeSearchCancelBtn", root, {300.0f, 480.0f}, {80.0f, 50.0f}, "Label");
    kit::Caption(cancel, "Label")->SetText("x");
    page->scopeSearchCancelBtn = cancel->Owner();
    kit::Bind(cancel, page, &UICloset::OnClickScopeSearchCancelBtn);
}

// The item-family drop-down of the items tab.
void AddItemFamilyDropDown(GameObject* root, UICloset* page) {
    // Shares its position with the filter bar of the wear categories, so the page has to show one
    // or the other depending on the tab.
    CustomButton* family = kit::Button("ItemSortDropDownObj", root, {60.0f, 480.0f}, {220.0f, 50.0f});
    page->ItemSortDropDownObj = family->Owner();
    kit::Bind(family, page, &UICloset::OnClickItemDropDownBtn);
    page->selectedItemCatLabel = kit::Label("selectedItemCatLabel", family->Owner(), {}, {210.0f, 44.0f}, 20);
    page->selectedItemCatLabel->SetDepth(1);
    page->itemDropDownSubObj = kit::Object("itemDropDownSubObj", family->Owner(), {0.0f, -50.0f});
    // The index does three jobs: it names the option, gives the place of its label in
    // itemDropDownLabelArr and is the number passed to OnClickItemCategory. Options added in the
    // middle shift the meaning of those after them.
    for (int i = 0; i < 11; ++i) {
        CustomButton* option = kit::Button("item" + std::to_string(i), page->itemDropDownSubObj.Get(),
                                           {0.0f, -40.0f * static_cast<float>(i)}, {220.0f, 38.0f}, "Label");
        option->Owner()->GetComponent<engine::Sprite>()->SetColor(kPanel);
        option->Owner()->GetComponent<engine::Sprite>()->SetDepth(6);
        engine::Label* label = kit::Caption(option, "Label");
        label->SetDepth(7);
        page->itemDropDownLabelArr.emplace_back(label);
        // `i` is captured by value, so an option keeps its own number after the loop has moved on;
        // capturing it by reference would leave a dangling reference.
        engine::Ref<UICloset> weak(page);
        option->AddEvent([weak, i](int) {
            if (UICloset* live = weak.Get()) {
                live->OnClickItemCategory(i);
            }
        }, option->GetButtonIdx());
    }
}

}  // namespace

// Assembles the closet page. The drop-downs are built before the wear grid and raised over it
// afterwards, since Above needs both the lists and the grid's panel to exist.
GameObject* BuildCloset(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UICloset", parent);
    auto* page = root->AddComponent<UICloset>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.98f, 0.94f, 0.95f, 1.0f});
    // Keeps the template itself, not a copy. The column's grid is left empty here, and this is the
    // source from which slots for it can be made.
    page->baseSlot = engine::Templates::Get("UI/Components/ClosetBaseSlot");
    page->closetTitleLbl = kit::Label("closetTitleLbl", root, {0.0f, 545.0f}, {400.0f, 40.0f}, 28);

    // The category column: ten wear categories in its grid, the items button under it.
    GameObject* column = kit::Object("LeftItemScrollView", root, {-350.0f, 500.0f});
    GameObject* grid = kit::Object("Grid", column);
    auto* layout = grid->AddComponent<engine::Grid>();
    layout->SetArrangement(engine::Grid::Arrangement::Horizontal);
    // One cell per line turns the horizontal arrangement into a single column, with 88 from one
    // slot to the next.
    layout->SetMaxPerLine(1);
    layout->SetCellSize(100.0f, 88.0f);
    GameObject* items = engine::Templates::Instantiate("UI/Components/ClosetBaseSlot", column);
    items->SetName("itemSlot");
    // Ten slots of 88 end at -880, so the items button starts 10 below them. It is a child of the
    // column, not of the grid, so the grid does not move it. More categories or a taller slot need
    // a new offset here.
    items->GetTransform().localPosition = {0.0f, -890.0f};
    page->itemSlot = items->GetComponent<ClosetBaseSlot>();

    AddClosetFilterBar(root, page);
    AddItemFamilyDropDown(root, page);

    // The wear grid: rows of four cells.
    GameObject* list = kit::Object("wearList", root, {60.0f, -30.0f});
    // The holder gives the position and the grid gets a zero offset. The view is 580 wide, so four
    // cells of 140 leave 20 spare, and its height of 880 shows nearly six rows of 150.
    UIReuseGrid* wears = kit::ReuseGrid(list, {}, {580.0f, 880.0f}, kWearCell,
                                        "UI/Components/ClosetWearSlot", "reuseGrid");
    wears->m_Column = 4;
    page->reuseGrid = wears;
    // The open lists lie over the grid, whose panel sorts above the page's own widgets.
    for (GameObject* list : {Child(page->wholeSearchBtn.Get(), "SubBtn"), Child(page->orderSearchBtn.Get(), "SubBtn"),
                             Child(page->decoSearchBtn.Get(), "SubBtn"), page->itemDropDownSubObj.Get()}) {
        // The loop's own `list` hides the holder of the same name declared above. A list that
        // Child could not find arrives as null and is passed over.
        Above(list, wears);
    }

    // The collection bars and the batch button at the foot.
    GameObject* foot = kit::Object("collectionBars", root, {60.0f, -520.0f});
    // The two bars stand 60 apart at the foot of the page. The calls differ in name, position and
    // target fields alone, so swapping the fields would show the partial figures in the total bar.
    CollectionBar(foot, "partialCollection", {0.0f, 20.0f}, page->partialCollectionLbl,
                  page->partialCollectionCntLbl, page->partialCollectionSlider);
    CollectionBar(foot, "totalCollection", {0.0f, -40.0f}, page->totalCollectionLbl,
                  page->totalCollectionCntLbl, page->totalCollectionSlider);
    CustomButton* batch = kit::Button("btnBatchDisassemble", root, {230.0f, -610.0f}, {240.0f, 50.0f},
                                      "batchdisassembleLabel");
    page->batchdisassembleLabel = kit::Caption(batch, "batchdisassembleLabel");
    kit::Bind(batch, page, &UICloset::OnClickBatchDisassembleBtn);
    return kit::Finish(root);
}

// One tag with a text over a coloured plate. Its size of 140 by 40 has to agree with the cell size
// given to the tag grid in AddItemDetailTabs.
GameObject* BuildTagSlot(GameObject* parent) {
    const Vec2 size{140.0f, 40.0f};
    GameObject* root = CellRoot("CommonTagSlot", parent, size);
    auto* slot = root->AddComponent<CommonTagSlot>();
    slot->tagSprite = kit::Sprite("tagSprite", root, Middle(size), {size.x - 6.0f, size.y - 6.0f});
    slot->tagLabel = kit::Label("tagLabel", root, Middle(size), {size.x - 10.0f, size.y - 8.0f}, 16);
    slot->tagLabel->SetDepth(1);
    return kit::Finish(root);
}

namespace {

// Makes one tab, connects its click and returns its object; the caption goes out through the
// reference. Unlike the caption, the "selected" strip is stored in no field, so code that wants to
// switch it has to find it under the tab by that name.
GameObject* Tab(UIClosetItemDetail* page, GameObject* parent, const std::string& name, float x,
                void (UIClosetItemDetail::*click)(), engine::Ref<engine::Label>& caption) {
    CustomButton* tab = kit::Button(name, parent, {x, 0.0f}, {200.0f, 56.0f}, "label");
    caption = kit::Caption(tab, "label");
    caption->SetDepth(2);
    kit::Sprite("selected", tab->Owner(), {0.0f, -24.0f}, {190.0f, 6.0f}, kMark)->SetDepth(1);
    kit::Bind(tab, page, click);
    return tab->Owner();
}

// The three information tabs and their panels.
void AddItemDetailTabs(GameObject* root, UIClosetItemDetail* page) {
    GameObject* tabs = kit::Object("tabs", root, {0.0f, 0.0f});
    // The caption fields do not follow the button names: this tab's caption goes to
    // defaultInfoLabel and the brand tab's to tagInfoLabel. With a width of 200 and centres 210
    // apart, the tabs have gaps of 10.
    page->basicInfoBtn = Tab(page, tabs, "basicInfoBtn", -210.0f, &UIClosetItemDetail::OnClickBasicInfoBtn, page->defaultInfoLabel);
    page->detailInfoBtn = Tab(page, tabs, "detailInfoBtn", 0.0f, &UIClosetItemDetail::OnClickDetailInfoBtn, page->detailInfoLabel);
    page->brandInfoBtn = Tab(page, tabs, "brandInfoBtn", 210.0f, &UIClosetItemDetail::OnClickBrandInfoBtn, page->tagInfoLabel);
    GameObject* panels = kit::Object("panels", root, {0.0f, -180.0f});
    // The three panels have the same size and place, one over the other, so the page must keep a
    // single one active. Their contents are children of the panel and go with it.
    page->basicInfoObj = kit::Sprite("basicInfoObj", panels, {}, {640.0f, 300.0f}, kPanel)->Owner();
    page->wearDescLbl = kit::Label("wearDescLbl", page->basicInfoObj.Get(), {0.0f, 40.0f}, {600.0f, 160.0f}, 20);
    page->wearDescLbl->SetDepth(1);
    page->brandLbl = kit::Label("brandLbl", page->basicInfoObj.Get(), {0.0f, -100.0f}, {600.0f, 30.0f}, 20);
    page->brandLbl->SetDepth(1);
    // First of two entries in uiBrandLabel; the second is added with the brand panel below. Code
    // that uses the array by index depends on this order.
    page->uiBrandLabel.emplace_back(kit::Label("uiBrandLabel", page->basicInfoObj.Get(), {-240.0f, -100.0f}, {100.0f, 30.0f}, 18));
    page->detailInfoObj = kit::Sprite("detailInfoObj", panels, {}, {640.0f, 300.0f}, kPanel)->Owner();
    page->attInfoLabel = kit::Label("attInfoLabel", page->detailInfoObj.Get(), {0.0f, 125.0f}, {600.0f, 30.0f}, 20);
    // Five rows, 40 apart, from y = 80 down to -80. The name and the grade of a row get the same
    // index in their two arrays, while the object names count from 1: row 0 is property_1. The
    // name hangs under the badge, the grade directly under the panel.
    for (int k = 0; k < 5; ++k) {
        const float y = 80.0f - 40.0f * static_cast<float>(k);
        engine::Sprite* badge = kit::Sprite("property_" + std::to_string(k + 1), page->detailInfoObj.Get(),
                                            {-150.0f, y}, {200.0f, 34.0f}, Color{0.8f, 0.8f, 0.8f, 1.0f});
        badge->SetDepth(1);
        engine::Label* name = kit::Label("propertyLbl_" + std::to_string(k + 1), badge->Owner(), {}, {196.0f, 30.0f}, 18);
        name->SetDepth(2);
        page->propertyLbl.emplace_back(name);
        engine::Label* grade = kit::Label("propertyRankLbl_" + std::to_string(k + 1), page->detailInfoObj.Get(),
                                          {0.0f, y}, {60.0f, 30.0f}, 20);
        grade->SetDepth(2);
        page->propertyRankLbl.emplace_back(grade);
    }
    // A scroll view rests at its own origin: the holder places it.
    GameObject* tagHolder = kit::Object("tagHolder", page->detailInfoObj.Get(), {160.0f, -20.0f});
    // Two columns of 140 fill the width of 280 exactly, and 200 / 40 shows five rows at once.
    UIReuseGrid* tags = kit::ReuseGrid(tagHolder, {}, {280.0f, 200.0f},
                                       {140.0f, 40.0f}, "UI/Components/CommonTagSlot", "tagReuseGrid");
    tags->m_Column = 2;
    page->tagReuseGrid = tags;
    page->brandInfoObj = kit::Sprite("brandInfoObj", panels, {}, {640.0f, 300.0f}, kPanel)->Owner();
    page->brandIconObj = kit::Sprite("brandIconObj", page->brandInfoObj.Get(), {0.0f, 80.0f}, {200.0f, 80.0f},
                                     Color{0.9f, 0.85f, 0.9f, 1.0f});
    page->brandIconObj->SetDepth(1);
    page->uiBrandLabel.emplace_back(kit::Label("uiBrandLabel2", page->brandInfoObj.Get(), {0.0f, 130.0f}, {300.0f, 30.0f}, 18));
    page->brandDescLbl = kit::Label("brandDescLbl", page->brandInfoObj.Get(), {0.0f, 0.0f}, {600.0f, 60.0f}, 18);
    page->brandDescLbl->SetDepth(1);
    CustomButton* view = kit::Button("viewOnline", page->brandInfoObj.Get(), {0.0f, -100.0f}, {260.0f, 56.0f}, "label");
    kit::Caption(view, "label")->SetText("www");
    // The button's own background sprite, kept so that the page can change the look of the button
    // as well as receive its click.
    page->viewBtnSprite = view->Owner()->GetComponent<engine::Sprite>();
    kit::Bind(view, page, &UIClosetItemDetail::OnClickViewOnlineButton);
}

}  // namespace

// Builds the detail page, which serves both wears and items. Parts that belong to one of the two
// are built together and often share a place, so the page has to hide those that do not fit what
// it shows.
GameObject* BuildItemDetail(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIClosetItemDetail", parent);
    auto* page = root->AddComponent<UIClosetItemDetail>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.98f, 0.94f, 0.95f, 1.0f});
    page->titleLbl = kit::Label("titleLbl", root, {0.0f, 545.0f}, {400.0f, 40.0f}, 28);

    // The picture: the mannequin for a wear, the icon for an item.
    GameObject* picture = kit::Object("picture", root, {0.0f, 300.0f});
    // The box gets an explicit size before the mannequin component is added to it. It has the same
    // centre as the item icon below, as the two stand for each other.
    GameObject* box = kit::Object("Manequin", picture, {}, {300.0f, 360.0f});
    page->Manequin = box->AddComponent<MannequinBox>();
    page->itemIconObj = kit::Texture("itemIconObj", picture, {}, {200.0f, 200.0f});
    page->nameLbl = kit::Label("nameLbl", root, {0.0f, 90.0f}, {600.0f, 40.0f}, 28);
    GameObject* holdRow = kit::Object("holdRow", root, {0.0f, 50.0f});
    page->holdDescLabel = kit::Label("holdDescLabel", holdRow, {-60.0f, 0.0f}, {160.0f, 30.0f}, 20);
    page->countLbl = kit::Label("countLbl", holdRow, {60.0f, 0.0f}, {100.0f, 30.0f}, 22);
    page->starGrid = Stars(root, {-200.0f, 140.0f}, 22.0f);
    engine::Sprite* flag = kit::Sprite("nationalFlag", root, {250.0f, 140.0f}, {48.0f, 32.0f});
    auto* flagCmp = flag->Owner()->AddComponent<NationalFlagSprite>();
    // The flag component sits on the same object as the sprite but is told explicitly which one to
    // change; the sell popup does the same.
    flagCmp->target = flag;
    page->nationalFlag = flagCmp;
    CustomButton* favorite = kit::Button("favoriteObj", root, {280.0f, 380.0f}, {70.0f, 70.0f}, "favoriteLabel");
    page->favoriteObj = favorite->Owner();
    page->favoriteLabel = kit::Caption(favorite, "favoriteLabel");
    page->favoriteActiveObj = Mark("favoriteActiveObj", favorite->Owner(), {0.0f, 20.0f}, {30.0f, 30.0f}, kMark);
    kit::Bind(favorite, page, &UIClosetItemDetail::OnClickFavorite);

    AddItemDetailTabs(root, page);

    // The action buttons.
    GameObject* actions = kit::Object("actions", root, {0.0f, -370.0f});
    CustomButton* disassemble = kit::Button("DisassembleBtn", actions, {-160.0f, 0.0f}, {220.0f, 64.0f}, "Label");
    page->DisassembleBtn = disassemble->Owner();
    kit::Bind(disassemble, page, &UIClosetItemDetail::OnClickDisassembleBtn);
    // Same place and size as the disassemble button: the one applies to wears, the other to items,
    // so they must not be active together.
    CustomButton* sell = kit::Button("ItemSellBtn", actions, {-160.0f, 0.0f}, {220.0f, 64.0f}, "Label");
    page->ItemSellBtn = sell->Owner();
    kit::Bind(sell, page, &UIClosetItemDetail::OnClickItemSellBtn);
    CustomButton* route = kit::Button("AcquisitionPathBtn", actions, {160.0f, 0.0f}, {220.0f, 64.0f}, "routeLabel");
    page->routeLabel = kit::Caption(route, "routeLabel");
    kit::Bind(route, page, &UIClosetItemDetail::OnClickAcquisitionPathBtn);

    // The bottom strip of the closet's cells, one line across.
    GameObject* strip = kit::Object("strip", root, {0.0f, -530.0f});
    // The cell width comes from the page class instead of being written here, so page code that
    // uses kStripPitch stays in step with the real spacing. The height of 150 equals that of the
    // wear cell, which leaves room for a single line.
    UIReuseGrid* cells = kit::ReuseGrid(strip, {}, {680.0f, 150.0f}, {UIClosetItemDetail::kStripPitch, 150.0f},
                                        "UI/Components/ClosetWearSlot", "reuseGrid");
    // The strip is changed to horizontal movement here, and it is the one list built in this
    // source for which the movement is set.
    cells->m_ReuseScrollView->SetMovement(UICommonScrollView::Movement::Horizontal);
    page->reuseGrid = cells;
    return kit::Finish(root);
}

// Builds the popup that takes a wear apart or sells an item. The upper half describes the object,
// the lower half holds the count control, the rewards and the confirm button; the mannequin and
// the item texture share one place.
GameObject* BuildSell(GameObject* parent) {
    const Vec2 size{620.0f, 900.0f};
    GameObject* root = kit::BeginRoot("UIPopupClosetItemSell", parent);
    auto* popup = root->AddComponent<UIPopupClosetItemSell>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->TitleLabel = kit::PopupTitle(window, size);
    popup->WearInfo = kit::Object("WearInfo", window, {0.0f, 250.0f});
    GameObject* info = popup->WearInfo.Get();
    GameObject* box = kit::Object("mannequin", info, {-170.0f, 0.0f}, {200.0f, 240.0f});
    popup->mannequin = box->AddComponent<MannequinBox>();
    popup->ItemTexture = kit::Texture("ItemTexture", info, {-170.0f, 0.0f}, {160.0f, 160.0f});
    popup->NameLabel = kit::Label("NameLabel", info, {100.0f, 90.0f}, {340.0f, 34.0f}, 24);
    popup->BrandLabel = kit::Label("BrandLabel", info, {100.0f, 50.0f}, {340.0f, 30.0f}, 20);
    popup->starGrid = Stars(info, {10.0f, 10.0f}, 20.0f);
    engine::Sprite* flag = kit::Sprite("nationalFlag", info, {250.0f, 10.0f}, {48.0f, 32.0f});
    auto* flagCmp = flag->Owner()->AddComponent<NationalFlagSprite>();
    flagCmp->target = flag;
    popup->nationalFlag = flagCmp;
    // Two badges, at x = 40 and 170. The array keeps the badge sprites; their texts are children
    // named "label" and have to be reached through the badge.
    for (int i = 0; i < 2; ++i) {
        engine::Sprite* badge = kit::Sprite("Type" + std::to_string(i), info, {40.0f + 130.0f * static_cast<float>(i), -35.0f},
                                            {120.0f, 34.0f}, Color{0.8f, 0.8f, 0.8f, 1.0f});
        kit::Label("label", badge->Owner(), {}, {116.0f, 30.0f}, 16)->SetDepth(1);
        popup->Type.emplace_back(badge);
    }
    popup->possessiontext = kit::Label("possessiontext", info, {40.0f, -80.0f}, {160.0f, 30.0f}, 20);
    popup->haveCntLbl = kit::Label("haveCntLbl", info, {180.0f, -80.0f}, {100.0f, 30.0f}, 22);
    GameObject* iconsRow = kit::Object("decomposeIcons", info, {100.0f, -115.0f});
    auto* icons = iconsRow->AddComponent<DecomposeIconComponents>();
    GameObject* iconGrid = kit::Object("grid", iconsRow);
    icons->grid = iconGrid->AddComponent<engine::Grid>();
    // The three marks below are made without a position because this grid spaces them by 40. They
    // are children of the grid object, not of the row that carries the component.
    icons->grid->SetCellSize(40.0f, 40.0f);
    icons->objDesign = Mark("objDesign", iconGrid, {}, {32.0f, 32.0f}, Color{0.5f, 0.6f, 0.95f, 1.0f});
    icons->objDye = Mark("objDye", iconGrid, {}, {32.0f, 32.0f}, Color{0.95f, 0.6f, 0.4f, 1.0f});
    icons->objWorkshop = Mark("objWorkshop", iconGrid, {}, {32.0f, 32.0f}, Color{0.5f, 0.8f, 0.5f, 1.0f});
    popup->decomposeIcons = icons;

    popup->DescriptionLabel = kit::Label("DescriptionLabel", window, {0.0f, 80.0f}, {560.0f, 60.0f}, 20);
    popup->DescriptionWarningLabel = kit::Label("DescriptionWarningLabel", window, {0.0f, 40.0f}, {560.0f, 30.0f}, 18);
    popup->DecompositionCountLabel = kit::Label("DecompositionCountLabel", window, {0.0f, 0.0f}, {400.0f, 30.0f}, 20);
    // The large form: with MIN and MAX it reaches 240 to either side of the centre, inside the
    // window's half width of 310.
    popup->uiCount = Stepper(window, {0.0f, -60.0f}, 300.0f, true);
    popup->lbGetReward = kit::Label("lbGetReward", window, {0.0f, -130.0f}, {400.0f, 30.0f}, 20);
    GameObject* rewards = kit::Object("rewardGrid", window, {-150.0f, -180.0f});
    popup->rewardGrid = rewards->AddComponent<engine::Grid>();
    // The grid sets the places of the three rewards, cloth, coin and upcycle, in cells of 150 by
    // 50. The offsets inside a cell put the icon at -40 and the number at 20.
    popup->rewardGrid->SetCellSize(150.0f, 50.0f);
    popup->clothRewardObj = kit::Object("clothRewardObj", rewards);
    popup->rewardIcon = kit::Texture("rewardIcon", popup->clothRewardObj.Get(), {-40.0f, 0.0f}, {40.0f, 40.0f});
    popup->rewardCntLbl = kit::Label("rewardCntLbl", popup->clothRewardObj.Get(), {20.0f, 0.0f}, {80.0f, 30.0f}, 20);
    // For the coins just the number is stored in the popup, while the cloth and upcycle cells are
    // stored as objects too and so can be switched as a whole.
    GameObject* coinRow = kit::Object("coinRewardObj", rewards);
    kit::Texture("coinIcon", coinRow, {-40.0f, 0.0f}, {40.0f, 40.0f});
    popup->rewardCoinCntLable = kit::Label("rewardCoinCntLable", coinRow, {20.0f, 0.0f}, {80.0f, 30.0f}, 20);
    popup->upcycleRewardObj = kit::Object("upcycleRewardObj", rewards);
    popup->texUpcycle = kit::Texture("texUpcycle", popup->upcycleRewardObj.Get(), {-40.0f, 0.0f}, {40.0f, 40.0f});
    popup->lbUpcycleCount = kit::Label("lbUpcycleCount", popup->upcycleRewardObj.Get(), {20.0f, 0.0f}, {80.0f, 30.0f}, 20);
    popup->upcycleDescLabel = kit::Label("upcycleDescLabel", window, {0.0f, -250.0f}, {560.0f, 40.0f}, 18);
    popup->particle = Mark("particle", window, {0.0f, 250.0f}, {240.0f, 240.0f}, Color{1.0f, 0.95f, 0.6f, 0.4f});
    // The effect starts switched off, so opening the popup does not show it; something has to
    // activate it.
    popup->particle->SetActive(false);
    // Placed from the lower edge: with a height of 900 this is -450 + 60 = -390, so the button
    // stays at the foot if the window height changes.
    CustomButton* confirm = kit::Button("btnConfirm", window, {0.0f, -size.y * 0.5f + 60.0f}, {240.0f, 70.0f}, "buttonText");
    popup->buttonText = kit::Caption(confirm, "buttonText");
    kit::Bind(confirm, popup, &UIPopupClosetItemSell::OnClickConfirmBtn);
    return kit::Finish(root);
}

namespace {

// A toggle of the batch popup's filters: its caption and its checked mark, calling `click`.
void FilterToggle(GameObject* parent, const std::string& name, Vec2 at, std::function<void()> click,
                  std::vector<engine::Ref<engine::Label>>& labels,
                  std::vector<engine::Ref<GameObject>>& marks) {
    // The caption and the mark are appended to the two arrays in the order of the calls, so the
    // callers must create the toggles in the order of their numbers. The mark is merely stored
    // here; showing whether the filter is on is up to the popup.
    CustomButton* toggle = kit::Button(name, parent, at, {130.0f, 40.0f}, "label");
    engine::Label* label = kit::Caption(toggle, "label");
    label->SetDepth(2);
    labels.emplace_back(label);
    marks.emplace_back(Mark("active", toggle->Owner(), {-56.0f, 0.0f}, {14.0f, 14.0f}, kMark));
    toggle->AddEvent([click = std::move(click)](int) { click(); }, toggle->GetButtonIdx());
}

}  // namespace

// Builds the batch popup from top to bottom: filters, the bar with select-all and sorting, the
// wear list, and the preview of the gains with its button.
GameObject* BuildBatch(GameObject* parent) {
    const Vec2 size{680.0f, 1120.0f};
    GameObject* root = kit::BeginRoot("UIPopupBatchDisassemble", parent);
    auto* popup = root->AddComponent<UIPopupBatchDisassemble>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLbl = kit::PopupTitle(window, size);
    engine::Ref<UIPopupBatchDisassemble> weak(popup);
    // Packs a popup method and its arguments into a callback without parameters. The arguments are
    // copied into it, so loop counters can be passed, and the weak reference turns a late click
    // into a no-op.
    auto call = [weak](auto method, auto... args) {
        return std::function<void()>([weak, method, args...] {
            if (UIPopupBatchDisassemble* live = weak.Get()) {
                (live->*method)(args...);
            }
        });
    };

    GameObject* filters = kit::Object("filters", window, {0.0f, 440.0f});
    popup->ignoreMatCatLabel = kit::Label("ignoreMatCatLabel", filters, {-250.0f, 0.0f}, {150.0f, 30.0f}, 18);
    // The method gets 1 to 3 while the arrays are filled from 0, so material n is found at index n
    // - 1. The toggles stand 140 apart, at -100, 40 and 180.
    for (int i = 0; i < 3; ++i) {
        FilterToggle(filters, "mat" + std::to_string(i + 1), {-100.0f + 140.0f * static_cast<float>(i), 0.0f},
                     call(&UIPopupBatchDisassemble::OnClickIgnoreDesignMat, i + 1),
                     popup->ignoreMatLabelArr, popup->ignoreMatActiveObjArr);
    }
    popup->ignoreRouteCatLabel = kit::Label("ignoreRouteCatLabel", filters, {-250.0f, -50.0f}, {150.0f, 30.0f}, 18);
    // Nine routes in three columns, with the remainder giving the column and the integer division
    // the row. For i = 5 that is column 2 and row 1: x = -100 + 280 = 180, y = -50 - 44 = -94, and
    // the route number passed on is 6.
    for (int i = 0; i < 9; ++i) {
        FilterToggle(filters, "route" + std::to_string(i + 1),
                     {-100.0f + 140.0f * static_cast<float>(i % 3), -50.0f - 44.0f * static_cast<float>(i / 3)},
                     call(&UIPopupBatchDisassemble::OnClickIgnoreRoute, i + 1),
                     popup->ignoreRouteLabelArr, popup->ignoreRouteActiveObjArr);
    }
    CustomButton* allRoutes = kit::Button("btnCategoryAll", filters, {-250.0f, -100.0f}, {130.0f, 40.0f}, "categoryAllLabel");
    popup->categoryAllLabel = kit::Caption(allRoutes, "categoryAllLabel");
    popup->categoryAllActiveObj = Mark("categoryAllActiveObj", allRoutes->Owner(), {-56.0f, 0.0f}, {14.0f, 14.0f}, kMark);
    kit::Bind(allRoutes, popup, &UIPopupBatchDisassemble::OnClickCategoryAllSelect);

    GameObject* bar = kit::Object("listBar", window, {0.0f, 250.0f});
    CustomButton* selectAll = kit::Button("btnSelectAll", bar, {-230.0f, 0.0f}, {160.0f, 44.0f}, "selectAllLabel");
    popup->selectAllLabel = kit::Caption(selectAll, "selectAllLabel");
    popup->selectAllObj = Mark("selectAllObj", selectAll->Owner(), {-68.0f, 0.0f}, {14.0f, 14.0f}, kMark);
    kit::Bind(selectAll, popup, &UIPopupBatchDisassemble::OnClickAllSelect);
    CustomButton* order = kit::Button("btnDropDown", bar, {200.0f, 0.0f}, {180.0f, 44.0f}, "sortLabel0");
    // Entry 0 of sortLabelArr is the caption of the closed button; the two options follow as
    // entries 1 and 2. Option i therefore passes i to the popup but has its label at i + 1.
    popup->sortLabelArr.emplace_back(kit::Caption(order, "sortLabel0"));
    kit::Bind(order, popup, &UIPopupBatchDisassemble::OnClickDropDown);
    popup->dropDownActiveObj = kit::Object("dropDownActiveObj", order->Owner(), {0.0f, -46.0f});
    for (int i = 0; i < 2; ++i) {
        CustomButton* item = kit::Button("dropDownItem" + std::to_string(i), popup->dropDownActiveObj.Get(),
                                         {0.0f, -44.0f * static_cast<float>(i)}, {180.0f, 42.0f},
                                         "sortLabel" + std::to_string(i + 1));
        item->Owner()->GetComponent<engine::Sprite>()->SetDepth(6);
        engine::Label* label = kit::Caption(item, "sortLabel" + std::to_string(i + 1));
        label->SetDepth(7);
        popup->sortLabelArr.emplace_back(label);
        // `call` copies the current `i` into the callback, so the two options report 0 and 1.
        const std::function<void()> choose = call(&UIPopupBatchDisassemble::OnClickDropDownItem, i);
        item->AddEvent([choose](int) { choose(); }, item->GetButtonIdx());
    }
    popup->dropDownActiveObj->SetActive(false);

    GameObject* list = kit::Object("wearList", window, {0.0f, -130.0f});
    UIReuseGrid* grid = kit::ReuseGrid(list, {}, {580.0f, 700.0f}, kWearCell,
                                       "UI/Components/ClosetWearSlot", "reuseGrid");
    grid->m_Column = 4;
    popup->reuseGrid = grid;
    // Has to come after the list is built, since it reads the depth of the list's panel. The open
    // sorting options hang down over the top of the list and would otherwise be covered by it.
    Above(popup->dropDownActiveObj.Get(), grid);

    GameObject* preview = kit::Object("preview", window, {0.0f, -510.0f});
    // A plain holder in spite of its name: unlike the sell popup's, it has no grid component, so
    // the x offsets of 0, 60 and 150 below decide where the rewards stand.
    GameObject* rewards = kit::Object("rewardGrid", preview, {-230.0f, 0.0f});
    popup->disassembleIconObj = kit::Object("disassembleIconObj", rewards);
    popup->clothIconTexture = kit::Texture("clothIconTexture", rewards, {0.0f, 0.0f}, {36.0f, 36.0f});
    popup->clothSmallCntLabel = kit::Label("clothSmallCntLabel", rewards, {60.0f, 0.0f}, {80.0f, 30.0f}, 20);
    popup->rewardCoinObj = kit::Object("rewardCoinObj", rewards, {150.0f, 0.0f});
    popup->coinCntLabel = kit::Label("coinCntLabel", popup->rewardCoinObj.Get(), {40.0f, 0.0f}, {100.0f, 30.0f}, 20);
    popup->upcycleCoinWarningObj = kit::Object("upcycleCoinWarningObj", preview, {0.0f, 36.0f});
    popup->lbUpcycleCoinDesc = kit::Label("lbUpcycleCoinDesc", popup->upcycleCoinWarningObj.Get(), {}, {560.0f, 26.0f}, 16);
    GameObject* buttons = kit::Object("buttonGrid", preview, {200.0f, 0.0f});
    CustomButton* ok = kit::Button("btnDisassemble", buttons, {}, {200.0f, 64.0f}, "disassembleBtnLabel");
    popup->disassembleBtnLabel = kit::Caption(ok, "disassembleBtnLabel");
    kit::Bind(ok, popup, &UIPopupBatchDisassemble::OnClickOkDisassembleBtn);
    return kit::Finish(root);
}

// Builds the popup in which one wear cell out of a list is chosen. Its list is 560 wide, exactly
// four cells of 140, so there is no spare width for a larger cell.
GameObject* BuildItemSelect(GameObject* parent) {
    const Vec2 size{640.0f, 860.0f};
    GameObject* root = kit::BeginRoot("UIPopupItemSelect", parent);
    auto* popup = root->AddComponent<UIPopupItemSelect>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    popup->descLabel = kit::Label("descLabel", window, {0.0f, 320.0f}, {580.0f, 50.0f}, 20);
    GameObject* list = kit::Object("optionList", window, {0.0f, 20.0f});
    UIReuseGrid* grid = kit::ReuseGrid(list, {}, {560.0f, 520.0f}, kWearCell, "UI/Components/ClosetWearSlot", "reuseGrid");
    grid->m_Column = 4;
    popup->reuseGrid = grid;
    CustomButton* confirm = kit::Button("btnConfirm", window, {0.0f, -size.y * 0.5f + 60.0f}, {240.0f, 70.0f}, "selectBtnLabel");
    popup->selectBtnLabel = kit::Caption(confirm, "selectBtnLabel");
    // A cover of the same size as the confirm button and a child of it, so it moves with the
    // button and can be switched to show that nothing can be confirmed yet.
    popup->selectBtnInactiveObj = Mark("selectBtnInactiveObj", confirm->Owner(), {}, {240.0f, 70.0f}, kCover);
    kit::Bind(confirm, popup, &UIPopupItemSelect::OnClickConfirm);
    return kit::Finish(root);
}

// Builds the cell for one set: a button under a small dressed figure, with the set's name and a
// selection mark. Its 180 by 300 must match the cell size used by the grid in BuildSetSelect.
GameObject* BuildSetTicketSlot(GameObject* parent) {
    const Vec2 size{180.0f, 300.0f};
    GameObject* root = CellRoot("SetSelectTicketSlot", parent, size);
    auto* slot = root->AddComponent<SetSelectTicketSlot>();
    CustomButton* touch = kit::Button("btnSlot", root, Middle(size), {size.x - 6.0f, size.y - 6.0f});
    touch->Owner()->GetComponent<engine::Sprite>()->SetColor(kCell);
    kit::Bind(touch, slot, &SetSelectTicketSlot::OnClick);
    // The figure is a copy of another template, which must be registered by the time this builder
    // runs. Its component is read from the copy's root, and the scale of 0.22 shrinks the whole
    // figure to fit the cell.
    GameObject* figure = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", root);
    figure->GetTransform().localPosition = {90.0f, -140.0f};
    figure->GetTransform().localScale = {0.22f, 0.22f};
    slot->character = figure->GetComponent<UIMultiRoleCharacter>();
    slot->setNameLabel = kit::Label("setNameLabel", root, {90.0f, -275.0f}, {170.0f, 26.0f}, 15);
    slot->setNameLabel->SetDepth(4);
    slot->selectObj = Mark("selectObj", root, {160.0f, -20.0f}, {22.0f, 22.0f}, kMark);
    return kit::Finish(root);
}

// Builds the popup for choosing a set: a list above and the current choice below. Three columns of
// 180 fill the width of 540, and the height of 300 shows one row.
GameObject* BuildSetSelect(GameObject* parent) {
    const Vec2 size{660.0f, 1000.0f};
    GameObject* root = kit::BeginRoot("UIPopupSetSelect", parent);
    auto* popup = root->AddComponent<UIPopupSetSelect>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    popup->selectDescLabel = kit::Label("selectDescLabel", window, {0.0f, 400.0f}, {600.0f, 40.0f}, 20);
    GameObject* list = kit::Object("setList", window, {0.0f, 200.0f});
    UIReuseGrid* grid = kit::ReuseGrid(list, {}, {540.0f, 300.0f}, {180.0f, 300.0f}, "UI/Components/SetSelectTicketSlot", "reuseGrid");
    grid->m_Column = 3;
    popup->reuseGrid = grid;
    popup->notSelectObj = kit::Object("notSelectObj", window, {0.0f, -160.0f});
    popup->choiceDescLabel = kit::Label("choiceDescLabel", popup->notSelectObj.Get(), {}, {560.0f, 40.0f}, 20);
    // Takes the same place as notSelectObj, which holds the prompt for when nothing is chosen. The
    // popup has to show one of the two; the figure, name, brand and logo hang under this one and
    // appear together.
    popup->selectObj = kit::Object("selectObj", window, {0.0f, -160.0f});
    GameObject* chosen = popup->selectObj.Get();
    // The same figure template as in the list cells, here at 0.3 instead of 0.22 because the
    // choice is shown larger.
    GameObject* figure = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", chosen);
    figure->GetTransform().localPosition = {-180.0f, -20.0f};
    figure->GetTransform().localScale = {0.3f, 0.3f};
    popup->choiceSetChar = figure->GetComponent<UIMultiRoleCharacter>();
    popup->choiceSetNameLabel = kit::Label("choiceSetNameLabel", chosen, {100.0f, 40.0f}, {360.0f, 34.0f}, 24);
    popup->choiceSetBrandLabel = kit::Label("choiceSetBrandLabel", chosen, {100.0f, 0.0f}, {360.0f, 30.0f}, 20);
    popup->brandSprite = kit::Sprite("brandSprite", chosen, {100.0f, -60.0f}, {160.0f, 60.0f}, Color{0.9f, 0.82f, 0.9f, 1.0f});
    CustomButton* select = kit::Button("selectBtn", window, {0.0f, -size.y * 0.5f + 60.0f}, {240.0f, 70.0f}, "lbName");
    auto* control = select->Owner()->AddComponent<CommonButtonCtrl>();
    // The control keeps its captions in an array, so the button's one label is added as the first
    // entry and can be written through the control.
    control->buttonNameLabelArr.emplace_back(kit::Caption(select, "lbName"));
    popup->selectBtn = control;
    return kit::Finish(root);
}

// Lists the templates with their builders; nothing is built here, as the rows hold functions.
// Cells are entered under a text name, the one passed to kit::ReuseGrid or Templates::Instantiate,
// and pages and popups under their ids. Renaming a cell means changing both the row and the places
// that ask for it.
std::vector<UITemplateRow> Rows() {
    std::vector<UITemplateRow> rows{
        {"UI/Components/ClosetWearSlot", BuildWearCell},
        {"UI/Components/ClosetBaseSlot", BuildBaseSlot},
        {"UI/Components/CommonTagSlot", BuildTagSlot},
        UITemplateRow::Page(eUIPage::UICloset, BuildCloset),
        UITemplateRow::Page(eUIPage::UIClosetItemDetail, BuildItemDetail),
        UITemplateRow::Popup(eUIPopup::UIPopupClosetItemSell, BuildSell),
        UITemplateRow::Popup(eUIPopup::UIPopupBatchDisassemble, BuildBatch),
        UITemplateRow::Popup(eUIPopup::UIPopupItemSelect, BuildItemSelect),
        {"UI/Components/SetSelectTicketSlot", BuildSetTicketSlot},
        UITemplateRow::Popup(eUIPopup::UIPopupSetSelect, BuildSetSelect),
        UITemplateRow::Popup(eUIPopup::UIPopupCollectionEvent, UIPopupCollectionEvent::BuildTemplate),
    };
    // These append to the same vector, so their rows come after the ones above and the caller gets
    // a single list.
    AddCollectionRows(rows);
    AddSearchRows(rows);
    AddWishListRows(rows);
    return rows;
}

}  // namespace ClosetTemplates
