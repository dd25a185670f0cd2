/*
 * Shows mission progress in groups on a page with two views: a main view of group cells and a list
 * view of one group's achievements. The static rows in TableManager say which achievements exist,
 * while the records in DataManager hold the player's progress, and both are joined by achievement
 * id. Clicking a group cell sets the page's current group and builds the list; clicking a slot or
 * the receive-all button sends a network request. The answer handlers first change the stored
 * records, then rebuild the list from them, then book and show the rewards. That order matters
 * because the list is drawn from the stored records.
 */
#include "missions/UIAchievement.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "missions/MissionRewards.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "shop/UIPopupInappPackageInfo.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIAchievement";

std::string Count(int value) {
    return TextFormat::ToString(value, "N0");
}

// Returns a pointer into the table itself, or null for an id the table lacks. Server records can
// name such ids, so callers test the result before using it.
const TableManager::AchievementTableData* Row(int id) {
    const auto& rows = TableManager::Instance().achievementDataDic;
    const auto row = rows.find(id);
    return row != rows.end() ? &row->second : nullptr;
}

// Gives write access to the live record, so a change through the pointer is seen by the next list
// build or group refresh. Answer handlers look the record up by id when the answer arrives instead
// of holding a pointer across the request.
AchievementServerData* Stored(int id) {
    auto& stored = DataManager::Instance().achievementServerDataDic;
    auto record = stored.find(id);
    return record != stored.end() ? &record.value() : nullptr;
}

// The back button info is set again on each switch between main view and list, while the HUD state
// is set just once, when the page awakes.
void Hud(bool setState) {
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        if (setState) {
            hud->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
        }
        hud->SetBackButtonPreInfo();
    }
}

void Colour(const engine::Ref<engine::Label>& label, engine::Color colour) {
    if (engine::Label* live = label.Get()) {
        live->SetColor(colour);
    }
}

// Decides how MergeReceiveAll joins two gains of the same kind: counts of the types listed here
// are added up, for other types the larger count is kept.
bool IsCurrency(eRewardType type) {
    switch (type) {
        case eRewardType::Coin:
        case eRewardType::Heart:
        case eRewardType::PrincessCoin:
        case eRewardType::HonorCoin:
        case eRewardType::UpcycleCoin: return true;
        default: return false;
    }
}

}  // namespace

// ---- the completion figures ----

int UIAchievement::GetProcessivity(int type) {
    // The count runs over the table rows, so an achievement without a stored record still enlarges
    // the total and counts as not done. The cast drops the fraction: 2 of 3 done gives 66, and 100
    // needs every row of the group done.
    const auto& stored = DataManager::Instance().achievementServerDataDic;
    int rows = 0;
    int done = 0;
    for (const auto& [id, row] : TableManager::Instance().achievementDataDic) {
        if (static_cast<int>(row.GetGroup()) != type) {
            continue;
        }
        ++rows;
        const auto record = stored.find(id);
        if (record != stored.end() && Utils::ConvertYN(record->second.achieved_yn)) {
            ++done;
        }
    }
    // A group without rows must leave here, since zero divided by zero in floating point has no
    // value that can be cast to int.
    if (rows == 0) {
        return 0;
    }
    // Single precision, as the percent shown beside the stars is computed in the game.
    return static_cast<int>(static_cast<float>(done) / static_cast<float>(rows) * 100.0f);
}

