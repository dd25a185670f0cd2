/*
 * Fills a brand's shop page from the brandPageShopDic rows that share its brand id and have a
 * displayable product, splitting them into a seasonal tab (0) and an ordinary tab (1). Each row
 * goes both into a row list and into a grid cell, and a cell's click reports its Index, which the
 * page uses as a position in that list. The seasonal tab shows one selected item in detail with an
 * optional countdown, while ordinary cells each carry their own purchase button. Both purchase
 * paths end in PurchaseProduct, which handles free products only and, on success, refreshes the
 * page and then grants the rewards.
 */
#include "brandzone/mall/UIBrandZoneCorvenaSelection.h"

#include "analytics/FirebaseLogManager.h"
#include "brandzone/mall/BrandZoneRules.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "player/state/shop/eInappPackageInfoType.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIBrandZoneCorvenaSelection";
using Seasonal = UIBrandZoneCorvenaSelectionSeasonalItemSlot::Data;
using Ordinary = UIBrandZoneCorvenaSelectionOrdinaryItemSlot::Data;

// Makes a cell run UpdateCell again with its own record whenever the grid reports a change on it.
// Cells that have no record yet are skipped.
void BindEveryCell(UICommonGrid2& grid) {
    grid.onCellChanged = [](int, UICommonGridCell2* cell) {
        if (cell != nullptr && cell->data()) {
            cell->UpdateCell(*cell->data());
        }
    };
}

// Looks a shop row up by id and returns a pointer into the table, or null for an unknown id.
// Inside UIBrandZoneCorvenaSelection the name ShopRow is a type, so this function serves the
// cells, which keep only the row's id.
const TableManager::BrandPageShop* ShopRow(int id) {
    const auto& rows = TableManager::Instance().brandPageShopDic;
    const auto found = rows.find(id);
    return found != rows.end() ? &found->second : nullptr;
}

// Joins the limit text and the counts without a space: 1 bought of 3 gives the translated text
// followed directly by "1/3".
std::string LimitText(int bought, int limit) {
    return TextFormat::Format("{0}{1}/{2}", {Text("txt_product_limit"), bought, limit});
}

// Shared by the seasonal info button and the ordinary cells. A row without a catalogue entry is
// logged and opens no popup.
void OpenPackageInfo(const TableManager::BrandPageShop& row) {
    const TableManager::CashShopClientData* catalogue = BrandZoneRules::CatalogueOf(row);
    if (catalogue == nullptr) {
        engine::Log::Error(kTag, "cachshop data not found : " + std::to_string(row.cash_shop_id));
        return;
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupInappPackageInfo,
                                   Utils::ToParameter(eInappPackageInfoType::package, catalogue->id, true));
}

}  // namespace

// Takes the brand id from the first parameter; when it is absent, -1 is used. The grids must have
// their change handler before SetUI adds and applies cells.
void UIBrandZoneCorvenaSelection::SetData(const ParameterArray& param) {
    for (const auto& grid : {seasonalGrid, ordinaryGrid}) {
        if (grid) {
            grid->ClearAbsolutely();
            BindEveryCell(*grid);
        }
    }
    _brandId = UIParam::GetOr<int>(param, 0, -1);
    SetUI();
    // Opens on the seasonal tab unless it has no rows: with 0 seasonal rows the result is tab 1,
    // with 2 it is tab 0.
    const int tab = seasonalShopDataList.empty() ? 1 : 0;
    if (toggleGroup) {
        toggleGroup->SetToggle(tab);
    }
    SelectTab(tab);
    // The first item is selected only after SelectTab, which hides the detail panels and sets the
    // tab number SelectItem tests.
    if (tab == 0) {
        SelectItem(0);
    }
}

