// The templates of the interior editor, the prop inventory page and their widgets' cells.
#include "engine/turn.h"
#include "engine/templates.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_listener.h"
#include "room/RoomTemplates.h"
#include "room/UIMyspaceCharacterListWidget.h"
#include "room/UIMyspaceInterior.h"
#include "room/UIMyspaceInventory.h"
#include "ui/CustomButton.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::GameObject;
using engine::Vec2;

// kPaper backs the larger areas and lets a little through at alpha 0.96, kPale fills cells, tabs
// and plain buttons, kRose marks selected text and accented controls, and kInk is the default text
// colour.
constexpr engine::Color kPaper{1.0f, 0.97f, 0.98f, 0.96f};
constexpr engine::Color kRose{0.93f, 0.45f, 0.62f, 1.0f};
constexpr engine::Color kPale{0.95f, 0.86f, 0.9f, 1.0f};
constexpr engine::Color kInk{0.25f, 0.2f, 0.25f, 1.0f};

// Labels get depth 4 and cell icons depth 2, so a count that overlaps its icon is drawn over it.
// The colour is only a default: the selected labels are set to kRose after this call.
engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(kInk);
    label->SetDepth(4);
    return label;
}

// A clipped scroll view whose window of `size` is centred at `at`, sorted above its enclosing
// panel. The view stands on its parent's origin (the grids read how far it has scrolled from its
// position), so what it holds is placed in the parent's units.
GameObject* ScrollArea(const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                       UICommonScrollView::Movement movement, UICommonScrollView*& view) {
    GameObject* scroll = kit::Object(name, parent);
    auto* clip = scroll->AddComponent<engine::Panel>();
    clip->SetClipping(engine::Clipping::Clip);
    // The window's offset goes into the clip region and not into the object's position, so moving
    // a window means changing `at` here and the positions of its contents at the caller.
    clip->SetClipRegion(at, size);
    kit::SortAboveEnclosingPanel(*clip);
    view = scroll->AddComponent<UICommonScrollView>();
    view->SetMovement(movement);
    // Callers need both results: the object to hang the contents on, and `view` to hand to the
    // widget that drives the scrolling.
    return scroll;
}

// ---- the inventory's cells and tabs ----

void Look(GameObject* root, const std::string& prefix, engine::Ref<GameObject>& slotRoot,
          engine::Ref<engine::Texture>& icon, engine::Ref<engine::Label>& count,
          engine::Ref<GameObject>& costRoot, engine::Ref<engine::Label>& cost,
          engine::Ref<GameObject>& bgCost, engine::Ref<GameObject>& normalCost,
          engine::Ref<engine::Label>& text) {
    // The offset is half the cell's size, because the cell's pivot is its top left corner: a
    // centre at (62, -72) with a size of 124 by 144 covers x 0 to 124 and y 0 to -144. Positions
    // further down are relative to this centre.
    GameObject* look = kit::Object(prefix + "SlotRoot", root, {62.0f, -72.0f}, {124.0f, 144.0f});
    slotRoot = look;
    icon = kit::Texture(prefix + "Icon", look, {0.0f, 14.0f}, {96.0f, 96.0f});
    icon->SetDepth(2);
    count = Ink(prefix + "CountLabel", look, {44.0f, 56.0f}, {40.0f, 24.0f}, 18);
    GameObject* costs = kit::Object(prefix + "CostRoot", look, {0.0f, -52.0f}, {120.0f, 30.0f});
    costRoot = costs;
    // The two cost markers stand on the same spot, so one has to be hidden for the other to be
    // seen. Their owners are handed out, not the sprites, so that whole objects can be switched.
    bgCost = kit::Sprite(prefix + "CostBgpropRoot", costs, {-34.0f, 0.0f}, {22.0f, 22.0f},
                         engine::Color{0.4f, 0.6f, 0.9f, 1.0f})->Owner();
    normalCost = kit::Sprite(prefix + "CostNormalpropRoot", costs, {-34.0f, 0.0f}, {22.0f, 22.0f},
                             engine::Color{0.95f, 0.75f, 0.2f, 1.0f})->Owner();
    cost = Ink(prefix + "CostLabel", costs, {10.0f, 0.0f}, {60.0f, 26.0f}, 20);
    // Shares its centre with the cost row at y -52, so the strip under the icon has room for
    // either the text or the price, not both.
    text = Ink(prefix + "TextLabel", look, {0.0f, -52.0f}, {120.0f, 26.0f}, 16);
}

