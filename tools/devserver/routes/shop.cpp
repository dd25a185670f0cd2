// The lucky-draw shop, the currency shop, the sapphire recharges and the testers' currency
// change. The stand-in's own catalogue stands in for the real server's products; the sample
// lucky_shop.json holds the same rows:
//   lucky draws  1: the tutorial draw, free while its free pick lasts, else 300 sapphires;
//                10 / 11: one / ten picks for 30 / 270 sapphires or 1 / 10 tickets 29002, row 10
//                with a daily free pick, 10 to 13 collecting one mileage item 29001 per pick; 12 / 13: the same paid in in-app sapphires only;
//                20 / 21: one / ten picks for 5,000 / 45,000 coins; 30 / 31: one / ten item picks
//                for 1 / 10 tickets 29003 only; 50: an event draw (shop_type 5) of ten picks for
//                270 sapphires or one ticket 50001; 70: one real-prize pick for 50 sapphires that may win a raffle
//                ticket while the account's "raffle_cnt" lasts; 100 / 200: the single draws
//                the lucky-shop tutorial shows, for 30 sapphires / 5,000 coins.
//   shop         the rows of the sample shop.json (kShopRows): each row's exhibit type is its
//                shop, its pay type the currency (0 coin, 1 princess coin, 2 sapphires from one
//                pool, 3 honor coin) or, above 3, the item that pays; the brand exhibition shop
//                (6) sells nothing.
//   recharges    0: 50 hearts for 50 sapphires, 1: coin recharge row 1 (2,000 coins for 20
//                sapphires), each as many times a day as the account's "vip_level" allows (one
//                per level, as the sample vip_level.json).
// Sapphire prices are paid from one pool, never split (devserver/routes/purse.h). What a pick
// gives comes from a generator whose state is the account's value "lucky_rng", started from its
// value "lucky_seed" (1 without one), so a test that sets the seed knows every draw. A ten-pick
// draw of wears adds one bonus wear. The answer carries the new totals, as the real server's.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/lent_handlers.h"
#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/row_helpers.h"

