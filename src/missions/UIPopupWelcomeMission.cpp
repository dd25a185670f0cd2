/*
 * Shows the welcome programme by joining table rows with the player's records in DataManager, and
 * sends the claims for missions and point steps. SetData fixes the end time, starts the countdown
 * tick, draws the points and day marks, then calls OnClickDayButton, which builds one day's cells
 * for the grid. A cell's UpdateData settles what its button does, and the click handlers act on
 * that. A claim first stores popupData through SaveParam, then sends its request; the reply
 * applies, shows and logs the gains through ShowGains.
 */
#include "missions/UIPopupWelcomeMission.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "ui/GetRouteTargets.h"
#include "ui/IDressRoomPage.h"
#include "ui/UIMultiRoleCharacter.h"
#include "missions/MissionMoves.h"
#include "engine/log.h"
#include "missions/MissionRewards.h"
#include "missions/MissionSideMenu.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "tables/TableText.h"
#include "ui/IContentsMove.h"
#include "ui/IMainLobbyPage.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"
#include "ui/eMoveContents.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIPopupWelcomeMission";

// Does nothing when the reference holds no live slider, so callers can pass an unbound one.
void SetSlider(const engine::Ref<engine::Slider>& slider, float value) {
    if (engine::Slider* live = slider.Get()) {
        live->SetValue(value);
    }
}

// Gives null when the current popup is not this one; the claim handlers then skip SaveParam but
// still send their request.
UIPopupWelcomeMission* OpenPopup() {
    return UIManager::Instance().GetCurrentPopupInstance<UIPopupWelcomeMission>();
}

// The gains applied and shown; what was shown, for the claim's analytics.
std::vector<RewardInfo> ShowGains(const RecvReward& reward) {
    std::vector<RewardInfo> gains = RewardInfo::CreateRewardList2(&reward);
    DataManager::Instance().OnGainedReward(&gains, false, false);
    MissionRewards::StoreWear(reward, gains);
    // The reward popup gets its own shared copy of the list, because the local one is returned to
    // the caller for logging.
    UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(gains), {},
                                               {}, 0, {}, true);
    return gains;
}

}  // namespace

// ---- the period ----

std::optional<DateTime> UIPopupWelcomeMission::GetStartDate() {
    const auto& info = DataManager::Instance().welcomeMissionInfo;
    if (!info) {
        return std::nullopt;
    }
    return DateTime::ParseTolerant(info->start_date);
}

// Keeps the start's time of day: a start at 10:00 ends at 09:59:59 eight dates later.
// GetCurrentDay counts dates only, so on that last morning it already returns 9, beyond the seven
// day buttons.
std::optional<DateTime> UIPopupWelcomeMission::GetEndDate() {
    const auto start = GetStartDate();
    if (!start) {
        return std::nullopt;
    }
    return start->AddDays(8).AddSeconds(-1);
}

// Returns 1 without a period record. The result has no upper limit, so callers must clamp it
// before using it as a button index; a server date before the start's date gives 0 or less.
int UIPopupWelcomeMission::GetCurrentDay() {
    const auto start = GetStartDate();
    if (!start) {
        return 1;
    }
    // Whole calendar days between the two dates: the start's hour of day plays no part.
    const auto days = std::chrono::duration_cast<std::chrono::hours>(
                          TimeManager::Instance().presentServerTime().Date() - start->Date())
                          .count() /
                      24;
    return static_cast<int>(days) + 1;
}

// ---- the mission cell ----

void WelcomeMissionMissionSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // A cell of another type, or null, leaves cell empty; the labels then keep their old content
    // and OnClickButton does nothing.
    cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell) {
        return;
    }
    SetText(missionNameLabel, TableText::GetString("welcome_mission_" + std::to_string(cell->missionId)));
    if (const auto look = RewardInfo::GetRewardUIData(cell->rewardId, eIconSize::icon)) {
        if (engine::Texture* texture = rewardTexture.Get()) {
            texture->SetImage(look->texture);
        }
        SetText(rewardCntLabel, look->count);
    } else {
        // A table error: the reward row gives nothing to show. The player sees the cell without
        // its reward; the mission id goes to the log.
        engine::Log::Error(kTag, "no reward to show for mission id : " +
                                     std::to_string(cell->missionId));
    }
    // A mission id without a table row shows 0 points rather than stopping the update.
    const auto& rows = TableManager::Instance().welcomeMissionMissionDataDic;
    const auto row = rows.find(cell->missionId);
    SetText(rewardPointLabel,
            TextFormat::ToString(row != rows.end() ? row->second.gain_point : 0, "N0"));
    SetText(sliderLabel, TextFormat::ToString(cell->currCnt, "N0") + "/" +
                             TextFormat::ToString(cell->totlaCnt, "N0"));
    // A goal of 0 would divide by zero, so the bar stays empty in that case; 3 of 5 gives 0.6.
    SetSlider(slider, cell->totlaCnt > 0 ? static_cast<float>(cell->currCnt) /
                                               static_cast<float>(cell->totlaCnt)
                                         : 0.0f);
    // The taken state is tested first, since a taken mission has usually reached its goal as well
    // and would otherwise offer its reward again. For an untaken one, 3 of 5 gives the shortcut
    // and 5 of 5 the claim. Whether the day is open plays no part here; the click handlers check
    // that.
    if (cell->rewarded) {
        SetText(rewardBtnLabel, TableText::GetString("reward_complete"));
        action_ = eAction::None;
    } else if (cell->currCnt < cell->totlaCnt) {
        SetText(rewardBtnLabel, TableText::GetString("welcome_mission_shortcut"));
        action_ = eAction::Move;
    } else {
        SetText(rewardBtnLabel, TableText::GetString("reward_receive"));
        action_ = eAction::Reward;
    }
    SetShown(rewardBtnInactive, action_ == eAction::None);
}

void WelcomeMissionMissionSlot::OnClickButton() {
    if (!cell) {
        return;
    }
    switch (action_) {
        case eAction::Reward: OnClickReward(cell->missionId); break;
        case eAction::Move: OnClickContentsMove(cell->missionId); break;
        case eAction::None: break;
    }
}

// Cells of a locked day carry isOpen false, so their claim button may be drawn but sends nothing.
void WelcomeMissionMissionSlot::OnClickReward(int missionId) {
    if (!cell || !cell->isOpen) {
        return;
    }
    // The popup has to be recorded before the request, because the reply opens the reward popup
    // and the selected day must be in the history by then.
    if (UIPopupWelcomeMission* popup = OpenPopup()) {
        popup->SaveParam();
    }
    // The callback captures the mission id by value and not the slot, which may hold another cell
    // or be gone when the reply arrives.
    NetworkManager::Instance().RequestPostWelcomeMission(
        missionId, [missionId](const ParameterArray& results) {
            MissionSideMenu::UpdateNewMarkAll();
            // A reply without a RecvReward still refreshes the new marks above, but applies, shows
            // and logs nothing.
            if (const RecvReward* reward = UIParam::Get<RecvReward>(results, 0)) {
                const std::vector<RewardInfo> gains = ShowGains(*reward);
                FirebaseLogManager::Instance().OnWelcomeMissionReward(missionId, &gains);
            }
        });
}

// Chooses the destination by the row's mission_type, not by the mission id, so several missions
// can share one shortcut. A locked day, an unknown id or a type without a case does nothing.
void WelcomeMissionMissionSlot::OnClickContentsMove(int missionId) {
    if (!cell || !cell->isOpen) {
        return;
    }
    const auto& rows = TableManager::Instance().welcomeMissionMissionDataDic;
    const auto row = rows.find(missionId);
    if (row == rows.end()) {
        return;
    }
    using M = eMoveContents;
    IContentsMove& moves = IContentsMove::Get();
    // Leaving out the second argument passes nullopt, so only destinations that need a parameter
    // have to name one.
    const auto move = [&moves](M to, IContentsMove::MoveParam param = std::nullopt) {
        moves.MoveContents(to, std::move(param));
    };
    switch (row->second.mission_type) {
        case 1: UIManager::Instance().SetToastPopup(TableText::GetString("welcome_mission_no_shortcut")); break;
        case 2: move(M::Friends); break;
        case 3: move(M::Diary); break;
        case 4: move(M::Magazine); break;
        case 5: move(M::LuckyShop); break;
        // The destination stage comes from the mission's own comp_value, so missions of this type
        // can lead to different stages.
        case 6: MissionMoves::MoveStage(row->second.comp_value); break;
        case 7: move(M::ClothReform); break;
        case 8: move(M::DesignCraft); break;
        case 9: move(M::Upcycle); break;
        case 10: move(M::JangWorkshop); break;
        case 11: move(M::StyleRecord); break;
        case 12:
            move(M::Closet);
            // The page is looked up only after the move, since it has to be the current one to be
            // found. If the move did not end on such a page, the lookup gives null and the extra
            // step is dropped.
            if (auto* closet = UIManager::Instance().GetCurrentPageInstance<IGetRouteClosetTarget>()) {
                closet->OnClickBatchDisassembleBtn();
            }
            break;
        case 13: move(M::FashionWeek); break;
        case 14: move(M::StyleArena); break;
        case 15: MissionMoves::MoveLastPlayedChapter(1); break;
        case 16:
        case 18: MissionMoves::MoveHardJourney(); break;
        case 17:
            move(M::MainLobbyDressRoom);
            // As with the closet, the sub button can be pressed only once the dress room is the
            // current page.
            if (auto* room = UIManager::Instance().GetCurrentPageInstance<IDressRoomPage>()) {
                room->OnClickSubBtn(static_cast<int>(IDressRoomPage::eSubBtn::share));
            }
            break;
        case 19: move(M::Ambassador); break;
        case 20: move(M::Training); break;
        case 21: move(M::InappShop, Utils::ToParameter(4)); break;
        case 22: move(M::Roulette); break;
        case 23: move(M::Shop); break;
        case 24: move(M::PrincessCoinShop); break;
        case 25: move(M::HonorCoinShop); break;
        case 26: move(M::SoulRealization); break;
        default: break;
    }
}

