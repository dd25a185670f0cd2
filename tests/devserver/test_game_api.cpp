// The stand-in's game API: the envelope, the session check, the shape check, the sample accounts,
// the failure injection, the route list and the chat channels.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/game_api.h"
#include "devserver/server.h"
#include "seeded_api.h"
#include "sync_client.h"

namespace {

namespace json = boost::json;

// Every key of the client's account record, as the login reply's "user" must carry them.
const char* const kAccountKeys[] = {"target_exp",
                                    "current_exp",
                                    "total_exp",
                                    "heart",
                                    "push_allowed_yn",
                                    "night_push_allowed_yn",
                                    "internal_id",
                                    "last_logout_time",
                                    "left_time",
                                    "evaluate_coin",
                                    "intro",
                                    "country_code",
                                    "initial_nick_set_yn",
                                    "join_time",
                                    "heart_refill_cnt",
                                    "facebook_sync_yn",
                                    "coin_refill_cnt",
                                    "google_id",
                                    "account_state",
                                    "inapp_sapphire",
                                    "princess_coin",
                                    "ban_expire",
                                    "facebook_id",
                                    "current_attd_id",
                                    "attd_check_yn",
                                    "free_sapphire",
                                    "user_set_cnt",
                                    "last_stage_difficulty",
                                    "journey_difficulty_open_yn",
                                    "last_login_time",
                                    "coin",
                                    "nickname",
                                    "device_id",
                                    "level",
                                    "google_sync_yn",
                                    "heart_remain_time",
                                    "attendance_cnt",
                                    "sapphire",
                                    "os_type",
                                    "event_journey_open_yn",
                                    "tutorial_complete_yn",
                                    "inprogress_tutorial",
                                    "stage_free_recharge_cnt",
                                    "sub_stage_free_recharge_cnt",
                                    "friend_heart_collect",
                                    "apple_id",
                                    "apple_sync_yn",
                                    "total_play_time",
                                    "upcycle_coin",
                                    "honor_coin",
                                    "card_slot_step",
                                    "deployed_skill_card",
                                    "profile_country_code",
                                    "season_pass_purchased_yn",
                                    "season_collect_sapphire",
                                    "sapphire_reward_season",
                                    "friend_style_load_yn",
                                    "style_load_yn",
                                    "comeback_user_yn",
                                    "using_album",
                                    "using_name_tag",
                                    "using_entitle_id",
                                    "daily_chat_cnt",
                                    "user_id"};

// Login goes through the real route and so tests the login itself. Tests that only need a live
// session take a token straight from api.OpenSession.
class GameApiTest : public devtest::SeededApi {
protected:
    json::object Login(const std::string& userId) {
        return Answer("POST", "/v1/session", json::serialize(LoginBody(userId)));
    }
    // Gives the object and not its text, so that a test can remove or replace one key before
    // serializing it. The shape check refuses a login that lacks "reg_id".
    static json::object LoginBody(const std::string& userId) {
        return json::object{{"user_id", userId},
                            {"device_id", "d"},
                            {"os_type", "A"},
                            {"push_allowance", "N"},
                            {"night_push_allowance", "N"},
                            {"reg_id", ""}};
    }
};

TEST_F(GameApiTest, EveryLoginReplyCarriesEveryKeyOfTheAccountRecord) {
    for (const char* userId : {"2024030100001", "2024030100002", "0000000000000"}) {
        const json::object answer = Login(userId);
        // Stops the test on a refusal, because the lines below read "msg" as an object, while a
        // refused request may carry a plain message there.
        ASSERT_EQ(answer.at("code").as_int64(), 0) << userId;
        const json::object& user = answer.at("msg").at("user").as_object();
        for (const char* key : kAccountKeys) {
            EXPECT_TRUE(user.contains(key)) << userId << " lacks " << key;
        }
        EXPECT_EQ(answer.at("msg").at("session").as_string().size(), 40u);
    }
}

TEST_F(GameApiTest, ApplicationErrorsAreAnsweredWithStatus200AndTheirCode) {
    // These two logins have a complete body, so they pass the shape check and are refused by the
    // login itself, each with its own code. The 401 and 400 below come from the checks made ahead
    // of a route.
    EXPECT_EQ(Login("9999999999999").at("code").as_int64(), 25001);
    EXPECT_EQ(Login("2024030100003").at("code").as_int64(), 25004);
    EXPECT_EQ(Answer("GET", "/v1/new_mark?session=nope").at("code").as_int64(), 401);
    EXPECT_EQ(Answer("DELETE", "/v1/push", "{not json").at("code").as_int64(), 400);
    EXPECT_EQ(Answer("GET", "/v1/status").at("code").as_int64(), 0) << "no session needed";

    const std::string token = api.OpenSession("2024030100001");
    const json::object marks = Answer("GET", "/v1/new_mark?session=" + token);
    EXPECT_EQ(marks.at("code").as_int64(), 0);
    // One mark that is set and one that is not tell the account's own marks from a reply that
    // gives the same value for both.
    EXPECT_EQ(marks.at("msg").at("4").as_string(), "Y");
    EXPECT_EQ(marks.at("msg").at("1").as_string(), "N");
}

TEST_F(GameApiTest, ARequestThatBreaksItsShapeIsRefusedNamingTheKey) {
    const std::string token = api.OpenSession("2024030100001");
    // Adds a live session to a body. The session is checked before the keys, so without it these
    // cases would be answered 401 and the shape check would not be reached.
    const auto with = [&token](json::object body) {
        body["session"] = token;
        return json::serialize(body);
    };
    json::object noRegId = LoginBody("2024030100001");
    noRegId.erase("reg_id");
    // LoginBody has no "google_id" and is accepted without one, so the key may be left out. Once
    // sent, it still has to be a string.
    json::object numericGoogleId = LoginBody("0000000000000");
    numericGoogleId["google_id"] = 5;
    struct Case {
        std::string method;
        std::string target;
        std::string body;
        std::string named;  // what the message must name
    };
    // Two of the cases are logins. The count taken here is compared after the loop, to show that a
    // refusal comes before an account is made.
    const size_t accounts = api.UserIds().size();
    // The first two cases differ in what the message must say: a missing key is named with the
    // type it should have, a key of the wrong type also with the type that came. The number in
    // quotes counts as a string and is not converted.
    const std::vector<Case> cases = {
        {"POST", "/v1/wear/favorite", with({}), "\"target_wear_id\" (int)"},
        {"POST", "/v1/wear/favorite", with({{"target_wear_id", "10101"}}),
         "\"target_wear_id\" must be int, not string"},
        {"POST", "/v1/chapter/clear", with({{"chapter_id", "three"}}), "\"chapter_id\""},
        {"GET", "/v1/data?session=" + token, "", "query key \"request_list\""},
        {"POST", "/v1/session", json::serialize(noRegId), "\"reg_id\""},
        {"POST", "/v1/session", json::serialize(numericGoogleId), "\"google_id\" must be string"},
        {"DELETE", "/v1/push", "[\"session\"]", "no JSON object"},
    };
    for (const Case& c : cases) {
        // The record is emptied for each case, so its single entry below belongs to the request
        // just sent.
        server.ClearReceived();
        const json::object answer = Answer(c.method, c.target, c.body);
        EXPECT_EQ(answer.at("code").as_int64(), 400) << c.target << " " << c.body;
        const std::string message(answer.at("msg").as_string());
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
        const std::vector<devserver::HttpRequest> record = server.Received();
        ASSERT_EQ(record.size(), 1u);
        EXPECT_EQ(record[0].rejection, message) << "the record keeps why it was refused";
    }
    EXPECT_EQ(api.UserIds().size(), accounts) << "a refused login made no account";

    server.ClearReceived();
    // The same key sent as an int is taken and leaves the rejection empty, so the refusals above
    // were due to the missing or quoted value and not to the route.
    EXPECT_EQ(Answer("POST", "/v1/wear/favorite", with({{"target_wear_id", 10101}}))
                  .at("code")
                  .as_int64(),
              0);
    EXPECT_EQ(server.Received().at(0).rejection, "");
    EXPECT_EQ(
        Answer("POST", "/v1/wear/favorite", R"({"target_wear_id":10101})").at("code").as_int64(),
        401)
        << "the session is checked before the keys";
}

TEST_F(GameApiTest, AnInjectedFailureAnswersOnceInPlaceOfTheRoute) {
    // The 7 is an application code inside the envelope, not an HTTP status. The second request
    // gets 0 again because the first one used the failure up.
    api.FailNext("GET", "/v1/status", 7);
    EXPECT_EQ(Answer("GET", "/v1/status").at("code").as_int64(), 7);
    EXPECT_EQ(Answer("GET", "/v1/status").at("code").as_int64(), 0);

    // Every route has it, the plain app-version file and the path-parameter routes too.
    devserver::HttpResponse down;
    // FailNextHttp takes a whole response, for failures the envelope cannot express, such as an
    // HTTP status or a closed connection.
    down.status = 503;
    api.FailNextHttp("GET", "/table/manage/and_app_version/and_app_version.json", down);
    EXPECT_EQ(
        devtest::Fetch(server.Port(), "GET", "/table/manage/and_app_version/and_app_version.json")
            .status,
        503);
    devserver::HttpResponse dropped;
    dropped.drop_connection = true;
    // The failure is planned for the path as it is requested, with the id filled in, and not for
    // the route's pattern with its {user_id}.
    api.FailNextHttp("DELETE", "/v1/user/2024030100001", dropped);
    EXPECT_TRUE(devtest::Fetch(server.Port(), "DELETE", "/v1/user/2024030100001").error);
    EXPECT_TRUE(api.User("2024030100001")) << "a dropped request withdrew nothing";

    // A delay holds back the route's own answer.
    api.DelayNext("GET", "/v1/status", 300);
    // The clock starts after the delay is planned and before the request. Only a lower bound is
    // checked, as a slow machine may add to the 300 ms.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Answer("GET", "/v1/status")
                  .at("msg")
                  .at("server_status")
                  .at("aos_server_status")
                  .as_string(),
              "G");
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
}

