#pragma once
// The server's tutorial progress.

#include <map>

#include <boost/describe/class.hpp>

#include "player/state/tutorial/ServerTutorialData.h"

struct TutorialState {
    std::map<int, ServerTutorialData> serverTutorialDataDic;  // by tutorial id

    bool operator==(const TutorialState&) const = default;
};
BOOST_DESCRIBE_STRUCT(TutorialState, (), (serverTutorialDataDic))
