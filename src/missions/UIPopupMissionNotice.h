#pragma once
// The mission-completion banner (eUIPopup 82), built by UIManager::SetMissionNoticePopup under
// "UI Root/MissionNoti", outside the page and popup stack. It slides in at the top of the screen,
// holds, slides out and then shows the next queued notice of AchievementEventManager on the same
// object, or destroys itself once the queue is empty. Its claim button claims the finished
// mission's reward from the banner; the slide waits while the claim is out and goes on once it
// has answered, whether the server accepted it or not.
//
// Template: "UI/Popup/UIPopupMissionNotice" (MissionTemplates).

#include <array>
#include <memory>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/answers/RecvReward.h"
#include "player/state/missions/MissionData.h"
#include "ui/IMissionNoticeBanner.h"
#include "ui/UIPopup.h"

class UIPopupMissionNotice : public UIPopup, public IMissionNoticeBanner {
public:
    // The slide: in over 0.2 s to the shown height, a hold of 2.6 s, out over 0.2 s to the hidden
    // height; made once per banner and restarted for every notice it shows.
    struct SlideSequence {
        static constexpr float kSlide = 0.2f;
        static constexpr float kHold = 2.6f;
        static constexpr float kShownY = 60.0f;
        static constexpr float kHiddenY = 360.0f;

        float elapsed = 0.0f;
        bool playing = false;
        bool paused = false;

        static constexpr float Length() { return kSlide + kHold + kSlide; }
        // The frame's local height `elapsed` seconds into the slide.
        static float HeightAt(float elapsed);
    };

    engine::Ref<engine::Label> nextMissionDescLabel;
    engine::Ref<engine::Label> nextMissionLabel;
    engine::Ref<engine::Label> rewardCntLabel;
    engine::Ref<engine::Label> clearMissionLabel;
    engine::Ref<engine::Label> clearCntLabel;
    engine::Ref<engine::Label> achievementCompleteLabel;
    engine::Ref<engine::Label> dailyMissionCompleteLabel;
    engine::Ref<engine::Label> templeTowerCompleteLabel;
    engine::Ref<engine::Label> completeBtnLabel;
    engine::Ref<engine::Label> lbRate;
    engine::Ref<engine::Label> lbGroup;
    engine::Ref<engine::Texture> rewardTexture;
    engine::Ref<engine::GameObject> objRewardCntBg;
    engine::Ref<engine::GameObject> nextMissionObj;
    engine::Ref<engine::GameObject> achievementCompleteObj;
    engine::Ref<engine::GameObject> dailyMissionCompleteObj;
    engine::Ref<engine::GameObject> templeTowerCompleteObj;
    engine::Ref<engine::GameObject> completeBtnObj;
    engine::Ref<engine::GameObject> objFrame;
    std::array<engine::Ref<engine::GameObject>, 6> objAchievementIcon;  // index group - 1

    MissionData missionData;
    // Null until the first notice is shown.
    std::unique_ptr<SlideSequence> tweenSeq;

    void OnAwake() override;
    // Shows the MissionData at position 0; an array without one changes nothing.
    void SetData(const ParameterArray& param) override;
    void SetData(const MissionData& data);
    // The claim button: the reward of the finished achievement or periodic mission.
    void OnClickConfirm() override;
    // Shows the next queued notice on this same banner, or destroys the banner when the queue of
    // AchievementEventManager is empty.
    void ClosePopup() override;

    void Update() override;

private:
    void SetLayout();
    void SetReward();
    void OnClaimed(const RecvReward* reward);
    // Goes on with the slide once the claim sent last has settled without an answer (the server
    // refused it and showed its error notice).
    void ResumeWhenDropped(const std::shared_ptr<bool>& answered);
};
