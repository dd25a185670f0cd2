#pragma once
// The season pass (eUIPage 38): the reward track, one row per level with its free and premium
// rewards, and the quest list of the current level, with the level, the quest progress, the time
// left in the season and the premium pass's buy button. The page only shows the server's record
// and quests: a level is cleared by its quests or for the season's sapphire price, and a cleared
// level is claimed, its rewards going to the mail box.
//
// Parameters: [the season's schedule row (TableManager::SeasonPassSchedule)]. The content move
// that opens it has asked the server for the record first; an answer without a record shows
// level 0 with nothing to claim. A quest whose goal is 0, or a level without quests, draws an
// empty bar rather than dividing by zero.
//
// Template: "UI/Page/UISeasonPass", cells "UI/Components/UISeasonPassRewardSlot",
// "UI/Components/UISeasonPassMissionListSlot" and "UI/Components/UISeasonPassCompactSlot"
// (MissionTemplates).

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/IReuseCellData.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture.h"
#include "player/state/missions/MissionRecords.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class UIPopupSeasonPassPurchase;

using SeasonPassRewards = tsl::ordered_map<int, TableManager::SeasonPassReward>;  // by level

class UISeasonPassRewardSlot : public UIReuseScrollViewCell {
public:
    enum class eState { prev = 0, curr = 1, next = 2 };
    static constexpr size_t kStates = 3;

    class Cell : public ItemCellData {
    public:
        TableManager::SeasonPassReward rewardData;
        TableManager::SeasonPassSchedule seasonData;
    };

    engine::Ref<engine::GameObject> objBtnInactive;
    engine::Ref<engine::Label> lbBtnInactive;
    engine::Ref<engine::GameObject> objBtnProgress;
    engine::Ref<engine::Label> lbBtnProgress;
    engine::Ref<engine::Label> lbBtnProgressCount;
    engine::Ref<engine::Texture> texBtnProgressItem;
    engine::Ref<engine::GameObject> objBtnActive;
    engine::Ref<engine::Label> lbBtnActive;
    // One of each per state look, index = state.
    std::array<engine::Ref<engine::GameObject>, kStates> objLevel;
    std::array<engine::Ref<engine::Label>, kStates> lbLevel;
    std::array<engine::Ref<engine::Texture>, kStates> texPremium;
    std::array<engine::Ref<engine::Label>, kStates> lbPremiumCount;
    std::array<engine::Ref<engine::GameObject>, kStates> objPremiumLock;
    engine::Ref<engine::GameObject> objPremiumGet;
    std::array<engine::Ref<engine::Texture>, kStates> texFree;
    std::array<engine::Ref<engine::Label>, kStates> lbFreeCount;
    std::array<engine::Ref<engine::Label>, kStates> lbLowLevel;
    std::array<engine::Ref<engine::Label>, kStates> lbHighLevel;
    engine::Ref<engine::Slider> slProgreeLevel;

    std::shared_ptr<Cell> cell;
    RewardInfo _rewardPremium;
    RewardInfo _rewardFree;
    eState _state = eState::next;

    void Awake() override;
    int Index() const override { return cell ? cell->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    // The progress button: clears the current level for the season's sapphire price.
    void OnClickedPass();
    // The active button: claims the cleared level.
    void OnClickedGetReward();

    // The row's state for its level against the server's level.
    static eState StateOf(int level, int serverLevel);
};

class UISeasonPassMissionListSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        ServerSeasonPassQuestData serverData;
        TableManager::SeasonPassQuest tableData;
        bool isClosed = false;
    };

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbProgress;
    engine::Ref<engine::Slider> slFill;
    engine::Ref<engine::GameObject> objComplete;
    std::shared_ptr<Cell> cell;

    int Index() const override { return cell ? cell->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
};

class UISeasonPassCompactSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        RewardInfo rewardInfo;
    };

    engine::Ref<engine::Texture> texItem;
    engine::Ref<engine::Label> lbCount;
    std::shared_ptr<Cell> cell;

    int Index() const override { return cell ? cell->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
};

class UISeasonPass : public UIPage {
public:
    enum class eTap { reward = 0, list = 1 };

    engine::Ref<engine::Texture> texTitle;
    engine::Ref<engine::Label> lbRemainTime;
    engine::Ref<engine::GameObject> objBuyBtnNormal;
    engine::Ref<engine::GameObject> objBuyBtnPurchased;
    engine::Ref<engine::GameObject> objBuyBtnInactive;
    engine::Ref<engine::Label> lbBuyBtnNormal;
    engine::Ref<engine::Label> lbBuyBtnPurchased;
    engine::Ref<engine::Label> lbBuyBtnInactive;
    // Index = eTap.
    std::array<engine::Ref<engine::GameObject>, 2> objTapActive;
    std::array<engine::Ref<engine::GameObject>, 2> objTapInactive;
    std::array<engine::Ref<engine::Label>, 2> lbTapActive;
    std::array<engine::Ref<engine::Label>, 2> lbTapInactive;
    engine::Ref<engine::GameObject> objReward;
    engine::Ref<UIReuseGrid> reuseReward;
    engine::Ref<engine::GameObject> objList;
    engine::Ref<UIReuseGrid> reuseList;
    engine::Ref<engine::GameObject> objInactive;
    engine::Ref<engine::Label> lbInactive;
    engine::Ref<engine::GameObject> objActive;
    engine::Ref<engine::Label> lbLevel;
    engine::Ref<engine::Label> lbLowLevel;
    engine::Ref<engine::Label> lbHighLevel;
    engine::Ref<engine::Label> lbProgress;
    engine::Ref<engine::Slider> slProgress;
    engine::Ref<engine::GameObject> objPurchasedOnceEfx;
    engine::Ref<engine::GameObject> objLevelupEfx;
    engine::Ref<engine::GameObject> objPrimiumArea;

    eTap _tap = eTap::list;
    TableManager::SeasonPassSchedule _seasonSchedule;
    SeasonPassRewards _seasonReward;
    bool _isSeasonClosed = false;
    bool _isRewardPeriodClosed = false;
    engine::Ref<UIPopupSeasonPassPurchase> uiPopupPurchase;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void Update() override;
    // What the season's end redraws: the buy area, the quest overlay and the rows.
    void Refresh() override;

    void OnClickedTap(int tap);
    void OnClickedPurchase();
    void OnClosedPopupPurchase(bool purchased);

    // The level rows drawn again where they stand.
    void RefreshRewardRows();
    void CreateQuestList();
    void RefreshQuestList();

    // The player owns this season's premium pass.
    static bool IsPremiumOwned();
    // Of the server's quests: how many are complete, of how many.
    static std::pair<int, int> QuestProgress();
    // `part` of `whole` for a bar; 0 for a whole of 0 or less.
    static float Ratio(int part, int whole);
    // The rewards of a level reward id as RewardInfo::CreateRewardList gives them.
    static std::vector<RewardInfo> Rewards(int rewardId);
    // The placeholder system mail that tells the mail box a mail waits.
    static void AddWaitingSystemMail();

private:
    void RefreshTap();
    void RefreshBuyButton();
    void CreateRewardList();
};
