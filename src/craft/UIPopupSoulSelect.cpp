/*
 * Fills the popup that asks how much of one material to put in, in one of four modes picked by the
 * first parameter. SetData sets the mode's texts and objects, then hands over to one fill, which
 * reads the player's holdings into hasCount, shows what is gained, sets up the single material row
 * and gives the counter its range. Counter changes come back through OnChangedCount for the two
 * exchanges and through OnChangedClubCount for the club and potion modes. The table rows kept in
 * the optionals, with hasCount and the count, are what the confirm step works from.
 */
#include "craft/UIPopupSoulSelect.h"

#include <algorithm>
#include <string>

#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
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
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIPopupSoulSelect";
using Item = UIDesignCraftPopupItem;

using UIRefs::SetShown;

using UIRefs::SetText;

DataManager& Data() { return DataManager::Instance(); }

// Picks the currency a club material is paid in. Type 1 takes free_sapphire when it covers one
// unit's material_cnt and inapp_sapphire otherwise. Types 2 to 5 convert directly, and the rest,
// such as the item types 6 and 7, give none, which tells FillClubDesign to count items instead of
// wealth.
eWealthType ClubCurrency(const TableManager::ClubCraftDevMatData& mat) {
    if (mat.material_type == 1) {
        return Data().IsEnoughWealth(eWealthType::free_sapphire, mat.material_cnt)
                   ? eWealthType::free_sapphire
                   : eWealthType::inapp_sapphire;
    }
    return mat.material_type >= 2 && mat.material_type <= 5 ? mat.ConvertMatTypeToWealthType()
                                                            : eWealthType::none;
}

}  // namespace

// The counter widget's own number wins when it is bound; count_, kept up to date by the two change
// handlers, stands in without it.
int UIPopupSoulSelect::Count() const {
    const UICountController* counter = uiCount.Get();
    return counter != nullptr ? counter->count : count_;
}

// The popup deals in one material, so only the strip's first row is used. Callers must expect
// null, as either the strip or the row may be unbound.
Item* UIPopupSoulSelect::Row0() const {
    const CraftMaterialCtrl* strip = materialCtrl.Get();
    return strip != nullptr ? strip->materials[0].Get() : nullptr;
}

void UIPopupSoulSelect::SetData(const ParameterArray& param) {
    type = UIParam::GetOr<eType>(param, 0, eType::soul);
    SetShown(objEfx, false);
    SetShown(textureObj, type != eType::clubDesign);
    SetShown(mannequinObj, type == eType::clubDesign);
    SetShown(objConfirmDisable, false);
    switch (type) {
        case eType::soul:
        case eType::desire:
            SetText(lbTitle, Text("wardrobe_change_item_selector"));
            SetText(lbConfirm, Text("txt_event_stage_shop_change"));
            itemId = UIParam::GetOr<int>(param, 1, 0);
            FillExchange();
            break;
        case eType::clubDesign:
            if (const auto* mat = UIParam::Get<TableManager::ClubCraftDevMatData>(param, 1)) {
                clubMatData = *mat;
            }
            SetText(lbTitle, Text("club_craft_design_dev_give"));
            SetText(lbConfirm, Text("club_craft_design_dev_give_confirm"));
            FillClubDesign();
            break;
        case eType::secretLabPotion:
            SetText(lbTitle, Text("secretlab_input_goods_ui"));
            SetText(lbConfirm, Text("secretlab_input_goods"));
            if (const auto* row = UIParam::Get<TableManager::SecretLabPotion>(param, 1)) {
                secretLabPotionData = *row;
            }
            FillPotion();
            break;
    }
}

// ---- the fills ----

