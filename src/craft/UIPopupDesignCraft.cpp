/*
 * Runs one crafting popup for six kinds of crafting, from the material rows and prices to the
 * checks before the request. SetData stores the kind, the item and the count; each change of count
 * then refills the rows from the tables, redraws the prices and decides whether the button is lit.
 * The fill methods share makeId and two pairs of currency and unit price, which later steps
 * multiply by the count. A tap checks again, takes a touch lock on the info card, confirms the
 * payment, plays the material animation and then sends the craft.
 */
#include "craft/UIPopupDesignCraft.h"

#include <string>

#include "analytics/AnalyticsTool.h"
#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "craft/CraftRules.h"
#include "craft/UIDesign.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "player/state/club/ClubRecords.h"
#include "tables/TableText.h"
#include "ui/AchievementEventManager.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIPopupDesignCraft";
using Item = UIDesignCraftPopupItem;

using UIRefs::SetShown;

using UIRefs::SetText;

// Looks a row up without adding one for an unknown id, and returns null instead. The pointer leads
// into the table itself, so it is good only while that entry stays there.
template <class Map>
const typename Map::mapped_type* Row(const Map& map, int id) {
    const auto it = map.find(id);
    return it != map.end() ? &it->second : nullptr;
}

DataManager& Data() { return DataManager::Instance(); }
PlayerData& Me() { return *DataManager::Instance().m_cMyInfo; }
int Items(int id) { return Data().GetUserItemCount(eUserItemType::item, id); }
int Wears(int id) { return Data().GetUserItemCount(eUserItemType::wear, id); }

// The currency test of the can-make mark: sapphire prices never grey the button (the craft
// button checks them), the coins compare their balance.
bool CurrencyEnough(eWealthType type, int total) {
    const PlayerData& me = Me();
    switch (type) {
        case eWealthType::inapp_sapphire:
            return me.inapp_sapphire + me.free_sapphire >= total;
        case eWealthType::coin:
            return me.coin >= total;
        case eWealthType::princess_coin:
            return me.princess_coin >= total;
        case eWealthType::upcycle_coin:
            return me.upcycle_coin >= total;
        case eWealthType::honor_coin:
            return me.honor_coin >= total;
        // A currency without a balance listed here never blocks the button.
        default:
            return true;
    }
}

}  // namespace

// The counter widget has the last word on the quantity; count_ stands in when the popup has no
// counter.
int UIPopupDesignCraft::Count() const {
    const UICountController* counter = uiCount.Get();
    return counter != nullptr ? counter->count : count_;
}

// Null when the strip is missing, has fewer rows or holds an empty reference, so callers test the
// result and pass over that row.
Item* UIPopupDesignCraft::MaterialRow(size_t i) const {
    const CraftMaterialCtrl* strip = materialCtrl.Get();
    return strip != nullptr && i < strip->materials.size() ? strip->materials[i].Get() : nullptr;
}

// The fills call this first and then switch on the rows they use. Otherwise a row from the
// previous item would stay visible when the next one needs fewer materials.
void UIPopupDesignCraft::HideRows() {
    for (size_t i = 0; i < 5; ++i) {
        if (Item* row = MaterialRow(i)) {
            row->Owner()->SetActive(false);
        }
    }
}

// ---- opening ----

void UIPopupDesignCraft::SetData(const ParameterArray& param) {
    type = UIParam::GetOr<Type>(param, 0, Type::Design);
    makeItemIndex = UIParam::GetOr<int>(param, 1, 0);
    // The count is optional in the parameters: 1 when absent, and clamped to the allowed range
    // before anything is multiplied by it.
    count_ = CraftRules::ClampCount(param.size() > 2 ? UIParam::GetOr<int>(param, 2, 1) : 1);
    SetText(lblCraftBtn, Text("common_making"));
    SetText(warningLabel, Text("txt_wear_craft_error"));
    SetText(lbMoveCloset, Text("menu_closet"));
    // The wear warning has no place on a secret lab recipe, so it is hidden for that kind only.
    SetShown(warningLabel ? engine::Ref<engine::GameObject>(warningLabel->Owner())
                          : engine::Ref<engine::GameObject>{},
             type != Type::SecretLabStudy);
    // Indexed by the numeric value of type, so the order must follow the Type enum, and a new kind
    // needs its title at the matching place.
    static constexpr const char* kTitles[] = {"content_name_designmaking", "process_name",
                                              "content_name_soulmaking",   "reform_name",
                                              "contentname_ClubCraft",     "secretlab_secret_craft_ui"};
    SetText(Title, Text(kTitles[static_cast<int>(type)]));
    if (UIDesignCraftInfo* card = uiInfo.Get()) {
        card->Init(this);
    }
    engine::Ref<UIPopupDesignCraft> weak(this);
    if (UICountController* counter = uiCount.Get()) {
        counter->Init(true, [weak](int value) { if (weak) weak->OnChangedCount(value); }, count_,
                      CraftRules::kMinCount, CraftRules::kMaxCount);
    } else {
        // Without a counter no callback would bring the first fill, so it is made here directly.
        OnChangedCount(count_);
    }
    AddEffect();
}

