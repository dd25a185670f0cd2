/*
 * Fills the brand list, the brand picker and the favourite-brand places, and carries a tap on one
 * of their cells back to its owner. The owner builds one shared record per brand with its
 * callbacks in it; the grid binds a record to a cell, the cell draws it, and a click hands the
 * brand id back through the record. A change is made on the record first and the cell is then
 * refreshed, so the record and not the widget holds the state. The bookmark list lives in
 * DataManager, while the picker keeps its choice in its own set until Done.
 */
#include "brandzone/mall/UIBrandZoneMain.h"

#include <algorithm>

#include "brandzone/mall/BrandZoneRules.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "engine/log.h"
#include "engine/widgets/panel.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"

namespace {

using Cell = UIBrandZoneBookmarkCell::Data;

void SetLabel(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

// The callback ignores the index it is given and redraws the cell from the record the cell already
// holds; a cell with no record is left alone. Both brand grids need this set before their first
// refresh, as it is what passes a changed cell on to its UpdateCell.
void BindEveryCell(UICommonGrid2& grid) {
    grid.onCellChanged = [](int, UICommonGridCell2* cell) {
        if (cell != nullptr && cell->data()) {
            cell->UpdateCell(*cell->data());
        }
    };
}

}  // namespace

// ---- the page ----

void UIBrandZoneMain::SetData(const ParameterArray& /*param*/) {
    SetLabel(lbAllBrand, Text("txt_allbrand"));
    InitBanner();
    // The list has to be filled before the dropdown is set up: sorting only rearranges the records
    // already in the grid, so with an empty grid there would be nothing to put in order.
    InitAllBrandList();
    InitSortDropdown();
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
    }
}

void UIBrandZoneMain::InitBanner() {
    AutoSlideBanner* slide = banner.Get();
    if (slide == nullptr) {
        return;
    }
    slide->ResetObject();
    engine::Ref<UIBrandZoneMain> self(this);
    for (const auto& row : BrandZoneRules::OpenFeatured(TimeManager::Instance().presentServerTime())) {
        // The id is copied out so that a later click does not depend on the row once the loop has
        // moved on. The page is captured as a Ref and tested in the callback, because the click
        // comes long after this method has returned.
        const int brandId = row.brand_id;
        slide->AddBanner(ResourceManager::Instance().GetEtcImageTexture(row.banner), [self, brandId](int) {
            if (self) {
                self->MoveToBrandPage(brandId);
            }
        });
    }
    slide->StartSlide();
}

void UIBrandZoneMain::InitAllBrandList() {
    UICommonGrid2* grid = allBrandGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearAbsolutely();
    BindEveryCell(*grid);
    // Read once before the loop and used only to set each record's starting flag. The records go
    // in by table order here; bookmarks move to the front only when UpdateAllBrandListBySort runs.
    const std::vector<int> bookmarks = DataManager::Instance().GetBrandZoneFavoriteBrandList();
    engine::Ref<UIBrandZoneMain> self(this);
    for (const auto& [id, row] : TableManager::Instance().clientBrandDataDic) {
        if (!BrandZoneRules::HasBrandHome(row.id)) {
            continue;
        }
        auto cell = std::make_shared<Cell>();
        cell->brandId = row.id;
        cell->onClickAction = [self](int brandId) {
            if (self) {
                self->MoveToBrandPage(brandId);
            }
        };
        cell->onClickBookmarkIconAction = [self](int brandId) {
            if (self) {
                self->BookmarkBrand(brandId);
            }
        };
        cell->spriteName = row.logo_prefab;
        cell->scrollView = allBrandScrollView;
        cell->bookmarked = std::find(bookmarks.begin(), bookmarks.end(), row.id) != bookmarks.end();
        grid->AddItem(cell, false);
    }
    // The items are added first and the grid is sized and refreshed once at the end, rather than
    // once for each brand.
    grid->ResizeGrid();
    grid->UpdateAndApplyAllCells(false, false);
}

