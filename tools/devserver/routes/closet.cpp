// The closet (disassembling wears, selling items), the collection sets and the followed brands.
// Per player: "user_wear", "user_item", "user_set_table" (set_table_id, set_accomplished_yn,
// set_reward_yn: "Y" while the reward waits) and "user_brand_follow" (brand_id). Prices are
// fixed: a wear copy gives 10 coins and one of the material 1001, an item sells for 5 coins, a
// set's reward is 200 coins and one material.

#include <optional>
#include <string>

#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/row_helpers.h"

namespace devserver {
namespace {

using rows::Number;
using rows::Text;

// The same code answers a wear with too few spare copies and an item the player has too few of, so
// the client tells the two apart by the route it called.
constexpr int kNotEnough = 7001;
constexpr int kSetAlreadyComplete = 7002;
constexpr int kNotRewardable = 7003;
constexpr int kNotFollowed = 7004;
// Paid per copy or per item, so the routes multiply it by the quantity: three copies of a wear
// bring 30 coins, three items sold bring 15.
constexpr std::int64_t kWearCoin = 10;
constexpr std::int64_t kItemCoin = 5;
constexpr std::int64_t kMaterial = 1001;
constexpr std::int64_t kSetCoin = 200;

// Takes copies of a wear, always leaving one, for coins and the material; false when it has not
// that many to spare.
bool Dispose(Account& player, std::int64_t wearId, std::int64_t quantity, json::array& changed) {
    // The last argument is the number of copies that must stay with the player. The copies are
    // taken before anything is paid, and an empty result stops here, so a refusal gives neither
    // coins nor material.
    std::optional<json::object> wear = purse::TakeWear(player, wearId, quantity, 1);
    if (!wear) {
        return false;
    }
    purse::Add(player, "coin", kWearCoin * quantity);
    purse::AddItem(player, kMaterial, quantity);
    // Records the count left after this call. The package route passes one array through all its
    // entries, so a wear listed twice appears twice, the later line holding the newer count.
    changed.push_back(json::object{{"wear_id", wearId}, {"cnt", wear->at("cnt")}});
    return true;
}

// A disassembly's answer: the material's new total (one object), the new coin totals and the
// wears' new counts (an array for the batch, one object for a single wear).
json::object Disposed(Account& player, json::array changed, bool batch) {
    // Reads the totals from the player at the time of the call, so it has to run after the last
    // Dispose; called earlier it would answer the coins and material from before the payment.
    json::object msg{{"item", json::object{{"item_id", kMaterial},
                                           {"cnt", purse::ItemCount(player, kMaterial)}}},
                     {"coin", Number(player.Record(), "coin")},
                     {"upcycle_coin", Number(player.Record(), "upcycle_coin")}};
    if (batch) {
        // The batch moves the whole array into the answer, even when the list was empty, while the
        // single route unwraps its one element. That is why both routes can collect their changes
        // in the same way.
        msg["wear"] = std::move(changed);
    } else if (!changed.empty()) {
        msg["wear"] = std::move(changed.front());
    }
    return msg;
}

}  // namespace

namespace {

void AddPostDisposePackage(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/dispose/package",
                .body = {{"dispose_list", Json::Array}},
                .about = "{item, coin, upcycle_coin, wear: [{wear_id, cnt}]}: each {target_wear_id, "
                         "dispose_quantity} disassembled for 10 coins and a material 1001 a copy "
                         "(new totals); 7001 when one has not that many"},
               [](Call& call) {
                   Account& player = call.Player();
                   json::array changed;
                   // Entries are worked through in order on the live wardrobe, so a second entry
                   // for the same wear sees the count the first one left. An entry that is not an
                   // object gets the same refusal as one with too few copies.
                   for (const json::value& entry : call.body.at("dispose_list").get_array()) {
                       if (!entry.is_object() ||
                           !Dispose(player, Number(entry.get_object(), "target_wear_id"),
                                    Number(entry.get_object(), "dispose_quantity"), changed)) {
                           return Fail(kNotEnough);
                       }
                   }
                   return Ok(Disposed(player, std::move(changed), true));
               });
}

void AddPostDispose(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/dispose",
                .body = {{"target_wear_id", Json::Int}, {"dispose_quantity", Json::Int}},
                .about = "{item, coin, upcycle_coin, wear: {wear_id, cnt}}: copies of one wear "
                         "disassembled, 10 coins and a material 1001 each (new totals)"},
               [](Call& call) {
                   Account& player = call.Player();
                   json::array changed;
                   // Shares Dispose with the package route, so a single wear and a batch of one
                   // have the same price and the same rule of leaving a copy.
                   if (!Dispose(player, call.Int("target_wear_id"), call.Int("dispose_quantity"),
                                changed)) {
                       return Fail(kNotEnough);
                   }
                   return Ok(Disposed(player, std::move(changed), false));
               });
}

void AddPostSell(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/sell",
                .body = {{"item_id", Json::Int}, {"cnt", Json::Int}},
                .about = "{item_id, cnt, coin}: items sold for 5 coins each (cnt the new total, "
                         "coin the coins gained); 7001 when the player has fewer"},
               [](Call& call) {
                   Account& player = call.Player();
                   const std::int64_t count = call.Int("cnt");
                   // Unlike a wear, an item has no copy that must stay, so the whole stock may be
                   // sold. The returned record carries the new count that the answer sends as cnt.
                   const std::optional<json::object> item =
                       purse::TakeItem(player, call.Int("item_id"), count);
                   if (!item) {
                       return Fail(kNotEnough);
                   }
                   // Paid after the items are gone. The answer's coin is this gain and not the
                   // player's total: selling 4 answers 20 whatever the purse holds.
                   purse::Add(player, "coin", kItemCoin * count);
                   return Ok(json::object{{"item_id", call.Int("item_id")},
                                          {"cnt", item->at("cnt")},
                                          {"coin", kItemCoin * count}});
               });
}

