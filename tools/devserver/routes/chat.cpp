/*
 * Runs a chat socket per channel, keeping the recent messages of a channel and passing new ones to
 * the sockets open on that same path. The handshake check decides on path and session first.
 * Opening then sends the kept messages and lists the socket, a message is stamped, kept and
 * relayed, and closing takes the socket off the list. The handlers share one Channels through a
 * shared pointer they hold by value, so it outlives the mounting call, and its mutex guards both
 * maps.
 */
#include "devserver/routes/chat.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json.hpp>

namespace devserver {
namespace {

// The cap is per socket path: when the 31st message is appended the oldest is erased, so 30 stay.
constexpr size_t kChatHistory = 30;

struct Channels {
    std::mutex mutex;
    std::map<std::string, std::vector<std::string>> history;    // by socket path
    std::map<std::string, std::vector<std::uint64_t>> members;  // session ids by socket path
};

// The empty text is refused apart, since all_of is true for an empty range; without that test the
// path "/ws/0/" would pass.
bool Digits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string SessionOf(const WsSession& session) {
    const auto found = session.Handshake().headers.find("session");
    return found == session.Handshake().headers.end() ? std::string() : found->second;
}

}  // namespace

void MountChat(Server& server,
               std::function<std::optional<std::string>(const std::string& token)> user_of,
               std::function<std::string()> now) {
    auto channels = std::make_shared<Channels>();
    WsHandlers chat;
    chat.refuse_status = 401;
    chat.accept = [user_of](const HttpRequest& handshake) {
        const std::string_view path = handshake.path;
        // The search starts just past "/ws/": for "/ws/1/25" it finds index 5, so the kind is "1"
        // and the channel "25".
        const size_t slash = path.find('/', 4);
        if (!path.starts_with("/ws/") || slash == std::string_view::npos) {
            return false;
        }
        const std::string_view kind = path.substr(4, slash - 4);
        if ((kind != "0" && kind != "1") || !Digits(path.substr(slash + 1))) {
            return false;
        }
        const auto session = handshake.headers.find("session");
        return session != handshake.headers.end() && user_of(session->second).has_value();
    };
    chat.on_open = [channels](WsSession& session) {
        boost::json::array history;
        {
            std::lock_guard lock(channels->mutex);
            const std::vector<std::string>& kept = channels->history[session.Path()];
            for (auto text = kept.rbegin(); text != kept.rend(); ++text) {
                history.push_back(boost::json::parse(*text));
            }
            // Joining under the same lock that read the history means a message is either in
            // prev_msg or relayed to this socket, not both.
            channels->members[session.Path()].push_back(session.Id());
        }
        session.Send(boost::json::serialize(boost::json::object{{"prev_msg", std::move(history)}}));
    };
    chat.on_message = [channels, &server, user_of, now](WsSession& session,
                                                        const std::string& sent) {
        boost::system::error_code error;
        boost::json::value frame = boost::json::parse(sent, error);
        // The token is looked up again for each message, so a peer whose session has ended is
        // ignored although its socket is still open.
        const std::optional<std::string> sender = user_of(SessionOf(session));
        if (error || !frame.is_object() || !sender) {
            return;
        }
        // Who spoke and when are the server's to say, whatever the frame claimed.
        frame.as_object()["user_id"] = *sender;
        frame.as_object()["datetime"] = now();
        const std::string text = boost::json::serialize(frame);
        std::vector<std::uint64_t> members;
        {
            std::lock_guard lock(channels->mutex);
            std::vector<std::string>& history = channels->history[session.Path()];
            history.push_back(text);
            if (history.size() > kChatHistory) {
                history.erase(history.begin());
            }
            // The copy lets the sends run after the lock is released.
            members = channels->members[session.Path()];
        }
        // The channel's own peers only: a prefix broadcast of "/ws/0/1" would reach "/ws/0/12".
        for (const std::uint64_t member : members) {
            server.WsSend(member, text);
        }
    };
    chat.on_close = [channels](WsSession& session) {
        std::lock_guard lock(channels->mutex);
        std::vector<std::uint64_t>& members = channels->members[session.Path()];
        members.erase(std::remove(members.begin(), members.end(), session.Id()), members.end());
    };
    server.WebSocket("/ws/", std::move(chat));
}

}  // namespace devserver
