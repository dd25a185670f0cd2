#pragma once
// The own room's page data. The room's props and layout beside it are the store's own fields
// (player/DataManager.h).

#include <memory>

#include <boost/describe/class.hpp>

#include "player/state/room/MyspacePageData.h"

struct RoomState {
    // The page data of the last completed own-room page load; none before one and after a
    // layout was applied.
    std::shared_ptr<UIMyspacePageData::InteriorData::OwnSpace> myspacePageDataCache;

    // By identity: the page data holds the store's own records.
    bool operator==(const RoomState&) const = default;
};
BOOST_DESCRIBE_STRUCT(RoomState, (), (myspacePageDataCache))
