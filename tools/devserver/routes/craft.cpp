// The design hub: design craft, upcycle, reform, soul realisation and the workshop's timed slots.
//
// The workshop's slots are the user table "user_workshop", which the login also reads; a player
// without slots starts with slot 1 open and slots 2 and 3 closed. A craft takes an hour, ten
// minutes less per duration catalyst; finishing it at once costs 10 sapphires per started minute
// left.

#include <algorithm>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/routes.h"

namespace devserver {
namespace {

using namespace feature;
using rows::Number;
using rows::NumberOf;
using rows::TextOnly;

constexpr std::int64_t kCraftSeconds = 3600;
constexpr std::int64_t kCatalystSeconds = 600;
constexpr std::int64_t kFinishCostPerMinute = 10;
constexpr std::int64_t kSlotCosts[] = {0, 0, 100, 200};  // by slot number
constexpr int kSlotNotFree = 48001;
constexpr int kNotEnough = 48002;
constexpr int kNotFinished = 48003;
constexpr int kWrongSlot = 48004;

std::int64_t PositiveCount(Call& call, const char* key) {
    return std::max<std::int64_t>(0, call.Int(key));
}

}  // namespace

namespace {

void AddPostCraft(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/craft",
                .body = {{"design_id", Json::IntText}, {"cnt", Json::IntText}},
                .about = "{wear}: the design's wear made cnt times"},
               [](Call& call) {
                   const std::int64_t count = PositiveCount(call, "cnt");
                   if (count == 0) {
                       return Reply{kBadRequest, "cnt"};
                   }
                   return Ok(json::object{
                       {"wear", purse::AddWear(call.Player(), call.Int("design_id"), count)}});
               });
}

void AddPostProcessDesign(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/process_design",
                .body = {{"process_id", Json::IntText}, {"cnt", Json::IntText}},
                .about = "the upcycled wear's owned-wear record"},
               [](Call& call) {
                   const std::int64_t count = PositiveCount(call, "cnt");
                   if (count == 0) {
                       return Reply{kBadRequest, "cnt"};
                   }
                   return Ok(purse::AddWear(call.Player(), call.Int("process_id"), count));
               });
}

void AddPostReform(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/reform",
                .body = {{"reform_id", Json::IntText}, {"cnt", Json::IntText}},
                .about = "{reform_id, wear}: the reformed wear"},
               [](Call& call) {
                   const std::int64_t count = PositiveCount(call, "cnt");
                   if (count == 0) {
                       return Reply{kBadRequest, "cnt"};
                   }
                   const std::int64_t id = call.Int("reform_id");
                   return Ok(json::object{{"reform_id", id},
                                          {"wear", purse::AddWear(call.Player(), id, count)}});
               });
}

void AddPostCraftSoul(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/craft_soul",
                .body = {{"design_wear_id", Json::IntText}, {"cnt", Json::Int}},
                .about = "{wear}: the wear realised from its soul"},
               [](Call& call) {
                   const std::int64_t count = PositiveCount(call, "cnt");
                   if (count == 0) {
                       return Reply{kBadRequest, "cnt"};
                   }
                   return Ok(json::object{
                       {"wear", purse::AddWear(call.Player(), call.Int("design_wear_id"), count)}});
               });
}

void AddPostWorkshop(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/workshop",
                .body = {{"target_slot_id", Json::Int},
                         {"target_wear_id", Json::Int},
                         {"buff_item", Json::Array},
                         {"prob_item_cnt", Json::Int},
                         {"time_item_cnt", Json::Int},
                         {"cost_item_cnt", Json::Int}},
                .about = "{mission_data, workshop_data: [the slot]}: a craft of the wear starts in "
                         "an open, idle slot"},
               [](Call& call) {
                   json::object* slot = rows::Find(WorkshopSlots(call.Player()), "slot_id",
                                                   call.Int("target_slot_id"));
                   if (slot == nullptr || TextOnly(*slot, "open_yn") != "Y" ||
                       !TextOnly(*slot, "start_time").empty()) {
                       return Fail(kSlotNotFree);
                   }
                   for (const json::value& catalyst : call.body.at("buff_item").as_array()) {
                       const std::int64_t number = NumberOf(&catalyst);
                       if (number < 1 || number > 3) {
                           return Reply{kBadRequest, "buff_item"};
                       }
                   }
                   const std::int64_t seconds = std::max<std::int64_t>(
                       60, kCraftSeconds - kCatalystSeconds * call.Int("time_item_cnt"));
                   (*slot)["start_time"] = call.Now();
                   (*slot)["end_time"] = Later(call.Now(), seconds);
                   (*slot)["result_id"] = call.Int("target_wear_id");
                   (*slot)["complete_yn"] = "N";
                   return Ok(json::object{{"mission_data", json::object()},
                                          {"workshop_data", json::array{*slot}}});
               });
}

