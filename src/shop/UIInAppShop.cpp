/*
 * Fills a tabbed shop page from the data tables, the server clock and the player's purchase
 * history. A tab click changes the current category or package tab, and SetInAppShopData then
 * picks the grid, has BuildCells select, complete and sort the products, and hands the cells over.
 * SetButtonActive has to run before that fill, because it puts the package tab back to daily and
 * the fill reads it. A search narrows the cells the current grid already holds, so filling the
 * grid again is also how a search is undone.
 */
#include "shop/UIInAppShop.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "player/state/AttendanceState.h"
#include "shop/inapp/InAppProductSlots.h"
#include "shop/inapp/InAppPurchaseManager.h"
#include "tables/TableText.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/UIBrandSearchSlot.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kTag = "UIInAppShop";
using eCategory = UIInAppShop::eCategory;
using ePackageType = UIInAppShop::ePackageType;
using CellPtr = std::shared_ptr<InAppCommonItemCellData>;

// Values of reward_type that decide where PackageHas looks up reward_id: 6 in the wear table, 7 in
// the set table. Rows of other types take no part in a search.
constexpr int kWearReward = 6;
constexpr int kSetReward = 7;

// Accepts only numbers that match a described enumerator, so callers never hold a category outside
// the enum; any other id gives nullopt. The walk has no early exit and goes on through the
// remaining enumerators after a match.
std::optional<eCategory> CategoryOf(int id) {
    std::optional<eCategory> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<eCategory>>([&](auto member) {
        if (static_cast<int>(member.value) == id) {
            found = member.value;
        }
    });
    return found;
}

// The brand or country of a package's wears and sets; logged and passed over when missing.
template <class Match>
bool PackageHas(const InAppCommonItemCellData& cell, Match match) {
    // One matching wear or set is enough for the whole package. The matcher receives the brand id
    // and the country id together and ignores the one it is not interested in.
    const TableManager& tables = TableManager::Instance();
    for (const TableManager::CashPackageData& row : cell.packageData) {
        if (row.reward_type == kWearReward) {
            const auto wear = tables.wearDataDic.find(row.reward_id);
            if (wear == tables.wearDataDic.end()) {
                engine::Log::Error(kTag, "can not found wear id : " + std::to_string(row.reward_id));
                continue;
            }
            if (match(wear->second.brand_id, wear->second.country_id)) {
                return true;
            }
        } else if (row.reward_type == kSetReward) {
            const auto set = tables.wearSetDataDic.find(row.reward_id);
            if (set == tables.wearSetDataDic.end()) {
                engine::Log::Error(kTag, "can not found set id : " + std::to_string(row.reward_id));
                continue;
            }
            if (match(set->second.brand_id, set->second.country_id)) {
                return true;
            }
        }
    }
    return false;
}

// The product-map id whose purchase counts for the outfit order: the product's own when the
// history holds it, else the first product-map row (in table order) of the same content.
bool SortsAsBought(const TableManager::ProductMapData& product,
                   const std::unordered_map<int, int>& firstOfContent) {
    const auto& history = DataManager::Instance().serverPurchaseHistoryDic;
    if (history.contains(product.id)) {
        return true;
    }
    // For example, content 40 is sold as map ids 101 and 205, with 101 first in the table. If the
    // history holds 101, product 205 also sorts as bought; if it holds only 205, product 101 does
    // not.
    const auto first = firstOfContent.find(product.product_id);
    return first != firstOfContent.end() && history.contains(first->second);
}

}  // namespace

// A display type of 0 means the dates are not looked at. Otherwise a default-constructed date
// leaves that end of the period open, and both limits are inclusive: a product is still shown at
// exactly its start or end time.
bool UIInAppShop::IsOutOfDuration(const TableManager::ProductMapData& product) {
    if (product.product_display_type == 0) {
        return false;
    }
    const DateTime now = TimeManager::Instance().presentServerTime();
    const DateTime unset;
    if (product.display_start_datetime != unset && now < product.display_start_datetime) {
        return true;
    }
    return product.display_end_datetime != unset && now > product.display_end_datetime;
}

