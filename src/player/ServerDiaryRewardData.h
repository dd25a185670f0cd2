#pragma once
// One diary reward of the player, as the server keeps it: the favourite-reward row it stands for
// (`f_id`, a row of TableManager::diaryFavoriteRewardDic) and whether it was accepted and taken.

#include <cstdint>

#include <boost/describe/class.hpp>

struct ServerDiaryRewardData {
    std::int64_t id = 0;
    int favorite_reward_id = 0;
    int f_id = 0;
    bool isAcceptedReward = false;
    bool isReceivedReward = false;

    bool operator==(const ServerDiaryRewardData&) const = default;
};

BOOST_DESCRIBE_STRUCT(ServerDiaryRewardData, (),
                      (id, favorite_reward_id, f_id, isAcceptedReward, isReceivedReward))
