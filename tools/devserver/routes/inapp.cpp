// Purchases for real money: the platform store's receipt, verified here before anything is
// granted. The store signs each receipt (RSA-SHA256) with its private key; the stand-in holds
// only the public half (the seed's "store_key.pub.pem") and its own catalogue of what each
// product grants (the seed's "inapp_products.json", which mirrors the sample product_map.json,
// cash_package.json, cash_product.json and cash_duration_product.json).
//
// A receipt is granted once, ever, across all accounts: each transaction id granted is kept as
// the shared value "store_receipt:<id>". Per player the route keeps the user tables the login
// loads: "purchase_count" (product-map id, count), "user_package_status" (the daily, weekly and
// monthly packages, by content product id), "user_sapphire_purchase" (content ids of sapphire
// products bought), "unavailable_duration_product" (duration products running, with their end),
// and "user_vip_level" (the one VIP record, raised by the product's VIP points, with the level
// steps of the sample vip_level.json; the account's value "vip_level" follows it). The free
// products of the catalogue are claimed through the free-package route (routes/mail.cpp) with
// the same grant and the same package counts.

#include <array>
#include <optional>
#include <string>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/lent_handlers.h"
#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/row_helpers.h"
#include "engine/crypto.h"

namespace devserver {
namespace {

using rows::Number;
using rows::Text;
using rows::TextOnly;

constexpr int kNoSuchProduct = 9201;
constexpr int kBadReceipt = 9202;
constexpr int kWrongProduct = 9203;
constexpr int kNotYourReceipt = 9204;
constexpr int kReceiptUsed = 9205;
constexpr int kLimitReached = 9206;

// The total experience each VIP level starts at (vip_level.json's total_exp).
constexpr std::array<std::int64_t, 6> kVipLevelTotals{0, 100, 300, 600, 1000, 1500};

// The product type of the season's premium pass, which marks the account record.
constexpr std::int64_t kSeasonPassType = 4;
// The product type of the brand ambassador's premium pass, which marks the season record.
constexpr std::int64_t kAmbassadorPassType = 14;

bool IsPackageType(std::int64_t type) {
    return type >= 5 && type <= 10;
}

const json::object* CatalogueProduct(const ServerSettings& settings, std::int64_t id) {
    for (const json::value& entry : settings.inappProducts) {
        const json::object* product = entry.if_object();
        if (product != nullptr && Number(*product, "id") == id) {
            return product;
        }
    }
    return nullptr;
}

// The receipt's JSON when the store's key signed exactly this text; nothing otherwise.
std::optional<json::object> SignedReceipt(const ServerSettings& settings, const std::string& text,
                                          const std::string& signature) {
    const std::optional<std::string> raw = engine::Base64::Decode(signature);
    if (!raw || !engine::RsaSha256::Verify(text, *raw, settings.storeKeyPublicPem)) {
        return std::nullopt;
    }
    boost::system::error_code error;
    json::value receipt = json::parse(text, error);
    if (error || !receipt.is_object()) {
        return std::nullopt;
    }
    return std::move(receipt.as_object());
}

std::int64_t BoughtSoFar(Account& player, const json::object& product) {
    if (IsPackageType(Number(product, "product_type"))) {
        const json::object* status = rows::Find(player.Table("user_package_status"), "package_id",
                                                Number(product, "product_id"));
        return status != nullptr ? Number(*status, "purchase_cnt") : 0;
    }
    const json::object* count =
        rows::Find(player.Table("purchase_count"), "product_id", Number(product, "id"));
    return count != nullptr ? Number(*count, "purchase_cnt") : 0;
}

// What the cells check before they open the store: a package type with a limit of 0 sells once
// it has a status no more; any other type with a limit of 0 sells without end.
bool WithinLimit(Account& player, const json::object& product) {
    // The season's premium pass is bought once.
    if (Number(product, "product_type") == kSeasonPassType) {
        return TextOnly(player.Record(), "season_pass_purchased_yn") != "Y";
    }
    // So is the ambassador's, once a season.
    if (Number(product, "product_type") == kAmbassadorPassType) {
        return TextOnly(feature::AmbassadorSeason(player), "pass_purchase_yn") != "Y";
    }
    const std::int64_t limit = Number(product, "product_limit_cnt");
    const std::int64_t bought = BoughtSoFar(player, product);
    if (IsPackageType(Number(product, "product_type"))) {
        return bought < limit;
    }
    return limit == 0 || bought < limit;
}

void CountPurchase(Account& player, const json::object& product, const std::string& now) {
    const std::int64_t id = Number(product, "id");
    const std::int64_t content = Number(product, "product_id");
    const std::int64_t type = Number(product, "product_type");
    json::array& counts = player.Table("purchase_count");
    if (json::object* row = rows::Find(counts, "product_id", id)) {
        (*row)["purchase_cnt"] = Number(*row, "purchase_cnt") + 1;
    } else {
        counts.push_back(json::object{{"product_id", id}, {"purchase_cnt", 1}});
    }
    if (IsPackageType(type)) {
        json::array& statuses = player.Table("user_package_status");
        if (json::object* row = rows::Find(statuses, "package_id", content)) {
            (*row)["purchase_cnt"] = Number(*row, "purchase_cnt") + 1;
        } else {
            statuses.push_back(json::object{
                {"purchase_cnt", 1}, {"package_id", content}, {"package_type_id", type}});
        }
    }
    if (type == 1) {
        json::array& sapphires = player.Table("user_sapphire_purchase");
        if (rows::Find(sapphires, "pid", content) == nullptr) {
            sapphires.push_back(json::object{{"pid", content}});
        }
    }
    if (type == kSeasonPassType) {
        player.Record()["season_pass_purchased_yn"] = "Y";
    }
    if (type == kAmbassadorPassType) {
        feature::AmbassadorSeason(player)["pass_purchase_yn"] = "Y";
    }
    if (type == 3) {
        const std::int64_t days = Number(product, "duration_days");
        json::array& running = player.Table("unavailable_duration_product");
        json::object entry{{"product_id", id}, {"finished_date", feature::Later(now, days * 86400)}};
        if (json::object* row = rows::Find(running, "product_id", id)) {
            *row = std::move(entry);
        } else {
            running.push_back(std::move(entry));
        }
    }
}

json::array RaiseVip(Account& player, std::int64_t exp) {
    json::array& table = feature::VipLevel(player);
    json::object& vip = table.back().as_object();
    const std::int64_t total = Number(vip, "total_exp") + exp;
    size_t level = 0;
    while (level + 1 < kVipLevelTotals.size() && total >= kVipLevelTotals[level + 1]) {
        ++level;
    }
    const bool top = level + 1 == kVipLevelTotals.size();
    vip["level"] = static_cast<std::int64_t>(level);
    vip["total_exp"] = total;
    vip["current_exp"] = total - kVipLevelTotals[level];
    vip["target_exp"] = top ? std::int64_t{0} : kVipLevelTotals[level + 1] - kVipLevelTotals[level];
    player.Value("vip_level") = static_cast<std::int64_t>(level);
    return table;
}

// Grants the product's contents (cash-package reward codes) and answers them as new totals:
// the in-app box reward's shape.
json::object Grant(Account& player, const json::object& product) {
    json::object reward{{"heart", 0}, {"coin", 0}, {"princess_coin", 0}, {"upcycle_coin", 0},
                        {"honor_coin", 0}};
    json::array wears;
    json::array items;
    const json::value* grants = product.if_contains("grants");
    if (grants != nullptr && grants->is_array()) {
        for (const json::value& entry : grants->get_array()) {
            const json::object* grant = entry.if_object();
            if (grant == nullptr) {
                continue;
            }
            const std::int64_t id = Number(*grant, "reward_id");
            const std::int64_t count = Number(*grant, "reward_cnt");
            switch (Number(*grant, "reward_type")) {
                case 1: purse::Add(player, "free_sapphire", count); break;
                case 2: purse::Add(player, "coin", count); break;
                case 3: purse::Add(player, "heart", count); break;
                case 4: purse::Add(player, "princess_coin", count); break;
                case 5: purse::Add(player, "inapp_sapphire", count); break;
                case 6: wears.push_back(purse::AddWear(player, id, count)); break;
                case 8: purse::Add(player, "honor_coin", count); break;
                case 9: purse::Add(player, "upcycle_coin", count); break;
                case 11: {
                    const json::object row = purse::AddItem(player, id, count);
                    items.push_back(json::object{{"cnt", Number(row, "cnt")}, {"item_id", id}});
                    break;
                }
                default: break;
            }
        }
    }
    const json::object& record = player.Record();
    for (const char* coin : {"heart", "coin", "princess_coin", "upcycle_coin", "honor_coin"}) {
        reward[coin] = Number(record, coin);
    }
    reward["inapp_sapphire"] =
        json::object{{"inapp_sapphire", Number(record, "inapp_sapphire")},
                     {"season_collect_sapphire", Number(record, "season_collect_sapphire")}};
    reward["free_sapphire"] = json::object{{"free_sapphire", Number(record, "free_sapphire")}};
    reward["wear_list"] = std::move(wears);
    reward["item_list"] = std::move(items);
    return reward;
}

}  // namespace

json::array& feature::VipLevel(Account& player) {
    json::array& table = player.Table("user_vip_level");
    if (table.empty() || !table.back().is_object()) {
        table = json::array{json::object{
            {"level", 0}, {"total_exp", 0}, {"current_exp", 0}, {"target_exp", kVipLevelTotals[1]}}};
    }
    return table;
}

std::optional<Reply> ClaimCatalogueFreePackage(Call& call) {
    const json::object* product = CatalogueProduct(call.game.settings, call.Int("product_id"));
    if (product == nullptr || !TextOnly(*product, "store_product_id").empty()) {
        return std::nullopt;
    }
    Account& player = call.Player();
    if (!WithinLimit(player, *product)) {
        return Fail(kLimitReached);
    }
    json::object reward = Grant(player, *product);
    CountPurchase(player, *product, call.Now());
    return Ok(json::object{
        {"product_id", Number(*product, "id")},
        {"reward_result", std::move(reward)},
        {"user_package_status", player.Table("user_package_status")},
        {"mission_data", json::object{{"achv_data", player.Table("user_achievement")}}}});
}

namespace {

// The tag a store receipt carries for the account it was bought for: the client's purchase
// manager makes it the same way, so a receipt bought for another account is told apart.
std::string InappAccountTag(const std::string& userId) {
    return engine::Hash::Sha256Hex("runway account\n" + userId);
}

}  // namespace

void AddInappRoutes(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/shop/inapp/verify",
                .body = {{"product_map_id", Json::Int},
                         {"receipt", Json::String},
                         {"signature", Json::String}},
                .about = "{product_map_id, transaction_id, reward_result (new totals), "
                         "purchase_count, user_package_status, user_sapphire_purchase, "
                         "unavailable_duration_product, user_vip_level}: a store receipt checked "
                         "(signature, product, account, never used) and granted once; 9201 no "
                         "such product, 9202 a receipt the store did not sign, 9203 another "
                         "product's, 9204 another account's, 9205 used before, 9206 over the "
                         "limit"},
               [](Call& call) {
                   const ServerSettings& settings = call.game.settings;
                   const json::object* product =
                       CatalogueProduct(settings, call.Int("product_map_id"));
                   if (product == nullptr || TextOnly(*product, "store_product_id").empty()) {
                       return Fail(kNoSuchProduct);
                   }
                   const std::optional<json::object> receipt =
                       SignedReceipt(settings, call.Text("receipt"), call.Text("signature"));
                   if (!receipt || TextOnly(*receipt, "purchaseState") != "purchased" ||
                       TextOnly(*receipt, "transactionId").empty()) {
                       return Fail(kBadReceipt);
                   }
                   if (TextOnly(*receipt, "productId") != TextOnly(*product, "store_product_id")) {
                       return Fail(kWrongProduct);
                   }
                   Account& player = call.Player();
                   if (TextOnly(*receipt, "obfuscatedAccountId") != InappAccountTag(player.Id())) {
                       return Fail(kNotYourReceipt);
                   }
                   const std::string transaction = TextOnly(*receipt, "transactionId");
                   const std::string usedKey = "store_receipt:" + transaction;
                   if (!call.game.store.SharedValue(usedKey).is_null()) {
                       return Fail(kReceiptUsed);
                   }
                   if (!WithinLimit(player, *product)) {
                       return Fail(kLimitReached);
                   }
                   call.game.store.SetSharedValue(
                       usedKey, json::object{{"user_id", player.Id()},
                                             {"product_map_id", Number(*product, "id")},
                                             {"granted_at", call.Now()}});
                   const std::int64_t held = Number(player.Record(), "inapp_sapphire");
                   json::object reward = Grant(player, *product);
                   CountPurchase(player, *product, call.Now());
                   feature::CountRechargeSapphires(player, call.game.settings, call.Now(),
                                                   Number(player.Record(), "inapp_sapphire") - held);
                   // The answer carries the season's total as it stands after this purchase.
                   if (json::object* pool = reward["inapp_sapphire"].if_object()) {
                       (*pool)["season_collect_sapphire"] =
                           Number(player.Record(), "season_collect_sapphire");
                   }
                   json::array vip = RaiseVip(player, Number(*product, "vip_exp"));
                   return Ok(json::object{
                       {"product_map_id", Number(*product, "id")},
                       {"transaction_id", transaction},
                       {"reward_result", std::move(reward)},
                       {"purchase_count", player.Table("purchase_count")},
                       {"user_package_status", player.Table("user_package_status")},
                       {"user_sapphire_purchase", player.Table("user_sapphire_purchase")},
                       {"unavailable_duration_product",
                        player.Table("unavailable_duration_product")},
                       {"user_vip_level", std::move(vip)}});
               });
}

}  // namespace devserver