bool UIInAppShop::IsPurchasedWear(int productMapId) {
    return DataManager::Instance().serverPurchaseHistoryDic.contains(productMapId);
}

// Gives four groups in this order: free unbought, free bought, paid unbought, paid bought. Two
// cells of the same group compare false both ways, which a valid sort order requires and which
// lets a stable sort leave their order alone.
bool UIInAppShop::CompareByPurchased(const CellPtr& a, const CellPtr& b) {
    const bool freeA = a->productData.IsFree();
    const bool freeB = b->productData.IsFree();
    if (freeA != freeB) {
        return freeA;
    }
    return !a->sortsAsBought && b->sortsAsBought;
}

namespace {

// One walk of each table instead of one per product: the rows of a package in table order, and
// the first product-map row of each content.
struct CellTables {
    // The pointers lead into the table itself, so the index must not outlive a change to that
    // table. BuildCells keeps it only for the length of one call.
    std::unordered_map<int, std::vector<const TableManager::CashPackageData*>> packages;
    std::unordered_map<int, int> firstOfContent;
};

CellTables IndexTables(const TableManager& tables, eCategory category) {
    CellTables index;
    // These are the categories whose cells FillCategory completes from package rows. One added
    // there but not here would find no rows, and its products would be dropped.
    const bool withPackages = category == eCategory::Event || category == eCategory::Package ||
                              category == eCategory::Dress;
    if (withPackages) {
        for (const auto& [rowId, row] : tables.cashPackageDataDic) {
            index.packages[row.package_product_id].push_back(&row);
        }
    }
    if (category == eCategory::Dress) {
        for (const auto& [id, row] : tables.productMapDataDic) {
            // try_emplace leaves an existing entry alone, so the first row met for a content
            // stays, as SortsAsBought expects.
            index.firstOfContent.try_emplace(row.product_id, id);
        }
    }
    return index;
}

// What the category's cell needs beyond its product: the monthly row, the sapphire row, or the
// package's contents. False, with an error line, when the row is missing.
bool FillCategory(InAppCommonItemCellData& cell, eCategory category, const TableManager& tables,
                  const CellTables& index) {
    // This is the key of the product-map row, since BuildCells finds the product with it. It
    // differs from productData.product_id, which names the content and is what the package rows
    // refer to.
    const int productId = cell.clientData.product_id;
    switch (category) {
        case eCategory::Monthly: {
            // The duration table is not keyed by product, so it is searched row by row for the
            // matching product_id.
            const auto duration = std::find_if(
                tables.cashDurationProductDataDic.begin(), tables.cashDurationProductDataDic.end(),
                [productId](const auto& row) { return row.second.product_id == productId; });
            if (duration == tables.cashDurationProductDataDic.end()) {
                engine::Log::Error(kTag, "can not found product id : " + std::to_string(productId));
                return false;
            }
            cell.durationData = duration->second;
            return true;
        }
        case eCategory::Sapphire: {
            // For sapphires the slot number serves as the key of the cash product row as well as
            // the position in the list, so renumbering slots in the client table also changes
            // which row is read.
            const auto sapphire = tables.cashProductDataDic.find(cell.clientData.slot_number);
            if (sapphire == tables.cashProductDataDic.end()) {
                engine::Log::Error(kTag, "can not found slot number : " +
                                             std::to_string(cell.clientData.slot_number));
                return false;
            }
            cell.sapphireData = sapphire->second;
            return true;
        }
        case eCategory::Event:
        case eCategory::Package:
        case eCategory::Dress:
            if (const auto rows = index.packages.find(cell.productData.product_id);
                rows != index.packages.end()) {
                cell.packageData.reserve(rows->second.size());
                for (const TableManager::CashPackageData* row : rows->second) {
                    cell.packageData.push_back(*row);
                }
            }
            // A package without contents is refused, so the player is not offered an empty one.
            if (cell.packageData.empty()) {
                engine::Log::Error(kTag, "can not found product id : " +
                                             std::to_string(cell.productData.product_id));
                return false;
            }
            // This flag looks at the product's own map id only, while sortsAsBought below also
            // counts a purchase of the same content under its first map id. An outfit can
            // therefore sort as bought without being flagged as purchased.
            cell.isPurchased = UIInAppShop::IsPurchasedWear(cell.productData.id);
            if (category == eCategory::Dress) {
                cell.sortsAsBought = SortsAsBought(cell.productData, index.firstOfContent);
            }
            return true;
        default:
            return true;
    }
}

// Outfits in a shuffled order, bought ones last; everything else free first, then by slot.
void SortCells(std::vector<CellPtr>& cells, eCategory category, std::mt19937& random) {
    if (category == eCategory::Dress) {
        // A Fisher-Yates shuffle from the back: with three cells, the last swaps with one of
        // indexes 0 to 2, then the middle one with 0 or 1. Stopping at 1 also keeps an empty list
        // from reaching the 0 to i - 1 range.
        for (size_t i = cells.size(); i > 1; --i) {
            std::uniform_int_distribution<size_t> pick(0, i - 1);
            std::swap(cells[i - 1], cells[pick(random)]);
        }
        // The sort has to be stable and to follow the shuffle; that way the random order survives
        // inside each group.
        std::stable_sort(cells.begin(), cells.end(), UIInAppShop::CompareByPurchased);
        return;
    }
    std::stable_sort(cells.begin(), cells.end(), [](const CellPtr& a, const CellPtr& b) {
        const bool freeA = a->productData.IsFree();
        const bool freeB = b->productData.IsFree();
        if (freeA != freeB) {
            return freeA;
        }
        // Cells with equal slot numbers stay in table order, because the sort is stable.
        return a->clientData.slot_number < b->clientData.slot_number;
    });
}

}  // namespace