void UIBrandZoneMain::InitSortDropdown() {
    // Read before the dropdown is looked up, so a page without one still sorts by the remembered
    // choice. On a device with nothing stored the value is 3, the default.
    curSortIdx = engine::Settings::GetInt(kSortKey, kDefaultSort);
    CommonDropdown* dropdown = sortDropdown.Get();
    if (dropdown == nullptr) {
        UpdateAllBrandListBySort(false);
        return;
    }
    engine::Ref<UIBrandZoneMain> self(this);
    // The position the dropdown reports is stored and used directly as the sort number, so the
    // order of these four texts must agree with what SortBrands does for 0 to 3. Moving an entry
    // would also change the meaning of a number already saved on a device.
    dropdown->Init({Text("txt_orderby_alphabet"), Text("txt_orderby_country"), Text("txt_orderby_wearcnt"),
                    Text("txt_orderby_recent")},
                   [self](int index) {
                       if (self) {
                           self->OnClickDropdown(index);
                       }
                   },
                   BrandZoneRules::DropdownIndex(curSortIdx));
    dropdown->ActiveDropdown(false);
}

bool UIBrandZoneMain::IsCorvenaBrand(int brandId) { return BrandZoneRules::IsCorvenaBrand(brandId); }

void UIBrandZoneMain::OnClickDropdown(int index) {
    curSortIdx = index;
    UpdateAllBrandListBySort(false);
    engine::Settings::SetInt(kSortKey, index);
}

// Works out the new order on plain brand ids, then rebuilds the grid's list from the records it
// already has. The same shared records are reused, so their callbacks and bookmark flags survive
// the sort.
void UIBrandZoneMain::UpdateAllBrandListBySort(bool resetPosition) {
    UICommonGrid2* grid = allBrandGrid.Get();
    if (grid == nullptr) {
        return;
    }
    // A sort number outside 0 to 3, which a stored setting could hold, leaves the grid in its
    // present order; the scroll reset below still applies.
    if (curSortIdx >= 0 && curSortIdx <= 3) {
        // The bookmark list is read once for the whole sort.
        std::vector<int> order = ListedBrands();
        BrandZoneRules::SortBrands(order, curSortIdx, DataManager::Instance().GetBrandZoneFavoriteBrandList(),
                                   brandWearCntCacheDic, engine::Platform::Device().Info().language);
        std::vector<UICommonGrid2::DataPtr> sorted;
        sorted.reserve(grid->dataList.size());
        for (int brandId : order) {
            for (const auto& record : grid->dataList) {
                auto cell = std::dynamic_pointer_cast<Cell>(record);
                if (cell && cell->brandId == brandId) {
                    sorted.push_back(record);
                    break;
                }
            }
        }
        // Index must follow the new order, because BookmarkBrand refreshes a cell by its record's
        // Index. A record that moves from place 5 to place 0 and kept 5 would cause another
        // brand's cell to be refreshed.
        for (size_t i = 0; i < sorted.size(); ++i) {
            sorted[i]->Index = static_cast<int>(i);
        }
        grid->dataList = std::move(sorted);
        grid->ResizeGrid();
        grid->UpdateAndApplyAllCells(false, true);
        grid->InvalidateOnScroll(grid->panel.Get(), true);
    }
    // The calls in this class pass false, so the player keeps their place in the list when a
    // bookmark or the sort changes.
    if (resetPosition && allBrandScrollView) {
        allBrandScrollView->ResetPosition();
    }
}

std::vector<int> UIBrandZoneMain::ListedBrands() const {
    std::vector<int> ids;
    if (const UICommonGrid2* grid = allBrandGrid.Get()) {
        for (const auto& record : grid->dataList) {
            if (auto cell = std::dynamic_pointer_cast<Cell>(record)) {
                ids.push_back(cell->brandId);
            }
        }
    }
    return ids;
}

void UIBrandZoneMain::MoveToBrandPage(int brandId) {
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIBrandZoneHome), Utils::ToParameter(brandId));
}

