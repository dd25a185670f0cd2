/*
 * Fills the periodic-mission popup from the server store and the static tables, and claims its
 * rewards. SetData and a tab click both lead to InitData, which builds the mission list before the
 * goal cells because the points counted from the list drive the bar. A claim from a mission cell,
 * a goal cell or the receive-all button takes one path: a request, GetRewardInfos to apply the
 * goods to the player data, the shared reward popup, then RefreshAction to reload the store and
 * reopen the popup. Answers arrive later, so their callbacks hold copied values or a reference
 * that is checked before use.
 */
#include "missions/UIPopupDailyMission.h"

#include <algorithm>
#include <string>

#include <boost/json.hpp>

#include "analytics/AnalyticsTool.h"
#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "core/eWealthType.h"
#include "engine/log.h"
#include "missions/MissionSideMenu.h"
#include "net/NetworkManager.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "tables/eUserItemType.h"
#include "ui/AchievementEventManager.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIPopupDailyMission";

// Mission progress and reward amounts in both cell types go through this one format, so they look
// alike.
std::string Count(int value) {
    return TextFormat::ToString(value, "N0");
}

// A reference that yields no widget is skipped, so callers need no check of their own. A null
// image is passed on as it is; a caller that wants to keep the old picture tests for null first.
void SetImage(const engine::Ref<engine::Texture>& texture,
              std::shared_ptr<const engine::TextureAsset> image) {
    if (engine::Texture* live = texture.Get()) {
        live->SetImage(std::move(image));
    }
}

void SetSlider(const engine::Ref<engine::Slider>& slider, float value) {
    if (engine::Slider* live = slider.Get()) {
        live->SetValue(value);
    }
}

// Two server flags make three states. Cleared and waiting is claimable, cleared and not waiting is
// already claimed, and not cleared is in progress whatever the reward flag says. The waiting flag
// therefore counts only together with this one.
bool Cleared(const ServerDailyMissionData& mission) {
    return Utils::ConvertYN(mission.cleared_yn);
}
bool Waiting(const ServerDailyMissionData& mission) {
    return Utils::ConvertYN(mission.reward_yn);
}

// Reopens the popup on `group` after a claim's reward popup: the store is reloaded first, so the
// list shows what the server now holds.
UIAction RefreshAction(int group) {
    // The work is returned as an action so that it can run after the reward popup. The group is
    // captured by value because the popup that started the claim may no longer exist by then.
    return [group] {
        // An answer without a JSON value leaves the store as it was, but the popup is still opened
        // again on the group.
        NetworkManager::Instance().RequestDailyMissionList([group](const ParameterArray& results) {
            if (const auto* answer = UIParam::Get<boost::json::value>(results, 0)) {
                DataManager::Instance().InitDailyMissionData(*answer);
            }
            // Everything from here on runs after the store was refilled. The new popup builds its
            // list from that store, so opening it earlier would show the mission just claimed as
            // still claimable.
            MissionSideMenu::UpdateNewMarkAll();
            AchievementEventManager::Instance().MissionPopupForcedTermination();
            UIManager::Instance().AddPopup(eUIPopup::UIPopupDailyMission,
                                           Utils::ToParameter(group), false);
        });
    };
}

// The list is copied into a shared pointer, so the reward popup doesn't depend on the caller's
// vector. An empty list is passed on too, which keeps the reload attached even when the answer
// held no goods.
void ShowRewards(const std::vector<RewardInfo>& rewards, int group) {
    UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(rewards),
                                               {}, RefreshAction(group), 0, {}, true);
}

// A mission claim's rewards shown, then the claim logged: the ids taken and the group's quest.
void ShowClaimed(const ParameterArray& results, const std::vector<RewardInfo>& rewards, int group) {
    ShowRewards(rewards, group);
    // The first result holds the claimed ids and the second the JSON answer, which the caller has
    // already turned into rewards. Without ids the first log entry is left out and the completion
    // event is still sent.
    if (const auto* ids = UIParam::Get<std::vector<int>>(results, 0)) {
        AnalyticsTool::DailyMission(*ids);
    }
    FirebaseLogManager::Instance().OnEventDailyMissionComplete(group, &rewards);
}

}  // namespace

