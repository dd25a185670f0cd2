// The inventory widget's tabs, orders, search and list.
#include <algorithm>

#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/widgets/panel.h"
#include "room/UIMyspaceInvenWidget.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetShown;

using UIRefs::SetText;

using Rules = PropInventoryRules::eFilter;

}  // namespace

// Asked afresh on each call, so the answer follows the page that is current at that moment. With
// no current page info it is false.
bool UIMyspaceInvenWidget::isInterior() {
    const auto info = UIManager::Instance().GetCurrentUIBaseInfo();
    return info && info->pageEnum == eUIPage::UIMyspaceInterior;
}

// The order matters: the grids are emptied, then the main tabs are built, and only then is a
// category chosen, because OnClickMaincategory looks for its tab among those built.
void UIMyspaceInvenWidget::Init(engine::Widget* frame, std::shared_ptr<OwnSpace> pageData,
                                BaseMyspaceInvenWidgetEvtHandler* handler) {
    _widgetBotFrame = frame;
    _pageDataRef = std::move(pageData);
    _invenWidgetEvtHandler = handler;
    // Emptied first so that a second Init does not put a second set of tabs behind the first.
    for (UICommonGrid* grid : {maincategoryBarGrid.Get(), subcategoryBarGrid.Get()}) {
        if (grid != nullptr) {
            grid->ClearAbsolutely();
        }
    }
    if (UICommonGrid2* grid = inventoryGrid.Get()) {
        grid->ClearAbsolutely();
        // The link from record to picture: when the grid reports a changed cell, the cell is
        // redrawn from the record it now holds. A cell without a record is skipped.
        grid->onCellChanged = [](int, UICommonGridCell2* cell) {
            if (cell != nullptr && cell->data()) {
                cell->UpdateCell(*cell->data());
            }
        };
    }
    BuildMainTabs();
    engine::Ref<UIMyspaceInvenWidget> self(this);
    const bool interior = isInterior();
    // Puts an action on a listener, if there is one. The closure keeps copies of self and act
    // because it runs long after Init has returned, and it checks at tap time that the widget
    // still exists.
    auto bind = [self](const engine::Ref<engine::TouchListener>& listener, std::function<void(UIMyspaceInvenWidget&)> act) {
        if (engine::TouchListener* live = listener.Get()) {
            live->onClick = [self, act](const engine::TouchEvent&) {
                if (UIMyspaceInvenWidget* widget = self.Get()) {
                    act(*widget);
                }
            };
        }
    };
    for (const auto& [listener, filter] : {std::pair{&filterReleaseDayListener, Rules::ReleaseDay},
                                           std::pair{&filterPriceListener, Rules::Price},
                                           std::pair{&filterPopularListener, Rules::Popular}}) {
        // A plain copy, because a structured binding cannot be captured by a lambda before C++20.
        const Rules order = filter;
        // The second argument makes the button a toggle. With ReleaseDay active, a tap on Price
        // compares Price with ReleaseDay, passes true and sorts by price; a second tap passes
        // false and the order becomes None.
        bind(*listener, [order](UIMyspaceInvenWidget& w) { w.OnClickFilter(order, w._filter != order); });
    }
    bind(toggleDescriptionBtnListener,
         [](UIMyspaceInvenWidget& w) { w.OnClickToggleDescriptionBtn(!w._toggleDescriptionOn); });
    SetShown(searchedWordObj, false);
    SetText(searchBtnLabel_lb, TableText::GetString("txt_btn_search"));
    SetText(normalFilterReleaseLabel, TableText::GetString("txt_orderbyrelease"));
    SetText(selectedFilterReleaseLabel, TableText::GetString("txt_orderbyrelease"));
    SetText(normalFilterCostLabel, TableText::GetString("txt_orderbycost"));
    SetText(selectedFilterCostLabel, TableText::GetString("txt_orderbycost"));
    SetText(normalFilterPopularLabel, TableText::GetString("txt_orderbypopular"));
    SetText(selectedFilterPopularLabel, TableText::GetString("txt_orderbypopular"));
    SetShown(onoffHandleIcon, interior);
    if (interior) {
        SetShown(contentRoot, false);
    }
    // The panel starts on the bookmark category; this also fills the sub-category strip and the
    // list.
    OnClickMaincategory(PropInventoryRules::kBookmarkCategory);
    // Goes through the click method and not just the member, so that the buttons are drawn to
    // match and a repeated Init returns to this order.
    OnClickFilter(Rules::ReleaseDay, true);
    if (UICommonScrollView* strip = subcategoryScrollview.Get()) {
        // Drops the handler left by an earlier Init; otherwise each scroll would run
        // OnScrollSubcategory once per Init.
        if (scrollListenerId_ != -1) {
            strip->onScroll.Remove(scrollListenerId_);
        }
        scrollListenerId_ = strip->onScroll.Add([self](UICommonScrollView& view, engine::Vec2 m) {
            if (self) {
                self->OnScrollSubcategory(view, m);
            }
        });
    }
    StartRoutine(RepaintInventoryAsync());
}

