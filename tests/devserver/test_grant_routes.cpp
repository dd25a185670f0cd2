// The routes that grant or spend a player's wealth, driven over loopback against a fresh account:
// after each, the account's "sapphire" is still its free plus its in-app pool, and every owned
// wear and item row is whole, as the login's user tables hand them to the client.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cctype>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "devserver/game_api.h"
#include "devserver/server.h"
#include "seeded_api.h"

namespace {

namespace json = boost::json;

// What the account holds before a grant, so a route that spends has something to spend.
constexpr std::int64_t kFree = 400;
constexpr std::int64_t kInApp = 700;

struct Grant {
    const char* what;
    const char* method;
    const char* target;  // path and query, without the session
    const char* body;    // "" for none
    // Sets up what the route needs (a mail to receive, a finished trip); may be empty.
    std::function<void(devserver::GameApi&, const std::string& userId)> prepare;
};

// A failing row names its grant, not its bytes.
void PrintTo(const Grant& grant, std::ostream* out) {
    *out << grant.what;
}

json::array Rows(std::initializer_list<json::object> rows) {
    return json::array(rows.begin(), rows.end());
}

// What one sewing of the stand-in takes: two of material 22001 and one of 22002.
void GiveSewingMaterials(devserver::GameApi& api, const std::string& id) {
    json::array items = api.UserTable(id, "user_item");
    items.push_back(json::object{{"item_id", 22001}, {"cnt", 2}, {"user_id", id}});
    items.push_back(json::object{{"item_id", 22002}, {"cnt", 1}, {"user_id", id}});
    api.SetUserTable(id, "user_item", items);
}

const std::vector<Grant>& Grants() {
    using devserver::GameApi;
    static const std::vector<Grant> grants{
        {"a mail of sapphires, a wear, items and coins", "GET", "/v1/mailbox/reward?mail_id=5", "",
         [](GameApi& api, const std::string& id) {
             api.SetUserTable(id, "user_mail",
                              Rows({{{"id", 5},
                                     {"mail_lang_id", 1},
                                     {"sapphire", 10},
                                     {"wear_id", 20202},
                                     {"item_id", 50002},
                                     {"item_cnt", 2},
                                     {"coin", 5}}}));
         }},
        {"every system mail", "GET", "/v1/mailbox/reward/all?get_type=N", "",
         [](GameApi& api, const std::string& id) {
             api.SetUserTable(id, "user_mail",
                              Rows({{{"id", 6}, {"mail_lang_id", 1}, {"sapphire", 3}},
                                    {{"id", 7}, {"mail_lang_id", 1}, {"wear_id", 20203}}}));
         }},
        {"a daily goal step", "GET", "/v1/daily_mission_goal/reward?step=1&group_id=1", "",
         [](GameApi& api, const std::string& id) {
             api.SetUserTable(
                 id, "user_daily_mission_goal_reward",
                 Rows({{{"step", 1}, {"group_id", 1}, {"cleared_yn", "Y"}, {"reward_yn", "Y"}}}));
         }},
        {"the guide missions' final reward", "POST", "/v1/guideline_mission/reward", "", {}},
        {"the download reward", "POST", "/v1/download_reward", R"({"index_id":1})", {}},
        {"a free package", "POST", "/v1/shop/free_package", R"({"product_id":3})", {}},
        {"a lucky draw", "POST", "/v1/lucky_shop", R"({"product_id":10})", {}},
        {"an in-app-only draw", "POST", "/v1/lucky_shop", R"({"product_id":13})", {}},
        {"a coin-shop wear", "POST", "/v1/shop",
         R"({"product_id":"1","cnt":"2","exhibit_type":"1"})",
         [](GameApi& api, const std::string& id) { api.SetUserRecordValue(id, "coin", 1000); }},
        {"an academy-shop item", "POST", "/v1/shop",
         R"({"product_id":"7","cnt":"2","exhibit_type":"5"})",
         [](GameApi& api, const std::string& id) { api.SetUserRecordValue(id, "honor_coin", 100); }},
        {"hearts for sapphires", "POST", "/v1/recharge", R"({"recharge_id":0})",
         [](GameApi& api, const std::string& id) { api.SetUserValue(id, "vip_level", 1); }},
        // The crafts pay the sample's recipes; a new account holds the coat design's materials.
        {"a design craft", "POST", "/v1/craft", R"({"design_id":"9001","cnt":"1"})", {}},
        {"an upcycle", "POST", "/v1/process_design", R"({"process_id":"1","cnt":"1"})",
         [](GameApi& api, const std::string& id) { api.SetUserRecordValue(id, "upcycle_coin", 10); }},
        {"a reform", "POST", "/v1/reform", R"({"reform_id":"1","cnt":"1"})",
         [](GameApi& api, const std::string& id) {
             api.SetUserTable(id, "user_item",
                              Rows({{{"item_id", 1002}, {"cnt", 2}, {"user_id", id}},
                                    {{"item_id", 1}, {"cnt", 2}, {"user_id", id}}}));
             api.SetUserTable(id, "user_wear",
                              Rows({{{"wear_id", 504}, {"cnt", 2}, {"user_id", id}, {"id", 1},
                                     {"favorite_yn", "N"}}}));
         }},
        {"a soul realisation", "POST", "/v1/craft_soul", R"({"design_wear_id":"631","cnt":1})",
         [](GameApi& api, const std::string& id) {
             api.SetUserTable(id, "user_item",
                              Rows({{{"item_id", 7001}, {"cnt", 2}, {"user_id", id}},
                                    {{"item_id", 1}, {"cnt", 1}, {"user_id", id}}}));
         }},
        {"a finished workshop craft", "POST", "/v1/workshop/complete", R"({"target_slot_id":1})",
         [](GameApi& api, const std::string& id) {
             api.SetUserTable(id, "user_workshop",
                              Rows({{{"id", 1},
                                     {"user_id", id},
                                     {"slot_id", 1},
                                     {"open_yn", "Y"},
                                     {"start_time", "2020-01-01 00:00:00"},
                                     {"end_time", "2020-01-01 01:00:00"},
                                     {"result_id", 30206},
                                     {"complete_yn", "N"}}}));
         }},
        {"a sewn wear", "POST", "/v1/theatre/sewing", R"({"sewing_id":7})", GiveSewingMaterials},
        {"shovels for in-app sapphires",
         "POST",
         "/v1/theatre/shovel",
         R"({"recharge_type":0,"cnt":2})",
         {}},
        {"ambassador votes for free sapphires",
         "POST",
         "/v1/amb/vote/buy",
         R"({"cnt":2,"pay_type":1})",
         {}},
        {"a club craft", "POST", "/v1/club/craft", R"({"craft_id":41,"cnt":1})", {}},
        {"a set's select ticket", "POST", "/v1/ticket/select",
         R"({"ticket_id":60001,"target_id":123,"use_cnt":1})",
         [](GameApi& api, const std::string& id) {
             api.SetUserTable(id, "user_item",
                              Rows({{{"item_id", 60001}, {"cnt", 2}, {"user_id", id}}}));
         }},
        {"a finished dispatch trip", "PUT", "/v1/dispatch", R"({"slot_num":1})",
         [](GameApi& api, const std::string& id) {
             api.SetUserTable(
                 id, "user_dispatch_slot",
                 Rows({{{"id", 1}, {"user_id", id}, {"slot_num", 1}, {"vehicle_id", 7}}}));
             api.SetUserTable(id, "user_dispatch_vehicle",
                              Rows({{{"vehicle_id", 7},
                                     {"on_dispatch", 1},
                                     {"dispatch_end_time", "2020-01-01 00:00:00"},
                                     {"earn_wear_id", 30208}}}));
         }},
        {"a tutorial's sapphires", "POST", "/v1/tutorial/supply", R"({"tutorial_id":22})", {}},
        {"a tutorial's wear", "POST", "/v1/tutorial/supply", R"({"tutorial_id":29})", {}},
        {"the fashion week's event wear",
         "POST",
         "/v1/fashion_week/event/craft",
         R"({"group_id":1,"target_wear_id":30209})",
         {}},
    };
    return grants;
}

// A fresh player, signed in, with sapphires in both pools.
class FreshAccount : public devtest::SeededApi {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SeededApi::SetUp());
        const json::object login =
            Answer("POST", "/v1/session",
                   R"({"user_id":"0000000000000","device_id":"d","os_type":"A",)"
                   R"("push_allowance":"N","night_push_allowance":"N","reg_id":""})");
        ASSERT_EQ(login.at("code"), 0);
        session = std::string(login.at("msg").at("session").as_string());
        userId = std::string(login.at("msg").at("user").at("user_id").as_string());
        api.SetUserRecordValue(userId, "free_sapphire", kFree);
        api.SetUserRecordValue(userId, "inapp_sapphire", kInApp);
    }

    // A request of the signed-in player.
    json::object Send(const std::string& method, const std::string& target,
                      const std::string& body = "") {
        const char* joint = target.find('?') == std::string::npos ? "?" : "&";
        return Answer(method, target + joint + "session=" + session, body);
    }

    // The account's wealth as the client reads it: its record and its owned wears and items.
    json::object Wealth() const {
        return json::object{{"user", *api.User(userId)},
                            {"user_wear", api.UserTable(userId, "user_wear")},
                            {"user_item", api.UserTable(userId, "user_item")}};
    }

    std::string session;
    std::string userId;
};

