// The design hub: design craft, upcycle, reform, soul realisation and the workshop's timed slots.
//
// The four crafts are checked and paid by the sample's recipes (ServerSettings' craft rows) through
// the purse, whole or not at all; a made wear is answered as its whole owned row.
//
// The workshop's slots are the user table "user_workshop", which the login also reads; a player
// without slots starts with slot 1 open and slots 2 and 3 closed. A craft takes its recipe's time
// (an hour for a design the sample lacks), less the lucky day's share on a workshop lucky day,
// and ten minutes less per duration catalyst; finishing it at once costs 10 sapphires per started
// minute left.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/routes.h"

namespace devserver {
namespace {

using namespace feature;
using rows::Number;
using rows::NumberOf;
using rows::TextOnly;

// The base time of a job whose wear has no row in workshopRows, and also the fallback handed to
// Number for a recipe's work_time.
constexpr std::int64_t kCraftSeconds = 3600;
// Taken off after the lucky day's share, so a catalyst keeps its full ten minutes: a 3600 second
// job at rate 0.5 with one catalyst takes 1800 - 600 = 1200 seconds, not (3600 - 600) * 0.5 =
// 1500.
constexpr std::int64_t kCatalystSeconds = 600;
constexpr std::int64_t kFinishCostPerMinute = 10;
// Indexed directly by the slot's number, so entry 0 only fills the gap. The slot route lets 1 to 3
// through before it indexes; a wider range there needs more entries here.
constexpr std::int64_t kSlotCosts[] = {0, 0, 100, 200};  // by slot number
// One code for three cases: a slot the player does not have, one still closed, and one whose
// start_time is set because a job occupies it.
constexpr int kSlotNotFree = 48001;
constexpr int kNotEnough = 48002;
// Answered when a job is collected before its end, and also when the finish or collect route is
// asked about an idle or unknown slot.
constexpr int kNotFinished = 48003;
constexpr int kWrongSlot = 48004;
constexpr int kNoRecipe = 48005;

}  // namespace

namespace {

// The currency a recipe's cost_type names: 1 sapphires, 2 coins; a recipe of another kind costs
// nothing the stand-in can take.
std::string CostCurrency(const json::object& row) {
    // An empty answer is the signal AddCost reads as "no price line", so a new currency needs a
    // case here and nothing else.
    switch (Number(row, "cost_type")) {
        case 1:
            return "sapphire";
        case 2:
            return "coin";
        default:
            return "";
    }
}

// Appends a line instead of setting one, so a bill may already hold another currency, as the
// upcycle bill does with its coins. The price is per piece: a cost of 250 with a count of 3 adds
// 750. Without a currency the bill is left as it was, and the row's cost is ignored.
void AddCost(purse::Bill& bill, const json::object& row, std::int64_t count) {
    if (const std::string currency = CostCurrency(row); !currency.empty()) {
        bill.currencies.emplace_back(currency, Number(row, "cost") * count);
    }
}

// A craft of a recipe: refused for a count outside 1 to 99 (the field's name), a recipe the
// sample lacks (48005) or a bill the player cannot pay (48002); else paid, and the wear made
// answered as its whole row.
Reply Craft(Call& call, const char* countKey, const json::object* row,
            const std::function<purse::Bill(const json::object&, std::int64_t)>& bill) {
    // The count is read under the caller's field name, so that the same name can be handed back in
    // the bad-request reply.
    const std::int64_t count = call.Int(countKey);
    // Must come before the bill is built: the callbacks multiply every quantity by this number, so
    // zero or a negative count would produce a bill with nothing to pay or with negative amounts.
    if (count < 1 || count > 99) {
        return Reply{kBadRequest, countKey};
    }
    // The callers pass the result of rows::Find unchecked, and this is the one place that tests
    // it. The callback below dereferences the row, so the test has to stay ahead of it.
    if (row == nullptr) {
        return Fail(kNoRecipe);
    }
    // The wear is added after this succeeds and not before, so a refused bill returns without
    // handing out anything.
    if (!purse::PayBill(call.Player(), bill(*row, count))) {
        return Fail(kNotEnough);
    }
    // All four recipe tables must name the made wear in design_wear_id, since this shared step
    // reads that column whichever table the row came from.
    return Ok(purse::AddWear(call.Player(), Number(*row, "design_wear_id"), count));
}

// The route supplies two things, the recipe row and a callback that turns the row and the count
// into a bill; Craft does the checks, the payment and the answer. The other three craft routes
// follow the same pattern with another table and another bill.
void AddPostCraft(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/craft",
                .body = {{"design_id", Json::IntText}, {"cnt", Json::IntText}},
                .about = "the made wear's row: the design's paper held, its cloths, material "
                         "wears (one copy kept) and price paid cnt times"},
               [](Call& call) {
                   const json::object* row = rows::Find(call.game.settings.craftDesignRows,
                                                        "design_id", call.Int("design_id"));
                   Reply made = Craft(call, "cnt", row, [](const json::object& r, std::int64_t n) {
                       purse::Bill bill;
                       // The paper is listed under held, not items, and without the factor n:
                       // making five asks for the same paper as making one.
                       bill.held.push_back(Number(r, "design_id"));
                       bill.items.emplace_back(Number(r, "cloth_type"), Number(r, "cloth_cnt") * n);
                       // A recipe has up to three material wears in numbered columns,
                       // material_wear_id_1 to material_wear_id_3. An id of 0 marks an unused
                       // column and adds no line.
                       for (const char* k : {"1", "2", "3"}) {
                           const std::int64_t id = Number(r, std::string("material_wear_id_") + k);
                           if (id != 0) {
                               // The last member is the number of copies that must stay with the
                               // player. A material count of 2 crafted 3 times asks for 6 copies,
                               // with 1 more kept back.
                               bill.wears.push_back(
                                   {id, Number(r, std::string("material_wear_cnt_") + k) * n, 1});
                           }
                       }
                       AddCost(bill, r, n);
                       return bill;
                   });
                   // A refused craft leaves the tutorial step open, so the player can still
                   // complete it with a later craft that is paid.
                   if (made.code == kOk) {
                       feature::CompleteTutorial(call.Player(), feature::kDesignCraftTutorial);
                   }
                   return made;
               });
}

