// The skill-card storage over loopback, on a seed whose steps cost coins or sapphires: each
// expansion pays its row's cost in its row's currency, a short purse or the top step is refused
// with nothing changed, and the step the expansions reached is what the next login reads.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <string>

#include "devserver/game_api.h"
#include "devserver/server.h"
#include "sync_client.h"

namespace {

namespace fs = std::filesystem;
namespace json = boost::json;

// The account that the seed writes, that the session is opened for and that Held() reads, so these
// must stay the same id.
constexpr const char* kPlayer = "2024030100001";

// Each case gets its own seed directory and a running server, and reaches the storage by real
// requests. Balances are then read straight from the api object, so a reply that claims a payment
// is checked against the account itself.
class SkillSlotRoute : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp() needs a name ending in six X's and writes the real name over them, so root_
        // can be taken from the pattern only after the call.
        std::string pattern = (fs::temp_directory_path() / "devserver-cards-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directories(root_ / "tables");
        std::ofstream(root_ / "server.json") << R"({"tables": "tables"})";
        // The sapphire total must match its two pools: 30 free + 200 paid = 230. No card_slot_step
        // is given, and the first expansion is expected to reach step 1.
        std::ofstream(root_ / "accounts.json") << R"([{"user": {"user_id": ")" << kPlayer
                                               << R"(", "nickname": "Mina", "coin": 500,
            "free_sapphire": 30, "inapp_sapphire": 200, "sapphire": 230}}])";
        for (const char* empty : {"daily_mission.json", "daily_mission_goal.json", "reward_table.json",
                                  "bingo_detail.json", "bingo_reward.json", "bingo_line_reward.json",
                                  "myspace_prop.json", "myspace_lv.json"}) {
            std::ofstream(root_ / "tables" / empty) << "[]";
        }
        // Step 1 is bought for coins, steps 2 and 3 for sapphires; 3 is the top.
        std::ofstream(root_ / "tables" / "card_slot_table.json") << R"([
            {"id": 10, "step": 0, "cost": 0, "cost_type": 2, "slot_cnt": 10},
            {"id": 11, "step": 1, "cost": 300, "cost_type": 2, "slot_cnt": 15},
            {"id": 12, "step": 2, "cost": 150, "cost_type": 1, "slot_cnt": 20},
            {"id": 13, "step": 3, "cost": 60, "cost_type": 1, "slot_cnt": 25}])";
        std::string error;
        ASSERT_TRUE(api.LoadSeed(root_, &error)) << error;
        // The routes are mounted before the server starts taking requests. The token comes last,
        // since OpenSession() needs the account that LoadSeed() read.
        api.Mount(server);
        ASSERT_TRUE(server.Start());
        token_ = api.OpenSession(kPlayer);
        ASSERT_FALSE(token_.empty());
    }
    void TearDown() override {
        // The server stops first, so that no request is being served while its seed directory is
        // deleted.
        server.Stop();
        fs::remove_all(root_);
    }

    // The client's expansion request: its body is the session alone.
    json::object PostSlot() {
        const devtest::Reply reply = devtest::Fetch(server.Port(), "POST", "/v1/skill/slot",
                                                    json::serialize(json::object{{"session", token_}}));
        // A refused expansion also arrives with status 200; the refusal is in the body's "code",
        // which the callers check.
        EXPECT_EQ(reply.status, 200);
        return json::parse(reply.body).as_object();
    }
    std::int64_t Expand() { return PostSlot().at("code").to_number<std::int64_t>(); }
    // at() throws on a missing key, so card_slot_step can be asked for once an expansion has
    // written it.
    std::int64_t Held(const char* key) const { return api.User(kPlayer)->at(key).to_number<std::int64_t>(); }

    fs::path root_;
    std::string token_;
    devserver::Server server;
    devserver::GameApi api;
};

TEST_F(SkillSlotRoute, EachStepIsPaidInItsRowsCurrencyAndTheTopStepIsRefused) {
    const json::object first = PostSlot();
    ASSERT_EQ(first.at("code"), 0);
    EXPECT_EQ(first.at("msg").at("card_slot_step"), 1);
    EXPECT_EQ(first.at("msg").at("slot_cnt"), 15);
    EXPECT_EQ(Held("coin"), 200) << "step 1's 300 coins";
    EXPECT_EQ(Held("free_sapphire"), 30);
    EXPECT_EQ(Held("inapp_sapphire"), 200);

    // Step 2 costs 150 sapphires: the paid pool goes from 200 to 50, and the total becomes 30 + 50
    // = 80.
    ASSERT_EQ(Expand(), 0);
    EXPECT_EQ(Held("coin"), 200);
    EXPECT_EQ(Held("free_sapphire"), 30) << "150 is more than the free pool holds";
    EXPECT_EQ(Held("inapp_sapphire"), 50) << "so the paid pool pays it whole";
    EXPECT_EQ(Held("sapphire"), 80);

    // 60 sapphires: neither pool covers it, and the two are never split.
    EXPECT_EQ(Expand(), 47002);
    EXPECT_EQ(Held("card_slot_step"), 2);
    EXPECT_EQ(Held("inapp_sapphire"), 50);
    // Raising the free pool to 70 lets it cover step 3's 60 alone, leaving 10. The refusal above
    // left the step at 2, so this is the same purchase tried again.
    ASSERT_TRUE(api.SetUserRecordValue(kPlayer, "free_sapphire", 70));
    ASSERT_EQ(Expand(), 0);
    EXPECT_EQ(Held("free_sapphire"), 10);

    // With the top step reached, the balances checked below must equal those from before the
    // request.
    EXPECT_EQ(Expand(), 47004) << "step 3 has no row above it";
    EXPECT_EQ(Held("card_slot_step"), 3);
    EXPECT_EQ(Held("free_sapphire"), 10);
    EXPECT_EQ(Held("coin"), 200);
}

TEST_F(SkillSlotRoute, TheNextLoginReadsTheStepTheExpansionsReached) {
    // The seed pays for exactly these two: 300 of 500 coins, then 150 of 200 paid sapphires.
    ASSERT_EQ(Expand(), 0);
    ASSERT_EQ(Expand(), 0);
    const devtest::Reply reply = devtest::Fetch(
        server.Port(), "POST", "/v1/session",
        json::serialize(json::object{{"user_id", kPlayer},
                                     {"device_id", "d"},
                                     {"os_type", "A"},
                                     {"push_allowance", "N"},
                                     {"night_push_allowance", "N"},
                                     {"reg_id", ""}}));
    const json::object login = json::parse(reply.body).as_object();
    ASSERT_EQ(login.at("code"), 0) << reply.body;
    EXPECT_EQ(login.at("msg").at("user").at("card_slot_step"), 2);
}

}  // namespace