class GrantRoutes : public FreshAccount, public ::testing::WithParamInterface<Grant> {};

TEST_P(GrantRoutes, KeepTheSapphireTotalAndWriteWholeInventoryRows) {
    const Grant& grant = GetParam();
    if (grant.prepare) {
        grant.prepare(api, userId);
    }
    const json::object before = Wealth();
    const json::object answer = Send(grant.method, grant.target, grant.body);
    ASSERT_EQ(answer.at("code"), 0) << json::serialize(answer);

    const json::object after = Wealth();
    EXPECT_NE(after, before) << "the route changed nothing of the player's wealth";
    const json::object& user = after.at("user").as_object();
    EXPECT_EQ(user.at("sapphire").as_int64(),
              user.at("free_sapphire").as_int64() + user.at("inapp_sapphire").as_int64())
        << json::serialize(user);
    for (const auto& [table, keys] :
         {std::pair<const char*, std::vector<const char*>>{
              "user_wear", {"wear_id", "cnt", "user_id", "id", "favorite_yn"}},
          {"user_item", {"item_id", "cnt", "user_id"}}}) {
        for (const json::value& row : after.at(table).as_array()) {
            for (const char* key : keys) {
                EXPECT_TRUE(row.as_object().contains(key))
                    << table << " row " << json::serialize(row) << " lacks " << key;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGrant, GrantRoutes, ::testing::ValuesIn(Grants()),
                         [](const ::testing::TestParamInfo<Grant>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) {
                                     name += *c;
                                 }
                             }
                             return name;
                         });

// A tutorial's supply gives its rows of the supply table once: the closet's lesson a second copy
// of the hair piece, answered as the wear's row with its new total (the client shows the total
// less what it holds), the workshop's second its sapphires; a second ask gives nothing.
TEST_F(FreshAccount, ATutorialsSupplyGivesItsTableRowsOnce) {
    const auto owned = [this](std::int64_t wearId) {
        for (const json::value& wear : api.UserTable(userId, "user_wear")) {
            if (wear.at("wear_id").as_int64() == wearId) {
                return wear.at("cnt").as_int64();
            }
        }
        return std::int64_t{0};
    };
    const std::int64_t hair = owned(503);
    const json::object wear = Send("POST", "/v1/tutorial/supply", R"({"tutorial_id":29})");
    ASSERT_EQ(wear.at("code"), 0) << json::serialize(wear);
    const json::array& given = wear.at("msg").at("wear_reward").as_array();
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0].at("wear_id"), 503);
    EXPECT_EQ(given[0].at("cnt").as_int64(), hair + 1);
    EXPECT_EQ(owned(503), hair + 1);
    EXPECT_FALSE(wear.at("msg").as_object().contains("coin"));

    const json::object sapphires = Send("POST", "/v1/tutorial/supply", R"({"tutorial_id":22})");
    ASSERT_EQ(sapphires.at("code"), 0) << json::serialize(sapphires);
    EXPECT_EQ(sapphires.at("msg").at("sapphire"), 300);
    EXPECT_EQ(api.User(userId)->at("free_sapphire").as_int64(), kFree + 300);

    const json::object again = Send("POST", "/v1/tutorial/supply", R"({"tutorial_id":29})");
    ASSERT_EQ(again.at("code"), 0);
    EXPECT_EQ(again.at("msg"), 0);
    EXPECT_EQ(owned(503), hair + 1);
}

