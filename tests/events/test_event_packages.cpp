// The event packages' shared purchase count: a group's limit holds over all of its packages.

#include <cstdint>

#include "events/EventPackageSlot.h"
#include "events_fixture.h"

namespace eventtest {
namespace {

// Builds product rows and purchase records by hand, then checks the count summed for a product's
// group and the slot's decision whether it can still be bought. Row and Bought only append to
// lists held by singletons, so a test has to clear both lists before it fills them.
class EventPackages : public EventTest {
protected:
    static void Row(std::int64_t id, int group, int limit, int eventType = 2) {
        TableManager::EventPackageProduct row;
        row.id = id;
        row.event_type = eventType;
        row.pay_type = EventPackageSlot::kSapphirePay;
        row.purchase_limit = limit;
        row.product_group = group;
        TableManager::Instance().eventPackageProductList.push_back(row);
    }
    static void Bought(std::uint64_t id, int count, int eventType = 2) {
        // The id is stored twice, once narrowed to int and once at full width, so test ids have to
        // fit an int.
        DataManager::Instance().eventPackagePurchaseData.push_back(
            ServerEventPackagePurchaseData{static_cast<int>(id), count, id, eventType});
    }
};

TEST_F(EventPackages, TheGroupsCountSumsEveryPackageOfItsGroupAndEventType) {
    TableManager::Instance().eventPackageProductList.clear();
    DataManager::Instance().eventPackagePurchaseData.clear();
    Row(501, 7, 2);
    Row(502, 7, 2);
    Row(503, 8, 2);
    Bought(501, 1);
    Bought(502, 1);
    Bought(503, 1);
    // Same id under event type 3: if it were counted, group 7 would show 7 instead of 2.
    Bought(501, 5, /*eventType=*/3);
    const auto& rows = TableManager::Instance().eventPackageProductList;
    EXPECT_EQ(EventPackageSlot::GroupPurchaseCount(rows[0]), 2);
    EXPECT_EQ(EventPackageSlot::GroupPurchaseCount(rows[1]), 2);
    EXPECT_EQ(EventPackageSlot::GroupPurchaseCount(rows[2]), 1);

    // At the limit through the group's two packages: neither can be bought.
    engine::GameObject* host = engine::Templates::Get("UI/Components/EventPackageSlot")
                                   .Instantiate(engine::GameObject::Find("UI Root/Popup"));
    ASSERT_NE(host, nullptr);
    auto* slot = host->GetComponent<EventPackageSlot>();
    auto cell = std::make_shared<EventPackageSlot::Cell>();
    // Package 502 alone has 1 purchase of its 2; only the sum 1 + 1 reaches the limit.
    cell->packageProduct = rows[1];
    slot->UpdateData(cell);
    EXPECT_FALSE(slot->CanPurchase());
    cell = std::make_shared<EventPackageSlot::Cell>();
    // Group 8 stands at 1 of 2, so one purchase is left.
    cell->packageProduct = rows[2];
    slot->UpdateData(cell);
    EXPECT_TRUE(slot->CanPurchase());
}

}  // namespace
}  // namespace eventtest
