// The select tickets (the vending machines are vending_machine.cpp's).
// Select tickets: an item 60000 to 60999 picks a set (its wears target_id * 100 + 1 and + 2),
// any other picks the wear (ids 10000 to 49999) or the item target_id, use_cnt of them.

#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/row_helpers.h"

namespace devserver {
namespace {

// Both ends of the range count, and the test looks at the ticket's own id, not the chosen target,
// so 60999 opens a set while 61000 gives a single wear or item.
bool IsSetTicket(std::int64_t ticket) {
    return ticket >= 60000 && ticket <= 60999;
}

}  // namespace

void AddVendingRoutes(RouteRegistry& routes) {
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
                   // Payment comes before any gift: when TakeItem fails, the handler answers here
                   // and nothing has been granted. No later branch refuses, so the tickets are
                   // taken only once the request is certain to reach a grant.
                   if (!purse::TakeItem(me, ticket, uses)) {
                       return Fail(purse::kNotEnough);
                   }
                   if (IsSetTicket(ticket)) {
                       json::array wears;
                       // With target 101 and use_cnt 2, this adds wears 10101 and 10102, two of
                       // each, and sends back both rows as AddWear returns them.
                       for (std::int64_t part : {1, 2}) {
                           wears.push_back(purse::AddWear(me, target * 100 + part, uses));
                       }
                       return Ok(json::object{{"select_reward_result", std::move(wears)}});
                   }
                   // Only the target's range separates a wear from an item here: 10000 and 49999
                   // are still wears, 9999 and 50000 are items.
                   if (target >= 10000 && target <= 49999) {
                       const json::object wear = purse::AddWear(me, target, uses);
                       // The cnt sent is the one in the row AddWear returns, not use_cnt; item_id
                       // 0 marks the answer as a wear.
                       return Ok(json::object{{"select_reward_result",
                                               json::object{{"item_id", 0},
                                                            {"cnt", wear.at("cnt")},
                                                            {"wear_id", target},
                                                            {"id", wear.at("id")}}}});
                   }
                   // The item answer has the same four keys as the wear answer, with wear_id and
                   // id set to 0.
                   const json::object item = purse::AddItem(me, target, uses);
                   return Ok(json::object{
                       {"select_reward_result",
                        json::object{{"item_id", target}, {"cnt", item.at("cnt")}, {"wear_id", 0}, {"id", 0}}}});
               });
}

}  // namespace devserver
