// The request transport against the stand-in: one request at a time, answers in request order,
// the session refreshed when a request leaves, the failure rows, the lobby's day check.

#include <boost/json.hpp>
#include <cstdint>

#include <limits>
#include <optional>

#include "core/TimeManager.h"
#include "core/TolerantConverters.h"
#include "net/ServerAddress.h"
#include "net_fixture.h"
#include "tutorial/TutorialManager.h"

namespace nettest {
namespace {

using Transport = NetTest;

// Meant for requests with a JSON object as body. The body "null" that a GET carries would make
// as_object throw.
boost::json::object BodyOf(const devserver::HttpRequest& request) {
    return boost::json::parse(request.body).as_object();
}

TEST_F(Transport, TwoRequestsOfOneFrameGoOutOneAfterTheOtherWithCallbacksInOrder) {
    SignIn(kMina);
    std::vector<std::string> order;
    // The first callback counts the arrivals on both paths. A total of 1 means that the second
    // request had not reached the server by then.
    size_t receivedAtFirstCallback = 0;
    network().RequestNewMarkData([&](const ParameterArray&) {
        order.push_back("first");
        receivedAtFirstCallback = Received("/v1/new_mark").size() + Received("/v1/data").size();
    });
    network().RequestUserTable({"user_set"},
                               [&](const ParameterArray&) { order.push_back("second"); });
    // The second waits until the first answer's handler has returned.
    EXPECT_TRUE(network().IsWaitReceive());
    // The first request has already left the queue and is in flight, so one entry remains.
    EXPECT_EQ(network().sendQ.size(), 1u);
    ASSERT_TRUE(Settle());

    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(receivedAtFirstCallback, 1u) << "the second request left before the first answer";
    EXPECT_EQ(Received("/v1/data").size(), 1u);
}

TEST_F(Transport, ARequestSentFromACallbackGoesBehindTheWaitingOnes) {
    SignIn(kMina);
    std::vector<std::string> order;
    network().RequestNewMarkData([&](const ParameterArray&) {
        order.push_back("first");
        // This request is made while user_set is still waiting, so it has to join the queue behind
        // it and not go out straight from the callback.
        network().RequestUserTable({"user_item"},
                                   [&](const ParameterArray&) { order.push_back("third"); });
    });
    network().RequestUserTable({"user_set"},
                               [&](const ParameterArray&) { order.push_back("second"); });
    ASSERT_TRUE(Settle());

    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
    const auto data = Received("/v1/data");
    ASSERT_EQ(data.size(), 2u);
    // The callback order alone would not show the order on the wire, so the arrivals are checked
    // as well.
    EXPECT_EQ(data[0].query.at("request_list"), "user_set");
    EXPECT_EQ(data[1].query.at("request_list"), "user_item");
}

TEST_F(Transport, AQueryHoldingAnOldTokenLeavesWithTheCurrentOne) {
    const std::string first = SignIn(kMina);
    // This request occupies the transport, which keeps the next one queued while the login
    // changes.
    network().RequestNewMarkData({});
    // Queued behind the first with the token of the moment, then a new login replaces it.
    network().RequestUserTable({"user_set"}, {});
    const std::string second = SignIn(kTester);
    ASSERT_TRUE(Settle());

    const auto data = Received("/v1/data");
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].query.at("session"), second);
    // The token is replaced in place: it stays the first key and the rest of the query is left as
    // it was.
    EXPECT_NE(data[0].target.find("?session=" + second + "&request_list=user_set"),
              std::string::npos)
        << data[0].target;
    // With equal tokens the checks above would pass without any replacement.
    EXPECT_NE(first, second);
}

TEST_F(Transport, AnEmptyQueryTokenIsReplacedWholeWhateverItsLength) {
    SignIn(kTester);
    // It keeps the transport busy, so that the request built below without a token stays queued
    // until the new login.
    network().RequestUserTable({"user_set"}, {});
    // Built while no token is held, and sent once the first answer is in, with the new one.
    GameManager::Instance().SetSession({});
    network().RequestNewMarkData({});
    const std::string token = SignIn(kMina);
    ASSERT_TRUE(Settle());
    const auto marks = Received("/v1/new_mark");
    ASSERT_EQ(marks.size(), 1u);
    // The whole target is compared, so a leftover piece or a token inserted at the wrong place
    // would show.
    EXPECT_EQ(marks[0].target, "/v1/new_mark?session=" + token);
}