// The recipe is found by its own id here, not by the design as in the craft route; the wear made
// still comes from the row, through Craft.
void AddPostProcessDesign(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/process_design",
                .body = {{"process_id", Json::IntText}, {"cnt", Json::IntText}},
                .about = "the upcycled wear's row: upcycle coins, cloths and price paid cnt times"},
               [](Call& call) {
                   const json::object* row =
                       rows::Find(call.game.settings.upcycleRows, "id", call.Int("process_id"));
                   return Craft(call, "cnt", row, [](const json::object& r, std::int64_t n) {
                       purse::Bill bill;
                       // This bill can carry two currency lines, the upcycle coins here and the
                       // price AddCost appends. Both must be covered, as the purse takes a bill
                       // whole.
                       bill.currencies.emplace_back("upcycle_coin",
                                                    Number(r, "upcycle_coin_cnt") * n);
                       bill.items.emplace_back(Number(r, "cloth_type"), Number(r, "cloth_cnt") * n);
                       AddCost(bill, r, n);
                       return bill;
                   });
               });
}

// Differs from the upcycle in that the player gives up copies of a base wear, one per piece made,
// instead of upcycle coins.
void AddPostReform(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/reform",
                .body = {{"reform_id", Json::IntText}, {"cnt", Json::IntText}},
                .about = "the reformed wear's row: dye items, cloths, the base wear (one copy "
                         "kept) and price paid cnt times"},
               [](Call& call) {
                   const json::object* row =
                       rows::Find(call.game.settings.reformRows, "id", call.Int("reform_id"));
                   return Craft(call, "cnt", row, [](const json::object& r, std::int64_t n) {
                       purse::Bill bill;
                       bill.items.emplace_back(Number(r, "item_id"), Number(r, "item_cnt") * n);
                       bill.items.emplace_back(Number(r, "cloth_type"), Number(r, "cloth_cnt") * n);
                       // Reforming 4 asks for 4 copies of the base wear and leaves 1 more with the
                       // player, so the wear itself stays owned afterwards.
                       bill.wears.push_back({Number(r, "wear_id"), n, 1});
                       AddCost(bill, r, n);
                       return bill;
                   });
               });
}

// The table is searched by design_wear_id, the same column Craft reads for its result, so the id
// in the request is also the id of the wear made.
void AddPostCraftSoul(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/craft_soul",
                .body = {{"design_wear_id", Json::IntText}, {"cnt", Json::Int}},
                .about = "the realised wear's row: brand items, cloths and price paid cnt times"},
               [](Call& call) {
                   const json::object* row = rows::Find(call.game.settings.soulRows,
                                                        "design_wear_id",
                                                        call.Int("design_wear_id"));
                   return Craft(call, "cnt", row, [](const json::object& r, std::int64_t n) {
                       purse::Bill bill;
                       bill.items.emplace_back(Number(r, "brand_item_id"),
                                               Number(r, "brand_item_cnt") * n);
                       bill.items.emplace_back(Number(r, "cloth_type"), Number(r, "cloth_cnt") * n);
                       AddCost(bill, r, n);
                       return bill;
                   });
               });
}

