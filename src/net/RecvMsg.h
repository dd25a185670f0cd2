#pragma once
// The response envelope: every answer of the game server is a JSON object with "code" (0 for
// success, any other value an error code) and "msg" (the payload, whose form depends on the
// request).
//
// `code` starts at -1, so an answer without "code" reads as an error, never as a success. The
// records are described, so the game's record reader (core/TolerantConverters.h) fills them from
// an answer; NetworkManager::ReadEnvelope adds the one rule the reader cannot know: a code that
// is neither an integer nor the text of one makes the answer unreadable.

#include <boost/describe/class.hpp>

class RecvMsg {
public:
    struct Basic {
        int code = -1;
    };

    template <class T>
    struct Common {
        int code = -1;
        T msg{};
        BOOST_DESCRIBE_CLASS(Common, (), (code, msg), (), ())
    };
};

BOOST_DESCRIBE_STRUCT(RecvMsg::Basic, (), (code))
