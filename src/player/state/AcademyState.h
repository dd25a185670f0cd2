#pragma once
// The fashion academy: season, opponents and results, and the last battle.

#include <boost/describe/class.hpp>

#include "player/state/academy/ServerAcademyData.h"

struct AcademyState {
    ServerAcademyData serverAcademyData;
    RecvContestData serverAcademyContestData;

    bool operator==(const AcademyState&) const = default;
};
BOOST_DESCRIBE_STRUCT(AcademyState, (), (serverAcademyData, serverAcademyContestData))