// ---- the point step ----

void WelcomeMissionPointRewardSlot::SetSlot(int stepId, int requiredPoint, int rewardId, bool taken,
                                            bool claimable) {
    id = stepId;
    // Both the effect and the click depend on this flag. A step that was reached but not taken
    // gives true; a taken step and one without a record give false, so OnClickReward ignores them.
    canReard = claimable && !taken;
    SetShown(rewardFx, canReard);
    SetText(requirePointLabel, std::to_string(requiredPoint));
    if (const auto look = RewardInfo::GetRewardUIData(rewardId, eIconSize::icon)) {
        if (engine::Texture* texture = rewardTexture.Get()) {
            texture->SetImage(look->texture);
        }
    }
    SetShown(gotRewardObj, taken);
}

void WelcomeMissionPointRewardSlot::OnClickReward() {
    if (!canReard) {
        return;
    }
    if (UIPopupWelcomeMission* popup = OpenPopup()) {
        popup->SaveParam();
    }
    MissionSideMenu::UpdateNewMarkAll();
    // The step id is copied into the callback, so the reply can log the right step even if the
    // slot has been destroyed or set to another step.
    NetworkManager::Instance().RequestPostWelcomeMissionStep(
        id, [stepId = id](const ParameterArray& results) {
            const RecvReward* reward = UIParam::Get<RecvReward>(results, 0);
            if (reward == nullptr) {
                return;
            }
            const std::vector<RewardInfo> gains = ShowGains(*reward);
            FirebaseLogManager::Instance().OnWelcomeMissionStepReward(stepId, &gains);
        });
}

// ---- the popup ----

void UIPopupWelcomeMission::OnAwake() {
    UIPopup::OnAwake();
    SetText(titleLabel, TableText::GetString("welcome_mission_title"));
    SetText(desc1Label, TableText::GetString("welcome_mission_notice_1"));
    SetText(desc2Label, TableText::GetString("welcome_mission_notice_2"));
    SetText(confirmButtonLabel, TableText::GetString("common_confirm"));
    SetText(lockLabel, TableText::GetString("welcome_mission_unlock"));
}

void UIPopupWelcomeMission::OnDestroying() {
    // Uses the same key as SetData's AddTickEvent; without this the tick would stay registered
    // after the popup is gone.
    TimeManager::Instance().RemoveTickEvent(kTick);
    UIPopup::OnDestroying();
}

// The order matters: the countdown needs endTime, and OnClickDayButton reads the groups that
// SetUIDailyMission builds.
void UIPopupWelcomeMission::SetData(const ParameterArray& param) {
    popupData = UIParam::GetOr<PopupData>(param, 0, PopupData{});
    // Without a period record the end becomes the minimum date, so the countdown still has a
    // defined value to work from.
    endTime = GetEndDate().value_or(DateTime::MinValue());
    RefreshRemainTime();
    // The tick holds a reference that can be tested instead of a bare this, so a call after the
    // popup's destruction finds null and does nothing.
    engine::Ref<UIPopupWelcomeMission> self(this);
    TimeManager::Instance().AddTickEvent(kTick, [self] {
        if (UIPopupWelcomeMission* live = self.Get()) {
            live->RefreshRemainTime();
        }
    });
    SetUIPoint();
    SetUIDailyMission();
    // The value -1 means no day was chosen. A popup reopened from the history carries the day that
    // SaveParam stored and skips this, so the player returns to the same tab.
    if (popupData.currDay == -1) {
        popupData.currDay = GetCurrentDay();
    }
    OnClickDayButton(popupData.currDay);
}