void UIPopupSoulSelect::FillExchange() {
    hasCount = Data().GetUserItemCount(eUserItemType::item, itemId);
    const int result = type == eType::soul ? 13002 : 13003;
    if (engine::Texture* icon = texIcon.Get()) {
        icon->SetImage(ResourceManager::Instance().GetItemIcon(result, eIconSize::middle));
    }
    SetText(lbDesc, TableManager::Instance().GetStringName(eUserItemType::item, result));
    const TableManager& tables = TableManager::Instance();
    // Emptied first so that a failed lookup leaves no row from an earlier fill; OnChangedCount and
    // OnClickConfirm both take the empty optional as nothing to exchange.
    itemExchangeData.reset();
    if (type == eType::soul) {
        if (const auto row = tables.soulExchangeDic.find(itemId); row != tables.soulExchangeDic.end()) {
            itemExchangeData = row->second;
        }
    } else if (const auto row = tables.desireExchangeDic.find(itemId);
               row != tables.desireExchangeDic.end()) {
        itemExchangeData = row->second;
    }
    if (!itemExchangeData) {
        engine::Log::Error(kTag, "can not found item ID : " + std::to_string(itemId));
        return;
    }
    engine::Ref<UIPopupSoulSelect> weak(this);
    const int max = CraftRules::ExchangeMaxCount(hasCount, itemExchangeData->exchange_cnt);
    if (UICountController* counter = uiCount.Get()) {
        counter->Init(true, [weak](int v) { if (weak) weak->OnChangedCount(v); }, 1, 1, max);
    } else {
        OnChangedCount(1);
    }
}

void UIPopupSoulSelect::OnChangedCount(int value) {
    count_ = value;
    if (!itemExchangeData) {
        return;
    }
    if (Item* row = Row0()) {
        row->SetData(false, itemId, itemExchangeData->exchange_cnt, hasCount, value, false);
    }
    // The effect shows only while the holdings cover the whole count: with 25 held at 10 each, a
    // count of 2 needs 20 and shows it, a count of 3 needs 30 and hides it.
    SetShown(objEfx, hasCount >= itemExchangeData->exchange_cnt * value);
}

// Finds how much of this material the development has already received. Progress is keyed by the
// server record's id, not by dev_id, so the lookup takes two steps: dev_id leads to the record,
// and its id to the progress rows. The row must match both material type and value; with no match
// the result is 0. clubMatData must be set.
int UIPopupSoulSelect::ClubGiven() const {
    const DataManager& data = Data();
    const auto dev = data.serverClubCraftDevDataDic.find(clubMatData->dev_id);
    const int id = dev != data.serverClubCraftDevDataDic.end() ? dev->second.id : 0;
    const auto progress = data.serverClubCraftDevProgDataDic.find(id);
    int given = 0;
    if (progress != data.serverClubCraftDevProgDataDic.end()) {
        for (const auto& row : progress->second) {
            if (row.material_type == clubMatData->material_type &&
                row.material_value == clubMatData->material_value) {
                given = row.material_check_count;
            }
        }
    }
    return given;
}

