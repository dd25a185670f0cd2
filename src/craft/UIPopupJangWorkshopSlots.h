#pragma once
// The timed slots of the workshop or of dispatch, one row each (opened with [eType]): a free
// slot, a running job with its countdown and its finish-now price, a finished one to collect, a
// closed one to buy. Rows edit the very slot records DataManager holds, and every action rebuilds
// the list. After a workshop result is collected the popup plays the success or the failure
// animation before the reward shows.
//
// Templates: "UI/Popup/UIPopupJangWorkshopSlots" and "UI/Components/UIJangWorkshopSlot"
// (WorkshopTemplates).

#include <array>
#include <memory>
#include <vector>

#include "player/state/academy/DispatchRecords.h"
#include "core/IReuseCellData.h"
#include "player/state/craft/CraftRecords.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/RewardInfo.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class UIPopupJangWorkshopSlots;

// A page that lists what the trips hold (the dispatch collection), told when a trip was collected
// or finished now in the slot list over it.
class IDispatchSlotsListener {
public:
    virtual ~IDispatchSlotsListener() = default;
    virtual void OnCompleteDispatchSlot() = 0;
};

class UIJangWorkshopSlot : public UIReuseScrollViewCell {
public:
    struct Cell : IReuseCellData {
        int index = 0;  // kept by the grid
        int type = 0;
        ServerWorkshopData* workshopData = nullptr;
        ServerDispatchSlot* dispatchData = nullptr;

        int Index() const override { return index; }
        void SetIndex(int value) override { index = value; }
    };

    std::array<engine::Ref<engine::GameObject>, 4> objStates;  // by slot state
    engine::Ref<engine::Label> lbEmpty;
    engine::Ref<engine::Label> lbProcessRemainTime;
    engine::Ref<engine::Texture> texProcessIcon;
    engine::Ref<engine::Label> lbProcessName;
    engine::Ref<engine::Label> lbProcessBtn;
    engine::Ref<engine::Label> lbProcessPrice;
    // The running job's advert offer.
    engine::Ref<engine::Label> lbShowAd;
    engine::Ref<engine::Label> lbComplete;
    engine::Ref<engine::Texture> texCompleteIcon;
    engine::Ref<engine::Label> lbCompleteName;
    engine::Ref<engine::Label> lbCompleteBtn;
    engine::Ref<engine::Label> lbExtend;
    engine::Ref<engine::Label> lbExtendPrice;
    engine::Ref<engine::Label> lbExtendBuy;

    int Index() const override { return cell_ ? cell_->index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    const std::shared_ptr<Cell>& CellData() const { return cell_; }

    void OnClickedProcessing();
    void OnClickedComplete();
    void OnClickedShowAd();
    void OnClickedExtend();
    void OnConfirmProcessing();
    void WorkshopSapphire(int slotId);
    void DispatchSapphire(int slotNum);
    void OnConfirmedExtendSlot();
    engine::Routine Process();

private:
    bool IsWorkshop() const { return cell_ && cell_->type == 0; }
    int State() const;
    int ResultWearId() const;
    std::optional<DateTime> EndTime() const;
    int FinishPrice(int restSec) const;
    void ShowResult(const engine::Ref<engine::Texture>& icon, const engine::Ref<engine::Label>& name);
    void RefreshList();
    void OnWorkshopCollected(const ParameterArray& answer);
    void OnDispatchCollected(const ParameterArray& answer);
    void OnExtended(int price);

    std::shared_ptr<Cell> cell_;
    engine::RoutineHandle countdown_;
};

class UIPopupJangWorkshopSlots : public UIPopup {
public:
    enum class eType { workshop = 0, dispatch = 1 };

    eType type = eType::workshop;
    std::vector<RewardInfo> rewards;
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<UIReuseGrid> grid;
    engine::Ref<engine::GameObject> objSuccessAni;
    engine::Ref<engine::GameObject> objFailAni;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void Refresh() override;
    void OnClose() override;
    void RefreshCellData();
    void OnFinishedWork(bool success, std::vector<RewardInfo> rewardList);
    void OnClickedAniBackground();

private:
    engine::Routine PlayResult(engine::Ref<engine::GameObject> animation);
};
