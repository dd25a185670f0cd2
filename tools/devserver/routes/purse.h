#pragma once
// The one writer of a player's wealth: the currencies (numbers of the account record) and the
// owned wears and items (the user tables "user_wear" and "user_item"). Routes read them with
// row_helpers.h and change them only here, so two rules hold everywhere: "sapphire" is always
// the free pool plus the in-app pool, and every inventory row is whole (a wear row carries
// wear_id, cnt, user_id, id and favorite_yn; an item row item_id, cnt and user_id).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/json.hpp>

#include "devserver/store.h"

namespace devserver::purse {

// Not enough of a currency for a price.
inline constexpr int kNotEnough = 9001;

// Sets a currency of the account record. "sapphire" is set through the free pool (the in-app
// pool stays, the free pool never goes below 0), since it is always the pools' sum.
void Set(Account& account, std::string_view currency, std::int64_t value);
// Adds to a currency (a negative amount takes away) and gives the new total.
std::int64_t Add(Account& account, std::string_view currency, std::int64_t amount);

// Pays a sapphire price from one pool, never split: the free pool when it covers the price, else
// the in-app pool; false (nothing paid) when neither does.
bool PaySapphires(Account& account, std::int64_t price);
// Pays from the named currency only ("inapp_sapphire", "free_sapphire", "coin", ...); false
// (nothing paid) when it holds less than the price.
bool Pay(Account& account, std::string_view currency, std::int64_t price);

// Adds copies of a wear; a wear the player lacks gets a new row whose id is one above the
// largest. Returns the row as it is now.
boost::json::object AddWear(Account& account, std::int64_t wearId, std::int64_t count);
// Takes copies of a wear while at least `keep` stay; nothing (and nothing taken) when the player
// holds fewer than count + keep, or count is not positive. Returns the row as it is now.
std::optional<boost::json::object> TakeWear(Account& account, std::int64_t wearId,
                                            std::int64_t count, std::int64_t keep = 0);
// Marks every row of the wear a favourite ("Y") or not ("N").
void SetFavorite(Account& account, std::int64_t wearId, std::string_view flag);

// Adds to an item's count (a negative count takes away); returns the row as it is now.
boost::json::object AddItem(Account& account, std::int64_t itemId, std::int64_t count);
// Takes items; nothing (and nothing taken) when the player holds fewer or count is not
// positive. Returns the row as it is now.
std::optional<boost::json::object> TakeItem(Account& account, std::int64_t itemId,
                                            std::int64_t count);
// How many of the item the player holds.
std::int64_t ItemCount(Account& account, std::int64_t itemId);
// How many copies of the wear the player holds.
std::int64_t WearCount(Account& account, std::int64_t wearId);

// What a craft costs, paid whole or not at all: currencies by record key ("coin",
// "honor_coin"; "sapphire" from one pool, free first, never split), items, and wears of which
// `keep` copies stay with the player.
struct Bill {
    struct Wear {
        std::int64_t id = 0;
        std::int64_t count = 0;
        std::int64_t keep = 0;
    };
    std::vector<std::pair<std::string, std::int64_t>> currencies;
    std::vector<std::pair<std::int64_t, std::int64_t>> items;  // id, count
    std::vector<Wear> wears;
    // Items the player must hold without spending them (a design paper).
    std::vector<std::int64_t> held;
};
// Checks the whole bill first and pays it only when everything is there; false, with nothing
// paid, when anything is short.
bool PayBill(Account& account, const Bill& bill);

}  // namespace devserver::purse
