#pragma once
// The chat emoticons the player owns and the answer of buying one.

#include <vector>

#include <boost/describe/class.hpp>

#include "player/state/shop/RewardSapphireRecord.h"

struct ServerEmoticonData {
    int id = 0;
    int emoticon_id = 0;
};

struct RecvGetChatEmoticon {
    std::vector<ServerEmoticonData> emoticon;
};

struct RecvPostChatEmoticon {
    ServerEmoticonData emoticon;
    RewardSapphire sapphire;
};

BOOST_DESCRIBE_STRUCT(ServerEmoticonData, (), (id, emoticon_id))
BOOST_DESCRIBE_STRUCT(RecvGetChatEmoticon, (), (emoticon))
BOOST_DESCRIBE_STRUCT(RecvPostChatEmoticon, (), (emoticon, sapphire))