void UIBrandZoneMain::BookmarkBrand(int brandId) {
    UICommonGrid2* grid = allBrandGrid.Get();
    std::shared_ptr<Cell> cell;
    // A brand that is not in the grid ends the call here, before the saved bookmarks are touched.
    if (grid == nullptr ||
        !grid->First<Cell>([brandId](const Cell& data) { return data.brandId == brandId; }, cell)) {
        return;
    }
    cell->bookmarked = !cell->bookmarked;
    DataManager& data = DataManager::Instance();
    std::vector<int> bookmarks = data.GetBrandZoneFavoriteBrandList();
    // A new bookmark goes at the end, which keeps the list in the order the bookmarks were made.
    // With 4, 9 saved, marking 2 gives 4, 9, 2; unmarking 4 then gives 9, 2.
    if (cell->bookmarked) {
        bookmarks.push_back(brandId);
    } else if (const auto found = std::find(bookmarks.begin(), bookmarks.end(), brandId); found != bookmarks.end()) {
        bookmarks.erase(found);
    }
    // Saved before the sort below, which reads the list from DataManager again and would otherwise
    // order the grid by the old bookmarks.
    data.SaveBrandZoneFavoriteBrandList(bookmarks);
    grid->UpdateCell(cell->Index, false, false);
    UpdateAllBrandListBySort(false);
}

// ---- the brand cell ----

void UIBrandZoneBookmarkCell::UpdateCell(const UICommonGridCell2::Data& record) {
    UICommonGridCell2::UpdateCell(record);
    const auto* typed = dynamic_cast<const Data*>(&record);
    if (typed == nullptr) {
        return;
    }
    // The record comes as a bare reference that cannot be shared, so one that is not yet bound is
    // copied. The click handlers read Bound(), and without this step they could act for the brand
    // the cell showed before.
    if (Bound().get() != typed) {
        _data = std::make_shared<Data>(*typed);
    }
    // Named by the brand it shows, so a path can name a brand's cell whatever the sort.
    Owner()->SetName("brand_" + std::to_string(typed->brandId));
    if (typed->initialized) {
        return;
    }
    if (logo) {
        logo->SetSpriteName(typed->spriteName);
    }
    if (objSelected) {
        objSelected->SetActive(typed->bookmarked);
    }
    for (const auto& view : dragViewArr) {
        if (view) {
            view->scrollView = typed->scrollView;
        }
    }
}

void UIBrandZoneBookmarkCell::OnClick() {
    if (auto data = Bound(); data && data->onClickAction) {
        data->onClickAction(data->brandId);
    }
}

void UIBrandZoneBookmarkCell::OnClickBookmark() {
    // The local pointer keeps the record, and the callback stored in it, alive during the call:
    // bookmarking sorts the grid again and may bind this cell to another record before the
    // callback returns.
    if (auto data = Bound(); data && data->onClickBookmarkIconAction) {
        data->onClickBookmarkIconAction(data->brandId);
    }
}

// ---- the brand picker ----

void UIPopupSelectBrand::SetData(const ParameterArray& param) {
    const Callback* callback = UIParam::Get<Callback>(param, 0);
    _callback = callback != nullptr ? *callback : Callback{};
    SetLabel(lbTitle, UIParam::GetOr<std::string>(param, 1, std::string()));
    SetLabel(lbDone, Text("txt_bzpopuptitle_done"));
    // Set before InitGrid, which marks each cell as selected by looking its brand up in this set.
    selectedBrandIdSet = UIParam::GetOr<std::set<int>>(param, 2, std::set<int>{});
    InitGrid();
}

void UIPopupSelectBrand::InitGrid() {
    UICommonGrid2* cells = grid.Get();
    if (cells == nullptr) {
        return;
    }
    cells->ClearAbsolutely();
    BindEveryCell(*cells);
    engine::Ref<UIPopupSelectBrand> self(this);
    for (const auto& [id, row] : TableManager::Instance().clientBrandDataDic) {
        if (!BrandZoneRules::HasBrandHome(row.id)) {
            continue;
        }
        auto cell = std::make_shared<UISelectableBrandCell::Data>();
        cell->brandId = row.id;
        cell->spriteName = row.logo_prefab;
        cell->onClickAction = [self](int brandId) {
            if (self) {
                self->ClickBrandCellCallback(brandId);
            }
        };
        cell->scrollView = scrollView;
        cell->selected = selectedBrandIdSet.contains(row.id);
        cells->AddItem(cell, false);
    }
    cells->ResizeGrid();
    cells->UpdateAndApplyAllCells(false, false);
}

