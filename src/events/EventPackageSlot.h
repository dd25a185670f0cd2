#pragma once
// A package sold during an event, as the event popups list it: icon, name, description, the
// group's purchase limit and, for a package paid with sapphires, its price and buy button. A
// sapphire package is bought here: the limit is checked, the sapphires are spent after the
// player confirms, the purchase is reported to the server and the contents go to the mailbox.
// Packages of one event type and product group share one purchase count.
//
// Template: "UI/Components/EventPackageSlot" (events/EventTemplates.h).

#include <memory>

#include "core/DateTime.h"
#include "core/IReuseCellData.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "ui/EventPackageCellData.h"
#include "tables/TableManager.h"
#include "ui/UIReuseScrollViewCell.h"

class EventPackageSlot : public UIReuseScrollViewCell {
public:
    using Cell = EventPackageCellData;

    // The pay type of a package bought with sapphires.
    static constexpr int kSapphirePay = 2;

    engine::Ref<engine::Texture> texIcon;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbPrice;
    engine::Ref<engine::Label> lbLimitCount;
    engine::Ref<engine::GameObject> objSapphire;
    engine::Ref<engine::GameObject> objBuyActive;
    engine::Ref<engine::GameObject> objBuyInactive;
    engine::Ref<engine::GameObject> objPurchased;

    std::shared_ptr<Cell> cellData;

    int Index() const override { return cellData ? cellData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& data) override;
    // Called before the cell opens a popup that replaces its caller's; subclasses record the
    // caller's parameters for its return.
    virtual void SaveParam() {}

    bool CanPurchase() const;
    void SetActivePurchaseState(bool isActive);
    void SetLimitCount();
    void OnClickPackageInfo();
    void OnClickPurchase();
    void SapphirePurchase();

    // The purchase count shared by the package's group: the counts of every record of its event
    // type whose package is one of the group's, summed.
    static int GroupPurchaseCount(const TableManager::EventPackageProduct& package);
};