// The record tells which requests a route took and kept: what the stand-in's account shows is
// theirs alone, whatever the client heard back.
TEST_F(GameApiTest, TheRecordTellsWhichRequestsChangedTheAccount) {
    const std::string token = api.OpenSession("2024030100001");
    // Four rows send this same body. Whether the record says the account changed then depends only
    // on the failure planned for the row.
    const std::string favorite = json::serialize(json::object{{"session", token}, {"target_wear_id", 10101}});
    // The session belongs to 2024030100001 while the row's path names 2024030100002, so the
    // request has a valid shape and is turned down by the route itself.
    const std::string withdrawOther = json::serialize(json::object{{"session", token}});
    struct Row {
        const char* what;
        // Empty for the rows that plan nothing. The loop tests it first, since calling an empty
        // std::function throws.
        std::function<void()> before;  // a failure planned for the request
        std::string method;
        std::string target;
        std::string body;
        bool changed;
    };
    // The first and the last row set the same favorite and both count as changed, so the mark
    // means that the route took the request, not that the stored value is a different one. The row
    // order matters little, because each planned failure is used up by its own request.
    const std::vector<Row> rows = {
        {"taken", {}, "POST", "/v1/wear/favorite", favorite, true},
        {"refused by its shape", {}, "POST", "/v1/wear/favorite", "{}", false},
        {"refused by the route", {}, "DELETE", "/v1/user/2024030100002", withdrawOther, false},
        {"answered with a code in place of the route",
         [this] { api.FailNext("POST", "/v1/wear/favorite", 7); }, "POST", "/v1/wear/favorite",
         favorite, false},
        {"dropped before the route",
         [this] { api.Faults().FailNext("POST", "/v1/wear/favorite", devserver::Fault::Dropped); },
         "POST", "/v1/wear/favorite", favorite, false},
        {"taken, its answer spoiled on the way back",
         [this] {
             // KeysMissing runs the route first and strips its answer afterwards. The change is
             // therefore kept, although the client cannot tell from the reply.
             api.Faults().FailNext("POST", "/v1/wear/favorite", devserver::Fault::KeysMissing);
         },
         "POST", "/v1/wear/favorite", favorite, true},
    };
    for (const Row& row : rows) {
        // Clear, plan, then send: the record must hold this row's request alone, and the failure
        // must be waiting before the request arrives.
        server.ClearReceived();
        if (row.before) {
            row.before();
        }
        devtest::Fetch(server.Port(), row.method, row.target, row.body);
        const std::vector<devserver::HttpRequest> record = server.Received();
        ASSERT_EQ(record.size(), 1u) << row.what;
        EXPECT_EQ(record[0].changed_state, row.changed) << row.what;
    }
}