void UIPopupWelcomeMission::RefreshRemainTime() {
    SetText(remainTImeLabel, Utils::ConvertRemainTimeToString(endTime));
}

void UIPopupWelcomeMission::SetUIPoint() {
    DataManager& data = DataManager::Instance();
    const int point = data.welcomeMissionInfo ? data.welcomeMissionInfo->point : 0;
    SetText(pointSliderValueLabel, std::to_string(point));
    UIMultiRoleCharacter* model = character.Get();
    if (model != nullptr) {
        // The default wear goes on before the loop, so the step wears are put over a fresh base
        // and nothing remains from an earlier call.
        model->SetDefaultWear();
    }
    const TableManager& tables = TableManager::Instance();
    // Throughout the loop p equals the points minus prev, that is, what is left over for the
    // current segment. It turns negative once a step is out of reach. The list must be in rising
    // order of required_point for the segments to add up.
    int p = point;
    int prev = 0;
    float fill = 0.0f;
    int setId = 0;
    for (const auto& step : tables.WelcomeMissionPointStepDataList) {
        const int d = step.required_point - prev;
        // Each step fills up to one seventh of the bar however many points it spans. With steps at
        // 10, 30 and 60 and 20 points, the first adds 1/7, the second 10/20 of 1/7 and the third
        // 0, about 0.21 in total. The test also keeps a repeated threshold from dividing by zero.
        if (d > 0) {
            fill += static_cast<float>(std::max(0, std::min(d, p))) / static_cast<float>(d) /
                    static_cast<float>(kDays);
        }
        // The presence of a record is what makes a step claimable; the points themselves are not
        // compared here.
        const auto record = data.welcomeMissionStepDataDic.find(step.id);
        const bool claimable = record != data.welcomeMissionStepDataDic.end();
        const bool taken = claimable && record->second.rewarded_yn == "Y";
        // Guards the array index, because the step number comes from the table. A step outside 1
        // to 7 gets no slot but still counts for the bar and the character.
        if (step.step >= 1 && step.step <= kDays) {
            if (auto* slot = pointRewardSlotArr[static_cast<size_t>(step.step - 1)].Get()) {
                slot->SetSlot(step.id, step.required_point, step.reward_id, taken, claimable);
            }
        }
        const auto reward = tables.rewardDataDic.find(step.reward_id);
        const int wear = reward != tables.rewardDataDic.end() ? reward->second.wear_id : 0;
        if (wear > 0) {
            if (model != nullptr) {
                // The wear is put on whether or not the step has been taken, so the character
                // previews the whole set.
                model->SetWearByPrefab(wear, false, true);
            }
            const auto row = tables.wearDataDic.find(wear);
            // The first wear that belongs to a set decides the name; later ones leave setId alone.
            // If none has a set, the label is emptied.
            if (setId == 0 && row != tables.wearDataDic.end() && row->second.set_id > 0) {
                setId = row->second.set_id;
            }
        }
        p -= d;
        prev = step.required_point;
    }
    SetText(setNameLabel, setId > 0 ? tables.GetStringSetNameBySetId(setId) : std::string());
    SetSlider(pointSlider, fill);
}

void UIPopupWelcomeMission::SetUIDailyMission() {
    // Both maps are rebuilt from the table, so a second SetData does not append the same missions
    // again.
    dailyMissionDic.clear();
    dayGroupMissionIdHash.clear();
    for (const auto& [id, row] : TableManager::Instance().welcomeMissionMissionDataDic) {
        dailyMissionDic[row.day_group].push_back(row);
        dayGroupMissionIdHash[row.day_group].insert(id);
    }
    const auto& stored = DataManager::Instance().welcomeMissionDataDic;
    const int current = GetCurrentDay();
    for (int k = 0; k < kDays; ++k) {
        const auto index = static_cast<size_t>(k);
        SetShown(dayButtonNewMarkArr[index], false);
        SetShown(dayButtonCompleteObjArr[index], false);
        // Index k stands for day k + 1. With current day 3, indexes 0 to 2 are evaluated and the
        // later days keep both marks hidden.
        if (k >= current) {
            continue;
        }
        const auto rows = dailyMissionDic.find(k + 1);
        if (rows == dailyMissionDic.end()) {
            continue;
        }
        bool claimable = false;
        // Starts true and is cleared by a mission with no record or with a reward marked "N". A
        // day with one mission at 5 of 5 and one at 2 of 3, both "N", shows the new mark but not
        // the complete mark.
        bool allTaken = true;
        for (const auto& row : rows->second) {
            const auto record = stored.find(row.id);
            if (record == stored.end()) {
                allTaken = false;
                continue;
            }
            if (record->second.rewarded_yn != "Y" && record->second.cur_cnt >= row.goal_cnt) {
                claimable = true;
            }
            if (record->second.rewarded_yn == "N") {
                allTaken = false;
            }
        }
        SetShown(dayButtonNewMarkArr[index], claimable);
        SetShown(dayButtonCompleteObjArr[index], allTaken);
    }
}