void UIMyspaceInvenWidget::BuildMainTabs() {
    engine::Ref<UIMyspaceInvenWidget> self(this);
    const bool interior = isInterior();
    if (UICommonGrid* tabs = maincategoryBarGrid.Get()) {
        for (const auto& [key, rows] : TableManager::Instance().myspacePropInvenClientDic) {
            // The row under key 0 describes the main tab itself, with its text and icon; the other
            // keys are sub-categories. A category without a row 0 gets no tab.
            const auto own = rows.find(0);
            // The character category is offered only in the interior editor. As isInterior is read
            // once for this loop, the set of tabs stays that of the page open during Init.
            if ((key == PropInventoryRules::kCharacterCategory && !interior) || own == rows.end()) {
                continue;
            }
            auto* tab = tabs->AddItem<UIMyspaceInventoryMaincategoryBarSlot>(false);
            if (tab == nullptr) {
                continue;
            }
            tab->category = own->second.category;
            tab->Owner()->SetName("tab_" + std::to_string(tab->category));
            tab->Init(TableText::GetString(own->second.menu_language_id), own->second.icon_image);
            // The closure takes the number and not the tab pointer, so it does not depend on the
            // tab object staying alive.
            const int category = tab->category;
            tab->EventListener()->onClick = [self, category](const engine::TouchEvent&) {
                if (self) {
                    self->OnClickMaincategory(category);
                }
            };
        }
        // Runs once, after all tabs are in.
        tabs->UpdateAllCells();
    }
}

void UIMyspaceInvenWidget::UpdateData(std::shared_ptr<OwnSpace> pageData) {
    _pageDataRef = std::move(pageData);
    ShowResult();
}

