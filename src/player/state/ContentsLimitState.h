#pragma once
// The content gates.

#include <map>

#include <boost/describe/class.hpp>

#include "player/ServerContentsLimitData.h"
#include "player/eLimitedContents.h"

struct ContentsLimitState {
    // The player's unlock records, by content.
    std::map<eLimitedContents, ServerContentsLimitData> LimitedContentsServerData;

    bool operator==(const ContentsLimitState&) const = default;
};
BOOST_DESCRIBE_STRUCT(ContentsLimitState, (), (LimitedContentsServerData))
