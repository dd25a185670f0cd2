#pragma once
// What the request files of the feature catalogues share besides their handlers and result
// shapes: the session a request carries, the body a handler is given read back as a JSON tree,
// and the comma-joined lists.

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json.hpp>

#include "core/AccountNumber.h"
#include "core/GameManager.h"
#include "net/NetworkManager.h"

namespace requests {

// The token a request is built with; the transport puts the current one in when it leaves.
inline std::string CurrentSession() {
    return GameManager::Instance().GetSession();
}
// The body or query that carries the session and nothing else.
inline NetworkManager::SessionOnly SessionBody() {
    return NetworkManager::SessionOnly{CurrentSession()};
}

// The body a request sent, as a tree; null when it is no JSON.
inline boost::json::value SentTree(const std::string& sent) {
    boost::system::error_code error;
    boost::json::value tree = boost::json::parse(sent, error);
    return error ? boost::json::value() : tree;
}

// The texts joined by ",", nothing else between them.
template <class Text>
std::string JoinedTexts(std::span<const Text> texts) {
    std::string joined;
    size_t size = texts.size();
    for (const Text& text : texts) {
        size += text.size();
    }
    joined.reserve(size);
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            joined += ',';
        }
        joined += texts[i];
    }
    return joined;
}
inline std::string Joined(std::span<const std::string> texts) {
    return JoinedTexts(texts);
}
inline std::string Joined(std::span<const std::string_view> texts) {
    return JoinedTexts(texts);
}
inline std::string Joined(const std::vector<int>& numbers) {
    std::vector<std::string> texts;
    texts.reserve(numbers.size());
    for (const int number : numbers) {
        texts.push_back(std::to_string(number));
    }
    return Joined(texts);
}

// ---- settings ----
// The account-number check lives below the request layer, where the room's page data reads it too.
using ::IsAccountNumber;

// The codes the server refuses these requests with, which a request refused before it is sent
// answers its caller with (NetworkManager::RefuseUnsent): another player's id that names no
// account, a friend request to no player, and the player's own id that is not the session's.
inline constexpr int kRefusedNoAccount = 25001;
inline constexpr int kRefusedNoPlayer = 16001;
inline constexpr int kRefusedNotYourAccount = 25005;

}  // namespace requests