TEST_F(Transport, ABodyWithASessionCarriesTheCurrentTokenAndOneWithoutStaysWithout) {
    SignIn(kTester);
    // With this one in flight, the two requests below wait in the queue and are still unsent when
    // the login changes.
    network().RequestNewMarkData({});
    network().RequestPushDel({}, true);  // built with the first token
    const std::string current = SignIn(kMina);
    network().RequestPostTransferAgree({});  // a body without "session"
    ASSERT_TRUE(Settle());

    const auto push = Received("/v1/push");
    ASSERT_EQ(push.size(), 1u);
    const boost::json::object body = BodyOf(push[0]);
    EXPECT_EQ(body.at("session").as_string(), current);
    EXPECT_EQ(body.begin()->key(), "session") << "the key keeps its place";

    const auto trans = Received("/v1/trans");
    ASSERT_EQ(trans.size(), 1u);
    // The refresh replaces a session that is there and does not add one to a body built without
    // it.
    EXPECT_FALSE(BodyOf(trans[0]).contains("session"));
}

// This is the counterpart of the refresh tests: when the current token is empty, the one already
// in the body stays. Otherwise the server would get a log-out without a session to end.
TEST_F(Transport, ALogOutQueuedBehindAnotherKeepsItsTokenOnceTheSessionIsForgotten) {
    const std::string token = SignIn(kMina);
    network().RequestNewMarkData({});
    // The log-out request is queued behind the marks, and the session is forgotten before it
    // leaves.
    GameManager::Instance().CommonLogOut();
    EXPECT_EQ(GameManager::Instance().GetSession(), "");
    ASSERT_TRUE(Settle());
    const auto logout = Received("/v1/session");
    ASSERT_EQ(logout.size(), 1u);
    EXPECT_EQ(BodyOf(logout[0]).at("session").as_string(), token);
    EXPECT_FALSE(game.IsLiveSession(token)) << "the server ended the session";
}

TEST_F(Transport, GetCarriesTheBodyNullAndNoContentTypeOthersCarryJson) {
    SignIn(kMina);
    network().RequestNewMarkData({});
    network().RequestPushDel({}, false);
    ASSERT_TRUE(Settle());

    const auto marks = Received("/v1/new_mark");
    ASSERT_EQ(marks.size(), 1u);
    // The body of a GET is the four-character text null, not an empty body.
    EXPECT_EQ(marks[0].body, "null");
    EXPECT_FALSE(marks[0].headers.contains("content-type"));
    const auto push = Received("/v1/push");
    ASSERT_EQ(push.size(), 1u);
    EXPECT_EQ(push[0].headers.at("content-type"), "application/json; charset=UTF-8");
}

TEST_F(Transport, TheTouchBlockIsUpWhileARequestIsInFlight) {
    SignIn(kMina);
    // Asserted because the lines below dereference the block.
    ASSERT_TRUE(network().networkBlock);
    EXPECT_FALSE(network().networkBlock->ActiveSelf());
    network().RequestNewMarkData({});
    // The block goes up within the request call itself, before a frame has run.
    EXPECT_TRUE(network().networkBlock->ActiveSelf());
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(network().networkBlock->ActiveSelf());
}

// ---------------------------------------------------------------------------------------------
// Failure rows

struct FailureRow {
    // It becomes the suffix of the test's name, so it has to be unique among the rows and made of
    // letters and digits.
    const char* name;
    // The raw HTTP answer that the server gives to the row's first request.
    devserver::HttpResponse answer;
    bool flagCleared;  // the row's state afterwards: cleared at once, or set until the reset
};

// Builds an answer from a status and a body and leaves the other fields at their defaults.
devserver::HttpResponse Status(int status, std::string body) {
    devserver::HttpResponse response;
    response.status = status;
    response.body = std::move(body);
    return response;
}

// The connection closes without an answer, so the client has neither a status nor a body to read.
devserver::HttpResponse Dropped() {
    devserver::HttpResponse response;
    response.drop_connection = true;
    return response;
}

class TransportFailure : public NetTest, public ::testing::WithParamInterface<FailureRow> {};

