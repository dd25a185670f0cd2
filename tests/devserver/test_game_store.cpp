// The stand-in's database: a player continues across a restart, a failing request changes
// nothing, a database of another schema version is refused, its statements are kept without
// mixing their runs, a profile kept between requests follows every write, and a list of profiles
// read together answers as each profile alone and writes nothing, skipping empty and repeated
// ids and refusing more than 100 distinct ones; an account loaded to be read is never written,
// until it is handed out to be written.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runway/content_dir.h"
#include "devserver/game_api.h"
#include "devserver/server.h"
#include "devserver/sqlite.h"
#include "devserver/store.h"
#include "sync_client.h"

namespace {

namespace fs = std::filesystem;
namespace json = boost::json;

constexpr const char* kMina = "2024030100001";

// One run of the stand-in over a database file.
struct StandIn {
    explicit StandIn(const fs::path& db,
                     const std::function<void(devserver::GameApi&)>& beforeMount = {})
        : api(db) {
        if (beforeMount) {
            beforeMount(api);
        }
        std::string error;
        EXPECT_TRUE(api.LoadSeed(fs::path(RUNWAY_CONTENT_DIR) / "Server", &error)) << error;
        api.Mount(server);
        EXPECT_TRUE(server.Start());
    }
    ~StandIn() { server.Stop(); }

    devserver::GameApi api;
    devserver::Server server;
};

class GameStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "devserver-store-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        db = folder / "players.db";
    }
    void TearDown() override { fs::remove_all(folder); }

    // Every request of a run on one kept-alive connection, as the client sends them.
    static json::object Ask(devtest::HttpClient& client, const std::string& method,
                            const std::string& target, const json::object& body = {}) {
        const devtest::Reply reply =
            client.Send(method, target, body.empty() ? "null" : json::serialize(body));
        EXPECT_EQ(reply.status, 200) << target;
        return reply.status == 200 ? json::parse(reply.body).as_object() : json::object();
    }
    static json::object Login(devtest::HttpClient& client, const std::string& userId,
                              const std::string& googleId = "") {
        json::object body{{"user_id", userId},
                          {"device_id", "d"},
                          {"os_type", "A"},
                          {"push_allowance", "N"},
                          {"night_push_allowance", "N"},
                          {"reg_id", ""}};
        if (!googleId.empty()) {
            body["google_id"] = googleId;
        }
        const json::object answer = Ask(client, "POST", "/v1/session", body);
        EXPECT_EQ(answer.at("code").as_int64(), 0) << userId;
        return answer.at("msg").as_object();
    }
    static std::string Favorite(const json::object& data, std::int64_t wearId) {
        for (const json::value& wear : data.at("user_wear").as_array()) {
            if (wear.at("wear_id").as_int64() == wearId) {
                return std::string(wear.at("favorite_yn").as_string());
            }
        }
        return "<no such wear>";
    }

    fs::path folder;
    fs::path db;
};

TEST_F(GameStoreTest, APlayerContinuesAfterTheStandInRestarts) {
    std::string guest;
    {
        StandIn first(db);
        devtest::HttpClient client(first.server.Port());
        const json::object mina = Login(client, kMina);
        const std::string session(mina.at("session").as_string());
        Ask(client, "DELETE", "/v1/wear/favorite",
            {{"session", session}, {"target_wear_id", 20102}});
        Ask(client, "POST", "/v1/chapter/clear", {{"session", session}, {"chapter_id", "104"}});
        Ask(client, "DELETE", "/v1/session", {{"session", session}, {"total_play_time", 4000}});
        guest =
            Login(client, "0000000000000", "google-guest-1").at("user").at("user_id").as_string();
    }

    StandIn second(db);
    devtest::HttpClient client(second.server.Port());
    // The client logs in with the user id it kept, then reads its user tables.
    const json::object mina = Login(client, kMina);
    EXPECT_EQ(mina.at("user").at("total_play_time").as_int64(), 4000);
    bool opened = false;
    for (const json::value& chapter : mina.at("user_chapter_data").as_array()) {
        opened = opened || chapter.at("chapter_id").as_int64() == 104;
    }
    EXPECT_TRUE(opened) << "the cleared chapter is still open";
    const json::object tables =
        Ask(client, "GET",
            "/v1/data?session=" + std::string(mina.at("session").as_string()) +
                "&request_list=user_wear,user_item")
            .at("msg")
            .as_object();
    EXPECT_EQ(Favorite(tables, 20102), "N") << "the seed was not planted over the player";
    EXPECT_EQ(tables.at("user_item").as_array().size(), 2u);

    // The guest signs in again with its platform id, and a new player gets a new id.
    EXPECT_EQ(Login(client, "0000000000000", "google-guest-1").at("user").at("user_id").as_string(),
              guest);
    EXPECT_NE(Login(client, "0000000000000", "google-guest-2").at("user").at("user_id").as_string(),
              guest);
}

