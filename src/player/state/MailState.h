/*
 * Keeps three separate boxes of mails, each a sorted map that is walked in ascending mail id,
 * whatever order the mails were inserted in.
 */
#pragma once
// The mail box: system, friend and product mails by mail id.

#include <cstdint>
#include <map>

#include <boost/describe/class.hpp>

#include "player/ServerMailItemData.h"

struct MailState {
    // A lookup has to pick the right box first, since an id is unique only within its own map.
    std::map<std::uint64_t, ServerMailItemData> serverSystemMailItemDataDic;
    std::map<std::uint64_t, ServerMailItemData> serverFriendMailItemDataDic;
    std::map<std::uint64_t, ServerMailItemData> serverInappMailItemDataDic;

    bool operator==(const MailState&) const = default;
};
BOOST_DESCRIBE_STRUCT(MailState, (),
                      (serverSystemMailItemDataDic, serverFriendMailItemDataDic,
                       serverInappMailItemDataDic))