// Two requests are queued and the first fails. The test checks that neither callback runs, that
// the queue is emptied and that the row's flag state holds, then recovers where needed and sends a
// third.
TEST_P(TransportFailure, EndsInTheRowsStateAndTheNextRequestStillGoesOut) {
    const FailureRow& row = GetParam();
    SignIn(kMina);
    // FailNextHttp replaces the HTTP answer itself, unlike FailNext, which is given a code.
    game.FailNextHttp("GET", "/v1/new_mark", row.answer);
    Results first;
    Results waiting;
    network().RequestNewMarkData(first.Catch());
    network().RequestUserTable({"user_set"}, waiting.Catch());
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));

    EXPECT_EQ(NoticeText(), "Could not connect to the server.");
    EXPECT_FALSE(first.called);
    // The failed request's callback is dropped, so a later answer cannot be handed to it.
    EXPECT_FALSE(network().currentRequest.callBack);
    EXPECT_TRUE(network().sendQ.empty()) << "a waiting request would take a later callback";
    EXPECT_EQ(network().IsWaitReceive(), !row.flagCleared);
    EXPECT_FALSE(network().networkBlock->ActiveSelf());
    // That nothing is sent cannot be waited for, so the loop runs a little longer to give a
    // surviving request time to leave.
    RunFor(50ms);
    EXPECT_FALSE(waiting.called);
    EXPECT_TRUE(Received("/v1/data").empty());

    if (!row.flagCleared) {
        // The popup's confirm resets the game; the reset re-initialises the transport.
        ConfirmNotice();
        EXPECT_FALSE(network().IsWaitReceive());
        EXPECT_EQ(GameManager::Instance().GetSession(), "");
        // The reset also dropped the session, so a new sign-in is needed before the next request.
        SignIn(kMina);
    }
    Results next;
    network().RequestUserTable({"user_item"}, next.Catch());
    ASSERT_TRUE(RunUntil([&next] { return next.called; }));
    // The count of 1 is the user_item request alone; the waiting user_set request was not sent
    // late.
    EXPECT_EQ(Received("/v1/data").size(), 1u);
}

// Of these rows the dropped connection alone clears the flag. The two error statuses and the empty
// 200 answer hold it until the notice is confirmed.
INSTANTIATE_TEST_SUITE_P(
    Rows, TransportFailure,
    ::testing::Values(FailureRow{"TransportFailure", Dropped(), true},
                      FailureRow{"Status500", Status(500, R"({"error": "boom"})"), false},
                      FailureRow{"Status404", Status(404, R"({"error": "not found"})"), false},
                      FailureRow{"EmptyAnswer", Status(200, ""), false}),
    [](const ::testing::TestParamInfo<FailureRow>& info) { return info.param.name; });

struct UnreadableRow {
    const char* name;
    // Served with status 200, so the body is the sole reason for the failure.
    std::string body;
};

// The player's tables are built from the user-table answer: one that lacks a table asked for is
// no answer, shown as the transport's notice, never an empty
// table taken as the player's.
TEST_F(Transport, AUserTableAnswerLackingATableAskedForIsUnreadable) {
    SignIn(kMina);
    // The answer is valid JSON with code 0, and it lacks just user_item, one of the two tables
    // asked for.
    game.FailNextHttp("GET", "/v1/data", Status(200, R"({"code": 0, "msg": {"user_set": []}})"));
    Results lacking;
    network().RequestUserTable({"user_set", "user_item"}, lacking.Catch());
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_EQ(NoticeText(), "Could not connect to the server.");
    EXPECT_FALSE(lacking.called);
    Results whole;
    // The same request now gets the server's own answer, which shows that the refusal came from
    // the missing table and not from the request.
    network().RequestUserTable({"user_set", "user_item"}, whole.Catch());
    ASSERT_TRUE(RunUntil([&whole] { return whole.called; })) << "the stand-in's own answer reads";
}

class UnreadableAnswer : public NetTest, public ::testing::WithParamInterface<UnreadableRow> {};

// Unlike the failure rows that hold the flag, these need no confirm and no new sign-in: the next
// request goes out while the notice is still up.
TEST_P(UnreadableAnswer, ClearsTheFlagShowsCode500AndTheQueueGoesOn) {
    SignIn(kMina);
    game.FailNextHttp("GET", "/v1/new_mark", Status(200, GetParam().body));
    Results first;
    network().RequestNewMarkData(first.Catch());
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_EQ(NoticeText(), "Could not connect to the server.");
    EXPECT_FALSE(network().IsWaitReceive());
    EXPECT_FALSE(first.called);

    Results next;
    network().RequestNewMarkData(next.Catch());
    ASSERT_TRUE(RunUntil([&next] { return next.called; }));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UnreadableAnswer,
    ::testing::Values(UnreadableRow{"NotJson", "<html>busy</html>"},
                      UnreadableRow{"NoCode", R"({"msg": {}})"},
                      UnreadableRow{"CodeNotANumber", R"({"code": "ok", "msg": {}})"},
                      // Narrowed without a check, this would read as 0, that is success.
                      UnreadableRow{"CodeBeyondInt", R"({"code": 4294967296, "msg": {}})"}),
    [](const ::testing::TestParamInfo<UnreadableRow>& info) { return info.param.name; });