// Writes the fixed texts, then sorts the brand's rows into the two tabs. Rows without a product,
// or whose product is not for display, get neither a list entry nor a cell.
void UIBrandZoneCorvenaSelection::SetUI() {
    UIRefs::SetText(lbTabSeasonal_selected, Text("txt_seasonal"));
    UIRefs::SetText(lbTabSeasonal_normal, Text("txt_seasonal"));
    UIRefs::SetText(lbTabOrdinary_selected, Text("txt_ordinary"));
    UIRefs::SetText(lbTabOrdinary_normal, Text("txt_ordinary"));
    UIRefs::SetText(lbEmpty, Text("txt_bzshop_empty"));
    ClearSeasonalUI();
    UIRefs::SetShown(objOrdinary, false);
    engine::Ref<UIBrandZoneCorvenaSelection> self(this);
    for (const auto& [id, row] : TableManager::Instance().brandPageShopDic) {
        if (row.brand_id != _brandId) {
            continue;
        }
        const TableManager::ProductMapData* product = BrandZoneRules::ProductOf(row);
        if (product == nullptr || !product->IsDisplayProduct()) {
            continue;
        }
        // Type 0 is an ordinary row; any other value lands in the seasonal tab, where SelectItem
        // knows types 1, 2 and 3.
        if (row.type == 0) {
            auto cell = std::make_shared<Ordinary>();
            cell->brandZoneShopId = row.id;
            cell->onClickPurchaseFunc = [self](int index) {
                if (self) {
                    self->OnClickPurchase_OrdinaryItem(index);
                }
            };
            cell->scrollView = ordinaryScrollView;
            // The list and the grid are filled together in the same order.
            // OnClickPurchase_OrdinaryItem uses one index for both, so skipping or sorting just
            // one of them would make a click buy a different row.
            ordinaryShopDataList.push_back(row);
            if (ordinaryGrid) {
                ordinaryGrid->AddItem(cell, false);
            }
        } else {
            auto cell = std::make_shared<Seasonal>();
            cell->brandZoneShopId = row.id;
            cell->onClickFunc = [self](int index) {
                if (self) {
                    self->OnClickSeasonalItemSlot(index);
                }
            };
            cell->scrollView = seasonalScrollView;
            // Same pairing as for ordinary rows: SelectItem reads this list with the Index that a
            // seasonal cell reports.
            seasonalShopDataList.push_back(row);
            if (seasonalGrid) {
                seasonalGrid->AddItem(cell, false);
            }
        }
    }
    // Sizing and drawing wait until every row has been added, so each grid is laid out once here
    // rather than once per row.
    for (const auto& grid : {seasonalGrid, ordinaryGrid}) {
        if (grid) {
            grid->ResizeGrid();
            grid->UpdateAndApplyAllCells(false, false);
        }
    }
}

// Shows one tab and hides the other, scrolls both lists back, and shows the empty notice when the
// chosen grid is missing or has no records. It leaves the seasonal details cleared, so a caller
// that wants an item shown must call SelectItem afterwards.
void UIBrandZoneCorvenaSelection::SelectTab(int idx) {
    _selectedTab = idx;
    UIRefs::SetShown(objSeasonal, idx == 0);
    UIRefs::SetShown(objOrdinary, idx == 1);
    for (const auto& view : {seasonalScrollView, ordinaryScrollView}) {
        if (view) {
            view->ResetPosition();
        }
    }
    const bool seasonalItems = seasonalGrid && !seasonalGrid->dataList.empty();
    UIRefs::SetShown(objSeasonalSelectedItemView, idx == 0 && seasonalItems);
    const UICommonGrid2* shown = (idx == 0 ? seasonalGrid : ordinaryGrid).Get();
    UIRefs::SetShown(objEmpty, shown == nullptr || shown->dataList.empty());
    ClearSeasonalUI();
}

void UIBrandZoneCorvenaSelection::ClearSeasonalUI() {
    UIRefs::SetText(lbRemainTime, "");
    UIRefs::SetText(lbItemName, "");
    UIRefs::SetText(lbItemDesc, "");
    UIRefs::SetText(lbRemainBuyCount, "");
    UIRefs::SetShown(objView, false);
    UIRefs::SetShown(objInfo, false);
}

