#pragma once
// The closet's answers that pages apply: a disassembly (one wear from the item detail page, or a
// batch from the closet) and a collection set's reward claim. Each reply is read as the server
// may send it: a material or a wear as one object or as an array of them, numbers leniently
// (empty or unparsable text counts as 0).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/json/value.hpp>

#include "player/RewardInfo.h"

struct DisassembleReply {
    struct Count {
        int id = 0;
        int cnt = 0;
    };
    std::vector<Count> items;  // materials: the new owned totals
    int coin = 0;              // the new total
    int upcycle_coin = 0;      // the new total
    std::vector<Count> wears;  // the new owned counts of the wears taken apart
};

namespace ClosetReplies {

// The payload of a disassembly reply (the whole envelope or its text); none, with the error line
// "loaddata[msg][item] = null", when "msg" has no "item".
std::optional<DisassembleReply> ReadDisassemble(const boost::json::value& envelope);
std::optional<DisassembleReply> ReadDisassemble(const std::string& replyText);

// Applies a disassembly to the cache and gives the gains (new totals minus the cached values,
// only those above 0). The wears are stored through DataManager::RefreshWearItem, so the saved
// wear cache follows; `isBatch` names the batch road (the closet), whose wears without a cached
// record are left alone, where the single road makes one.
std::vector<RewardInfo> ApplyDisassemble(const DisassembleReply& reply, bool isBatch);

// The reward list of a set reward claim (the whole envelope), applied to the cache as it is
// built: the wears that are not new to a collection are stored at once, the items, coins,
// sapphires and princess coins are added; a wear new to a collection is left for the reward popup
// to store when it reaches it. The set's entry loses its waiting reward.
std::vector<RewardInfo> ApplyCollectionReward(int setId, const boost::json::value& envelope);

}  // namespace ClosetReplies