TEST_F(GameApiTest, ThePathParameterIsTheAccountToWithdraw) {
    const std::string token = api.OpenSession("2024030100001");
    const std::string body = json::serialize(json::object{{"session", token}});
    // The session is live but belongs to another account than the one in the path, which gives the
    // code 25005 and leaves that account in place.
    EXPECT_EQ(Answer("DELETE", "/v1/user/2024030100002", body).at("code").as_int64(), 25005);
    // With nothing after the last slash the path matches no route, so this is an HTTP status of
    // 404 and not a code in an envelope.
    EXPECT_EQ(devtest::Fetch(server.Port(), "DELETE", "/v1/user/", body).status, 404);
    EXPECT_TRUE(api.User("2024030100002"));
    EXPECT_EQ(Answer("DELETE", "/v1/user/2024030100001", body).at("code").as_int64(), 0);
    EXPECT_FALSE(api.User("2024030100001"));
    EXPECT_FALSE(api.IsLiveSession(token)) << "its sessions went with it";
}

TEST_F(GameApiTest, TheRouteListHasOneLinePerRouteFromTheRegistry) {
    const std::string listing = api.Routes().Listing();
    std::vector<std::string> lines;
    // Cuts the listing at its line ends. For "a\nb\n" it takes "a" from 0 to 1 and "b" from 2 to
    // 3, then finds no further end at 4. Text after the last line end would not be collected, so
    // each line has to be closed by one for the count below to match.
    for (size_t at = 0, end; (end = listing.find('\n', at)) != std::string::npos; at = end + 1) {
        lines.push_back(listing.substr(at, end - at));
    }
    ASSERT_EQ(lines.size(), api.Routes().Routes().size());
    const auto lineOf = [&lines](std::string_view start) {
        // A missing line comes back as a marker that holds the text looked for, so a failed check
        // prints which route was absent instead of an empty string.
        for (const std::string& line : lines) {
            if (line.starts_with(start)) {
                return line;
            }
        }
        return std::string("<no line for ") + std::string(start) + ">";
    };
    // The method is padded to eight columns, so "POST" is followed by four spaces, "GET" by five
    // and "DELETE" by two. The space after the path keeps a longer path with the same beginning
    // from matching.
    const std::string favorite = lineOf("POST    /v1/wear/favorite ");
    EXPECT_NE(favorite.find(" session "), std::string::npos) << favorite;
    EXPECT_NE(favorite.find("body: target_wear_id int"), std::string::npos) << favorite;
    const std::string status = lineOf("GET     /v1/status ");
    // The marker for an absent line would pass this check too. The next one, which looks for
    // "server_status", is what fails if the route is not listed.
    EXPECT_EQ(status.find(" session "), std::string::npos) << status;
    EXPECT_NE(status.find("server_status"), std::string::npos) << status;
    EXPECT_NE(lineOf("DELETE  /v1/user/{user_id} ").find("withdrawn"), std::string::npos);
}

