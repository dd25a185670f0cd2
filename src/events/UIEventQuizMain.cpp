/*
 * Runs the quiz event's start page: the season clock, the score, the goal bar with its markers and
 * reward grid, the free count with its refill clock, and a wear view laid over them. SetData fixes
 * the season and builds everything from the season tables and the shared quiz record in
 * DataManager. After that a timer tick keeps the two clocks current and can itself add a refill to
 * the shared record. The wear view is a mode of the same page, so closing leaves that mode first
 * and the page second.
 */
#include "events/UIEventQuizMain.h"

#include <memory>
#include <string>

#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "core/UtilsRemainTime.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "events/QuizRules.h"
#include "events/QuizSlots.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "tables/TableText.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetText;
// Server time, so a changed device clock does not move the refill.
DateTime Now() {
    return TimeManager::Instance().presentServerTime();
}

}  // namespace

// Creates an empty record on first use, so callers get a reference and need no null check. It is
// the shared record itself: a write here is seen by whatever else reads DataManager.
ServerEventQuizData& UIEventQuizMain::Quiz() {
    std::optional<ServerEventQuizData>& quiz = DataManager::Instance().serverEventQuizData;
    if (!quiz) {
        quiz.emplace();
    }
    return *quiz;
}

// Null when the table has no row for the season; both clocks test for that.
const TableManager::EventQuizSeason* UIEventQuizMain::Season() const {
    const auto& seasons = TableManager::Instance().eventQuizSeasonDic;
    const auto found = seasons.find(season);
    return found != seasons.end() ? &found->second : nullptr;
}

// Keeps table order and does not sort. Marker places, grid cells and the first wear shown all
// follow this order.
std::vector<TableManager::EventQuizGoalReward> UIEventQuizMain::GoalRewards() const {
    std::vector<TableManager::EventQuizGoalReward> goals;
    for (const TableManager::EventQuizGoalReward& goal : TableManager::Instance().eventQuizGoalRewardList) {
        if (goal.season_id == season) {
            goals.push_back(goal);
        }
    }
    return goals;
}

void UIEventQuizMain::OnAwake() {
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
        bar->SetWealthBox(3, eWealthType::free_sapphire);
    }
    // The tick looks the page up again on each call and does nothing once it is gone.
    engine::Ref<UIEventQuizMain> weak(this);
    TimeManager::Instance().AddTickEvent(kTick, [weak] {
        if (UIEventQuizMain* page = weak.Get()) {
            page->SetRemainTime();
            page->SetFreeRecfillTime();
        }
    });
    SetText(lbWearInfo, Text("txt_luckyshop_getwearlist"));
    SetText(lbPlay, Text("quiz_start"));
    SetText(lbScoreDesc, Text("score_desc"));
}

void UIEventQuizMain::SetData(const ParameterArray& param) {
    UIPage::SetData(param);
    // Must come first: the title, Season() and GoalRewards() all read it.
    season = Quiz().seasonId;
    // An empty value differs from every step, even the -1 of a missing season, so the next
    // SetRemainTime writes the label.
    shownSeasonStep_.reset();
    wearInfoOn = false;
    SetText(lbTitle, Text(TextFormat::Format("quiz_title_{0}", {season})));
    SetRemainTime();
    SetGoalRewardData();
    SetServerDataLabel();
    SetRemainTime();
    // Runs before the count label is written, because a due refill changes the count.
    SetFreeRecfillTime();
    SetFreeCountData();
    SetWearInfoUI();
}

// Rewrites the score, the count and the refill clock only; the goal bar, markers and reward grid
// stay as SetData built them.
void UIEventQuizMain::Refresh() {
    SetServerDataLabel();
    SetFreeCountData();
    SetFreeRecfillTime();
}

void UIEventQuizMain::SetRemainTime() {
    const TableManager::EventQuizSeason* row = Season();
    // Ticked every second: the text is made again only when what it says changes.
    const std::int64_t step = row != nullptr ? Utils::RemainTimeStep(row->GetEndDate()) : -1;
    if (step == shownSeasonStep_) {
        return;
    }
    shownSeasonStep_ = step;
    SetText(lbSeasonTime, row != nullptr ? Utils::ConvertRemainTimeToString(row->GetEndDate()) : std::string());
}