namespace devserver {
namespace {

constexpr int kNoSuchProduct = 9100;
constexpr int kWrongShop = 9101;
constexpr int kWrongTicket = 9102;

struct LuckyProduct {
    std::int64_t id;
    int picks;
    std::string_view currency;  // "sapphire" (one pool), "inapp_sapphire", "coin"; "" tickets only
    int price;
    int shopType;  // 0 a regular draw, 4 or 5 an event draw
    std::int64_t ticketItem;  // 0: no ticket pays
    int ticketCount;
    bool items;  // the picks are items rather than wears
    bool raffle;
    int freePickDelay;  // seconds; 0: no free pick
    std::int64_t mileageItem = 0;  // collected, one per pick, with each buy
};
constexpr std::array<LuckyProduct, 14> kLuckyProducts{{
    {1, 1, "sapphire", 300, 0, 0, 0, false, false, 86400},
    {10, 1, "sapphire", 30, 0, 29002, 1, false, false, 86400, 29001},
    {11, 10, "sapphire", 270, 0, 29002, 10, false, false, 0, 29001},
    {12, 1, "inapp_sapphire", 30, 0, 0, 0, false, false, 0, 29001},
    {13, 10, "inapp_sapphire", 270, 0, 0, 0, false, false, 0, 29001},
    {20, 1, "coin", 5000, 0, 0, 0, false, false, 0},
    {21, 10, "coin", 45000, 0, 0, 0, false, false, 0},
    {30, 1, "", 0, 0, 29003, 1, true, false, 0},
    {31, 10, "", 0, 0, 29003, 10, true, false, 0},
    {50, 10, "sapphire", 270, 5, 50001, 1, false, false, 0},
    {70, 1, "sapphire", 50, 0, 0, 0, false, true, 0},
    {71, 10, "sapphire", 450, 0, 0, 0, false, true, 0},
    {100, 1, "sapphire", 30, 0, 0, 0, false, false, 0},
    {200, 1, "coin", 5000, 0, 0, 0, false, false, 0},
}};
constexpr std::array<std::int64_t, 6> kWearPool{501, 502, 503, 504, 601, 701};
constexpr std::array<std::int64_t, 2> kItemPool{1001, 4000};

const LuckyProduct* FindProduct(std::int64_t id) {
    for (const LuckyProduct& product : kLuckyProducts) {
        if (product.id == id) {
            return &product;
        }
    }
    return nullptr;
}

// The account's draw generator: a 64-bit linear congruential step, its high bits the answer.
class LuckyDice {
public:
    explicit LuckyDice(Account& account) : state_(account.Value("lucky_rng")) {
        if (!state_.is_int64()) {
            const json::value& seed = account.Value("lucky_seed");
            state_ = seed.is_int64() ? seed.get_int64() : 1;
        }
    }
    std::size_t Below(std::size_t bound) {
        auto next = static_cast<std::uint64_t>(state_.get_int64()) * 6364136223846793005ULL +
                    1442695040888963407ULL;
        state_ = static_cast<std::int64_t>(next);
        return static_cast<std::size_t>((next >> 33) % bound);
    }

private:
    json::value& state_;
};

// The free pick of a product in the account's "free_pick" list, made when missing.
json::object& FreePick(Account& me, const LuckyProduct& product) {
    json::value& stored = me.Value("free_pick");
    if (!stored.is_array()) {
        stored = json::array();
    }
    if (json::object* found = rows::Find(stored.as_array(), "free_product_id", product.id)) {
        return *found;
    }
    stored.as_array().push_back(json::object{{"free_product_id", product.id},
                                             {"current_pick_cnt", 1},
                                             {"time_remain", 0},
                                             {"last_pick_time", ""}});
    return stored.as_array().back().as_object();
}

// Takes the price of one buy; 0 when paid, else the failure code.
int PayForDraw(Call& call, const LuckyProduct& product) {
    Account& me = call.Player();
    if (call.body.contains("ticket_id")) {
        if (call.Int("ticket_id") != product.ticketItem || product.ticketItem == 0) {
            return kWrongTicket;
        }
        return purse::TakeItem(me, product.ticketItem, product.ticketCount) ? 0
                                                                            : purse::kNotEnough;
    }
    if (product.freePickDelay > 0) {
        json::object& free = FreePick(me, product);
        if (rows::Number(free, "current_pick_cnt") > 0) {
            free["current_pick_cnt"] = rows::Number(free, "current_pick_cnt") - 1;
            free["last_pick_time"] = call.Now();
            free["time_remain"] = product.freePickDelay;
            return 0;
        }
    }
    if (product.currency.empty()) {
        return kWrongTicket;
    }
    const bool paid = product.currency == "sapphire"
                          ? purse::PaySapphires(me, product.price)
                          : purse::Pay(me, product.currency, product.price);
    return paid ? 0 : purse::kNotEnough;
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
    if (const int refused = PayForDraw(call, *product); refused != 0) {
        return Fail(refused);
    }
    Account& me = call.Player();
    if (product->id == feature::kLuckyShopTutorialProduct) {
        feature::CompleteTutorial(me, feature::kLuckyShopTutorial);
    }
    if (product->mileageItem != 0) {
        purse::AddItem(me, product->mileageItem, product->picks);
    }
    LuckyDice dice(me);
    json::array picked;
    json::array wearList;
    for (int pick = 0; pick < product->picks; ++pick) {
        if (product->items) {
            const std::int64_t item = kItemPool[dice.Below(kItemPool.size())];
            purse::AddItem(me, item, 1);
            picked.push_back(json::object{{"item_id", item}, {"cnt", 1}});
            continue;
        }
        const std::int64_t wear = kWearPool[dice.Below(kWearPool.size())];
        const json::object row = purse::AddWear(me, wear, 1);
        picked.push_back(json::object{{"wear_id", wear}, {"cnt", 1}});
        if (rows::Find(wearList, "wear_id", wear) == nullptr) {
            wearList.push_back(json::object{{"wear_id", wear}, {"id", row.at("id")}});
        }
    }
    json::value bonus = "-1";
    if (!product->items && product->picks == 10) {
        const std::int64_t wear = kWearPool[dice.Below(kWearPool.size())];
        const json::object row = purse::AddWear(me, wear, 1);
        bonus = json::object{
            {"pick_up_result", json::array{json::object{{"wear_id", wear}, {"cnt", 1}}}},
            {"wear_list", json::array{json::object{{"wear_id", wear}, {"id", row.at("id")}}}}};
    }
    const json::object& record = me.Record();
    json::object msg{
        {"collect_data", json::object{{"pick_up_result", std::move(picked)},
                                      {"wear_list", std::move(wearList)}}},
        {"addtional_result", std::move(bonus)},
        {"user_finance_data",
         json::object{{"coin", std::to_string(rows::Number(record, "coin"))},
                      {"free_sapphire", std::to_string(rows::Number(record, "free_sapphire"))},
                      {"inapp_sapphire", std::to_string(rows::Number(record, "inapp_sapphire"))}}},
        {"pick_left", json::array()},
        // A draw is a counted action: its answer carries the mission state, as every such
        // answer of the game server does, for the client's mission hub it is handed to.
        {"mission_data", feature::MissionState(me, json::array(), json::array())}};
    if (product->raffle) {
        json::value& raffle = me.Value("raffle_cnt");
        const std::int64_t left = raffle.is_int64() ? raffle.get_int64() : 0;
        // One pick in ten wins while tickets last.
        const bool won = left > 0 && dice.Below(10) == 0;
        if (won) {
            raffle = left - 1;
        }
        msg["raffle_yn"] = won ? "Y" : "N";
        msg["raffle_cnt"] = std::to_string(won ? left - 1 : left);
    }
    return Ok(std::move(msg));
}


// ---- the currency shop ----

struct ShopRow {
    std::int64_t id;
    int exhibitType;
    std::int64_t payType;  // 0 coin, 1 princess coin, 2 sapphires, 3 honor coin; else an item
    std::int64_t amount;
    bool wear;  // product_type not 0
    std::int64_t product;
};
// As the sample shop.json.
constexpr std::array<ShopRow, 9> kShopRows{{
    {1, 1, 0, 500, true, 501},
    {2, 4, 3, 120, true, 502},
    {3, 1, 0, 800, true, 702},
    {4, 1, 2, 30, true, 703},
    {5, 2, 2001, 10, true, 504},
    {6, 3, 11000, 5, true, 503},
    {7, 5, 3, 50, false, 4001},
    {8, 6, 0, 89, true, 601},
    {9, 4, 1, 150, true, 701},
}};
constexpr int kExhibitionShop = 6;
constexpr int kMaxShopCount = 99;
constexpr int kNoRechargeLeft = 9103;

const ShopRow* FindShopRow(std::int64_t id) {
    for (const ShopRow& row : kShopRows) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

bool PayShopPrice(Account& me, const ShopRow& row, std::int64_t price) {
    switch (row.payType) {
        case 0: return purse::Pay(me, "coin", price);
        case 1: return purse::Pay(me, "princess_coin", price);
        case 2: return purse::PaySapphires(me, price);
        case 3: return purse::Pay(me, "honor_coin", price);
        default: return purse::TakeItem(me, row.payType, price).has_value();
    }
}

Reply BuyShopRow(Call& call) {
    const ShopRow* row = FindShopRow(call.Int("product_id"));
    const std::int64_t count = call.Int("cnt");
    if (row == nullptr || count < 1 || count > kMaxShopCount) {
        return Fail(kNoSuchProduct);
    }
    if (call.Int("exhibit_type") != row->exhibitType || row->exhibitType == kExhibitionShop) {
        return Fail(kWrongShop);
    }
    Account& me = call.Player();
    if (!PayShopPrice(me, *row, row->amount * count)) {
        return Fail(purse::kNotEnough);
    }
    // The answer goes whole to the client's mission hub, with the mission state as it stands.
    json::object missions = feature::MissionState(me, json::array(), json::array());
    if (row->wear) {
        return Ok(json::object{{"purchased_wear", purse::AddWear(me, row->product, count)},
                               {"mission_data", std::move(missions)}});
    }
    return Ok(json::object{{"item_reward", purse::AddItem(me, row->product, count)},
                           {"mission_data", std::move(missions)}});
}

// ---- the recharges ----

struct RechargePack {
    std::int64_t id;
    std::string_view currency;
    std::int64_t amount;
    std::int64_t price;
    std::string_view refillKey;
};
constexpr std::array<RechargePack, 2> kRechargePacks{{
    {0, "heart", 50, 50, "heart_refill_cnt"},
    {1, "coin", 2000, 20, "coin_refill_cnt"},
}};

Reply Recharge(Call& call) {
    const std::int64_t kind = call.Int("recharge_id");
    const RechargePack* pack = nullptr;
    for (const RechargePack& candidate : kRechargePacks) {
        if (candidate.id == kind) {
            pack = &candidate;
        }
    }
    if (pack == nullptr) {
        return Fail(kNoSuchProduct);
    }
    Account& me = call.Player();
    const json::value& vip = me.Value("vip_level");
    const std::int64_t allowed = vip.is_int64() ? vip.get_int64() : 0;
    const std::int64_t used = rows::Number(me.Record(), pack->refillKey);
    if (used >= allowed) {
        return Fail(kNoRechargeLeft);
    }
    if (!purse::PaySapphires(me, pack->price)) {
        return Fail(purse::kNotEnough);
    }
    purse::Add(me, pack->currency, pack->amount);
    purse::Set(me, pack->refillKey, used + 1);
    return Ok();
}

}  // namespace

void AddShopRoutes(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/lucky_shop",
                .about = "{free_pick: [{free_product_id, current_pick_cnt, time_remain, last_pick_time}] "
                         "one per free-pick product (a fresh account has one pick each), pick_left: [], "
                         "raffle_cnt}"},
               [](Call& call) {
                   Account& me = call.Player();
                   for (const LuckyProduct& product : kLuckyProducts) {
                       if (product.freePickDelay > 0) {
                           FreePick(me, product);
                       }
                   }
                   const json::value& free = me.Value("free_pick");
                   const json::value& raffle = me.Value("raffle_cnt");
                   return Ok(json::object{{"free_pick", free},
                                          {"pick_left", json::array()},
                                          {"raffle_cnt", raffle.is_int64() ? raffle : 0}});
               });

