// Dispatch (a vehicle with teammates sent on a stage for a time) and training.
//
// The slots, owned vehicles and teammates are the user tables "user_dispatch_slot",
// "user_dispatch_vehicle" and "user_dispatch_teammate", which the login also reads. A player
// without slots starts with slot 1 open. A trip takes an hour, half of it with the shorter-time
// option; each option spends one stamp item.

#include <algorithm>
#include <optional>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/routes.h"

namespace devserver {
namespace {

using namespace feature;
using rows::Number;
using rows::NumberOf;
using rows::TextOnly;

constexpr std::int64_t kTripSeconds = 3600;
// Also the row the collecting route looks up to answer with the stamps left after a trip.
constexpr std::int64_t kStampItem = 15000;  // the mileage stamp
constexpr std::int64_t kTrainingItem = 8001;
// Multiplied by the started minutes, not the exact time: 90 seconds left cost 20 sapphires.
constexpr std::int64_t kFinishCostPerMinute = 10;
constexpr std::int64_t kSlotCost = 100;
constexpr std::int64_t kVehicleCost = 50;
constexpr std::int64_t kTeammateCost = 30;
constexpr std::int64_t kTripCoins = 100;
// These codes mean something only together with their route: the dice routes answer 46001 and
// 46003 too, with other meanings. kSlotBusy covers both a vehicle already on a trip and a board
// with no free slot; kNotEnough covers sapphires, stamps and each kind of training payment.
constexpr int kSlotBusy = 46001;
constexpr int kNotOwned = 46002;
constexpr int kNotEnough = 46003;
constexpr int kNoTrip = 46004;
constexpr int kAllSlotsOpen = 46005;

// The slot of the body's slot_num while a vehicle is out on it, or null.
json::object* SlotOnTrip(Call& call) {
    // A slot row with vehicle_id 0 is open but free. An unknown slot_num and a free slot both give
    // null, so callers answer the two alike with kNoTrip.
    json::object* slot = rows::Find(DispatchSlots(call.Player()), "slot_num", call.Int("slot_num"));
    return slot != nullptr && Number(*slot, "vehicle_id") != 0 ? slot : nullptr;
}

// The owned vehicle out on a slot, or null.
json::object* VehicleOn(Call& call, const json::object& slot) {
    return rows::Find(call.Player().Table("user_dispatch_vehicle"), "vehicle_id",
                      Number(slot, "vehicle_id"));
}

// Returns copies of the rows whose vehicle_id matches, whatever their on_dispatch says. Changes
// made to the table afterwards do not reach the list, so call it after the writes the answer
// should show, or repeat them on the copies as the collecting route does.
json::array TeammatesOf(Call& call, std::int64_t vehicleId) {
    json::array list;
    for (json::value& row : call.Player().Table("user_dispatch_teammate")) {
        if (Number(row.as_object(), "vehicle_id") == vehicleId) {
            list.push_back(row);
        }
    }
    return list;
}

// Shared purchase of a vehicle or teammate: refuses an id already owned, takes the price, then
// appends the row. The order matters, since a refused duplicate costs nothing and a failed payment
// adds nothing. The key is both the column searched for duplicates and the name reported when one
// is found.
Reply Buy(Call& call, const char* table, const char* key, std::int64_t id, std::int64_t price,
          json::object row) {
    json::array& owned = call.Player().Table(table);
    if (rows::Find(owned, key, id) != nullptr) {
        return Reply{kBadRequest, key};
    }
    // Held by reference so that the sapphires in the answer are read after the payment.
    json::object& user = call.Player().Record();
    if (!purse::PaySapphires(call.Player(), price)) {
        return Fail(kNotEnough);
    }
    // The row is copied here, not moved, because the answer below sends it once more.
    owned.push_back(row);
    // The key is turned into a string so that its text is compared and not its address; it decides
    // whether the answer names the row "vehicle" or "teammate".
    return Ok(json::object{{"sapphire", SapphireOf(user)},
                           {std::string(key) == "vehicle_id" ? "vehicle" : "teammate", row}});
}

}  // namespace

namespace {

void AddGetDispatch(RouteRegistry& routes) {
    routes.Add(
        {.method = "GET",
         .path = "/v1/dispatch",
         .about = "{dispatch_slots, vehicles, teammates}: the player's open slots and what "
                  "they own"},
        [](Call& call) {
            // The slots are read through DispatchSlots and not as a plain table, because that is
            // where a player without any gets slot 1.
            return Ok(json::object{{"dispatch_slots", DispatchSlots(call.Player())},
                                   {"vehicles", call.Player().Table("user_dispatch_vehicle")},
                                   {"teammates", call.Player().Table("user_dispatch_teammate")}});
        });
}

// Sends a vehicle out. The vehicle, a free slot and the option flags are checked before a stamp is
// taken, so these refusals cost the player nothing. The trip is then written in three places that
// must agree: on_dispatch and the end time on the vehicle, vehicle_id on the slot, and vehicle_id
// with on_dispatch on each teammate sent.
void AddPostDispatch(RouteRegistry& routes) {
    routes.Add(
        {.method = "POST",
         .path = "/v1/dispatch",
         .body = {{"vehicle_id", Json::Int},
                  {"teammate_ids", Json::Array},
                  {"wear_id", Json::Int},
                  {"stage_id", Json::Int},
                  {"reduce_time_yn", Json::String},
                  {"extra_coin_yn", Json::String},
                  {"extra_wear_yn", Json::String}},
         .about = "{dispatch_slot, vehicle, teammates, stamp}: an owned, idle vehicle and its "
                  "teammates leave on the first free slot; stamp: the stamp item after the "
                  "options took theirs (absent without options)"},
        [](Call& call) {
            const std::int64_t vehicleId = call.Int("vehicle_id");
            json::object* vehicle =
                rows::Find(call.Player().Table("user_dispatch_vehicle"), "vehicle_id", vehicleId);
            if (vehicle == nullptr) {
                return Fail(kNotOwned);
            }
            // One vehicle can hold only one slot: TeammatesOf and VehicleOn find rows by
            // vehicle_id alone and could not tell two trips of the same vehicle apart.
            if (Number(*vehicle, "on_dispatch") != 0) {
                return Fail(kSlotBusy);
            }
            json::object* slot = nullptr;
            // Takes the first free slot in table order and stops there; the body does not choose
            // one. The pointer goes into the player's table, so the write to the slot further down
            // is stored.
            for (json::value& row : DispatchSlots(call.Player())) {
                if (Number(row.as_object(), "vehicle_id") == 0) {
                    slot = &row.as_object();
                    break;
                }
            }
            if (slot == nullptr) {
                return Fail(kSlotBusy);
            }
            std::int64_t options = 0;
            // All three flags are validated before any stamp is spent, and the key at fault is
            // sent back. Each Y adds one stamp to the price: Y, N, Y gives options 2, taken in a
            // single TakeItem call.
            for (const char* key : {"reduce_time_yn", "extra_coin_yn", "extra_wear_yn"}) {
                const std::string flag = call.Text(key);
                if (flag != "Y" && flag != "N") {
                    return Reply{kBadRequest, key};
                }
                options += flag == "Y" ? 1 : 0;
            }
            // Stays empty when no option is chosen, which leaves "stamp" out of the answer. With
            // options, an empty result means the stamps could not be taken.
            std::optional<json::object> stamp;
            if (options > 0) {
                stamp = purse::TakeItem(call.Player(), kStampItem, options);
                if (!stamp) {
                    return Fail(kNotEnough);
                }
            }
            for (const json::value& id : call.body.at("teammate_ids").as_array()) {
                json::object* mate = rows::Find(call.Player().Table("user_dispatch_teammate"),
                                                "teammate_id", NumberOf(&id));
                if (mate == nullptr) {
                    return Fail(kNotOwned);
                }
                // Copied before the writes below: vehicle_id is about to be overwritten, and
                // adding prev_vehicle_id to the object may move its members, which would leave a
                // reference to the old value dangling.
                const json::value previous = (*mate)["vehicle_id"];
                (*mate)["prev_vehicle_id"] = previous;
                (*mate)["vehicle_id"] = vehicleId;
                (*mate)["on_dispatch"] = 1;
            }
            // Without the option the trip ends 3600 seconds from now, with it 1800. Only the end
            // time is stored, and both the collecting and the finishing route work from it.
            const std::int64_t seconds =
                call.Text("reduce_time_yn") == "Y" ? kTripSeconds / 2 : kTripSeconds;
            (*vehicle)["on_dispatch"] = 1;
            (*vehicle)["dispatch_end_time"] = Later(call.Now(), seconds);
            (*vehicle)["earn_wear_id"] = call.Int("wear_id");
            (*vehicle)["stage_id"] = call.Int("stage_id");
            (*vehicle)["extra_coin_yn"] = call.Text("extra_coin_yn");
            (*vehicle)["extra_wear_yn"] = call.Text("extra_wear_yn");
            (*slot)["vehicle_id"] = vehicleId;
            // Built after all the writes, because the slot, vehicle and teammates are copied as
            // they stand at this moment.
            json::object answer{{"dispatch_slot", *slot},
                                {"vehicle", *vehicle},
                                {"teammates", TeammatesOf(call, vehicleId)}};
            if (stamp) {
                answer["stamp"] = std::move(*stamp);
            }
            return Ok(std::move(answer));
        });
}

// Collects a finished trip. Freeing the slot is what prevents a second payout: with its vehicle_id
// back at 0, SlotOnTrip returns null for a repeated request, which then gets kNoTrip.
void AddPutDispatch(RouteRegistry& routes) {
    routes.Add({.method = "PUT",
                .path = "/v1/dispatch",
                .body = {{"slot_num", Json::Int}},
                .about = "{coin_cnt, wear, stamp, dispatch_slot, vehicle, teammates}: the slot's "
                         "finished trip collected: coins, the wear, the slot free again"},
               [](Call& call) {
                   json::object* slot = SlotOnTrip(call);
                   if (slot == nullptr) {
                       return Fail(kNoTrip);
                   }
                   // Kept in a local because the slot's vehicle_id is set to 0 before the answer
                   // is built.
                   const std::int64_t vehicleId = Number(*slot, "vehicle_id");
                   json::object* vehicle = VehicleOn(call, *slot);
                   // A trip ending exactly now counts as finished, since only a later end time is
                   // refused. A trip still under way gets the same code as no trip at all.
                   if (vehicle == nullptr ||
                       SecondsOf(TextOnly(*vehicle, "dispatch_end_time")) > SecondsOf(call.Now())) {
                       return Fail(kNoTrip);
                   }
                   // These are copies, so on_dispatch has to be cleared twice: in the table for
                   // the player's state, and in this list for the answer. The teammates keep their
                   // vehicle_id, so they stay assigned to the vehicle after the trip.
                   json::array mates = TeammatesOf(call, vehicleId);
                   for (json::value& row : call.Player().Table("user_dispatch_teammate")) {
                       json::object& mate = row.as_object();
                       if (Number(mate, "vehicle_id") == vehicleId) {
                           mate["on_dispatch"] = 0;
                       }
                   }
                   for (json::value& row : mates) {
                       row.as_object()["on_dispatch"] = 0;
                   }
                   const std::int64_t wearId = Number(*vehicle, "earn_wear_id");
                   (*vehicle)["on_dispatch"] = 0;
                   (*slot)["vehicle_id"] = 0;
                   purse::Add(call.Player(), "coin", kTripCoins);
                   // A trip sent with wear_id 0 adds no wear to the account.
                   if (wearId != 0) {
                       purse::AddWear(call.Player(), wearId, 1);
                   }
                   json::object answer{{"coin_cnt", kTripCoins},
                                       {"wear", json::object{{"wear_id", wearId}, {"cnt", 1}}},
                                       {"dispatch_slot", *slot},
                                       {"vehicle", *vehicle},
                                       {"teammates", std::move(mates)}};
                   // Nothing is spent here; the stamp row is only reported as it stands, and left
                   // out when the player has none.
                   if (json::object* stamp =
                           rows::Find(call.Player().Table("user_item"), "item_id", kStampItem)) {
                       answer["stamp"] = *stamp;
                   }
                   return Ok(std::move(answer));
               });
}

// Ends a trip early by moving its end time to now. The slot and vehicle stay occupied and nothing
// is paid out: the trip still has to be collected with PUT /v1/dispatch, which accepts an end time
// equal to the current one.
void AddPostDispatchSlot(RouteRegistry& routes) {
    routes.Add(
        {.method = "POST",
         .path = "/v1/dispatch/slot",
         .body = {{"slot_num", Json::Int}},
         .about = "{sapphire, vehicle}: the slot's trip finished now, 10 sapphires for "
                  "each whole minute left plus one"},
        [](Call& call) {
            json::object* slot = SlotOnTrip(call);
            if (slot == nullptr) {
                return Fail(kNoTrip);
            }
            json::object* vehicle = VehicleOn(call, *slot);
            if (vehicle == nullptr) {
                return Fail(kNoTrip);
            }
            // Held at 0 for a trip already over, so the price cannot turn negative. The division
            // drops the started minute and the plus one charges for it: 90 seconds left give 2
            // units and 20 sapphires, exactly 60 seconds also 20, and a finished trip 10.
            const std::int64_t rest = std::max<std::int64_t>(
                0, SecondsOf(TextOnly(*vehicle, "dispatch_end_time")) - SecondsOf(call.Now()));
            json::object& user = call.Player().Record();
            if (!purse::PaySapphires(call.Player(), kFinishCostPerMinute * (rest / 60 + 1))) {
                return Fail(kNotEnough);
            }
            (*vehicle)["dispatch_end_time"] = call.Now();
            return Ok(json::object{{"sapphire", SapphireOf(user)}, {"vehicle", *vehicle}});
        });
}

// Despite being a GET, this changes the account: it takes the price and appends a slot.
void AddGetDispatchSlot(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/dispatch/slot",
                .about = "{sapphire}: the next slot opened for sapphires"},
               [](Call& call) {
                   json::array& slots = DispatchSlots(call.Player());
                   // Three slots are the most a player can open, and this is checked before paying
                   // so that a full board is not charged.
                   if (slots.size() >= 3) {
                       return Fail(kAllSlotsOpen);
                   }
                   json::object& user = call.Player().Record();
                   if (!purse::PaySapphires(call.Player(), kSlotCost)) {
                       return Fail(kNotEnough);
                   }
                   // The number follows from the table's size before the new row goes in: one slot
                   // gives 2, two give 3. It is unique only while the slots are numbered from 1
                   // without gaps, so a slot must not be removed from the table.
                   const std::int64_t number = static_cast<std::int64_t>(slots.size()) + 1;
                   slots.push_back(json::object{{"id", number},
                                                {"user_id", call.Player().Id()},
                                                {"slot_num", number},
                                                {"vehicle_id", 0}});
                   return Ok(json::object{{"sapphire", SapphireOf(user)}});
               });
}