void UIEventQuizMain::SetFreeRecfillTime() {
    const TableManager::EventQuizSeason* row = Season();
    ServerEventQuizData& quiz = Quiz();
    // At the ceiling, or without a season row, no refill runs and the clock is hidden.
    if (row == nullptr || quiz.freeCnt >= row->max_cnt) {
        UIRefs::SetShown(objRefill, false);
        return;
    }
    UIRefs::SetShown(objRefill, true);
    // A working copy: what Step changes reaches the shared record only through the two assignments
    // below.
    QuizRules::Refill refill{quiz.freeCnt, row->max_cnt, row->recharge_time, quiz.nextRefillTime};
    const DateTime now = Now();
    if (refill.Step(now)) {
        // One refill a tick: the question page is the one that catches up.
        quiz.freeCnt = refill.freeCnt;
        quiz.nextRefillTime = refill.next;
        SetFreeCountData();
        SetRemainTime();
        // The clock text waits for the next call, which tests the ceiling again. With a ceiling of
        // 5 and a count going from 4 to 5, that call hides the clock.
        return;
    }
    SetText(lbRefillTime, Utils::ConvertRemainTimeToString(refill.SecondsLeft(now)));
}

void UIEventQuizMain::SetServerDataLabel() {
    SetText(lbScore, std::to_string(Quiz().collectPoint));
}

void UIEventQuizMain::SetFreeCountData() {
    SetText(lbFreeCount, std::to_string(Quiz().freeCnt));
}

void UIEventQuizMain::SetGoalRewardData() {
    // SetData can run again on a living page, so the old markers go before new ones are made.
    for (auto& [point, marker] : scoreMarkers) {
        engine::Destroy(marker);
    }
    scoreMarkers.clear();
    UIReuseGrid* grid = rewardGrid.Get();
    if (grid != nullptr) {
        grid->RemoveCellAll();
    }
    const std::vector<TableManager::EventQuizGoalReward> goals = GoalRewards();
    const int collect = Quiz().collectPoint;
    CreateMarker(0, 0.0f);
    const int spacing = QuizRules::MarkerSpacing(static_cast<int>(goals.size()));
    std::vector<int> points;
    for (size_t i = 0; i < goals.size(); ++i) {
        // Goals are spaced evenly by index, not by points: with a spacing of 100, goals of 10 and
        // 50 points stand at 100 and 200.
        CreateMarker(goals[i].goal_point, static_cast<float>((static_cast<int>(i) + 1) * spacing));
        auto cell = std::make_shared<EventQuizRewardSlot::Cell>();
        cell->rewardId = goals[i].reward_id;
        cell->requirePoint = goals[i].goal_point;
        // Worked out from the score alone; no claim record is read.
        cell->hasReward = collect >= goals[i].goal_point;
        if (grid != nullptr) {
            grid->AddItem(cell, false);
        }
        points.push_back(goals[i].goal_point);
    }
    progress = QuizRules::GoalBarValue(collect, points);
    if (sprProgress) {
        sprProgress->SetWidth(progress * static_cast<float>(QuizRules::kBarSpan));
    }
    if (grid != nullptr) {
        grid->UpdateAllCellData(true);
        grid->SetPosition(QuizRules::FirstUnreached(collect, points));
    }
    // Comes last, since new markers have no reached state until this sets it.
    RefreshScoreMarker(collect);
}

void UIEventQuizMain::CreateMarker(int point, float x) {
    engine::GameObject* marker =
        trMarkerParent ? engine::Templates::Instantiate(kMarkerTemplate, trMarkerParent.Get()) : nullptr;
    if (marker == nullptr) {
        return;
    }
    marker->SetName("marker" + std::to_string(point));
    marker->GetTransform().localPosition = {x, 0.0f};
    if (auto* label = marker->GetComponentInChildren<engine::Label>()) {
        label->SetText(std::to_string(point));
    }
    // Keyed by points, so a season's goals need distinct, non-zero points. A second marker with
    // the same key would take the entry, and the first would miss later refreshes and the cleanup.
    scoreMarkers[point] = marker;
}

void UIEventQuizMain::RefreshScoreMarker(int collectPoint) {
    for (auto& [point, marker] : scoreMarkers) {
        if (!marker) {
            continue;
        }
        // The exact score counts: 30 points light the 30 marker.
        const bool reached = collectPoint >= point;
        if (engine::GameObject* active = marker->FindChild("Active")) {
            active->SetActive(reached);
        }
        if (engine::GameObject* inactive = marker->FindChild("Inactive")) {
            inactive->SetActive(!reached);
        }
    }
}