    routes.Add({.method = "POST",
                .path = "/v1/lucky_shop",
                .body = {{"product_id", Json::Int}},
                .optional = {{"ticket_id", Json::Int}},
                .about = "{collect_data: {pick_up_result: [{wear_id | item_id, cnt}] one per pick, "
                         "wear_list: [{wear_id, id}]}, addtional_result: \"-1\" or {pick_up_result, "
                         "wear_list}, user_finance_data: {coin, free_sapphire, inapp_sapphire} "
                         "(new totals as text), pick_left, mission_data, raffle_yn and raffle_cnt "
                         "(real-prize draws)}; 9001 when the price cannot be paid, 9100 for an unknown product, "
                         "9102 for a ticket the product does not take"},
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
                .about = "product_id is the shop row; {purchased_wear: {id, wear_id, cnt (new "
                         "total)}} for a wear, {item_reward: {item_id, cnt (new total)}} for an "
                         "item, each with mission_data; 9100 for an unknown row or a count "
                         "outside 1..99, 9101 for a row of another shop or of the exhibition "
                         "shop, 9001 when the price cannot be paid"},
               [](Call& call) { return BuyShopRow(call); });

    routes.Add({.method = "POST",
                .path = "/v1/recharge",
                .body = {{"recharge_id", Json::Int}},
                .about = "{}: 50 hearts for 50 sapphires (0) or 2,000 coins for 20 sapphires (1), "
                         "paid from one pool, and the day's refill count raised; 9001 when the "
                         "sapphires do not reach, 9103 when the VIP level allows no more today, "
                         "9100 for another id"},
               [](Call& call) { return Recharge(call); });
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
        // The wealth change sends a number, the sapphire grant the same count as decimal text.
        std::optional<std::int64_t> count;
        if (value->is_int64()) {
            count = value->get_int64();
        } else if (const json::string* text = value->if_string();
                   text != nullptr && !text->empty() && text->size() <= 18 &&
                   std::all_of(text->begin(), text->end(),
                               [](char c) { return c >= '0' && c <= '9'; })) {
            count = std::stoll(std::string(*text));
        }
        if (!count || *count < 0) {
            return Reply{kBadRequest, json::string(std::string("body key \"") + key +
                                                   "\" must be a whole number of 0 or more, "
                                                   "or its decimal text")};
        }
        purse::Set(me, key, *count);
        return Ok(json::object{{key, *value}});
    }
    return Reply{kBadRequest, "no currency key in the body"};
}

}  // namespace devserver
