/*
 * Fills the two temple popups and their list cells from the static tables. Each popup finds its
 * rows, wraps them in cell data and adds them to a reuse grid, and the slots take that data in
 * UpdateData and turn it into texts and a picture. The grid has to be initialised and cleared
 * before the rows go in, and is redrawn once after the last one. The table data is only read here.
 */
#include "academy/UITemplePopups.h"

#include <cmath>
#include <string>

#include "academy/GrowthRules.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "tables/TableText.h"
#include "ui/UIRefs.h"

using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIPopupSkillInfo";

TableManager& Tables() { return TableManager::Instance(); }
// The pattern asks for at most two decimals and drops trailing zeros, so 12.50 reads 12.5.
std::string Percent(const TableManager::GirlTempleForceData& force) {
    return TextFormat::ToString(GrowthRules::ForcePercent(force), "0.##");
}

}  // namespace

// Cell data of another type makes the cast null. The slot then keeps its old texts, and Index
// reports 0.
void GirlTempleSkillInfoSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    data_ = std::dynamic_pointer_cast<GirlTempleSkillInfoCellData>(cellData);
    if (!data_) {
        return;
    }
    const TableManager::GirlTempleForceData& force = data_->girlTempleForceData;
    SetText(skilllevellabel, std::to_string(force.level));
    const std::string p = Percent(force);
    // The girl's row names the text formats, and the same percentage goes into both the title and
    // the description.
    if (data_->girl != nullptr) {
        SetText(skillinfotitlelabel, Utils::CreateStringBuilderStrFormat(Text(data_->girl->force_popup_name_language), {p}));
        SetText(skilldesclabel, Utils::CreateStringBuilderStrFormat(Text(data_->girl->force_popup_des_language), {p}));
    }
}

void UIPopupSkillInfo::OnAwake() {
    UIPopup::OnAwake();
    SetText(titlelabel, Text("common_force_information"));
}

void UIPopupSkillInfo::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    if (reuseGrid) {
        reuseGrid->InitData();
        reuseGrid->ClearItem(true);
    }
    // A missing parameter searches for id 0. An id without a row leaves currentData null, and the
    // popup stops with its list already cleared.
    const auto girl = Tables().girlTempleClientDataDic.find(UIParam::GetOr<int>(param, 0, 0));
    currentData = girl != Tables().girlTempleClientDataDic.end() ? &girl->second : nullptr;
    if (currentData == nullptr) {
        return;
    }
    SetText(skilnamelabel, Text(currentData->force_name_language));
    SetText(skildesclabel, Text(currentData->force_common_des_language));
    if (skiltexture) {
        skiltexture->SetImage(ResourceManager::Instance().GetOtherIconTexture(currentData->force_icon, true));
    }
    // The force levels are reached in two steps, from the girl's id to her stage row and from that
    // row's force_id to the levels. A gap in either step is logged and leaves the header texts
    // without a list.
    const auto stage = Tables().girlTempleStageDic.find(currentData->id);
    if (stage == Tables().girlTempleStageDic.end()) {
        engine::Log::Error(kTag, "can not found girl id : " + std::to_string(currentData->id));
        return;
    }
    const auto force = Tables().girlTempleForceDic.find(stage->second.force_id);
    if (force == Tables().girlTempleForceDic.end()) {
        engine::Log::Error(kTag, "can not found force id : " + std::to_string(stage->second.force_id));
        return;
    }
    for (const auto& [level, row] : force->second) {
        // Levels below 2 are left out, so a force with levels 1 to 5 gives four cells.
        if (row.level < 2 || !reuseGrid) {
            continue;
        }
        auto cell = std::make_shared<GirlTempleSkillInfoCellData>();
        // The level row is copied into the cell, but girl stays a pointer into the client table,
        // which must therefore outlive the cells.
        cell->girlTempleForceData = row;
        cell->girl = currentData;
        reuseGrid->AddItem(cell, false);
    }
    if (reuseGrid) {
        reuseGrid->UpdateAllCellData(true);
    }
}

void LikeRewardSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    data_ = std::dynamic_pointer_cast<LikeRewardCellData>(cellData);
    if (!data_) {
        return;
    }
    const auto reward = Tables().rewardDataDic.find(data_->likeRewardData.reward_id);
    // A reward id without a row skips the picture and count, while the condition texts below are
    // still set.
    if (reward != Tables().rewardDataDic.end()) {
        SetRewardImg(reward->second);
    }
    SetText(rewardgetconditionlabel, Text("reward_condition_1"));
    SetText(rewardgetconditiondesclabel, Utils::CreateStringBuilderStrFormat(Text("reward_condition_2"),
                                                                             {data_->likeRewardData.level}));
}

// The order of the tests decides when a row holds several kinds. With 10 sapphire and 500 coin,
// the sapphire icon and 10 are shown. The wear branch sets no count and so keeps the initial 1.
void LikeRewardSlot::SetRewardImg(const TableManager::RewardData& row) {
    ResourceManager& resources = ResourceManager::Instance();
    ResourceManager::TexturePtr picture;
    int count = 1;
    if (row.sapphire != 0) {
        picture = resources.GetOtherIconTexture("common_hud_sapphire_icon", true);
        count = row.sapphire;
    } else if (row.coin != 0) {
        picture = resources.GetOtherIconTexture("common_hud_coin_icon", true);
        count = row.coin;
    } else if (row.princess_coin != 0) {
        picture = resources.GetOtherIconTexture("common_hud_princessCoin_icon", true);
        count = row.princess_coin;
    } else if (row.wear_id != 0) {
        picture = resources.GetWearIcon(row.wear_id);
    } else if (row.item_id != 0) {
        picture = resources.GetItemIcon(row.item_id, eIconSize::icon);
        count = row.item_cnt;
    } else if (row.heart != 0) {
        picture = resources.GetOtherIconTexture("common_hud_heart_icon", true);
        count = row.heart;
    }
    if (RewardImg) {
        RewardImg->SetImage(picture);
        // A row with none of these kinds has no picture, so the image is hidden. Slots are reused,
        // which is why the image must also be switched back on for the next row.
        RewardImg->Owner()->SetActive(picture != nullptr);
    }
    SetText(rewardcountlabel, TextFormat::ToString(count, "N0"));
}

void UIPopupLikeabilityReward::OnAwake() {
    UIPopup::OnAwake();
    SetText(titlelabel, Text("favorability_reward"));
    SetText(lbConfirmBtn, Text("common_confirm"));
}

void UIPopupLikeabilityReward::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    if (!reuseGrid) {
        return;
    }
    reuseGrid->InitData();
    reuseGrid->ClearItem(false);
    for (const auto& [level, row] : Tables().girlTempleLevelDataDic) {
        // A level with a reward id below 1 gets no cell.
        if (row.reward_id < 1) {
            continue;
        }
        auto cell = std::make_shared<LikeRewardCellData>();
        // The values are matched by position and all are ints, so this order must follow the
        // fields of LikeRewardData. A swap would still compile.
        cell->likeRewardData = {row.level, row.required_exp, row.total_exp, row.force_level, row.reward_id};
        reuseGrid->AddItem(cell, false);
    }
    reuseGrid->UpdateAllCellData(true);
}