TEST_F(GameStoreTest, ARequestThatFailsHalfWayChangesNothing) {
    // A route that changes the account, its tables, its values and its session, then fails.
    StandIn standIn(db, [](devserver::GameApi& api) {
        api.Routes().Add(
            {.method = "POST", .path = "/v1/test/half", .body = {{"how", devserver::Json::String}}},
            [](devserver::Call& call) {
                devserver::Account& player = call.Player();
                player.Record()["coin"] = 0;
                player.Table("user_item").clear();
                player.Table("user_new").push_back(json::object{{"id", 1}});
                player.Value("new_mark") = nullptr;
                call.game.store.EndSession(call.Session());
                call.CreateAccount("7777777777777", json::object{{"user_id", "7777777777777"}});
                if (call.Text("how") == "throw") {
                    throw std::runtime_error("half-way");
                }
                return devserver::Fail(9);
            });
    });
    const std::string token = standIn.api.OpenSession(kMina);
    const std::string marks = "/v1/new_mark?session=" + token;
    const std::string tables = "/v1/data?session=" + token + "&request_list=user_item,user_new";
    const std::string before = devtest::Fetch(standIn.server.Port(), "GET", tables).body;
    const std::string marksBefore = devtest::Fetch(standIn.server.Port(), "GET", marks).body;

    struct Case {
        std::string how;
        int status;
        int code;
    };
    for (const Case& c : {Case{"fail", 200, 9}, Case{"throw", 500, -1}}) {
        const devtest::Reply reply =
            devtest::Fetch(standIn.server.Port(), "POST", "/v1/test/half",
                           json::serialize(json::object{{"session", token}, {"how", c.how}}));
        EXPECT_EQ(reply.status, c.status) << c.how;
        if (c.code >= 0) {
            EXPECT_EQ(json::parse(reply.body).at("code").as_int64(), c.code);
        }
        EXPECT_TRUE(standIn.api.IsLiveSession(token)) << c.how;
        EXPECT_EQ(standIn.api.User(kMina)->at("coin").as_int64(), 15200) << c.how;
        EXPECT_FALSE(standIn.api.User("7777777777777")) << c.how;
        EXPECT_EQ(devtest::Fetch(standIn.server.Port(), "GET", tables).body, before) << c.how;
        EXPECT_EQ(devtest::Fetch(standIn.server.Port(), "GET", marks).body, marksBefore) << c.how;
    }
}

TEST_F(GameStoreTest, ADatabaseOfAnotherKindIsRefusedAndLeftAlone) {
    struct Case {
        std::string name;
        std::string setUp;  // SQL, or "" for a file that is no database
        std::string message;
    };
    const std::vector<Case> cases = {
        {"newer.db", "PRAGMA user_version = 99",
         "has schema version 99, and this stand-in reads version"},
        {"foreign.db", "CREATE TABLE t (x)", "is not a stand-in database"},
        {"text.db", "", "file is not a database"},
    };
    for (const Case& c : cases) {
        const fs::path file = folder / c.name;
        if (c.setUp.empty()) {
            std::ofstream(file) << "these are notes, not a database, and long enough to be read\n";
        } else {
            devserver::sqlite::Database(file.string()).Exec(c.setUp);
        }
        try {
            devserver::GameApi api(file);
            ADD_FAILURE() << c.name << " was opened";
        } catch (const devserver::StoreError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
            EXPECT_NE(what.find(file.string()), std::string::npos) << what;
        }
    }
    devserver::sqlite::Database newer((folder / "newer.db").string());
    devserver::sqlite::Statement version = newer.Query("PRAGMA user_version");
    ASSERT_TRUE(version.Step());
    EXPECT_EQ(version.Int(0), 99) << "the refused database was not converted";
}

