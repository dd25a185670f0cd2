#pragma once
// A roulette spin's part of the advertisement answer (POST /v1/ads): "spinner_data" with the
// reward row won ("spinner_reward"), "user_spinner" with the new accumulated count ("acc_cnt")
// and the spin's reward ("reward_data").

#include <optional>

#include <boost/describe/class.hpp>
#include <boost/json/fwd.hpp>

#include "player/answers/RecvReward.h"

struct RecvRouletteSpinnerData {
    int spinner_reward = 0;
};
BOOST_DESCRIBE_STRUCT(RecvRouletteSpinnerData, (), (spinner_reward))

struct RecvRouletteUserSpinner {
    int acc_cnt = 0;
};
BOOST_DESCRIBE_STRUCT(RecvRouletteUserSpinner, (), (acc_cnt))

struct RecvRouletteSpin {
    RecvRouletteSpinnerData spinner_data;
    RecvRouletteUserSpinner user_spinner;
    RecvReward reward_data;
};
BOOST_DESCRIBE_STRUCT(RecvRouletteSpin, (), (spinner_data, user_spinner, reward_data))

// The spin read from the answer's "msg"; none when the row won, the count or the reward is
// missing or not of its kind.
std::optional<RecvRouletteSpin> ReadRouletteSpin(const boost::json::value& msg);
