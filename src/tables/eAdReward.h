/*
 * Numbers the kinds of advertisement reward without gaps from 0 to 14 and describes them to
 * Boost.Describe, which lets code turn a value into its name and back; a new kind belongs in both
 * lists.
 */
#pragma once
// What watching an advertisement pays for.

#include <boost/describe/enum.hpp>

enum class eAdReward {
    none = 0,
    inapp = 1,
    chargeHeart = 2,
    chargeCoin = 3,
    workshop = 4,
    eventQuiz = 5,
    eventDice = 6,
    dispatch = 7,
    decoration = 8,
    roulette = 9,
    fashionWeekEvent = 10,
    ambassadorVote = 11,
    fashionAcademyEvent = 12,
    theatreGardenShovel = 13,
    theatreGardenReset = 14,
};
BOOST_DESCRIBE_ENUM(eAdReward, none, inapp, chargeHeart, chargeCoin, workshop, eventQuiz, eventDice,
                    dispatch, decoration, roulette, fashionWeekEvent, ambassadorVote,
                    fashionAcademyEvent, theatreGardenShovel, theatreGardenReset)