// Walks the client rows and keeps those of the category whose product exists and is within its
// display period. The random source is used, and so advanced, only for outfits; the other
// categories come out in the same order for the same data.
std::vector<CellPtr> UIInAppShop::BuildCells(eCategory category, ePackageType packageTab,
                                             std::mt19937& random) {
    const TableManager& tables = TableManager::Instance();
    const CellTables index = IndexTables(tables, category);
    std::vector<CellPtr> cells;
    for (const auto& [id, client] : tables.cashshopClientDataDic) {
        const auto product = tables.productMapDataDic.find(client.product_id);
        if (product == tables.productMapDataDic.end()) {
            engine::Log::Error(kTag, "can not found proudct id : " + std::to_string(client.product_id));
            continue;
        }
        if (client.GetCategory() != category || IsOutOfDuration(product->second)) {
            continue;
        }
        const int type = product->second.product_type;
        const int tab = static_cast<int>(packageTab);
        // Each package tab takes two product types, 5 and 8 above its own number: daily (0) takes
        // 5 and 8, weekly (1) takes 6 and 9, monthly (2) takes 7 and 10.
        if (category == eCategory::Package && type != tab + 5 && type != tab + 8) {
            continue;
        }
        auto cell = std::make_shared<InAppCommonItemCellData>();
        cell->productData = product->second;
        cell->clientData = client;
        // A product whose extra rows are missing is left out, so the grid does not receive a
        // half-filled cell.
        if (FillCategory(*cell, category, tables, index)) {
            cells.push_back(std::move(cell));
        }
    }
    SortCells(cells, category, random);
    return cells;
}

// The order must match the category list in SetButtonActive, which pairs the two by index. An
// unbound tab stays in the list as null to keep the later positions right.
std::vector<TabButtonCmp*> UIInAppShop::CategoryTabs() const {
    return {tabEvent.Get(), tabMonthly.Get(), tabSapphire.Get(),
            tabPackage.Get(), tabDress.Get(), tabProp.Get()};
}