// ---- the mission cell ----

void DailyMissionitemSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // The cast gives null for cell data of another type. The member is then null as well, so a
    // later click on this slot returns at once.
    cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell) {
        return;
    }
    const ServerDailyMissionData& mission = cell->data;
    SetText(ReceiveButtonLabel, TableText::GetString("reward_receive"));
    SetText(ReceivedButtonLabel, TableText::GetString("reward_complete"));
    SetText(ProgressButtonLabel, TableText::GetString("common_proceeding"));
    // Exactly one of the three buttons is shown. A mission with cleared Y and reward Y shows the
    // receive button, Y and N the received one, and N the progress one.
    const bool cleared = Cleared(mission);
    SetShown(ReceiveButton, cleared && Waiting(mission));
    SetShown(ReceivedButton, cleared && !Waiting(mission));
    SetShown(ProgressButton, !cleared);

    const TableManager& tables = TableManager::Instance();
    SetText(MissionTitle, tables.GetStringDailyMissionDesc(mission.mission_id));
    SetImage(missionGroupTexture, UIPopupDailyMission::GetMissionGroupIcon(cell->group));
    const auto row = tables.dailyMissionDic.find(mission.mission_id);
    if (row == tables.dailyMissionDic.end()) {
        return;
    }
    const auto& table = row->second;
    SetText(missionGroupCountLabel, std::to_string(table.clear_point));
    SetText(MissionCount, Count(mission.current_cnt) + "/" + Count(table.clear_cnt));
    // The guard avoids a division by zero, and the casts keep the fraction: 3 of 5 gives 0.6,
    // where integer division would give 0.
    SetSlider(progressSlider, table.clear_cnt > 0 ? static_cast<float>(mission.current_cnt) /
                                                        static_cast<float>(table.clear_cnt)
                                                  : 0.0f);
    const auto reward = tables.rewardDataDic.find(table.reward_id);
    if (reward == tables.rewardDataDic.end()) {
        engine::Log::Error(kTag, "can not found reward id : " + std::to_string(table.reward_id));
        return;
    }
    const auto& r = reward->second;
    ResourceManager& resources = ResourceManager::Instance();
    std::shared_ptr<const engine::TextureAsset> icon;
    std::string count;
    // A cell has room for one reward, so the first positive field in this order wins. A row with
    // 500 coins and 3 hearts shows the coins alone.
    if (r.sapphire > 0) {
        icon = resources.GetOtherIconTexture("common_hud_sapphire_icon", true);
        count = Count(r.sapphire);
    } else if (r.coin > 0) {
        icon = resources.GetOtherIconTexture("common_hud_coin_icon", true);
        count = Count(r.coin);
    } else if (r.princess_coin > 0) {
        icon = resources.GetOtherIconTexture("common_hud_princessCoin_icon", true);
        count = Count(r.princess_coin);
    } else if (r.wear_id > 0) {
        icon = RewardInfo::GetRewardUIData(eRewardType::Wear, r.wear_id, eIconSize::icon).texture;
        count = "1";
    } else if (r.star3_wear_ticket > 0) {
        count = "1";
    } else if (r.item_id > 0) {
        icon = RewardInfo::GetRewardUIData(eRewardType::Item, r.item_id, eIconSize::icon).texture;
        count = Count(r.item_cnt);
    } else if (r.heart > 0) {
        icon = resources.GetOtherIconTexture("common_hud_heart_icon", true);
        count = Count(r.heart);
    } else if (r.honor_coin > 0) {
        icon = resources.GetOtherIconTexture("common_hud_honorCoin_icon", true);
        count = Count(r.honor_coin);
    }
    SetText(ItemCount, count);
    // The count is already written at this point; without an icon the picture stays untouched and
    // the reward id is logged.
    if (icon == nullptr) {
        engine::Log::Error(kTag, "tex2D = null");
        engine::Log::Error(kTag, "reward_id : " + std::to_string(table.reward_id));
        return;
    }
    SetImage(ItemImg, icon);
}

