/*
 * Changes a player's currencies, wears and items in place in the account's record and tables.
 * Currency changes made by Add and Pay end in Set, which recomputes the sapphire total whenever
 * one of its two pools is written. Inventory changes look up a row by its id, then adjust its cnt
 * or append a full new row. The Take functions and Pay test the holding before they write, so a
 * refusal leaves the account as it was. PayBill builds on all of these by checking every line of a
 * bill before it pays the first.
 */
#include "devserver/routes/purse.h"

#include <algorithm>

#include "devserver/routes/row_helpers.h"

namespace devserver::purse {
namespace {

namespace json = boost::json;

using rows::Number;

// The two stored parts of the sapphire total. Writing either one obliges Set to refresh the sum.
bool IsSapphirePool(std::string_view currency) {
    return currency == "free_sapphire" || currency == "inapp_sapphire";
}

// Gives a pointer to the row inside the account's own table, or null when there is none, so
// callers edit the row in place. Don't keep it across a push_back to the same table, which may
// move the rows.
json::object* Row(Account& account, std::string_view table, std::string_view key, std::int64_t id) {
    return rows::Find(account.Table(table), key, id);
}

}  // namespace

void Set(Account& account, std::string_view currency, std::int64_t value) {
    json::object& record = account.Record();
    if (currency == "sapphire") {
        // Calls itself with the pool's name, so the total is rewritten by the lines below. With 30
        // in the in-app pool, setting 100 makes the free pool 70, while setting 20 makes it 0 and
        // the total stays 30.
        Set(account, "free_sapphire",
            std::max<std::int64_t>(0, value - Number(record, "inapp_sapphire")));
        return;
    }
    record[currency] = value;
    // Has to follow the write above, because the sum reads both pools back from the record.
    if (IsSapphirePool(currency)) {
        record["sapphire"] = Number(record, "free_sapphire") + Number(record, "inapp_sapphire");
    }
}

std::int64_t Add(Account& account, std::string_view currency, std::int64_t amount) {
    const std::int64_t total = Number(account.Record(), currency) + amount;
    Set(account, currency, total);
    return total;
}

bool PaySapphires(Account& account, std::int64_t price) {
    // The second Pay runs only if the first refused, so at most one pool is charged. With 30 free
    // and 60 in-app, a price of 50 leaves the free pool at 30 and the in-app pool at 10; a price
    // of 70 fails although the pools hold 90 together.
    return Pay(account, "free_sapphire", price) || Pay(account, "inapp_sapphire", price);
}

bool Pay(Account& account, std::string_view currency, std::int64_t price) {
    if (Number(account.Record(), currency) < price) {
        return false;
    }
    // Goes through Add and Set rather than writing the record, so paying from a pool also lowers
    // the sapphire total.
    Add(account, currency, -price);
    return true;
}

json::object AddWear(Account& account, std::int64_t wearId, std::int64_t count) {
    if (json::object* wear = Row(account, "user_wear", "wear_id", wearId)) {
        (*wear)["cnt"] = Number(*wear, "cnt") + count;
        return *wear;
    }
    json::array& wears = account.Table("user_wear");
    // Starting from 0 gives the first row of an empty table id 1. Rows with ids 3 and 7 make the
    // next one 8, so gaps are not filled.
    std::int64_t largest = 0;
    for (const json::value& row : wears) {
        largest = std::max(largest, Number(row.as_object(), "id"));
    }
    json::object wear{{"wear_id", wearId},        {"cnt", count},
                      {"user_id", account.Id()}, {"id", largest + 1},
                      {"favorite_yn", "N"}};
    // The array receives a copy. The object returned is separate from the stored row, and editing
    // it does not change the account.
    wears.push_back(wear);
    return wear;
}

std::optional<json::object> TakeWear(Account& account, std::int64_t wearId, std::int64_t count,
                                     std::int64_t keep) {
    json::object* wear = Row(account, "user_wear", "wear_id", wearId);
    // The null test must come first, since the last test reads the row. With cnt 3 and keep 1,
    // taking 2 works and taking 3 does not. When keep is 0 the count may reach 0, and the row then
    // stays in the table.
    if (wear == nullptr || count < 1 || Number(*wear, "cnt") - count < keep) {
        return std::nullopt;
    }
    (*wear)["cnt"] = Number(*wear, "cnt") - count;
    return *wear;
}

void SetFavorite(Account& account, std::int64_t wearId, std::string_view flag) {
    for (json::value& row : account.Table("user_wear")) {
        json::object* wear = row.if_object();
        if (wear != nullptr && Number(*wear, "wear_id") == wearId) {
            (*wear)["favorite_yn"] = flag;
        }
    }
}

json::object AddItem(Account& account, std::int64_t itemId, std::int64_t count) {
    if (json::object* item = Row(account, "user_item", "item_id", itemId)) {
        (*item)["cnt"] = Number(*item, "cnt") + count;
        return *item;
    }
    json::object item{{"item_id", itemId}, {"cnt", count}, {"user_id", account.Id()}};
    account.Table("user_item").push_back(item);
    return item;
}

std::optional<json::object> TakeItem(Account& account, std::int64_t itemId, std::int64_t count) {
    // A count of at least 1 that the player holds also proves that the row exists, so the AddItem
    // call below only lowers a row and never creates one with a negative count.
    if (count < 1 || ItemCount(account, itemId) < count) {
        return std::nullopt;
    }
    return AddItem(account, itemId, -count);
}

std::int64_t ItemCount(Account& account, std::int64_t itemId) {
    const json::object* item = Row(account, "user_item", "item_id", itemId);
    return item != nullptr ? Number(*item, "cnt") : 0;
}

std::int64_t WearCount(Account& account, std::int64_t wearId) {
    const json::object* wear = Row(account, "user_wear", "wear_id", wearId);
    return wear != nullptr ? Number(*wear, "cnt") : 0;
}

bool PayBill(Account& account, const Bill& bill) {
    const json::object& record = account.Record();
    for (const auto& [currency, price] : bill.currencies) {
        // Sapphires are compared with each pool on its own, matching how PaySapphires charges
        // them. Comparing with the total would pass a price that neither pool can pay alone.
        const bool enough =
            currency == "sapphire"
                ? Number(record, "free_sapphire") >= price || Number(record, "inapp_sapphire") >= price
                : Number(record, currency) >= price;
        if (price < 0 || !enough) {
            return false;
        }
    }
    for (const auto& [id, count] : bill.items) {
        if (count < 0 || ItemCount(account, id) < count) {
            return false;
        }
    }
    for (const std::int64_t id : bill.held) {
        if (ItemCount(account, id) < 1) {
            return false;
        }
    }
    for (const Bill::Wear& wear : bill.wears) {
        // A wear with count 2 and keep 1 needs 3 copies. Count 0 with keep 1 asks only that one
        // copy is held, and the payment below then skips it.
        if (wear.count < 0 || WearCount(account, wear.id) < wear.count + wear.keep) {
            return false;
        }
    }
    // From here on the account changes. The results of the payments are not looked at, because the
    // passes above have already tested each line, so a new kind of cost needs its check up there
    // as well.
    for (const auto& [currency, price] : bill.currencies) {
        if (currency == "sapphire") {
            PaySapphires(account, price);
        } else {
            Pay(account, currency, price);
        }
    }
    for (const auto& [id, count] : bill.items) {
        // Zero is a valid count in a bill, but TakeItem treats it as a refusal, so such lines are
        // passed over.
        if (count > 0) {
            TakeItem(account, id, count);
        }
    }
    for (const Bill::Wear& wear : bill.wears) {
        if (wear.count > 0) {
            TakeWear(account, wear.id, wear.count, wear.keep);
        }
    }
    return true;
}

}  // namespace devserver::purse
