/*
 * Turns the event set's JSON answers into plain records. Both readers find their field through
 * Field, which gives null for anything but an object holding the key, and pass it to
 * ReadGameRecord.
 */
#include "academy/EventSetRecords.h"

#include <algorithm>

#include <boost/describe/class.hpp>
#include <boost/json.hpp>

#include "core/TolerantConverters.h"

namespace {

// A group_id left at its default 0 fails the positive check below.
struct ClaimedRow {
    int group_id = 0;
};
BOOST_DESCRIBE_STRUCT(ClaimedRow, (), (group_id))

const boost::json::value* Field(const boost::json::value& msg, const char* key) {
    const boost::json::object* fields = msg.if_object();
    return fields != nullptr ? fields->if_contains(key) : nullptr;
}

}  // namespace

std::vector<int> EventSetClaimedGroups(const boost::json::value& msg) {
    std::vector<int> groups;
    const boost::json::value* rows = Field(msg, "user_set_reward_data");
    if (rows == nullptr || !rows->is_array()) {
        return groups;
    }
    for (const boost::json::value& row : rows->get_array()) {
        ClaimedRow read;
        // The search keeps first occurrences in order: ids 5, 3, 5 give 5, 3.
        if (ReadGameRecord(row, read) && read.group_id > 0 &&
            std::find(groups.begin(), groups.end(), read.group_id) == groups.end()) {
            groups.push_back(read.group_id);
        }
    }
    return groups;
}

std::optional<EventSetMadeWear> EventSetMadeWearOf(const boost::json::value& msg) {
    const boost::json::value* made = Field(msg, "wear_reward");
    EventSetMadeWear read;
    // The null test must come first, as the read dereferences `made`.
    if (made == nullptr || !ReadGameRecord(*made, read) || read.wear_id <= 0) {
        return std::nullopt;
    }
    return read;
}