// The order matters. SetCraftData sets the rows and unit prices for the new count, CheckCanMake
// judges them, and SetCanMakeUI draws the verdict. SaveParam only needs count_ to be up to date.
void UIPopupDesignCraft::OnChangedCount(int value) {
    count_ = value;
    SetCraftData(makeItemIndex);
    SaveParam();
    CheckCanMake();
    SetCanMakeUI();
}

// Goes through the same path as a change of quantity, so stock and balances are read again while
// the count stays as it is.
void UIPopupDesignCraft::RefreshData() { OnChangedCount(Count()); }

void UIPopupDesignCraft::SaveParam() {
    const auto& info = UIManager::Instance().currentUIBaseInfo;
    if (!info) {
        return;
    }
    const auto entry = info->popupDic.find(eUIPopup::UIPopupDesignCraft);
    // Overwrites an entry that exists and never adds one, so a refresh cannot register a popup
    // that the page does not list. The values keep the order SetData reads: kind, item, count.
    if (entry != info->popupDic.end()) {
        info->popupDic[eUIPopup::UIPopupDesignCraft] =
            Utils::ToParameter(type, makeItemIndex, count_);
    }
}

void UIPopupDesignCraft::AddEffect() {
    // Setting the popup's data again must not stack a second effect on the button. The flag is set
    // before loading, so a failed load is not tried again either.
    if (effectAdded_) {
        return;
    }
    effectAdded_ = true;
    const engine::Template fx = ResourceManager::Instance().LoadAssetFxObj({}, "Fx_UIShopPurchase03");
    if (fx && fxButtonPivot) {
        if (engine::GameObject* made = fx.Instantiate(fxButtonPivot.Get())) {
            made->GetTransform().localPosition = {};
        }
    }
}

// ---- the fill ----

void UIPopupDesignCraft::SetCraftData(int index) {
    makeItemIndex = index;
    // Cleared before each fill because several fills return early when the table has no such row.
    // The previous item's id and prices would otherwise survive and could be paid for. It also
    // leaves the second price at 0 for kinds that do not use it.
    makeId = 0;
    currency0Type = eWealthType::inapp_sapphire;
    currency0Value = 0;
    currency1Type = eWealthType::upcycle_coin;
    currency1Value = 0;
    const bool study = type == Type::SecretLabStudy;
    SetShown(uiInfo ? engine::Ref<engine::GameObject>(uiInfo->Owner())
                    : engine::Ref<engine::GameObject>{},
             !study);
    SetShown(objInfoItem, study);
    if (!study) {
        if (UIDesignCraftInfo* card = uiInfo.Get()) {
            card->SetInfoText(index);
        }
    }
    SetShown(objCurrency0, true);
    SetShown(objCurrency1, type == Type::Upcycle);
    // Both friend badges start hidden; the design and reform fills then set the first one for
    // their own discount.
    for (const auto* badge : {&uiFriendBonus0, &uiFriendBonus1}) {
        if (UIFriendBonus* live = badge->Get()) {
            live->Owner()->SetActive(false);
        }
    }
    switch (type) {
        case Type::Design:
            FillDesign(index);
            break;
        case Type::Upcycle:
            FillUpcycle(index);
            break;
        case Type::SoulRealization:
            FillSoul(index);
            break;
        case Type::Reform:
            FillReform(index);
            break;
        case Type::ClubCraft:
            FillClubCraft(index);
            break;
        case Type::SecretLabStudy:
            FillSecretLab(index);
            break;
    }
    // Comes last because it draws the currencies and unit prices the fill has just chosen.
    SetPrices();
}