void AddGetDispatchVehicle(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/dispatch/vehicle",
                .query = {{"vehicle_id", Json::Int}},
                .about = "{sapphire, vehicle}: a vehicle bought"},
               [](Call& call) {
                   const std::int64_t id = call.Int("vehicle_id");
                   // The new vehicle starts idle, with on_dispatch 0 and no end time, which is the
                   // state the sending route requires.
                   return Buy(call, "user_dispatch_vehicle", "vehicle_id", id, kVehicleCost,
                              json::object{{"vehicle_id", id},
                                           {"on_dispatch", 0},
                                           {"dispatch_end_time", ""},
                                           {"earn_wear_id", 0},
                                           {"extra_coin_yn", "N"},
                                           {"extra_wear_yn", "N"},
                                           {"new_mark", "Y"},
                                           {"stage_id", 0}});
               });
}

void AddGetDispatchTeammate(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/dispatch/teammate",
                .query = {{"teammate_id", Json::Int}},
                .about = "{sapphire, teammate}: a teammate bought"},
               [](Call& call) {
                   const std::int64_t id = call.Int("teammate_id");
                   // vehicle_id 0 stands for a teammate not yet assigned to a vehicle; the first
                   // trip copies that 0 into prev_vehicle_id.
                   return Buy(call, "user_dispatch_teammate", "teammate_id", id, kTeammateCost,
                              json::object{{"teammate_id", id},
                                           {"on_dispatch", 0},
                                           {"vehicle_id", 0},
                                           {"prev_vehicle_id", 0},
                                           {"new_mark", "Y"}});
               });
}