// Moves the highlight, refills the sub-category strip and passes on to OnClickSubcategory, which
// rebuilds the list. The old tab is switched off before the search for the new one, so no two tabs
// stay highlighted.
void UIMyspaceInvenWidget::OnClickMaincategory(int category) {
    if (UIMyspaceInventoryMaincategoryBarSlot* prev = _maincategoryCell.Get()) {
        prev->OnSlotSelect(false);
    }
    _maincategoryCell = nullptr;
    UICommonGrid* tabs = maincategoryBarGrid.Get();
    UIMyspaceInventoryMaincategoryBarSlot* found = nullptr;
    if (tabs != nullptr) {
        std::function<bool(UIMyspaceInventoryMaincategoryBarSlot&)> match =
            [category](UIMyspaceInventoryMaincategoryBarSlot& tab) { return tab.category == category; };
        // -1 stands for no category, so the search is skipped and found stays null.
        if (category != -1) {
            tabs->FindItem(match, found);
        }
    }
    _maincategoryCell = found;
    // Without a tab there is nothing to fill the strip with. ShowResult sees the null
    // _maincategoryCell and just empties the grid.
    if (found == nullptr) {
        ShowResult();
        return;
    }
    found->OnSlotSelect(true);
    // Reopens the content that OnClickOffArea closed. It comes after the early return above, so
    // choosing -1 never opens it.
    SetShown(contentRoot, true);
    UICommonGrid* strip = subcategoryBarGrid.Get();
    const auto& menu = TableManager::Instance().myspacePropInvenClientDic;
    const auto rows = menu.find(category);
    // The bookmark category gets by without table rows because its strip is a single fixed tab.
    // For the others rows is dereferenced below, so a missing category has to stop here.
    if (category != PropInventoryRules::kBookmarkCategory && rows == menu.end()) {
        return;
    }
    if (strip != nullptr) {
        strip->ClearAbsolutely();
    }
    if (UICommonScrollView* view = subcategoryScrollview.Get()) {
        view->ResetPosition();
    }
    engine::Ref<UIMyspaceInvenWidget> self(this);
    // Captures by reference, which is fine because addTab is used only within this call. The tap
    // closure inside it outlives the call and therefore copies self and the number.
    auto addTab = [&](const std::string& text, const TableManager::MyspacePropInvenClient* row) {
        auto* tab = strip != nullptr ? strip->AddItem<UIMyspaceInventorySubcategoryBarSlot>(false) : nullptr;
        if (tab == nullptr) {
            return;
        }
        tab->Init(text, row);
        tab->Owner()->SetName("sub_" + std::to_string(tab->subcategory));
        // Read after Init, which is given the row; nothing in this method assigns the number
        // itself.
        const int sub = tab->subcategory;
        tab->EventListener()->onClick = [self, sub](const engine::TouchEvent&) {
            if (self) {
                self->OnClickSubcategory(sub);
            }
        };
    };
    if (category == PropInventoryRules::kBookmarkCategory) {
        addTab("ALL", nullptr);
    } else {
        for (const auto& [key, row] : rows->second) {
            const int sub = key;
            // Key 0 is the main tab's own row and must not show up as a sub-category.
            if (sub == 0) {
                continue;
            }
            // The all tab is always offered; another one needs at least one owned prop whose table
            // row matches both numbers. A prop with category 3 and category_sub 2 brings up tab 2
            // under category 3, but not tab 2 under category 4. Entries missing from the prop
            // table match nothing, and the entry's count is not looked at.
            const bool owned = sub == PropInventoryRules::kAllSubcategory ||
                               std::any_of(_pageDataRef->inventory_data->inventory_prop_list.begin(),
                                           _pageDataRef->inventory_data->inventory_prop_list.end(),
                                           [&](const MyspaceInventoryPropData& entry) {
                                               const auto& props = TableManager::Instance().myspacePropDic;
                                               const auto it = props.find(entry.prop_id);
                                               return it != props.end() && it->second.category == category &&
                                                      it->second.category_sub == sub;
                                           });
            if (owned) {
                addTab(TableText::GetString(row.menu_language_id), &row);
            }
        }
    }
    if (strip != nullptr) {
        strip->UpdateAllCells();
    }
    // Called last, as it looks for the all tab among those just added and then rebuilds the list.
    OnClickSubcategory(PropInventoryRules::kAllSubcategory);
}

// Selects by number. If no tab carries it, _subcategoryCell stays null and ShowResult falls back
// to all sub-categories.
void UIMyspaceInvenWidget::OnClickSubcategory(int subcategory) {
    if (UIMyspaceInventorySubcategoryBarSlot* prev = _subcategoryCell.Get()) {
        prev->OnSlotSelect(false);
    }
    _subcategoryCell = nullptr;
    if (UICommonGrid* strip = subcategoryBarGrid.Get()) {
        UIMyspaceInventorySubcategoryBarSlot* found = nullptr;
        std::function<bool(UIMyspaceInventorySubcategoryBarSlot&)> match =
            [subcategory](UIMyspaceInventorySubcategoryBarSlot& tab) { return tab.subcategory == subcategory; };
        strip->FindItem(match, found);
        _subcategoryCell = found;
        if (found != nullptr) {
            found->OnSlotSelect(true);
        }
    }
    // Runs even when the same tab is tapped again, so such a tap also rebuilds the list and
    // returns it to the top.
    ShowResult();
}