void UIPopupDesignCraft::FillDesign(int wearId) {
    if (UIFriendBonus* badge = uiFriendBonus0.Get()) {
        badge->Set(eFriendBuff::DesignCraftCost);
    }
    const auto* row = Row(TableManager::Instance().wearCraftMaterialResultDic, wearId);
    HideRows();
    if (row == nullptr) {
        engine::Log::Error(kTag, "can not found design wear : " + std::to_string(wearId));
        return;
    }
    // What gets made is identified by the design's id, not by the wear id that found the row.
    makeId = row->design_id;
    auto put = [this](size_t i, bool wear, int id, int need, bool design) {
        // An id below 1 marks an unused material, and its row stays hidden. If material_wear_id_3
        // is 0, the fifth row does not appear and the other four keep their places.
        if (Item* item = MaterialRow(i); item != nullptr && id >= 1) {
            item->Owner()->SetActive(true);
            item->SetData(wear, id, need, wear ? Wears(id) : Items(id), count_, design);
        }
    };
    put(0, false, row->design_id, 1, true);
    put(1, false, row->cloth_type, row->cloth_cnt, false);
    put(2, true, row->material_wear_id_1, row->material_wear_cnt_1, false);
    put(3, true, row->material_wear_id_2, row->material_wear_cnt_2, false);
    put(4, true, row->material_wear_id_3, row->material_wear_cnt_3, false);
    currency0Type = row->GetWealthType();
    // The buff is applied to the price of one piece and the count is multiplied in later, so a
    // buffed price of 90 at a count of 3 comes to 270.
    currency0Value = CraftRules::BuffedPrice(row->cost, CraftRules::DesignBuff());
}

void UIPopupDesignCraft::FillUpcycle(int wearId) {
    const auto* row = Row(TableManager::Instance().upcycleDataDic, wearId);
    HideRows();
    if (row == nullptr) {
        return;
    }
    makeId = row->id;
    if (Item* item = MaterialRow(0)) {
        item->Owner()->SetActive(true);
        item->SetData(false, row->cloth_type, row->cloth_cnt, Items(row->cloth_type), count_, false);
    }
    currency0Type = row->GetWealthType();
    currency0Value = row->cost;
    currency1Type = eWealthType::upcycle_coin;
    // Upcycling is the one kind that charges two currencies, so both unit prices are filled and
    // both are checked before crafting.
    currency1Value = row->upcycle_coin_cnt;
}

void UIPopupDesignCraft::FillSoul(int wearId) {
    const auto* row = Row(TableManager::Instance().soulDic, wearId);
    HideRows();
    if (row == nullptr) {
        return;
    }
    // The wear id serves as the make id here, unlike in the design and reform fills, which take an
    // id from the row.
    makeId = wearId;
    // Pairs of item id and amount per piece, in the order of the rows on screen: the brand item,
    // then the cloth.
    const std::pair<int, int> rows[] = {{row->brand_item_id, row->brand_item_cnt},
                                        {row->cloth_type, row->cloth_cnt}};
    for (size_t i = 0; i < 2; ++i) {
        if (Item* item = MaterialRow(i)) {
            item->Owner()->SetActive(true);
            item->SetData(false, rows[i].first, rows[i].second, Items(rows[i].first), count_, false);
        }
    }
    currency0Type = row->GetWealthType();
    currency0Value = row->cost;
}

void UIPopupDesignCraft::FillReform(int wearId) {
    if (UIFriendBonus* badge = uiFriendBonus0.Get()) {
        badge->Set(eFriendBuff::ReformCost);
    }
    const auto* row = Row(TableManager::Instance().clothReformDataDic, wearId);
    HideRows();
    if (row == nullptr) {
        return;
    }
    makeId = row->id;
    // Each entry says whether the material is a wear, its id and the amount per piece. The last
    // one is the garment being reformed, one per piece, and its stock is counted among wears
    // instead of items.
    const std::tuple<bool, int, int> rows[] = {
        {false, row->item_id, row->item_cnt}, {false, row->cloth_type, row->cloth_cnt},
        {true, row->wear_id, 1}};
    for (size_t i = 0; i < 3; ++i) {
        const auto& [wear, id, need] = rows[i];
        if (Item* item = MaterialRow(i)) {
            item->Owner()->SetActive(true);
            item->SetData(wear, id, need, wear ? Wears(id) : Items(id), count_, false);
        }
    }
    currency0Type = row->GetWealthType();
    currency0Value = CraftRules::BuffedPrice(row->cost, CraftRules::ReformBuff());
}

