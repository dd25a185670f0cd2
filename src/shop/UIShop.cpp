/*
 * Drives the shop page in its six states, the side panel for the selected goods and the hub popup
 * that leads to the shops, the diary and the magazine. UIShop::SetData picks the state, filters
 * the shop table into shopData and opens a category, which fills the reuse grid and selects its
 * first cell. The selection lands in curShopData, which the mannequin or picture, the side panel,
 * the buy popup and the booking of a purchase all work from. A purchase goes from ShowBuyPopup
 * through the purchase popup to CompleteShopBuyItem, which updates the player's store and
 * refreshes the list once the reward popup closes. The exhibition state sells nothing itself: its
 * buy button opens the brand's web address.
 */
#include "shop/UIShop.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "analytics/AnalyticsTool.h"
#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "core/eWealthType.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "net/NetworkManager.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "player/ServerWearData.h"
#include "shop/ShopLinks.h"
#include "shop/UIPopupShopPurchase.h"
#include "tables/TableText.h"
#include "tables/eItemType.h"
#include "tables/eUIPage.h"
#include "tables/eUIPopup.h"
#include "tables/eUserItemType.h"
#include "ui/CategoryScrollView.h"
#include "ui/Collider2D.h"
#include "ui/CommonWearCellData.h"
#include "ui/IContentsMove.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/MannequinBox.h"
#include "ui/NationalFlagSprite.h"
#include "ui/StarGridCtrl.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"
#include "ui/UIReuseGrid.h"