void UIMyspaceInvenWidget::OnClickFilter(eFilter filter, bool set) {
    _filter = set ? filter : eFilter::None;
    DrawFilters();
    ShowResult();
}

// Each order has a normal and a selected root, and exactly one of the two is meant to show. With
// None all three orders show their normal root.
void UIMyspaceInvenWidget::DrawFilters() {
    SetShown(normalFilterReleaseRoot, _filter != eFilter::ReleaseDay);
    SetShown(selectedFilterReleaseRoot, _filter == eFilter::ReleaseDay);
    SetShown(normalFilterPriceRoot, _filter != eFilter::Price);
    SetShown(selectedFilterPriceRoot, _filter == eFilter::Price);
    SetShown(normalFilterPopularRoot, _filter != eFilter::Popular);
    SetShown(selectedFilterPopularRoot, _filter == eFilter::Popular);
}

// Reads the records back from the grid instead of running the rules again, so the result is what
// was last listed. Without a grid it is empty.
std::vector<MyspaceInventoryPropData> UIMyspaceInvenWidget::ShownEntries() const {
    std::vector<MyspaceInventoryPropData> shown;
    if (const UICommonGrid2* grid = inventoryGrid.Get()) {
        for (int i = 0; i < grid->childCount(); ++i) {
            if (const auto item = grid->GetItem<UIMyspaceInventorySlot2::Data>(i)) {
                shown.push_back(item->invenPropData);
            }
        }
    }
    return shown;
}

void UIMyspaceInvenWidget::FillCell(UIMyspaceInventorySlot2::Data& cell) const {
    const MyspaceInventoryPropData& entry = cell.invenPropData;
    // In the editor the count comes from the page data and can change while the entry does not,
    // which is why RefreshCell and RefreshInventory go through this method again.
    cell.finalCount = isInterior() ? _pageDataRef->GetSellableCount(entry) : entry.count;
    cell.titleVisible = _toggleDescriptionOn;
    cell.scrollView = inventoryScrollView;
    // The method is const but the closures call back through a non-const reference, hence the
    // cast; nothing is changed here through it.
    engine::Ref<UIMyspaceInvenWidget> self(const_cast<UIMyspaceInvenWidget*>(this));
    cell.onClick = [self](const MyspaceInventoryPropData& tapped) {
        if (self && self->_invenWidgetEvtHandler != nullptr) {
            // The handler goes first and the sound follows; with no handler set, the tap is
            // silent. A long press plays no sound here.
            self->_invenWidgetEvtHandler->OnClickCell(tapped);
            SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_02);
        }
    };
    cell.onLongClick = [self](const MyspaceInventoryPropData& pressed) {
        if (self && self->_invenWidgetEvtHandler != nullptr) {
            self->_invenWidgetEvtHandler->OnLongClickCell(pressed);
        }
    };
    // Owner characters count as used without looking at the slots.
    bool used = entry.GetPropType() == ePropType::OwnerCharacter;
    for (const auto* slot : {&_pageDataRef->bgProp, &_pageDataRef->wallProp, &_pageDataRef->floorProp,
                             &_pageDataRef->jukeboxMusic}) {
        // The slot is tested before its prop_id is read, so an empty slot matches nothing. Once
        // one slot has matched, the rest are not compared.
        used = used || (*slot && (*slot)->prop_id == entry.prop_id);
    }
    cell.selected = used;
}

