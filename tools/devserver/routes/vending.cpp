// The vending machines and the select tickets. Per account: "vending" ({vending_id, cnt,
// last_updated_at} per machine) and "vending_free_pick" ({vending_id, last_free_pick_time}).
// The stand-in's machines all draw the reward rows 1, 2, 3 in turn (the machine's count saying
// where) and charge per pick: pay slot 1 ten in-app sapphires, 2 ten free sapphires, 3 a hundred
// coins; slot 0 is the free pick, once a day and one pick at a time. What a row holds is the
// client's table: the stand-in counts the picks and leaves the granting to the client's table.
// Select tickets: an item 60000 to 60999 picks a set (its wears target_id * 100 + 1 and + 2),
// any other picks the wear (ids 10000 to 49999) or the item target_id, use_cnt of them.

#include <array>

#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/row_helpers.h"

namespace devserver {
namespace {

constexpr int kVendingCurrencyNotEnough = 40008;
constexpr int kFreePickTaken = 40009;
constexpr int kNoSuchPaySlot = 40010;
constexpr std::array<std::int64_t, 3> kRewardRows{1, 2, 3};

json::array& ArrayValue(Account& account, std::string_view name) {
    json::value& stored = account.Value(name);
    if (!stored.is_array()) {
        stored = json::array();
    }
    return stored.as_array();
}

json::object& MachineEntry(json::array& list, std::int64_t id) {
    for (json::value& entry : list) {
        if (entry.as_object()["vending_id"] == json::value(id)) {
            return entry.as_object();
        }
    }
    list.push_back(json::object{{"vending_id", id}});
    return list.back().as_object();
}

bool IsSetTicket(std::int64_t ticket) {
    return ticket >= 60000 && ticket <= 60999;
}

}  // namespace

void AddVendingRoutes(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v2/vendingmachine",
                .about = "{user_vending_list: [{vending_id, cnt, last_updated_at}], "
                         "user_vending_free_pick_list: [{vending_id, last_free_pick_time}]}"},
               [](Call& call) {
                   Account& me = call.Player();
                   return Ok(json::object{
                       {"user_vending_list", ArrayValue(me, "vending")},
                       {"user_vending_free_pick_list", ArrayValue(me, "vending_free_pick")}});
               });

    routes.Add({.method = "POST",
                .path = "/v2/vendingmachine/pick",
                .body = {{"vending_id", Json::Int},
                         {"cnt", Json::Int},
                         {"vending_pay_type_idx", Json::Int}},
                .about = "{vending_id, pick_cnt, result_pick_cnt, vending_pay_type, "
                         "vending_currency_usage, reward_list, complete_achievement_list, "
                         "pick_time}; 40008 when the pay currency does not reach, 40009 for a "
                         "second free pick in a day, 40010 for another pay slot"},
               [](Call& call) {
                   const std::int64_t machine = call.Int("vending_id");
                   const std::int64_t count = call.Int("cnt");
                   const std::int64_t slot = call.Int("vending_pay_type_idx");
                   if (count < 1 || slot < 0 || slot > 3 || (slot == 0 && count != 1)) {
                       return Fail(kNoSuchPaySlot);
                   }
                   Account& me = call.Player();
                   const std::string now = call.Now();
                   std::int64_t usage = 0;
                   int payType = 0;  // eVendingPayType
                   if (slot == 0) {
                       json::object& free =
                           MachineEntry(ArrayValue(me, "vending_free_pick"), machine);
                       const json::value* last = free.if_contains("last_free_pick_time");
                       if (last != nullptr && last->is_string() &&
                           std::string_view(last->get_string()).substr(0, 10) ==
                               std::string_view(now).substr(0, 10)) {
                           return Fail(kFreePickTaken);
                       }
                       free["last_free_pick_time"] = now;
                   } else {
                       static constexpr std::array<const char*, 4> kCurrency{
                           "", "inapp_sapphire", "free_sapphire", "coin"};
                       static constexpr std::array<int, 4> kPrice{0, 10, 10, 100};
                       usage = kPrice[static_cast<size_t>(slot)] * count;
                       if (!purse::Pay(me, kCurrency[static_cast<size_t>(slot)], usage)) {
                           return Fail(kVendingCurrencyNotEnough);
                       }
                       payType = static_cast<int>(slot);
                   }
                   json::object& entry = MachineEntry(ArrayValue(me, "vending"), machine);
                   std::int64_t picks = rows::Number(entry, "cnt");
                   json::array rewards;
                   for (std::int64_t pick = 0; pick < count; ++pick) {
                       rewards.push_back(kRewardRows[static_cast<size_t>(picks % kRewardRows.size())]);
                       ++picks;
                   }
                   entry["cnt"] = picks;
                   entry["last_updated_at"] = now;
                   return Ok(json::object{{"vending_id", machine},
                                          {"pick_cnt", count},
                                          {"result_pick_cnt", picks},
                                          {"vending_pay_type", payType},
                                          {"vending_currency_usage", usage},
                                          {"reward_list", std::move(rewards)},
                                          {"complete_achievement_list", json::array()},
                                          {"pick_time", now}});
               });

    routes.Add({.method = "POST",
                .path = "/v1/ticket/select",
                .body = {{"ticket_id", Json::Int}, {"target_id", Json::Int}, {"use_cnt", Json::Int}},
                .about = "{select_reward_result}: a set ticket's wears [{wear_id, cnt, user_id, "
                         "id, favorite_yn}], or the one wear or item {item_id, cnt, wear_id, "
                         "id}; 9001 without enough tickets"},
               [](Call& call) {
                   const std::int64_t ticket = call.Int("ticket_id");
                   const std::int64_t target = call.Int("target_id");
                   const std::int64_t uses = call.Int("use_cnt");
                   Account& me = call.Player();
                   if (!purse::TakeItem(me, ticket, uses)) {
                       return Fail(purse::kNotEnough);
                   }
                   if (IsSetTicket(ticket)) {
                       json::array wears;
                       for (std::int64_t part : {1, 2}) {
                           wears.push_back(purse::AddWear(me, target * 100 + part, uses));
                       }
                       return Ok(json::object{{"select_reward_result", std::move(wears)}});
                   }
                   if (target >= 10000 && target <= 49999) {
                       const json::object wear = purse::AddWear(me, target, uses);
                       return Ok(json::object{{"select_reward_result",
                                               json::object{{"item_id", 0},
                                                            {"cnt", wear.at("cnt")},
                                                            {"wear_id", target},
                                                            {"id", wear.at("id")}}}});
                   }
                   const json::object item = purse::AddItem(me, target, uses);
                   return Ok(json::object{
                       {"select_reward_result",
                        json::object{{"item_id", target}, {"cnt", item.at("cnt")}, {"wear_id", 0}, {"id", 0}}}});
               });
}

}  // namespace devserver
