#pragma once
// The accumulated-purchase event's rules, apart from its popups: the reward ladder's steps and
// their states, the wear sets its carousel shows, the carousel's pages, and what a claim's answer
// gives.

#include <optional>
#include <vector>

#include <boost/json/fwd.hpp>

#include "player/RewardInfo.h"
#include "tables/TableManager.h"

class DataManager;

namespace EventCharge {

// A step's state, which is also the number of the state button it shows.
enum class eRewardState { ShortOfGoal = 0, Claimable = 1, Claimed = 2 };

struct Step {
    TableManager::RechargeRewardData row;
    int step = 0;  // 1-based place on the ladder
    eRewardState state = eRewardState::ShortOfGoal;
};

// The event's steps by the total each needs, lowest first (ties in table order), each in its
// state for the running total and the steps claimed this season.
std::vector<Step> Steps(const std::vector<TableManager::RechargeRewardData>& rows, int eventId,
                        int total, const std::vector<int>& claimed);

// The sets the carousel shows, in the reward rows' order: a set step's set, repeats included,
// and the set of a reward's wear once. A reward or wear the tables lack is logged and skipped.
std::vector<int> WearSetIds(const TableManager& tables, int eventId);

// The page of the carousel whose window holds the clip offset `x`, pages `imageSize` wide;
// none when no window of the `count` pages holds it.
std::optional<int> PageAt(float x, int imageSize, int count);
// The page the carousel centred by itself, from the page's own position.
int CenteredPage(float pagePosition, int imageSize);

// Applies a claim's answer payload ("msg") to the cache and gives what it brought, in the order
// the reward popup lists it: the item, the currencies, the sapphires (one entry for both pools),
// then the wears. A wear new to a collection is left for the reward popup to store.
std::vector<RewardInfo> ApplyClaim(const boost::json::value& msg, DataManager& data);

}  // namespace EventCharge