// Turns the current choices into a query, lets PropInventoryRules pick and order the entries, and
// makes one record for each. Tabs, orders, search and new page data all end up here.
void UIMyspaceInvenWidget::ShowResult() {
    UICommonGrid2* grid = inventoryGrid.Get();
    if (grid == nullptr) {
        return;
    }
    // Emptied before the check below, so that a missing tab or missing data leaves an empty list
    // and not the previous one.
    grid->ClearAbsolutely();
    UIMyspaceInventoryMaincategoryBarSlot* tab = _maincategoryCell.Get();
    if (tab != nullptr && _pageDataRef && _pageDataRef->inventory_data) {
        PropInventoryRules::Query query;
        query.category = tab->category;
        const UIMyspaceInventorySubcategoryBarSlot* sub = _subcategoryCell.Get();
        query.subcategory = sub != nullptr ? sub->subcategory : PropInventoryRules::kAllSubcategory;
        query.filter = _filter;
        // The word is passed only while a search result is on; the flag and not the text decides.
        query.searchText = _isSearchResult ? _searchText : std::string();
        query.now = TimeManager::Instance().presentServerTime();
        query.bookmarks = Utils::Myspace::GetAllBookmarkedProp();
        // Gives the rules a way to get a prop's name: id 12 is looked up under the key
        // prop_name_12.
        query.nameOf = [](int id) { return TableText::GetString("prop_name_" + std::to_string(id)); };
        const auto shown = PropInventoryRules::ShowList(_pageDataRef->inventory_data->inventory_prop_list, query);
        for (const MyspaceInventoryPropData& entry : shown) {
            auto cell = std::make_shared<UIMyspaceInventorySlot2::Data>();
            // Must precede FillCell, which reads the entry from the record.
            cell->invenPropData = entry;
            FillCell(*cell);
            grid->AddItem(cell, false);
        }
        if (engine::Widget* empty = emptyResultDescWidget.Get()) {
            empty->Owner()->SetActive(shown.empty());
        }
        // The search is tested first, so a search without hits under the bookmark tab reports no
        // search result and not an empty bookmark list. The text is set even when the list has
        // entries, as the widget around it is hidden then.
        SetText(emptyResultDescLabel_lb,
                TableText::GetString(_isSearchResult ? "txt_no_search_result"
                                     : tab->category == PropInventoryRules::kBookmarkCategory
                                         ? "txt_bookmark_is_empty"
                                         : "txt_inventory_is_empty"));
    }
    // Done once after the loop, and also when nothing was added, so that the grid takes on its
    // empty size too.
    grid->ResizeGrid();
    grid->UpdateAndApplyAllCells(false, false);
    // Resets the scroll position a frame later, when the new content is known.
    StartRoutine(RepaintInventoryAsync());
}

// Safe to call on an empty grid, where the loop does nothing. The records exist only if ShowResult
// found page data, which is what FillCell relies on.
void UIMyspaceInvenWidget::RefreshInventory() {
    UICommonGrid2* grid = inventoryGrid.Get();
    if (grid == nullptr) {
        return;
    }
    for (int i = 0; i < grid->childCount(); ++i) {
        if (const auto item = grid->GetItem<UIMyspaceInventorySlot2::Data>(i)) {
            FillCell(*item);
        }
    }
    grid->UpdateAndApplyAllCells(false, false);
}

// Stops at the first match, as the grid holds one cell per prop kind. A prop not listed under the
// current tab, order or search changes nothing.
void UIMyspaceInvenWidget::RefreshCell(int propId) {
    UICommonGrid2* grid = inventoryGrid.Get();
    if (grid == nullptr) {
        return;
    }
    for (int i = 0; i < grid->childCount(); ++i) {
        const auto item = grid->GetItem<UIMyspaceInventorySlot2::Data>(i);
        if (item && item->invenPropData.prop_id == propId) {
            FillCell(*item);
            grid->UpdateCell(i, false, false);
            return;
        }
    }
}