// One cell carries three contents over the same area, a prop, a bookmark and a character. The Refs
// filled here are how the cell reaches each of them, so a Ref left out would stay empty in every
// cell made from this template.
GameObject* BuildInventoryCell(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIMyspaceInventorySlot2", parent);
    auto* area = root->AddComponent<engine::Widget>();
    area->SetSize({124.0f, 144.0f});
    // With the pivot at the top left, y runs negative downwards, which is why the children of the
    // root have positive x and negative y.
    area->SetPivot({0.0f, 1.0f});
    auto* cell = root->AddComponent<UIMyspaceInventorySlot2>();
    kit::Sprite("bg", root, {62.0f, -72.0f}, {118.0f, 138.0f}, kPale);
    cell->selectedFrame =
        kit::Sprite("selectedFrame", root, {62.0f, -72.0f}, {124.0f, 144.0f},
                    engine::Color{0.93f, 0.45f, 0.62f, 0.35f})->Owner();
    // Look is run twice with different prefixes, so the prop and bookmark contents have the same
    // layout and differ in object names and in the Refs they fill.
    Look(root, "prop", cell->propSlotRoot, cell->propIcon, cell->propCountLabel, cell->propCostRoot,
         cell->propCostLabel, cell->propCostBgpropRoot, cell->propCostNormalpropRoot, cell->propTextLabel);
    Look(root, "bookmark", cell->bookmarkSlotRoot, cell->bookmarkIcon, cell->bookmarkCountLabel,
         cell->bookmarkCostRoot, cell->bookmarkCostLabel, cell->bookmarkCostBgpropRoot,
         cell->bookmarkCostNormalpropRoot, cell->bookmarkTextLabel);
    GameObject* chara = kit::Object("charaSlotRoot", root, {62.0f, -72.0f}, {124.0f, 144.0f});
    cell->charaSlotRoot = chara;
    GameObject* figure = kit::Object("charaIconCmp", chara, {0.0f, 6.0f}, {100.0f, 120.0f});
    // The scale is set on the figure's own object, so the title label beside it under
    // charaSlotRoot keeps its size.
    engine::Turn::SetUniformScale(*figure, 0.11f);
    cell->charaIconCmp = figure->AddComponent<UIMultiRoleCharacter>();
    cell->charaTitleLabel = Ink("charaTitleLabel", chara, {0.0f, -56.0f}, {120.0f, 24.0f}, 16);
    // The character part starts switched off, so it does not lie over the prop and bookmark parts,
    // which share its area.
    chara->SetActive(false);
    cell->propTagNew = kit::Object("propTagNew", root, {20.0f, -14.0f});
    cell->propTagNewLabel = Ink("propTagNewLabel", cell->propTagNew.Get(), {}, {40.0f, 20.0f}, 14);
    // The two tags mirror each other across the 124 wide cell: one is 20 in from the left edge,
    // the other at 124 - 20 = 104.
    cell->propTagHot = kit::Object("propTagHot", root, {104.0f, -14.0f});
    // Dragging and touching both hang on the root, so they work the same whichever of the three
    // contents is showing.
    cell->dragView = root;
    cell->eventListener = engine::TouchListener::Get(*root);
    // Finish comes last, once the children and Refs are in place. The builders listed in PageRows
    // all start with BeginRoot and end this way.
    return kit::Finish(root);
}

GameObject* BuildMainTab(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIMyspaceInventoryMaincategoryBarSlot", parent);
    auto* area = root->AddComponent<engine::Widget>();
    // No pivot is set, unlike the inventory cell, and the children are placed around the root's
    // centre: the icon covers x -51 to -21 and the label -22 to 50, inside the tab's half width of
    // 55.
    area->SetSize({110.0f, 52.0f});
    auto* tab = root->AddComponent<UIMyspaceInventoryMaincategoryBarSlot>();
    kit::Sprite("bg", root, {}, {106.0f, 48.0f}, kPale);
    tab->icon = kit::Icon("icon", root, {-36.0f, 0.0f}, {30.0f, 30.0f});
    // Normal and selected icons share one place, as the two labels do, so a change of selection
    // does not shift the tab's contents.
    tab->selectedIcon = kit::Icon("selectedIcon", root, {-36.0f, 0.0f}, {30.0f, 30.0f});
    tab->label = Ink("label", root, {14.0f, 0.0f}, {72.0f, 30.0f}, 15);
    tab->selectedLabel = Ink("selectedLabel", root, {14.0f, 0.0f}, {72.0f, 30.0f}, 15);
    tab->selectedLabel->SetColor(kRose);
    tab->eventListener = engine::TouchListener::Get(*root);
    tab->dragView = root;
    return kit::Finish(root);
}