TEST_F(GameStoreTest, KeptStatementsOfOneTextRunApartAndStartAfresh) {
    devserver::sqlite::Database data((folder / "kept.db").string());
    data.Exec("CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (1), (2), (3)");
    const std::string sql = "SELECT x FROM t WHERE x >= ? ORDER BY x";
    {
        // Two live statements of one text: each keeps its own place and parameter.
        devserver::sqlite::Statement outer = data.Query(sql, std::int64_t{1});
        devserver::sqlite::Statement inner = data.Query(sql, std::int64_t{3});
        ASSERT_TRUE(outer.Step());
        ASSERT_TRUE(inner.Step());
        EXPECT_EQ(outer.Int(0), 1);
        EXPECT_EQ(inner.Int(0), 3);
        EXPECT_FALSE(inner.Step());
        ASSERT_TRUE(outer.Step());
        EXPECT_EQ(outer.Int(0), 2);
    }
    // Given back half-read, a statement starts again from its first row with no parameter left.
    devserver::sqlite::Statement again = data.Query("SELECT x FROM t WHERE x >= ? ORDER BY x");
    EXPECT_FALSE(again.Step()) << "a NULL parameter matches nothing";
    devserver::sqlite::Statement bound = data.Query(sql, std::int64_t{2});
    ASSERT_TRUE(bound.Step());
    EXPECT_EQ(bound.Int(0), 2);
    EXPECT_THROW(data.Query("SELECT nothing FROM nowhere"), devserver::sqlite::Error);
}

TEST_F(GameStoreTest, AProfileKeptBetweenRequestsFollowsEveryWrite) {
    StandIn standIn(db);
    devtest::HttpClient client(standIn.server.Port());
    const json::object reader = Login(client, "0000000000000", "google-reader");
    const json::object writer = Login(client, "0000000000000", "google-writer");
    const std::string session(reader.at("session").as_string());
    const std::string id(writer.at("user").at("user_id").as_string());
    const auto nickname = [&] {
        return std::string(Ask(client, "GET", "/v1/profile?session=" + session + "&target_user_id=" + id)
                               .at("msg")
                               .at("user_profile_data")
                               .at("nickname")
                               .as_string());
    };
    EXPECT_EQ(nickname(), "");
    EXPECT_EQ(nickname(), "") << "asked again while nothing changed";

    // The writer's own change through the stand-in.
    Ask(client, "POST", "/v1/profile",
        {{"session", std::string(writer.at("session").as_string())}, {"nickname", "Juno"}});
    EXPECT_EQ(nickname(), "Juno");

    // A change by another connection to the same file, as a tool or a second stand-in makes.
    devserver::sqlite::Database other(db.string());
    other.Run("UPDATE accounts SET record = json_set(record, '$.nickname', 'Rosa') "
              "WHERE user_id = ?",
              id);
    EXPECT_EQ(nickname(), "Rosa");
}