// What a job of a sample recipe costs: its two items and its wear (one copy always stays), the
// catalysts used, and its price less the cost catalysts' powers (e + e² + … of the setting's
// effect in ten-thousandths), as the job-start popup shows it.
purse::Bill WorkshopBill(Call& call, const json::object& row) {
    const json::array& settings = call.game.settings.workshopSettingRows;
    // The last settings row is the one in force. With no rows an empty object takes its place, so
    // the reads below need no separate branch for missing settings.
    const json::object setting = settings.empty() ? json::object() : settings.back().as_object();
    purse::Bill bill;
    // The quantities carry no count factor because a job makes a single wear; the collect route
    // adds exactly one.
    bill.items.emplace_back(Number(row, "item_id"), Number(row, "item_cnt"));
    bill.items.emplace_back(Number(row, "cloth_type"), Number(row, "cloth_cnt"));
    bill.wears.push_back({Number(row, "wear_id"), Number(row, "wear_cnt"), 1});
    // Pairs the settings column that holds a catalyst's item id with the request field that holds
    // its count. The client thus chooses how many are used, while the settings decide which item
    // is charged.
    const std::pair<const char*, const char*> catalysts[] = {
        {"prob_buff_item_id", "prob_item_cnt"}, {"time_buff_item_id", "time_item_cnt"},
        {"cost_buff_item_id", "cost_item_cnt"}};
    // A catalyst with a count of zero or less adds no line to the bill.
    for (const auto& [item, count] : catalysts) {
        if (call.Int(count) > 0) {
            bill.items.emplace_back(Number(setting, item), call.Int(count));
        }
    }
    // The effect is stored in ten-thousandths, so a setting of 5000 becomes 0.5.
    const float e = static_cast<float>(Number(setting, "cost_buff_item_effect")) * 0.0001f;
    float cut = 0.0f;
    float power = 1.0f;
    // Each further catalyst adds the next power, so for an effect below 1 it cuts less than the
    // one before. With 0.5 and two catalysts the cut is 0.5 + 0.25 = 0.75, and a price of 1000
    // becomes 250.
    for (std::int64_t n = 0; n < call.Int("cost_item_cnt"); ++n) {
        power *= e;
        cut += power;
    }
    // The price goes into a bill of its own first, so the discount touches the price and no other
    // line, while AddCost still decides which currency applies.
    purse::Bill priced;
    AddCost(priced, row, 1);
    for (auto& [currency, price] : priced.currencies) {
        // Fractions are dropped, not rounded: a price of 999 with a cut of 0.75 gives 249.75 and
        // is charged as 249. The float arithmetic is part of the result, so a change to double
        // could move a price by one against the popup.
        bill.currencies.emplace_back(currency, static_cast<std::int64_t>(std::floor((1.0f - cut) * static_cast<float>(price))));
    }
    return bill;
}

