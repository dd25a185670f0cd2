#pragma once
// A bingo pick's answer: what the server opened and gave, read apart from the page, and the
// rewards applied to the cached player state.
//
// "msg" carries "reward" (an array whose first element is the opened cell's reward id),
// "bingo_result" (an array whose first element's "collected_bingo_id" is the cell's number, 1 to
// 25) and "reward_data" (the goods, an array of reward objects).

#include <optional>
#include <vector>

#include <boost/json/value.hpp>

#include "player/RewardInfo.h"

namespace BingoPick {

// The reward id the page takes for "no reward" (the key absent, empty or unreadable).
inline constexpr int kNoReward = -1;

struct Answer {
    int rewardId = kNoReward;
    // The opened cell's number, when "bingo_result" names one.
    std::optional<int> cellNumber;
    // "reward_data", or null.
    const boost::json::array* rewardData = nullptr;
};

// Reads the whole answer (its "msg"); anything that does not read is left at its default.
Answer Read(const boost::json::value& loaddata);

// Applies every reward of "reward_data" to the cached state, element by element, and lists what
// the player gained. Sapphires and items come as new totals: a total is assigned, whether it rose
// or fell, and listed only by how much it rose. A wear is stored with the count the server gives
// it (one more than held when the server gives none); a new collection wear is left to the
// reward popup.
std::vector<RewardInfo> ApplyRewards(const boost::json::array* rewardData);

}  // namespace BingoPick
