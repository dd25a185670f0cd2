#pragma once
// The fashion-week event set's answers as the client reads them. The readers take the answer's
// "msg" object and never throw: a field of the wrong kind reads as missing.

#include <cstdint>
#include <optional>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/json/fwd.hpp>

// The made wear of a craft: its wear id and the new owned wear's instance id.
struct EventSetMadeWear {
    int wear_id = 0;
    std::uint64_t id = 0;
};
BOOST_DESCRIBE_STRUCT(EventSetMadeWear, (), (wear_id, id))

// The season's groups whose set reward was taken ("user_set_reward_data": [{group_id}]), each
// once and in the answer's order; a row without a positive group id is left out, so no group 0
// counts as claimed.
std::vector<int> EventSetClaimedGroups(const boost::json::value& msg);

// The craft's made wear ("wear_reward": {wear_id, id}); none when the answer names no wear, so
// no reward of wear 0 is shown or added.
std::optional<EventSetMadeWear> EventSetMadeWearOf(const boost::json::value& msg);