void UIPopupSelectBrand::ClickBrandCellCallback(int brandId) {
    using SelCell = UISelectableBrandCell::Data;
    std::shared_ptr<SelCell> cell;
    if (!grid || !grid->First<SelCell>([brandId](const SelCell& data) { return data.brandId == brandId; }, cell)) {
        return;
    }
    // Removal is tested before the limit, so a full selection can still be reduced. With 3, 7, 9
    // chosen, a tap on 12 changes nothing; a tap on 7 and then on 12 gives 3, 9, 12.
    if (selectedBrandIdSet.contains(brandId)) {
        selectedBrandIdSet.erase(brandId);
        cell->selected = false;
    } else if (selectedBrandIdSet.size() < kMaxSelected) {
        selectedBrandIdSet.insert(brandId);
        cell->selected = true;
    }
    grid->UpdateCell(cell->Index, false, false);
}

void UIPopupSelectBrand::OnClickDone() {
    if (_callback) {
        // The callback gets a reference to the popup's own set, so a receiver that needs the
        // choice later must copy it. It runs before OnClose, while the popup is still open.
        _callback(selectedBrandIdSet);
    }
    OnClose();
}

void UIPopupSelectBrand::OnClickReset() {
    // Emptying the set is not enough, since the cells draw from the flag in their records; both
    // are cleared together. The caller hears nothing until Done, which then reports an empty set.
    selectedBrandIdSet.clear();
    if (!grid) {
        return;
    }
    for (const auto& record : grid->dataList) {
        if (auto cell = std::dynamic_pointer_cast<UISelectableBrandCell::Data>(record)) {
            cell->selected = false;
        }
    }
    grid->ResizeGrid();
    grid->UpdateAndApplyAllCells(false, false);
}

void UISelectableBrandCell::UpdateCell(const UICommonGridCell2::Data& record) {
    UICommonGridCell2::UpdateCell(record);
    const auto* typed = dynamic_cast<const Data*>(&record);
    if (typed == nullptr) {
        return;
    }
    if (_data.get() != typed) {
        _data = std::make_shared<Data>(*typed);
    }
    if (typed->initialized) {
        return;
    }
    if (logo) {
        logo->SetSpriteName(typed->spriteName);
    }
    if (objSelected) {
        objSelected->SetActive(typed->selected);
    }
    if (dragView) {
        dragView->scrollView = typed->scrollView;
    }
}

void UISelectableBrandCell::OnClick() {
    if (auto data = std::dynamic_pointer_cast<Data>(_data); data && data->onClickAction) {
        data->onClickAction(data->brandId);
    }
}

// ---- the favourite-brand cell ----

void UIFavoriteBrandCell::Init(int cellIdx, std::function<void()> onClickEmpty,
                               std::function<void(int)> onClickBrand) {
    _cellIdx = cellIdx;
    _onClickEmptyCellAction = std::move(onClickEmpty);
    _onClickBrandCellAction = std::move(onClickBrand);
}

void UIFavoriteBrandCell::SetBrand(int brandId) {
    _brandId = brandId;
    const auto& brands = TableManager::Instance().clientBrandDataDic;
    const auto row = brands.find(brandId);
    if (brandIcon) {
        // An id without a table row clears the icon, yet the place still counts as set and a click
        // still reports that id.
        brandIcon->SetSpriteName(row != brands.end() ? row->second.logo_prefab : std::string());
    }
    if (objEmpty) {
        objEmpty->SetActive(false);
    }
    if (objSet) {
        objSet->SetActive(true);
    }
}

void UIFavoriteBrandCell::UnsetBrand() {
    _brandId = -1;
    if (brandIcon) {
        brandIcon->SetSpriteName({});
    }
    if (objEmpty) {
        objEmpty->SetActive(true);
    }
    if (objSet) {
        objSet->SetActive(false);
    }
}

void UIFavoriteBrandCell::OnClickCell() {
    // The id decides which action runs, not the objects on show, and -1 means empty. A place
    // should therefore be emptied through UnsetBrand, as SetBrand(-1) would show the set state but
    // click as empty.
    if (_brandId == -1) {
        if (_onClickEmptyCellAction) {
            _onClickEmptyCellAction();
        }
    } else if (_onClickBrandCellAction) {
        _onClickBrandCellAction(_brandId);
    }
}
