/*
 * Fills the raid's two reward popups from the reward tables and the club's scores. The list popup
 * has a daily tab, with a row for each point tier and its package, and a weekly tab that pages
 * through ranking levels with a progress bar. Its weekly methods share currWeeklyRank and
 * weeklyRewardMaxLevel, and the maximum has to be computed before the bar or the arrows use it.
 * The tier popup shows what yesterday's score earned, and its confirm button sends the raid page
 * on to the next waiting reward.
 */
#include "club/UIClubRaidRewards.h"

#include <memory>

#include "club/ClubRaidRules.h"
#include "club/UIClubRaid.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "tables/TableText.h"
#include "ui/ClubView.h"
#include "ui/UIFashionWeekRewardSlotItem.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

using ClubView::Say;
using ClubView::Show;

namespace {

const TableManager& Tables() {
    return TableManager::Instance();
}

int WeekScore() {
    return DataManager::Instance().serverClubData.detail.club_weekly_boss_reward_exp;
}

// Collects a package's rows by scanning the whole list and keeps their table order. An id that no
// row carries gives an empty vector.
std::vector<TableManager::RewardPackageData> PackageRows(int packageId) {
    std::vector<TableManager::RewardPackageData> rows;
    for (const auto& row : Tables().rewardPackageList) {
        if (row.package_id == packageId) {
            rows.push_back(row);
        }
    }
    return rows;
}

void SetCaption(const engine::Ref<CustomButton>& button, const std::string& text) {
    if (button && button->m_Label) {
        button->m_Label->SetText(text);
    }
}

}  // namespace

// ---- a tier row ----

void ClubRaidPoinRewardSlot::SetSlot(int index, const std::vector<TableManager::RewardPackageData>& rows) {
    // The text keys count the other way round from the slots: index 0 uses the key ending in 4,
    // index 3 the one ending in 1. This mirrors the position SetPointReward derives from the tier
    // id, so both must change together.
    Say(pointRangeLabel, Text("club_star_audition_compensation_daily_score_" + std::to_string(4 - index)));
    for (size_t i = 0; i < pointRangeObjArr.size(); ++i) {
        Show(pointRangeObjArr[i], static_cast<int>(i) == index);
    }
    if (!rewardGrid) {
        return;
    }
    rewardGrid->ClearItem(false);
    for (const auto& row : rows) {
        auto cell = std::make_shared<UIFashionWeekRewardSlotItem::CellData>();
        // A ticket is shown as the item it yields, with the low end as the count. maxValue carries
        // the high end only for a real range: 3 to 5 gives count 3 and maxValue 5, while 3 to 3
        // gives maxValue 0.
        if (static_cast<eRewardType>(row.reward_type) == eRewardType::ItemTicket) {
            const ClubRules::TicketRange range = ClubRaidRules::PackageTicketRange(row);
            cell->data = std::make_shared<RewardInfo>(eRewardType::Item, range.low, range.itemId, false);
            cell->maxValue = range.low == range.high ? 0 : range.high;
        } else {
            cell->data = std::make_shared<RewardInfo>(static_cast<eRewardType>(row.reward_type), row.reward_cnt,
                                                      row.reward_value, false);
        }
        rewardGrid->AddItem(cell, false);
    }
    rewardGrid->UpdateAllCellData(true);
}

// ---- the reward list ----

void UIPopupClubRaidRewardList::OnAwake() {
    UIPopup::OnAwake();
    Say(titleLabel, Text("club_star_audition_reward_popup_title"));
    Say(descLabel, Text("club_star_audition_compensation_rank_des"));
    Say(weeklyRewardLevelDescLabel, Text("club_star_audition_compensation_lv"));
}

// A PopupData from the caller decides the tab and the level. Without one the popup opens on the
// daily tab, with the level that fits the club's weekly score.
void UIPopupClubRaidRewardList::SetData(const ParameterArray& param) {
    const int level = ClubRaidRules::WeeklyLevelToShow(Tables().clubBossRankLevelDic, WeekScore());
    if (const auto* given = UIParam::Get<PopupData>(param, 0)) {
        popupData = *given;
    } else {
        popupData = PopupData{true, level};
    }
    SetCaption(dailyRewardTabBtn, Text("club_star_audition_compensation_daily"));
    SetCaption(weeklyRewardTabBtn, Text("club_star_audition_compensation_rank_ranking_prize"));
    OnClickRewardTab(popupData.isDailyTab ? 1 : 0);
    SetPointReward();
    SetUIWeeklyReward(popupData.currWeeklyRank);
}

