#pragma once
// The data-transfer agreement answer (GET and POST /v1/trans). An empty user_id means the player
// has not agreed yet.

#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "core/DateTime.h"

struct RecvTransferAgree {
    struct AgreeData {
        std::string trans_agr_date;  // a date-time text; empty until the player agrees
        std::string user_id;
        std::string id;

        // trans_agr_date as a date-time: the smallest value when empty or unreadable.
        DateTime TransAgreeDate() const {
            return trans_agr_date.empty() ? DateTime() : DateTime::ParseTolerant(trans_agr_date);
        }
    };

    std::optional<AgreeData> agr_data;
};

BOOST_DESCRIBE_STRUCT(RecvTransferAgree::AgreeData, (), (trans_agr_date, user_id, id))
BOOST_DESCRIBE_STRUCT(RecvTransferAgree, (), (agr_data))
