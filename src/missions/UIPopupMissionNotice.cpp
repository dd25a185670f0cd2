/*
 * Shows a finished mission as a banner that slides in, holds and slides out, and lets the player
 * claim a reward from it. SetData fills the widgets and starts a SlideSequence, Update moves the
 * frame along it, and ClosePopup either reuses the popup for the next entry of notifyQue or
 * destroys it. OnClickConfirm pauses the slide while a claim is under way. The answer ends in
 * OnClaimed, which closes the banner, while ResumeWhenDropped lets the slide go on if no answer
 * came.
 */
#include "missions/UIPopupMissionNotice.h"

#include <algorithm>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core/SoundManager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "missions/MissionRewards.h"
#include "missions/MissionSideMenu.h"
#include "missions/UIAchievement.h"
#include "net/NetworkManager.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/AchievementEventManager.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIPopupMissionNotice";

float EaseInOutQuad(float t) {
    return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
}

// The id the claim sends: the boxed achievement or mission id; 0 when none is boxed.
int ClaimId(const MissionData& data) {
    return UIParam::GetOr<int>(data.missionRewardParam, 0, 0);
}

// Shape of the daily claim's answer, with the reward list under `msg`. The describe macro makes
// the member known to reflection, so a new field has to be listed there too.
struct RecvRewardListEnvelope {
    RecvRewardList msg;
};
BOOST_DESCRIBE_STRUCT(RecvRewardListEnvelope, (), (msg))

}  // namespace

// Gives the frame's height from the elapsed time alone. Halfway through the first slide the easing
// is 0.5, so the frame is midway between kHiddenY and kShownY. The min keeps a late frame from
// overshooting: past the end the height stays at kHiddenY.
float UIPopupMissionNotice::SlideSequence::HeightAt(float elapsed) {
    if (elapsed < kSlide) {
        return kHiddenY + (kShownY - kHiddenY) * EaseInOutQuad(elapsed / kSlide);
    }
    if (elapsed < kSlide + kHold) {
        return kShownY;
    }
    const float out = std::min((elapsed - kSlide - kHold) / kSlide, 1.0f);
    return kShownY + (kHiddenY - kShownY) * EaseInOutQuad(out);
}

void UIPopupMissionNotice::OnAwake() {
    UIPopup::OnAwake();
    SetText(nextMissionDescLabel, TableText::GetString("common_next_mission") + " :");
    SetText(achievementCompleteLabel, TableText::GetString("content_name_mission") + "\n" + TableText::GetString("txt_complete"));
    SetText(templeTowerCompleteLabel, TableText::GetString("tower_title") + "\n" + TableText::GetString("txt_complete"));
    SetText(completeBtnLabel, TableText::GetString("tower_reward"));
}

// Without a MissionData in the first place nothing is filled and no slide starts.
void UIPopupMissionNotice::SetData(const ParameterArray& param) {
    if (const MissionData* data = UIParam::Get<MissionData>(param, 0)) {
        SetData(*data);
    }
}

void UIPopupMissionNotice::SetData(const MissionData& data) {
    missionData = data;
    SetLayout();
    // An absent next mission and an empty text are treated alike. The SetShown below runs after
    // SetLayout and so has the last word on nextMissionObj.
    const bool hasNext = missionData.nextMissionStr && !missionData.nextMissionStr->empty();
    SetText(nextMissionLabel, missionData.nextMissionStr.value_or(""));
    SetShown(nextMissionObj, hasNext);
    if (hasNext) {
        SetText(nextMissionDescLabel, TableText::GetString("common_next_mission") + " :");
    }
    SetText(clearMissionLabel, missionData.currMissionStr);
    SetText(clearCntLabel, missionData.currMissionCntStr);
    SetReward();
    SoundManager::Instance().PlaySFX(eSoundID::sfx_top_popup_open_01);
    // ClosePopup calls SetData again on the same popup, so the sequence object is kept and
    // overwritten. That drops the elapsed time and any pause of the banner before.
    if (!tweenSeq) {
        tweenSeq = std::make_unique<SlideSequence>();
    }
    *tweenSeq = SlideSequence{};
    tweenSeq->playing = true;
    // Puts the frame at its starting height right away, so the new contents don't show at the
    // previous banner's position until the next Update.
    if (engine::GameObject* frame = objFrame.Get()) {
        frame->GetTransform().localPosition.y = SlideSequence::kHiddenY;
    }
}