// Draws the details of one seasonal row and restarts its countdown. On the ordinary tab it only
// stores the index, so Refresh and the tab toggle can pass through here without drawing anything.
void UIBrandZoneCorvenaSelection::SelectItem(int idx) {
    _selectedSeasonalItem = idx;
    if (_selectedTab != 0) {
        return;
    }
    // The old countdown is stopped before the index is checked. Otherwise two routines would write
    // to lbRemainTime in the same frame, each with its own end time.
    if (_updatePurchasableDuration) {
        StopRoutine(_updatePurchasableDuration);
        _updatePurchasableDuration = {};
    }
    if (seasonalShopDataList.empty() || idx < 0 || idx >= static_cast<int>(seasonalShopDataList.size())) {
        return;
    }
    const ShopRow& row = seasonalShopDataList[static_cast<size_t>(idx)];
    const TableManager::CashShopClientData* catalogue = BrandZoneRules::CatalogueOf(row);
    const TableManager::ProductMapData* product = BrandZoneRules::ProductOf(row);
    // The row's type picks the one preview that is shown, and type_value is read to match: a set
    // id for the character (1), an item id for the icon (2), a wear id for the mannequin (3).
    UIRefs::SetShown(objSet, row.type == 1);
    UIRefs::SetShown(objItem, row.type == 2);
    UIRefs::SetShown(objWear, row.type == 3);
    UIRefs::SetShown(objView, true);
    UIRefs::SetShown(objInfo, true);
    if (row.type == 3 && mannequin) {
        mannequin->SetSelectItem(row.type_value);
    } else if (row.type == 2 && texIcon) {
        texIcon->SetImage(ResourceManager::Instance().GetItemIcon(row.type_value, eIconSize::middle));
    } else if (row.type == 1 && chara) {
        chara->SetWearBySet(row.type_value, false, false, false);
    }
    if (brandLogo) {
        brandLogo->SetSpriteName("brand_logo_" + std::to_string(_brandId));
    }
    if (catalogue != nullptr) {
        UIRefs::SetText(lbItemName, Text(catalogue->name_language_id));
        UIRefs::SetText(lbItemDesc, Text(catalogue->txt_language_id));
    }
    int bought = 0;
    int limit = 0;
    GetPurchaseLimitCount(row, bought, limit);
    UIRefs::SetText(lbRemainBuyCount, LimitText(bought, limit));
    // A limit of 0 never counts as sold out: 2 bought of 2 shows the done mark, 2 bought of 0 does
    // not.
    UIRefs::SetShown(objPurchaseDone, limit > 0 && bought >= limit);
    if (product != nullptr) {
        CheckUpdatePurchasableDuration();
    }
}

// Starts the countdown for the selected item only when its product has display type 1 and its end
// still lies ahead of server time. SelectItem has already stopped the previous routine by the time
// it calls this.
void UIBrandZoneCorvenaSelection::CheckUpdatePurchasableDuration() {
    if (_selectedTab != 0 || _selectedSeasonalItem < 0 ||
        _selectedSeasonalItem >= static_cast<int>(seasonalShopDataList.size())) {
        return;
    }
    const TableManager::ProductMapData* product =
        BrandZoneRules::ProductOf(seasonalShopDataList[static_cast<size_t>(_selectedSeasonalItem)]);
    if (product == nullptr || product->product_display_type != 1) {
        return;
    }
    if (lbRemainTime) {
        lbRemainTime->Owner()->SetActive(true);
    }
    if (product->display_end_datetime > TimeManager::Instance().presentServerTime()) {
        _updatePurchasableDuration = StartRoutine(UpdatePurchasableDuration());
    }
}

// Rewrites the remaining time once per frame until the end is reached. The end time is read once
// at the start, so the loop does not look the product up again.
engine::Routine UIBrandZoneCorvenaSelection::UpdatePurchasableDuration() {
    if (_selectedTab != 0 || _selectedSeasonalItem < 0 ||
        _selectedSeasonalItem >= static_cast<int>(seasonalShopDataList.size())) {
        _updatePurchasableDuration = {};
        co_return;
    }
    const TableManager::ProductMapData* product =
        BrandZoneRules::ProductOf(seasonalShopDataList[static_cast<size_t>(_selectedSeasonalItem)]);
    const DateTime end = product != nullptr ? product->display_end_datetime : DateTime{};
    while (true) {
        // Reaching the end exactly counts as over, which matches the strict comparison in
        // CheckUpdatePurchasableDuration. If the two differed at that instant, the redraw could
        // start another countdown.
        if (!(end > TimeManager::Instance().presentServerTime())) {
            // Redrawn once: the end has passed, so no new countdown starts.
            _updatePurchasableDuration = {};
            // The handle has to be empty by now: SelectItem stops whatever routine it holds, and
            // that would be the one making this call.
            SelectItem(_selectedSeasonalItem);
            co_return;
        }
        UIRefs::SetText(lbRemainTime, Utils::ConvertRemainTimeToString(end));
        co_await engine::NextFrame{};
    }
}