namespace {

constexpr const char* kTag = "UIShop";

using UIRefs::SetText;

using UIRefs::SetShown;

// Takes a component and switches the object that owns it, so everything else on that object is
// shown or hidden too. An unset reference is skipped.
template <class T>
void ShowWidget(const engine::Ref<T>& widget, bool shown) {
    if (widget) {
        widget->Owner()->SetActive(shown);
    }
}

// The result points into the wear table, or is null for an id the table lacks, so callers test it
// before reading a field.
const TableManager::WearData* WearOf(int wearId) {
    const auto& wears = TableManager::Instance().wearDataDic;
    const auto found = wears.find(wearId);
    return found != wears.end() ? &found->second : nullptr;
}

bool IsWearRow(const TableManager::ShopData& row) {
    return row.GetUserItemType() == eUserItemType::wear;
}

int ItemTypeOf(const TableManager::ShopData& row) {
    return static_cast<int>(row.GetItemType());
}

// The state-indexed widgets: states 1 and 2 share the first.
size_t StateSlot(UIShop::eState state) {
    // State 3 gives slot 3 - 2 = 1 and state 6 gives slot 4. The backgrounds, mannequins and item
    // images are indexed by this one number, so the three lists have to keep the same order.
    const int value = static_cast<int>(state);
    return value <= 2 ? 0 : static_cast<size_t>(value - 2);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The side panel

void UIShopWearItemInfo::OnAwake() {
    UIBase::OnAwake();
    SetText(lbHoldCaption, Text("common_have2"));
}

// Switches the parts that make sense only for a wear. Designs show them as well, because a design
// is described by the wear it makes; other items hide them.
void UIShopWearItemInfo::ShowWearDetails(bool shown) {
    for (const engine::Ref<engine::GameObject>& object : wearInfoObjList) {
        SetShown(object, shown);
    }
}

// The texts are looked up by id and set in any case; the flag, stars and attributes need the
// wear's table row and keep their former content when there is none.
void UIShopWearItemInfo::SetWearInfo(int wearId) {
    const TableManager& tables = TableManager::Instance();
    SetText(lbName, tables.GetStringName(eUserItemType::wear, wearId));
    SetText(lbDesc, tables.GetStringDes(eUserItemType::wear, wearId));
    SetText(lbSetName, tables.GetStringSetNameByWear(wearId));
    SetText(lbBrandName, tables.GetStringBrandByWear(wearId));
    if (const TableManager::WearData* wear = WearOf(wearId)) {
        if (sprBrandFlag) {
            if (auto* flag = sprBrandFlag->Owner()->GetComponent<NationalFlagSprite>()) {
                flag->Set(wear->country_id);
            }
        }
        if (starGrid) {
            starGrid->Set(wear->rank);
        }
        SetText(lbAttribute1, Text(Utils::GetAttributeName(wear->attribute_1)));
        SetText(lbAttribute2, Text(Utils::GetAttributeName(wear->attribute_2)));
    }
    ShowWearDetails(true);
}

// Only the name and description are written here. The set, brand and star widgets may still hold
// the previous wear's values, which is why they are hidden.
void UIShopWearItemInfo::SetItemInfo(int itemId) {
    const TableManager& tables = TableManager::Instance();
    SetText(lbName, tables.GetStringName(eUserItemType::item, itemId));
    SetText(lbDesc, tables.GetStringDes(eUserItemType::item, itemId));
    ShowWearDetails(false);
}

// Mixes two sources: the name and description belong to the design item, while the set, brand and
// stars come from the wear crafted from it.
void UIShopWearItemInfo::SetDesingPaperInfo(int designId) {
    const TableManager& tables = TableManager::Instance();
    const TableManager::WearData* made = tables.GetResultWearByCraft(designId);
    if (made == nullptr) {
        // A design of no known wear leaves the panel as it was.
        return;
    }
    SetText(lbName, tables.GetStringName(eUserItemType::item, designId));
    SetText(lbDesc, tables.GetStringDes(eUserItemType::item, designId));
    SetText(lbSetName, tables.GetStringSetNameByWear(made->id));
    SetText(lbBrandName, tables.GetStringBrandByWear(made->id));
    if (starGrid) {
        starGrid->Set(made->rank);
    }
    ShowWearDetails(true);
}

// Fills the panel for one shop row. The shop's state decides the price block: the exhibition shows
// a plain number in objRealPrice, the other states a grouped number with a currency icon in
// objPrice.
void UIShopWearItemInfo::SetData(UIShop* shop, const TableManager::ShopData& row) {
    SetText(lbBuy, Text("common_buying"));
    // The button is switched on again for every row, since an owned design selected before may
    // have left it disabled. This has to come before RefrashHoldCountLabel, which may disable it
    // for the new row.
    if (btnBuy && btnBuy->m_Collider) {
        btnBuy->m_Collider->SetColliderEnabled(true);
    }
    // Stored before the hold count is refreshed, because RefrashHoldCountLabel reads the row from
    // data and returns at once when it is empty.
    data = row;
    uiShop = engine::Ref<UIShop>(shop);
    RefrashHoldCountLabel();

    if (IsWearRow(row)) {
        SetWearInfo(row.product_id);
    } else if (row.GetItemType() == eItemType::design_paper) {
        SetDesingPaperInfo(row.product_id);
    } else {
        SetItemInfo(row.product_id);
    }

    const bool exhibition = shop != nullptr && shop->state == UIShop::eState::exhibition;
    SetShown(objRealPrice, exhibition);
    SetShown(objPrice, !exhibition);
    if (exhibition) {
        SetText(lbDollar, std::to_string(row.GetPrice()));
        return;
    }
    SetText(lbPrice, TextFormat::ToString(row.GetPrice(), "N0"));
    // A row paid with an item shows that item's icon, with pay_type as the item id; other rows
    // show the icon of their currency.
    if (texPriceIcon) {
        ResourceManager& resources = ResourceManager::Instance();
        texPriceIcon->SetImage(row.IsPayBuyItem()
                                   ? resources.GetItemIcon(row.pay_type, eIconSize::small)
                                   : resources.GetWealthIcon(row.GetWealthType(), eIconSize::small));
    }
}

// Runs on each selection and again after a purchase, when the count has changed. It can only turn
// the buy button off; turning it on again is left to SetData.
void UIShopWearItemInfo::RefrashHoldCountLabel() {
    if (!data) {
        return;
    }
    const DataManager& store = DataManager::Instance();
    const int count = store.GetUserItemCount(data->GetUserItemType(), data->product_id);
    if (!IsWearRow(*data) && data->GetItemType() == eItemType::design_paper && count > 0) {
        // An owned design cannot be bought again from here.
        SetText(lbBuy, Text("common_have2"));
        if (btnBuy && btnBuy->m_Collider) {
            btnBuy->m_Collider->SetColliderEnabled(false);
        }
    }
    SetShown(objHold, count > 0);
    SetText(lbHoldValue, TextFormat::Format(Text("common_count"), {count}));
}

// Outside the exhibition a purchase starts with a count of 1 and uses the shop's own selected row,
// not this panel's copy. In the exhibition the click leads to the brand's web address instead.
void UIShopWearItemInfo::OnBuyShopItem() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIShop* shop = uiShop.Get();
    if (shop == nullptr || !data) {
        return;
    }
    if (shop->state != UIShop::eState::exhibition) {
        shop->ShowBuyPopup(1);
        return;
    }
    const int wearId = data->product_id;
    const TableManager& tables = TableManager::Instance();
    const auto ui = tables.wearUIDataDic.find(wearId);
    if (WearOf(wearId) == nullptr || ui == tables.wearUIDataDic.end()) {
        engine::Log::Error(kTag, "cant found wear id : " + std::to_string(wearId));
        return;
    }
    // A brand_link of "0" stands for a wear without a link, so it ends here, before the purchase
    // is logged and the daily mission is sent.
    if (ui->second.brand_link == "0") {
        engine::Log::Info(kTag, "dont have link : " + std::to_string(wearId));
        return;
    }
    AnalyticsTool::ShopBuyItem(static_cast<int>(UIShop::eState::exhibition), wearId, 1);
    // The address is opened from the mission call's callback. The callback holds only the wear id
    // by value, so it doesn't depend on this panel or its current row.
    UIManager::Instance().SendPostDailyMissionProcess(
        TableManager::DailyMissionData::ID_OPEN_BRAND_LINK, [wearId] {
            OpenWebAddress(NetworkManager::Instance().GetBrandLink(wearId));
        });
}

// ---------------------------------------------------------------------------------------------
// The page

const char* UIShop::StateName(eState value) {
    switch (value) {
        case eState::normal: return "normal";
        case eState::mileage: return "mileage";
        case eState::potato: return "potato";
        case eState::fashionWeek: return "fashionWeek";
        case eState::fashionAcademy: return "fashionAcademy";
        case eState::exhibition: return "exhibition";
    }
    return "unknown";
}

// Gives the tab a row belongs under: a wear's own type, or for a design paper the type of the wear
// it makes. Other items, and rows whose wear is unknown, have no category.
std::optional<int> UIShop::CategoryOf(const TableManager::ShopData& row) {
    if (IsWearRow(row)) {
        const TableManager::WearData* wear = WearOf(row.product_id);
        return wear != nullptr ? std::optional<int>(wear->type) : std::nullopt;
    }
    if (row.GetItemType() == eItemType::design_paper) {
        const TableManager::WearData* made =
            TableManager::Instance().GetResultWearByCraft(row.product_id);
        return made != nullptr ? std::optional<int>(made->type) : std::nullopt;
    }
    return std::nullopt;
}

void UIShop::OnAwake() {
    UIPage::OnAwake();
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    if (purchaseFxHolder) {
        ResourceManager::Instance().LoadAssetFxObj({}, "Fx_UIShopPurchase").Instantiate(
            purchaseFxHolder.Get());
    }
}

// Parameter 0 is the state, as an eState or a plain int; parameter 1 is the pay item's id and is
// read only for mileage and potato. The state, payItemId and the target widgets must be set before
// the shop data is loaded, because loading already filters by them and selects the first goods.
void UIShop::SetData(const ParameterArray& param) {
    const eState* given = UIParam::Get<eState>(param, 0);
    const int value = given != nullptr ? static_cast<int>(*given)
                                       : UIParam::GetOr<int>(param, 0, static_cast<int>(eState::normal));
    // A number outside the known states falls back to normal. This also protects the lookups below
    // that use the state as an index, such as the background slot and the title.
    state = value >= kFirstState && value <= kLastState ? static_cast<eState>(value) : eState::normal;
    if (state == eState::mileage || state == eState::potato) {
        payItemId = UIParam::GetOr<int>(param, 1, 0);
    }
    // All backgrounds go off first, so that just the one of the current state is left on, whatever
    // was shown before.
    for (const engine::Ref<engine::GameObject>& background : backgrounds) {
        SetShown(background, false);
    }
    const ITopBar* bar = UIManager::Instance().TopBar();
    SetShown(btnHelp, bar != nullptr && bar->HasPageGuide());

    const size_t slot = StateSlot(state);
    SetShown(backgrounds[slot], true);
    // The selection code draws through these two references without knowing the state, so they are
    // set before SetShopDataFromDataManager makes the first selection.
    targetMannequin = mannequins[slot];
    targetItemImage = itemImages[slot];
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        if (state == eState::fashionWeek) {
            hud->SetWealthBox(3, eWealthType::princess_coin);
        } else if (state == eState::fashionAcademy) {
            hud->SetWealthBox(3, eWealthType::honor_coin);
        }
    }
    ShowWidget(lbHasPay, state != eState::exhibition);