// Switches the widgets by mission type. It reads missionData, so SetData stores that first.
void UIPopupMissionNotice::SetLayout() {
    using Type = MissionData::eMissionType;
    const bool daily = missionData.missionType == Type::DailyMission;
    const bool achievement = missionData.missionType == Type::AchievementMission;
    const bool tower = missionData.missionType == Type::TempleTowerMission;
    SetShown(dailyMissionCompleteObj, daily);
    SetShown(achievementCompleteObj, achievement);
    SetShown(templeTowerCompleteObj, tower);
    SetShown(completeBtnObj, daily || achievement);
    if (!achievement) {
        SetShown(nextMissionObj, false);
    }
    if (lbRate) {
        lbRate->Owner()->SetActive(achievement);
    }
    if (lbGroup) {
        lbGroup->Owner()->SetActive(achievement);
    }
    if (daily) {
        const auto& rows = TableManager::Instance().dailyMissionDic;
        const auto row = rows.find(ClaimId(missionData));
        // The row's group picks the title: 3 is monthly, 2 is weekly, and everything else is
        // daily, including an id without a row.
        const int group = row != rows.end() ? row->second.group : 1;
        const char* title = group == 3   ? "name_monthly_mission"
                            : group == 2 ? "name_weekly_mission"
                                         : "content_name_daymission";
        SetText(dailyMissionCompleteLabel, TableText::GetString(title) + "\n" + TableText::GetString("txt_complete"));
    }
    // Group ids start at 1 and the icons at 0, so groupId 3 shows icon 2. A group outside the
    // array shows no icon.
    for (size_t i = 0; i < objAchievementIcon.size(); ++i) {
        SetShown(objAchievementIcon[i],
                 achievement && static_cast<int>(i) == missionData.groupId - 1);
    }
    if (achievement) {
        SetText(lbRate, std::to_string(UIAchievement::GetProcessivity(missionData.groupId)) + "%");
        SetText(lbGroup, TableManager::Instance().GetStringAchievementCategory(missionData.groupId));
    }
}

void UIPopupMissionNotice::SetReward() {
    const auto picture = MissionRewards::TicketOrGoods(missionData.rewardID, kTag,
                                                       "can not matched reward count : ");
    // With no picture for the reward id, the count and the texture stay as they are.
    if (!picture) {
        return;
    }
    // A ticket shows neither a count nor the count's background.
    SetText(rewardCntLabel, picture->isTicket ? std::string() : picture->look.count);
    SetShown(objRewardCntBg, !picture->isTicket);
    if (engine::Texture* texture = rewardTexture.Get()) {
        texture->SetImage(picture->look.texture);
    }
}

void UIPopupMissionNotice::Update() {
    // A paused sequence gathers no time, so after a claim is dropped the slide continues from
    // where it stopped.
    if (!tweenSeq || !tweenSeq->playing || tweenSeq->paused) {
        return;
    }
    tweenSeq->elapsed += engine::Engine::Get().Time().deltaTime;
    if (engine::GameObject* frame = objFrame.Get()) {
        frame->GetTransform().localPosition.y = SlideSequence::HeightAt(tweenSeq->elapsed);
    }
    if (tweenSeq->elapsed >= SlideSequence::Length()) {
        // Cleared before ClosePopup, which may start the next banner through SetData or reset
        // tweenSeq; clearing it afterwards would stop the new slide or touch a null pointer.
        tweenSeq->playing = false;
        engine::Log::Info(kTag, "UIPopupMissionNotice tween Complete");
        ClosePopup();
    }
}

void UIPopupMissionNotice::ClosePopup() {
    auto& queue = AchievementEventManager::Instance().notifyQue;
    if (queue.empty()) {
        tweenSeq.reset();
        engine::Destroy(Owner());
        return;
    }
    // The entry is moved out and popped before SetData, so it is shown once, and entries appear in
    // queue order.
    MissionData next = std::move(queue.front());
    queue.pop_front();
    SetData(next);
}