// The client keys its owned wears by their ids: wears new to the player, granted by different
// routes, never share one.
TEST_F(FreshAccount, WearsNewToThePlayerGetDistinctIdsWhicheverRouteGrantsThem) {
    // The meadow dress's design (the coat may come from the draw): its paper, cloths and wears.
    api.SetUserTable(userId, "user_item",
                     Rows({{{"item_id", 9002}, {"cnt", 1}, {"user_id", userId}},
                           {{"item_id", 2}, {"cnt", 5}, {"user_id", userId}},
                           {{"item_id", 1}, {"cnt", 1}, {"user_id", userId}}}));
    json::array wears = api.UserTable(userId, "user_wear");
    for (json::value& wear : wears) {
        if (wear.at("wear_id").as_int64() == 503) {
            wear.as_object()["cnt"] = 3;
        }
    }
    api.SetUserTable(userId, "user_wear", wears);
    const size_t owned = api.UserTable(userId, "user_wear").size();
    api.SetUserTable(userId, "user_mail",
                     Rows({{{"id", 1}, {"mail_lang_id", 1}, {"wear_id", 20301}}}));
    ASSERT_EQ(Send("GET", "/v1/mailbox/reward?mail_id=1").at("code"), 0);
    ASSERT_EQ(Send("POST", "/v1/craft", R"({"design_id":"9002","cnt":"1"})").at("code"), 0);
    GiveSewingMaterials(api, userId);
    ASSERT_EQ(Send("POST", "/v1/theatre/sewing", R"({"sewing_id":10303})").at("code"), 0);
    ASSERT_EQ(Send("POST", "/v1/club/craft", R"({"craft_id":41,"cnt":1})").at("code"), 0);
    // The draw's generator seeded so that its pick is a wear the starter set lacks.
    api.SetUserValue(userId, "lucky_seed", 2);
    ASSERT_EQ(Send("POST", "/v1/lucky_shop", R"({"product_id":1})").at("code"), 0);

    std::set<std::int64_t> ids;
    wears = api.UserTable(userId, "user_wear");
    for (const json::value& wear : wears) {
        ids.insert(wear.at("id").as_int64());
    }
    EXPECT_EQ(ids.size(), wears.size()) << json::serialize(wears);
    EXPECT_EQ(wears.size(), owned + 5);
}

}  // namespace