    SetShopDataFromDataManager();
    SetCategoryScroll();
    RefreshHasPayType();
    static constexpr const char* kTitles[] = {
        "content_name_shop",          "content_name_mileageshop_name",
        "chipshop_name",              "content_name_fahsionweek_shop",
        "content_name_fahsionacademy_shop", "content_name_actual_puchase_shop"};
    // States count from 1 and the array from 0, so state 6 reads index 5. A new state needs its
    // title at the matching place.
    SetText(lbTitle, Text(kTitles[static_cast<int>(state) - 1]));
    SetText(lbBrandShopDesc, Text("common_brandshop_message"));
    for (const engine::Ref<engine::Label>& label : uiPurchaseLabels) {
        SetText(label, Text("common_buying"));
    }
    ShowWidget(uiFriendBonus, false);
    if (state == eState::fashionWeek || state == eState::fashionAcademy) {
        // The state's number doubles as the buff id, so changing the numbering of eState would
        // read another buff.
        const int buff = static_cast<int>(state);
        const float multiplier = DataManager::Instance().GetTempleGirlBuff(buff);
        // The badge shows only while a buff lowers the price.
        if (multiplier != 1.0f && uiFriendBonus) {
            // The multiplier is turned into a rounded percentage off. With 0.8 the product is just
            // under 20 in float arithmetic; adding 0.5 makes the cast give 20 and the badge "20%",
            // where a bare cast would give 19.
            ShowWidget(uiFriendBonus, true);
            uiFriendBonus->SetText(
                TextFormat::ToString(static_cast<int>((1.0f - multiplier) * 100.0f + 0.5f), "N0") +
                "%");
        }
    }
    ResetSearchButtons(false);

