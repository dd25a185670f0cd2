/*
 * Carries out three trades on one pattern: find what is traded, check and take the price, grant
 * the reward through purse, and answer the new state. The event trade has a single token price, so
 * one purse::TakeItem call both checks and takes it. The club and sewing trades can ask for two
 * materials, so CanPay looks at them all before Pay takes the first. The catalogues are constant
 * tables; what changes lives in the Account.
 */
#include "devserver/routes/exchange.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/routes/purse.h"
#include "devserver/routes/row_helpers.h"

namespace devserver::exchange {
namespace {

// What one trade gives: a currency of the account record, a wear or an item.
struct Goods {
    // EventExchange tests wear first, then item, then currency, so a row that filled several would
    // give only the first of them.
    std::string_view currency;  // "" when the row gives goods
    std::int64_t wear = 0;
    std::int64_t item = 0;
    std::int64_t count = 0;
};

struct EventRow {
    std::int64_t id;
    std::int64_t price;  // in kEventToken
    Goods goods;
};
constexpr std::array<EventRow, 4> kEventRows{{
    {1, 5, {"", 801, 0, 1}},
    {2, 3, {"", 0, 29001, 2}},
    {3, 10, {"coin", 0, 0, 500}},
    {4, 20, {"free_sapphire", 0, 0, 50}},
}};

struct Price {
    std::int64_t item;
    std::int64_t count;
};
struct ClubRow {
    std::int64_t id;
    // Both slots exist in every row, so CanPay, Pay and the answer's item_list each have to skip
    // an item 0.
    std::array<Price, 2> prices;  // an item 0 is no price
    std::int64_t wear;
};
constexpr std::array<ClubRow, 3> kClubRows{{
    {1, {{{14001, 3}, {14002, 1}}}, 811},
    {2, {{{14001, 2}, {0, 0}}}, 812},
    {3, {{{14003, 1}, {0, 0}}}, 813},
}};

constexpr std::array<Price, 2> kSewingMaterials{{{22001, 2}, {22002, 1}}};
constexpr std::int64_t kSewnWearBase = 10000;

template <class Row, size_t N>
const Row* Find(const std::array<Row, N>& rows, std::int64_t id) {
    for (const Row& row : rows) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

// Whether the player holds every price; nothing is taken.
template <size_t N>
bool CanPay(Account& player, const std::array<Price, N>& prices) {
    // Prices are compared with the holdings one at a time, not summed, so a row must not name the
    // same item twice.
    for (const Price& price : prices) {
        if (price.item != 0 && purse::ItemCount(player, price.item) < price.count) {
            return false;
        }
    }
    return true;
}
template <size_t N>
void Pay(Account& player, const std::array<Price, N>& prices) {
    // The result of TakeItem is not looked at, so CanPay must have agreed for the same prices just
    // before.
    for (const Price& price : prices) {
        if (price.item != 0) {
            purse::TakeItem(player, price.item, price.count);
        }
    }
}

// The wear as the exchange answers name it: its instance id as text, the id and the new count.
json::object WearReward(const json::object& row) {
    return json::object{{"id", rows::Text(row, "id")},
                        {"wear_id", rows::Number(row, "wear_id")},
                        {"cnt", rows::Number(row, "cnt")}};
}

}  // namespace

Reply EventExchange(Call& call) {
    const std::int64_t id = call.Int("event_journey_exchange_id");
    const EventRow* row = Find(kEventRows, id);
    if (row == nullptr) {
        return Fail(kNoSuchExchange);
    }
    Account& player = call.Player();
    if (!purse::TakeItem(player, kEventToken, row->price)) {
        return Fail(purse::kNotEnough);
    }
    json::object& counts = rows::ObjectValue(player, "event_exchange");
    // Keys of a JSON object are text, so trades of row 3 are counted under "3".
    rows::AddTo(counts, std::to_string(id), 1);
    const Goods& goods = row->goods;
    json::object msg;
    if (goods.wear != 0) {
        msg["wear_reward"] = WearReward(purse::AddWear(player, goods.wear, goods.count));
    } else if (goods.item != 0) {
        const json::object item = purse::AddItem(player, goods.item, goods.count);
        msg["item_reward"] = json::object{{"item_id", goods.item}, {"cnt", rows::Number(item, "cnt")}};
    } else if (goods.currency == "coin") {
        purse::Add(player, "coin", goods.count);
        // Coins are answered as the amount granted, here 500, whereas the sapphire branch answers
        // the new totals.
        msg["coin"] = goods.count;
    } else {
        purse::Add(player, goods.currency, goods.count);
        const json::object& user = player.Record();
        msg["free_sapphire"] = rows::Number(user, "free_sapphire");
        msg["inapp_sapphire"] = rows::Number(user, "inapp_sapphire");
    }
    return Ok(std::move(msg));
}

Reply ClubExchange(Call& call) {
    const ClubRow* row = Find(kClubRows, call.Int("exchange_id"));
    if (row == nullptr) {
        return Fail(kNoSuchExchange);
    }
    Account& player = call.Player();
    if (!CanPay(player, row->prices)) {
        return Fail(purse::kNotEnough);
    }
    Pay(player, row->prices);
    json::array items;
    // Read after Pay, so these are the counts left: 5 of 14001 and 1 of 14002 become 2 and 0 with
    // row 1.
    for (const Price& price : row->prices) {
        if (price.item != 0) {
            items.push_back(json::object{{"item_id", price.item},
                                         {"cnt", purse::ItemCount(player, price.item)}});
        }
    }
    return Ok(json::object{{"item_list", std::move(items)},
                           {"wear_reward", WearReward(purse::AddWear(player, row->wear, 1))}});
}

Reply TheatreSewing(Call& call) {
    const std::int64_t id = call.Int("sewing_id");
    // There is no table of sewing rows: each positive id is accepted, and 7 makes wear 10007.
    if (id <= 0) {
        return Fail(kNoSuchExchange);
    }
    Account& player = call.Player();
    if (!CanPay(player, kSewingMaterials)) {
        return Fail(purse::kNotEnough);
    }
    Pay(player, kSewingMaterials);
    return Ok(json::object{{"reward_data", purse::AddWear(player, kSewnWearBase + id, 1)}});
}

}  // namespace devserver::exchange
