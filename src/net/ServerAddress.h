#pragma once
// Where each game server lives: every address is a setting of the build's configuration file
// (engine::BuildConfig), with a built-in default on loopback. No host is built in.
//
// Keys, for a server S written in lower case ("dev", "qa", "gs", "live"):
//   "S_api_v1", "S_api_v2"  the API bases (scheme, host, port; no trailing slash)
//   "S_content"             the content host's base (the table files and the app-version file)
//   "S_chat"                the chat socket: a format with "{0}" for the chat kind and "{1}" for
//                           the channel; a value without "{0}" is a base to which "/ws/{0}/{1}"
//                           is added
// A missing key falls back to the shared key of its kind, "server_api" (both API versions),
// "server_content" or "server_chat", which point every server at one stand-in; then to the
// default below. NONE uses DEV's addresses; PR has none, and NONE and PR have no chat.
//
// Built-in defaults (ports as the servers use them; the content host on 8000):
//   DEV  v1 http://127.0.0.1:1301  v2 :1124  chat ws://127.0.0.1:3082/ws/{0}/{1}
//   QA   v1 http://127.0.0.1:1201  v2 :1123  chat :3081
//   GS   v1 http://127.0.0.1:1128  v2 :1128  chat :3080
//   LIVE v1 http://127.0.0.1:1129  v2 :1127  chat :3079
//   content http://127.0.0.1:8000/table for each

#include <optional>
#include <string>

#include "net/eServer.h"

struct ServerAddress {
    std::string apiV1;
    std::string apiV2;
    std::string content;
    std::string chat;  // the chat format; empty for a server without chat

    // The server's addresses; nothing for PR (and values outside the enum).
    static std::optional<ServerAddress> Of(eServer server);
    // The chat format of a server filled with the kind and the channel; empty without chat.
    static std::string ChatAddress(eServer server, int chatType, int channelId);
};