void AddGetCollectionReward(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/collection/reward",
                .query = {{"session", Json::String}, {"set_table_id", Json::Int}},
                .about = "{coin, item_reward: [{item_id, cnt}]}: a completed set's waiting "
                         "reward, 200 coins (gained) and a material 1001 (its new total); 7003 "
                         "when not complete or already taken"},
               [](Call& call) {
                   Account& player = call.Player();
                   // The two flags of a set go through three states: no row or not accomplished,
                   // accomplished with the reward waiting ("Y" and "Y"), and accomplished with the
                   // reward taken ("Y" and "N"). Only the middle one passes here.
                   json::object* set = rows::Find(player.Table("user_set_table"), "set_table_id",
                                                  call.Int("set_table_id"));
                   if (set == nullptr || Text(*set, "set_accomplished_yn") != "Y" ||
                       Text(*set, "set_reward_yn") != "Y") {
                       return Fail(kNotRewardable);
                   }
                   (*set)["set_reward_yn"] = "N";
                   // The waiting flag is cleared before the payment, and it is the one thing that
                   // keeps a second request from being paid again.
                   purse::Add(player, "coin", kSetCoin);
                   const json::object item = purse::AddItem(player, kMaterial, 1);
                   return Ok(json::object{
                       {"coin", kSetCoin},
                       {"item_reward", json::array{json::object{{"item_id", kMaterial},
                                                                {"cnt", item.at("cnt")}}}}});
               });
}

void AddPostCollectionSetcomplete(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/collection/setcomplete",
                .body = {{"set_table_id", Json::IntText}},
                .about = "[{set_table_id, set_accomplished_yn, set_reward_yn}]: the set marked "
                         "complete with its reward waiting; 7002 when it already is"},
               [](Call& call) {
                   json::array& sets = call.Player().Table("user_set_table");
                   json::object* set = rows::Find(sets, "set_table_id", call.Int("set_table_id"));
                   // The test is on the accomplished flag, not on the reward, so a set whose
                   // reward has been collected cannot be completed again to make it wait once
                   // more.
                   if (set != nullptr && Text(*set, "set_accomplished_yn") == "Y") {
                       return Fail(kSetAlreadyComplete);
                   }
                   // A set the player has no row for gets one here. The pointer is taken after
                   // push_back, because adding to the array may move its rows.
                   if (set == nullptr) {
                       sets.push_back(json::object{{"set_table_id", call.Int("set_table_id")}});
                       set = &sets.back().as_object();
                   }
                   (*set)["set_accomplished_yn"] = "Y";
                   (*set)["set_reward_yn"] = "Y";
                   // Answers a list holding a copy of the one changed row, with both flags as they
                   // were just stored.
                   return Ok(json::array{*set});
               });
}

void AddGetBrandFollow(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/brand/follow",
                .query = {{"session", Json::String}},
                .about = "{following_brand: [{brand_id}]}: the brands the player follows"},
               [](Call& call) {
                   return Ok(json::object{
                       {"following_brand", call.Player().Table("user_brand_follow")}});
               });
}

void AddGetCollection(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/collection",
                .query = {{"session", Json::String}},
                .about = "{user_set_table: [{set_table_id, complete_yn, reward_yn}]}: the "
                         "player's collection sets"},
               [](Call& call) {
                   return Ok(json::object{
                       {"user_set_table", call.Player().Table("user_set_table")}});
               });
}

void AddPostBrandFollow(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/brand/follow",
                .body = {{"brand_id", Json::IntText}},
                .about = "{brand_id}: the brand followed (once, however often it is asked)"},
               [](Call& call) {
                   // Following is safe to repeat: a brand already in the table adds no second row,
                   // and the answer is the same either way. One row per brand is also what lets
                   // the delete route stop at its first match.
                   const std::int64_t brand = call.Int("brand_id");
                   json::array& followed = call.Player().Table("user_brand_follow");
                   if (rows::Find(followed, "brand_id", brand) == nullptr) {
                       followed.push_back(json::object{{"brand_id", brand}});
                   }
                   return Ok(json::object{{"brand_id", brand}});
               });
}

void AddDeleteBrandFollow(RouteRegistry& routes) {
    routes.Add({.method = "DELETE",
                .path = "/v1/brand/follow",
                .body = {{"brand_id", Json::IntText}},
                .about = "{brand_id}: the brand no longer followed; 7004 for one not followed"},
               [](Call& call) {
                   const std::int64_t brand = call.Int("brand_id");
                   json::array& followed = call.Player().Table("user_brand_follow");
                   for (auto row = followed.begin(); row != followed.end(); ++row) {
                       if (row->is_object() && Number(row->get_object(), "brand_id") == brand) {
                           // Erasing ends the iterator's validity, so the handler returns at once
                           // instead of going on with the loop.
                           followed.erase(row);
                           return Ok(json::object{{"brand_id", brand}});
                       }
                   }
                   // Reached when the loop found no row for the brand, which includes a player who
                   // follows none.
                   return Fail(kNotFollowed);
               });
}

}  // namespace

void AddClosetRoutes(RouteRegistry& routes) {
    AddPostDisposePackage(routes);
    AddPostDispose(routes);
    AddPostSell(routes);
    AddGetCollectionReward(routes);
    AddPostCollectionSetcomplete(routes);
    AddGetBrandFollow(routes);
    AddGetCollection(routes);
    AddPostBrandFollow(routes);
    AddDeleteBrandFollow(routes);
}

}  // namespace devserver
