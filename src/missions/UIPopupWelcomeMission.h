#pragma once
// The welcome-mission popup (eUIPopup 165): the eight-day programme of a new player. Seven day
// buttons, the missions of the selected day (untaken before taken, complete before incomplete),
// the welcome points with their seven point steps (one wear of a set each, which the character
// model puts on) and the time left. Days after the current one are shown under a lock cover.
//
// The current day is the number of calendar days from the start's date to the server's date,
// plus one: a start at any hour of a date makes that date day 1.
//
// Template: "UI/Popup/UIPopupWelcomeMission", its mission cell
// "UI/Components/WelcomeMissionMissionSlot" (MissionTemplates).

#include <array>
#include <memory>
#include <set>
#include <vector>

#include "core/DateTime.h"
#include "core/IReuseCellData.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture.h"
#include "player/state/missions/MissionRecords.h"
#include "missions/WelcomeMissionData.h"
#include "tables/TableManager.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class UIMultiRoleCharacter;

class WelcomeMissionMissionSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        int missionId = 0;
        int rewardId = 0;
        int currCnt = 0;
        int totlaCnt = 0;
        bool rewarded = false;
        bool isOpen = false;
    };

    engine::Ref<engine::Label> missionNameLabel;
    engine::Ref<engine::Label> rewardCntLabel;
    engine::Ref<engine::Label> rewardPointLabel;
    engine::Ref<engine::Label> sliderLabel;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Texture> rewardTexture;
    engine::Ref<engine::GameObject> rewardBtn;
    engine::Ref<engine::Label> rewardBtnLabel;
    engine::Ref<engine::GameObject> rewardBtnInactive;
    std::shared_ptr<Cell> cell;

    int Index() const override { return cell ? cell->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    // The cell's button: claim, shortcut or nothing, as UpdateData bound it.
    void OnClickButton();
    void OnClickReward(int missionId);
    void OnClickContentsMove(int missionId);

private:
    enum class eAction { None, Reward, Move };
    eAction action_ = eAction::None;
};

class WelcomeMissionPointRewardSlot : public engine::Component {
public:
    engine::Ref<engine::Label> requirePointLabel;
    engine::Ref<engine::Texture> rewardTexture;
    engine::Ref<engine::GameObject> gotRewardObj;
    engine::Ref<engine::GameObject> rewardFx;
    int id = 0;
    bool canReard = false;

    void SetSlot(int stepId, int requiredPoint, int rewardId, bool taken, bool claimable);
    void OnClickReward();
};

class UIPopupWelcomeMission : public UIPopup {
public:
    using PopupData = WelcomeMissionPopupData;
    static constexpr int kDays = 7;

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> desc1Label;
    engine::Ref<engine::Label> desc2Label;
    engine::Ref<engine::Label> setNameLabel;
    engine::Ref<engine::Label> remainTImeLabel;
    engine::Ref<engine::Label> pointSliderValueLabel;
    engine::Ref<engine::Label> confirmButtonLabel;
    engine::Ref<engine::Label> lockLabel;
    engine::Ref<engine::Slider> pointSlider;
    std::array<engine::Ref<WelcomeMissionPointRewardSlot>, kDays> pointRewardSlotArr;
    engine::Ref<UIMultiRoleCharacter> character;
    std::array<engine::Ref<engine::GameObject>, kDays> dayButtonArr;
    std::array<engine::Ref<engine::GameObject>, kDays> dayButtonActiveArr;
    std::array<engine::Ref<engine::GameObject>, kDays> dayButtonNewMarkArr;
    std::array<engine::Ref<engine::GameObject>, kDays> dayButtonCompleteObjArr;
    engine::Ref<UIReuseGrid> missionGrid;
    engine::Ref<engine::GameObject> lockObj;

    PopupData popupData;
    tsl::ordered_map<int, std::vector<TableManager::WelcomeMissionMissionData>> dailyMissionDic;
    tsl::ordered_map<int, std::set<int>> dayGroupMissionIdHash;
    DateTime endTime;

    void OnAwake() override;
    void OnDestroying() override;
    // [PopupData]; anything else opens on the current day.
    void SetData(const ParameterArray& param) override;
    void OnClose() override;

    void OnClickDayButton(int day);
    void OnClickCollection();
    // Records the popup with its PopupData in the page's popup history, so the reward popup of a
    // claim gives way to it again on the same day.
    void SaveParam();

    // The programme's day of the server clock, 1 on the start's date.
    static int GetCurrentDay();
    // The period's start and end (start + 8 days - 1 second); none without a period record.
    static std::optional<DateTime> GetStartDate();
    static std::optional<DateTime> GetEndDate();

    static constexpr const char* kTick = "welcomeMissionTimeTick";

private:
    void SetUIPoint();
    void SetUIDailyMission();
    void RefreshRemainTime();
};
