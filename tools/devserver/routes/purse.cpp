#include "devserver/routes/purse.h"

#include <algorithm>

#include "devserver/routes/row_helpers.h"

namespace devserver::purse {
namespace {

namespace json = boost::json;

using rows::NumberOf;

void SyncSapphire(json::object& record) {
    record["sapphire"] = Number(record, "free_sapphire") + Number(record, "inapp_sapphire");
}

}  // namespace

void SetNumber(json::object& record, std::string_view key, std::int64_t value) {
    record[key] = value;
    if (key == "free_sapphire" || key == "inapp_sapphire") {
        SyncSapphire(record);
    }
}

void Add(json::object& record, std::string_view key, std::int64_t amount) {
    SetNumber(record, key, Number(record, key) + amount);
}

bool PaySapphires(json::object& record, std::int64_t price) {
    if (Number(record, "free_sapphire") >= price) {
        Add(record, "free_sapphire", -price);
        return true;
    }
    if (Number(record, "inapp_sapphire") >= price) {
        Add(record, "inapp_sapphire", -price);
        return true;
    }
    return false;
}

bool Pay(json::object& record, std::string_view currency, std::int64_t price) {
    if (Number(record, currency) < price) {
        return false;
    }
    Add(record, currency, -price);
    return true;
}

json::object AddWear(Account& account, std::int64_t wearId, std::int64_t count) {
    json::array& wears = account.Table("user_wear");
    std::int64_t largest = 0;
    for (json::value& row : wears) {
        json::object& wear = row.as_object();
        largest = std::max(largest, NumberOf(wear.if_contains("id")));
        if (NumberOf(wear.if_contains("wear_id")) == wearId) {
            wear["cnt"] = NumberOf(wear.if_contains("cnt")) + count;
            return wear;
        }
    }
    json::object wear{{"wear_id", wearId},        {"cnt", count},
                      {"user_id", account.Id()}, {"id", largest + 1},
                      {"favorite_yn", "N"}};
    wears.push_back(wear);
    return wear;
}

json::object AddItem(Account& account, std::int64_t itemId, std::int64_t count) {
    json::array& items = account.Table("user_item");
    for (json::value& row : items) {
        json::object& item = row.as_object();
        if (NumberOf(item.if_contains("item_id")) == itemId) {
            item["cnt"] = NumberOf(item.if_contains("cnt")) + count;
            return item;
        }
    }
    json::object item{{"item_id", itemId}, {"cnt", count}, {"user_id", account.Id()}};
    items.push_back(item);
    return item;
}

std::int64_t ItemCount(Account& account, std::int64_t itemId) {
    for (const json::value& row : account.Table("user_item")) {
        if (NumberOf(row.as_object().if_contains("item_id")) == itemId) {
            return NumberOf(row.as_object().if_contains("cnt"));
        }
    }
    return 0;
}

}  // namespace devserver::purse