engine::Color UIAchievement::GetAchievementColor(int type) {
    switch (type) {
        case 1: return Utils::HexToColor("5b5ba9");
        case 2: return Utils::HexToColor("a9825b");
        case 3: return Utils::HexToColor("a95b5b");
        case 4: return Utils::HexToColor("5ba970");
        case 5: return Utils::HexToColor("895ba9");
        case 6: return Utils::HexToColor("5b9da9");
        default: return engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
}

// Joins gains that match in both type and id, keeping the order of first appearance. Coin gains of
// 100 and 50 become one entry of 150; two gains of one non-currency item with counts 1 and 3
// become one entry of 3.
std::vector<RewardInfo> UIAchievement::MergeReceiveAll(const std::vector<RewardInfo>& gains) {
    std::vector<RewardInfo> merged;
    for (const RewardInfo& gain : gains) {
        const auto same = std::find_if(merged.begin(), merged.end(), [&gain](const RewardInfo& kept) {
            return kept.rewardType == gain.rewardType && kept.Id == gain.Id;
        });
        if (same == merged.end()) {
            merged.push_back(gain);
            continue;
        }
        if (IsCurrency(gain.rewardType)) {
            same->Count += gain.Count;
        } else {
            same->Count = std::max(same->Count, gain.Count);
        }
        // The first entry is the one kept, so a flag set on a later duplicate would be lost
        // without this. One new copy is enough to mark the merged entry as new.
        if (gain.rewardType == eRewardType::Wear) {
            same->isNew = same->isNew || gain.isNew;
            same->isNewCollectionWear = same->isNewCollectionWear || gain.isNewCollectionWear;
        }
    }
    return merged;
}

// ---- the group cell ----

int UIAchievementCategory::StarCount(int percent) {
    // Upper bounds are inclusive: 20 gives one star, 21 gives two, 80 gives four and 81 gives
    // five. A group at 0 percent still shows one star.
    if (percent <= 20) {
        return 1;
    }
    if (percent <= 40) {
        return 2;
    }
    if (percent <= 60) {
        return 3;
    }
    return percent <= 80 ? 4 : 5;
}

// The reward flag reads yes while a reward waits to be claimed and is set to "N" after the claim,
// so the mark goes out on the next Refresh once nothing in the group is waiting. Records without a
// table row have no known group and are skipped.
bool UIAchievementCategory::HasReward(int group) {
    for (const auto& [id, record] : DataManager::Instance().achievementServerDataDic) {
        const auto* row = Row(record.achievement_id);
        if (row == nullptr) {
            engine::Log::Warning(kTag, "can not found achievement id : " +
                                           std::to_string(record.achievement_id));
            continue;
        }
        if (static_cast<int>(row->GetGroup()) == group &&
            Utils::ConvertYN(record.achieved_reward_yn)) {
            return true;
        }
    }
    return false;
}

// The group must be stored first, because Refresh and OnClicked both read it.
void UIAchievementCategory::Set(int group) {
    type = group;
    Refresh();
}

void UIAchievementCategory::Refresh() {
    SetText(lbTitle, TableManager::Instance().GetStringAchievementCategory(type));
    const int percent = UIAchievement::GetProcessivity(type);
    const int shown = StarCount(percent);
    // Each star is switched on or off, so a repeated Refresh leaves none over from an earlier
    // percent. With three to show, indexes 0 to 2 are on.
    for (size_t i = 0; i < stars.size(); ++i) {
        SetShown(stars[i], static_cast<int>(i) < shown);
    }
    SetText(lbPercent, Count(percent) + "%");
    SetShown(newMark, HasReward(type));
}

void UIAchievementCategory::OnClicked() {
    if (auto* page = UIManager::Instance().GetCurrentPageInstance<UIAchievement>()) {
        page->OnClickedCategory(type);
    }
}

// ---- the achievement cell ----

std::string UIAchievementSlot::ProgressText(int current, int required) {
    // Only the required count decides the line break: 999 stays on one line, 1000 puts the second
    // number on the next line, however small the current count is.
    const std::string separator = required > 999 ? "/\n" : "/";
    return "(" + Count(current) + separator + Count(required) + ")";
}

void UIAchievementSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // Data of another type leaves the cell null, and OnClicked then refuses to send a claim.
    cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell) {
        return;
    }
    const AchievementServerData& record = cell->serverData;
    AchievementId = record.achievement_id;
    SetText(lbCanReceiveBtn, TableText::GetString("reward_receive"));
    SetText(lbProgressBtn, TableText::GetString("common_proceeding"));
    SetText(lbCompleteBtn, TableText::GetString("reward_receive"));
    SetText(lbRewardListBtn, TableText::GetString("common_rewardlist"));
    const TableManager& tables = TableManager::Instance();
    SetText(lbTitle, tables.GetStringAchievementTitle(AchievementId));
    SetText(lbDesc, tables.GetStringAchievementDesc(AchievementId));

    const bool achieved = Utils::ConvertYN(record.achieved_yn);
    const bool waiting = Utils::ConvertYN(record.achieved_reward_yn);
    // Exactly one of these three conditions holds for any record: claimable, claimed or still in
    // progress. OnClicked relies on the first button's state to decide whether a claim may be
    // sent.
    SetShown(objCanReceiveBtn, achieved && waiting);
    SetShown(objCompleteBtn, achieved && !waiting);
    SetShown(objProgressBtn, !achieved);

    const auto* row = Row(AchievementId);
    if (row == nullptr) {
        engine::Log::Error(kTag, "can not found achievement id : " + std::to_string(AchievementId));
        return;
    }
    SetText(lbProgress, ProgressText(record.current_cnt, row->required_cnt));
    const std::string rewardId = std::to_string(row->reward_id);
    if (!tables.rewardDataDic.contains(row->reward_id)) {
        engine::Log::Error(kTag, "can not found reward id : " + rewardId);
        return;
    }
    const auto picture = MissionRewards::TicketOrGoods(row->reward_id, kTag, "not matched reward count : ");
    if (!picture) {
        return;
    }
    // A ticket shows no count and offers the reward list button instead; other goods show their
    // count and hide that button.
    SetText(lbItemCount, picture->isTicket ? std::string() : picture->look.count);
    if (engine::Texture* texture = texItem.Get()) {
        texture->SetImage(picture->look.texture);
    }
    SetShown(objRewardListBtn, picture->isTicket);
}