void UIPopupSoulSelect::FillClubDesign() {
    if (!clubMatData) {
        return;
    }
    const TableManager& tables = TableManager::Instance();
    const TableManager::ClubCraftDevMatData& mat = *clubMatData;
    if (const auto dev = tables.clubCraftDevDataDic.find(mat.dev_id); dev != tables.clubCraftDevDataDic.end()) {
        if (const auto craft = tables.clubCraftDataDic.find(dev->second.club_design_id);
            craft != tables.clubCraftDataDic.end() && mannequin) {
            mannequin->SetSelectItem(craft->second.reward_wear_id);
        }
    }
    Item::CraftMaterialData data;
    data.needMaterialNum = mat.material_cnt;
    data.materialIndex = mat.material_value;
    data.makeCount = 1;
    data.wealthType = ClubCurrency(mat);
    data.isWear = mat.material_type == 6;
    if (data.wealthType != eWealthType::none) {
        data.haveMaterialNum = Data().GetWealth(data.wealthType);
    } else {
        data.haveMaterialNum = Data().GetUserItemCount(
            data.isWear ? eUserItemType::wear : eUserItemType::item, mat.material_value);
    }
    hasCount = data.haveMaterialNum;
    // Type 1 could mean either sapphire, so the reward kind follows the currency already chosen;
    // the other types go through the shared conversion.
    const eRewardType kind = data.wealthType == eWealthType::free_sapphire  ? eRewardType::FreeSapphire
                             : data.wealthType == eWealthType::inapp_sapphire ? eRewardType::InappSapphire
                                                                              : Utils::ConvertClubCraftMatTypeToRewardType(static_cast<eClubCraftMaterialType>(mat.material_type));
    const RewardInfo::UIData ui = RewardInfo::GetRewardUIData(kind, mat.material_value, eIconSize::icon);
    SetText(lbDesc, ui.name + " x " + std::to_string(mat.material_cnt));
    if (Item* row = Row0()) {
        row->SetData(data);
    }
    // hasCount must be set by now, as it is one of the bounds. The result is kept because
    // OnClickConfirm checks the count against it again.
    clubMax_ = CraftRules::ClubDevMaxCount(hasCount, mat.material_cnt, mat.material_check_count,
                                           ClubGiven());
    engine::Ref<UIPopupSoulSelect> weak(this);
    if (UICountController* counter = uiCount.Get()) {
        // A limit of 0 pulls the other two numbers down to 0 as well, so they never exceed it;
        // with 5 left to give they are 1, 1 and 5.
        counter->Init(true, [weak](int v) { if (weak) weak->OnChangedClubCount(v); },
                      std::min(1, clubMax_), std::min(1, clubMax_), clubMax_);
        counter->ShowMaxCount();
    } else {
        OnChangedClubCount(std::min(1, clubMax_));
    }
    // With nothing left to give, there is nothing to confirm.
    SetShown(objConfirmDisable, clubMax_ < 1);
}

int UIPopupSoulSelect::ClubMaxCount() const { return clubMax_; }

void UIPopupSoulSelect::FillPotion() {
    if (!secretLabPotionData) {
        return;
    }
    const eWealthType currency = secretLabPotionData->GetWealthType();
    hasCount = Data().GetWealth(currency);
    const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(secretLabPotionData->reward_id);
    // The popup has room for one icon and one name, so a reward list of any other length is logged
    // and the fill stops before the row and the counter are set up.
    if (rewards.size() != 1) {
        engine::Log::Error(kTag, "wrong reward data : " + std::to_string(secretLabPotionData->reward_id));
        return;
    }
    const RewardInfo::UIData ui = RewardInfo::GetRewardUIData(&rewards.front(), eIconSize::icon);
    if (engine::Texture* icon = texIcon.Get()) {
        icon->SetImage(ui.texture);
    }
    SetText(lbDesc, ui.name + " x " + ui.count);
    Item::CraftMaterialData data;
    data.wealthType = currency;
    data.needMaterialNum = secretLabPotionData->req_goods_cnt;
    data.haveMaterialNum = hasCount;
    data.makeCount = Count();
    if (Item* row = Row0()) {
        row->SetData(data);
    }
    const int max = CraftRules::PotionMaxCount(hasCount, secretLabPotionData->req_goods_cnt);
    engine::Ref<UIPopupSoulSelect> weak(this);
    if (UICountController* counter = uiCount.Get()) {
        counter->Init(true, [weak](int v) { if (weak) weak->OnChangedClubCount(v); }, 1, 1, max);
        counter->EnableMinMaxButtons(true);
        counter->ShowMaxCount();
    }
}

// Serves both the club and the potion mode. The row already holds its material and need, so only
// its multiplier changes, whereas OnChangedCount hands the exchange row all its values again.
void UIPopupSoulSelect::OnChangedClubCount(int value) {
    count_ = value;
    if (Item* row = Row0()) {
        row->UpdateMakeCount(value);
    }
}