void UIPopupDesignCraft::FillClubCraft(int wearId) {
    const TableManager& tables = TableManager::Instance();
    HideRows();
    // The table is keyed by craft id while the popup knows the wear, so it is searched by reward.
    // The first match wins; without one makeId stays 0.
    for (const auto& [id, craft] : tables.clubCraftDataDic) {
        if (craft.reward_wear_id == wearId) {
            makeId = id;
            break;
        }
    }
    if (Item* design = MaterialRow(0)) {
        design->Owner()->SetActive(true);
        Item::CraftMaterialData data;
        data.materialIndex = makeId;
        data.needMaterialNum = 1;
        data.haveMaterialNum = CraftRules::IsClubDevComplete(makeId) ? 1 : 0;
        // The design is developed once and not used up, so it is checked as one owned out of one
        // needed whatever the quantity. At a count of 5 the row still asks for 1, while the
        // materials below use count_.
        data.makeCount = 1;
        data.isDesign = true;
        data.isClubDesign = true;
        design->SetData(data);
    }
    const auto* materials = Row(tables.clubCraftMatDataListDic, makeId);
    // Row 0 holds the design, so materials begin at row 1 and four of them fit in the five rows.
    size_t next = 1;
    for (const auto& mat : materials != nullptr ? *materials
                                                : std::vector<TableManager::ClubCraftMatData>{}) {
        // Material types 1 to 5 are currencies and become the price instead of a row. Type 6 is a
        // wear and type 7 an item, each taking the next free row. Other types are passed over.
        if (mat.material_type >= 1 && mat.material_type <= 5) {
            currency0Type = mat.ConvertMatTypeToWealthType();
            currency0Value = mat.material_cnt;
        } else if ((mat.material_type == 6 || mat.material_type == 7) && next < 5) {
            const bool wear = mat.material_type == 6;
            if (Item* item = MaterialRow(next++)) {
                item->Owner()->SetActive(true);
                item->SetData(wear, mat.material_value, mat.material_cnt,
                              wear ? Wears(mat.material_value) : Items(mat.material_value), count_,
                              false);
            }
        }
    }
}

void UIPopupDesignCraft::FillSecretLab(int recipeId) {
    const TableManager& tables = TableManager::Instance();
    HideRows();
    const auto* recipe = Row(tables.secretLabRecipeList, recipeId);
    if (recipe == nullptr) {
        return;
    }
    // The info area shows the recipe's reward, and is left as it was when that reward has no
    // display data.
    if (const auto ui = RewardInfo::GetRewardUIData(recipe->reward_id, eIconSize::middle)) {
        if (engine::Texture* icon = texInfoItem.Get()) {
            icon->SetImage(ui->texture);
        }
        SetText(lbInfoItem, ui->name);
        SetText(lbInfoItemCount, ui->count);
    }
    const auto* group = Row(tables.secretLabMaterialDic, recipe->req_material_group_id);
    // Stops at five rows even if the group lists more, and draws none when the recipe's group is
    // not in the table.
    for (size_t i = 0; group != nullptr && i < group->size() && i < 5; ++i) {
        const TableManager::SecretLabMaterial& mat = (*group)[i];
        Item::CraftMaterialData data;
        data.wealthType = mat.GetMaterialType();
        // A material is either a currency or an item. For a currency the index is the currency's
        // own number and the stock is the wallet balance; otherwise they are the item id and the
        // count of that item.
        data.materialIndex = data.wealthType != eWealthType::none ? static_cast<int>(data.wealthType)
                                                                  : mat.item_id;
        data.needMaterialNum = mat.req_cnt;
        data.haveMaterialNum = data.wealthType != eWealthType::none ? Data().GetWealth(data.wealthType)
                                                                    : Items(mat.item_id);
        data.makeCount = count_;
        if (Item* item = MaterialRow(i)) {
            item->Owner()->SetActive(true);
            item->SetData(data);
        }
    }
    currency0Type = eWealthType::coin;
    currency0Value = recipe->req_coin_cnt;
}

void UIPopupDesignCraft::DrawPrice(eWealthType currency, int total,
                                   const engine::Ref<engine::Texture>& icon,
                                   const engine::Ref<engine::Label>& label) {
    if (engine::Texture* live = icon.Get()) {
        live->SetImage(ResourceManager::Instance().GetWealthIcon(currency, eIconSize::small));
    }
    SetText(label, TextFormat::ToString(total, "N0"));
    if (engine::Label* live = label.Get()) {
        // Grey when the balance covers the whole total, red when it does not. The test uses the
        // total for the chosen count, not the price of one piece.
        live->SetColor(Utils::HexToColor(Data().IsEnoughWealth(currency, total) ? "555555"
                                                                                : "C94E4E"));
    }
}