// Calls ReadEnvelope directly, with no server. Each row's text is placed after "code": and the
// result is compared with the expected int or with no value.
TEST(EnvelopeCode, OnlyAnIntegerTheIntHoldsIsACode) {
    struct Row {
        // Raw JSON text, so a row that tests a string brings its own quotes.
        const char* code;
        // An empty value means that the whole envelope is refused.
        std::optional<int> read;
    };
    // The rows sit on both sides of each limit: 2147483647 is read and 2147483648 is refused. The
    // notation does not matter as long as the value is whole and fits: 2e9 is read as 2000000000
    // and a quoted "4019" as 4019, while 1.5 is refused.
    const Row rows[] = {
        {"0", 0},
        {"25006", 25006},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483647", std::numeric_limits<int>::max()},
        {"2e9", 2000000000},
        {R"("4019")", 4019},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"4294967296", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {R"("4294967296")", std::nullopt},
        {"2147483648.0", std::nullopt},
        {"-2147483649.0", std::nullopt},
        {"1e300", std::nullopt},
        {"1e400", std::nullopt},  // read as infinity
        {"-1e400", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const Row& row : rows) {
        const auto envelope =
            NetworkManager::ReadEnvelope(std::string(R"({"code": )") + row.code + "}");
        // The code is read only if there is an envelope; the conversion gives both branches the
        // same optional type.
        EXPECT_EQ(envelope ? std::optional<int>(envelope->code) : std::nullopt, row.read)
            << row.code;
    }
}

TEST_F(Transport, ACallbackThatThrowsDoesNotStallTheQueue) {
    SignIn(kMina);
    // The exception leaves the callback after its answer has arrived. It has to end in a notice
    // with the flag cleared, or the request below would stay queued.
    network().RequestNewMarkData([](const ParameterArray&) { throw std::runtime_error("bad"); });
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_FALSE(network().IsWaitReceive());
    Results next;
    network().RequestNewMarkData(next.Catch());
    ASSERT_TRUE(RunUntil([&next] { return next.called; }));
}

// ---------------------------------------------------------------------------------------------
// The lobby's day check

class DayCheck : public NetTest {
protected:
    // The lobby entered at `time` server time, its day recorded.
    void EnterLobbyAt(int year, int month, int day, int hour, int minute, int second) {
        // FromParts is dereferenced without a check, so callers pass a date that exists.
        TimeManager::Instance().StartTimer(
            *DateTime::FromParts(year, month, day, hour, minute, second));
        // The recorded day is a number made of year, month and day: 15 March 2024 becomes
        // 20240315.
        network().firstCallTime =
            NetworkManager::DayKey(TimeManager::Instance().presentServerTime());
    }
    // Sends one request and reports whether its callback ran. The wait also ends on a notice, so a
    // refused request returns false without waiting for an answer. A notice already on screen
    // meets that condition too.
    bool Answered() {
        Results results;
        network().RequestNewMarkData(results.Catch());
        RunUntil([&results, this] { return results.called || Notice() != nullptr; });
        return results.called;
    }
};

TEST_F(DayCheck, TheSameDayIsSentAndTheNextDayIsRefusedWithTheResetNotice) {
    SignIn(kMina);
    EnterLobbyAt(2024, 3, 15, 23, 59, 50);
    EXPECT_EQ(network().firstCallTime, 20240315);
    EXPECT_TRUE(Answered());

    // 23:59:50 plus 15 seconds is 00:00:05 on the 16th, so the day key no longer matches the
    // recorded 20240315.
    engine.AdvanceSeconds(15.0);
    EXPECT_FALSE(Answered());
    EXPECT_EQ(NoticeText(), "The game restarts.");
    EXPECT_TRUE(network().IsWaitReceive()) << "the flag stays until the reset";
    EXPECT_FALSE(network().networkBlock->ActiveSelf());
    // The one arrival belongs to the request sent before midnight.
    EXPECT_EQ(Received("/v1/new_mark").size(), 1u) << "the refused request never left";

    ConfirmNotice();
    EXPECT_FALSE(network().IsWaitReceive());
    EXPECT_EQ(GameManager::Instance().GetSession(), "");
}

TEST_F(DayCheck, DecemberThirtyFirstToJanuaryFirstIsANewDay) {
    SignIn(kMina);
    // Two seconds before midnight, so the 5 seconds below lead to 00:00:03 on 1 January. Year,
    // month and day change together, and the key goes from 20241231 to 20250101.
    EnterLobbyAt(2024, 12, 31, 23, 59, 58);
    EXPECT_TRUE(Answered());
    engine.AdvanceSeconds(5.0);
    EXPECT_EQ(NetworkManager::DayKey(TimeManager::Instance().presentServerTime()), 20250101);
    EXPECT_FALSE(Answered());
}

TEST_F(DayCheck, ATutorialOrAnotherSceneSkipsTheCheck) {
    SignIn(kMina);
    // The same day change that is refused in the test above, so the answers below come from the
    // exemptions.
    EnterLobbyAt(2024, 12, 31, 23, 59, 58);
    engine.AdvanceSeconds(5.0);
    TutorialManager::Instance().SetIsTutorialPlaying(true);
    EXPECT_TRUE(Answered());
    // The tutorial flag is cleared before the scene changes, so that the second answer rests on
    // the scene alone.
    TutorialManager::Instance().SetIsTutorialPlaying(false);
    scene->Become(eSceneType::Intro);
    EXPECT_TRUE(Answered());
}

// ---------------------------------------------------------------------------------------------
// Server selection and helpers

TEST_F(Transport, NoneTakesTheDevAddressesAndPrChangesOnlyTheSelector) {
    // The configuration is emptied first so that just the one address set below is overridden; the
    // others checked here come from the defaults.
    engine::BuildConfig::Clear();
    engine::BuildConfig::Set("dev_api_v1", "http://10.0.0.1:1301");
    network().InitServer(eServer::NONE);
    EXPECT_EQ(network().Server(), eServer::NONE);
    EXPECT_EQ(network().apiUri_v1, "http://10.0.0.1:1301");
    EXPECT_EQ(network().apiUri_v2, "http://127.0.0.1:1124");
    EXPECT_EQ(network().tableUri, "http://127.0.0.1:8000/table");
    EXPECT_EQ(network().manageUri(), "http://127.0.0.1:8000/table/manage");
    EXPECT_EQ(network().assetUri(), "http://127.0.0.1:8000/table/assetbundle");

    network().InitServer(eServer::PR);
    EXPECT_EQ(network().Server(), eServer::PR);
    // The address from the NONE selection is still in place, including its override.
    EXPECT_EQ(network().apiUri_v1, "http://10.0.0.1:1301");

    // GS replaces the addresses, and both API versions then share one.
    network().InitServer(eServer::GS);
    EXPECT_EQ(network().apiUri_v1, "http://127.0.0.1:1128");
    EXPECT_EQ(network().apiUri_v2, network().apiUri_v1);
    // The two numbers become the last two parts of the path. PR and NONE have no chat address and
    // give an empty text.
    EXPECT_EQ(ServerAddress::ChatAddress(eServer::LIVE, 1, 42), "ws://127.0.0.1:3079/ws/1/42");
    EXPECT_EQ(ServerAddress::ChatAddress(eServer::PR, 1, 42), "");
    EXPECT_EQ(ServerAddress::ChatAddress(eServer::NONE, 1, 42), "");
}

struct StageQuery {
    std::string session;
    int stage_id = 0;
    std::string ids;
    std::string club_name;
};
// The order of the members listed here is the order of the keys in the query.
BOOST_DESCRIBE_STRUCT(StageQuery, (), (session, stage_id, ids, club_name))

TEST_F(Transport, TheQueryKeepsItsOrderAndATypedTextCannotAddKeys) {
    // The typed & and = become %26 and %3D, so "Rose & Co=1" stays one value and cannot start a
    // new key. The commas in ids are kept as they are.
    EXPECT_EQ(NetworkManager::Query(StageQuery{"S", 5, "1,2,3", "Rose & Co=1"}),
              "?session=S&stage_id=5&ids=1,2,3&club_name=Rose%20%26%20Co%3D1");
}

// The values differ from the positions, so the test can see that a query carries the number:
// Second is written as 7.
enum class QueryTab { First = 1, Second = 7 };

struct QueryBase {
    std::string session;
};
BOOST_DESCRIBE_STRUCT(QueryBase, (), (session))

// A field of every kind a query is written from, the base's first.
struct EveryKindQuery : QueryBase {
    int stage_id = 0;
    std::int64_t big = 0;
    std::uint64_t huge = 0;
    char grade = 0;
    bool open = false;
    std::optional<int> page;
    double rate = 0.0;
    QueryTab tab = QueryTab::First;
    std::string name;
};
// The base is named in the second argument, which brings its session into the record ahead of the
// fields listed here.
BOOST_DESCRIBE_STRUCT(EveryKindQuery, (QueryBase),
                      (stage_id, big, huge, grade, open, page, rate, tab, name))

// The query as the record's tree gives it: each key and value percent-encoded (commas kept), a
// value that is no text by its JsonScalarText.
std::string QueryOfTree(const boost::json::object& tree) {
    // The text starts with "?", so a size above 1 means that a pair is already there and an & is
    // needed.
    std::string query = "?";
    for (const auto& entry : tree) {
        const boost::json::value& value = entry.value();
        query += (query.size() > 1 ? "&" : "") + engine::UrlEncode(entry.key(), {.keepCommas = true}) +
                 "=" +
                 engine::UrlEncode(value.is_string() ? std::string(value.get_string())
                                                     : JsonScalarText(value).value_or(""),
                                   {.keepCommas = true});
    }
    return query;
}

// Compares the query writer with a second route through the JSON tree, using low and high values
// and a default record. Numbers, booleans and enums then have to be written the same way by both.
TEST_F(Transport, AQueryReadsAsItsRecordsTreeWrittenOut) {
    EveryKindQuery low;
    low.session = "a b&c";
    low.stage_id = -5;
    low.big = std::numeric_limits<std::int64_t>::min();
    low.huge = std::numeric_limits<std::uint64_t>::max();
    low.grade = 'A';
    low.rate = 0.1;
    // A multi-byte UTF-8 character followed by a comma, which is kept, and by two characters that
    // have a meaning in a query.
    low.name = "\xED\x95\x9C,=?";
    // A copy, so the session and the grade stay those of `low`. That is why the expected text
    // below has a%20b%26c and grade=65, the number of 'A'.
    EveryKindQuery high = low;
    high.stage_id = std::numeric_limits<int>::max();
    high.big = 0;
    high.huge = 0;
    high.open = true;
    high.page = 3;
    high.rate = -2.5e300;
    high.tab = QueryTab::Second;
    high.name.clear();
    for (const EveryKindQuery& record : {low, high, EveryKindQuery{}}) {
        EXPECT_EQ(NetworkManager::Query(record),
                  QueryOfTree(engine::WriteRecord(record).as_object()));
    }
    // The text is also spelled out, because the comparison above would miss a mistake that both
    // routes share.
    EXPECT_EQ(NetworkManager::Query(high),
              "?session=a%20b%26c&stage_id=2147483647&big=0&huge=0&grade=65&open=True&page=3"
              "&rate=" + engine::UrlEncode(JsonScalarText(boost::json::value(-2.5e300)).value_or("")) +
                  "&tab=7&name=");
}

TEST_F(Transport, NoTokenReachesALogLineOrTheErrorText) {
    const std::string token = SignIn(kMina);
    game.FailNextHttp("GET", "/v1/new_mark", Status(503, "down"));
    network().RequestNewMarkData({});
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    // The address is still logged, with the token's value taken out and the key left.
    EXPECT_TRUE(Logged("uri[" + server.BaseUrl() + "/v1/new_mark?session=]"));
    EXPECT_TRUE(Logged("statusCode[503]"));
    EXPECT_FALSE(AnyLineHas(token));
    // An old token is no longer a secret of the log: it is blanked out of queries all the same.
    GameManager::Instance().SetSession("f" + std::string(39, '0'));
    // By now the session is another one, so comparing with the current token would not find this
    // text; the blanking has to go by the session key in the query.
    NetworkManager::DebugString("GET /v1/data?session=" + token + "&request_list=a");
    EXPECT_FALSE(AnyLineHas(token));
}

TEST_F(Transport, LongTextsAreLoggedInPiecesOf3000) {
    // Lines logged during set-up are removed so that the count below covers this one text.
    lines.clear();
    NetworkManager::DebugString(std::string(7000, 'x'));
    // 7000 characters give pieces of 3000, 3000 and 1000. The prefix is repeated on each piece and
    // does not count towards the 3000.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "[NetworkManager] " + std::string(3000, 'x'));
    EXPECT_EQ(lines[2], "[NetworkManager] " + std::string(1000, 'x'));
}

}  // namespace
}  // namespace nettest
