#pragma once
// An answer's text as the client's requests take it: the envelope's "msg" when the text is one,
// the whole value otherwise.

#include <optional>
#include <utility>

#include <boost/json.hpp>

#include "fuzz_target.h"

namespace fuzz {

// Nothing when the text is no JSON at all: the transport refuses such an answer before any
// reader sees it.
inline std::optional<boost::json::value> AnswerPayload(Bytes input) {
    boost::system::error_code error;
    boost::json::value answer = boost::json::parse(Text(input), error);
    if (error) {
        return std::nullopt;
    }
    if (boost::json::object* envelope = answer.if_object()) {
        if (boost::json::value* msg = envelope->if_contains("msg")) {
            return std::move(*msg);
        }
    }
    return answer;
}

}  // namespace fuzz