    if (state == eState::exhibition && categoryView) {
        // Read after the first category has been opened, so ReleasExhibitionCategory has already
        // run for it. The index in the array is the category number.
        const std::array<bool, 11> marks = INewMarks::Get().CheckNewExhibition();
        for (size_t i = 0; i < marks.size(); ++i) {
            categoryView->SetNotice(static_cast<int>(i), marks[i]);
        }
    }
}

// Exactly one of the two buttons shows: search while the full list is up, undo while shopData
// holds only search matches.
void UIShop::ResetSearchButtons(bool searching) {
    SetShown(btnSearch, !searching);
    SetShown(btnUndoSearch, searching);
}

// Rebuilds shopData from the whole shop table, which also drops a search in progress, then opens
// the first category.
void UIShop::SetShopDataFromDataManager() {
    shopData.clear();
    for (const auto& [id, row] : TableManager::Instance().shopDataDic) {
        // Most shops take the rows whose exhibit_type equals the state's number. Mileage also
        // splits them by pay item: with payItemId 70, a row of exhibit_type 2 and pay_type 70
        // stays, and one with pay_type 71 is left out.
        const bool kept = state == eState::mileage
                              ? row.exhibit_type == 2 && row.pay_type == payItemId
                              : row.exhibit_type == static_cast<int>(state);
        if (kept) {
            shopData[id] = row;
        }
    }
    // Clearing the flag makes SetCategoryData load the list even if the first category has the
    // same number as the current one; otherwise the grid would keep cells of the old data.
    isInitCategory = false;
    SetCategoryData(FindFirstCategory());
}

// Picks the lowest wear type on sale, so types 4, 2 and 7 open category 2. The academy starts at
// 0, where its dyes are listed, and so does an empty shop.
int UIShop::FindFirstCategory() const {
    if (shopData.empty() || state == eState::fashionAcademy) {
        return 0;
    }
    int first = std::numeric_limits<int>::max();
    for (const auto& [id, row] : shopData) {
        if (!IsWearRow(row)) {
            continue;
        }
        if (const TableManager::WearData* wear = WearOf(row.product_id)) {
            first = std::min(first, wear->type);
        }
    }
    return first;
}

// Offers only categories that have goods, in ascending order: wears of types 5 and 1 give the tabs
// 1 and 5.
void UIShop::SetCategoryScroll() {
    std::array<bool, kCategoryCount> present{};
    for (const auto& [id, row] : shopData) {
        const bool countable = IsWearRow(row) || row.GetItemType() == eItemType::design_paper;
        const std::optional<int> category = countable ? CategoryOf(row) : std::nullopt;
        // The range is checked because the type comes from the tables and is used as an array
        // index; a type outside it gets no tab.
        if (category && *category >= 0 && *category < kCategoryCount) {
            present[static_cast<size_t>(*category)] = true;
        }
    }
    // Dyes and other plain items have no category of their own, so the loop above never marks 0
    // for them. The academy needs this tab regardless, as SetListCategoryList lists dyes only
    // there.
    if (state == eState::fashionAcademy) {
        present[0] = true;
    }
    std::vector<int> shown;
    for (int i = 0; i < kCategoryCount; ++i) {
        if (present[static_cast<size_t>(i)]) {
            shown.push_back(i);
        }
    }
    if (categoryView) {
        // The scroll view keeps the callback beyond this call, so it holds a reference that is
        // tested on each click instead of a bare this.
        engine::Ref<UIShop> self(this);
        categoryView->Init(shown, [self](int value) {
            if (self) {
                self->ClickCategorySlot(value);
            }
        });
    }
}

void UIShop::ClickCategorySlot(int value) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    SetCategoryData(value);
}

// Opens a category and reloads the grid. Picking the current one again does nothing, which keeps
// the selection and scroll position, unless isInitCategory was cleared by a reload of the shop
// data.
void UIShop::SetCategoryData(int value) {
    if (isInitCategory && value == curCategory) {
        return;
    }
    isInitCategory = true;
    if (state == eState::exhibition) {
        // Opening an exhibition category counts as having seen its new goods, so its mark is
        // released in the store of marks and taken off the tab.
        INewMarks::Get().ReleasExhibitionCategory(value);
        if (categoryView) {
            categoryView->SetNotice(value, false);
        }
    }
    // Set before the list is filled, since SetListCategoryList filters the rows by curCategory.
    curCategory = value;
    if (categoryView) {
        categoryView->RefreshSelectState(value);
    }
    SetListCategoryList(true);
}

