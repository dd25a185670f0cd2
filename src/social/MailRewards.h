#pragma once
// What receiving mail gives, read from the server's answer and applied to the player's data as
// the entries are built: sapphires come as the pools' new totals (the gain is the difference),
// coins and hearts as amounts gained, wears and items as their new owned counts.

#include <boost/json/fwd.hpp>

#include "net/InAppRecords.h"
#include "player/RewardInfo.h"
#include "player/ServerMailItemData.h"

namespace MailRewards {

// A receive-all's "msg". Ambassador vote tickets give no entry and are not stored.
RewardInfoList ReceiveAll(const boost::json::value& msg);
// One mail's "msg"; `friendRow` counts its hearts toward the day's collection.
RewardInfoList ReceiveOne(const boost::json::value& msg, const ServerMailItemData& mail,
                          bool friendRow);
// A product collected from the in-app tab ("reward_result" of the answer's "product_info").
RewardInfoList Inapp(const RecvInappReward& reward);

// The new totals of "user_sapphire" against the pools: an entry for each positive gain, the
// gain added to its pool; a season value present replaces the player's.
void ApplySapphireTotals(const boost::json::value& totals, std::vector<RewardInfo>& out);
// A wear whose owned count became `cnt`: its entry, stored now unless it completes collection
// progress (then the reward popup stores it).
RewardInfo WearEntry(std::uint64_t id, int wearId, int cnt);

}  // namespace MailRewards