void UIInAppShop::OnAwake() {
    UIPage::OnAwake();
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    if (titleLabel) {
        titleLabel->SetText(Text("contentname_UIInAppShop"));
    }
    if (shopDescLabel) {
        shopDescLabel->SetText(Text("txt_iap_complete_msg"));
    }
    // The handlers hold a Ref instead of a bare this and do nothing when it yields null, so a
    // click does not reach a page that is gone.
    engine::Ref<UIInAppShop> self(this);
    const auto product = [self](int id) {
        if (UIInAppShop* live = self.Get()) live->OnClickProductTab(id);
    };
    const auto prop = [self](int id) {
        if (UIInAppShop* live = self.Get()) live->OnClickPropTab(id);
    };
    const auto package = [self](int id) {
        if (UIInAppShop* live = self.Get()) live->OnClickedPackageTab(id);
    };
    // The ids overlap: 1 and 2 stand for categories in the upper rows and for package tabs in the
    // last three. The separate handlers keep them apart. Category ids are not positions either, as
    // the prop tab is sixth but has id 10.
    const struct {
        TabButtonCmp* tab;
        int id;
        const char* key;
        UIIntAction handler;
    } tabs[] = {
        {tabEvent.Get(), 1, "content_name_event", product},
        {tabMonthly.Get(), 2, "txt_iapshop_durationproduct", product},
        {tabSapphire.Get(), 3, "common_sapphire", product},
        {tabPackage.Get(), 4, "content_name_package", product},
        {tabDress.Get(), 5, "txt_iapshop_wearproduct", product},
        {tabProp.Get(), 10, "txt_iapshop_prop", prop},
        {tabPackageDaily.Get(), 0, "common_daily", package},
        {tabPackageWeekly.Get(), 1, "common_weekly", package},
        {tabPackageMonthly.Get(), 2, "common_monthly", package},
    };
    for (const auto& tab : tabs) {
        if (tab.tab != nullptr) {
            tab.tab->Init(tab.id, Text(tab.key), tab.handler);
        }
    }
}

void UIInAppShop::OnStart() {
    UIPage::OnStart();
    SoundManager::Instance().PlayBGM(eSoundID::bgm_lobby_bgm_01, true);
    // A player back in the shop after a purchase whose verify failed finds it granted here,
    // rather than at the next sign-in.
    InAppPurchaseManager::Instance().RetryUnfinished();
}

void UIInAppShop::SetData(const ParameterArray& param) {
    // Event stays selected if the requested id matches no category, so the page still opens with a
    // usable list.
    _currCategory = eCategory::Event;
    const int requested = UIParam::GetOr<int>(param, 0, 1);
    INewMarks& marks = INewMarks::Get();
    // Marks are released before SetNewMark draws them at the end, so the tab being opened is
    // judged by the updated state.
    marks.ReleasInappMainCategory(requested);
    marks.ReleasInappSubCategory(static_cast<int>(ePackageType::Daily));
    if (const auto category = CategoryOf(requested)) {
        _currCategory = *category;
    } else {
        engine::Log::Error(kTag, "wrong value : " + std::to_string(requested));
    }
    SetVipUI();
    SetButtonActive();
    SetInAppShopData();
    SetNewMark();
}

// Redraws the cells the grid already has instead of building new ones, so the shuffled outfit
// order and a search result both survive. A grid that is not yet initialised is left for its first
// fill.
void UIInAppShop::Refresh() {
    SetVipUI();
    SetNewMark();
    if (UIReuseGrid* grid = _currGrid.Get(); grid != nullptr && grid->IsInit()) {
        grid->UpdateAllCellData(false);
    }
}

void UIInAppShop::SetInAppShopData() {
    const bool package = _currCategory == eCategory::Package;
    if (objViewPackage) objViewPackage->SetActive(package);
    if (objViewDefault) objViewDefault->SetActive(!package);
    if (package) {
        _currGrid = reuseGridPackage;
    } else {
        _currGrid = reuseGrid;
        if (UIReuseGrid* grid = reuseGrid.Get()) {
            const bool sapphire = _currCategory == eCategory::Sapphire;
            // Sapphires and the other non-package categories share one grid but not one cell
            // prefab, so the prefab and its size are set on each fill, before the cells go in.
            const engine::Template& prefab = sapphire ? sapphirePrefab : commonItemPrefab;
            const engine::Vec2 size = sapphire ? sapphirePrefabSize : commonItemPrefabSize;
            grid->GridPrefabChange(prefab, static_cast<int>(size.x), static_cast<int>(size.y), 1);
        }
    }
    if (objSearchBtn) {
        objSearchBtn->SetActive(_currCategory == eCategory::Dress);
    }
    // The fill below lists the whole category again, so any earlier search no longer applies.
    SetSearchLook(false);
    UIReuseGrid* grid = _currGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    std::vector<CellPtr> cells = BuildCells(_currCategory, _currPackageTab, _random);
    for (CellPtr& cell : cells) {
        grid->AddItem(std::move(cell), false);
    }
    // The event list is padded to at least two cells: no products give two empty cells, one
    // product gives one, and two or more give none. isEmpty tells these apart from real products,
    // and the search skips them.
    if (_currCategory == eCategory::Event) {
        while (grid->MaxCellData() < 2) {
            auto empty = std::make_shared<InAppCommonItemCellData>();
            empty->isEmpty = true;
            grid->AddItem(std::move(empty), false);
        }
    }
    grid->UpdateAllCellData(true);
}