// Rebuilds the grid from the rows of shopData that belong to curCategory. With setReposition the
// first cell is selected too; without it the current selection stays, as wanted after a purchase.
void UIShop::SetListCategoryList(bool setReposition) {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    SetShown(scrollBar, false);
    const DataManager& store = DataManager::Instance();
    // Owned goods are held back here and added after the loop, so they end up last while both
    // groups keep their order. Rows A, B, C with B owned are shown as A, C, B.
    std::vector<std::shared_ptr<CommonWearCellData>> owned;
    engine::Ref<UIShop> self(this);
    auto makeCell = [&](const TableManager::ShopData& row) {
        auto cell = std::make_shared<CommonWearCellData>();
        // The cell carries the row's id, not its position, because the grid's order differs from
        // that of shopData. SetSelectedItem uses this id as the key of shopData, so a row's id and
        // its key must agree.
        cell->dataID = row.id;
        cell->count = store.GetUserItemCount(row.GetUserItemType(), row.product_id);
        cell->slotState = state == eState::exhibition ? eCommonWearSlotState::exhibition
                                                      : eCommonWearSlotState::shop;
        // The slot draws its price dark when the player can pay it, red when not.
        cell->canMake = store.GetWealth(row.GetWealthType()) >= row.GetPrice();
        cell->slotClickAction = [self](int index) {
            if (self) {
                self->SetSelectedItem(index);
            }
        };
        cell->slotDragStartAction = [self](int) {
            if (self) {
                SetShown(self->scrollBar, true);
            }
        };
        cell->slotDragEndAction = [self](int) {
            if (self) {
                SetShown(self->scrollBar, false);
            }
        };
        if (store.IsHaveUserItem(row.GetUserItemType(), row.product_id)) {
            owned.push_back(std::move(cell));
        } else {
            grid->AddItem(std::move(cell), false);
        }
    };
    for (const auto& [id, row] : shopData) {
        if (IsWearRow(row)) {
            const TableManager::WearData* wear = WearOf(row.product_id);
            if (wear != nullptr && wear->type == curCategory) {
                makeCell(row);
            }
            continue;
        }
        // Goods other than wears may be listed only in the academy; in another state such a row is
        // treated as a table error and reported.
        if (state != eState::fashionAcademy) {
            engine::Log::Error(kTag,
                               std::string("cant sell wear item in current shop : ") +
                                   StateName(state));
            return;
        }
        const int itemType = ItemTypeOf(row);
        if (itemType == static_cast<int>(eItemType::dye)) {
            // Dyes have no wear type and are gathered under category 0.
            if (curCategory == 0) {
                makeCell(row);
            }
        } else if (itemType == static_cast<int>(eItemType::design_paper)) {
            const std::optional<int> category = CategoryOf(row);
            if (category && *category == curCategory) {
                makeCell(row);
            }
        } else {
            // Items that are neither dye nor design paper are listed under every academy category.
            makeCell(row);
        }
    }
    for (std::shared_ptr<CommonWearCellData>& cell : owned) {
        grid->AddItem(std::move(cell), false);
    }
    // The grid is set up once, on the first fill; later fills only update its cells.
    if (!grid->IsInit()) {
        grid->InitData();
    }
    grid->UpdateAllCellData(setReposition);
    // An empty category selects nothing, so curShopData and the side panel keep the previous
    // goods.
    if (setReposition && grid->MaxCellData() > 0) {
        SetSelectedItem(0);
    }
}

// Goes from a grid position to the cell, and from its dataID to the shop row. An index without a
// cell, or an id no longer in shopData, leaves the selection unchanged. The touch sound comes
// first, so it also plays when a fresh list selects its first cell.
void UIShop::SetSelectedItem(int index) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    const UIReuseGrid* grid = reuseGrid.Get();
    const std::shared_ptr<CommonWearCellData> cell =
        grid != nullptr ? grid->GetCellData<CommonWearCellData>(index) : nullptr;
    if (cell == nullptr) {
        return;
    }
    const auto row = shopData.find(cell->dataID);
    if (row != shopData.end()) {
        SetSelectedItem(row->second);
    }
}

// Makes the row the current one for the panel and the buy popup. Wears and designs are shown on
// the mannequin, other items as a picture; each branch hides the widget of the other kind, as both
// belong to the same state.
void UIShop::SetSelectedItem(const TableManager::ShopData& row) {
    curShopData = row;
    MannequinBox* mannequin = targetMannequin.Get();
    engine::Texture* picture = targetItemImage.Get();
    if (IsWearRow(row)) {
        ShowWidget(targetItemImage, false);
        if (uiClickWearInfo) {
            uiClickWearInfo->SetData(this, row);
        }
        if (mannequin != nullptr) {
            mannequin->Owner()->SetActive(true);
            mannequin->SetSelectItem(row.product_id);
        }
        return;
    }
    if (row.GetItemType() == eItemType::design_paper) {
        ShowWidget(targetItemImage, false);
        if (mannequin != nullptr) {
            mannequin->Owner()->SetActive(true);
            // The mannequin is given the design's id here, not a wear id, so this needs its own
            // call.
            mannequin->SetSelectItemWithDesign(row.product_id);
        }
    } else {
        // An unknown product is only logged; the picture and panel are still updated, so the
        // selection stays in step with curShopData.
        if (!TableManager::Instance().itemDataDic.contains(row.product_id)) {
            engine::Log::Error(kTag, "Can not found product id : " + std::to_string(row.product_id));
        }
        if (picture != nullptr) {
            picture->Owner()->SetActive(true);
            picture->SetImage(ResourceManager::Instance().GetItemIcon(
                row.product_id,
                row.GetItemType() == eItemType::soul_brand ? eIconSize::small : eIconSize::middle));
            picture->MakePixelPerfect();
        }
        ShowWidget(targetMannequin, false);
    }
    if (uiClickWearInfo) {
        uiClickWearInfo->SetData(this, row);
    }
}

