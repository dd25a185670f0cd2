#pragma once
// The titles and chat emoticons the player owns.

#include <map>
#include <set>

#include <boost/describe/class.hpp>

#include "player/state/social/UserEntitleData.h"

struct SocialState {
    std::map<int, UserEntitle> serverUserEntitleDic;  // by title id
    std::set<int> serverChatEmoticonData;             // the chat emoticons the player owns

    bool operator==(const SocialState&) const = default;
};
BOOST_DESCRIBE_STRUCT(SocialState, (), (serverUserEntitleDic, serverChatEmoticonData))
