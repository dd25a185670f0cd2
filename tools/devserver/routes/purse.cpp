#include "devserver/routes/purse.h"

#include <algorithm>

namespace devserver::purse {
namespace {

namespace json = boost::json;

std::int64_t NumberOf(const json::value* value) {
    if (value == nullptr) {
        return 0;
    }
    if (value->is_int64()) {
        return value->get_int64();
    }
    if (value->is_uint64()) {
        return static_cast<std::int64_t>(value->get_uint64());
    }
    if (value->is_string()) {
        try {
            return std::stoll(std::string(value->get_string()));
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

void SyncSapphire(json::object& record) {
    record["sapphire"] = Number(record, "free_sapphire") + Number(record, "inapp_sapphire");
}

}  // namespace

std::int64_t Number(const json::object& record, std::string_view key) {
    return NumberOf(record.if_contains(key));
}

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