TEST_F(GameApiTest, TheChatNeedsALiveSessionAndKeepsItsChannelsApart) {
    // The refusal comes during the handshake as a real HTTP status of 401, unlike the routes,
    // which put that number in the envelope's code.
    devtest::WsClient refused(server.Port(), "/ws/0/1", {{"session", "nope"}});
    EXPECT_FALSE(refused.Open());
    EXPECT_EQ(refused.HandshakeStatus(), 401);

    const std::string token = api.OpenSession("2024030100001");
    devtest::WsClient one(server.Port(), "/ws/0/1", {{"session", token}});
    // Channel 12 is chosen because its path begins with the whole path of channel 1, so matching
    // channels by prefix would mix the two. One session may be in both at once.
    devtest::WsClient twelve(server.Port(), "/ws/0/12", {{"session", token}});
    ASSERT_TRUE(one.Open());
    ASSERT_TRUE(twelve.Open());
    // The history is the first frame after joining, even when it is empty. It has to be read here,
    // or the reads below would get it in place of a relayed message.
    EXPECT_EQ(one.Read(), R"({"prev_msg":[]})");
    EXPECT_EQ(twelve.Read(), R"({"prev_msg":[]})");
    ASSERT_TRUE(one.Send("hello one")) << "no JSON object: dropped, not relayed";
    ASSERT_TRUE(one.Send(R"({"msg":{"text_msg":"one"},"user_id":"1","datetime":"x"})"));
    const json::value relayed = json::parse(one.Read().value_or(""));
    EXPECT_EQ(relayed.at("user_id"), "2024030100001") << "the sender, whatever the frame said";
    EXPECT_NE(relayed.at("datetime"), "x");
    EXPECT_EQ(relayed.at("msg").at("text_msg"), "one");
    // The message "one" was sent earlier, so had it leaked into channel 12 it would be waiting
    // ahead of this one and the next read would show it.
    ASSERT_TRUE(twelve.Send(R"({"msg":{"text_msg":"twelve"}})"));
    EXPECT_EQ(json::parse(twelve.Read().value_or("")).at("msg").at("text_msg"), "twelve")
        << "channel 1's message did not come first";
    ASSERT_TRUE(one.Send(R"({"msg":{"text_msg":"two"}})"));
    one.Read();

    devtest::WsClient late(server.Port(), "/ws/0/1", {{"session", token}});
    ASSERT_TRUE(late.Open());
    const json::value history = json::parse(late.Read().value_or("")).at("prev_msg");
    // Just two of the frames sent count: the one that was no JSON object was not stored, and
    // "twelve" belongs to the other channel.
    ASSERT_EQ(history.as_array().size(), 2u);
    EXPECT_EQ(history.at(0).at("msg").at("text_msg"), "two") << "newest first";
    EXPECT_EQ(history.at(1).at("msg").at("text_msg"), "one");
}

}  // namespace