void UIAchievementSlot::OnClicked() {
    engine::Log::Info(kTag, "OnClicked");
    if (!cell || !objCanReceiveBtn || !objCanReceiveBtn->ActiveSelf()) {
        return;
    }
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    // The handler captures the id alone, not the slot, because the slot may show another
    // achievement or be gone by the time the answer comes.
    const int id = AchievementId;
    NetworkManager::Instance().RequestAchievementResult(id, [id](const ParameterArray& results) {
        // Must come before the page is told, since OnReceivedReward rebuilds the list from the
        // stored records and would otherwise offer the same reward again.
        if (AchievementServerData* record = Stored(id)) {
            record->achieved_reward_yn = "N";
        }
        const RecvReward* reward = UIParam::Get<RecvReward>(results, 0);
        if (const auto* row = Row(id)) {
            const std::vector<RewardInfo> gains = RewardInfo::CreateRewardList2(reward);
            FirebaseLogManager::Instance().OnEventAchievementComplete(id, row->group_id, &gains);
        }
        if (auto* page = UIManager::Instance().GetCurrentPageInstance<UIAchievement>()) {
            page->OnReceivedReward(reward != nullptr ? *reward : RecvReward{});
        }
    });
}

void UIAchievementSlot::OnClickedRewardList() {
    engine::Log::Info(kTag, "OnClickedRewardList");
    const auto* row = Row(AchievementId);
    if (row == nullptr) {
        return;
    }
    UIManager::Instance().AddPopup(
        eUIPopup::UIPopupInappPackageInfo,
        Utils::ToParameter(UIPopupInappPackageInfo::eType::rewards, row->reward_id), true);
}

// ---- the page ----

void UIAchievement::OnAwake() {
    Hud(true);
    SetText(lbTitle, TableText::GetString("content_name_mission"));
    SetText(lbReceiveAll, TableText::GetString("common_receive_all"));
}

void UIAchievement::OnStart() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_book_open_01);
    SetShown(objMain, true);
    SetShown(objList, false);
    Hud(false);
    // Groups are numbered from 1, so the cell at index 0 gets group 1. The list's subject icons
    // follow the same numbering.
    for (size_t i = 0; i < uiCategories.size(); ++i) {
        if (UIAchievementCategory* category = uiCategories[i].Get()) {
            category->Set(static_cast<int>(i) + 1);
        }
    }
}

