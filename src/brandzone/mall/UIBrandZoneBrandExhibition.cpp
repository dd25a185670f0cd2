/*
 * Shows the wears of one brand that have an exhibition row in the shop table, sorted into tabs,
 * and leads from a card to the wear's detail or to its catalogue page. SetData loads the brand's
 * shop rows, which also builds the tab buttons and picks the first tab, and then fills the card
 * grid for that tab. Tab clicks come back to the page through callbacks kept in the tab records,
 * and the page refills the cards from the rows it already holds. The cards and the wear detail
 * popup use the page's static lookups and its OpenRealProduct, so they work without a page
 * instance. A card or popup copies its shop row before showing the price, and later clicks read
 * that copy.
 */
#include "brandzone/mall/UIBrandZoneBrandExhibition.h"

#include <algorithm>

#include "analytics/AnalyticsTool.h"
#include "brandzone/mall/BrandZoneRules.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"
#include "ui/WebViewController.h"

namespace {

constexpr const char* kTag = "UIBrandZoneBrandExhibition";
constexpr int kExhibitionShopState = 6;

// Installs the handler that draws a cell when the grid gives it a record. Cells that are missing
// or have no record yet are passed over, so UpdateCell can take a reference.
void BindEveryCell(UICommonGrid2& grid) {
    grid.onCellChanged = [](int, UICommonGridCell2* cell) {
        if (cell != nullptr && cell->data()) {
            cell->UpdateCell(*cell->data());
        }
    };
}

int Price(const TableManager::ShopData& row) {
    return row.GetPrice();
}

}  // namespace

void UIBrandZoneBrandExhibition::OnAwake() {
    const auto& icons = BrandZoneRules::ExhibitionTabIcons();
    for (size_t tab = 0; tab < icons.size(); ++tab) {
        wearTabIdToSpriteName[static_cast<int>(tab)] = icons[tab];
    }
    // Wear types run from 1 to 28. A type for which ExhibitionTab gives no tab is left out of the
    // map, and TabOf then answers nothing for its wears, so they appear under no tab.
    for (int type = 1; type <= 28; ++type) {
        if (const auto tab = BrandZoneRules::ExhibitionTab(type)) {
            wearTypeToWearTabIdDict[static_cast<eWearTypeId>(type)] = *tab;
        }
    }
}

void UIBrandZoneBrandExhibition::SetData(const ParameterArray& param) {
    // Without a brand id the page works with -1, which is also the id compared against the wears
    // in LoadShopData.
    _brandId = UIParam::GetOr<int>(param, 0, -1);
    UIRefs::SetText(lbEmptyResult, Text("txt_bzshop_empty"));
    if (brandLogo) {
        brandLogo->SetSpriteName("brand_logo_" + std::to_string(_brandId));
    }
    UIRefs::SetText(lbText, TextFormat::Format(Text("txt_bzexhibition_topmsg"),
                                        {Text("brand_name_" + std::to_string(_brandId))}));
    // LoadShopData has to come first: it fills the rows and sets _selectedTabId on a first visit.
    // If no tab has a product, the id stays -1 and RefreshWearList shows the empty text.
    LoadShopData();
    RefreshWearList(_selectedTabId);
}

// Returns a pointer into the wear table, not a copy, and null for an unknown id. Card records keep
// this pointer, so they depend on the table entry staying in place.
const TableManager::WearData* UIBrandZoneBrandExhibition::GetWearData(int id) {
    const auto& wears = TableManager::Instance().wearDataDic;
    const auto found = wears.find(id);
    return found != wears.end() ? &found->second : nullptr;
}

