/*
 * Numbers the menu entries and describes them to Boost.Describe, so that an entry's name can be
 * had from its value at run time.
 */
#pragma once
// The top bar's side-menu entries; the numbers are the `menutype` values of "sidemenu.json".

#include <boost/describe/enum.hpp>

enum class eSideMenuType {
    // Counting starts at 1 and has no gap up to 21, so a zero value names no entry. A new entry
    // must also be added to the describe list below.
    mailbox = 1,
    dailymission = 2,
    achievement = 3,
    eventpage = 4,
    bingo = 5,
    eventexchange = 6,
    inappshop = 7,
    eventluckyshop = 8,
    attend = 9,
    seasonpass = 10,
    eventquiz = 11,
    eventdice = 12,
    roulette = 13,
    fashionweekevent = 14,
    welcomemission = 15,
    stylearenaevent = 16,
    Luckyday = 17,
    GuideMission = 18,
    ComebackUserEvent = 19,
    AnniversaryEvent = 20,
    EventRecharge = 21,
};
BOOST_DESCRIBE_ENUM(eSideMenuType, mailbox, dailymission, achievement, eventpage, bingo,
                    eventexchange, inappshop, eventluckyshop, attend, seasonpass, eventquiz,
                    eventdice, roulette, fashionweekevent, welcomemission, stylearenaevent,
                    Luckyday, GuideMission, ComebackUserEvent, AnniversaryEvent, EventRecharge)
