// The vending machines. The stand-in's own catalogue stands in for the real server's machines;
// the sample vending.json, vending_reward.json and vending_pity.json hold the same rows:
//   machine 1  pay slots 1: 30 in-app sapphires, 2: 30 free sapphires, 3: 3,000 coins per pick;
//              a free single pick every 24 hours; rewards 1 to 5, and after 50 picks without it
//              the pity reward 6 (the count then starts again).
//   machine 2  pay slots 1: one ticket 29004, 2: 1,000 coins per pick, 3: none; no free pick and
//              no pity; rewards 7 to 9.
// Per account: "vending" ({vending_id, cnt, last_updated_at} per machine) and
// "vending_free_pick" ({vending_id, last_free_pick_time}). Which rewards a pick gives comes from
// a generator whose state is the account's value "vending_rng", started from its value
// "vending_seed" (1 without one), so a test that sets the seed knows every pick. The rewards are
// granted here as the real server grants them; the answer names the pool it charged and how
// much (vending_pay_type, vending_currency_usage).

#include <array>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string_view>

#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/row_helpers.h"

namespace devserver {
namespace {

constexpr int kVendingCurrencyNotEnough = 40008;
constexpr int kFreePickTaken = 40009;
constexpr int kNoSuchPaySlot = 40010;
constexpr int kNoSuchMachine = 40011;

// eVendingPayType of the client.
enum PayType : int { kFree = 0, kInapp = 1, kFreeSapphire = 2, kCoin = 3, kTicket = 4, kNone = 99 };

struct PaySlot {
    int type;
    int price;  // per pick
};

struct Reward {
    std::int64_t id;
    std::string_view currency;  // "" when the row gives no currency
    int amount;
    std::int64_t wear;  // 0: none
    std::int64_t item;  // 0: none
    int count;          // of the wear or item
};

struct Machine {
    std::int64_t id;
    std::array<PaySlot, 3> slots;
    std::int64_t ticketItem;
    int freePickHours;  // 0: no free pick
    int pity;           // 0: no pity
    std::int64_t pityReward;
    std::array<std::int64_t, 5> pool;  // 0 ends the pool
};

constexpr std::array<Reward, 9> kRewards{{
    {1, "coin", 500, 0, 0, 0},
    {2, "free_sapphire", 10, 0, 0, 0},
    {3, "", 0, 702, 0, 1},
    {4, "", 0, 703, 0, 1},
    {5, "heart", 5, 0, 0, 0},
    {6, "", 0, 701, 0, 1},
    {7, "", 0, 0, 29004, 1},
    {8, "", 0, 504, 0, 1},
    {9, "coin", 200, 0, 0, 0},
}};

constexpr std::array<Machine, 2> kMachines{{
    {1, {{{kInapp, 30}, {kFreeSapphire, 30}, {kCoin, 3000}}}, 0, 24, 50, 6, {1, 2, 3, 4, 5}},
    {2, {{{kTicket, 1}, {kCoin, 1000}, {kNone, 0}}}, 29004, 0, 0, 0, {7, 8, 9, 0, 0}},
}};

const Machine* FindMachine(std::int64_t id) {
    for (const Machine& machine : kMachines) {
        if (machine.id == id) {
            return &machine;
        }
    }
    return nullptr;
}

const Reward* FindReward(std::int64_t id) {
    for (const Reward& reward : kRewards) {
        if (reward.id == id) {
            return &reward;
        }
    }
    return nullptr;
}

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

// "yyyy-MM-dd HH:mm:ss" as seconds since the epoch; none for any other text.
std::optional<std::chrono::sys_seconds> SecondsOf(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (text.size() != 19 ||
        std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &y, &mo, &d, &h, &mi,
                    &s) != 6) {
        return std::nullopt;
    }
    const std::chrono::year_month_day day{std::chrono::year(y), std::chrono::month(
                                                                    static_cast<unsigned>(mo)),
                                          std::chrono::day(static_cast<unsigned>(d))};
    if (!day.ok()) {
        return std::nullopt;
    }
    return std::chrono::sys_days(day) + std::chrono::hours(h) + std::chrono::minutes(mi) +
           std::chrono::seconds(s);
}

// The account's pick generator: a 64-bit linear congruential step, its high bits the answer.
std::size_t Roll(Account& account, std::size_t bound) {
    json::value& state = account.Value("vending_rng");
    if (!state.is_int64()) {
        const json::value& seed = account.Value("vending_seed");
        state = seed.is_int64() ? seed.get_int64() : 1;
    }
    const auto next = static_cast<std::uint64_t>(state.get_int64()) * 2862933555777941757ULL +
                      3037000493ULL;
    state = static_cast<std::int64_t>(next);
    return static_cast<std::size_t>((next >> 33) % bound);
}

void Grant(Account& me, const Reward& reward) {
    if (!reward.currency.empty()) {
        purse::Add(me, reward.currency, reward.amount);
    }
    if (reward.wear != 0) {
        purse::AddWear(me, reward.wear, reward.count);
    }
    if (reward.item != 0) {
        purse::AddItem(me, reward.item, reward.count);
    }
}

const char* CurrencyOf(int type) {
    switch (type) {
        case kInapp: return "inapp_sapphire";
        case kFreeSapphire: return "free_sapphire";
        case kCoin: return "coin";
        default: return "";
    }
}

}  // namespace