// Finds the tab in two steps, wear id to type and type to tab, and gives nullopt when either is
// unknown. Callers compare the result directly with a tab number; an empty optional equals no
// number, so such wears drop out without an extra check.
std::optional<int> UIBrandZoneBrandExhibition::TabOf(int wearId) const {
    const TableManager::WearData* wear = GetWearData(wearId);
    if (wear == nullptr) {
        return std::nullopt;
    }
    const auto found = wearTypeToWearTabIdDict.find(static_cast<eWearTypeId>(wear->type_id));
    if (found == wearTypeToWearTabIdDict.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Collects the brand's exhibition rows with owned wears in front, then makes a button for each tab
// that has at least one of them. Table order holds inside both groups: with rows A, B, C, D where
// B and D are owned, the list becomes B, D, A, C.
void UIBrandZoneBrandExhibition::LoadShopData() {
    curBrandShopItemList.clear();
    std::vector<TableManager::ShopData> unowned;
    const auto& owned = DataManager::Instance().ServerWearDataDict;
    for (const auto& [id, row] : TableManager::Instance().shopDataDic) {
        // The product id is looked up as a wear id only after the row has passed IsExhibitionWear,
        // since other shop rows may use that number for other goods.
        const TableManager::WearData* wear =
            BrandZoneRules::IsExhibitionWear(row) ? GetWearData(row.product_id) : nullptr;
        if (wear == nullptr || wear->brand_id != _brandId) {
            continue;
        }
        (owned.contains(row.product_id) ? curBrandShopItemList : unowned).push_back(row);
    }
    curBrandShopItemList.insert(curBrandShopItemList.end(), unowned.begin(), unowned.end());
    UICommonGrid2* tabs = wearTabGrid.Get();
    if (tabs == nullptr) {
        return;
    }
    tabs->ClearAbsolutely();
    BindEveryCell(*tabs);
    // The callback is stored in a record and can run later than this call, so it holds a Ref and
    // tests it rather than using this directly.
    engine::Ref<UIBrandZoneBrandExhibition> self(this);
    for (int tab = 0; tab < 10; ++tab) {
        // Tabs run from 0 to 9. With products only in tabs 2 and 5, two buttons are made, carrying
        // tabIdx 2 and 5, so a button's place in the grid is not its tab number.
        const bool any = std::any_of(curBrandShopItemList.begin(), curBrandShopItemList.end(),
                                     [this, tab](const auto& row) { return TabOf(row.product_id) == tab; });
        if (!any) {
            continue;
        }
        auto cell = std::make_shared<UIBrandZoneWearTabSlot::Data>();
        cell->spriteName = wearTabIdToSpriteName[tab];
        cell->tabIdx = tab;
        cell->onClickAction = [self, tab] {
            if (self) {
                self->OnClickWearTab(tab);
            }
        };
        tabs->AddItem(cell, false);
        // Only the first tab with products is taken, and only while nothing is chosen; a later
        // load keeps the tab the player had picked.
        if (_selectedTabId == -1) {
            _selectedTabId = tab;
        }
    }
    tabs->ResizeGrid();
    tabs->UpdateAndApplyAllCells(false, false);
}

// Marks the chosen tab in the tab records, then rebuilds the card grid from curBrandShopItemList.
// It reads no table rows of the shop again, so LoadShopData must have run for the current brand.
void UIBrandZoneBrandExhibition::RefreshWearList(int tabIdx) {
    if (UICommonGrid2* tabs = wearTabGrid.Get()) {
        // The active flags are changed in the grid's records; the buttons follow only through the
        // cell update after the loop.
        for (const auto& record : tabs->dataList) {
            if (auto cell = std::dynamic_pointer_cast<UIBrandZoneWearTabSlot::Data>(record)) {
                cell->active = cell->tabIdx == tabIdx;
            }
        }
        tabs->ResizeGrid();
        tabs->UpdateAndApplyAllCells(false, false);
    }
    UICommonGrid2* grid = clothesGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearAbsolutely();
    BindEveryCell(*grid);
    for (const auto& row : curBrandShopItemList) {
        // A negative tab means that no tab is chosen and leaves the grid empty, which brings up
        // the empty text below.
        if (tabIdx < 0 || TabOf(row.product_id) != tabIdx) {
            continue;
        }
        auto cell = std::make_shared<UIBrandZoneBrandExhibitionSlot::Data>();
        cell->wearData = GetWearData(row.product_id);
        cell->scrollView = clothesScrollView;
        grid->AddItem(cell, false);
    }
    if (clothesScrollView) {
        // The new tab's list can be shorter than the former one, so the view goes back to its
        // start before the grid is laid out.
        clothesScrollView->SetDragAmount(0.0f, 0.0f, false);
    }
    grid->ResizeGrid();
    grid->UpdateAndApplyAllCells(false, false);
    if (lbEmptyResult) {
        lbEmptyResult->Owner()->SetActive(grid->dataList.empty());
    }
}

void UIBrandZoneBrandExhibition::OnClickWearTab(int tabId) {
    // Tab buttons exist only after LoadShopData has chosen a tab, so a negative id means there is
    // nothing to switch. A click on the current tab is not filtered out: it rebuilds the list and
    // returns to the top.
    if (_selectedTabId < 0) {
        return;
    }
    _selectedTabId = tabId;
    RefreshWearList(tabId);
}

// Walks the shop table from the start on each call and passes over rows with product_type 0, even
// when their product_id matches. The result points into the table; the card and the popup copy the
// row they get.
const TableManager::ShopData* UIBrandZoneBrandExhibition::FindExhibitionShopData(int wearId) {
    for (const auto& [id, row] : TableManager::Instance().shopDataDic) {
        if (row.product_type != 0 && row.product_id == wearId) {
            return &row;
        }
    }
    return nullptr;
}

// Both checks come before the event, so a wear that is unknown or has no link is neither counted
// nor posted.
void UIBrandZoneBrandExhibition::OpenRealProduct(int wearId) {
    const TableManager& tables = TableManager::Instance();
    if (GetWearData(wearId) == nullptr) {
        engine::Log::Debug(kTag, "cant found wear id : " + std::to_string(wearId));
        return;
    }
    const auto ui = tables.wearUIDataDic.find(wearId);
    // A brand_link of "0" is treated like a missing row: the wear has no catalogue page.
    if (ui == tables.wearUIDataDic.end() || ui->second.brand_link == "0") {
        engine::Log::Debug(kTag, "dont have link : " + std::to_string(wearId));
        return;
    }
    AnalyticsTool::ShopBuyItem(kExhibitionShopState, wearId, 1);
    // The web view opens from the callback of the mission post, not right after the event. The
    // wear id is captured by value because this call has ended by then.
    UIManager::Instance().SendPostDailyMissionProcess(TableManager::DailyMissionData::ID_OPEN_BRAND_LINK, [wearId] {
        // The catalogue is opened inside the game: its address names the wear and the language
        // only, never the session.
        WebViewController::CreateWebViewOpenUrl(NetworkManager::Instance().GetBrandLink(wearId));
    });
}

// ---- the tab button ----

void UIBrandZoneWearTabSlot::UpdateCell(const UICommonGridCell2::Data& record) {
    const auto* typed = dynamic_cast<const Data*>(&record);
    if (typed == nullptr) {
        return;
    }
    // The cell keeps its own copy of a new record, in the derived type that OnClickSlot casts to.
    // When the record is the one already held, replacing _data would free it while typed still
    // points to it, so the copy is skipped and the cell is only redrawn.
    if (_data.get() != typed) {
        UICommonGridCell2::UpdateCell(record);
        _data = std::make_shared<Data>(*typed);
    }
    if (UICommonWearTab* tab = wearTab.Get()) {
        tab->Active(typed->active);
        // Both icons get the sprite, so switching the tab on or off later only has to swap which
        // of the two objects is shown.
        for (const auto& icon : {tab->activeIcon, tab->inactiveIcon}) {
            if (icon) {
                icon->SetSpriteName(typed->spriteName);
            }
        }
    }
}

void UIBrandZoneWearTabSlot::OnClickSlot() {
    if (auto data = std::dynamic_pointer_cast<Data>(_data); data && data->onClickAction) {
        data->onClickAction();
    }
}

// ---- the card ----

void UIBrandZoneBrandExhibitionSlot::UpdateCell(const UICommonGridCell2::Data& record) {
    const auto* typed = dynamic_cast<const Data*>(&record);
    if (typed == nullptr || typed->wearData == nullptr) {
        return;
    }
    if (_data.get() != typed) {
        UICommonGridCell2::UpdateCell(record);
        _data = std::make_shared<Data>(*typed);
    }
    const int wearId = typed->wearData->id;
    const TableManager::ShopData* row = UIBrandZoneBrandExhibition::FindExhibitionShopData(wearId);
    // Without a shop row there is no price and no product to open, so the error is logged and the
    // back action is run instead of drawing half a card.
    if (row == nullptr) {
        engine::Log::Error(kTag, "exhibition data by product_id not found :" + std::to_string(wearId));
        UIManager::Instance().BackButtonAction();
        return;
    }
    // The row is copied before SetWearInfo because the price label reads exhibitionShopData; in
    // the other order a reused card would show the price of its former wear.
    exhibitionShopData = *row;
    SetWearInfo(wearId);
    for (const auto& view : dragViewList) {
        if (view) {
            // The scroll view is known only from the record, so the drag views are connected at
            // each update and not when the cell is built.
            view->scrollView = typed->scrollView;
        }
    }
}

// The product picture comes from the catalogue table and the item icon from the wear UI table. A
// missing row sets a null image, so a reused card does not keep the picture of the wear it showed
// before.
void UIBrandZoneBrandExhibitionSlot::SetWearInfo(int wearId) {
    const TableManager& tables = TableManager::Instance();
    ResourceManager& resources = ResourceManager::Instance();
    if (texRealProduct) {
        const auto catalogue = tables.wearCatalogueDic.find(wearId);
        texRealProduct->SetImage(catalogue != tables.wearCatalogueDic.end()
                                     ? resources.GetBrandExhibitionProductImg(catalogue->second.image_name_1)
                                     : nullptr);
    }
    if (texItem) {
        const auto ui = tables.wearUIDataDic.find(wearId);
        texItem->SetImage(ui != tables.wearUIDataDic.end() ? resources.GetWearIconTexture(ui->second.wear_icon)
                                                           : nullptr);
    }
    UIRefs::SetText(lbItemName, Text("wear_name_" + std::to_string(wearId)));
    UIRefs::SetText(lbSeeDetail, Text("txt_seedetail"));
    UIRefs::SetText(lbSeeRealProduct, Text("btn_seerealproduct"));
    // With a price of 120 the label reads as the translated text followed by ": $ 120"; the price
    // is a whole number, written without grouping or decimals.
    UIRefs::SetText(lbRealPrice, Text("txt_realprice") + ": $ " + std::to_string(Price(exhibitionShopData)));
}

void UIBrandZoneBrandExhibitionSlot::OnClickDetail() {
    auto data = std::dynamic_pointer_cast<Data>(_data);
    if (data && data->wearData != nullptr) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonItemDetail,
                                       Utils::ToParameter(data->wearData->id, eRewardType::Wear, 0));
    }
}

