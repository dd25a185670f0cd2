#pragma once
// The chat socket: /ws/<kind>/<channel>, kind 0 (lobby) or 1 (club), the channel a number. The
// upgrade needs a live "session" header (401 otherwise). On open the peer gets
// {"prev_msg": [the channel's last messages, newest first]}; every JSON object a peer sends gets
// the sender's "user_id" and the server's "datetime" written over whatever it carried, is kept
// and is relayed to every peer of the same channel, the sender included; anything else is
// dropped. The history is the channel's, not a player's, and lasts as long as the server.

#include <functional>
#include <optional>
#include <string>

#include "devserver/server.h"

namespace devserver {

// `user_of` answers the account of a live session token (none for another token); `now` the
// server's time as "yyyy-MM-dd HH:mm:ss". Both run on the server's thread.
void MountChat(Server& server,
               std::function<std::optional<std::string>(const std::string& token)> user_of,
               std::function<std::string()> now);

}  // namespace devserver
