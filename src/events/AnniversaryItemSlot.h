#pragma once
// A package cell of the sequential attendance's package tab: before its group's open date it
// waits with the time left; once open it is the event package cell, and the group's package on
// display at a discount also shows the discount, both prices and the time the sale has left.
// A waiting cell opens when it is next filled (a list rebuild or a scroll), not by itself.
//
// Template: "UI/Components/AnniversaryItemSlot" (events/EventTemplates).

#include <memory>
#include <string>

#include "events/EventPackageSlot.h"

class AnniversaryItemSlot : public EventPackageSlot {
public:
    engine::Ref<engine::Label> lbDiscountPercent, lbDiscountRemainTime, lbOpenDate, lbSlotDate,
        lbDiscountPrice, lbNormalPrice;
    engine::Ref<engine::GameObject> objDiscountCondition, objNormalCondition, objWaitCondition;
    bool isOpen = false;

    void UpdateData(const std::shared_ptr<IReuseCellData>& data) override;
    // The popup's parameters go into the page's popup history before a detail or a purchase.
    void SaveParam() override;
    // "TimeTick", sent by the popup once a second.
    void OnCellMessage(const std::string& methodName) override;
    void TimeTick();
    void SetSaleState();

    // The group's regular variant of a package: another package of its event type and group.
    static const TableManager::EventPackageProduct* RegularOf(const TableManager::EventPackageProduct& sale);

    static constexpr const char* kTemplate = "UI/Components/AnniversaryItemSlot";
    static constexpr const char* kTickMessage = "TimeTick";
};