void AddPostWorkshopSlot(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/workshop/slot",
                .body = {{"target_slot_num", Json::Int}},
                .about = "the slot opened, as its record: the next closed one only, for 100 "
                         "sapphires (slot 2) or 200 (slot 3)"},
               [](Call& call) {
                   json::array& slots = WorkshopSlots(call.Player());
                   std::int64_t open = 0;
                   for (const json::value& row : slots) {
                       open += TextOnly(row.as_object(), "open_yn") == "Y" ? 1 : 0;
                   }
                   const std::int64_t number = call.Int("target_slot_num");
                   json::object* slot = rows::Find(slots, "slot_id", number);
                   if (number != open + 1 || slot == nullptr || number > 3) {
                       return Fail(kWrongSlot);
                   }
                   if (!purse::PaySapphires(call.Player(), kSlotCosts[number])) {
                       return Fail(kNotEnough);
                   }
                   (*slot)["open_yn"] = "Y";
                   return Ok(*slot);
               });
}

void AddPostWorkshopSapphire(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/workshop/sapphire",
                .body = {{"target_slot_id", Json::Int}},
                .about = "{inapp_sapphire, free_sapphire}: the slot's craft finished now for 10 "
                         "sapphires per started minute left"},
               [](Call& call) {
                   json::object* slot = rows::Find(WorkshopSlots(call.Player()), "slot_id",
                                                   call.Int("target_slot_id"));
                   if (slot == nullptr || TextOnly(*slot, "start_time").empty()) {
                       return Fail(kNotFinished);
                   }
                   const std::int64_t rest = std::max<std::int64_t>(
                       0, SecondsOf(TextOnly(*slot, "end_time")) - SecondsOf(call.Now()));
                   json::object& user = call.Player().Record();
                   if (!purse::PaySapphires(call.Player(),
                                            kFinishCostPerMinute * ((rest + 59) / 60))) {
                       return Fail(kNotEnough);
                   }
                   (*slot)["end_time"] = call.Now();
                   return Ok(json::object{{"inapp_sapphire", user["inapp_sapphire"]},
                                          {"free_sapphire", user["free_sapphire"]}});
               });
}

void AddPostWorkshopComplete(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/workshop/complete",
                .body = {{"target_slot_id", Json::Int}},
                .about = "{result: 1, result_value: the wear's owned record}: the finished craft "
                         "collected, the slot idle again"},
               [](Call& call) {
                   json::object* slot = rows::Find(WorkshopSlots(call.Player()), "slot_id",
                                                   call.Int("target_slot_id"));
                   if (slot == nullptr || TextOnly(*slot, "start_time").empty() ||
                       SecondsOf(TextOnly(*slot, "end_time")) > SecondsOf(call.Now())) {
                       return Fail(kNotFinished);
                   }
                   const std::int64_t wearId = Number(*slot, "result_id");
                   (*slot)["start_time"] = "";
                   (*slot)["end_time"] = "";
                   (*slot)["result_id"] = 0;
                   return Ok(json::object{
                       {"result", 1}, {"result_value", purse::AddWear(call.Player(), wearId, 1)}});
               });
}

void AddGetWorkshop(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/workshop",
                .query = {{"session", Json::String}},
                .about = "{workshop_data: [the slots]}: the player's workshop slots"},
               [](Call& call) { return Ok(json::object{{"workshop_data", WorkshopSlots(call.Player())}}); });
}

}  // namespace

void AddCraftRoutes(RouteRegistry& routes) {
    AddPostCraft(routes);
    AddPostProcessDesign(routes);
    AddPostReform(routes);
    AddPostCraftSoul(routes);
    AddPostWorkshop(routes);
    AddPostWorkshopSlot(routes);
    AddPostWorkshopSapphire(routes);
    AddPostWorkshopComplete(routes);
    AddGetWorkshop(routes);
}

}  // namespace devserver