GameObject* BuildSubTab(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIMyspaceInventorySubcategoryBarSlot", parent);
    auto* area = root->AddComponent<engine::Widget>();
    area->SetSize({110.0f, 40.0f});
    auto* tab = root->AddComponent<UIMyspaceInventorySubcategoryBarSlot>();
    // A sub tab has text only, so its label takes 100 of the 110 width; the selected label fills
    // the same box in another colour.
    tab->label = Ink("label", root, {}, {100.0f, 30.0f}, 18);
    tab->selectedLabel = Ink("selectedLabel", root, {}, {100.0f, 30.0f}, 18);
    tab->selectedLabel->SetColor(kRose);
    tab->eventListener = engine::TouchListener::Get(*root);
    tab->dragView = root;
    return kit::Finish(root);
}

// Starts the row at the left end of `width`, half a cell in because tabs are centred on their
// position. For a width of 700 and cells of 112, x is -350 + 56 = -294, so the first tab covers
// -350 to -238.
UICommonGrid* TabGrid(GameObject* scroll, const std::string& name, const char* cell, Vec2 size,
                      float width, float y) {
    GameObject* object = kit::Object(name, scroll, {-width * 0.5f + size.x * 0.5f, y});
    auto* grid = object->AddComponent<UICommonGrid>();
    // The template is looked up while the page is being built, so the cell's row from PageRows has
    // to be known by then.
    grid->cellPrefab = engine::Templates::Get(cell);
    grid->arrangement = eArrangement::Horizontal;
    grid->isCommonSize = true;
    grid->fixedBase = eFixedSizeBase::Child;
    grid->cellWidth = size.x;
    grid->cellHeight = size.y;
    return grid;
}

// Builds one sort button with its normal and selected looks as separate objects, and returns them
// through the reference parameters. Both looks contain a child named "label", which is why each is
// kept in its own Ref and not found by name.
void FilterButton(GameObject* row, const std::string& name, float x, engine::Ref<GameObject>& normal,
                  engine::Ref<GameObject>& selected, engine::Ref<engine::Label>& normalLabel,
                  engine::Ref<engine::Label>& selectedLabel, engine::Ref<engine::TouchListener>& listener) {
    CustomButton* button = kit::Button(name, row, {x, 0.0f}, {150.0f, 40.0f});
    // Relies on kit::Button having put a Sprite on the button's own object.
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(kPale);
    normal = kit::Object("normal", button->Owner());
    normalLabel = Ink("label", normal.Get(), {}, {140.0f, 30.0f}, 18);
    selected = kit::Object("selected", button->Owner());
    selectedLabel = Ink("label", selected.Get(), {}, {140.0f, 30.0f}, 18);
    selectedLabel->SetColor(kRose);
    // The touch listener is handed to the widget to hook up, whereas the search and arrow buttons
    // are bound straight to a method.
    listener = engine::TouchListener::Get(*button->Owner());
}