// Narrows shopData to the rows that sell a searched wear or the design for it. Returns false when
// nothing matches and then leaves the list and buttons untouched. The grid still filters by
// curCategory, so matches of other types appear under their own tabs.
bool UIShop::SetSearchItem(const std::vector<TableManager::WearData>& wears) {
    std::set<int> searched;
    for (const TableManager::WearData& wear : wears) {
        // A repeated wear is only reported; the set holds each id once, so the result is the same.
        if (!searched.insert(wear.id).second) {
            engine::Log::Warning(kTag, "already include wear id : " + std::to_string(wear.id));
        }
    }
    tsl::ordered_map<int, TableManager::ShopData> matches;
    for (const auto& [id, row] : shopData) {
        // 0 stands for a row that leads to no wear, such as a dye or a design with an unknown
        // result, and never matches.
        int wearId = 0;
        if (IsWearRow(row)) {
            wearId = row.product_id;
        } else if (row.GetItemType() == eItemType::design_paper) {
            const TableManager::WearData* made =
                TableManager::Instance().GetResultWearByCraft(row.product_id);
            wearId = made != nullptr ? made->id : 0;
        }
        if (wearId != 0 && searched.contains(wearId)) {
            matches[id] = row;
        }
    }
    if (matches.empty()) {
        return false;
    }
    // Replaced only after a match is certain, because the full list can be had back only by
    // filtering the shop table again, as UndoSearchItem does.
    shopData = std::move(matches);
    SetListCategoryList(true);
    ResetSearchButtons(true);
    return true;
}

// Brings back all rows of this shop but stays in the category the player was looking at, where
// SetShopDataFromDataManager would jump to the first one.
void UIShop::UndoSearchItem() {
    ResetSearchButtons(false);
    const int category = curCategory;
    shopData.clear();
    for (const auto& [id, row] : TableManager::Instance().shopDataDic) {
        const bool kept = state == eState::mileage
                              ? row.exhibit_type == 2 && row.pay_type == payItemId
                              : row.exhibit_type == static_cast<int>(state);
        if (kept) {
            shopData[id] = row;
        }
    }
    curCategory = category;
    SetListCategoryList(true);
}

void UIShop::OnClickSearchCancel() {
    UndoSearchItem();
}

void UIShop::OnClickSearch() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupWearSearch, {});
}

// Opens the purchase for goods named by product id, searching only the rows now in shopData. The
// first usable match wins.
void UIShop::SetShopItem(int targetId, bool isWear, int count) {
    std::optional<int> category;
    const TableManager::ShopData* chosen = nullptr;
    const TableManager::ShopData* unknownDesign = nullptr;
    for (const auto& [id, row] : shopData) {
        if (row.product_id != targetId) {
            continue;
        }
        if (isWear && IsWearRow(row)) {
            // A wear row without table data has no category to open, so the search goes on to
            // later rows.
            if (const TableManager::WearData* wear = WearOf(row.product_id)) {
                category = wear->type;
                chosen = &row;
                break;
            }
            continue;
        }
        if (row.GetItemType() == eItemType::design_paper) {
            if (TableManager::Instance().GetResultWearByCraft(row.product_id) != nullptr) {
                category = curCategory;
                chosen = &row;
                break;
            }
            // A design whose wear is unknown is kept as a last resort and used only if no better
            // row turns up.
            unknownDesign = &row;
            continue;
        }
        if (!IsWearRow(row)) {
            category = 0;
            chosen = &row;
            break;
        }
    }
    if (chosen == nullptr) {
        chosen = unknownDesign;
        category = curCategory;
    }
    if (chosen == nullptr) {
        engine::Log::Error(kTag, "not in this shop : " + std::to_string(targetId));
        return;
    }
    const TableManager::ShopData row = *chosen;
    // The category comes first: opening it selects its first cell, which would otherwise replace
    // the wanted goods. The selection then sets curShopData, which ShowBuyPopup reads.
    SetCategoryData(category.value_or(curCategory));
    SetSelectedItem(row);
    ShowBuyPopup(count);
}