void AddPostDispatchTeammate(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/dispatch/teammate",
                .about = "{teammate: [the teammates, new marks cleared]}"},
               [](Call& call) {
                   // Clears the mark on every teammate owned, as the route takes no ids. The loop
                   // works on the stored rows, so the change lasts, and the answer is copied after
                   // it.
                   json::array& mates = call.Player().Table("user_dispatch_teammate");
                   for (json::value& row : mates) {
                       row.as_object()["new_mark"] = "N";
                   }
                   return Ok(json::object{{"teammate", mates}});
               });
}

// The ten attributes a training's mod_idx Y may set: attr_1 to attr_10.
std::vector<Key> TrainingAttributeKeys() {
    std::vector<Key> attributes;
    // The names must stay the same as those the training route builds in its own two loops from 1
    // to 10. They are declared optional because an N run sends no attributes.
    for (int i = 1; i <= 10; ++i) {
        attributes.push_back({"attr_" + std::to_string(i), Json::Int});
    }
    return attributes;
}

// Takes a training's price: 100 coins, 10 sapphires or one training item.
bool PayTraining(Account& player, const std::string& pay) {
    if (pay == "C") {
        return purse::Pay(player, "coin", 100);
    }
    if (pay == "S") {
        return purse::PaySapphires(player, 10);
    }
    return purse::TakeItem(player, kTrainingItem, 1).has_value();
}