// The sort buttons, the search entry and the names/prices toggle, over the list.
void BuildSortRow(GameObject* content, UIMyspaceInvenWidget* widget) {
    UICommonScrollView* view = nullptr;
    GameObject* sorts = ScrollArea("filterScrollview", content, {0.0f, -128.0f}, {720.0f, 44.0f},
                                   UICommonScrollView::Movement::Vertical, view);
    widget->filterScrollview = view;
    // The row carries the height -128 itself because the scroll object stands on its parent's
    // origin. The clip window is centred at the same height, so changing one means changing the
    // other.
    GameObject* row = kit::Object("hidableFilterArea", sorts, {0.0f, -128.0f});
    widget->hidableFilterArea = row;
    // Buttons are 150 wide and 160 apart, which leaves gaps of 10: they cover x -345 to -195, -185
    // to -35 and -25 to 125. The search button follows from 140 to 260 and the toggle from 270 to
    // 350, so a wider button here would run into its neighbour.
    FilterButton(row, "filterRelease", -270.0f, widget->normalFilterReleaseRoot,
                 widget->selectedFilterReleaseRoot, widget->normalFilterReleaseLabel,
                 widget->selectedFilterReleaseLabel, widget->filterReleaseDayListener);
    FilterButton(row, "filterPrice", -110.0f, widget->normalFilterPriceRoot, widget->selectedFilterPriceRoot,
                 widget->normalFilterCostLabel, widget->selectedFilterCostLabel, widget->filterPriceListener);
    FilterButton(row, "filterPopular", 50.0f, widget->normalFilterPopularRoot,
                 widget->selectedFilterPopularRoot, widget->normalFilterPopularLabel,
                 widget->selectedFilterPopularLabel, widget->filterPopularListener);
    CustomButton* search = kit::Button("searchBtn", content, {200.0f, -128.0f}, {120.0f, 40.0f}, "searchBtnLabel_lb");
    widget->searchBtn = search->Owner();
    widget->searchBtnLabel_lb = kit::Caption(search, "searchBtnLabel_lb");
    kit::Bind(search, widget, &UIMyspaceInvenWidget::OnClickSearchBtn);
    // Takes the exact place and size of the search button, so only one of the two can be in use at
    // a time: the button to start a search, or the searched word with its cancel button.
    GameObject* word = kit::Object("searchedWordObj", content, {200.0f, -128.0f});
    widget->searchedWordObj = word;
    kit::Sprite("bg", word, {}, {120.0f, 40.0f}, kPale);
    widget->searchedWordLabel = Ink("searchedWordLabel", word, {-14.0f, 0.0f}, {90.0f, 30.0f}, 18);
    // The cancel button covers x 32 to 60, the right end of the 120 wide box. The word label ends
    // at -14 + 45 = 31, so a long word stays clear of it.
    CustomButton* cancel = kit::Button("btnSearchCancel", word, {46.0f, 0.0f}, {28.0f, 28.0f}, "mark");
    kit::Caption(cancel, "mark")->SetText("x");
    kit::Bind(cancel, widget, &UIMyspaceInvenWidget::OnClickSearchCancle);
    CustomButton* toggle = kit::Button("toggleDescriptionBtn", content, {310.0f, -128.0f}, {80.0f, 40.0f});
    widget->toggleDescriptionBtnListener = engine::TouchListener::Get(*toggle->Owner());
    engine::Label* names = Ink("on", toggle->Owner(), {}, {70.0f, 30.0f}, 18);
    names->SetText("Aa");
    // The two marks lie on top of each other on one button. The widget gets their objects, so it
    // can switch one on and the other off.
    widget->onToggleDescriptionBtn = names->Owner();
    engine::Label* prices = Ink("off", toggle->Owner(), {}, {70.0f, 30.0f}, 18);
    prices->SetText("$");
    widget->offToggleDescriptionBtn = prices->Owner();
}

