#pragma once
// The mascot page (eUIPage 42), the club's daily attendance: one free care a day, then paid
// gifts at a cost that rises with each gift of the day, each earning its attendance row's club
// points, contribution and mood. The club's growth grade picks the mascot's look, its mood level
// the emotion shown.
//
// Template: "UI/Page/UIClubPet" (club/ClubTemplates.h).

#include <array>
#include <optional>

#include "engine/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "ui/UIPage.h"

class UIClubPet : public UIPage {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::Label> lbGrowth;
    engine::Ref<engine::Label> lbGrowthCaption;
    engine::Ref<engine::Label> lbAttendanceCaption;
    engine::Ref<engine::Label> lbCare;
    engine::Ref<engine::Label> lbCareDesc;
    engine::Ref<engine::Label> lbGift;
    engine::Ref<engine::Label> lbGiftNotice;
    engine::Ref<engine::Label> lbMood;
    engine::Ref<engine::Label> lbMoodLevel;
    engine::Ref<engine::Label> lbNextMoodLevel;
    engine::Ref<engine::Label> lbMoodCount;
    engine::Ref<engine::Slider> sliderMood;
    engine::Ref<engine::Label> lbGiftCost;
    engine::Ref<engine::GameObject> objGiftCostIcon;
    engine::Ref<engine::GameObject> objCareDone;
    engine::Ref<engine::GameObject> objGiftLock;
    engine::Ref<engine::GameObject> objGiftUsedUp;
    engine::Ref<engine::GameObject> objAttendanceMark;
    engine::Ref<engine::GameObject> trCharacter;
    std::array<engine::Ref<engine::GameObject>, 3> growthSteps;
    std::array<engine::Ref<engine::GameObject>, 4> emotions;

    engine::Ref<engine::GameObject> mascotModel;
    engine::Ref<engine::Animator> aniModel;
    engine::Ref<engine::GameObject> toyModel;
    // Where the attendance marker rests; it bobs 2 units above it.
    std::optional<engine::Vec2> markRest;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClickedCare();
    void OnClickedGift();
    void OnClickedMascotModel();
    void OnClickedRewardInfo();
    void DoAttendance(bool isGift, int cost);
    void RefreshEmotionBloom();
    void RefreshMoodStatus();
    void RefreshButton();

private:
    void OnCared(bool isGift, int cost);
    void BobAttendanceMark();
    void PlayToy();
};
