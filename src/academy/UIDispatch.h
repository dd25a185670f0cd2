#pragma once
// The dispatch collection: every vehicle and teammate of the tables, owned ones first, with how
// the selected one is got (bought for sapphires, granted at a VIP level, won on a stage), the
// number of trips out with a red dot for a finished one (the slot list opens from it) and the
// mileage stamps held. Listing an entry clears its new mark in the cache; the teammates' marks
// are cleared on the server too.
//
// Template: "UI/Page/UIDispatch" (DispatchTemplates). No parameters are read.

#include <array>
#include <memory>
#include <vector>

#include "core/eDispatchItem.h"
#include "craft/UIPopupJangWorkshopSlots.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGrid.h"

class UIDispatch : public UIPage, public IDispatchSlotsListener {
public:
    static constexpr int kMileageItemId = 15000;

    eDispatchItem tab = eDispatchItem::vehicle;
    std::vector<TableManager::DispatchVehicle> vehicleList;
    std::vector<TableManager::DispatchTeammate> teammateList;
    // The selected table record; null before the first selection.
    std::shared_ptr<TableManager::DispatchItem> selectItem;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbProgress;
    engine::Ref<engine::GameObject> objProgressNew;
    engine::Ref<engine::Label> lbMileage;
    // By tab: the active and the inactive look, each with its label.
    std::array<engine::Ref<engine::GameObject>, 2> objTabActive;
    std::array<engine::Ref<engine::GameObject>, 2> objTabInactive;
    std::array<engine::Ref<engine::Label>, 2> lbTabActive;
    std::array<engine::Ref<engine::Label>, 2> lbTabInactive;
    engine::Ref<UIReuseGrid> reuseGrid;
    // The information panel.
    engine::Ref<engine::Texture> texIcon;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::GameObject> objHold;
    engine::Ref<engine::Label> lbHold;
    engine::Ref<engine::GameObject> objPurchase;
    engine::Ref<engine::Label> lbPurchase;
    engine::Ref<engine::Label> lbPrice;
    engine::Ref<engine::GameObject> objHowToGet;
    engine::Ref<engine::Label> lbHowToGet;
    engine::Ref<engine::GameObject> objNotHold;
    engine::Ref<engine::GameObject> objCannotBuy;

    void OnStart() override;
    void SetData(const ParameterArray& param) override;
    void Refresh() override;
    void OnClose() override;

    void RefreshTab();
    void SetInfomationFirstItem();
    void RefreshProgress();
    void RefreshMileage();
    void RefreshInfomation();
    void RefreshSelectedItemSlotState();
    void SortList();
    static bool CompareVehicle(const TableManager::DispatchVehicle& a, const TableManager::DispatchVehicle& b);
    static bool CompareTeamMate(const TableManager::DispatchTeammate& a, const TableManager::DispatchTeammate& b);

    void OnClickedProgress();
    void OnClickedGet();
    void OnClickedTeamMate();
    void OnClickedCar();
    void OnClickedItemSlot(int index);
    // A collection or an instant finish in the slot list.
    void OnCompleteDispatchSlot() override;
    // A vehicle or teammate bought in the purchase popup.
    void OnPurchasedItem();

private:
    void Select(int id);
    // The selected entry's sell type, none once it is owned.
    TableManager::DispatchItem::eSellType SellType() const;
    void OpenLastChapter();
};
