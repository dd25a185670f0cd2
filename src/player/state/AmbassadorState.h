#pragma once
// The brand ambassador: the season state, the celebration and feed being shown, the season
// records and the day's celebrated posts.

#include <optional>
#include <vector>

#include <boost/describe/class.hpp>

#include "player/state/brandzone/AmbassadorRecords.h"

struct AmbassadorState {
    // The season state of the last season answer; none before the first.
    std::optional<RecvAmbassadorGetData> ambassadorGetData;
    // The hall of fame with its feed posts by collected points, highest first, and the player's
    // ambassador feed posts (none when the answer was empty), as the content hub last read them.
    std::optional<RecvAmbCelebData> ambassadorCelebrationData;
    std::optional<RecvAmbOtherUserFeedData> ambassadorUserFeedData;
    // The ambassador season records in the server's order, and the day's celebrated feed posts.
    std::vector<AmbUserData> serverAmbassadorSaesonDataList;
    std::vector<AmbCelebData> dailyCelebData;

    bool operator==(const AmbassadorState&) const = default;
};
BOOST_DESCRIBE_STRUCT(AmbassadorState, (),
                      (ambassadorGetData, ambassadorCelebrationData, ambassadorUserFeedData,
                       serverAmbassadorSaesonDataList, dailyCelebData))