// A run goes through four steps whose order matters: check the kind, payment and mod_idx; compare
// the sent values with the stored ones; pay unless this confirms an earlier N; then record the
// pending run and store the values. "training_pending" is the only link between an N and its later
// Y.
void AddPostTraining(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/training",
                .body = {{"t_type", Json::Int},
                         {"p_type", Json::String},
                         {"mod_idx", Json::String}},
                .optional = TrainingAttributeKeys(),
                .about = "{user_training: attr_1..attr_10, coin, free_sapphire, inapp_sapphire}: "
                         "a running (1) or pilates (2) training paid with coins (C), sapphires "
                         "(S) or the training item (I); with mod_idx Y the ten attributes "
                         "become the values sent; a Y right after an N of the same kind and "
                         "payment, with values that lower a stored one, confirms that paid run "
                         "and costs nothing more"},
               [](Call& call) {
                   const std::int64_t kind = call.Int("t_type");
                   if (kind != 1 && kind != 2) {
                       return Reply{kBadRequest, "t_type"};
                   }
                   const std::string pay = call.Text("p_type");
                   const std::string modify = call.Text("mod_idx");
                   if (modify != "Y" && modify != "N") {
                       return Reply{kBadRequest, "mod_idx"};
                   }
                   Account& player = call.Player();
                   // A run that lowered a value is paid for with its "N"; the player's confirm
                   // then sends the same kind and payment with "Y" and the lowered values, which
                   // is not paid again. A "Y" whose values lower none is a new run, paid: the
                   // client sends one after a kept fall (the keep sends nothing) and after a
                   // fall it never decided on, its page gone with a new sign-in.
                   if (pay != "C" && pay != "S" && pay != "I") {
                       return Reply{kBadRequest, "p_type"};
                   }
                   json::value& pending = player.Value("training_pending");
                   // Kind and payment in one string, such as "1C" for running paid with coins. The
                   // kind is a single digit and the payment a single letter, so two different runs
                   // cannot give the same text.
                   const std::string run = std::to_string(kind) + pay;
                   json::object& attrs = TrainingAttributes(player);
                   bool lowers = false;
                   // Has to run before the attributes are overwritten below, as it needs the old
                   // values. One lower value is enough: a stored 5 against a sent 4 sets the flag,
                   // while equal values do not. An absent key is not counted, and with N the loop
                   // does not run at all.
                   for (int i = 1; modify == "Y" && i <= 10; ++i) {
                       const std::string key = "attr_" + std::to_string(i);
                       lowers = lowers || (call.body.contains(key) && call.Int(key) < Number(attrs, key));
                   }
                   // All three conditions are needed. After an N stored "1C", a lowering Y with
                   // kind 1 and C is free, but the same values sent with S do not match and are
                   // charged.
                   const bool confirming =
                       lowers && pending.is_string() && pending.as_string() == run;
                   // A failed payment returns before the pending run is touched, so an earlier N
                   // can still be confirmed.
                   if (!confirming && !PayTraining(player, pay)) {
                       return Fail(kNotEnough);
                   }
                   // Only the latest run is remembered: a second N replaces the first, and a Y
                   // clears the entry whether it was free or paid. One paid N therefore covers at
                   // most one free Y.
                   pending = modify == "N" ? json::value(run) : json::value(nullptr);
                   for (int i = 1; modify == "Y" && i <= 10; ++i) {
                       const std::string key = "attr_" + std::to_string(i);
                       if (!call.body.contains(key)) {
                           return MissingKey(key);
                       }
                       attrs[key] = call.Int(key);
                   }
                   json::object& user = player.Record();
                   return Ok(json::object{{"user_training", attrs},
                                          {"coin", user["coin"]},
                                          {"free_sapphire", user["free_sapphire"]},
                                          {"inapp_sapphire", user["inapp_sapphire"]}});
               });
}

}  // namespace

// The one function here with external linkage; a route whose Add function is not called from this
// list is never registered.
void AddDispatchRoutes(RouteRegistry& routes) {
    AddGetDispatch(routes);
    AddPostDispatch(routes);
    AddPutDispatch(routes);
    AddPostDispatchSlot(routes);
    AddGetDispatchSlot(routes);
    AddGetDispatchVehicle(routes);
    AddGetDispatchTeammate(routes);
    AddPostDispatchTeammate(routes);
    AddPostTraining(routes);
}

}  // namespace devserver