// Sends a list of one id through the same request as the receive-all button, so both claims are
// answered and shown in the same way.
void DailyMissionitemSlot::OnClickRecieveItem() {
    if (!cell) {
        return;
    }
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    const int group = cell->group;
    // The reference stands in for a raw pointer to this slot, which could dangle if the slot is
    // destroyed before the answer comes.
    engine::Ref<DailyMissionitemSlot> self(this);
    NetworkManager::Instance().RequestGetDailyMissionReward(
        {cell->data.mission_id}, [self, group](const ParameterArray& results) {
            // Only the button swap depends on the slot. The rewards below are applied and shown
            // even when it is gone.
            if (DailyMissionitemSlot* live = self.Get()) {
                SetShown(live->ReceiveButton, false);
                SetShown(live->ReceivedButton, true);
            }
            const auto* answer = UIParam::Get<boost::json::value>(results, 1);
            // The goods lie under "msg". If the answer is missing, is no object or lacks that key,
            // a null value goes to GetRewardInfos, which returns an empty list.
            const auto* msg = answer != nullptr && answer->is_object()
                                  ? answer->as_object().if_contains("msg")
                                  : nullptr;
            ShowClaimed(results,
                        UIPopupDailyMission::GetRewardInfos(msg ? *msg : boost::json::value{}),
                        group);
        });
}

// ---- the goal cell ----

void DailyMissionRewardSlot::UpdateData(const Cell& data) {
    // Kept by value because OnClicked needs the step, the group and both flags later, and the
    // caller's cell is a local variable.
    cell = data;
    SetText(lbRequirePoint, std::to_string(cell.requiredCount));
    if (engine::Texture* icon = texPointIcon.Get()) {
        icon->SetImage(UIPopupDailyMission::GetMissionGroupIcon(cell.missionGroup));
    }
    // The mark means cleared with the reward still waiting, the other object cleared with it
    // taken. A goal that is not cleared shows neither.
    SetShown(objNewMark, cell.isCleared && cell.hasReward);
    SetShown(objRecievedReward, cell.isCleared && !cell.hasReward);
    const TableManager& tables = TableManager::Instance();
    const auto reward = tables.rewardDataDic.find(cell.rewardId);
    if (reward == tables.rewardDataDic.end()) {
        engine::Log::Error(kTag, "can not found reward id : " + std::to_string(cell.rewardId));
        return;
    }
    const auto& r = reward->second;
    ResourceManager& resources = ResourceManager::Instance();
    std::shared_ptr<const engine::TextureAsset> icon;
    int count = 0;
    // Sets icon and count together for the currencies; both are captured by reference, so each
    // branch below needs a single call.
    const auto wealth = [&](eWealthType type, int amount) {
        icon = resources.GetWealthIcon(type, eIconSize::icon);
        count = amount;
    };
    // As in the mission cell, the first positive field decides. A wear, a star-3 ticket and an
    // item ticket count as 1, while an item shows its own count.
    if (r.sapphire > 0) {
        wealth(eWealthType::free_sapphire, r.sapphire);
    } else if (r.coin > 0) {
        wealth(eWealthType::coin, r.coin);
    } else if (r.princess_coin > 0) {
        wealth(eWealthType::princess_coin, r.princess_coin);
    } else if (r.wear_id > 0) {
        icon = RewardInfo::GetRewardUIData(eRewardType::Wear, r.wear_id, eIconSize::icon).texture;
        count = 1;
    } else if (r.star3_wear_ticket > 0) {
        count = 1;
    } else if (r.item_id > 0) {
        icon = RewardInfo::GetRewardUIData(eRewardType::Item, r.item_id, eIconSize::icon).texture;
        count = r.item_cnt;
    } else if (r.item_ticket > 0) {
        icon = RewardInfo::GetRewardUIData(eRewardType::Item, r.item_ticket, eIconSize::icon).texture;
        count = 1;
    } else if (r.heart > 0) {
        wealth(eWealthType::heart, r.heart);
    } else if (r.honor_coin > 0) {
        wealth(eWealthType::honor_coin, r.honor_coin);
    }
    SetText(lbItemCount, Count(count));
    if (icon != nullptr) {
        if (engine::Texture* item = texItem.Get()) {
            item->SetImage(icon);
        }
    }
}