void UIMyspaceInvenWidget::OnClickToggleDescriptionBtn(bool on) {
    _toggleDescriptionOn = on;
    SetShown(onToggleDescriptionBtn, on);
    SetShown(offToggleDescriptionBtn, !on);
    if (UICommonGrid2* grid = inventoryGrid.Get()) {
        for (int i = 0; i < grid->childCount(); ++i) {
            if (const auto item = grid->GetItem<UIMyspaceInventorySlot2::Data>(i)) {
                // Only the title flag changes, so counts and selection are not worked out again
                // and the list keeps its order. Records made later take the flag from
                // _toggleDescriptionOn in FillCell.
                item->titleVisible = on;
            }
        }
        grid->UpdateAndApplyAllCells(false, false);
    }
}

void UIMyspaceInvenWidget::OnClickSearchBtn() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_02);
    engine::Ref<UIMyspaceInvenWidget> self(this);
    // The popup may hand in the text after this widget is gone, so the closure tests self before
    // using it.
    std::function<void(const std::string&)> submit = [self](const std::string& text) {
        if (self) {
            self->ApplySearch(text);
        }
    };
    UIManager::Instance().AddPopup(eUIPopup::UIPopupMyspaceSearch, Utils::ToParameter(submit), false);
}

void UIMyspaceInvenWidget::ApplySearch(const std::string& text) {
    SetShown(searchBtn, false);
    SetShown(searchedWordObj, true);
    if (text.empty()) {
        return;
    }
    // The word and the flag are both set before ShowResult reads them. They stay in force when the
    // tab or the order changes, until OnClickSearchCancle clears them.
    _searchText = text;
    _isSearchResult = true;
    SetText(searchedWordLabel, text);
    ShowResult();
}

void UIMyspaceInvenWidget::OnClickSearchCancle() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_02);
    SetShown(searchBtn, true);
    SetShown(searchedWordObj, false);
    // Reset before ShowResult so the rebuild covers the whole category again; the chosen tabs and
    // order are kept.
    _isSearchResult = false;
    _searchText.clear();
    ShowResult();
}

void UIMyspaceInvenWidget::OnClickOffArea() {
    engine::GameObject* content = contentRoot.Get();
    // Already closed content is left alone, so a further tap outside neither plays the sound nor
    // rebuilds the list.
    if (content == nullptr || !content->ActiveSelf()) {
        return;
    }
    content->SetActive(false);
    SoundManager::Instance().PlaySFX(eSoundID::sfx_book_open_01);
    // Takes the highlight off the main tab and empties the list. As -1 finds no tab, the content
    // just closed is not opened again.
    OnClickMaincategory(-1);
}

engine::Routine UIMyspaceInvenWidget::RepaintInventoryAsync() {
    // Our template places the list between the two tab strips itself; what is left of the
    // layout is to put both lists back at their top once their content is known.
    if (UICommonScrollView* sort = filterScrollview.Get()) {
        sort->ResetPosition();
    }
    // A local of the coroutine, so it survives the wait. The widget may be destroyed during that
    // frame, and touching its members without the test below would then be invalid.
    engine::Ref<UIMyspaceInvenWidget> self(this);
    co_await engine::NextFrame{};
    if (!self) {
        co_return;
    }
    if (UICommonScrollView* list = inventoryScrollView.Get()) {
        list->ResetPosition();
    }
    // Runs after the wait as well, because the arrows depend on the bounds of the refilled strip.
    InitSubcategoryMoveButton();
    if (UICommonGrid2* grid = inventoryGrid.Get(); grid != nullptr && grid->panel) {
        grid->InvalidateOnScroll(grid->panel.Get(), true);
    }
}

