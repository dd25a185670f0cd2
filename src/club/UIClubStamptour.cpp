/*
 * Drives the stamp tour page: the season countdown, the step progress with its reward, and three
 * mission slots. SetData takes in the server's tour data, registers a tick for the countdown and
 * fills the slots; OnDestroying removes the tick. A slot's give button opens the batch popup with
 * the mission id, and WearAddComplete takes the tour data that follow a gift. Those are stored at
 * once, but the step display waits until the stamp animation reports its end through coinAnimDone.
 */
#include "club/UIClubStamptour.h"

#include <algorithm>

#include "tables/TableText.h"
#include "ui/ClubView.h"
#include "club/UIClubRanking.h"
#include "closet/UIPopupBatchDisassemble.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "ui/IMainLobbyPage.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

using ClubView::Say;
using ClubView::Show;

namespace {

constexpr const char* kTag = "Club";

}  // namespace

// ---- a mission ----

void ClubStampMissionSlot::SetSlot(int id) {
    missionId = id;
    const auto& missions = TableManager::Instance().clubStampTourMissionDic;
    const auto row = missions.find(id);
    // A mission id with no row gets difficulty 0, which hides all three marks.
    const int difficulty = row != missions.end() ? row->second.difficulty : 0;
    Show(objHard, difficulty == 3);
    Show(objNormal, difficulty == 2);
    Show(objEasy, difficulty == 1);
    Say(lbDifficulty, Text("stamptour_difficulty_" + std::to_string(difficulty)));
    Say(lbDesc, Text("stamptour_mission_desc_" + std::to_string(id)));
    Say(lbGive, Text("stamptour_mission_gift"));
}

void ClubStampMissionSlot::OnClickAddButton(int id) {
    auto data = std::make_shared<UIPopupBatchDisassemble::PopupData>();
    data->popupState = UIPopupBatchDisassemble::PopupData::ePopupState::clubStempTour;
    data->tourMissionId = id;
    data->selectRoute = engine::Settings::GetInt(ClubTourRules::GIVE_GETROUTE_KEY,
                                                 ClubTourRules::kGiveRouteDefault);
    data->selectMaking = engine::Settings::GetInt(ClubTourRules::GIVE_MAKING_KEY,
                                                  ClubTourRules::kGiveMakingDefault);
    data->isCategoryAllSelect = false;
    data->sortOrder = static_cast<char16_t>(ClubTourRules::kGiveSortOrder);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupBatchDisassemble,
                                   Utils::ToParameter(UIPopupBatchDisassemble::PopupDataPtr(data)), false);
}

void ClubStampMissionSlot::StartAnim(int, engine::GameObject* target, std::function<void()> onEnd) {
    StartRoutine(CoStamp(target, std::move(onEnd)));
}

engine::Routine ClubStampMissionSlot::CoStamp(engine::GameObject* target, std::function<void()> onEnd) {
    // Without a particle effect nothing moves, but the waits still run and onEnd is still called,
    // which the page depends on to refresh its step.
    engine::GameObject* fx = stampFx ? stampFx->Owner() : nullptr;
    if (stampFx) {
        stampFx->Play();
    }
    SoundManager::Instance().PlaySFX(eSoundID::sfx_04_stamp);
    const engine::Vec2 start = fx != nullptr ? fx->WorldPosition() : engine::Vec2{};
    const engine::Vec2 end = target != nullptr ? target->WorldPosition() : start;
    double elapsed = 0.0;
    while (elapsed < kFlySeconds) {
        co_await engine::NextFrame{};
        elapsed += engine::Engine::Get().Time().deltaTime;
        // Share of the flight done, held at 1 so that a late frame cannot overshoot. Flying from x
        // 100 to x 300, 0.25 s gives t 0.5 and x 200; at 0.52 s t stays 1 and x is 300.
        const float t = static_cast<float>(std::clamp(elapsed / kFlySeconds, 0.0, 1.0));
        if (fx != nullptr) {
            fx->SetWorldPosition({start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t});
        }
    }
    co_await engine::WaitForSeconds{kRestSeconds};
    if (onEnd) {
        onEnd();
    }
    // Puts the effect back in its place. The next flight starts from wherever the effect is, which
    // would otherwise be the target.
    if (fx != nullptr) {
        fx->GetTransform().localPosition = {};
    }
}

// ---- the tour page ----

void UIClubStamptour::OnAwake() {
    Say(lbTitle, Text("contentname_UIClubStamptour"));
    Say(lbStepCaption, Text("stamptour_step_level_desc"));
}

