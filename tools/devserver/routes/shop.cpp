// The lucky-draw shop, the currency shop, the sapphire recharges and the testers' currency
// change. The stand-in's own catalogue stands in for the real server's products:
//   lucky draws  1: one pick, 30 sapphires;  10: ten picks, 270 sapphires;  11: ten picks, 270
//                in-app sapphires;  50: an event draw (shop_type 5) of ten picks, 270 sapphires;
//                a draw paid with a ticket takes one of that item instead.
//   shop         41: one item 50001 for 100 coins.
//   recharges    0: 30 hearts, 1: 1,000 coins, each for 10 sapphires.
// Sapphire prices are paid from one pool, never split (devserver/routes/purse.h). A pick's wear
// is drawn in turn from a fixed pool, the account's draw count ("lucky_draws") saying where.

#include <array>

#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/row_helpers.h"

namespace devserver {
namespace {

constexpr int kNoSuchProduct = 9100;
constexpr int kWrongShop = 9101;

struct LuckyProduct {
    std::int64_t id;
    int picks;
    int price;
    bool inappOnly;
    int shopType;  // 0 a regular draw, 4 or 5 an event draw
};
constexpr std::array<LuckyProduct, 4> kLuckyProducts{{
    {1, 1, 30, false, 0},
    {10, 10, 270, false, 0},
    {11, 10, 270, true, 0},
    {50, 10, 270, false, 5},
}};
constexpr std::array<std::int64_t, 5> kWearPool{10101, 10102, 20101, 20102, 30101};

const LuckyProduct* FindProduct(std::int64_t id) {
    for (const LuckyProduct& product : kLuckyProducts) {
        if (product.id == id) {
            return &product;
        }
    }
    return nullptr;
}

Reply Draw(Call& call, bool eventShop) {
    const LuckyProduct* product = FindProduct(call.Int("product_id"));
    if (product == nullptr) {
        return Fail(kNoSuchProduct);
    }
    if ((product->shopType != 0) != eventShop ||
        (eventShop && call.Int("shop_type") != product->shopType)) {
        return Fail(kWrongShop);
    }
    Account& me = call.Player();
    json::object& record = me.Record();
    if (call.body.contains("ticket_id")) {
        const std::int64_t ticket = call.Int("ticket_id");
        if (!purse::TakeItem(me, ticket, 1)) {
            return Fail(purse::kNotEnough);
        }
    } else if (product->inappOnly ? !purse::Pay(me, "inapp_sapphire", product->price)
                                  : !purse::PaySapphires(me, product->price)) {
        return Fail(purse::kNotEnough);
    }
    json::value& draws = me.Value("lucky_draws");
    std::int64_t count = draws.is_int64() ? draws.get_int64() : 0;
    json::array won;
    for (int pick = 0; pick < product->picks; ++pick) {
        const json::object wear =
            purse::AddWear(me, kWearPool[static_cast<size_t>(count % kWearPool.size())], 1);
        ++count;
        won.push_back(json::object{{"id", wear.at("id")},
                                   {"wear_id", wear.at("wear_id")},
                                   {"item_id", 0},
                                   {"cnt", wear.at("cnt")}});
    }
    draws = count;
    return Ok(json::object{{"product_id", product->id},
                           {"inapp_sapphire", rows::Number(record, "inapp_sapphire")},
                           {"free_sapphire", rows::Number(record, "free_sapphire")},
                           {"gacha_result", std::move(won)},
                           {"pick_left", json::array()}});
}

}  // namespace

void AddShopRoutes(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/lucky_shop",
                .about = "{free_pick: the value \"free_pick\" ([] when unset), pick_left: [], "
                         "raffle_cnt}"},
               [](Call& call) {
                   Account& me = call.Player();
                   const json::value& free = me.Value("free_pick");
                   const json::value& raffle = me.Value("raffle_cnt");
                   return Ok(json::object{{"free_pick", free.is_array() ? free : json::array()},
                                          {"pick_left", json::array()},
                                          {"raffle_cnt", raffle.is_int64() ? raffle : 0}});
               });

    routes.Add({.method = "POST",
                .path = "/v1/lucky_shop",
                .body = {{"product_id", Json::Int}},
                .optional = {{"ticket_id", Json::Int}},
                .about = "{product_id, inapp_sapphire, free_sapphire (new totals), gacha_result: "
                         "[{id, wear_id, item_id, cnt (new total)}] one per pick, pick_left}; "
                         "9001 when the price cannot be paid, 9100 for an unknown product"},
               [](Call& call) { return Draw(call, false); });

    routes.Add({.method = "POST",
                .path = "/v1/lucky_shop/event",
                .body = {{"product_id", Json::Int}, {"shop_type", Json::Int}},
                .optional = {{"ticket_id", Json::Int}},
                .about = "the event draw, answered as /v1/lucky_shop; 9101 when the product is "
                         "no event draw of that shop_type"},
               [](Call& call) { return Draw(call, true); });

    routes.Add({.method = "GET",
                .path = "/v1/lucky_shop/event/",
                .about = "{raffle_cnt: the value \"raffle_cnt\"} (no key when unset)"},
               [](Call& call) {
                   const json::value& raffle = call.Player().Value("raffle_cnt");
                   json::object msg;
                   if (!raffle.is_null()) {
                       msg["raffle_cnt"] = raffle;
                   }
                   return Ok(std::move(msg));
               });

    routes.Add({.method = "POST",
                .path = "/v1/shop",
                .body = {{"product_id", Json::IntText},
                         {"cnt", Json::IntText},
                         {"exhibit_type", Json::IntText}},
                .about = "{coin (new total), item_reward: {item_id, cnt (new total)}}; 9100 for "
                         "an unknown product, 9001 when the coins do not reach"},
               [](Call& call) {
                   const std::int64_t count = call.Int("cnt");
                   if (call.Int("product_id") != 41 || count < 1) {
                       return Fail(kNoSuchProduct);
                   }
                   Account& me = call.Player();
                   if (!purse::Pay(me, "coin", 100 * count)) {
                       return Fail(purse::kNotEnough);
                   }
                   const json::object item = purse::AddItem(me, 50001, count);
                   return Ok(json::object{{"coin", rows::Number(me.Record(), "coin")},
                                          {"item_reward", item}});
               });

    routes.Add({.method = "POST",
                .path = "/v1/recharge",
                .body = {{"recharge_id", Json::Int}},
                .about = "{}: 30 hearts (0) or 1,000 coins (1) for 10 sapphires; 9001 when the "
                         "sapphires do not reach, 9100 for another id"},
               [](Call& call) {
                   const std::int64_t kind = call.Int("recharge_id");
                   if (kind != 0 && kind != 1) {
                       return Fail(kNoSuchProduct);
                   }
                   Account& me = call.Player();
                   if (!purse::PaySapphires(me, 10)) {
                       return Fail(purse::kNotEnough);
                   }
                   purse::Add(me, kind == 0 ? "heart" : "coin", kind == 0 ? 30 : 1000);
                   return Ok();
               });
}

Reply ChangeWealthForTesters(Call& call) {
    if (!call.game.settings.qaTools) {
        return Fail(kQaToolsOff);
    }
    Account& me = call.Player();
    if (call.Param("user_id") != me.Id()) {
        return Fail(kNotYourAccount);
    }
    for (const char* key : {"sapphire", "free_sapphire", "inapp_sapphire", "coin",
                            "princess_coin", "heart", "honor_coin", "upcycle_coin"}) {
        const json::value* value = call.body.if_contains(key);
        if (value == nullptr) {
            continue;
        }
        if (!value->is_int64() || value->get_int64() < 0) {
            return Reply{kBadRequest, json::string(std::string("body key \"") + key +
                                                   "\" must be a whole number of 0 or more")};
        }
        purse::Set(me, key, value->get_int64());
        return Ok(json::object{{key, *value}});
    }
    return Reply{kBadRequest, "no currency key in the body"};
}

}  // namespace devserver