// Id 1 is the daily tab and 0 the weekly one. The tab marks and their contents are switched
// together, so just one side is visible for either id.
void UIPopupClubRaidRewardList::OnClickRewardTab(int id) {
    popupData.isDailyTab = id == 1;
    Show(dailyTabOn, id == 1);
    Show(dailyRewardObj, id == 1);
    Show(weeklyTabOn, id == 0);
    Show(weeklyRewardObj, id == 0);
}

void UIPopupClubRaidRewardList::SetPointReward() {
    // Gathered once per package id, so tiers that share a package don't scan the reward list
    // again.
    tsl::ordered_map<int, std::vector<TableManager::RewardPackageData>> packages;
    for (const auto& [id, tier] : Tables().clubBossPointRewardDic) {
        if (!packages.contains(tier.package_reward_id)) {
            packages[tier.package_reward_id] = PackageRows(tier.package_reward_id);
        }
    }
    for (const auto& [id, tier] : Tables().clubBossPointRewardDic) {
        // Places the highest tier first: tier 4 goes to slot 0 and tier 1 to slot 3. Ids that fall
        // outside the slot array are skipped.
        const int position = 4 - tier.id;
        if (position >= 0 && position < static_cast<int>(pointRewardSlotArr.size()) &&
            pointRewardSlotArr[static_cast<size_t>(position)]) {
            pointRewardSlotArr[static_cast<size_t>(position)]->SetSlot(position, packages[tier.package_reward_id]);
        }
    }
}

// Computed once, with -1 meaning not yet done. An empty table leaves 0, which also counts as
// computed.
void UIPopupClubRaidRewardList::ComputeMaxLevel() {
    if (weeklyRewardMaxLevel != -1) {
        return;
    }
    weeklyRewardMaxLevel = 0;
    for (const auto& [id, row] : Tables().clubBossRankRewardDic) {
        weeklyRewardMaxLevel = row.reward_level;
    }
}

// Redraws the weekly tab for one level. The maximum comes first because both the bar and the right
// arrow compare against it.
void UIPopupClubRaidRewardList::SetUIWeeklyReward(int level) {
    ComputeMaxLevel();
    SetUIWeeklyRewardLevel(level);
    for (const auto& [id, row] : Tables().clubBossRankRewardDic) {
        // Rankings start at 1 and the slots at 0, so first place fills slot 0. Rows of other
        // levels, or ranked beyond the slots, are passed over.
        const int position = row.ranking - 1;
        if (row.reward_level == level && position >= 0 && position < static_cast<int>(weeklyRewardArr.size()) &&
            weeklyRewardArr[static_cast<size_t>(position)]) {
            weeklyRewardArr[static_cast<size_t>(position)]->SetRewardData(row.reward_id);
        }
    }
    popupData.currWeeklyRank = level;
    Say(weeklyRewardLevelLabel, std::to_string(level));
    // Each arrow disappears at its end of the range: with a maximum of 5, level 5 hides the right
    // one and level 1 the left one.
    Show(rightArrowOn, level != weeklyRewardMaxLevel);
    Show(leftArrowOn, level != 1);
}