void UIBrandZoneBrandExhibitionSlot::OnClickRealProduct() {
    UIBrandZoneBrandExhibition::OpenRealProduct(exhibitionShopData.product_id);
}

// ---- the wear detail popup ----

void UIPopupBrandZoneBrandExhibitionWearDetail::SetData(const ParameterArray& param) {
    _popupType = UIParam::GetOr<ePopupType>(param, 0, ePopupType::CommonWearItem);
    _wearId = UIParam::GetOr<int>(param, 1, 0);
    // Only the exhibition form needs a shop row. If it is missing, the popup goes back before
    // SetUI, so SetUI can rely on the copied row in this form.
    if (_popupType == ePopupType::BrandExhibition) {
        const TableManager::ShopData* row = UIBrandZoneBrandExhibition::FindExhibitionShopData(_wearId);
        if (row == nullptr) {
            engine::Log::Error(kTag, "exhibition data by product_id not found :" + std::to_string(_wearId));
            UIManager::Instance().BackButtonAction();
            return;
        }
        exhibitionShopData = *row;
    }
    SetUI();
}

// Fills the popup in layers: the wear panel for any type, the name for the two known types, and
// brand logo and price for the exhibition type alone.
void UIPopupBrandZoneBrandExhibitionWearDetail::SetUI() {
    SetWearPanel(_wearId);
    if (_popupType != ePopupType::BrandExhibition && _popupType != ePopupType::CommonWearItem) {
        return;
    }
    const bool exhibition = _popupType == ePopupType::BrandExhibition;
    UIRefs::SetShown(objCommonWearInfo, true);
    UIRefs::SetShown(objBrandExhibition, exhibition);
    if (mannequinBox) {
        mannequinBox->SetSelectItem(_wearId);
    }
    UIRefs::SetText(lbWearName, Text("wear_name_" + std::to_string(_wearId)));
    if (!exhibition) {
        return;
    }
    if (const TableManager::WearData* wear = UIBrandZoneBrandExhibition::GetWearData(_wearId); wear && brandLogo) {
        brandLogo->SetSpriteName("brand_logo_" + std::to_string(wear->brand_id));
    }
    UIRefs::SetText(lbRealPrice_H, Text("txt_realprice"));
    UIRefs::SetText(lbRealPrice, "$ " + std::to_string(Price(exhibitionShopData)));
    UIRefs::SetText(lbSeeMore_H, Text("txt_seedetail"));
}

void UIPopupBrandZoneBrandExhibitionWearDetail::SetWearPanel(int wearId) {
    const TableManager::WearData* wear = UIBrandZoneBrandExhibition::GetWearData(wearId);
    if (starGrid) {
        // An unknown wear sets zero stars, which clears what an earlier wear left in the grid.
        starGrid->Set(wear != nullptr ? wear->rank : 0);
    }
    const DataManager& data = DataManager::Instance();
    const bool owned = data.IsHaveUserItem(eUserItemType::wear, wearId);
    UIRefs::SetShown(objOwnState, owned);
    if (owned) {
        UIRefs::SetText(lbOwnState, Text("common_have2"));
        UIRefs::SetText(lbOwnCount, std::to_string(data.GetUserItemCount(eUserItemType::wear, wearId)));
    }
    if (mannequinBox) {
        mannequinBox->SetSelectItem(wearId);
    }
}

void UIPopupBrandZoneBrandExhibitionWearDetail::OnClickDetailBtn() {
    // exhibitionShopData is filled only for this popup type, so in the other form there is no
    // product id to open.
    if (_popupType == ePopupType::BrandExhibition) {
        UIBrandZoneBrandExhibition::OpenRealProduct(exhibitionShopData.product_id);
    }
}