void DailyMissionRewardSlot::OnClicked() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    // A locked or already claimed goal stops here, after the click sound, and sends nothing.
    if (!cell.hasReward || !cell.isCleared) {
        return;
    }
    // The callback captures just the group and never this slot, so it stays valid if the popup
    // closes while the request is under way.
    const int group = cell.missionGroup;
    NetworkManager::Instance().RequestDailyMissionGoalGetItem(
        cell.step, cell.missionGroup, [group](const ParameterArray& results) {
            const auto* answer = UIParam::Get<boost::json::value>(results, 1);
            const auto* msg = answer != nullptr && answer->is_object()
                                  ? answer->as_object().if_contains("msg")
                                  : nullptr;
            // The goal's answer is one reward object; the claims' reader takes a list of them.
            boost::json::object wrapped{
                {"reward_data", boost::json::array{msg ? *msg : boost::json::value{}}}};
            ShowRewards(UIPopupDailyMission::GetRewardInfos(wrapped), group);
        });
}

// ---- the popup ----

void UIPopupDailyMission::OnAwake() {
    UIPopup::OnAwake();
    SetText(lbTitle, TableText::GetString("content_name_daymission"));
    // The tab arrays are indexed by group minus one: 0 is the daily tab, 1 the weekly and 2 the
    // monthly.
    SetText(missionGroupBtnLabelArr[0], TableText::GetString("mission_category_daily"));
    SetText(missionGroupBtnLabelArr[1], TableText::GetString("mission_category_weekly"));
    SetText(missionGroupBtnLabelArr[2], TableText::GetString("mission_category_monthly"));
    SetText(rewardAllRecvBtnLabel, TableText::GetString("common_receive_all"));
}

void UIPopupDailyMission::SetData(const ParameterArray& param) {
    if (const int* group = UIParam::Get<int>(param, 0)) {
        selectedMissionGroup = *group;
    }
    InitData();
}

// Rebuilds the whole view for the selected group from the store, without a request. Opening the
// popup and changing the tab both come through here, so it has to reset whatever the previous
// group left behind.
void UIPopupDailyMission::InitData() {
    const auto& store = DataManager::Instance().serverDailyMissionData;
    // A mismatch is only logged. SetGoalData copes with it by showing a goal that has no server
    // record as locked.
    if (TableManager::Instance().dailyMissionGoalDic.size() != store.goalRewardList.size()) {
        engine::Log::Warning(kTag,
                             "table mission goal count is different with server mission goal data");
    }
    // The marks are switched off here because the two methods below only ever switch them on. With
    // group 2 selected, the inactive look is shown on indexes 0 and 2 and hidden on 1.
    for (int i = 0; i < kGroups; ++i) {
        SetShown(newMarkArr[static_cast<size_t>(i)], false);
        SetShown(missionGroupInactiveArr[static_cast<size_t>(i)], i + 1 != selectedMissionGroup);
    }
    if (engine::Texture* icon = currPointTexture.Get()) {
        icon->SetImage(GetMissionGroupIcon(selectedMissionGroup));
    }
    // The order matters: this call counts collectedPoint, SetGoalData turns it into progressValue,
    // and the label and slider then show both.
    SetMissionData();
    SetGoalData();
    SetText(currPointLabel, std::to_string(collectedPoint));
    SetSlider(pointSlider, progressValue);
}

