/*
 * Fills the secret lab's cells from the tables and the player's holdings, and opens a popup when
 * one is tapped. A study row is bound by UpdateData, which looks up its reward and material group
 * and hands each material to a LoveStudyMatSlot; Update then keeps its countdown current. A potion
 * slot is bound by Init, which stores the currency's table row that the cost methods and the tap
 * handler rely on. Both tap handlers do nothing until data is bound. Table data that does not fit
 * the layout is logged and ends the step early.
 */
#include "craft/SecretLabSlots.h"

#include <string>

#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "craft/UIPopupDesignCraft.h"
#include "craft/UIPopupSoulSelect.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "SecretLab";

using UIRefs::SetText;

// A widget reference that yields null is skipped, so a cell lacking this texture still fills its
// other parts.
void Picture(const engine::Ref<engine::Texture>& texture,
             std::shared_ptr<const engine::TextureAsset> image) {
    if (engine::Texture* live = texture.Get()) {
        live->SetImage(std::move(image));
    }
}

// Calls SetActive only when the state really changes, which lets Update call this repeatedly
// without toggling the object again.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get(); live != nullptr && live->ActiveSelf() != shown) {
        live->SetActive(shown);
    }
}

}  // namespace

// ---- a study row ----

void LoveStudyMatSlot::Set(const TableManager::SecretLabMaterial& material) {
    // A material is either a currency or an item. Currency type none means item_id applies;
    // otherwise the icon, name and owned amount all come from the currency and item_id is not
    // read.
    const TableManager& tables = TableManager::Instance();
    const eWealthType currency = material.GetMaterialType();
    int owned = 0;
    if (currency != eWealthType::none) {
        Picture(texIcon, ResourceManager::Instance().GetWealthIcon(currency, eIconSize::icon));
        SetText(lbName, tables.GetStringName(currency));
        owned = DataManager::Instance().GetWealth(currency);
    } else {
        Picture(texIcon, ResourceManager::Instance().GetItemIcon(material.item_id, eIconSize::icon));
        SetText(lbName, tables.GetStringName(eUserItemType::item, material.item_id));
        owned = DataManager::Instance().GetUserItemCount(eUserItemType::item, material.item_id);
    }
    SetText(lbHasCount, TextFormat::ToString(owned, "N0"));
    SetText(lbNeedCount, TextFormat::ToString(material.req_cnt, "N0"));
}

void LoveStudyListSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    SetText(lbStudyBtn, TableManager::Instance().GetString("secretlab_secret_craft_craft"));
    // Data of another type leaves data_ null, which turns Update and OnClickedStudy into no-ops
    // and makes Index return 0.
    data_ = std::dynamic_pointer_cast<Cell>(cellData);
    if (!data_) {
        return;
    }
    const TableManager::SecretLabRecipe& recipe = data_->recipeData;
    const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(recipe.reward_id);
    // The row has room for one icon, name and count, so a recipe must resolve to exactly one
    // reward. This check also guarantees that front() below has an element to return.
    if (rewards.size() != 1) {
        engine::Log::Error(kTag, "wrong reward count : " + std::to_string(recipe.reward_id) +
                                     ", " + std::to_string(rewards.size()));
        return;
    }
    const RewardInfo::UIData ui = RewardInfo::GetRewardUIData(&rewards.front(), eIconSize::icon);
    Picture(texIcon, ui.texture);
    SetText(lbName, ui.name);
    SetText(lbCount, ui.count);
    const auto& groups = TableManager::Instance().secretLabMaterialDic;
    const auto group = groups.find(recipe.req_material_group_id);
    if (group == groups.end()) {
        engine::Log::Error(kTag, "can not found material data : " +
                                     std::to_string(recipe.req_material_group_id));
        return;
    }
    // The loop below walks the slots, not the materials, so a fifth material would simply never be
    // drawn. Refusing the group here makes the table error visible in the log.
    if (group->second.size() > MATERIAL_COUNT_MAX) {
        engine::Log::Error(kTag, "material count is over 4 : " +
                                     std::to_string(recipe.req_material_group_id));
        return;
    }
    for (size_t i = 0; i < matSlots.size(); ++i) {
        LoveStudyMatSlot* slot = matSlots[i].Get();
        if (slot == nullptr) {
            continue;
        }
        // Visibility is set both ways because the cell is reused: with 2 materials, slots 0 and 1
        // are shown and filled while 2 and 3 are hidden, even if the previous recipe used them.
        slot->Owner()->SetActive(i < group->second.size());
        if (i < group->second.size()) {
            slot->Set(group->second[i]);
        }
    }
    Show(objRemainTime, recipe.GetShowType() == TableManager::SecretLabRecipe::eShowType::period);
}

