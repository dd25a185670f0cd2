#pragma once
// One owned skill card, as the server sends it; also the element of a reward's card list.

#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>

struct ServerCardData {
    std::uint64_t id = 0;  // the server's instance id of the card
    std::string user_id;
    int card_id = 0;
    int level = 0;

    bool operator==(const ServerCardData&) const = default;
};

BOOST_DESCRIBE_STRUCT(ServerCardData, (), (id, user_id, card_id, level))