// The page keeps no separate view state: the active flag of the list object is the state, and
// OnClose depends on it. Code that switches views must therefore set both objMain and objList.
bool UIAchievement::IsListShown() const {
    return objList && objList->ActiveSelf();
}

bool UIAchievement::IsCompleteTab() const {
    return objListCompleteActive && objListCompleteActive->ActiveSelf();
}

// Works in two steps: from the list it goes back to the main view, and only from there does it
// close the page. The group cells are refreshed on the way back, because claims made in the list
// change their new marks.
void UIAchievement::OnClose() {
    if (!IsListShown()) {
        UIPage::OnClose();
        return;
    }
    SoundManager::Instance().PlaySFX(eSoundID::sfx_book_open_01);
    for (const auto& category : uiCategories) {
        if (UIAchievementCategory* live = category.Get()) {
            live->Refresh();
        }
    }
    SetShown(objMain, true);
    SetShown(objList, false);
    Hud(false);
}

void UIAchievement::OnClickedCategory(int idx) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_book_open_01);
    // Opening a group starts on the progress tab, which matches the list that RefreshList builds.
    // The current group has to be set before RefreshList, which takes title, colour, icon and rows
    // from it.
    SetShown(objListProgressActive, true);
    SetShown(objListCompleteActive, false);
    curType = idx;
    SetShown(objMain, false);
    SetShown(objList, true);
    RefreshList();
    Hud(false);
}

void UIAchievement::RefreshList() {
    SetText(lbListProgress, TableText::GetString("common_proceeding"));
    SetText(lbListComplete, TableText::GetString("txt_complete"));
    for (size_t i = 0; i < objListSubjectIcon.size(); ++i) {
        SetShown(objListSubjectIcon[i], static_cast<int>(i) + 1 == curType);
    }
    const engine::Color colour = GetAchievementColor(curType);
    SetText(lbListTitle, TableManager::Instance().GetStringAchievementCategory(curType));
    Colour(lbListTitle, colour);
    SetText(lbListPercent, Count(GetProcessivity(curType)) + "% " +
                               TableText::GetString("txt_complete"));
    Colour(lbListPercent, colour);
    SetAchievementList(false);
}

// Rebuilds the rows of the current group for one tab. The complete tab takes achieved records
// whose reward is claimed; the progress tab takes claimable ones and those still running. A record
// that is not achieved but has a waiting reward appears on neither.
void UIAchievement::SetAchievementList(bool complete) {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid != nullptr) {
        grid->ClearItem(false);
    }
    canRecieveCellDataList.clear();
    cellDataList.clear();
    for (const auto& [id, record] : DataManager::Instance().achievementServerDataDic) {
        const auto* row = Row(record.achievement_id);
        if (row == nullptr || static_cast<int>(row->GetGroup()) != curType) {
            continue;
        }
        const bool achieved = Utils::ConvertYN(record.achieved_yn);
        const bool waiting = Utils::ConvertYN(record.achieved_reward_yn);
        auto cell = std::make_shared<UIAchievementSlot::Cell>();
        // The cell holds a copy of the record, so later changes in the store reach the screen only
        // through another rebuild.
        cell->serverData = record;
        if (complete) {
            if (achieved && !waiting) {
                cellDataList.push_back(std::move(cell));
            }
        } else if (achieved && waiting) {
            canRecieveCellDataList.push_back(std::move(cell));
        } else if (!achieved && !waiting) {
            cellDataList.push_back(std::move(cell));
        }
    }
    if (grid != nullptr) {
        // Claimable cells go in ahead of the running ones, so they stand at the top of the
        // progress tab.
        for (const auto& cell : canRecieveCellDataList) {
            grid->AddItem(cell, false);
        }
        for (const auto& cell : cellDataList) {
            grid->AddItem(cell, false);
        }
        grid->UpdateAllCellData(true);
    }
    // On the complete tab the claimable list is always empty, so the button is hidden there. The
    // list is filled even without a grid, as OnClickedReceiveAll takes its ids from it.
    SetShown(objReceiveAll, !canRecieveCellDataList.empty());
}