// Redraws the current tab after its data changed. Ordinary cells redraw only if their record is
// marked dirty; the seasonal tab selects its item again, which also rereads the purchase counts.
void UIBrandZoneCorvenaSelection::Refresh() {
    if (_selectedTab == 1) {
        if (ordinaryGrid) {
            ordinaryGrid->ResizeGrid();
            ordinaryGrid->UpdateAndApplyAllCells(false, false);
        }
    } else {
        SelectItem(_selectedSeasonalItem);
    }
}

int UIBrandZoneCorvenaSelection::CommonToggle_GetCurrentIdx(int /*group*/) { return _selectedTab; }

// A tab change always returns the seasonal selection to the first item. The order matters, because
// SelectItem decides by the tab that SelectTab has just stored.
void UIBrandZoneCorvenaSelection::CommonToggle_OnClick(int /*group*/, int idx) {
    SelectTab(idx);
    SelectItem(0);
}

void UIBrandZoneCorvenaSelection::OnClickSeasonalItemSlot(int idx) { SelectItem(idx); }

void UIBrandZoneCorvenaSelection::OnClickSeasonalItemInfo() {
    if (_selectedSeasonalItem < 0 || _selectedSeasonalItem >= static_cast<int>(seasonalShopDataList.size())) {
        engine::Log::Error(kTag, "wrong item selected");
        return;
    }
    OpenPackageInfo(seasonalShopDataList[static_cast<size_t>(_selectedSeasonalItem)]);
}

void UIBrandZoneCorvenaSelection::OnClickPurchase_SelectedSeasonalItem() {
    if (_selectedTab != 0) {
        engine::Log::Error(kTag, "something wrong");
        return;
    }
    if (_selectedSeasonalItem < 0 || _selectedSeasonalItem >= static_cast<int>(seasonalShopDataList.size())) {
        engine::Log::Error(kTag, "wrong item selected : " + std::to_string(_selectedSeasonalItem));
        return;
    }
    PurchaseProduct(seasonalShopDataList[static_cast<size_t>(_selectedSeasonalItem)]);
}

void UIBrandZoneCorvenaSelection::OnClickPurchase_OrdinaryItem(int idx) {
    if (_selectedTab != 1) {
        engine::Log::Error(kTag, "something wrong");
        return;
    }
    if (idx < 0 || idx >= static_cast<int>(ordinaryShopDataList.size())) {
        engine::Log::Error(kTag, "wrong item selected");
        return;
    }
    // Marks the grid's record before the request goes out, so the refresh that follows a
    // successful answer gets past the dirty check in UpdateCell and shows the new count.
    if (auto cell = ordinaryGrid ? ordinaryGrid->GetItem<Ordinary>(idx) : nullptr) {
        cell->dirty = true;
    }
    PurchaseProduct(ordinaryShopDataList[static_cast<size_t>(idx)]);
}

// Hands back the counts through its two references. A row without a product yields the default
// PurchaseLimit.
void UIBrandZoneCorvenaSelection::GetPurchaseLimitCount(const ShopRow& row, int& bought, int& limit) {
    const TableManager::ProductMapData* product = BrandZoneRules::ProductOf(row);
    const BrandZoneRules::PurchaseLimit counts =
        product != nullptr ? BrandZoneRules::GetPurchaseLimitCount(*product) : BrandZoneRules::PurchaseLimit{};
    bought = counts.bought;
    limit = counts.limit;
}

bool UIBrandZoneCorvenaSelection::CanPurchase(const ShopRow& row) {
    const TableManager::ProductMapData* product = BrandZoneRules::ProductOf(row);
    return product != nullptr && BrandZoneRules::CanPurchase(*product);
}

