/*
 * Gives the reward kinds fixed numbers and describes them to Boost.Describe, which lets code turn
 * a value into its name and back.
 */
#pragma once
// What a reward grants. The numbers are the server's and the tables' (`reward_type` columns).

#include <boost/describe/enum.hpp>

enum class eRewardType {
    none = 0,
    FreeSapphire = 1,
    Coin = 2,
    Heart = 3,
    PrincessCoin = 4,
    InappSapphire = 5,
    Wear = 6,
    WearTicket = 7,
    ItemTicket = 8,
    PetTicket = 9,
    Exp = 10,
    Item = 11,
    HonorCoin = 12,
    UpcycleCoin = 13,
    SkillCard = 14,
    SetReward = 15,
    DispatchVehicle = 16,
    DispatchTeammate = 17,
    ChatEmoticon = 18,
    Prop = 19,
    // The numbers run from 0 to 19 without a gap and then jump to 99, so 20 to 98 name no kind.
    Multi = 99,
    Entitle = 100,
    max = 101,
};
BOOST_DESCRIBE_ENUM(eRewardType, none, FreeSapphire, Coin, Heart, PrincessCoin, InappSapphire, Wear,
                    WearTicket, ItemTicket, PetTicket, Exp, Item, HonorCoin, UpcycleCoin, SkillCard,
                    SetReward, DispatchVehicle, DispatchTeammate, ChatEmoticon, Prop, Multi,
                    Entitle, max)
