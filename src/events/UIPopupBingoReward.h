#pragma once
// The bingo's two popups and the line-count reward cell:
// - UIPopupBingoReward (eUIPopup 71): three tabs list what a cell can give with its odds, the
//   line-count rewards with the line rewards' odds, and the all-complete rewards.
// - UIPopupBingoSelectReward (eUIPopup 72): the player taps one all-complete reward; the server
//   grants it once per board and the bingo page switches to its reward-taken buttons.
//
// Templates: "UI/Popup/UIPopupBingoReward", "UI/Popup/UIPopupBingoSelectReward", cells
// "UI/Components/BingoRewardSlot" (events/EventTemplates.h).

#include <array>
#include <memory>
#include <vector>

#include "core/IReuseCellData.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "ui/CommonButtonCtrl.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

// A line-count reward: "LINE n" and the reward that n complete lines give.
class BingoRewardSlotData : public ItemCellData {
public:
    int rewardID = 0;
    int line = 0;
    bool isComplete = false;
};

class BingoRewardSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Texture> rewardTexture;
    engine::Ref<engine::Label> bingoLineDescLabel;
    engine::Ref<engine::Label> bingoReardCountLabel;
    std::shared_ptr<BingoRewardSlotData> slotData;

    int Index() const override { return slotData ? slotData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void SetSlot(int line, int rewardID, bool isComplete);
    void SetReward(int rewardID);
    void SetAllBingoSlot(int rewardID, bool isComplete);
    void SetReward(const RewardInfo& reward);
};

class UIPopupBingoReward : public UIPopup {
public:
    static constexpr int kTabs = 3;
    static constexpr int kAllCells = 5;

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> openRewardDescLabel;
    engine::Ref<engine::Label> lineCompleteCountDescLabel;
    engine::Ref<engine::Label> lineCompleteDescLabel;
    engine::Ref<engine::Label> lineCompleteCountInfoLabel;
    engine::Ref<engine::Label> lineCompleteInfoLabel;
    engine::Ref<engine::Label> allCompleteDescLabel;
    engine::Ref<engine::Label> ticketSettlementLabel;
    std::array<engine::Ref<CommonButtonCtrl>, kTabs> tabButtonArr;
    engine::Ref<engine::GameObject> openRewardComponentObj;
    engine::Ref<engine::GameObject> lineCompleteComponentObj;
    engine::Ref<engine::GameObject> allCompleteComponentObj;
    engine::Ref<UIReuseGrid> openRewardReuseGrid;
    engine::Ref<UIReuseGrid> lineCompleteCntReuseGrid;
    engine::Ref<UIReuseGrid> lineCompleteReuseGrid;
    std::array<engine::Ref<CommonCompactWearSlot>, kAllCells> allBingoRewardSlotArr;

    std::vector<TableManager::BingoRewardData> openRewardDataList;
    std::vector<TableManager::BingoRewardData> lineCompleteRewardDataList;
    std::vector<TableManager::BingoRewardData> allCompleteRewardDataList;
    int completeLineCnt = 0;
    int currTab = -1;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void RewardDataGroupSet();
    void SetUiState(int num);
    void OnClickTab(int num);
    void SetOpneRewardUI();
    void SetLineCompleteRewardUI();
    void SetAllCompleteRewardUI();
};

class UIPopupBingoSelectReward : public UIPopup {
public:
    static constexpr int kCells = 5;

    engine::Ref<engine::Label> rewardSelectLable;
    std::array<engine::Ref<CommonCompactWearSlot>, kCells> rewardSlotArr;

    std::vector<TableManager::BingoRewardData> allCompleteRewardDataList;
    int currSelectedSlot = -1;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClickSlot(int idx);
};

namespace BingoRewardRows {
// The bingo_reward.json rows of one bingo_type, in the table's order.
std::vector<TableManager::BingoRewardData> OfType(int bingoType);
// The line-count rewards: the first bingo_line_reward.json row of each line count.
std::vector<TableManager::BingoLineRewardData> FirstOfEachLineCount();
}  // namespace BingoRewardRows