// The inventory widget, `height` tall with its top edge at `top`.
UIMyspaceInvenWidget* BuildInvenWidget(GameObject* parent, float top, float height) {
    // The root stands on the top edge, so everything in the widget is measured downwards from 0.
    // For a height of 400 the background is centred at -200 and covers 0 to -400.
    GameObject* root = kit::Object("inventoryPropListWidget", parent, {0.0f, top});
    auto* widget = root->AddComponent<UIMyspaceInvenWidget>();
    auto* layer = root->AddComponent<engine::Panel>();
    kit::SortAboveEnclosingPanel(*layer);
    // Set before the scroll areas are made, since each of those sorts itself above its enclosing
    // panel, which is this one.
    layer->SetDepth(layer->Depth() + 5);
    widget->bodyBG = kit::Sprite("bodyBG", root, {0.0f, -height * 0.5f}, {720.0f, height}, kPaper);
    // One variable serves the scroll areas made in this method, so each result has to be stored in
    // the widget before the next call overwrites it.
    UICommonScrollView* view = nullptr;
    GameObject* mains = ScrollArea("maincategoryScrollview", root, {0.0f, -32.0f}, {700.0f, 56.0f},
                                   UICommonScrollView::Movement::Horizontal, view);
    widget->maincategoryScrollview = view;
    widget->maincategoryBarGrid = TabGrid(mains, "maincategoryBarGrid", UIMyspaceInvenWidget::kMainTabTemplate,
                                          {112.0f, 52.0f}, 700.0f, -32.0f);
    // Holds everything under the main tabs, so the sub tabs, sort row and list can be switched or
    // moved together while the main tabs, the background and the handle stay.
    GameObject* content = kit::Object("contentRoot", root);
    widget->contentRoot = content;
    // Between the two arrows: a tab scrolled aside is cut where an arrow starts, never under it.
    GameObject* subs = ScrollArea("subcategoryScrollview", content, {0.0f, -84.0f}, {616.0f, 42.0f},
                                  UICommonScrollView::Movement::Horizontal, view);
    widget->subcategoryScrollview = view;
    // The row is laid out over 600 inside a window of 616, so the first tab starts at -300, 8
    // inside the clip edge at -308. The left arrow's inner edge is at -330 + 18 = -312, just
    // outside the window.
    widget->subcategoryBarGrid =
        TabGrid(subs, "subcategoryBarGrid", UIMyspaceInvenWidget::kSubTabTemplate, {112.0f, 40.0f}, 600.0f,
                -84.0f);
    CustomButton* left = kit::Button("leftMover", content, {-330.0f, -84.0f}, {36.0f, 36.0f}, "mark");
    kit::Sign(left, "icon_arrow_left");
    kit::Bind(left, widget, &UIMyspaceInvenWidget::OnClickLeftMover);
    widget->leftMover = left->Owner();
    CustomButton* right = kit::Button("rightMover", content, {330.0f, -84.0f}, {36.0f, 36.0f}, "mark");
    kit::Sign(right, "icon_arrow_right");
    kit::Bind(right, widget, &UIMyspaceInvenWidget::OnClickRightMover);
    widget->rightMover = right->Owner();
    BuildSortRow(content, widget);
    // The list begins just under the sort row, whose window ends at -150. Its height leaves 8 free
    // at the bottom: a widget 400 tall gets a list of 240 from -152 to -392, and one 1000 tall
    // gets 840 from -152 to -992. A height of 160 or less would leave no list.
    const float listTop = -152.0f;
    const float listHeight = height - 160.0f;
    GameObject* list = ScrollArea("inventoryScrollView", content, {0.0f, listTop - listHeight * 0.5f},
                                  {700.0f, listHeight}, UICommonScrollView::Movement::Vertical, view);
    widget->inventoryScrollView = view;
    // Inventory cells have their pivot at the top left, so the grid's origin is the first cell's
    // corner, without the half cell that TabGrid adds.
    GameObject* gridObject = kit::Object("inventoryGrid", list, {-340.0f, listTop});
    auto* grid = gridObject->AddComponent<UICommonGrid2>();
    // ScrollArea put the clipping panel on the list object; the grid is given that one, not the
    // widget's own panel.
    grid->panel = list->GetComponent<engine::Panel>();
    grid->cellPrefab = engine::Templates::Get(UIMyspaceInvenWidget::kCellTemplate);
    grid->isCommonSize = true;
    grid->fixedBase = eFixedSizeBase::Child;
    // Steps of 132 by 150 around cells of 124 by 144 leave gaps of 8 and 6. Five columns end at
    // -340 + 4 * 132 + 124 = 312, inside the window's right edge at 350; a sixth would be cut.
    grid->cellWidth = 132.0f;
    grid->cellHeight = 150.0f;
    grid->maxColumn = 5;
    grid->arrangement = eArrangement::Cell;
    widget->inventoryGrid = grid;
    engine::Sprite* range = kit::Sprite("inventoryScrollbarRange", content,
                                        {354.0f, listTop - listHeight * 0.5f}, {6.0f, listHeight}, kPale);
    widget->inventoryScrollbarRange = range;
    // The thumb is a child of the range, so its position counts from the range's centre. For a
    // list height of 240 it is at 120 - 30 = 90, and its 60 units end flush with the top.
    widget->inventoryScrollbarThumb =
        kit::Sprite("inventoryScrollbarThumb", range->Owner(), {0.0f, listHeight * 0.5f - 30.0f},
                    {6.0f, 60.0f}, kRose);
    // Centred on the list's window but attached to the content root, so the message neither
    // scrolls nor gets clipped with the cells.
    GameObject* empty = kit::Object("emptyResultDescWidget", content, {0.0f, listTop - listHeight * 0.5f});
    widget->emptyResultDescWidget = empty->AddComponent<engine::Widget>();
    widget->emptyResultDescWidget->SetAlpha(1.0f);
    widget->emptyResultDescLabel_lb = Ink("emptyResultDescLabel_lb", empty, {}, {600.0f, 40.0f}, 22);
    // Sits above the widget's top edge, from y 8 to 32, and belongs to the root, so hiding the
    // content root does not hide the handle.
    widget->onoffHandleIcon = kit::Sprite("onoffHandleIcon", root, {300.0f, 20.0f}, {60.0f, 24.0f}, kRose)->Owner();
    return widget;
}

// ---- the placed list ----

GameObject* BuildPlacedCell(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIMyspacePlacedPropListSlot", parent);
    auto* area = root->AddComponent<engine::Widget>();
    area->SetSize({120.0f, 110.0f});
    // Same top left pivot as the inventory cell; the background's centre (60, -55) is half of 120
    // by 110.
    area->SetPivot({0.0f, 1.0f});
    auto* cell = root->AddComponent<UIMyspacePlacedPropListSlot>();
    kit::Sprite("bg", root, {60.0f, -55.0f}, {114.0f, 104.0f}, kPale);
    cell->selectedFrame = kit::Sprite("selectedFrame", root, {60.0f, -55.0f}, {120.0f, 110.0f},
                                      engine::Color{0.93f, 0.45f, 0.62f, 0.4f})->Owner();
    GameObject* normal = kit::Object("normalRoot", root, {60.0f, -50.0f});
    cell->normalRoot = normal;
    cell->iconImg = kit::Texture("iconImg", normal, {}, {80.0f, 80.0f});
    cell->iconImg->SetDepth(2);
    // The figure and the plain icon share one centre, so they are alternatives. The figure's root
    // is switched off below, which makes the icon the template's default.
    GameObject* avatar = kit::Object("avatarRoot", root, {60.0f, -50.0f}, {90.0f, 90.0f});
    cell->avatarRoot = avatar;
    GameObject* figure = kit::Object("avatar", avatar);
    engine::Turn::SetUniformScale(*figure, 0.08f);
    cell->avatar = figure->AddComponent<UIMultiRoleCharacter>();
    avatar->SetActive(false);
    cell->nameLabel = Ink("nameLabel", root, {60.0f, -98.0f}, {110.0f, 20.0f}, 14);
    cell->eventListener = engine::TouchListener::Get(*root);
    return kit::Finish(root);
}