namespace {

// A shop purchase's and a lucky draw's answers go whole to the client's mission hub: each carries
// the mission state ("mission_data" with its three lists), as the hub reads it from every such
// answer, rather than one the hub reports as having none.
TEST_F(FreshAccount, ShopAndDrawAnswersCarryTheMissionState) {
    api.SetUserRecordValue(userId, "coin", 1000);
    api.SetUserRecordValue(userId, "honor_coin", 100);
    for (const auto& [target, body] :
         {std::pair{"/v1/shop", R"({"product_id":"1","cnt":"1","exhibit_type":"1"})"},
          std::pair{"/v1/shop", R"({"product_id":"7","cnt":"1","exhibit_type":"5"})"},
          std::pair{"/v1/lucky_shop", R"({"product_id":10})"}}) {
        SCOPED_TRACE(body);
        const json::object answer = Send("POST", target, body);
        ASSERT_EQ(answer.at("code"), 0) << json::serialize(answer);
        const json::object* missions = answer.at("msg").as_object().if_contains("mission_data")
                                           ? answer.at("msg").at("mission_data").if_object()
                                           : nullptr;
        ASSERT_NE(missions, nullptr) << json::serialize(answer);
        for (const char* list : {"achv_data", "daily_mission", "goal_reward"}) {
            EXPECT_TRUE(missions->contains(list) && missions->at(list).is_array()) << list;
        }
    }
}

}  // namespace