// Requests a free product. A row lacking a product or catalogue entry, one that may not be bought,
// or one that is not free ends here without a message, after the click sound.
void UIBrandZoneCorvenaSelection::PurchaseProduct(const ShopRow& row) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    const TableManager::ProductMapData* product = BrandZoneRules::ProductOf(row);
    const TableManager::CashShopClientData* catalogue = BrandZoneRules::CatalogueOf(row);
    if (product == nullptr || catalogue == nullptr || !CanPurchase(row) || !product->IsFree()) {
        return;
    }
    // The row is copied because the answer arrives later; the reference points into a list owned
    // by the page. The callback likewise captures no page pointer and goes through the managers.
    const ShopRow asked = row;
    NetworkManager::Instance().RequestProvideItemFree(catalogue->product_id, [asked](const ParameterArray& result) {
        // A missing result is treated like a refusal: no count changes and no reward is given.
        const bool* ok = UIParam::Get<bool>(result, 0);
        if (ok == nullptr || !*ok) {
            return;
        }
        const TableManager::ProductMapData* bought = BrandZoneRules::ProductOf(asked);
        if (bought == nullptr) {
            return;
        }
        // The local purchase count goes up before the page refresh, so the redraw happens with the
        // new status in place. The rewards and their popup come last.
        ServerPackageStatus& status = DataManager::Instance().serverPurchasePackageStatusDic[bought->product_id];
        status.purchase_cnt += 1;
        status.package_id = bought->product_id;
        UIManager::Instance().CurrentPageInstanceRefresh();
        GainPackage(asked);
    });
}

// Collects the rewards of every cash package tied to the row's product, credits them, shows them
// and logs them. Two matching packages with 2 and 3 rewards give a single popup with 5.
void UIBrandZoneCorvenaSelection::GainPackage(const ShopRow& row) {
    const TableManager::ProductMapData* product = BrandZoneRules::ProductOf(row);
    const TableManager::CashShopClientData* catalogue = BrandZoneRules::CatalogueOf(row);
    std::vector<RewardInfo> rewards;
    for (const auto& [id, package] : TableManager::Instance().cashPackageDataDic) {
        if (package.package_product_id == product->product_id) {
            for (RewardInfo& reward : RewardInfo::CreateRewardListByCashPackage(package.id)) {
                rewards.push_back(std::move(reward));
            }
        }
    }
    if (rewards.empty()) {
        engine::Log::Debug(kTag, "reward is empty");
        return;
    }
    DataManager::Instance().OnGainedReward(&rewards, true, true);
    // The popup gets its own shared copy, since it can outlive this call, while the local list is
    // still needed for the log event below.
    UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(rewards), "", {}, 0, {}, true);
    FirebaseLogManager::Instance().OnEventIAPGainReward(catalogue->name_language_id,
                                                        static_cast<int>(catalogue->GetCategory()), &rewards, 0, 0, 0,
                                                        true);
}

// ---- the cells ----

void UIBrandZoneCorvenaSelectionSeasonalItemSlot::UpdateCell(const UICommonGridCell2::Data& record) {
    // The const is cast away because drawing has to clear the dirty flag on the grid's own record.
    // A record of another type is ignored.
    auto* typed = const_cast<Data*>(dynamic_cast<const Data*>(&record));
    if (typed == nullptr) {
        return;
    }
    // Records are compared by address. For a different object the cell stores a copy, from which
    // OnClickSlot later reads the Index and the callback.
    if (_data.get() != typed) {
        UICommonGridCell2::UpdateCell(record);
        _data = std::make_shared<Data>(*typed);
    }
    if (!typed->dirty) {
        return;
    }
    const TableManager::BrandPageShop* row = ShopRow(typed->brandZoneShopId);
    const TableManager::CashShopClientData* catalogue = row != nullptr ? BrandZoneRules::CatalogueOf(*row) : nullptr;
    if (catalogue != nullptr) {
        if (texIcon) {
            texIcon->SetImage(ResourceManager::Instance().GetOtherIconTexture(catalogue->icon_image, true));
        }
        UIRefs::SetText(lbItemName, Text(catalogue->name_language_id));
    }
    if (dragView) {
        dragView->scrollView = typed->scrollView;
    }
    // Cleared even when the row or its catalogue entry was not found, so such a cell is not looked
    // up again until something marks it dirty.
    typed->dirty = false;
}