void UIPopupMissionNotice::OnClickConfirm() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    using Type = MissionData::eMissionType;
    // Other mission types, such as the temple tower, have no claim here, and the slide runs on.
    if (missionData.missionType != Type::AchievementMission &&
        missionData.missionType != Type::DailyMission) {
        return;
    }
    if (tweenSeq) {
        tweenSeq->paused = true;
    }
    const int id = ClaimId(missionData);
    // The flag is shared by the answer's callback and ResumeWhenDropped, so it must outlive this
    // call. The Ref lets the callback notice that the popup has gone; the stored record is updated
    // in either case.
    auto answered = std::make_shared<bool>(false);
    engine::Ref<UIPopupMissionNotice> self(this);
    if (missionData.missionType == Type::AchievementMission) {
        NetworkManager::Instance().RequestAchievementResult(
            id, [self, answered, id](const ParameterArray& results) {
                *answered = true;
                auto& stored = DataManager::Instance().achievementServerDataDic;
                // The record changes before OnClaimed, so the marks refreshed there come after the
                // claim is noted.
                if (auto record = stored.find(id); record != stored.end()) {
                    record.value().achieved_reward_yn = "N";
                }
                if (UIPopupMissionNotice* live = self.Get()) {
                    live->OnClaimed(UIParam::Get<RecvReward>(results, 0));
                }
            });
    } else {
        NetworkManager::Instance().RequestGetDailyMissionReward(
            {id}, [self, answered, id](const ParameterArray& results) {
                *answered = true;
                auto& missions = DataManager::Instance().serverDailyMissionData.missionDic;
                if (auto record = missions.find(id); record != missions.end()) {
                    record.value().reward_yn = "N";
                }
                std::optional<RecvRewardListEnvelope> answer;
                if (const auto* root = UIParam::Get<boost::json::value>(results, 1)) {
                    answer = answer::Read<RecvRewardListEnvelope>(*root, "MissionNoticeClaim");
                }
                // `reward` points into `answer`, which therefore lives outside the if block until
                // OnClaimed has returned. Only the first entry of the list is used, as one id was
                // sent.
                const RecvReward* reward = answer && !answer->msg.reward_data.empty()
                                               ? &answer->msg.reward_data.front()
                                               : nullptr;
                if (UIPopupMissionNotice* live = self.Get()) {
                    live->OnClaimed(reward);
                }
            });
    }
    // Comes after the request, because with nothing pending yet the wait could end at once and
    // undo the pause.
    ResumeWhenDropped(answered);
}

// Takes null when the answer held no reward: that is logged, and the banner closes all the same.
// ClosePopup stays last because it may destroy this popup or fill it with the next mission.
void UIPopupMissionNotice::OnClaimed(const RecvReward* reward) {
    if (tweenSeq) {
        tweenSeq->paused = false;
    }
    MissionSideMenu::UpdateNewMarkAll();
    if (reward != nullptr) {
        const std::vector<RewardInfo> gains = RewardInfo::CreateRewardList2(reward);
        DataManager::Instance().OnGainedReward(&gains, true, true);
        UIManager::Instance().SetToastPopup(TableText::GetString("txt_reward_complete"));
    } else {
        engine::Log::Error(kTag, "can not found reward data");
    }
    ClosePopup();
}

void UIPopupMissionNotice::ResumeWhenDropped(const std::shared_ptr<bool>& answered) {
    // The lambda captures nothing and takes its values as parameters, since a coroutine copies
    // parameters into its frame, while captures would die with the temporary lambda. That copy of
    // `answered` also keeps the raw pointer in the wait condition valid.
    StartRoutine([](engine::Ref<UIPopupMissionNotice> self,
                    std::shared_ptr<bool> answered) -> engine::Routine {
        co_await engine::WaitUntil{[answered = answered.get()] {
            return *answered || !NetworkManager::Instance().HasPendingRequest();
        }};
        UIPopupMissionNotice* live = self.Get();
        // After an answer OnClaimed has already dealt with the banner, and tweenSeq may belong to
        // the next mission by now.
        if (live == nullptr || *answered) {
            co_return;
        }
        // A refused claim leaves the reward where it was; the banner slides out as it would
        // have, instead of staying on screen until something ends the queue.
        engine::Log::Warning(kTag, "claim refused; the banner goes on");
        if (live->tweenSeq) {
            live->tweenSeq->paused = false;
        }
    }(engine::Ref<UIPopupMissionNotice>(this), answered));
}
