/*
 * Draws one reusable row of the rank-reward list. UpdateData accepts the cell data, Init picks the
 * fashion-week or academy path by kind, and that path sets frames, icons, labels and rewardId.
 * ShowRewards runs last because it builds the reward grid from rewardId. As a row is reused for
 * different data, both paths hide the icons they don't need as well as showing their own.
 */
#include "academy/UIFashionWeekRewardSlot.h"

#include "academy/AcademyRules.h"
#include "core/ResourceManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/UIFashionWeekRewardSlotItem.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

std::string RankText(int ranking) {
    return Utils::CreateStringBuilderStrFormat(Text("common_ranking_3"), {std::to_string(ranking)});
}

}  // namespace

void UIFashionWeekRewardSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto data = std::dynamic_pointer_cast<CellData>(cellData);
    // The cast gives null for missing data or another cell type. Those and unknown kinds drop
    // data_, so Index() returns 0 and Init, which dereferences data_ unchecked, is not reached.
    if (!data || (data->kind != 0 && data->kind != 1)) {
        data_.reset();
        return;
    }
    data_ = std::move(data);
    Init();
}

void UIFashionWeekRewardSlot::Init() {
    if (data_->kind == 0) {
        InitFashionWeek();
    } else {
        InitFashionAcademy();
    }
    ShowRewards();
}

// The enum value doubles as the index into rankIcons, so both must keep the same order: third is 2
// and shows rankIcons[2]. An empty optional hides them all.
void UIFashionWeekRewardSlot::ShowRankIcon(std::optional<eRankIcon> icon) {
    for (size_t i = 0; i < rankIcons.size(); ++i) {
        SetShown(rankIcons[i], icon && static_cast<size_t>(*icon) == i);
    }
}

// Writes only labels that are active in the hierarchy. Callers must therefore switch frames and
// icons first, or a label about to appear would miss its text.
void UIFashionWeekRewardSlot::SetRankLabels(const std::string& text) {
    for (const auto& label : rankLabels) {
        if (label && label->Owner()->ActiveInHierarchy()) {
            label->SetText(text);
        }
    }
}

void UIFashionWeekRewardSlot::InitFashionWeek() {
    const auto& rows = TableManager::Instance().fashionWeekRankRewardList;
    // The value is a position in the table's list, not a ranking, so 0 is valid and the list's
    // size is already out of range.
    if (data_->value < 0 || static_cast<size_t>(data_->value) >= rows.size()) {
        return;
    }
    const auto& row = rows[static_cast<size_t>(data_->value)];
    rewardId = row.reward_id;
    // Tier icons belong to the academy rows; a row reused from one would otherwise still show its
    // tier.
    for (const auto& tier : tierIcons) {
        SetShown(tier, false);
    }
    const int ranking = row.ranking;
    const bool top = ranking >= 1 && ranking <= 20;
    SetShown(objTopRankFrame, top);
    SetShown(objNormalRankFrame, !top);
    eRankIcon icon = eRankIcon::other;
    // Ranking 2 gives icon 1 (second), 7 gives fourthToTenth and 15 gives eleventhToTwentieth.
    // Ranking 0 and those above 20 keep other and the normal frame.
    if (ranking >= 1 && ranking <= 3) {
        icon = static_cast<eRankIcon>(ranking - 1);
    } else if (ranking >= 4 && ranking <= 10) {
        icon = eRankIcon::fourthToTenth;
    } else if (ranking >= 11 && ranking <= 20) {
        icon = eRankIcon::eleventhToTwentieth;
    }
    ShowRankIcon(icon);
    // Ranking 0 marks a percentile row, labelled from rank_rate instead of a rank number.
    SetRankLabels(ranking == 0 ? Utils::CreateStringBuilderStrFormat(Text("common_ranking_2"),
                                                                     {std::to_string(row.rank_rate)})
                               : RankText(ranking));
}

void UIFashionWeekRewardSlot::InitFashionAcademy() {
    const int id = data_->value;
    const auto& map = TableManager::Instance().fashionAcademyTierMapDataDic;
    const auto row = map.find(id);
    // An id without a row sets 0, so that the reward of the row shown before is not carried over.
    rewardId = row != map.end() ? row->second.reward_id : 0;
    SetShown(objTopRankFrame, id >= 1 && id <= 3);
    SetShown(objNormalRankFrame, !(id >= 1 && id <= 3));
    ShowRankIcon(id >= 1 && id <= 3 ? std::optional(static_cast<eRankIcon>(id - 1))
                                    : std::optional(eRankIcon::other));
    // Ids from kFirstTierRow on stand for tiers; lower ones are rank numbers and are labelled with
    // the id itself.
    const bool tier = id >= AcademyRules::kFirstTierRow;
    SetShown(tierIcons[static_cast<size_t>(eTierIcon::fourthToTenth)], false);
    SetShown(tierIcons[static_cast<size_t>(eTierIcon::eleventhToTwentieth)], false);
    // The academy uses only the last tier icon, with the tier's picture set below. It is switched
    // before the labels are written, since SetRankLabels skips inactive ones.
    SetShown(tierIcons[static_cast<size_t>(eTierIcon::other)], tier);
    if (!tier) {
        SetRankLabels(RankText(id));
        return;
    }
    const int tierNumber = row != map.end() ? row->second.tier : 0;
    const int step = row != map.end() ? row->second.tier_step : 0;
    // The inner call puts the tier number into the tier text, and the outer one appends the step:
    // tier 3, step 2 gives the text for tier 3, a space and "2". Without a row both numbers are 0.
    SetRankLabels(Utils::CreateStringBuilderStrFormat(
        "{0} {1}", {Utils::CreateStringBuilderStrFormat(Text("rank_tier_{0}"), {std::to_string(tierNumber)}),
                    std::to_string(step)}));
    if (engine::Texture* texture = texOtherTier.Get()) {
        if (const std::optional<int> icon = AcademyRules::TierIconIndex(id)) {
            texture->SetImage(ResourceManager::Instance().GetTierTexture(*icon, eIconSize::icon));
        }
    }
}

void UIFashionWeekRewardSlot::ShowRewards() {
    if (!TableManager::Instance().rewardDataDic.contains(rewardId)) {
        engine::Log::Error("UIFashionWeekRewardSlot", "Can not found reward id : " + std::to_string(rewardId));
        return;
    }
    UIReuseGrid* grid = rewardGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    for (const RewardInfo& reward : RewardInfo::CreateRewardList(rewardId)) {
        auto cell = std::make_shared<UIFashionWeekRewardSlotItem::CellData>();
        // Each cell gets its own shared copy, because the list being looped over is a temporary
        // that ends with the loop.
        cell->data = std::make_shared<RewardInfo>(reward);
        grid->AddItem(cell, false);
    }
    // Items are added with false and the grid is updated once after the last, not once per reward.
    grid->UpdateAllCellData(true);
    if (engine::GameObject* touch = grid->Owner()->FindChild("Touch_Panel")) {
        touch->SetActive(false);
    }
}
