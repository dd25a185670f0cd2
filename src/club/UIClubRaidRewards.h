#pragma once
// The club raid's rewards, both granted by the server: the reward list (eUIPopup 169) with its
// daily tab (the four score tiers and their packages) and its weekly tab (the rank rewards of
// each weekly level and the club's progress toward it), the row of one tier, and the popup that
// presents yesterday's tier reward once the raid page has claimed it (170).
//
// Templates: "UI/Popup/UIPopupClubRaidRewardList", "UI/Popup/UIPopupClubRaidTierReward",
// "UI/Components/ClubRaidPoinRewardSlot" (club/ClubRaidTemplates.cpp).

#include <array>
#include <vector>

#include "club/UIClubRanking.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "ui/CustomButton.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"

class ClubRaidPoinRewardSlot : public engine::Component {
public:
    engine::Ref<engine::Label> pointRangeLabel;
    engine::Ref<UIReuseGrid> rewardGrid;
    std::array<engine::Ref<engine::GameObject>, 4> pointRangeObjArr;

    void SetSlot(int index, const std::vector<TableManager::RewardPackageData>& rows);
};

class UIPopupClubRaidRewardList : public UIPopup {
public:
    struct PopupData {
        bool isDailyTab = true;
        int currWeeklyRank = 0;
    };
    static constexpr engine::Color kSliderMaxColor{201.0f / 255.0f, 78.0f / 255.0f, 27.0f / 255.0f, 1.0f};

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> descLabel;
    engine::Ref<engine::Label> weeklyRewardLevelLabel;
    engine::Ref<engine::Label> weeklyRewardLevelDescLabel;
    engine::Ref<engine::Label> weeklyRewardLevelScoreLabel;
    engine::Ref<engine::Slider> weeklyRewardScoreSlider;
    engine::Ref<engine::Sprite> weeklyRewardScoreFill;
    engine::Ref<CustomButton> dailyRewardTabBtn;
    engine::Ref<CustomButton> weeklyRewardTabBtn;
    engine::Ref<CustomButton> weeklyRightArrowBtn;
    engine::Ref<CustomButton> weeklyLeftArrowBtn;
    // The active looks of the tabs and the arrows.
    engine::Ref<engine::GameObject> dailyTabOn;
    engine::Ref<engine::GameObject> weeklyTabOn;
    engine::Ref<engine::GameObject> rightArrowOn;
    engine::Ref<engine::GameObject> leftArrowOn;
    std::array<engine::Ref<ClubRaidPoinRewardSlot>, 4> pointRewardSlotArr;
    // The daily tab's column of tier rows.
    engine::Ref<engine::GameObject> dailyRewardGrid;
    std::vector<engine::Ref<ClubWeeklyRankRewardSlot>> weeklyRewardArr;
    engine::Ref<engine::GameObject> dailyRewardObj;
    engine::Ref<engine::GameObject> weeklyRewardObj;
    PopupData popupData;
    int weeklyRewardMaxLevel = -1;
    engine::Color sliderMaxColor = kSliderMaxColor;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    // 1 the daily tab, 0 the weekly one.
    void OnClickRewardTab(int id);
    void SetPointReward();
    void SetUIWeeklyReward(int level);
    void SetUIWeeklyRewardLevel(int target);
    // 1 the next level, 0 the one before.
    void OnClickWeeklyRankArrow(int id);

    void OnClickDailyTab() { OnClickRewardTab(1); }
    void OnClickWeeklyTab() { OnClickRewardTab(0); }
    void OnClickRightArrow() { OnClickWeeklyRankArrow(1); }
    void OnClickLeftArrow() { OnClickWeeklyRankArrow(0); }

private:
    void ComputeMaxLevel();
};

class UIPopupClubRaidTierReward : public UIPopup {
public:
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> rewardTitleLabel;
    engine::Ref<engine::Label> rewardDescLabel;
    engine::Ref<engine::Label> confirmButttonLabel;
    std::vector<engine::Ref<engine::Label>> rewardNameArr;
    std::vector<engine::Ref<engine::Label>> rewardCountLabelArr;
    std::vector<engine::Ref<engine::Texture>> rewardTextureArr;
    engine::Ref<engine::Texture> tierTexture;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    static std::string GetIconName(int tierId);
    void OnClickConfirm() override;
};