void UIPopupDesignCraft::SetPrices() {
    DrawPrice(currency0Type, currency0Value * count_, texCurrency0Type, lbCurrency0Value);
    if (type == Type::Upcycle) {
        DrawPrice(currency1Type, currency1Value * count_, texCurrency1Type, lbCurrency1Value);
        // Replaces the plain total that DrawPrice has just written, so it must come after it. With
        // 1,200 coins owned and a price of 100 at a count of 3, the label reads "1,200/300" and
        // keeps the colour DrawPrice chose.
        SetText(lbCurrency1Value, TextFormat::ToString(Me().upcycle_coin, "N0") + "/" +
                                      TextFormat::ToString(currency1Value * count_, "N0"));
    }
}

// ---- the button ----

void UIPopupDesignCraft::CheckCanMake() {
    const CraftMaterialCtrl* strip = materialCtrl.Get();
    // A popup without a material strip passes the material test. The second currency can be tested
    // for each kind, because its unit price is 0 unless the item is upcycled.
    isCanMake = (strip == nullptr || strip->IsEnoughtMeterial()) &&
                CurrencyEnough(currency0Type, currency0Value * count_) &&
                CurrencyEnough(currency1Type, currency1Value * count_);
}

void UIPopupDesignCraft::SetCanMakeUI() {
    SetShown(fxButtonPivot, isCanMake);
    SetShown(objEnableSunEfx, isCanMake);
    // More than decoration: OnClickedCraftitem ignores taps while this cover is active.
    SetShown(objCraftBtnDisable, !isCanMake);
}

// Gives back the touch lock that OnClickedCraftitem takes on the info card. A path that ends
// without crafting must come through here, or the button stays dead.
void UIPopupDesignCraft::Unlock() {
    if (UIDesignCraftInfo* card = uiInfo.Get()) {
        card->canTouch = true;
    }
}

void UIPopupDesignCraft::OnCraftFailed() {
    // An error answer or a declined confirmation: the rows back in place and taps accepted again.
    if (CraftMaterialCtrl* strip = materialCtrl.Get()) {
        strip->ResetRows();
    }
    Unlock();
}

void UIPopupDesignCraft::OnClickedCraftitem() {
    UIDesignCraftInfo* card = uiInfo.Get();
    // Two reasons to ignore a tap: the button is covered, or an earlier tap still holds the lock.
    // The lock is taken right after this, before any check that may open another popup.
    if ((objCraftBtnDisable && objCraftBtnDisable->ActiveSelf()) ||
        (card != nullptr && !card->canTouch)) {
        return;
    }
    if (card != nullptr) {
        card->canTouch = false;
    }
    // Tested again at the tap, because balances may have changed since the last refresh drew the
    // button.
    CheckCanMake();
    if (!isCanMake) {
        Unlock();
        UIManager::Instance().SetCommonSelectPopup(Text("common_noti"), Text("toast_lack_material2"),
                                                   {}, {});
        return;
    }
    const int total = currency0Value * count_;
    engine::Ref<UIPopupDesignCraft> weak(this);
    // A sapphire payment is confirmed through callbacks, so this method returns with the lock
    // still held. Accepting goes on to StartCraft, and declining reaches OnCraftFailed, which
    // releases it. The weak reference covers a popup closed in the meantime.
    if (currency0Type == eWealthType::inapp_sapphire) {
        UIManager::Instance().CheckSapphireUse(
            total, [weak] { if (weak) weak->StartCraft(); },
            [weak] { if (weak) weak->OnCraftFailed(); });
        return;
    }
    UIManager& ui = UIManager::Instance();
    // Other currencies are answered at once. The second one is checked for upcycling alone, and
    // only after the first has passed.
    if (!ui.CheckWealth(currency0Type, total) ||
        (type == Type::Upcycle && !ui.CheckWealth(currency1Type, currency1Value * count_))) {
        Unlock();
        return;
    }
    StartCraft();
}

void UIPopupDesignCraft::StartCraft() {
    engine::Ref<UIPopupDesignCraft> weak(this);
    if (CraftMaterialCtrl* strip = materialCtrl.Get()) {
        // The request is handed to the strip as a callback, so that it follows the material
        // animation; without a strip there is nothing to play and it goes out at once.
        strip->Play(fxInfoPivot.Get(), [weak] { if (weak) weak->SendCraft(); }, 0);
    } else {
        SendCraft();
    }
}

void UIPopupDesignCraft::OnClickMoveCloset() { UIDesign::MoveCloset(); }
