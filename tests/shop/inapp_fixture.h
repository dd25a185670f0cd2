#pragma once
// The in-app shop's tests: the shops' start (Mina signed in on the stand-in) with the sample
// in-app catalogue read into the table store from the content's own table files, so the client
// and the stand-in's catalogue (content/Server/inapp_products.json) describe the same products.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <boost/json.hpp>

#include "engine/json_record.h"
#include "engine/platform/platform.h"
#include "runway/content_dir.h"
#include "shop/InAppPurchaseFlow.h"
#include "shop/inapp/InAppPurchaseManager.h"
#include "shop_fixture.h"

namespace shoptest {

inline boost::json::value ContentTable(const std::string& folder, const std::string& name) {
    const std::filesystem::path path =
        std::filesystem::path(RUNWAY_CONTENT_DIR) / "Tables" / folder / name;
    std::ifstream in(path);
    return boost::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

template <class Row>
void ReadRows(const std::string& folder, const std::string& name,
              tsl::ordered_map<int, Row>& into) {
    into.clear();
    const boost::json::value table = ContentTable(folder, name);
    for (const boost::json::value& entry : table.as_array()) {
        Row row;
        engine::ReadRecord(entry, row);
        into[row.id] = row;
    }
}

class InAppTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        InAppPurchaseManager::Instance().Clear();
        TableManager& tables = TableManager::Instance();
        ReadRows("static/static_data", "product_map.json", tables.productMapDataDic);
        for (auto it = tables.productMapDataDic.begin(); it != tables.productMapDataDic.end();
             ++it) {
            TableManager::ProductMapData::ReadDisplayDates(it.value());
        }
        ReadRows("static/static_data", "cash_package.json", tables.cashPackageDataDic);
        ReadRows("static/static_data", "cash_product.json", tables.cashProductDataDic);
        ReadRows("static/static_data", "cash_duration_product.json",
                 tables.cashDurationProductDataDic);
        ReadRows("client/client_data", "cash_shop.json", tables.cashshopClientDataDic);
        SetTexts({{"txt_iap_pending", "Waiting for the payment."},
                  {"txt_iap_failed", "The store could not complete the purchase."},
                  {"txt_iap_restored", "A purchase that was waiting has arrived."},
                  {"server_error_9202", "The receipt could not be verified."},
                  {"server_error_9204", "The receipt belongs to another account."},
                  {"server_error_9205", "This receipt was already used."}});
        CopyPurseFromStandIn();
    }

    static engine::LocalInAppPurchase& Store() { return engine::Platform::Locals().purchases; }

    // Buys through the flow and runs until its end; nothing when it never ended.
    std::optional<bool> Buy(int productMapId) {
        std::optional<bool> granted;
        InAppPurchaseFlow::Purchase(productMapId, [&granted](bool g) { granted = g; });
        RunUntil([&granted] { return granted.has_value(); }, std::chrono::seconds(10));
        return granted;
    }
    size_t VerifyRequests() const { return Received("/v1/shop/inapp/verify").size(); }
};

}  // namespace shoptest