// Works out from the strip's position which arrows have something to scroll to. Both are hidden
// first, so an early return for an empty strip or a missing panel leaves none showing.
void UIMyspaceInvenWidget::InitSubcategoryMoveButton() {
    SetShown(leftMover, false);
    SetShown(rightMover, false);
    UICommonGrid* strip = subcategoryBarGrid.Get();
    UICommonScrollView* view = subcategoryScrollview.Get();
    engine::Panel* panel = view != nullptr ? view->Owner()->GetComponent<engine::Panel>() : nullptr;
    if (strip == nullptr || strip->childCount() == 0 || panel == nullptr) {
        return;
    }
    const float x = view->Owner()->GetTransform().localPosition.x;
    const float w = panel->ClipSize().x;
    const engine::Bounds content = view->bounds();
    // The left arrow needs content beyond the left edge of the clip area, with 1 unit of
    // tolerance. With a clip center of 0, a width of 400 and an offset of 500 that edge is at 300,
    // so content starting at 0 is below 299 and the arrow shows, provided x is under 3.
    SetShown(leftMover, x < 3.0f && content.min.x < panel->ClipCenter().x - w * 0.5f +
                                                        panel->ClipOffset().x - 1.0f);
    // The view's x falls as the strip scrolls to its end. With a width of 400 and content ending
    // at 1000 the limit is 200 - 1000 - 3 = -803: at x = -500 the arrow shows, at -803 it is gone.
    SetShown(rightMover, x > w * 0.5f - content.max.x - 3.0f);
}

void UIMyspaceInvenWidget::OnScrollSubcategory(UICommonScrollView&, engine::Vec2) {
    InitSubcategoryMoveButton();
}

// Scrolls back by one clip width, stopping at the start. l is the clip center at the far left, and
// span is how far the center can travel.
void UIMyspaceInvenWidget::OnClickLeftMover() {
    UICommonScrollView* view = subcategoryScrollview.Get();
    engine::Panel* panel = view != nullptr ? view->Owner()->GetComponent<engine::Panel>() : nullptr;
    if (panel == nullptr) {
        return;
    }
    const float w = panel->ClipSize().x;
    const engine::Bounds content = view->bounds();
    const float l = content.min.x + w * 0.5f;
    const float c = panel->ClipCenter().x + panel->ClipOffset().x;
    const float span = content.max.x - content.min.x - w;
    // A span of zero or less means the content fits the clip area; the check also keeps the
    // division below from dividing by zero.
    if (c > l && span > 0.0f) {
        const float target = std::max(l, c - w);
        // The drag amount is a fraction from 0 to 1. With content from 0 to 1000, a width of 400
        // and c = 700, l is 200 and span 600; the target is max(200, 300) = 300, giving 100 / 600,
        // about 0.17.
        view->SetDragAmount((target - l) / span, 0.0f, false);
        // Raised by hand so that OnScrollSubcategory works out the arrows for the new position.
        view->onScroll.Invoke("UIMyspaceInvenWidget", *view, engine::Vec2{});
    }
}

// The mirror of OnClickLeftMover: one clip width forward, stopping where the end of the content
// meets the right edge of the clip area.
void UIMyspaceInvenWidget::OnClickRightMover() {
    UICommonScrollView* view = subcategoryScrollview.Get();
    engine::Panel* panel = view != nullptr ? view->Owner()->GetComponent<engine::Panel>() : nullptr;
    if (panel == nullptr) {
        return;
    }
    const float w = panel->ClipSize().x;
    const engine::Bounds content = view->bounds();
    const float l = content.min.x + w * 0.5f;
    const float r = content.max.x - w * 0.5f;
    const float c = panel->ClipCenter().x + panel->ClipOffset().x;
    const float span = content.max.x - content.min.x - w;
    if (c < r && span > 0.0f) {
        // With content from 0 to 1000, a width of 400 and c = 300, r is 800 and the target
        // min(800, 700) = 700, so the amount is 500 / 600, about 0.83. From c = 700 the cap
        // applies: the target is 800 and the amount exactly 1.
        const float target = std::min(r, c + w);
        view->SetDragAmount((target - l) / span, 0.0f, false);
        view->onScroll.Invoke("UIMyspaceInvenWidget", *view, engine::Vec2{});
    }
}