void UIPopupWelcomeMission::OnClickDayButton(int day) {
    const int current = GetCurrentDay();
    // The lock compares the day as passed in, while the list uses the clamped one. On current day
    // 9 SetData passes 9: nothing is locked and day 7 is shown.
    SetShown(lockObj, current < day);
    const int shown = std::clamp(day, 1, kDays);
    // Stored so that SaveParam records the tab the player is looking at.
    popupData.currDay = shown;
    for (int k = 0; k < kDays; ++k) {
        SetShown(dayButtonActiveArr[static_cast<size_t>(k)], k + 1 == shown);
    }
    UIReuseGrid* grid = missionGrid.Get();
    if (grid == nullptr) {
        return;
    }
    std::vector<std::shared_ptr<WelcomeMissionMissionSlot::Cell>> cells;
    const auto& stored = DataManager::Instance().welcomeMissionDataDic;
    if (const auto rows = dailyMissionDic.find(shown); rows != dailyMissionDic.end()) {
        for (const auto& row : rows->second) {
            auto cell = std::make_shared<WelcomeMissionMissionSlot::Cell>();
            cell->missionId = row.id;
            cell->rewardId = row.reward_id;
            cell->totlaCnt = row.goal_cnt;
            cell->isOpen = current >= day;
            // A mission without a record keeps the cell's defaults, a count of 0 and not rewarded.
            if (const auto record = stored.find(row.id); record != stored.end()) {
                cell->currCnt = record->second.cur_cnt;
                cell->rewarded = record->second.rewarded_yn == "Y";
            }
            cells.push_back(cell);
        }
    }
    // Equal cells keep their table order because the sort is stable. Given A untaken at 2 of 5, B
    // untaken at 3 of 3 and C taken, the list becomes B, A, C.
    std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        if (a->rewarded != b->rewarded) {
            return !a->rewarded;
        }
        const bool aDone = a->currCnt == a->totlaCnt;
        const bool bDone = b->currCnt == b->totlaCnt;
        return aDone && !bDone;
    });
    grid->ClearItem(false);
    for (const auto& cell : cells) {
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

// Finds the set through the first point step alone: its reward, that reward's wear, then the
// wear's set. A gap anywhere in this chain means no page is opened.
void UIPopupWelcomeMission::OnClickCollection() {
    const auto& steps = TableManager::Instance().WelcomeMissionPointStepDataList;
    if (steps.empty()) {
        return;
    }
    const TableManager& tables = TableManager::Instance();
    const auto reward = tables.rewardDataDic.find(steps.front().reward_id);
    if (reward == tables.rewardDataDic.end()) {
        return;
    }
    const auto wear = tables.wearDataDic.find(reward->second.wear_id);
    if (wear == tables.wearDataDic.end()) {
        return;
    }
    const int setId = wear->second.set_id;
    DataManager& data = DataManager::Instance();
    // The collection data is initialised before the detail page is requested, so that it is ready
    // when the page opens.
    data.InitColletionBrandData();
    data.InitColletionData();
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICollectionSetDetail),
                                        Utils::ToParameter(setId, std::vector<int>{setId}));
}

void UIPopupWelcomeMission::SaveParam() {
    UIManager::Instance().AddPopupDic(eUIPopup::UIPopupWelcomeMission,
                                      Utils::ToParameter(popupData));
}

void UIPopupWelcomeMission::OnClose() {
    // Read before the base closes the popup, so no member is touched afterwards.
    const bool flow = popupData.isMainlobbyFlow;
    UIPopup::OnClose();
    if (!flow) {
        return;
    }
    // Looked up after closing; the lobby's flow moves on only if the lobby is the current page.
    if (IMainLobbyPage* lobby = UIManager::Instance().GetCurrentPageInstance<IMainLobbyPage>()) {
        lobby->MainLobbyFlowNext();
    }
}