TEST_F(GameStoreTest, LookingAtProfilesWritesNothingAndAWriteDropsTheKeptAnswers) {
    StandIn standIn(db);
    devtest::HttpClient client(standIn.server.Port());
    const json::object reader = Login(client, "0000000000000", "google-reader");
    const json::object writer = Login(client, "0000000000000", "google-writer");
    const std::string session(reader.at("session").as_string());
    const std::string id(writer.at("user").at("user_id").as_string());
    // What a profile reads of its target, each kind set: a table, values, a club (the sample
    // clubs' masters), posts.
    ASSERT_TRUE(standIn.api.SetUserTable(
        id, "user_vip_level",
        json::array{json::object{{"level", 3}, {"total_exp", 40}, {"current_exp", 5}, {"target_exp", 9}}}));
    ASSERT_TRUE(standIn.api.SetUserValue(id, "entitle_list",
                                         json::array{json::object{{"entitle_id", 7}, {"open_yn", "Y"}}}));
    ASSERT_TRUE(standIn.api.SetUserValue(id, "amb_badges",
                                         json::array{json::object{{"item_id", 11}, {"cnt", 2}}}));
    const std::string master = "2024030100005";
    const auto alone = [&](const std::string& target) {
        return Ask(client, "GET", "/v1/profile?session=" + session + "&target_user_id=" + target)
            .at("msg");
    };
    // Whether anyone wrote the file, as another connection sees it.
    devserver::sqlite::Database other(db.string());
    const auto written = [&other] {
        devserver::sqlite::Statement version = other.Query("PRAGMA data_version");
        return version.Step() ? version.Int(0) : -1;
    };
    const std::int64_t before = written();
    // Cold (nothing kept), then kept: the same answers.
    const std::string plain = "2024030100002";  // no posts of its own
    const json::value built = alone(id);
    const json::value builtMaster = alone(master);
    const json::value builtPlain = alone(plain);
    EXPECT_EQ(alone(id), built);
    EXPECT_EQ(alone(master), builtMaster);
    EXPECT_EQ(alone(plain), builtPlain);
    EXPECT_TRUE(builtMaster.as_object().contains("club_data")) << "the master's club";
    EXPECT_EQ(built.at("vip_data").at("level"), 3);
    EXPECT_EQ(built.at("user_entitle_list").as_array().size(), 1u);
    EXPECT_EQ(built.at("badge_list").as_array().size(), 1u);
    // Looking at profiles writes nothing: neither an empty list of posts into the accounts
    // looked at nor, at the first look at a club, the sample clubs (either dropped every kept
    // answer).
    EXPECT_EQ(written(), before);
    EXPECT_TRUE(standIn.api.UserValue(id, "amb_feeds").is_null());
    EXPECT_TRUE(standIn.api.UserValue(plain, "amb_feeds").is_null());

    // A write drops the kept answers.
    ASSERT_TRUE(standIn.api.SetUserTable(
        id, "user_vip_level",
        json::array{json::object{{"level", 4}, {"total_exp", 50}, {"current_exp", 1}, {"target_exp", 9}}}));
    EXPECT_EQ(alone(id).at("vip_data").at("level"), 4);
    EXPECT_EQ(alone(master), builtMaster);
}

TEST_F(GameStoreTest, AnAccountLoadedToBeReadIsWrittenOnlyOnceMadeWritable) {
    devserver::Store store(db.string());
    store.Save(*store.Create(kMina, json::object{{"nickname", "Mina"}}));
    ASSERT_EQ(store.Db().Run("INSERT INTO account_values (user_id, name, value) VALUES (?, ?, ?)",
                             kMina, "amb_badges", "[1]"),
              1);
    const auto stored = [&store] {
        std::unique_ptr<devserver::Account> account = store.Load(kMina);
        return json::object{{"record", account->Record()},
                            {"vip", account->Table("user_vip_level")},
                            {"badges", account->Value("amb_badges")}};
    };
    const json::object before = stored();
    const auto change = [](devserver::Account& account, const char* nickname) {
        account.Record()["nickname"] = nickname;
        account.Table("user_vip_level").push_back(json::object{{"level", 2}});
        account.Value("amb_badges").as_array().push_back(2);
    };

    std::vector<std::unique_ptr<devserver::Account>> read =
        store.LoadMany({kMina}, {"user_vip_level"}, {"amb_badges"}, true);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_TRUE(read[0]->ReadOnly());
    EXPECT_EQ(read[0]->Value("amb_badges"), (json::array{1}));
    change(*read[0], "Read");
    store.Save(*read[0]);
    EXPECT_EQ(stored(), before) << "a read-only account is never written";

    // Made writable, what it holds then is what Save compares with: only later changes go in.
    read = store.LoadMany({kMina}, {"user_vip_level"}, {"amb_badges"}, true);
    read[0]->MakeWritable();
    store.Save(*read[0]);
    EXPECT_EQ(stored(), before);
    change(*read[0], "Written");
    store.Save(*read[0]);
    const json::object after = stored();
    EXPECT_EQ(after.at("record").at("nickname"), "Written");
    EXPECT_EQ(after.at("vip"), (json::array{json::object{{"level", 2}}}));
    EXPECT_EQ(after.at("badges"), (json::array{1, 2}));
}

}  // namespace
