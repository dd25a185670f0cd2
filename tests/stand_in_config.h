#pragma once
// Points the client at a running stand-in server: its API, its table content under /table (where
// devserver::GameApi::Mount serves it) and its chat socket.

#include <string>

#include "devserver/server.h"
#include "engine/build_config.h"

inline void PointClientAt(const devserver::Server& server) {
    engine::BuildConfig::Set("server_api", server.BaseUrl());
    engine::BuildConfig::Set("server_content", server.BaseUrl() + "/table");
    engine::BuildConfig::Set("server_chat", "ws://127.0.0.1:" + std::to_string(server.Port()));
}