void UIInAppShop::ChangeCategory(int id) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    const auto category = CategoryOf(id);
    if (!category) {
        engine::Log::Error(kTag, "wrong value : " + std::to_string(id));
        return;
    }
    // Clicking the open tab only plays the sound; it does not reshuffle the outfits or drop a
    // search result.
    if (*category == _currCategory) {
        return;
    }
    // Keeps the page's parameter in step with the chosen tab, since SetData takes its category
    // from parameter 0.
    UIManager::Instance().SetCurrentBasePageParam(Utils::ToParameter(id));
    _currCategory = *category;
    INewMarks& marks = INewMarks::Get();
    if (_currCategory == eCategory::Package) {
        marks.ReleasInappSubCategory(static_cast<int>(_currPackageTab));
    } else {
        marks.ReleasInappMainCategory(id);
    }
    SetNewMark();
    SetVipUI();
    SetButtonActive();
    SetInAppShopData();
}

void UIInAppShop::OnClickProductTab(int id) {
    ChangeCategory(id);
}

void UIInAppShop::OnClickPropTab(int id) {
    ChangeCategory(id);
}

void UIInAppShop::OnClickedPackageTab(int id) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    // The sub-tabs count only while the package category is open; otherwise the fill would rebuild
    // a list they have no part in.
    if (_currCategory != eCategory::Package) {
        return;
    }
    // Checked before the cast, so the current package tab is one of the three that
    // SetPackageSubTap can light.
    if (id < 0 || id > 2) {
        engine::Log::Error(kTag, "wrong type : " + std::to_string(id));
        return;
    }
    const auto tab = static_cast<ePackageType>(id);
    if (tab == _currPackageTab) {
        return;
    }
    INewMarks::Get().ReleasInappSubCategory(id);
    SetNewMark();
    _currPackageTab = tab;
    SetPackageSubTap();
    SetInAppShopData();
}

void UIInAppShop::SetNewMark() {
    for (const auto& mark : objMainCatNewMarkArr) {
        if (mark) mark->SetActive(false);
    }
    INewMarks& marks = INewMarks::Get();
    const std::array<bool, 6> main = marks.CheckNewInappItemAllCategory();
    const std::array<bool, 3> sub = marks.CheckNewInappPackageSubCategory();
    const bool anySub = sub[0] || sub[1] || sub[2];
    for (size_t i = 0; i < objMainCatNewMarkArr.size(); ++i) {
        if (engine::GameObject* mark = objMainCatNewMarkArr[i].Get()) {
            // Index 3 is the package tab, whose mark is drawn from its sub-tabs: if only the
            // weekly one is new, the package tab is marked too, whatever main[3] says.
            mark->SetActive(i == 3 ? anySub : main[i]);
        }
    }
    for (size_t i = 0; i < objSubCatNewMarkArr.size(); ++i) {
        if (engine::GameObject* mark = objSubCatNewMarkArr[i].Get()) {
            mark->SetActive(sub[i]);
        }
    }
}

void UIInAppShop::SetVipUI() {
    const ServerVipData& vip = DataManager::Instance().serverVipData;
    if (engine::Texture* icon = vipTexture.Get()) {
        icon->SetImage(ResourceManager::Instance().GetOtherIconTexture(
            "vip_rank_" + std::to_string(vip.level) + "_icon", true));
        icon->MakePixelPerfect();
    }
    if (engine::Slider* bar = vipExpProgress.Get()) {
        // A target of zero would divide by zero, so it shows an empty bar, as does having no
        // experience. Otherwise the bar shows the share reached: 30 of 120 gives 0.25.
        bar->SetValue(vip.current_exp >= 1 && vip.target_exp > 0
                          ? static_cast<float>(vip.current_exp) / static_cast<float>(vip.target_exp)
                          : 0.0f);
    }
}