GameObject* BuildPreview(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIMyspacePlacedPropPreview", parent);
    auto* preview = root->AddComponent<AvatarPreview>();
    auto* layer = root->AddComponent<engine::Panel>();
    // A fixed sorting order, where the lists sort themselves relative to the panel around them, so
    // the preview's layer does not depend on which object it is attached to.
    layer->SetSortingOrder(200);
    preview->icon = kit::Texture("icon", root, {}, {90.0f, 90.0f});
    preview->bg = kit::Texture("bg", root, {}, {100.0f, 100.0f});
    GameObject* figure = kit::Object("avt", root);
    engine::Turn::SetUniformScale(*figure, 0.08f);
    preview->avt = figure->AddComponent<UIMultiRoleCharacter>();
    return kit::Finish(root);
}

// Used by BuildInterior and by RoomTemplates::BuildPlacedList, so a change to the layout shows in
// both places.
UIMyspacePlacedPropListWidget* PlacedList(GameObject* parent) {
    // With its 130 by 600 window the list covers x 225 to 355 and y 420 down to -180. In the
    // interior editor that ends above the inventory widget, whose top edge is at -240.
    GameObject* root = kit::Object("placedPropListWidget", parent, {290.0f, 120.0f});
    auto* list = root->AddComponent<UIMyspacePlacedPropListWidget>();
    auto* layer = root->AddComponent<engine::Panel>();
    kit::SortAboveEnclosingPanel(*layer);
    layer->SetDepth(layer->Depth() + 5);
    // Attached to the root and not to the scroll object, because at y 305 to 355 it lies outside
    // the clip window, which ends at 300, and would be cut away.
    CustomButton* fold = kit::Button("widgetFoldBtn", root, {0.0f, 330.0f}, {130.0f, 50.0f});
    fold->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    engine::Label* opened = Ink("widgetFoldBtn_opened", fold->Owner(), {}, {120.0f, 30.0f}, 20);
    opened->SetText("Props  -");
    list->widgetFoldBtn_opened = opened->Owner();
    engine::Label* folded = Ink("widgetFoldBtn_folded", fold->Owner(), {}, {120.0f, 30.0f}, 20);
    folded->SetText("Props  +");
    list->widgetFoldBtn_folded = folded->Owner();
    kit::Bind(fold, list, &UIMyspacePlacedPropListWidget::OnClickFoldBtn);
    UICommonScrollView* view = nullptr;
    GameObject* scroll = ScrollArea("placedPropScrollView", root, {0.0f, 0.0f}, {130.0f, 600.0f},
                                    UICommonScrollView::Movement::Vertical, view);
    list->placedPropScrollView = view;
    kit::Sprite("listBg", scroll, {}, {130.0f, 600.0f}, kPaper);
    // The grid's origin is the first cell's top left corner: x -60 centres a 120 wide cell in the
    // 130 wide window, and y 300 is the window's top edge.
    GameObject* gridObject = kit::Object("placedPropWidgetGrid", scroll, {-60.0f, 300.0f});
    auto* grid = gridObject->AddComponent<UICommonGrid2>();
    grid->panel = scroll->GetComponent<engine::Panel>();
    grid->cellPrefab = engine::Templates::Get(UIMyspacePlacedPropListWidget::kSlotTemplate);
    grid->isCommonSize = true;
    grid->fixedBase = eFixedSizeBase::Child;
    grid->cellWidth = 120.0f;
    // Two more than the slot's height of 110, which leaves a thin gap between the rows.
    grid->cellHeight = 112.0f;
    grid->arrangement = eArrangement::Vertical;
    list->placedPropWidgetGrid = grid;
    GameObject* zone = kit::Object("dragZone", root, {}, {130.0f, 600.0f});
    list->dragZone = zone->AddComponent<engine::Widget>();
    // Matches the scroll window's centre and size, so the two have to be resized together. Alpha 0
    // keeps the zone itself from being seen.
    list->dragZone->SetSize({130.0f, 600.0f});
    list->dragZone->SetAlpha(0.0f);
    list->dragZone->SetHitMode(engine::HitMode::Invisible);
    // Beside the list, outside its clipped window.
    GameObject* buttons = kit::Object("layerBtnRoot", root);
    list->layerBtnRoot = buttons;
    // The two buttons stand 26 above and below their root, so moving the root moves the pair. At
    // 44 tall they cover 4 to 48 and -48 to -4.
    CustomButton* up = kit::Button("layerUpBtn", buttons, {0.0f, 26.0f}, {44.0f, 44.0f}, "mark");
    kit::Caption(up, "mark")->SetText("^");
    list->layerUpBtn = engine::TouchListener::Get(*up->Owner());
    CustomButton* down = kit::Button("layerDownBtn", buttons, {0.0f, -26.0f}, {44.0f, 44.0f}, "mark");
    kit::Caption(down, "mark")->SetText("v");
    list->layerDownBtn = engine::TouchListener::Get(*down->Owner());
    // Only the template is kept here; no preview is made while the list is being built.
    list->propPreviewPrefab = engine::Templates::Get(UIMyspacePlacedPropListWidget::kPreviewTemplate);
    return list;
}