void UIClubStamptour::SetData(const ParameterArray& param) {
    if (const auto* answer = UIParam::Get<RecvStampTourData>(param, 0)) {
        tourData = ServerStampTourData::Of(answer->club_stamp_tour_info);
    }
    const TableManager& tables = TableManager::Instance();
    // Stays at MinValue when the season is not in the table; TimeTick then counts it as over and
    // leaves the time blank.
    endTime = DateTime::MinValue();
    for (const auto& [id, season] : tables.clubStampTourSeasonDic) {
        if (season.id == tourData.season_id) {
            endTime = season.GetEndTime();
        }
    }
    TimeTick();
    engine::Ref<UIClubStamptour> self(this);
    // Registered under the owner's name, which must not change before OnDestroying, since the tick
    // is removed by that name.
    TimeManager::Instance().AddTickEvent(Owner()->Name(), [self] {
        if (self) {
            self->TimeTick();
        }
    });
    const std::vector<int> slots = ClubTourRules::SeasonMissionSlots(tables.clubStampTourMissionDic,
                                                                      tourData.season_id);
    for (size_t i = 0; i < missionSlotArr.size(); ++i) {
        // A 0 means there is no mission for this place, and the slot is left as it is.
        if (missionSlotArr[i] && slots[i] != 0) {
            missionSlotArr[i]->SetSlot(slots[i]);
        }
    }
    RefreshStep();
}

void UIClubStamptour::OnDestroying() {
    if (Owner() != nullptr) {
        TimeManager::Instance().RemoveTickEvent(Owner()->Name());
    }
}

void UIClubStamptour::TimeTick() {
    const bool over = endTime <= TimeManager::Instance().presentServerTime();
    Say(lbTime, over ? "" : Utils::ConvertRemainTimeToString(endTime));
}

void UIClubStamptour::RefreshStep() {
    const ClubTourRules::StepDisplay shown =
        ClubTourRules::StepDisplayOf(tourData, TableManager::Instance().clubStampTourStepRewardList);
    Say(lbStep, std::to_string(tourData.level));
    Say(lbExp, TextFormat::Format("{0:n0}/{1:n0}", {shown.current, shown.target}));
    if (sliderStep) {
        sliderStep->SetValue(shown.fill);
    }
    // Step, count and bar are set by now, so a reward without display data costs only the icon and
    // its amount, which keep what they showed before.
    const std::optional<RewardInfo::UIData> reward = RewardInfo::GetRewardUIData(shown.rewardId, eIconSize::icon);
    if (!reward) {
        engine::Log::Error(kTag, "RewardDataError : " + std::to_string(shown.repeatReward) + " or " +
                                     std::to_string(shown.nextReward));
        return;
    }
    if (texReward) {
        texReward->SetImage(reward->texture);
    }
    Say(lbRewardCount, reward->count);
}

void UIClubStamptour::OnClickRank() {
    const auto& member = DataManager::Instance().serverUserClubMember;
    const int season = tourData.season_id;
    // A player with no club record asks with club id 0. The callback captures only the season
    // number, so it does not need this page to be there when the answer comes.
    NetworkManager::Instance().RequestGetClubStampRank(member ? member->club_id : 0,
                                                       [season](const ParameterArray& answer) {
        if (const auto* ranking = UIParam::Get<RecvStampTourRankData>(answer, 0)) {
            UIManager::Instance().AddPopup(eUIPopup::UIPopupClubStamptourRank,
                                           Utils::ToParameter(*ranking, season), true);
        }
    });
}

void UIClubStamptour::WearAddComplete(int missionId, int points, const ServerStampTourData& tour) {
    tourData = tour;
    // Cleared before the animation starts; a true left over from an earlier gift would let
    // CoCoinAnim finish at once.
    coinAnimDone = false;
    const auto& missions = TableManager::Instance().clubStampTourMissionDic;
    const auto mission = missions.find(missionId);
    const auto slot = ClubTourRules::MissionSlotIndex(mission != missions.end() ? mission->second.difficulty : 0);
    // With no slot to animate, nothing would set coinAnimDone, so the display is refreshed
    // straight away.
    if (!slot || !missionSlotArr[static_cast<size_t>(*slot)]) {
        OnCoinAnimEnd();
        return;
    }
    engine::Ref<UIClubStamptour> self(this);
    missionSlotArr[static_cast<size_t>(*slot)]->StartAnim(
        ClubTourRules::CoinCount(points), sliderStep ? sliderStep->Owner() : nullptr, [self] {
            if (self) {
                self->coinAnimDone = true;
            }
        });
    StartRoutine(CoCoinAnim());
}

// Looks at the flag once a frame and refreshes the step after the stamp has landed, so the bar
// does not move ahead of it.
engine::Routine UIClubStamptour::CoCoinAnim() {
    while (!coinAnimDone) {
        co_await engine::NextFrame{};
    }
    OnCoinAnimEnd();
    co_await engine::NextFrame{};
}

void UIClubStamptour::OnCoinAnimEnd() {
    RefreshStep();
}
