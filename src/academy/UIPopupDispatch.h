#pragma once
// A dispatch set up in three popups, each replacing the one before, what was chosen travelling
// forward as parameters:
//   UIPopupDispatchItemSelect    [stage id, cleared with three stars]: which of the stage's
//                                reward wears the trip brings (the three-star one only after
//                                three stars)
//   UIPopupDispatchSelectDetail  [stage id, three stars, wear id] (+ [tab, vehicle, crew, scroll
//                                offset, plan] when the long-press detail gives it back): a
//                                vehicle and its crew, with the estimate
//   UIPopupDispatchInfo          [stage id, three stars, wear id, vehicle, crew]: options paid
//                                in mileage stamps, then the trip sent
// The crew plan (which teammate rides which vehicle) is the client's own: it starts from where
// each teammate rides or last rode and only the final vehicle and crew are sent.
//
// Templates: "UI/Popup/UIPopupDispatchItemSelect", "UI/Popup/UIPopupDispatchSelectDetail",
// "UI/Popup/UIPopupDispatchInfo" (DispatchTemplates).

#include <array>
#include <memory>
#include <set>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/eDispatchItem.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"

// The crew in seat order, by teammate id.
using DispatchCrew = tsl::ordered_map<int, TableManager::DispatchTeammate>;
// Owned vehicle id to the teammates planned on it.
using DispatchPlan = tsl::ordered_map<int, std::set<int>>;

class UIPopupDispatchItemSelect : public UIPopup {
public:
    int stageId = 0;
    bool clearedStar3 = false;
    int selectedWearId = 0;
    std::array<int, 2> targetWearId{};

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbConfirm;
    std::array<engine::Ref<engine::GameObject>, 2> objSlot;
    std::array<engine::Ref<CommonCompactWearSlot>, 2> wearSlot;
    std::array<engine::Ref<engine::GameObject>, 2> objLock;
    std::array<engine::Ref<engine::GameObject>, 2> objChoice;
    std::array<engine::Ref<engine::Label>, 2> lbNumber;
    std::array<engine::Ref<engine::Label>, 2> lbLock;

    void SetData(const ParameterArray& param) override;
    void OnClickedWearSlot(int index);
    void OnClickConfirm() override;

private:
    void FillSlot(int index, int wearId, bool threeStar);
    std::array<bool, 2> held_{};
};

class DispatchSelectDetailTeamMate : public engine::Component {
public:
    std::shared_ptr<TableManager::DispatchTeammate> data;
    engine::Ref<engine::Label> lbNumber;
    engine::Ref<engine::Texture> texIcon;
    engine::Ref<engine::GameObject> objActive;
    engine::Ref<engine::GameObject> objInactive;

    void Init(bool enabled);
    void Set(int teammateId);
    void OnClickedSlot();
};

class UIPopupDispatchSelectDetail : public UIPopup {
public:
    int stageId = 0;
    bool clearedStar3 = false;
    int selectedWearId = 0;
    int wearOdd = 0;
    eDispatchItem tab = eDispatchItem::vehicle;
    std::vector<TableManager::DispatchVehicle> vehicleList;
    std::vector<TableManager::DispatchTeammate> teammateList;
    TableManager::DispatchVehicle selectedVehicle;
    DispatchCrew selectedTeammate;
    DispatchPlan onBoarding;
    int pressedSlotIdx = -1;
    float pressedTime = 0.0f;
    bool pressedStop = false;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbSubTitle;
    engine::Ref<engine::Label> lbDestinationCaption;
    engine::Ref<engine::Label> lbDestination;
    engine::Ref<engine::Texture> texCar;
    std::vector<engine::Ref<DispatchSelectDetailTeamMate>> teammateSlots;
    engine::Ref<engine::Label> lbDuration;
    engine::Ref<engine::Label> lbCoin;
    engine::Ref<engine::Label> lbMileage;
    engine::Ref<engine::Label> lbWear;
    std::array<engine::Ref<engine::GameObject>, 2> objTabActive;
    std::array<engine::Ref<engine::GameObject>, 2> objTabInactive;
    // The vehicle and teammate tabs' inactive looks (the two above).
    engine::Ref<engine::GameObject> objCarInactive;
    engine::Ref<engine::GameObject> objTeamMateInactive;
    std::array<engine::Ref<engine::Label>, 2> lbTab;
    // The tabs' words on their inactive look.
    std::array<engine::Ref<engine::Label>, 2> lbTabInactive;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<engine::Label> lbConfirm;
    engine::Ref<engine::Label> lbBack;
    engine::Ref<engine::GameObject> objLuckyday;
    engine::Ref<engine::Label> lbLuckyday;

    void SetData(const ParameterArray& param) override;
    void OnClickConfirm() override;
    void OnClose() override;
    void Update() override;

    void OnClickedCar();
    void OnClickedTeamMate();
    void OnClickedItemSlot(int index);
    void OnPressedItemSlot(int index);
    void OnReleasedItemSot(int index);
    void OnClickedTeammateSlot(const TableManager::DispatchTeammate& teammate);
    void OnClickedReset();
    void OnClickedBack();
    void SetVehicle(int vehicleId);
    void RefreshTab();
    void SortList();
    void SetInfomationFirstItem();
    void RefreshInformationByChangedCar();
    void RefreshInformationTeammateSlot();
    void RefreshSelectedItemSlotState();
    void RefreshInformationByChangedTeammate();
    static bool CompareVehicle(const TableManager::DispatchVehicle& a, const TableManager::DispatchVehicle& b);
    static bool CompareTeamMate(const TableManager::DispatchTeammate& a, const TableManager::DispatchTeammate& b);

private:
    void FreshPlan();
    void Reopen(const ParameterArray& param);
    void ClickTeammate(int id);
    void ClickVehicle(int id);
    void LeaveCrew(int id);
    void RefreshAfterCrewChange();
    void OpenItemDetail();
    float ScrollOffset() const;
    void SetScrollOffset(float y);
    bool pressing_ = false;
};

class UIPopupDispatchInfo : public UIPopup {
public:
    int stageId = 0;
    bool clearedStar3 = false;
    int selectedWearId = 0;
    TableManager::DispatchVehicle selectedVehicle;
    DispatchCrew selectedTeammate;
    int hasMileageCount = 0;
    std::array<bool, 3> selectedOptions{};  // reduce time, extra coin, extra wear

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbConfirm;
    engine::Ref<engine::Label> lbBack;
    engine::Ref<engine::Label> lbMileageCount;
    std::array<engine::Ref<engine::Label>, 3> lbOption;
    std::array<engine::Ref<engine::GameObject>, 3> objOptionChoice;
    std::array<engine::Ref<engine::GameObject>, 3> objOptionLock;

    void SetData(const ParameterArray& param) override;
    void RefreshOptions();
    void OnClickedOption(int index);
    void OnClickConfirm() override;
    void OnClickedBack();
    void OnClose() override;

private:
    std::array<int, 3> Costs() const;
    void OnSent(const ParameterArray& answer, int slotNum);
};
