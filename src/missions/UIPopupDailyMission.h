#pragma once
// The periodic-mission popup (eUIPopup 18): one group at a time (1 daily, 2 weekly, 3 monthly),
// its missions in a recycling list (claimable first, then in progress, then claimed), the group's
// point bar with its goal cells, a receive-all button and a red dot on each tab with something to
// claim. It reads the periodic-mission store only; whoever opens it has loaded that store in full
// first, and every claim ends with a reload and a fresh popup on the same group.
//
// Points are counted here from the claimed missions of the shown group; the bar's first step is
// a tenth of it and each later step 22.5 %, so five steps fill it.
//
// Template: "UI/Popup/UIPopupDailyMission", cells "UI/Components/DailyMissionitemSlot" and
// "UI/Components/DailyMissionRewardSlot" (MissionTemplates).

#include <array>
#include <memory>
#include <vector>

#include <boost/json/value.hpp>

#include "core/IReuseCellData.h"
#include "engine/assets.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture.h"
#include "player/state/missions/MissionRecords.h"
#include "player/RewardInfo.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class DailyMissionitemSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        ServerDailyMissionData data;
        int group = 0;  // the group the popup shows
    };

    engine::Ref<engine::Texture> ItemImg;
    engine::Ref<engine::Texture> missionGroupTexture;
    engine::Ref<engine::Label> ItemCount;
    engine::Ref<engine::Label> missionGroupCountLabel;
    engine::Ref<engine::Label> MissionTitle;
    engine::Ref<engine::Label> MissionCount;
    engine::Ref<engine::Label> ReceiveButtonLabel;
    engine::Ref<engine::Label> ReceivedButtonLabel;
    engine::Ref<engine::Label> ProgressButtonLabel;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::GameObject> ReceiveButton;
    engine::Ref<engine::GameObject> ReceivedButton;
    engine::Ref<engine::GameObject> ProgressButton;
    std::shared_ptr<Cell> cell;

    int Index() const override { return cell ? cell->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    // The receive button: claims this one mission.
    void OnClickRecieveItem();
};

class DailyMissionRewardSlot : public engine::Component {
public:
    struct Cell {
        int Index = 0;
        int step = 0;
        int rewardId = 0;
        int requiredCount = 0;
        int missionGroup = 0;
        bool isCleared = false;
        bool hasReward = false;
    };

    engine::Ref<engine::Texture> texItem;
    engine::Ref<engine::Texture> texPointIcon;
    engine::Ref<engine::Label> lbItemCount;
    engine::Ref<engine::Label> lbRequirePoint;
    engine::Ref<engine::GameObject> objRecievedReward;
    engine::Ref<engine::GameObject> objNewMark;
    Cell cell;

    void UpdateData(const Cell& data);
    // A goal cell: claims the step's reward when it is cleared and not yet claimed.
    void OnClicked();
};

class UIPopupDailyMission : public UIPopup {
public:
    static constexpr int kGroups = 3;
    static constexpr int kGoalSteps = 5;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> currPointLabel;
    engine::Ref<engine::Label> rewardAllRecvBtnLabel;
    std::array<engine::Ref<engine::Label>, kGroups> missionGroupBtnLabelArr;
    engine::Ref<engine::Texture> currPointTexture;
    std::array<engine::Ref<engine::GameObject>, kGroups> missionGroupInactiveArr;
    std::array<engine::Ref<engine::GameObject>, kGroups> newMarkArr;  // index group - 1
    engine::Ref<engine::GameObject> recvAllInactiveBtnObj;
    std::array<engine::Ref<DailyMissionRewardSlot>, kGoalSteps> missionGoalArr;  // index step - 1
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<engine::Slider> pointSlider;

    std::vector<int> canRewardMissionList;
    int selectedMissionGroup = 1;
    int collectedPoint = 0;
    float progressValue = 0.0f;

    void OnAwake() override;
    // No parameter: the daily group; one boxed int: that group.
    void SetData(const ParameterArray& param) override;

    void OnClickGroupTab(int select);
    void OnClickAllReward();
    // Reloads the periodic missions and opens the popup again on the shown group.
    void RefreshDailyMission();

    // The goods of a claim answer applied to the player data, listed in the reward popup's order.
    static std::vector<RewardInfo> GetRewardInfos(const boost::json::value& loadData);
    // "dailymission_{daily|weekly|monthly}_icon"; another group leaves the name unfilled.
    static std::string GetMissionGroupIconName(int missionGroup);
    static std::shared_ptr<const engine::TextureAsset> GetMissionGroupIcon(int missionGroup);
    // The bar's fill for `points` over the goal table's steps of `group` (ascending).
    static float ProgressValue(int group, int points);

private:
    void InitData();
    void SetMissionData();
    void SetGoalData();
};
