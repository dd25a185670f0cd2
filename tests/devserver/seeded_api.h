#pragma once
// The stand-in's game API seeded with the sample content and served on a loopback port, for the
// tests that talk to it as the client does.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>
#include <string>

#include "runway/content_dir.h"
#include "devserver/game_api.h"
#include "devserver/server.h"
#include "sync_client.h"

namespace devtest {

class SeededApi : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(api.LoadSeed(std::filesystem::path(RUNWAY_CONTENT_DIR) / "Server", &error))
            << error;
        api.Mount(server);
        ASSERT_TRUE(server.Start());
    }

    // The envelope of an answer, which is always HTTP 200.
    boost::json::object Answer(const std::string& method, const std::string& target,
                               const std::string& body = {}) {
        const Reply reply = Fetch(server.Port(), method, target, body);
        EXPECT_EQ(reply.status, 200) << target;
        return boost::json::parse(reply.body).as_object();
    }

    devserver::Server server;
    devserver::GameApi api;
};

}  // namespace devtest