// Walks all groups once, because a tab's mark depends on missions that are not listed, and fills
// the list, the claimable ids and the points for the selected group alone.
void UIPopupDailyMission::SetMissionData() {
    // Points and ids are gathered afresh on each run; without the reset a tab change would add the
    // new group's values to the old ones.
    collectedPoint = 0;
    canRewardMissionList.clear();
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid != nullptr) {
        grid->ClearItem(false);
    }
    // Claimable cells go straight into the grid during the loop. These two lists hold back the
    // others so that they can follow in order.
    std::vector<std::shared_ptr<DailyMissionitemSlot::Cell>> inProgress;
    std::vector<std::shared_ptr<DailyMissionitemSlot::Cell>> done;
    const TableManager& tables = TableManager::Instance();
    for (const auto& [id, mission] : DataManager::Instance().serverDailyMissionData.missionDic) {
        const auto row = tables.dailyMissionDic.find(id);
        if (row == tables.dailyMissionDic.end()) {
            engine::Log::Error(kTag, "can not found mission id : " + std::to_string(id));
            continue;
        }
        const int group = row->second.group;
        const bool claimable = Cleared(mission) && Waiting(mission);
        // The range check protects the array index, since the group number comes from table data.
        if (claimable && group >= 1 && group <= kGroups) {
            SetShown(newMarkArr[static_cast<size_t>(group - 1)], true);
        }
        if (group != selectedMissionGroup) {
            continue;
        }
        auto cell = std::make_shared<DailyMissionitemSlot::Cell>();
        // The record is a copy, so writing the table's group into it leaves the store unchanged.
        cell->data = mission;
        cell->data.group = group;
        cell->group = group;
        if (claimable) {
            canRewardMissionList.push_back(id);
            if (grid != nullptr) {
                grid->AddItem(cell, false);
            }
        } else if (!Cleared(mission)) {
            inProgress.push_back(cell);
        } else {
            // A mission adds its points once its reward is taken. With claimed missions worth 10
            // and 20 and a claimable one worth 20, the total is 30 and becomes 50 after that
            // claim.
            collectedPoint += row->second.clear_point;
            done.push_back(cell);
        }
    }
    if (grid != nullptr) {
        for (const auto& cell : inProgress) {
            grid->AddItem(cell, false);
        }
        for (const auto& cell : done) {
            grid->AddItem(cell, false);
        }
        // The cells were added with a false flag, and this single call updates them together once
        // the order is complete.
        grid->UpdateAllCellData(true);
    }
    // The inactive look appears exactly when OnClickAllReward would find no id to send.
    SetShown(recvAllInactiveBtnObj, canRewardMissionList.empty());
}

// Walks the group's goals and spends the points step by step. With goals at 20, 40 and 60 and 30
// points, the first step gives 0.1, the second 10 of 20 times 0.225, so 0.1125, and the third
// nothing: 0.2125 in all. Goals must come in ascending order, since each span is measured from the
// goal before.
float UIPopupDailyMission::ProgressValue(int group, int points) {
    float value = 0.0f;
    int p = points;
    int prev = 0;
    bool first = true;
    for (const auto& [id, goal] : TableManager::Instance().dailyMissionGoalDic) {
        if (goal.group != group) {
            continue;
        }
        if (first) {
            if (goal.require_point > 0) {
                value = static_cast<float>(std::min(goal.require_point, p)) /
                        static_cast<float>(goal.require_point) * 0.1f;
            }
            // With fewer points than the first goal this goes negative, and the test for at least
            // 1 then skips the later steps.
            p -= goal.require_point;
            first = false;
        } else if (p >= 1) {
            // Requirements are running totals, so the width of a step is the difference to the
            // previous one. A width of 0 or less adds nothing and avoids a division by zero.
            const int d = goal.require_point - prev;
            if (d > 0) {
                value += static_cast<float>(std::min(d, p)) / static_cast<float>(d) * 0.225f;
            }
            p -= d;
        }
        prev = goal.require_point;
    }
    return value;
}