// ---- the pages ----

CustomButton* TopButton(GameObject* root, const std::string& name, Vec2 at, const std::string& text) {
    // The caption is created under the button's name plus "Label" and then fetched by that same
    // name, so the two expressions have to stay alike. Buttons that show a sign pass an empty
    // text.
    CustomButton* button = kit::Button(name, root, at, {110.0f, 60.0f}, name + "Label");
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    kit::Caption(button, name + "Label")->SetText(text);
    return button;
}

GameObject* BuildInterior(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIMyspaceInterior", parent);
    auto* page = root->AddComponent<UIMyspaceInterior>();
    GameObject* room = kit::Object("space", root, {}, {720.0f, 1280.0f});
    page->space = room->AddComponent<UIMyspaceSpaceWidget>();
    // The page is 720 by 1280 around its centre, so its top edge is at 640. A button 60 tall at y
    // 590 covers 560 to 620, which leaves a margin of 20.
    CustomButton* back = TopButton(root, "btnBack", {-290.0f, 590.0f}, "");
    kit::Sign(back, "icon_arrow_left");
    kit::Bind(back, page, &UIMyspaceInterior::OnClickBackBtn);
    CustomButton* capacity = TopButton(root, "btnCapacity", {-150.0f, 590.0f}, "");
    kit::Sign(capacity, "icon_plus");
    kit::Bind(capacity, page, &UIMyspaceInterior::OnClickCapacityIcon);
    kit::Sprite("capacityBg", root, {-20.0f, 590.0f}, {140.0f, 50.0f}, kPaper);
    page->capacityInfoLabel = Ink("capacityInfoLabel", root, {-20.0f, 590.0f}, {130.0f, 40.0f}, 24);
    CustomButton* reset = TopButton(root, "btnReset", {110.0f, 590.0f}, "");
    kit::Sign(reset, "icon_reset");
    kit::Bind(reset, page, &UIMyspaceInterior::OnClickResetBtn);
    // Placed in the column of the reset button and 70 lower, which leaves a gap of 10 between the
    // two.
    CustomButton* capture = TopButton(root, "btnCapture", {110.0f, 520.0f}, "");
    kit::Sign(capture, "icon_camera");
    kit::Bind(capture, page, &UIMyspaceInterior::OnClickMoveToCaptureBtn);
    CustomButton* save = TopButton(root, "btnSave", {250.0f, 590.0f}, "");
    // The name must equal what TopButton makes from "btnSave". The button is created without text,
    // and the page gets the label to fill in.
    page->saveBtnLabel = kit::Caption(save, "btnSaveLabel");
    kit::Bind(save, page, &UIMyspaceInterior::OnClickSave);
    page->placedPropListWidget = PlacedList(root);
    // Centred at -440 and 400 tall, the frame covers -240 to -640, the page's bottom edge. The
    // inventory widget below gets the same area as a top of -240 and a height of 400, so both
    // pairs of numbers have to change together.
    GameObject* frame = kit::Object("invenWidgetFrame", root, {0.0f, -440.0f}, {720.0f, 400.0f});
    page->invenWidgetFrame = frame->AddComponent<engine::Widget>();
    page->invenWidgetFrame->SetSize({720.0f, 400.0f});
    page->invenWidgetFrame->SetAlpha(0.0f);
    page->invenWidgetFrame->SetHitMode(engine::HitMode::Invisible);
    page->inventoryPropListWidget = BuildInvenWidget(root, -240.0f, 400.0f);
    return kit::Finish(root);
}