void LoveStudyListSlot::Update() {
    if (!data_) {
        return;
    }
    if (data_->recipeData.GetShowType() != TableManager::SecretLabRecipe::eShowType::normal) {
        Show(objRemainTime, true);
        // The text is derived from the end date on each call, so the row keeps no countdown state
        // of its own.
        SetText(lbRemainTime, Utils::ConvertRemainTimeToString(data_->recipeData.GetEndDate()));
    } else {
        Show(objRemainTime, false);
    }
}

void LoveStudyListSlot::OnClickedStudy() {
    if (!data_) {
        return;
    }
    // Only the mode and the recipe's id are passed on, not the recipe record held by the row.
    UIManager::Instance().AddPopup(
        eUIPopup::UIPopupDesignCraft,
        Utils::ToParameter(UIPopupDesignCraft::Type::SecretLabStudy, data_->recipeData.id), true);
}

// ---- a potion slot ----

void SecretLabPotionMaterialSlot::Init(eWealthType currency) {
    wealthType_ = currency;
    // Cleared first so that a repeated Init for a currency without a potion row does not keep the
    // previous currency's row. The first row with a matching currency is used.
    data_.reset();
    for (const TableManager::SecretLabPotion& row : TableManager::Instance().secretLabPotionList) {
        if (row.GetWealthType() == currency) {
            data_ = row;
            break;
        }
    }
    const TableManager& tables = TableManager::Instance();
    if (!data_) {
        engine::Log::Error(kTag, "can not found potion data : " + tables.GetStringName(currency));
        return;
    }
    Picture(texItem, ResourceManager::Instance().GetWealthIcon(currency, eIconSize::icon));
    SetText(lbName, tables.GetStringName(currency));
    SetText(lbPutCost, TextFormat::ToString(data_->req_goods_cnt, "N0"));
    // Must come after data_ is set, since SetMakeCount reads the cost per unit from it; it also
    // resets the total shown to 0.
    SetMakeCount(0);
    // A snapshot taken here: it tells whether the balance covers one unit's cost, and it is not
    // refreshed until Init runs again.
    canPut_ = DataManager::Instance().IsEnoughWealth(currency, data_->req_goods_cnt);
}

// The total is the count times the goods cost per unit: 3 units at 50 show 150. Without a potion
// row it shows 0. The value is stored as given, so its range is up to the caller.
void SecretLabPotionMaterialSlot::SetMakeCount(int value) {
    makeCount_ = value;
    SetText(lbTotalCost, TextFormat::ToString(value * (data_ ? data_->req_goods_cnt : 0), "N0"));
}

// Coins are a separate cost from the slot's currency: 3 units at req_coin_cnt 200 give 600.
int SecretLabPotionMaterialSlot::GetTotalCoin() const {
    return data_ ? makeCount_ * data_->req_coin_cnt : 0;
}

void SecretLabPotionMaterialSlot::OnClickedSlot() {
    if (!data_) {
        return;
    }
    if (!canPut_) {
        UIManager::Instance().SetToastPopup(TableManager::Instance().GetString("secretlab_error_1"));
        return;
    }
    // The reward is checked before the popup opens, so a potion row that does not resolve to
    // exactly one reward is logged and goes no further.
    if (RewardInfo::CreateRewardList(data_->reward_id).size() != 1) {
        engine::Log::Error(kTag, "wrong reward data : " + std::to_string(data_->reward_id));
        return;
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupSoulSelect,
                                   Utils::ToParameter(UIPopupSoulSelect::eType::secretLabPotion, *data_), false);
}