void UIPopupDailyMission::SetGoalData() {
    // One extra entry lets the step number 1 to 5 serve as the index; entry 0 stays unused. The
    // pointers refer to records in the store and are used only within this method.
    std::vector<const ServerDailyMissionGoalRewardData*> byStep(kGoalSteps + 1, nullptr);
    for (const auto& goal : DataManager::Instance().serverDailyMissionData.goalRewardList) {
        const bool waiting = Utils::ConvertYN(goal.cleared_yn) && Utils::ConvertYN(goal.reward_yn);
        // Goals of any group can light a tab's mark, whereas the lookup below keeps those of the
        // selected group.
        if (waiting && goal.group_id >= 1 && goal.group_id <= kGroups) {
            SetShown(newMarkArr[static_cast<size_t>(goal.group_id - 1)], true);
        }
        if (goal.group_id == selectedMissionGroup && goal.step >= 1 && goal.step <= kGoalSteps) {
            byStep[static_cast<size_t>(goal.step)] = &goal;
        }
    }
    for (const auto& [id, row] : TableManager::Instance().dailyMissionGoalDic) {
        if (row.group != selectedMissionGroup) {
            continue;
        }
        // Steps outside 1 to 5 have no cell on the bar, and the step indexes two arrays further
        // down.
        if (row.step < 1 || row.step > kGoalSteps) {
            engine::Log::Error(kTag, "goal step out of the bar : " + std::to_string(row.step));
            continue;
        }
        DailyMissionRewardSlot::Cell cell;
        cell.Index = row.step - 1;
        cell.step = row.step;
        cell.requiredCount = row.require_point;
        cell.rewardId = row.reward_id;
        cell.missionGroup = selectedMissionGroup;
        // The table says which goals exist, the server how far they are. Without a server record
        // both flags stay false, so the goal is drawn as locked and a click on it does nothing.
        if (const auto* server = byStep[static_cast<size_t>(row.step)]) {
            cell.isCleared = Utils::ConvertYN(server->cleared_yn);
            cell.hasReward = Utils::ConvertYN(server->reward_yn);
        } else {
            engine::Log::Error(kTag, "no server record of goal step " + std::to_string(row.step));
        }
        if (DailyMissionRewardSlot* slot = missionGoalArr[static_cast<size_t>(row.step - 1)].Get()) {
            slot->UpdateData(cell);
        }
    }
    progressValue = ProgressValue(selectedMissionGroup, collectedPoint);
}

void UIPopupDailyMission::OnClickGroupTab(int select) {
    // Choosing the tab already shown changes nothing, so the list is not rebuilt.
    if (select == selectedMissionGroup) {
        return;
    }
    selectedMissionGroup = select;
    InitData();
}

void UIPopupDailyMission::OnClickAllReward() {
    if (canRewardMissionList.empty()) {
        return;
    }
    // Copied because the player may change the tab or close the popup before the answer arrives;
    // rewards and reload still belong to the group that was claimed.
    const int group = selectedMissionGroup;
    NetworkManager::Instance().RequestGetDailyMissionReward(
        canRewardMissionList, [group](const ParameterArray& results) {
            const auto* answer = UIParam::Get<boost::json::value>(results, 1);
            const auto* msg = answer != nullptr && answer->is_object()
                                  ? answer->as_object().if_contains("msg")
                                  : nullptr;
            ShowClaimed(results, GetRewardInfos(msg ? *msg : boost::json::value{}), group);
        });
}

void UIPopupDailyMission::RefreshDailyMission() {
    // Builds the action used after a claim and runs it at once, hence the second pair of
    // parentheses.
    RefreshAction(selectedMissionGroup)();
}