GameObject* BuildInventory(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIMyspaceInventory", parent);
    auto* page = root->AddComponent<UIMyspaceInventory>();
    kit::Sprite("background", root, {}, {720.0f, 1280.0f}, engine::Color{0.97f, 0.93f, 0.95f, 1.0f});
    // The title covers y 475 to 525, just clear of the widget's handle, which reaches 440 + 32 =
    // 472.
    page->titleLabel_lb = Ink("titleLabel_lb", root, {0.0f, 500.0f}, {500.0f, 50.0f}, 32);
    GameObject* frame = kit::Object("invenWidgetFrame", root, {0.0f, -60.0f}, {720.0f, 1000.0f});
    page->invenWidgetFrame = frame->AddComponent<engine::Widget>();
    page->invenWidgetFrame->SetSize({720.0f, 1000.0f});
    page->invenWidgetFrame->SetAlpha(0.0f);
    page->invenWidgetFrame->SetHitMode(engine::HitMode::Invisible);
    // The same area as the frame, given by its top edge: -60 + 500 = 440. This page reuses the
    // interior editor's widget at a greater height, and the extra space goes to the list.
    page->invenWidget = BuildInvenWidget(root, 440.0f, 1000.0f);
    return kit::Finish(root);
}

}  // namespace

namespace RoomTemplates {

// Makes the file's own builder reachable from outside. The list keeps its fixed place at (290,
// 120), counted from whatever parent is passed.
UIMyspacePlacedPropListWidget* BuildPlacedList(engine::GameObject* parent) {
    return PlacedList(parent);
}

// The strip of figure slots along the bottom, with its slide button.
UIMyspaceCharacterListWidget* BuildCharacterList(engine::GameObject* parent) {
    GameObject* root = kit::Object("characterListWidget", parent, {0.0f, -535.0f}, {720.0f, 170.0f});
    auto* list = root->AddComponent<UIMyspaceCharacterListWidget>();
    UICommonScrollView* view = nullptr;
    GameObject* scroll = ScrollArea("sv", root, {0.0f, 0.0f}, {640.0f, 170.0f},
                                    UICommonScrollView::Movement::Horizontal, view);
    kit::Sprite("listBg", scroll, {}, {640.0f, 170.0f}, kPaper);
    // The list keeps the scroll object here, not the view component, so `view` serves only to
    // satisfy ScrollArea's signature.
    list->sv = scroll;
    GameObject* gridObject = kit::Object("grid", scroll, {-250.0f, 0.0f});
    gridObject->AddComponent<engine::Widget>();
    auto* grid = gridObject->AddComponent<UICommonGrid>();
    // The key is written out here, not taken from a constant, so renaming the slot's template
    // means changing this line as well.
    grid->cellPrefab = engine::Templates::Get("UI/Components/UIMyspaceCharacterListWidgetSlot");
    grid->arrangement = eArrangement::Horizontal;
    grid->cellWidth = 130.0f;
    grid->cellHeight = 160.0f;
    list->grid = grid;
    // Stands at y 85 to 125 on the root, directly above the strip, whose top edge is at 85. Inside
    // the scroll object it would be clipped away.
    CustomButton* toggle = kit::Button("btnToggle", root, {300.0f, 105.0f}, {90.0f, 40.0f}, "arrow");
    toggle->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    kit::Caption(toggle, "arrow")->SetText("v");
    list->toggleBtnTr = toggle->Owner();
    kit::Bind(toggle, list, &UIMyspaceCharacterListWidget::OnClickToggleBtn);
    return list;
}

// Ties each template key to its builder: cells, tabs and the preview by a string constant of the
// widget that uses them, the two pages by their eUIPage value. The widget constants passed to
// Templates::Get in the builders each have a row here, so a new cell or tab template needs one
// too.
std::vector<UITemplateRow> PageRows() {
    return {
        {UIMyspaceInvenWidget::kCellTemplate, BuildInventoryCell},
        {UIMyspaceInvenWidget::kMainTabTemplate, BuildMainTab},
        {UIMyspaceInvenWidget::kSubTabTemplate, BuildSubTab},
        {UIMyspacePlacedPropListWidget::kSlotTemplate, BuildPlacedCell},
        {UIMyspacePlacedPropListWidget::kPreviewTemplate, BuildPreview},
        UITemplateRow::Page(eUIPage::UIMyspaceInterior, BuildInterior),
        UITemplateRow::Page(eUIPage::UIMyspaceInventory, BuildInventory),
    };
}

}  // namespace RoomTemplates
