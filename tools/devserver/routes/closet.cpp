// The closet (disassembling wears, selling items), the collection sets and the followed brands.
// Per player: "user_wear", "user_item", "user_set_table" (set_table_id, complete_yn, reward_yn)
// and "user_brand_follow" (brand_id). Prices are fixed: 10 coins a wear copy, 5 an item.

#include <optional>
#include <string>

#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/row_helpers.h"

namespace devserver {
namespace {

using rows::Number;
using rows::Text;

constexpr int kNotEnough = 7001;
constexpr int kSetAlreadyComplete = 7002;
constexpr int kNotRewardable = 7003;
constexpr int kNotFollowed = 7004;
constexpr std::int64_t kWearCoin = 10;
constexpr std::int64_t kItemCoin = 5;

// Takes copies of a wear, always leaving one; false when it has not that many to spare.
bool Dispose(Account& player, std::int64_t wearId, std::int64_t quantity, json::array& changed) {
    std::optional<json::object> wear = purse::TakeWear(player, wearId, quantity, 1);
    if (!wear) {
        return false;
    }
    purse::Add(player, "coin", kWearCoin * quantity);
    changed.push_back(std::move(*wear));
    return true;
}

}  // namespace

void AddClosetRoutes(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/dispose/package",
                .body = {{"dispose_list", Json::Array}},
                .about = "{coin, wears}: each {target_wear_id, dispose_quantity} disassembled for "
                         "10 coins a copy (coin the new total); 7001 when one has not that many"},
               [](Call& call) {
                   Account& player = call.Player();
                   json::array changed;
                   for (const json::value& entry : call.body.at("dispose_list").get_array()) {
                       if (!entry.is_object() ||
                           !Dispose(player, Number(entry.get_object(), "target_wear_id"),
                                    Number(entry.get_object(), "dispose_quantity"), changed)) {
                           return Fail(kNotEnough);
                       }
                   }
                   return Ok(json::object{{"coin", Number(player.Record(), "coin")},
                                          {"wears", std::move(changed)}});
               });
    routes.Add({.method = "POST",
                .path = "/v1/dispose",
                .body = {{"target_wear_id", Json::Int}, {"dispose_quantity", Json::Int}},
                .about = "{coin, wears}: copies of one wear disassembled, 10 coins each"},
               [](Call& call) {
                   Account& player = call.Player();
                   json::array changed;
                   if (!Dispose(player, call.Int("target_wear_id"), call.Int("dispose_quantity"),
                                changed)) {
                       return Fail(kNotEnough);
                   }
                   return Ok(json::object{{"coin", Number(player.Record(), "coin")},
                                          {"wears", std::move(changed)}});
               });
    routes.Add({.method = "POST",
                .path = "/v1/sell",
                .body = {{"item_id", Json::Int}, {"cnt", Json::Int}},
                .about = "{item_id, cnt, coin}: items sold for 5 coins each (cnt and coin the new "
                         "totals); 7001 when the player has fewer"},
               [](Call& call) {
                   Account& player = call.Player();
                   const std::int64_t count = call.Int("cnt");
                   const std::optional<json::object> item =
                       purse::TakeItem(player, call.Int("item_id"), count);
                   if (!item) {
                       return Fail(kNotEnough);
                   }
                   const std::int64_t coin = purse::Add(player, "coin", kItemCoin * count);
                   return Ok(json::object{
                       {"item_id", call.Int("item_id")}, {"cnt", item->at("cnt")}, {"coin", coin}});
               });
    routes.Add({.method = "GET",
                .path = "/v1/collection/reward",
                .query = {{"session", Json::String}, {"set_table_id", Json::Int}},
                .about = "{set_table_id, reward: {coin}}: a completed set's reward, 200 coins; "
                         "7003 when not complete or taken"},
               [](Call& call) {
                   Account& player = call.Player();
                   json::object* set = rows::Find(player.Table("user_set_table"), "set_table_id",
                                                  call.Int("set_table_id"));
                   if (set == nullptr || Text(*set, "complete_yn") != "Y" ||
                       Text(*set, "reward_yn") == "Y") {
                       return Fail(kNotRewardable);
                   }
                   (*set)["reward_yn"] = "Y";
                   purse::Add(player, "coin", 200);
                   return Ok(json::object{{"set_table_id", call.Int("set_table_id")},
                                          {"reward", json::object{{"coin", 200}}}});
               });
    routes.Add({.method = "POST",
                .path = "/v1/collection/setcomplete",
                .body = {{"set_table_id", Json::IntText}},
                .about = "{set_table_id}: the set marked complete; 7002 when it already is"},
               [](Call& call) {
                   json::array& sets = call.Player().Table("user_set_table");
                   json::object* set = rows::Find(sets, "set_table_id", call.Int("set_table_id"));
                   if (set != nullptr && Text(*set, "complete_yn") == "Y") {
                       return Fail(kSetAlreadyComplete);
                   }
                   if (set == nullptr) {
                       sets.push_back(json::object{{"set_table_id", call.Int("set_table_id")},
                                                   {"reward_yn", "N"}});
                       set = &sets.back().as_object();
                   }
                   (*set)["complete_yn"] = "Y";
                   return Ok(json::object{{"set_table_id", call.Int("set_table_id")}});
               });
    routes.Add({.method = "GET",
                .path = "/v1/brand/follow",
                .query = {{"session", Json::String}},
                .about = "{following_brand: [{brand_id}]}: the brands the player follows"},
               [](Call& call) {
                   return Ok(json::object{
                       {"following_brand", call.Player().Table("user_brand_follow")}});
               });
    routes.Add({.method = "GET",
                .path = "/v1/collection",
                .query = {{"session", Json::String}},
                .about = "{user_set_table: [{set_table_id, complete_yn, reward_yn}]}: the "
                         "player's collection sets"},
               [](Call& call) {
                   return Ok(json::object{
                       {"user_set_table", call.Player().Table("user_set_table")}});
               });
    routes.Add({.method = "POST",
                .path = "/v1/brand/follow",
                .body = {{"brand_id", Json::IntText}},
                .about = "{brand_id}: the brand followed (once, however often it is asked)"},
               [](Call& call) {
                   const std::int64_t brand = call.Int("brand_id");
                   json::array& followed = call.Player().Table("user_brand_follow");
                   if (rows::Find(followed, "brand_id", brand) == nullptr) {
                       followed.push_back(json::object{{"brand_id", brand}});
                   }
                   return Ok(json::object{{"brand_id", brand}});
               });
    routes.Add({.method = "DELETE",
                .path = "/v1/brand/follow",
                .body = {{"brand_id", Json::IntText}},
                .about = "{brand_id}: the brand no longer followed; 7004 for one not followed"},
               [](Call& call) {
                   const std::int64_t brand = call.Int("brand_id");
                   json::array& followed = call.Player().Table("user_brand_follow");
                   for (auto row = followed.begin(); row != followed.end(); ++row) {
                       if (row->is_object() && Number(row->get_object(), "brand_id") == brand) {
                           followed.erase(row);
                           return Ok(json::object{{"brand_id", brand}});
                       }
                   }
                   return Fail(kNotFollowed);
               });
}

}  // namespace devserver