void UIInAppShop::OnClickVIP() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager& ui = UIManager::Instance();
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIVip, false, {}), {}, false);
}

void UIInAppShop::SetButtonActive() {
    // Runs parallel to CategoryTabs, so a new category needs its entry at the same position in
    // both.
    const eCategory categories[] = {eCategory::Event,   eCategory::Monthly, eCategory::Sapphire,
                                    eCategory::Package, eCategory::Dress,   eCategory::Prop};
    const std::vector<TabButtonCmp*> tabs = CategoryTabs();
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i] != nullptr) {
            tabs[i]->SetActive(categories[i] == _currCategory);
        }
    }
    // Entering the package category starts on the daily tab, whichever sub-tab was open before.
    if (_currCategory == eCategory::Package) {
        _currPackageTab = ePackageType::Daily;
        SetPackageSubTap();
    }
}

void UIInAppShop::SetPackageSubTap() {
    // A tab's position here equals its ePackageType number, which the comparison below relies on.
    TabButtonCmp* tabs[] = {tabPackageDaily.Get(), tabPackageWeekly.Get(), tabPackageMonthly.Get()};
    for (int i = 0; i < 3; ++i) {
        if (tabs[i] != nullptr) {
            tabs[i]->SetActive(static_cast<int>(_currPackageTab) == i);
        }
    }
}

// The flag and the two button looks change together here, because OnClickedSearch uses the flag to
// decide what the next click does.
void UIInAppShop::SetSearchLook(bool applied) {
    _searchApplied = applied;
    if (objSearchActive) objSearchActive->SetActive(applied);
    if (objSearchInactive) objSearchInactive->SetActive(!applied);
}

void UIInAppShop::OnClickedSearch() {
    if (!_searchApplied) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupInappWearSearch, {});
        return;
    }
    // With a search applied, the button works as a reset: the refill brings back the full category
    // and clears the flag, so the next click opens the popup again.
    SetInAppShopData();
}

// Only one criterion is used, brand before country before price grade; a brand given together with
// a country leaves the country out of account. With none given, nothing is kept and the toast is
// shown.
void UIInAppShop::OnConfirmedSearch(std::shared_ptr<BrandSearchCellData> brand,
                                    std::shared_ptr<UICountrySearchSlot::Cell> country,
                                    int priceGrade) {
    UIReuseGrid* grid = _currGrid.Get();
    if (grid == nullptr) {
        return;
    }
    auto result = std::make_shared<ReuseCellDataList>();
    // Reads the cells from the grid rather than from the tables, so the result keeps their present
    // order and shares the same cell objects.
    for (int i = 0; i < grid->MaxCellData(); ++i) {
        const auto cell = grid->GetCellData<InAppCommonItemCellData>(i);
        if (!cell || cell->isEmpty) {
            continue;
        }
        bool keep = false;
        if (brand != nullptr) {
            const int wanted = brand->brand_id;
            // An id of 0 is never a match, so a search for brand 0 does not return items that have
            // 0 as their brand; the country test below does the same.
            keep = PackageHas(*cell, [wanted](int b, int) { return b != 0 && b == wanted; });
        } else if (country != nullptr) {
            const int wanted = country->country;
            keep = PackageHas(*cell, [wanted](int, int c) { return c != 0 && c == wanted; });
        } else if (priceGrade != 0) {
            keep = cell->clientData.price_grade == priceGrade;
        }
        if (keep) {
            result->push_back(cell);
        }
    }
    // Returning before the grid is touched leaves the full list and the search button as they were
    // when nothing matches.
    if (result->empty()) {
        UIManager::Instance().SetToastPopup(Text("toast_search_0002"));
        return;
    }
    grid->ChangeItem(result);
    grid->UpdateAllCellData(true);
    SetSearchLook(true);
}