void UIAchievement::OnClickedListProgress() {
    engine::Log::Info(kTag, "OnClickedListProgress");
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    // Pressing the tab that is already open plays the sound but does not rebuild the list.
    if (objListProgressActive && objListProgressActive->ActiveSelf()) {
        return;
    }
    SetShown(objListProgressActive, true);
    SetShown(objListCompleteActive, false);
    SetAchievementList(false);
}

void UIAchievement::OnClickedListComplete() {
    engine::Log::Info(kTag, "OnClickedListComplete");
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    if (IsCompleteTab()) {
        return;
    }
    SetShown(objListProgressActive, false);
    SetShown(objListCompleteActive, true);
    SetAchievementList(true);
}

void UIAchievement::ShowRewards(const std::vector<RewardInfo>& gains) {
    // The gains are booked before the popup is requested, so the player's goods do not depend on
    // the popup being shown.
    DataManager::Instance().OnGainedReward(&gains, true, false);
    if (gains.empty()) {
        return;
    }
    // The popup's callback may run after the page has gone, so it holds a reference that can be
    // tested instead of a bare pointer.
    engine::Ref<UIAchievement> self(this);
    UIManager::Instance().SetCommonRewardPopup(
        std::make_shared<std::vector<RewardInfo>>(gains), {},
        [self] {
            if (UIAchievement* live = self.Get()) {
                live->SetAchievementList(false);
            }
        },
        0, {}, true);
}

void UIAchievement::OnReceivedReward(const RecvReward& reward) {
    SetAchievementList(false);
    ShowRewards(RewardInfo::CreateRewardList2(&reward));
}

void UIAchievement::OnClickedReceiveAll() {
    if (canRecieveCellDataList.empty()) {
        return;
    }
    std::vector<int> claimed;
    // The ids are copied out because each rebuild clears the claimable list, and one may happen
    // before the answer arrives. The group is copied too, since the player can open another one
    // meanwhile.
    for (const auto& cell : canRecieveCellDataList) {
        claimed.push_back(cell->serverData.achievement_id);
    }
    engine::Ref<UIAchievement> self(this);
    const int group = curType;
    NetworkManager::Instance().RequestAchievementRewardAll(
        curType, [self, claimed, group](const ParameterArray& results) {
            // All records are marked before the list is rebuilt below, so none of the claimed rows
            // returns as claimable. The log takes each achievement's rewards from the table, while
            // the goods given to the player come from the server's answer.
            for (const int id : claimed) {
                if (AchievementServerData* record = Stored(id)) {
                    record->achieved_reward_yn = "N";
                }
                if (const auto* row = Row(id)) {
                    const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(row->reward_id);
                    FirebaseLogManager::Instance().OnEventAchievementComplete(id, group, &rewards);
                }
            }
            const auto* all = UIParam::Get<RecvAchievementResultAll>(results, 0);
            std::vector<RewardInfo> gains;
            if (all != nullptr) {
                // Each achievement's rewards are appended in the order of the answer, so the same
                // currency can occur several times here. MergeReceiveAll turns them into one entry
                // per type and id before they are booked and shown.
                for (const RecvReward& reward : all->reward_data) {
                    const std::vector<RewardInfo> one = RewardInfo::CreateRewardList2(&reward);
                    gains.insert(gains.end(), one.begin(), one.end());
                }
            }
            UIAchievement* live = self.Get();
            if (live == nullptr) {
                // The page went while the answer came: the goods are the player's all the same.
                const std::vector<RewardInfo> merged = MergeReceiveAll(gains);
                DataManager::Instance().OnGainedReward(&merged, true, false);
                return;
            }
            live->SetAchievementList(false);
            live->ShowRewards(MergeReceiveAll(gains));
        });
}
