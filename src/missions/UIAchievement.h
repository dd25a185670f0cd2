#pragma once
// The achievements page (eUIPage 37): a main view of the six group cells (name, completion
// percent, one to five stars, a red dot while something waits to be claimed) and a list view of
// one group's achievements with a progress tab (claimable first, then in progress), a completed
// tab and a receive-all button. It reads the achievement store only: the content move that opens
// it has reloaded that store in full, and the mission hub keeps it current.
//
// The completion figures are shared with the completion banner.
//
// Template: "UI/Page/UIAchievement", cells "UI/Components/UIAchievementSlot" (MissionTemplates).

#include <array>
#include <memory>
#include <vector>

#include "core/IReuseCellData.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/state/missions/MissionRecords.h"
#include "player/answers/RecvReward.h"
#include "player/RewardInfo.h"
#include "ui/UIBase.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class UIAchievementCategory : public UIBase {
public:
    static constexpr int kStars = 5;

    engine::Ref<engine::Label> lbTitle;
    std::array<engine::Ref<engine::GameObject>, kStars> stars;
    engine::Ref<engine::Label> lbPercent;
    engine::Ref<engine::GameObject> newMark;
    int type = 0;

    void Set(int group);
    void Refresh() override;
    void OnClicked();

    // One star up to 20 %, one more for each further 20 %, five above 80 %.
    static int StarCount(int percent);
    // Some stored achievement of the group has its reward waiting.
    static bool HasReward(int group);
};

class UIAchievementSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        // A copy of the stored record as the list was built; claims write the store by its id.
        AchievementServerData serverData;
    };

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbProgress;
    engine::Ref<engine::Texture> texItem;
    engine::Ref<engine::Label> lbItemCount;
    engine::Ref<engine::Label> lbCanReceiveBtn;
    engine::Ref<engine::Label> lbProgressBtn;
    engine::Ref<engine::Label> lbCompleteBtn;
    engine::Ref<engine::Label> lbRewardListBtn;
    engine::Ref<engine::GameObject> objCanReceiveBtn;
    engine::Ref<engine::GameObject> objProgressBtn;
    engine::Ref<engine::GameObject> objCompleteBtn;
    engine::Ref<engine::GameObject> objRewardListBtn;
    std::shared_ptr<Cell> cell;
    int AchievementId = 0;

    int Index() const override { return cell ? cell->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    // The can-receive button: claims this achievement.
    void OnClicked();
    // The reward-list button: the contents of the achievement's reward.
    void OnClickedRewardList();

    // "(12/30)", with a line break after the slash when the goal has four digits or more.
    static std::string ProgressText(int current, int required);
};

class UIAchievement : public UIPage {
public:
    static constexpr int kGroups = 6;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::GameObject> objMain;
    engine::Ref<engine::GameObject> objList;
    std::array<engine::Ref<UIAchievementCategory>, kGroups> uiCategories;  // group order
    engine::Ref<UIReuseGrid> reuseGrid;
    std::array<engine::Ref<engine::GameObject>, kGroups> objListSubjectIcon;  // index group - 1
    engine::Ref<engine::Label> lbListTitle;
    engine::Ref<engine::Label> lbListPercent;
    engine::Ref<engine::Label> lbListProgress;
    engine::Ref<engine::Label> lbListComplete;
    engine::Ref<engine::GameObject> objListProgressActive;
    engine::Ref<engine::GameObject> objListCompleteActive;
    engine::Ref<engine::GameObject> objReceiveAll;
    engine::Ref<engine::Label> lbReceiveAll;

    int curType = 0;
    std::vector<std::shared_ptr<UIAchievementSlot::Cell>> canRecieveCellDataList;
    std::vector<std::shared_ptr<UIAchievementSlot::Cell>> cellDataList;

    void OnAwake() override;
    void OnStart() override;
    // In the list view: back to the categories, the page staying open; else the page closes.
    void OnClose() override;

    void OnClickedCategory(int idx);
    void OnClickedListProgress();
    void OnClickedListComplete();
    void OnClickedReceiveAll();
    // After a cell's single claim: the list again, the goods applied and shown.
    void OnReceivedReward(const RecvReward& reward);

    bool IsListShown() const;
    bool IsCompleteTab() const;

    // Over the achievement table's rows of group `type`: the share, 0 to 100 and truncated, of
    // rows whose stored record is achieved; 0 for a group without rows.
    static int GetProcessivity(int type);
    // The group's colour; white for a number outside the six groups.
    static engine::Color GetAchievementColor(int type);
    // The gains of a receive-all: one entry per reward kind and id in order of first
    // appearance; the currencies summed, every other kind keeping its largest count, a wear new
    // when either entry is.
    static std::vector<RewardInfo> MergeReceiveAll(const std::vector<RewardInfo>& gains);

private:
    void RefreshList();
    void SetAchievementList(bool complete);
    void ShowRewards(const std::vector<RewardInfo>& gains);
};
