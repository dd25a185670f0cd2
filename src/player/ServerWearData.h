#pragma once
// The owned wear and item records, as the server sends them; DataManager keeps one of each per
// wear id and per item id.

#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>

struct ServerWearData {
    int wear_id = 0;
    int cnt = 0;
    std::string user_id;
    std::uint64_t id = 0;  // the server's instance id of the owned wear
    std::string favorite_yn;

    bool operator==(const ServerWearData&) const = default;
};

struct ServerItemData {
    int item_id = 0;
    int cnt = 0;
    std::string user_id;

    bool operator==(const ServerItemData&) const = default;
};

BOOST_DESCRIBE_STRUCT(ServerWearData, (), (wear_id, cnt, user_id, id, favorite_yn))
BOOST_DESCRIBE_STRUCT(ServerItemData, (), (item_id, cnt, user_id))
