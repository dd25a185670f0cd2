#pragma once
// The shared reward records that many answers carry under "msg" (or a key below it).
//
// RecvReward is what the player holds after a grant: the currencies and the one wear or item that
// changed. A zero or absent field is not part of the grant. free_sapphire, inapp_sapphire and the
// counts of wear_reward, item_reward and item_ticket_reward are always new totals (the amount
// received is the new total minus the cached one). coin, princess_coin, honor_coin,
// upcycle_coin and heart are new totals in the answers RewardInfo::CreateRewardList reads and
// amounts in the others; the reward-list builders of the player data know which.

#include <optional>
#include <vector>

#include <boost/describe/class.hpp>

#include "player/ServerWearData.h"
#include "player/state/academy/ServerCardData.h"

struct RecvReward {
    int coin = 0;
    int free_sapphire = 0;
    int inapp_sapphire = 0;
    int princess_coin = 0;
    int honor_coin = 0;
    int heart = 0;
    int upcycle_coin = 0;
    std::optional<ServerWearData> wear_reward;
    std::optional<ServerItemData> item_reward;
    std::optional<ServerItemData> item_ticket_reward;
    // Read by no client operation; kept so the record reads the whole answer.
    std::vector<ServerCardData> card_reward;
    std::vector<ServerWearData> wear_ticket_reward;

    bool operator==(const RecvReward&) const = default;
};

// Several grants; the daily-mission reward answer shows the first.
struct RecvRewardList {
    std::vector<RecvReward> reward_data;
};

// How often the player has watched one advertisement of the ad-reward table.
struct ServerAdRewad {
    int ad_id = 0;
    int watch_cnt = 0;

    bool operator==(const ServerAdRewad&) const = default;
};

BOOST_DESCRIBE_STRUCT(RecvReward, (),
                      (coin, free_sapphire, inapp_sapphire, princess_coin, honor_coin, heart,
                       upcycle_coin, wear_reward, item_reward, item_ticket_reward, card_reward,
                       wear_ticket_reward))
BOOST_DESCRIBE_STRUCT(RecvRewardList, (), (reward_data))
BOOST_DESCRIBE_STRUCT(ServerAdRewad, (), (ad_id, watch_cnt))
