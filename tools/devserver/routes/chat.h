#pragma once
// The chat socket: /ws/<kind>/<channel>, kind 0 (lobby) or 1 (club), the channel a number. The
// upgrade needs a live "session" header (401 otherwise). On open the peer gets
// {"prev_msg": [the channel's last messages]}; every text a peer sends is kept and relayed to
// every peer of the same channel, the sender included. The history is the channel's, not a
// player's, and lasts as long as the server.

#include <functional>
#include <string>

#include "devserver/server.h"

namespace devserver {

// `is_live` answers whether a session token is live; it runs on the server's thread.
void MountChat(Server& server, std::function<bool(const std::string& token)> is_live);

}  // namespace devserver
