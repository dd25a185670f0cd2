/*
 * Shows one event package in a reusable list cell and runs its purchase with sapphires. UpdateData
 * fills the cell and sets its buy state from the purchase records in DataManager. A purchase goes
 * from OnClickPurchase through the sapphire check to SapphirePurchase, whose answer updates those
 * shared records and then redraws the cell. The answer can arrive after the cell is gone, so the
 * callbacks hold a Ref and copy what they need.
 */
#include "events/EventPackageSlot.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/ResourceManager.h"
#include "core/Utils.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/state/EventState.h"
#include "player/state/MailState.h"
#include "shop/UIPopupInappPackageInfo.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"

// Purchases are counted per product group within one event type. If packages 11 and 12 share a
// group and were bought once and twice, either of them gives 3.
int EventPackageSlot::GroupPurchaseCount(const TableManager::EventPackageProduct& package) {
    std::set<std::int64_t> group;
    for (const TableManager::EventPackageProduct& row : TableManager::Instance().eventPackageProductList) {
        if (row.product_group == package.product_group && row.event_type == package.event_type) {
            group.insert(row.id);
        }
    }
    // Covers a package that the table list doesn't hold; the set ignores the id if it is already
    // there.
    group.insert(package.id);
    // Every package of the group counts: reading only the first record let a player buy past the
    // limit through the group's other packages.
    int count = 0;
    for (const ServerEventPackagePurchaseData& record : DataManager::Instance().eventPackagePurchaseData) {
        if (record.event_type == package.event_type &&
            group.contains(static_cast<std::int64_t>(record.e_product_id))) {
            count += record.purchase_cnt;
        }
    }
    return count;
}

void EventPackageSlot::UpdateData(const std::shared_ptr<IReuseCellData>& data) {
    // Data of another type leaves cellData null. The cell then keeps its old look, but the click
    // handlers find no package and do nothing.
    cellData = std::dynamic_pointer_cast<Cell>(data);
    if (!cellData) {
        return;
    }
    const TableManager::EventPackageProduct& package = cellData->packageProduct;
    if (engine::Texture* icon = texIcon.Get()) {
        icon->SetImage(ResourceManager::Instance().GetOtherIconTexture(package.icon_image, true));
    }
    if (lbName) lbName->SetText(Text(package.name_language_id));
    if (lbDesc) lbDesc->SetText(Text(package.txt_language_id));
    if (package.pay_type == kSapphirePay) {
        if (objSapphire) objSapphire->SetActive(true);
        if (lbPrice) lbPrice->SetText(std::to_string(package.price));
    }
    SetActivePurchaseState(CanPurchase());
    SetLimitCount();
}

bool EventPackageSlot::CanPurchase() const {
    return cellData && GroupPurchaseCount(cellData->packageProduct) < cellData->packageProduct.purchase_limit;
}

// The inactive button and the purchased mark go together and are the opposite of the active
// button, so one flag sets all three.
void EventPackageSlot::SetActivePurchaseState(bool isActive) {
    if (objBuyActive) objBuyActive->SetActive(isActive);
    if (objBuyInactive) objBuyInactive->SetActive(!isActive);
    if (objPurchased) objPurchased->SetActive(!isActive);
}

void EventPackageSlot::SetLimitCount() {
    if (!cellData || !lbLimitCount) {
        return;
    }
    const TableManager::EventPackageProduct& package = cellData->packageProduct;
    if (package.purchase_limit == 0) {
        lbLimitCount->SetText("");
        return;
    }
    // The count is the group's, not this package's alone: two bought of a limit of three reads 2/3
    // after the label, on every package of the group with that limit.
    lbLimitCount->SetText(Utils::CreateStringBuilderStrFormat(
        "{0}{1}/{2}", {Text("txt_product_limit"), GroupPurchaseCount(package), package.purchase_limit}));
}

void EventPackageSlot::OnClickPackageInfo() {
    if (!cellData) {
        return;
    }
    SaveParam();
    UIManager::Instance().AddPopup(
        eUIPopup::UIPopupInappPackageInfo,
        Utils::ToParameter(UIPopupInappPackageInfo::eType::eventPackage, cellData->packageProduct),
        true);
}

void EventPackageSlot::OnClickPurchase() {
    // CanPurchase also checks that cellData is set, so it must stay first: the pay type and the
    // price below are read without another check.
    if (!CanPurchase() || cellData->packageProduct.pay_type != kSapphirePay) {
        return;
    }
    // The confirmation may be answered after this cell is destroyed; the Ref then gives null and
    // nothing is bought.
    engine::Ref<EventPackageSlot> self(this);
    UIManager::Instance().CheckSapphireUse(cellData->packageProduct.price, [self] {
        if (EventPackageSlot* live = self.Get()) {
            live->SapphirePurchase();
        }
    });
}

void EventPackageSlot::SapphirePurchase() {
    if (!cellData) {
        return;
    }
    // Taken as a copy because the cell can be given another package before the answer comes, and
    // the bookkeeping must be for the one requested.
    const TableManager::EventPackageProduct package = cellData->packageProduct;
    engine::Ref<EventPackageSlot> self(this);
    NetworkManager::Instance().RequestPostEventPackage(
        package.event_type, static_cast<std::uint64_t>(package.id),
        [self, package](const ParameterArray&) {
            // The answer's own content is not read: the purchase count and the sapphires are
            // adjusted here from the copied package. This happens even when the cell is gone,
            // since the records serve other cells as well.
            DataManager& data = DataManager::Instance();
            auto& list = data.eventPackagePurchaseData;
            const auto record = std::find_if(list.begin(), list.end(), [&package](const auto& r) {
                return r.event_type == package.event_type &&
                       r.e_product_id == static_cast<std::uint64_t>(package.id);
            });
            // A first purchase has no record yet, so one is added with a count of 1; later ones
            // raise it. Matching needs both the event type and the id.
            if (record != list.end()) {
                record->purchase_cnt += 1;
            } else {
                ServerEventPackagePurchaseData added;
                added.event_type = package.event_type;
                added.e_product_id = static_cast<std::uint64_t>(package.id);
                added.purchase_cnt = 1;
                list.push_back(added);
            }
            data.m_cMyInfo->UseSapphire(package.price);
            UIManager::Instance().SetToastPopup(Text("common_send_item_mailbox"));
            if (!data.serverSystemMailItemDataDic.contains(0)) {
                data.serverSystemMailItemDataDic.emplace(0, ServerMailItemData{});
            }
            // Redrawn last, because both calls count from the records changed above. If the cell
            // shows another package by now, it is that package's state that is refreshed.
            if (EventPackageSlot* live = self.Get()) {
                live->SetLimitCount();
                live->SetActivePurchaseState(live->CanPurchase());
            }
        });
}