// Like SetShopItem, but key is the shop row's id, not a product id. The academy accepts only goods
// that are not wears, the other states only wears; a mismatch is logged and nothing opens.
void UIShop::InitByGetRouteManager(int key, int count) {
    const auto found = shopData.find(key);
    if (found == shopData.end()) {
        engine::Log::Error(kTag, "not in this shop : " + std::to_string(key));
        return;
    }
    const TableManager::ShopData row = found->second;
    // Stays 0 when no wear type can be found, so the dye tab opens for academy goods that aren't
    // designs.
    int category = 0;
    if (state != eState::fashionAcademy) {
        if (!IsWearRow(row)) {
            engine::Log::Error(kTag, std::string("cant sell item in state : ") + StateName(state));
            return;
        }
        const TableManager::WearData* wear = WearOf(row.product_id);
        category = wear != nullptr ? wear->type : 0;
    } else {
        if (IsWearRow(row)) {
            engine::Log::Error(kTag, std::string("cant sell item in wear : ") + StateName(state));
            return;
        }
        // A design paper's shop row is keyed like its craft design.
        const TableManager& tables = TableManager::Instance();
        const auto design = tables.wearCraftMaterialDic.find(key);
        if (design != tables.wearCraftMaterialDic.end()) {
            if (const TableManager::WearData* made =
                    tables.GetResultWearByCraft(design->second.design_id)) {
                category = made->type;
            }
        }
    }
    // Same order as in SetShopItem: the row is selected after the category has made its own first
    // selection.
    SetCategoryData(category);
    SetSelectedItem(row);
    ShowBuyPopup(count);
}

// Checks that the player can pay before the purchase popup opens. It acts on curShopData, so a row
// must have been selected; without one it does nothing.
void UIShop::ShowBuyPopup(int count) {
    if (!curShopData) {
        return;
    }
    const TableManager::ShopData& row = *curShopData;
    // The price of the whole order: 3 pieces at 500 need 1500. A balance of exactly 1500 passes
    // the item check below.
    const int total = count * row.GetPrice();
    UIManager& ui = UIManager::Instance();
    // An order paid with an item is checked against the number held, and a shortage shows a
    // notice. Currencies go through CheckWealth, except total_sapphire, which opens the popup
    // without a check here.
    if (row.IsPayBuyItem()) {
        if (DataManager::Instance().GetHaveItemCount(row.pay_type) < total) {
            ui.SetCommonSelectPopup(Text("common_noti"), Text("toast_lack_money"), {});
            return;
        }
    } else if (row.GetWealthType() != eWealthType::total_sapphire &&
               !ui.CheckWealth(row.GetWealthType(), total)) {
        return;
    }
    ui.AddPopup(eUIPopup::UIPopupShopPurchase,
                Utils::ToParameter(UIPopupShopPurchase::eType::shop, row, count));
}

// Books a finished purchase into the local store: the goods are added, the price is taken off, and
// the reward popup is shown. The selected row tells what was bought, and the reply supplies the id
// of a new wear record.
void UIShop::CompleteShopBuyItem(int BuyitemShoptableId, int ShopBuyitemCount,
                                 const boost::json::value& reply) {
    if (!curShopData) {
        return;
    }
    (void)BuyitemShoptableId;
    const TableManager::ShopData row = *curShopData;
    const int count = ShopBuyitemCount;
    // Logged first, while the held balances still hold the price.
    FirebaseLogManager::Instance().OnGameShopBuy(static_cast<int>(state), row.product_id, count,
                                                 IsWearRow(row), row.pay_type, row.GetPrice());
    AnalyticsTool::ShopBuyItem(static_cast<int>(state), row.product_id, count);
    DataManager& store = DataManager::Instance();
    auto rewards = std::make_shared<std::vector<RewardInfo>>();
    if (IsWearRow(row)) {
        const boost::json::value* purchased =
            answer::Key(answer::Msg(reply), "purchased_wear");
        ServerWearData record;
        record.id = static_cast<std::uint64_t>(answer::Int64(purchased, "id"));
        record.wear_id = row.product_id;
        // The record holds the new total, not the amount bought: with 1 held, buying 2 gives 3.
        record.cnt = count + store.GetHaveWearCount(row.product_id);
        RewardInfo reward(eRewardType::Wear, count, row.product_id, false);
        reward.sortId = record.id;
        // Both flags compare against what the player held before, so they are read before
        // RefreshWearItem adds the wear; afterwards the wear would count as owned.
        reward.isNewCollectionWear = store.CheckNewCollectionWear(row.product_id);
        reward.isNew = !store.IsHaveUserItem(eUserItemType::wear, row.product_id);
        if (!reward.isNewCollectionWear) {
            store.RefreshWearItem(record);
        }
        rewards->push_back(reward);
    } else {
        for (const auto& [id, itemUi] : TableManager::Instance().itemUIDataDic) {
            if (itemUi.id == row.product_id) {
                rewards->emplace_back(eRewardType::Item, 0, row.product_id, false);
            }
        }
        store.ChangeNormalItemNum(row.product_id, count);
    }
    // The same product of count and unit price that ShowBuyPopup checked. It is passed on negated,
    // so 2 pieces at 300 change the balance by -600.
    const int price = count * row.GetPrice();
    if (row.IsPayBuyItem()) {
        store.ChangeNormalItemNum(row.pay_type, -price);
    } else {
        store.ChangeWealth(row.GetWealthType(), -price, false);
    }
    // The list is refreshed from the popup's callback, when the player closes it. The reference is
    // tested because the page may be gone by then.
    engine::Ref<UIShop> self(this);
    UIManager::Instance().SetCommonRewardPopup(
        rewards, "common_complete_buying",
        [self] {
            if (self) {
                self->OnClosedCollectionEventPopup();
            }
        },
        0, {}, true);
    // The balance on the page is redrawn at once, without waiting for the popup to close, since
    // the price has already been taken off.
    RefreshHasPayType();
}

