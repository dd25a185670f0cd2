/*
 * Fills one package cell of the sequential attendance popup and keeps its countdown current.
 * UpdateData stores the cell data and settles isOpen, then either shows the waiting state or lets
 * the base class fill the package and lays the sale state over it. The popup's tick message later
 * reaches TimeTick, which works from the stored data and isOpen, so a tick refreshes texts but
 * never changes the cell's state.
 */
#include "events/AnniversaryItemSlot.h"

#include "core/TimeManager.h"
#include "core/Utils.h"
#include "core/eWealthType.h"
#include "missions/UIPopupSequentialAttendance.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

DateTime Now() { return TimeManager::Instance().presentServerTime(); }

// Only a sapphire payment gets a currency name; for other pay types {1} is filled with an empty
// string.
std::string PriceText(const TableManager::EventPackageProduct& package) {
    const std::string currency = package.pay_type == EventPackageSlot::kSapphirePay
                                     ? TableManager::Instance().GetStringName(eWealthType::total_sapphire)
                                     : std::string();
    return Utils::CreateStringBuilderStrFormat("{0} {1}", {package.price, currency});
}

}  // namespace

// The first matching row wins, so table order decides when a group holds more than two packages.
// Null means the group has no other package.
const TableManager::EventPackageProduct* AnniversaryItemSlot::RegularOf(
    const TableManager::EventPackageProduct& sale) {
    for (const TableManager::EventPackageProduct& row : TableManager::Instance().eventPackageProductList) {
        if (row.event_type == sale.event_type && row.product_group == sale.product_group &&
            row.product_map_id != sale.product_map_id) {
            return &row;
        }
    }
    return nullptr;
}

void AnniversaryItemSlot::UpdateData(const std::shared_ptr<IReuseCellData>& data) {
    auto cell = std::dynamic_pointer_cast<Cell>(data);
    // Data of another type leaves the previous cellData, isOpen and texts untouched.
    if (!cell) {
        return;
    }
    cellData = cell;
    isOpen = cell->openDate < Now();
    SetText(lbSlotDate, UIPopupSequentialAttendance::SlotDate(cell->packageProduct.product_group));
    if (!isOpen) {
        SetShown(objDiscountCondition, false);
        SetShown(objNormalCondition, false);
        SetShown(objWaitCondition, true);
        TimeTick();
        return;
    }
    SetShown(objNormalCondition, true);
    // A cell is refilled with different packages, so a discount shown for an earlier one must be
    // hidden here; SetSaleState shows it again for a sale.
    SetShown(objDiscountCondition, false);
    SetShown(objWaitCondition, false);
    EventPackageSlot::UpdateData(data);
    if (cell->isSale) {
        SetSaleState();
    }
    TimeTick();
}

void AnniversaryItemSlot::SaveParam() {
    if (auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupSequentialAttendance>()) {
        popup->SaveParam();
    }
}

void AnniversaryItemSlot::OnCellMessage(const std::string& methodName) {
    if (methodName == kTickMessage && Owner() != nullptr && Owner()->ActiveInHierarchy()) {
        TimeTick();
    }
}

void AnniversaryItemSlot::TimeTick() {
    if (!cellData) {
        return;
    }
    if (cellData->isSale) {
        const auto& maps = TableManager::Instance().productMapDataDic;
        const auto map = maps.find(cellData->packageProduct.product_map_id);
        // A product missing from the map blanks the label, so no time from an earlier package
        // stays on it.
        SetText(lbDiscountRemainTime,
                map != maps.end() ? Utils::ConvertRemainTimeToString(map->second.display_end_datetime) : "");
    } else if (!isOpen) {
        SetText(lbOpenDate, Utils::ConvertRemainTimeToString(cellData->openDate));
    }
}

void AnniversaryItemSlot::SetSaleState() {
    if (!cellData) {
        return;
    }
    SetShown(objDiscountCondition, true);
    const TableManager::EventPackageProduct& sale = cellData->packageProduct;
    const TableManager::EventPackageProduct* regular = RegularOf(sale);
    // With no regular package, 0 goes to DiscountText and the normal price label is blanked below.
    const int regularPrice = regular != nullptr ? regular->price : 0;
    const auto percent = UIPopupSequentialAttendance::DiscountText(sale.price, regularPrice);
    if (engine::Label* label = lbDiscountPercent.Get()) {
        label->Owner()->SetActive(percent.has_value());
        label->SetText(percent.value_or(""));
    }
    TableManager::EventPackageProduct shownRegular = regular != nullptr ? *regular : sale;
    shownRegular.price = regularPrice;
    SetText(lbNormalPrice, regular != nullptr ? PriceText(shownRegular) : "");
    SetText(lbDiscountPrice, PriceText(sale));
}