void UIBrandZoneCorvenaSelectionSeasonalItemSlot::OnClickSlot() {
    if (auto data = std::dynamic_pointer_cast<Data>(_data); data && data->onClickFunc) {
        data->onClickFunc(data->Index);
    }
}

// Follows the same copy and dirty steps as the seasonal cell. The brand is drawn for any known
// row, while the picture and the purchase button each depend on their own lookup.
void UIBrandZoneCorvenaSelectionOrdinaryItemSlot::UpdateCell(const UICommonGridCell2::Data& record) {
    auto* typed = const_cast<Data*>(dynamic_cast<const Data*>(&record));
    if (typed == nullptr) {
        return;
    }
    if (_data.get() != typed) {
        UICommonGridCell2::UpdateCell(record);
        _data = std::make_shared<Data>(*typed);
    }
    if (!typed->dirty) {
        return;
    }
    if (dragView) {
        dragView->scrollView = typed->scrollView;
    }
    const TableManager::BrandPageShop* row = ShopRow(typed->brandZoneShopId);
    if (row != nullptr) {
        const TableManager::CashShopClientData* catalogue = BrandZoneRules::CatalogueOf(*row);
        const TableManager::ProductMapData* product = BrandZoneRules::ProductOf(*row);
        if (catalogue != nullptr) {
            SetProduct(*catalogue);
        }
        SetBrandInfo(*row);
        if (product != nullptr) {
            SetPurchaseButton(*product);
        }
    }
    typed->dirty = false;
}

// The picture is looked up below a folder prefix: an icon_image of "pack" is requested as
// "Icon_Inapp/pack".
void UIBrandZoneCorvenaSelectionOrdinaryItemSlot::SetProduct(const TableManager::CashShopClientData& catalogue) {
    if (texProductImg) {
        texProductImg->SetImage(ResourceManager::Instance().GetOtherIconTexture("Icon_Inapp/" + catalogue.icon_image, true));
    }
}

// The name comes from a text key built from the id, so brand 7 uses "brand_name_7", while the logo
// comes from the client brand table.
void UIBrandZoneCorvenaSelectionOrdinaryItemSlot::SetBrandInfo(const TableManager::BrandPageShop& row) {
    UIRefs::SetText(lbBrandName, Text("brand_name_" + std::to_string(row.brand_id)));
    const auto& brands = TableManager::Instance().clientBrandDataDic;
    const auto brand = brands.find(row.brand_id);
    if (spBrandLogo) {
        spBrandLogo->SetSpriteName(brand != brands.end() ? brand->second.logo_prefab : std::string());
    }
}

void UIBrandZoneCorvenaSelectionOrdinaryItemSlot::SetPurchaseButton(const TableManager::ProductMapData& product) {
    const BrandZoneRules::PurchaseLimit counts = BrandZoneRules::GetPurchaseLimitCount(product);
    if (lbPurchaseBtnRemainBuyCount) {
        // The count is hidden for products without a limit, where it would read "0/0" or similar.
        lbPurchaseBtnRemainBuyCount->Owner()->SetActive(counts.limit > 0);
        lbPurchaseBtnRemainBuyCount->SetText(LimitText(counts.bought, counts.limit));
    }
    UIRefs::SetShown(objPurchaseDone, counts.limit > 0 && counts.bought >= counts.limit);
}

// Looks the row up again by the id in the cell's record; a cell without a record or with an
// unknown id does nothing.
void UIBrandZoneCorvenaSelectionOrdinaryItemSlot::OnClickInfoButton() {
    auto data = std::dynamic_pointer_cast<Data>(_data);
    const TableManager::BrandPageShop* row = data ? ShopRow(data->brandZoneShopId) : nullptr;
    if (row != nullptr) {
        OpenPackageInfo(*row);
    }
}

// Passes only the Index on; the page checks the tab and the range before it buys anything.
void UIBrandZoneCorvenaSelectionOrdinaryItemSlot::OnClickPurchaseBtn() {
    if (auto data = std::dynamic_pointer_cast<Data>(_data); data && data->onClickPurchaseFunc) {
        data->onClickPurchaseFunc(data->Index);
    }
}
