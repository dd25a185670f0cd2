#pragma once
// What the shop, event and vending routes change of an account: its currencies (numbers of the
// account record) and its owned wears and items (the user tables "user_wear" and "user_item").

#include <cstdint>
#include <string>

#include <boost/json.hpp>

#include "devserver/routes/row_helpers.h"
#include "devserver/store.h"

namespace devserver::purse {

// Not enough of a currency for a price.
inline constexpr int kNotEnough = 9001;

// A number of the record (0 when absent or no number).
using rows::Number;
void SetNumber(boost::json::object& record, std::string_view key, std::int64_t value);
// Adds to a currency of the record.
void Add(boost::json::object& record, std::string_view key, std::int64_t amount);

// Pays a sapphire price from one pool, never split: the free pool when it covers the price, else
// the in-app pool; false (nothing paid) when neither does. `sapphire` stays their sum.
bool PaySapphires(boost::json::object& record, std::int64_t price);
// Pays from the named currency only ("inapp_sapphire", "free_sapphire", "coin", ...).
bool Pay(boost::json::object& record, std::string_view currency, std::int64_t price);

// Adds copies of a wear; a wear the player lacks gets a new row whose id is one above the
// largest. Returns the row as it is now.
boost::json::object AddWear(Account& account, std::int64_t wearId, std::int64_t count);
// Adds to an item's count (a negative count takes away); returns the row as it is now.
boost::json::object AddItem(Account& account, std::int64_t itemId, std::int64_t count);
// How many of the item the player holds.
std::int64_t ItemCount(Account& account, std::int64_t itemId);

}  // namespace devserver::purse