// The share of a job's time the day's lucky day leaves (buff type 4, the workshop's), as the
// client works it out; 1 on other days.
double WorkshopLuckyRate(const ServerSettings& settings, const std::string& now) {
    constexpr std::int64_t kWorkshopTime = 4;
    const std::int64_t at = SecondsOf(now);
    for (const json::value& row : settings.luckyDayRows) {
        const json::object* day = row.if_object();
        // Both ends count as inside, so a row applies in its first and its last second. The null
        // test stands first because the later tests read the row.
        if (day == nullptr || Number(*day, "buff_type") != kWorkshopTime ||
            at < SecondsOf(TextOnly(*day, "start_date")) || at > SecondsOf(TextOnly(*day, "end_date"))) {
            continue;
        }
        // A matching row without a numeric rate does not end the search; the loop goes on, and the
        // first matching row that has a number decides.
        const json::value* rate = day->if_contains("buff_rate");
        if (rate != nullptr && rate->is_number()) {
            // The clamp keeps a rate from lengthening a job or making its time negative: 1.5 is
            // taken as 1, and -0.2 as 0.
            return std::clamp(rate->to_number<double>(), 0.0, 1.0);
        }
    }
    return 1.0;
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
                         "an open, idle slot; a sample recipe's items, wear, catalysts and price "
                         "are paid from the purse (48002 when short)"},
               [](Call& call) {
                   // Find answers a pointer to the stored row, so the assignments further down
                   // change the player's slot itself.
                   json::object* slot = rows::Find(WorkshopSlots(call.Player()), "slot_id",
                                                   call.Int("target_slot_id"));
                   // An empty start_time is what marks a slot idle; this route fills it and the
                   // collect route clears it. The open_yn flag tells only whether the slot was
                   // unlocked.
                   if (slot == nullptr || TextOnly(*slot, "open_yn") != "Y" ||
                       !TextOnly(*slot, "start_time").empty()) {
                       return Fail(kSlotNotFree);
                   }
                   // The list is checked for valid catalyst kinds 1 to 3, before anything is paid.
                   // The bill and the time are worked out from the three count fields, not from
                   // this list.
                   for (const json::value& catalyst : call.body.at("buff_item").as_array()) {
                       const std::int64_t number = NumberOf(&catalyst);
                       if (number < 1 || number > 3) {
                           return Reply{kBadRequest, "buff_item"};
                       }
                   }
                   // A sample recipe is paid whole or the job does not start.
                   const json::object* recipe = rows::Find(call.game.settings.workshopRows, "design_wear_id",
                                                           call.Int("target_wear_id"));
                   // Without a recipe the payment is skipped and the job starts free of charge.
                   // With one, the payment comes before the slot is written, so a refusal leaves
                   // the slot idle.
                   if (recipe != nullptr && !purse::PayBill(call.Player(), WorkshopBill(call, *recipe))) {
                       return Fail(kNotEnough);
                   }
                   // The recipe's time (an hour for a design outside the sample) less the lucky
                   // day's share, so the finish-now price the client shows is the one paid.
                   const std::int64_t base = recipe != nullptr ? Number(*recipe, "work_time", kCraftSeconds)
                                                               : kCraftSeconds;
                   // The share is rounded down to whole seconds before the catalysts are
                   // subtracted: 3601 seconds at 0.5 become 1800.
                   const auto lucky = static_cast<std::int64_t>(
                       std::floor(static_cast<double>(base) * WorkshopLuckyRate(call.game.settings, call.Now())));
                   // A job lasts at least a minute whatever is spent on it. Seven catalysts on a
                   // plain hour give 3600 - 4200 = -600, which is raised to 60.
                   const std::int64_t seconds = std::max<std::int64_t>(
                       60, lucky - kCatalystSeconds * call.Int("time_item_cnt"));
                   (*slot)["start_time"] = call.Now();
                   (*slot)["end_time"] = Later(call.Now(), seconds);
                   (*slot)["result_id"] = call.Int("target_wear_id");
                   (*slot)["complete_yn"] = "N";
                   feature::CompleteTutorial(call.Player(), feature::kWorkshopTutorial);
                   // The slot is copied into the answer after all its fields are written, so the
                   // client receives the new times.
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
                   // Slots open strictly in order, so the number already open tells which one may
                   // be next. With slot 1 open the count is 1 and only a request for 2 passes;
                   // asking again for 1, or for 3, answers 48004.
                   std::int64_t open = 0;
                   for (const json::value& row : slots) {
                       open += TextOnly(row.as_object(), "open_yn") == "Y" ? 1 : 0;
                   }
                   const std::int64_t number = call.Int("target_slot_num");
                   json::object* slot = rows::Find(slots, "slot_id", number);
                   // The upper limit also guards the index into kSlotCosts, which ends at 3,
                   // should the player's table hold more rows.
                   if (number != open + 1 || slot == nullptr || number > 3) {
                       return Fail(kWrongSlot);
                   }
                   // The payment precedes the change of open_yn, so a player who is short keeps
                   // the slot closed.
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
                   // A job already past its end has a negative remainder, which is raised to 0 and
                   // so costs nothing.
                   const std::int64_t rest = std::max<std::int64_t>(
                       0, SecondsOf(TextOnly(*slot, "end_time")) - SecondsOf(call.Now()));
                   json::object& user = call.Player().Record();
                   // Adding 59 before the division rounds up to started minutes: 61 seconds give
                   // 120 / 60 = 2 and cost 20, 60 seconds give 1 and cost 10, and 0 seconds give
                   // 0.
                   if (!purse::PaySapphires(call.Player(),
                                            kFinishCostPerMinute * ((rest + 59) / 60))) {
                       return Fail(kNotEnough);
                   }
                   (*slot)["end_time"] = call.Now();
                   // Only the end time was moved to now, which lets the collect route's time check
                   // pass. The wear is not handed out here and start_time stays set, so the client
                   // still has to collect. The balances are read after the payment.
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
                   // The idle test comes first so that an empty end_time is not parsed. A job can
                   // be collected from the very second it ends, since only a later end is refused.
                   if (slot == nullptr || TextOnly(*slot, "start_time").empty() ||
                       SecondsOf(TextOnly(*slot, "end_time")) > SecondsOf(call.Now())) {
                       return Fail(kNotFinished);
                   }
                   // Has to be read before result_id is reset below, or the wear added would be 0.
                   const std::int64_t wearId = Number(*slot, "result_id");
                   (*slot)["start_time"] = "";
                   (*slot)["end_time"] = "";
                   (*slot)["result_id"] = 0;
                   // The slot is already idle when the wear is added, so a repeated request for
                   // the same job meets the empty start_time and answers 48003 instead of giving a
                   // second wear.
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

// The one function here visible outside the file. A new handler has to be called from this list to
// be reachable; the two routes on /v1/workshop differ by method.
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