// Rebuilds the cells with false, so counts and the order of owned goods are updated without
// jumping back to the first cell. The panel keeps its row and only its count is refreshed, which
// also locks the button for a design just bought.
void UIShop::OnClosedCollectionEventPopup() {
    SetListCategoryList(false);
    if (uiClickWearInfo) {
        uiClickWearInfo->RefrashHoldCountLabel();
    }
}

// Shows the balance this shop is paid from, read afresh from the store on each call, so it must be
// called again after a payment. Mileage and potato are paid with the item payItemId, the others
// with a fixed currency.
void UIShop::RefreshHasPayType() {
    const DataManager& store = DataManager::Instance();
    ResourceManager& resources = ResourceManager::Instance();
    const PlayerData& me = *store.m_cMyInfo;
    switch (state) {
        case eState::normal:
            SetText(lbHasPay, TextFormat::ToString(me.coin, "N0"));
            if (texHasPay) {
                texHasPay->SetImage(resources.GetWealthIcon(eWealthType::coin, eIconSize::small));
            }
            break;
        case eState::mileage:
        case eState::potato:
            SetText(lbHasPay, TextFormat::ToString(store.GetHaveItemCount(payItemId), "N0"));
            if (texHasPay) {
                texHasPay->SetImage(resources.GetItemIcon(payItemId, eIconSize::small));
            }
            break;
        case eState::fashionWeek:
            SetText(lbHasPay, TextFormat::ToString(me.princess_coin, "N0"));
            if (texHasPay) {
                texHasPay->SetImage(
                    resources.GetWealthIcon(eWealthType::princess_coin, eIconSize::small));
            }
            break;
        case eState::fashionAcademy:
            SetText(lbHasPay, TextFormat::ToString(me.honor_coin, "N0"));
            if (texHasPay) {
                texHasPay->SetImage(
                    resources.GetWealthIcon(eWealthType::honor_coin, eIconSize::small));
            }
            break;
        // Nothing is paid in the game here, and SetData hides the label for this state.
        case eState::exhibition:
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// The hub

void UIPopupShop::OnAwake() {
    UIPopup::OnAwake();
    SetShown(newExhibition, INewMarks::Get().CheckMainLobbyExhibitionShop());
}

void UIPopupShop::OnStart() {
    UIPopup::OnStart();
    SetText(lbNormalShop, Text("content_name_shop"));
    SetText(lbExhibitionShop, Text("content_name_actual_puchase_shop"));
    SetText(lbDiary, Text("content_name_diary_2"));
    SetText(lbMagazine, Text("content_name_magazine"));
}

// One popup serves two menus: parameter 0 shows the shops when true or absent, and the diary and
// magazine when false. Their new marks are looked up only in the second case.
void UIPopupShop::SetData(const ParameterArray& param) {
    const bool shops = UIParam::GetOr<bool>(param, 0, true);
    SetShown(objShopGroup, shops);
    SetShown(objDiaryGroup, !shops);
    if (!shops) {
        const INewMarks& marks = INewMarks::Get();
        SetShown(newDiary, marks.CheckDiaryLikeReward());
        SetShown(newMagazine, marks.CheckMagazineLikeReward());
    }
}

// The hub is closed before the move, so it doesn't stay in front of the page that opens.
void UIPopupShop::OnClickedNormalShop() {
    OnClose();
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    IContentsMove::Get().MoveContents(eMoveContents::Shop);
}

void UIPopupShop::OnClickedExhibitionShop() {
    OnClose();
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    IContentsMove::Get().MoveContents(eMoveContents::ExhibitionShop);
}

void UIPopupShop::OnClickDiary() {
    IContentsMove::Get().MoveContents(eMoveContents::Diary);
}

void UIPopupShop::OnClickMagazine() {
    IContentsMove::Get().MoveContents(eMoveContents::Magazine);
}