namespace {

// A road that begins where play has been: new accounts start with the stages it names won, as
// the clears would have left them, the hard journey open by its first stage; a stage the table
// lacks is passed over.
TEST_F(GameApiTest, NewAccountsStartWithTheStagesWonTheirRoadNames) {
    // Has to be set before the login, since it applies to accounts made afterwards. The list holds
    // the six stages of chapter 21100, the first stage of 22100 and an id the table does not have.
    api.SetNewAccountStagesWon({21101, 21102, 21103, 21104, 21105, 21106, 22101, 99999});
    const json::object login = Login("");
    ASSERT_EQ(login.at("code").as_int64(), 0);
    const std::string token(login.at("msg").at("session").as_string());
    const std::string userId(login.at("msg").at("user").at("user_id").as_string());
    EXPECT_EQ(api.User(userId)->at("journey_difficulty_open_yn"), "Y");

    // Difficulty 2 is the hard journey. Its last chapter is 22100 because the won stage 22101
    // belongs to it, and the reply leaves out the "difficulty" it was asked with.
    const json::object hard = Answer("GET", "/v1/chapter/last?session=" + token + "&difficulty=2");
    ASSERT_EQ(hard.at("code").as_int64(), 0) << hard;
    EXPECT_EQ(hard.at("msg").at("user_chapter").at("chapter_id"), 22100);
    EXPECT_FALSE(hard.at("msg").at("user_chapter").as_object().contains("difficulty"));
    const json::object normal = Answer("GET", "/v1/chapter/last?session=" + token + "&difficulty=1");
    // Winning all six stages does not move the normal journey on to another chapter: its last one
    // is still 21100.
    EXPECT_EQ(normal.at("msg").at("user_chapter").at("chapter_id"), 21100);

    // Hands back a copy of "msg", as the answer it sits in ends with the call. The references
    // taken from `second` below rely on that copy staying alive.
    const auto stages = [&](int chapter) {
        const json::object answer =
            Answer("GET", "/v1/chapter?session=" + token + "&chapter_id=" + std::to_string(chapter));
        EXPECT_EQ(answer.at("code").as_int64(), 0) << chapter;
        return answer.at("msg").as_object();
    };
    const json::object first = stages(21100);
    EXPECT_EQ(first.at("user_chapter").at("cleared_yn"), "Y") << "all six stages won";
    EXPECT_EQ(first.at("user_stage").as_array().size(), 6u)
        << "each stage once, none past the chapter's last: " << first.at("user_stage");
    const json::object second = stages(22100);
    EXPECT_EQ(second.at("user_chapter").at("cleared_yn"), "N");
    const json::array& hardStages = second.at("user_stage").as_array();
    // Winning 22101 also opens the stage after it. Both are open, but only the won one has its 3
    // stars, and the other stands at 0, so the chapter is not cleared.
    ASSERT_EQ(hardStages.size(), 2u) << "the won stage and the one it opens";
    for (const json::value& stage : hardStages) {
        const bool won = stage.at("stage_id") == 22101;
        EXPECT_EQ(stage.at("is_open"), "Y");
        EXPECT_EQ(stage.at("best_clear_star").as_int64(), won ? 3 : 0) << stage;
    }

    // A road without stages starts none won.
    api.SetNewAccountStagesWon({});
    // The empty list affects only accounts made from now on, so another new account is needed to
    // see it. The request that gave chapter 22100 above is answered with 6001 for this one, as it
    // has no hard chapter yet.
    const json::object plain = Login("");
    const std::string plainToken(plain.at("msg").at("session").as_string());
    EXPECT_EQ(Answer("GET", "/v1/chapter/last?session=" + plainToken + "&difficulty=2").at("code"),
              6001);
}

}  // namespace
