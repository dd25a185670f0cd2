#pragma once
// The guide-mission popup (eUIPopup 155): the progress towards the final reward, the current main
// mission and the current sub mission, each in a GuideMissionSlot. A mission cell claims its
// reward or moves the player to where the mission is done; a claimed mission with a story plays
// it before the rewards (UIPopupGuideStory). It reads the guide store only: whoever opens it has
// refilled that store first and records it in the page's popup history, so the reward popup of a
// claim gives way to it again, built afresh.
//
// A mission is claimable only while its count equals its goal exactly, as the server counts it;
// a count past the goal shows the move button.
//
// Template: "UI/Popup/UIPopupGuideMission" (MissionTemplates).

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture.h"
#include "player/state/missions/MissionRecords.h"
#include "ui/CommonButtonCtrl.h"
#include "ui/UIPopup.h"

class GuideMissionSlot : public engine::Component {
public:
    enum class eSlotType { totalProgress = 0, mainMission = 1, subMission = 2 };

    engine::Ref<engine::Label> slotTitleLablel;
    engine::Ref<engine::Label> missionLable;
    engine::Ref<engine::Label> itemCountLable;
    engine::Ref<engine::Label> itemNameLable;  // optional
    engine::Ref<engine::Label> missionProgressLable;
    engine::Ref<engine::Label> inActiveLabel;  // optional
    engine::Ref<engine::Texture> itemTexture;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<CommonButtonCtrl> rewardButton;
    engine::Ref<engine::GameObject> slotActiveObj;
    engine::Ref<engine::GameObject> slotInActiveObj;

    eSlotType slotType = eSlotType::totalProgress;

    void Start() override;
    // A cell of `slotType`: the total with `clearCnt`, or a mission (`missionData` null for the
    // sub cell's waiting state) finished or not.
    void SetData(eSlotType type, const ServerGuideMissionData* missionData, int clearCnt,
                 bool lastMissionClear);

    void OnClickReward(int missionId);
    void OnClickGoalReward(int);
    void OnClickMoveContents(int missionId);

private:
    void SetMission(const ServerGuideMissionData& mission);
    void SetReward(int rewardId);
};

class UIPopupGuideMission : public UIPopup {
public:
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> descLabel;
    engine::Ref<GuideMissionSlot> totalSlot;
    engine::Ref<GuideMissionSlot> mainMissionSlot;
    engine::Ref<GuideMissionSlot> subMissionlSlot;

    void SetData(const ParameterArray& param) override;

    // The claimed missions that count towards the final reward: those with a table row whose
    // count reached the goal and whose reward was taken.
    static int ClearCount();
    // Redraws the side menu's guide entry and, on the chapter page, its guide button.
    static void RefreshGuideMarks();
};