void UIEventQuizMain::OnClickPlay() {
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIEventQuizQnA), {}, false);
}

void UIEventQuizMain::OnClickRewardInfo() {
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->OverrideBackButtonLabel(eUIPage::UIEventQuizMain);
    }
    wearInfoOn = !wearInfoOn;
    SetWearInfoUI();
}

// With the wear view open, closing only returns to the main view and gives the back button its
// earlier state; the base close runs on the next call.
void UIEventQuizMain::OnClose() {
    if (wearInfoOn) {
        wearInfoOn = false;
        SetWearInfoUI();
        if (ITopBar* bar = UIManager::Instance().TopBar()) {
            bar->SetBackButtonPreInfo();
        }
        return;
    }
    UIPage::OnClose();
}

void UIEventQuizMain::SetWearInfoUI() {
    UIRefs::SetShown(objWearInfo, wearInfoOn);
    UIRefs::SetShown(objPlay, !wearInfoOn);
    UIRefs::SetShown(objTitle, !wearInfoOn);
    UIRefs::SetShown(objGoalRewards, !wearInfoOn);
    // Built on each opening, so the cells reflect the score at that moment.
    if (wearInfoOn) {
        SetWearInfoData();
    }
}

void UIEventQuizMain::SetWearInfoData() {
    UIReuseGrid* grid = wearGrid.Get();
    if (grid != nullptr) {
        grid->RemoveCellAll();
    }
    if (model) {
        // Clears wears put on at an earlier opening before this season's are added.
        model->SetDefaultWear();
    }
    const TableManager& tables = TableManager::Instance();
    const int collect = Quiz().collectPoint;
    int firstWear = 0;
    engine::Ref<UIEventQuizMain> weak(this);
    for (const TableManager::EventQuizGoalReward& goal : GoalRewards()) {
        const auto reward = tables.rewardDataDic.find(goal.reward_id);
        // Goals whose reward is missing or is not a wear get no cell.
        if (reward == tables.rewardDataDic.end() || reward->second.wear_id < 1) {
            continue;
        }
        const int wearId = reward->second.wear_id;
        // Zero can mean "none yet" because ids below 1 were skipped: wear ids 0, 12, 15 leave 12.
        firstWear = firstWear == 0 ? wearId : firstWear;
        auto cell = std::make_shared<CommonWearCompactCellData>();
        cell->rewardType = eRewardType::Wear;
        cell->slotState = eCommonWearCompactSlotState::hasitem;
        cell->id = wearId;
        // 1 marks a goal the score has reached, not a wear found in the player's inventory.
        cell->count = collect >= goal.goal_point ? 1 : 0;
        cell->slotClickAction = [weak](int index) {
            if (UIEventQuizMain* page = weak.Get()) {
                page->OnClickSlot(index);
            }
        };
        if (grid != nullptr) {
            grid->AddItem(cell, false);
        }
        if (model) {
            // Looked at, not worn: the working look stays the player's.
            model->SetWearByPrefab(wearId, false, true);
        }
    }
    if (grid != nullptr) {
        grid->UpdateAllCellData(true);
    }
    // A season without wear goals shows the figure in its default wears and no set name.
    std::string setName;
    // The first wear alone names the set; a set_id of 7 looks up "set_name_7".
    if (const auto wear = tables.wearDataDic.find(firstWear); firstWear != 0 && wear != tables.wearDataDic.end()) {
        setName = Text(TextFormat::Format("set_name_{0}", {wear->second.set_id}));
    }
    SetText(lbSetName, setName);
}

void UIEventQuizMain::OnClickSlot(int index) {
    UIReuseGrid* grid = wearGrid.Get();
    const std::shared_ptr<CommonWearCompactCellData> cell =
        grid != nullptr ? grid->GetCellData<CommonWearCompactCellData>(index) : nullptr;
    // No grid or no cell at that index means no popup.
    if (cell == nullptr) {
        return;
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonItemDetail,
                                   Utils::ToParameter(cell->id, eRewardType::Wear, 0), false);
}

void UIEventQuizMain::OnDestroying() {
    // Same key as in OnAwake, so the tick ends with the page.
    TimeManager::Instance().RemoveTickEvent(kTick);
}

void UIEventQuizMain::PutEventCallBack(const ParameterArray& /*param*/) {}