namespace {

void AddGetV2Vendingmachine(RouteRegistry& routes) {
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
}

Reply PickFromMachine(Call& call) {
    const Machine* machine = FindMachine(call.Int("vending_id"));
    if (machine == nullptr) {
        return Fail(kNoSuchMachine);
    }
    const std::int64_t count = call.Int("cnt");
    const std::int64_t slot = call.Int("vending_pay_type_idx");
    if (count < 1 || count > 10 || slot < 0 || slot > 3 ||
        (slot == 0 && (count != 1 || machine->freePickHours == 0))) {
        return Fail(kNoSuchPaySlot);
    }
    Account& me = call.Player();
    const std::string now = call.Now();
    std::int64_t usage = 0;
    int payType = kFree;
    if (slot == 0) {
        json::object& free = MachineEntry(ArrayValue(me, "vending_free_pick"), machine->id);
        const std::optional<std::chrono::sys_seconds> last =
            SecondsOf(rows::Text(free, "last_free_pick_time"));
        const std::optional<std::chrono::sys_seconds> at = SecondsOf(now);
        if (last && at && *last + std::chrono::hours(machine->freePickHours) > *at) {
            return Fail(kFreePickTaken);
        }
        free["last_free_pick_time"] = now;
    } else {
        const PaySlot& pay = machine->slots[static_cast<size_t>(slot - 1)];
        if (pay.type != kInapp && pay.type != kFreeSapphire && pay.type != kCoin &&
            pay.type != kTicket) {
            return Fail(kNoSuchPaySlot);
        }
        usage = pay.price * count;
        const bool paid = pay.type == kTicket
                              ? purse::TakeItem(me, machine->ticketItem, usage).has_value()
                              : purse::Pay(me, CurrencyOf(pay.type), usage);
        if (!paid) {
            return Fail(kVendingCurrencyNotEnough);
        }
        payType = pay.type;
    }
    size_t poolSize = 0;
    while (poolSize < machine->pool.size() && machine->pool[poolSize] != 0) {
        ++poolSize;
    }
    json::object& entry = MachineEntry(ArrayValue(me, "vending"), machine->id);
    std::int64_t picks = rows::Number(entry, "cnt");
    json::array rewards;
    for (std::int64_t pick = 0; pick < count; ++pick) {
        std::int64_t won = machine->pool[Roll(me, poolSize)];
        ++picks;
        if (machine->pity > 0 && picks >= machine->pity) {
            won = machine->pityReward;
            picks = 0;
        }
        Grant(me, *FindReward(won));
        rewards.push_back(won);
    }
    entry["cnt"] = picks;
    entry["last_updated_at"] = now;
    return Ok(json::object{{"vending_id", machine->id},
                           {"pick_cnt", count},
                           {"result_pick_cnt", picks},
                           {"vending_pay_type", payType},
                           {"vending_currency_usage", usage},
                           {"reward_list", std::move(rewards)},
                           {"complete_achievement_list", json::array()},
                           {"pick_time", now}});
}

void AddPostV2VendingmachinePick(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v2/vendingmachine/pick",
                .body = {{"vending_id", Json::Int},
                         {"cnt", Json::Int},
                         {"vending_pay_type_idx", Json::Int}},
                .about = "{vending_id, pick_cnt, result_pick_cnt, vending_pay_type, "
                         "vending_currency_usage, reward_list, complete_achievement_list, "
                         "pick_time}; 40008 when the slot's currency or tickets do not reach, "
                         "40009 for a free pick before its delay, 40010 for a slot the machine "
                         "has not (or a free pick of more than one), 40011 for no such machine"},
               PickFromMachine);
}

}  // namespace

void AddVendingMachineRoutes(RouteRegistry& routes) {
    AddGetV2Vendingmachine(routes);
    AddPostV2VendingmachinePick(routes);
}

}  // namespace devserver