// This is more than a reader: it changes the player data while it builds the list, so it must run
// once per answer. A second run on the same answer would add the coins and hearts again.
std::vector<RewardInfo> UIPopupDailyMission::GetRewardInfos(const boost::json::value& loadData) {
    std::vector<RewardInfo> list;
    const boost::json::object* root = loadData.if_object();
    const boost::json::value* rewards = root != nullptr ? root->if_contains("reward_data") : nullptr;
    if (rewards == nullptr || !rewards->is_array()) {
        return list;
    }
    DataManager& data = DataManager::Instance();
    PlayerData& account = *data.m_cMyInfo;
    for (const boost::json::value& element : rewards->as_array()) {
        // An element that can't be read is skipped, and the others are still applied.
        const auto reward = answer::Read<RecvReward>(element, "GetRewardInfos");
        if (!reward) {
            continue;
        }
        // The table's experience is listed, not applied: the account record's level comes with
        // the next load.
        int exp = 0;
        if (const auto* object = element.if_object()) {
            if (const auto* value = object->if_contains("exp"); value && value->is_int64()) {
                exp = static_cast<int>(value->get_int64());
            }
        }
        account.SetUpcycleCoinAdded(reward->upcycle_coin);
        account.SetHeartAdded(reward->heart);
        int sapphire = 0;
        // Sapphires arrive as the new balance, not as a gain. With 100 held and 130 in the answer,
        // 30 is added. The key is tested first because an absent field read as 0 would look like a
        // loss of the whole balance.
        if (element.as_object().contains("free_sapphire")) {
            const int gain = reward->free_sapphire - account.free_sapphire;
            account.SetFreeSapphireAdded(gain);
            sapphire += gain;
        }
        if (element.as_object().contains("inapp_sapphire")) {
            const int gain = reward->inapp_sapphire - account.inapp_sapphire;
            account.SetInAppSapphireAdded(gain);
            // Both kinds of sapphire are stored separately but summed into one line of the reward
            // list.
            sapphire += gain;
        }
        account.SetCoinAdded(reward->coin);
        account.SetPrincessCoinAdded(reward->princess_coin);
        int wearGain = 0;
        int wearId = 0;
        if (reward->wear_reward) {
            wearId = reward->wear_reward->wear_id;
            // The answer carries the new total, so the gain has to be worked out before
            // RefreshWearItem stores it: 2 owned and 5 in the answer gives 3. Items below follow
            // the same order.
            wearGain = reward->wear_reward->cnt - data.GetUserItemCount(eUserItemType::wear, wearId);
            data.RefreshWearItem(*reward->wear_reward);
        }
        int itemGain = 0;
        int itemId = 0;
        if (reward->item_reward) {
            itemId = reward->item_reward->item_id;
            itemGain = reward->item_reward->cnt - data.GetUserItemCount(eUserItemType::item, itemId);
            data.RefreshItem(*reward->item_reward);
        }
        if (reward->honor_coin != 0) {
            account.SetHonorCoinAdded(reward->honor_coin);
            list.emplace_back(eRewardType::HonorCoin, reward->honor_coin, 0, false);
        }
        // Leaves out goods with a count of 0, so the popup has no empty lines.
        const auto add = [&list](eRewardType type, int count, int id = 0) {
            if (count != 0) {
                list.emplace_back(type, count, id, false);
            }
        };
        add(eRewardType::FreeSapphire, sapphire);
        add(eRewardType::Heart, reward->heart);
        add(eRewardType::Coin, reward->coin);
        add(eRewardType::UpcycleCoin, reward->upcycle_coin);
        add(eRewardType::PrincessCoin, reward->princess_coin);
        add(eRewardType::Exp, exp);
        // Tested by id and not by count, so a wear named in the answer is listed even if the total
        // did not change.
        if (wearId != 0) {
            list.emplace_back(eRewardType::Wear, wearGain, wearId, false);
        }
        if (itemId != 0) {
            list.emplace_back(eRewardType::Item, itemGain, itemId, false);
        }
    }
    return list;
}

std::string UIPopupDailyMission::GetMissionGroupIconName(int missionGroup) {
    switch (missionGroup) {
        case 1: return "dailymission_daily_icon";
        case 2: return "dailymission_weekly_icon";
        case 3: return "dailymission_monthly_icon";
        default: return "dailymission_{0}_icon";
    }
}

std::shared_ptr<const engine::TextureAsset> UIPopupDailyMission::GetMissionGroupIcon(
    int missionGroup) {
    return ResourceManager::Instance().GetOtherIconTexture(GetMissionGroupIconName(missionGroup),
                                                           true);
}