// Measures the club's weekly score against the level being viewed, not just the one it has
// reached, so paging with the arrows changes the bar too. At the top the label gives the maximum
// text in place of score and need.
void UIPopupClubRaidRewardList::SetUIWeeklyRewardLevel(int target) {
    const ClubRaidRules::WeeklyBar bar =
        ClubRaidRules::WeeklyLevelBar(Tables().clubBossRankLevelDic, WeekScore(), target, weeklyRewardMaxLevel);
    if (weeklyRewardScoreFill) {
        weeklyRewardScoreFill->SetColor(bar.full ? sliderMaxColor : engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
    if (weeklyRewardScoreSlider) {
        weeklyRewardScoreSlider->SetValue(bar.fill);
    }
    Say(weeklyRewardLevelScoreLabel,
        bar.top ? Text("txt_max_level") : TextFormat::Format("{0}/{1}", {bar.score, bar.need}));
}

// Id 1 goes up a level and any other id goes down. At either end the method returns before
// changing anything, so the level stays between 1 and the maximum.
void UIPopupClubRaidRewardList::OnClickWeeklyRankArrow(int id) {
    ComputeMaxLevel();
    int level = popupData.currWeeklyRank;
    if (id == 1) {
        if (level == weeklyRewardMaxLevel) {
            return;
        }
        ++level;
    } else {
        if (level == 1) {
            return;
        }
        --level;
    }
    popupData.currWeeklyRank = level;
    SetUIWeeklyReward(level);
}

// ---- yesterday's tier reward ----

void UIPopupClubRaidTierReward::OnAwake() {
    UIPopup::OnAwake();
    Say(titleLabel, Text("club_star_audition_compensation_daily"));
    Say(rewardTitleLabel, Text("club_star_audition_grade_randome_title"));
    Say(rewardDescLabel, Text("club_star_audition_grade_randome_des"));
    Say(confirmButttonLabel, Text("common_confirm"));
}

std::string UIPopupClubRaidTierReward::GetIconName(int tierId) {
    return ClubRaidRules::TierIconName(tierId);
}

// Works from the previous day's points, not today's score, since this reward is for a day already
// closed. The badge and the package are both derived from that one score.
void UIPopupClubRaidTierReward::SetData(const ParameterArray&) {
    const int score = DataManager::Instance().serverClubData.detail.prev_day_boss_reward_point;
    const auto tier = ClubRaidRules::PointTier(Tables().clubBossPointRewardDic, score);
    const std::string icon = UIClubRaid::GetPointTierIconName(score);
    if (tierTexture) {
        tierTexture->SetImage(icon.empty() ? nullptr : ResourceManager::Instance().GetOtherIconTexture(icon, true));
    }
    // A score that reaches no tier looks up package id 0, and every slot is hidden if that finds
    // no rows.
    const std::vector<TableManager::RewardPackageData> rows = PackageRows(tier ? tier->package_reward_id : 0);
    // Hides the slots the package doesn't fill. The count and texture arrays may be shorter than
    // the names, so an index past their end passes an empty reference in place of an element.
    for (size_t k = 0; k < rewardNameArr.size(); ++k) {
        Show(rewardNameArr[k], k < rows.size());
        Show(rewardCountLabelArr.size() > k ? rewardCountLabelArr[k] : engine::Ref<engine::Label>{}, k < rows.size());
        Show(rewardTextureArr.size() > k ? rewardTextureArr[k] : engine::Ref<engine::Texture>{}, k < rows.size());
    }
    for (size_t k = 0; k < rows.size() && k < rewardNameArr.size(); ++k) {
        const auto& row = rows[k];
        RewardInfo::UIData shown;
        std::string count = std::to_string(row.reward_cnt);
        if (static_cast<eRewardType>(row.reward_type) == eRewardType::ItemTicket) {
            const ClubRules::TicketRange range = ClubRaidRules::PackageTicketRange(row);
            shown = RewardInfo::GetRewardUIData(eRewardType::Item, range.itemId, eIconSize::icon);
            // A range is written out, so 3 to 5 reads "3-5", and a fixed amount stays a single
            // number.
            count = range.low == range.high ? std::to_string(range.low)
                                            : TextFormat::Format("{0}-{1}", {range.low, range.high});
        } else {
            shown = RewardInfo::GetRewardUIData(static_cast<eRewardType>(row.reward_type), row.reward_value,
                                                eIconSize::icon);
        }
        Say(rewardNameArr[k], shown.name);
        if (k < rewardCountLabelArr.size()) {
            Say(rewardCountLabelArr[k], count);
        }
        if (k < rewardTextureArr.size() && rewardTextureArr[k]) {
            rewardTextureArr[k]->SetImage(shown.texture);
        }
    }
}

void UIPopupClubRaidTierReward::OnClickConfirm() {
    // CheckReward cleared the daily flag before opening this popup, so calling it again moves on
    // to a waiting ranking reward. If another page is current by now, the popup simply closes.
    if (auto* raid = UIManager::Instance().GetCurrentPageInstance<UIClubRaid>()) {
        raid->CheckReward();
    }
    OnClose();
}
