// Requests that no page of the game sends yet (the testers' tools and pages still to come call
// them): each row states what goes on the wire and what its caller is given, against the
// stand-in; the tests after the table take the rows whose answer is stored or whose arguments
// travel with the request.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <boost/json.hpp>

#include "core/TolerantConverters.h"
#include "engine/web_request.h"
#include "feature_requests.h"

namespace featuretest {
namespace {

namespace json = boost::json;
using nettest::kTester;

class Rows : public FeatureTest {
protected:
    void SetUp() override {
        FeatureTest::SetUp();
        token = SignIn(kMina);
    }
    // Replaces one of Mina's tables with rows given as JSON text, which must be an array. The
    // ASSERT leaves only this helper when it fails, so the calling test is marked failed but runs
    // on.
    void Table(const char* name, const char* rows) {
        ASSERT_TRUE(game.SetUserTable(kMina, name, json::parse(rows).as_array()));
    }

    // The session that SignIn returned. Expected targets and bodies are built from it, because its
    // value is not known when the rows are written.
    std::string token;
};

// "{S}" in a row's target or body stands for the session token.
std::string WithToken(std::string text, const std::string& token) {
    // Each search resumes where the token was just put in, so the token must not contain "{S}"
    // itself or the loop would not end. With the token "abc", "?session={S}&stage_id=1101" becomes
    // "?session=abc&stage_id=1101".
    for (size_t at = text.find("{S}"); at != std::string::npos; at = text.find("{S}", at)) {
        text.replace(at, 3, token);
    }
    // Text without a placeholder, such as the body "null", comes back unchanged.
    return text;
}

// Reads the "msg" part of an envelope that a callback received as a parsed JSON value. The
// reference points into results, so it must not be used after results is gone. A missing item, a
// value that is no object and an envelope without "msg" all give a JSON null.
const json::value& MsgOf(const Results& results, size_t index = 0) {
    // Static, because the function returns a reference and a local null would be gone by the time
    // the caller looked at it.
    static const json::value kNone;
    const json::value* envelope = results.At<json::value>(index);
    return envelope != nullptr && envelope->is_object() && envelope->as_object().contains("msg")
               ? envelope->at("msg")
               : kNone;
}

// One request with its expected wire form and its expected result. The rows run in the order of
// the table within one signed-in session, so a row may rely on what an earlier one changed.
struct RequestRow {
    const char* name;
    std::function<void(NetworkManager&, Results&)> send;
    // Also picks the row's request out of those received, since several rows share a path and
    // differ only by method.
    const char* method;
    const char* path;
    // Compared as a whole string, so the order of the query parameters counts.
    const char* target;  // the path with its query
    // Compared as text and not as parsed JSON, so the order of the keys counts, and so does
    // whether a number is sent bare or in quotes.
    const char* body;    // compact JSON, or "null" for a GET without one
    // Left empty for a callback that takes no arguments. The loop then asks only that the callback
    // ran.
    std::function<void(const Results&)> check;
};

// Adapts a Results to the requests whose callback carries no arguments. The lambda holds a
// reference, so results must live until the request has been answered.
NetworkManager::NormalCallBack Called(Results& results) {
    return [&results] { results.called = true; };
}

TEST_F(Rows, EachRequestSendsItsShapeAndHandsItsCallerItsResult) {
    // Both ids of the "decorations put up" row must be owned, since one unowned id has the whole
    // list refused.
    Table("user_deco", R"([{"avaliable_type": 1, "deco_item_id": 31},
                            {"avaliable_type": 1, "deco_item_id": 32}])");
    Table("user_set_table", R"([{"set_table_id": 7, "complete_yn": "Y", "reward_yn": "N"}])");
    Table("user_temple_girl", R"([{"temple_girl_id": 2, "is_open": "Y", "level": 3}])");
    // The hint row expects exactly [10101], so the hair item is listed and the slot holding 0 is
    // left out.
    game.SetUserValue(kMina, "stage_looks", json::parse(R"({"1101": {"hair": 10101, "top": 0}})"));
    // The friendship is stored on both players, once from each side, with the same status.
    ASSERT_TRUE(game.SetUserValue(kMina, "friends",
                                  json::array{json::object{{"user_id", kTester}, {"status", 2}}}));
    ASSERT_TRUE(game.SetUserValue(kTester, "friends",
                                  json::array{json::object{{"user_id", kMina}, {"status", 2}}}));

    // The order matters for the brand rows: "brand followed" stores brand 5, which "brand
    // unfollowed" then removes. Unfollowing a brand that was not followed would be refused and
    // would drop the callback.
    const RequestRow rows[] = {
        {"stage hint", [](NetworkManager& n, Results& r) { n.RequestStageHint(1101, r.Catch()); },
         "GET", "/v1/stage/hint", "/v1/stage/hint?session={S}&stage_id=1101", "null",
         [](const Results& r) {
             // This caller is handed the whole envelope as JSON text and parses it itself, while
             // the rows that use MsgOf are handed a parsed value.
             const json::value answer = json::parse(r.TextAt(0));
             EXPECT_EQ(json::serialize(answer.at("msg").at("hint_list")), "[10101]");
         }},
        {"chapter open data",
         [](NetworkManager& n, Results& r) { n.RequestChapterOpenData(10100, r.Catch()); }, "GET",
         "/v1/chapter/clear", "/v1/chapter/clear?session={S}&chapter_id=10100", "null",
         [](const Results& r) { EXPECT_EQ(MsgOf(r).at("user_chapter").at("chapter_id"), 10100); }},
        {"country route",
         [](NetworkManager& n, Results& r) { n.RequestGetCountryGetRoute(1101, 11, r.Catch()); },
         "GET", "/v1/country", "/v1/country?session={S}&country_id=11", "null",
         [](const Results& r) {
             // Only the country travels in the query. The stage id 1101 is not sent, yet the
             // callback still hears it as its second item, so it has to be carried along with the
             // request on the client.
             EXPECT_EQ(r.items.size(), 2u);
             EXPECT_EQ(Item<int>(r, 0), 11) << "the country first";
             EXPECT_EQ(Item<int>(r, 1), 1101);
         }},
        {"decorations put up",
         [](NetworkManager& n, Results& r) {
             // The ids are deliberately out of numeric order: the body must keep the caller's
             // order and not sort them.
             n.RequestPutDecoration({32, 31}, r.Catch());
         },
         "PUT", "/v1/decoration", "/v1/decoration", R"({"session":"{S}","deco_item_id":[32,31]})",
         [](const Results& r) { EXPECT_TRUE(r.items.empty()); }},
        {"collection", [](NetworkManager& n, Results& r) { n.RequestGetCollection(r.Catch()); },
         "GET", "/v1/collection", "/v1/collection?session={S}", "null",
         [](const Results& r) {
             // Set 7 is the row seeded in user_set_table above, so the answer is known to come
             // from Mina's own table.
             EXPECT_EQ(MsgOf(r).at("user_set_table").at(0).at("set_table_id"), 7);
         }},
        {"followed brands",
         [](NetworkManager& n, Results& r) { n.RequestGetBrandFollow(r.Catch()); }, "GET",
         "/v1/brand/follow", "/v1/brand/follow?session={S}", "null",
         [](const Results& r) { EXPECT_TRUE(MsgOf(r).at("following_brand").is_array()); }},
        {"brand followed",
         [](NetworkManager& n, Results& r) { n.RequestBrandFollow(5, r.Catch()); }, "POST",
         "/v1/brand/follow", "/v1/brand/follow", R"({"session":"{S}","brand_id":"5"})",
         [](const Results& r) { EXPECT_EQ(Item<int>(r, 0), 5); }},
        {"brand unfollowed",
         [](NetworkManager& n, Results& r) { n.RequestBrandUnFollow(5, r.Catch()); }, "DELETE",
         "/v1/brand/follow", "/v1/brand/follow", R"({"session":"{S}","brand_id":"5"})",
         [](const Results& r) { EXPECT_EQ(Item<int>(r, 0), 5); }},
        {"achievement progress",
         [](NetworkManager& n, Results& r) { n.RequestAchievementProcess(3, 12, 2, Called(r)); },
         "POST",
         "/v1/achievement/process",
         "/v1/achievement/process",
         R"({"session":"{S}","category":"3","sub_category":"12","cnt":"2"})",
         {}},
        {"product box", [](NetworkManager& n, Results& r) { n.RequestGetInappBox(r.Catch()); },
         "GET", "/v1/shop/box", "/v1/shop/box?session={S}", "{}",
         [](const Results& r) { EXPECT_TRUE(MsgOf(r).at("product_box").is_array()); }},
        {"academy season result",
         [](NetworkManager& n, Results& r) { n.RequestFashionAcademySeasonResult(r.Catch()); },
         "GET", "/v1/fashion_academy/season_reward",
         "/v1/fashion_academy/season_reward?session={S}", "null",
         [](const Results& r) { EXPECT_EQ(MsgOf(r).at("reward_yn"), "N"); }},
        {"temple girls", [](NetworkManager& n, Results& r) { n.RequestGetTempleGirl(r.Catch()); },
         "GET", "/v1/temple", "/v1/temple?session={S}", "null",
         [](const Results& r) { EXPECT_EQ(MsgOf(r).at("user_temple_girl").at(0).at("level"), 3); }},
        {"open contents",
         [](NetworkManager& n, Results& r) { n.RequestContentsOpenList(r.Catch()); }, "GET",
         "/v1/contents", "/v1/contents?session={S}", "null",
         [](const Results& r) {
             // As with the stage hint, the callback is given text and not a parsed value.
             EXPECT_TRUE(json::parse(r.TextAt(0)).at("msg").at("opened_contents").is_array());
         }},
        {"club board post, refused to a player of no club",
         [](NetworkManager& n, Results& r) { n.RequestPostClubBoard("Hello", 77, r.Catch()); },
         "POST", "/v1/club/board", "/v1/club/board",
         R"({"session":"{S}","club_id":77,"msg":"Hello"})",
         [](const Results& r) { EXPECT_FALSE(r.called) << "an error drops the callback"; }},
        {"hearts to ids held as numbers",
         [](NetworkManager& n, Results& r) {
             // The ids are 64-bit numbers for the caller but strings on the wire, so 2024030100002
             // must arrive in quotes.
             n.RequestHeartSendToFriend(std::vector<std::int64_t>{2024030100002}, Called(r));
         },
         "POST",
         "/v1/friend/heart",
         "/v1/friend/heart",
         R"({"session":"{S}","user_id_list":["2024030100002"]})",
         {}},
        {"heart refresh", [](NetworkManager& n, Results& r) { n.RequestHeartRefresh(r.Catch()); },
         "POST", "/v1/heart", "/v1/heart", R"({"session":"{S}"})",
         [](const Results& r) { EXPECT_TRUE(MsgOf(r).as_object().contains("heart")); }},
        {"server time",
         [](NetworkManager& n, Results& r) { n.RequestGetServerTime(Called(r)); },
         "GET",
         "/v1/timesync",
         "/v1/timesync?session={S}",
         "null",
         {}},
    };
    // Results is made anew in each round, so a callback seen in one row cannot count for the next.
    for (const RequestRow& row : rows) {
        // Adds the row's name to each failure below, which would otherwise show only the shared
        // line of the loop.
        SCOPED_TRACE(row.name);
        // Several rows use the same path, so requests from earlier rows may already be listed. The
        // count taken here lets the loop prove that this row sent one of its own.
        const size_t before = Received(row.path).size();
        Results results;
        row.send(network(), results);
        // The callbacks refer to this round's results, so the request has to be finished before
        // the round ends and results is destroyed.
        ASSERT_TRUE(Settle());
        engine.RunFrames(2);
        std::vector<devserver::HttpRequest> sent;
        // The three brand rows share /v1/brand/follow with GET, POST and DELETE. After filtering
        // by method, the last entry is the one this row sent.
        for (devserver::HttpRequest& request : Received(row.path)) {
            if (request.method == row.method) {
                sent.push_back(std::move(request));
            }
        }
        // These are ASSERTs because sent.back() on an empty vector would be undefined behaviour.
        ASSERT_GT(Received(row.path).size(), before);
        ASSERT_FALSE(sent.empty());
        const devserver::HttpRequest& last = sent.back();
        EXPECT_EQ(last.target, WithToken(row.target, token));
        EXPECT_EQ(last.body, WithToken(row.body, token));
        // A rejection is not the same as an answer with an error code: the club board row is
        // answered with an error and must still have an empty rejection.
        EXPECT_TRUE(last.rejection.empty()) << last.rejection;
        if (row.check) {
            // The check decides for itself whether the callback should have run, as the club board
            // row expects that it did not.
            row.check(results);
        } else {
            EXPECT_TRUE(results.called);
        }
        // A refused row leaves its notice open. It is confirmed here so that the next row starts
        // without a popup.
        if (UIPopupCommonNotice* open = Notice()) {
            open->OnClickConfirm();
            engine.RunFrames(2);
        }
    }
}

// The held slots 9 and 1 cover the two cases: slot 9 is not in the answer, while slot 1 is held
// with a value that differs from the answer's.
TEST_F(Rows, AWorkshopReadReplacesOrAddsEachSlotItSends) {
    Data().serverWorkshopDic.clear();
    ServerWorkshopData kept;
    kept.slot_id = 9;
    kept.open_yn = "Y";
    Data().serverWorkshopDic[9] = kept;
    ServerWorkshopData stale;
    stale.slot_id = 1;
    stale.open_yn = "N";
    // Held as "N" where the answer says "Y", so the check on slot 1 below can tell a replaced
    // record from one that was left alone.
    Data().serverWorkshopDic[1] = stale;

    Results read;
    network().RequestGetWorkshop(read.Catch());
    ASSERT_TRUE(RunUntil([&read] { return read.called; }));
    EXPECT_EQ(Only("/v1/workshop", "GET").target, "/v1/workshop?session=" + token);
    const RecvWorkshopData& record = Item<RecvWorkshopData>(read, 0);
    ASSERT_EQ(record.workshop_data.size(), 3u) << "the stand-in's three slots";
    const auto& slots = Data().serverWorkshopDic;
    // The answer's three slots and the kept slot 9 make four. Slot 1 was held before and is
    // overwritten, so it does not add a fifth.
    EXPECT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots.at(1).open_yn, "Y") << "slot 1 is the answer's";
    EXPECT_EQ(slots.at(3).open_yn, "N");
    EXPECT_TRUE(slots.contains(9)) << "a slot the answer leaves out stays";
}

TEST_F(Rows, QueuedRequestsEachCallBackWithTheirOwnArguments) {
    // Both pairs are queued before the first answer: each callback must hear its own ids.
    Results first;
    // The two pairs share no number, so a mix-up between the queued requests would show in any of
    // the items.
    Results second;
    network().RequestGetCountryGetRoute(1101, 11, first.Catch());
    network().RequestGetCountryGetRoute(2202, 22, second.Catch());
    Results follow;
    Results unfollow;
    network().RequestBrandFollow(5, follow.Catch());
    // Brand 6 differs from the brand followed just before, which makes this the one request of the
    // four that is refused.
    network().RequestBrandUnFollow(6, unfollow.Catch());
    // The wait leaves unfollow out because its callback is not expected to run, and waiting for it
    // would only time out.
    ASSERT_TRUE(RunUntil([&] { return second.called && follow.called; }));
    EXPECT_EQ(Item<int>(first, 0), 11);
    EXPECT_EQ(Item<int>(first, 1), 1101);
    EXPECT_EQ(Item<int>(second, 0), 22);
    EXPECT_EQ(Item<int>(second, 1), 2202);
    EXPECT_EQ(Item<int>(follow, 0), 5);

    // Brand 6 was never followed: the unfollow is refused and its callback dropped.
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_FALSE(unfollow.called);
    // Comparing the whole table shows that the follow was stored and that the refused unfollow
    // changed nothing.
    EXPECT_EQ(json::serialize(game.UserTable(kMina, "user_brand_follow")), R"([{"brand_id":5}])");
}

// The keep-alive default is a static setting of the request class, shared by later requests, so
// the test follows its value through a successful and a refused read.
TEST_F(Rows, AnAdvertisementReadLeavesKeepAliveOffUnlessItIsRefused) {
    // Set to true first so that the switch made by the request can be seen.
    engine::WebRequest::SetDefaultKeepAlive(true);
    Results read;
    network().RequestGetAds(read.Catch(), 3);
    // No frame has run since the call, so the switch happens inside RequestGetAds itself and not
    // when the answer arrives.
    EXPECT_FALSE(engine::WebRequest::DefaultKeepAlive()) << "switched off before it is sent";
    ASSERT_TRUE(RunUntil([&read] { return read.called; }));
    EXPECT_EQ(Only("/v1/ads", "GET").target, "/v1/ads?session=" + token + "&ads_id=3");
    const json::value payload = json::parse(read.TextAt(0));
    // ad_id sits at the top level here: the caller is given the payload alone, without the
    // envelope's code and msg.
    EXPECT_EQ(payload.at("ad_id"), 3) << "the payload as its JSON text";
    EXPECT_EQ(payload.at("watch_cnt"), 0);
    // A successful answer does not turn the default on again.
    EXPECT_FALSE(engine::WebRequest::DefaultKeepAlive());

    game.FailNext("GET", "/v1/ads", 48001);
    Results refused;
    network().RequestGetAds(refused.Catch(), 3);
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_FALSE(refused.called);
    // The default was off before this request, so only the handling of the refusal can have turned
    // it on.
    EXPECT_TRUE(engine::WebRequest::DefaultKeepAlive());
}

// Asks for the reward three times on one day: before attending, after attending, and once more
// after it was taken. Only the second request may reach its callback.
TEST_F(Rows, AttendanceRewardIsTakenOnceADayAfterTheDayIsAttended) {
    game.SetNow("2026-12-26 10:00:00");
    bool early = false;
    network().RequestAttendanceRewardReceive([&early] { early = true; });
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; })) << "today not attended yet";
    EXPECT_FALSE(early);
    // The notice has to be closed here. Otherwise the last wait of this test would find this old
    // popup and pass before the third request was answered.
    ConfirmNotice();

    Results sheet;
    // The attendance is queued ahead of the reward request and not waited for, so the reward is
    // granted only if the two are handled in the order they were sent.
    network().RequestAttendance(sheet.Catch());
    bool taken = false;
    network().RequestAttendanceRewardReceive([&taken] { taken = true; });
    ASSERT_TRUE(RunUntil([&taken] { return taken; }));
    EXPECT_EQ(Received("/v1/attendance").back().body, R"({"session":")" + token + R"("})");

    bool again = false;
    // The day is attended now, so this refusal can only come from the reward having been taken
    // already.
    network().RequestAttendanceRewardReceive([&again] { again = true; });
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_FALSE(again);
}

// Id 31 is owned and 99 is not. If the owned ids were stored and the others skipped, placed_deco
// would hold 31, but it must stay null.
TEST_F(Rows, ADecorationListWithAnUnownedIdIsRefusedWhole) {
    Table("user_deco", R"([{"avaliable_type": 1, "deco_item_id": 31}])");
    Results put;
    network().RequestPutDecoration({31, 99}, put.Catch());
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_FALSE(put.called);
    EXPECT_TRUE(game.UserValue(kMina, "placed_deco").is_null());
}

// A player without a club is refused on the board, as the table above shows, so Mina founds one
// first and posts with the id the founding returns.
TEST_F(Rows, AMemberPostsOnTheClubBoard) {
    Results created;
    network().RequestPostClub(created.Catch(), "Poppy", true, true, 2, 7, "KR", {{1, 2}});
    ASSERT_TRUE(RunUntil([&created] { return created.called; }));
    // The id is known only from the callback's first item, so the post cannot be queued before the
    // club's answer has arrived.
    const int club = Item<int>(created, 0);
    Results posted;
    network().RequestPostClubBoard("Hello, club", club, posted.Catch());
    ASSERT_TRUE(RunUntil([&posted] { return posted.called; }));
    // The founding's record line, then the post.
    const std::vector<ServerBoardData>& board = Item<RecvBoardData>(posted, 0).board_data;
    // An ASSERT, since the two entries are read by index below.
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0].msg_type, 0);
    EXPECT_EQ(board[1].msg, "Hello, club");
    EXPECT_EQ(board[1].user_id, kMina);
    // The type is what separates a player's post from the record line, which has type 0.
    EXPECT_NE(board[1].msg_type, 0);

    Results read;
    network().RequestGetClubBoard(read.Catch(), club);
    ASSERT_TRUE(RunUntil([&read] { return read.called; }));
    // A separate read gives the same two entries, so the post was stored and not merely echoed in
    // the answer to it.
    EXPECT_EQ(Item<RecvBoardData>(read, 0).board_data.size(), 2u);
}

// The session in the query still names the player who asks, while target_user_id names the diary's
// owner.
TEST_F(Rows, AnotherPlayersDiaryIsAskedForByItsOwner) {
    Results other;
    network().RequestOtherDiaryData(kTester, 0, 1, other.Catch());
    ASSERT_TRUE(RunUntil([&other] { return other.called; }));
    EXPECT_EQ(Only("/v1/diary", "GET").target, "/v1/diary?session=" + token + "&target_user_id=" +
                                                   kTester + "&get_type=O&d_type=1&at=0&init_yn=N");
    const json::value payload = json::parse(other.TextAt(0));
    EXPECT_FALSE(payload.as_object().contains("trend_diary")) << "another's diary, no feed";

    Results unknown;
    // An id with no account opens the notice and drops the callback, so a caller must not count on
    // being called back.
    network().RequestOtherDiaryData("9999999999999", 0, 1, unknown.Catch());
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_FALSE(unknown.called);
}

// The file may change the chat address and nothing else. Its result always reaches the caller here
// as a bool, unlike a refused game request, whose callback is dropped.
TEST_F(Rows, TheServerAddressFileGivesOnlyAChatAddress) {
    const std::string apiBefore = network().apiUri_v1;
    // Emptied first, so an address found afterwards can only have come from the file.
    network().chatUri.clear();
    Results read;
    network().RequestServerAPI(read.Catch());
    ASSERT_TRUE(RunUntil([&read] { return read.called; }));
    EXPECT_TRUE(Item<bool>(read, 0));
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and not for the text anywhere in the address.
    EXPECT_EQ(network().chatUri.rfind("ws://127.0.0.1:", 0), 0u) << network().chatUri;
    // The two placeholders must arrive unfilled, as part of the stored address.
    EXPECT_NE(network().chatUri.find("/ws/{0}/{1}"), std::string::npos);
    EXPECT_EQ(network().apiUri_v1, apiBefore) << "the file's server is not taken";

    // A chat address that is no WebSocket address, and a file that is no JSON, change nothing.
    const std::string file = network().tableUri.substr(server.BaseUrl().size()) + "/uri.json";
    const std::string kept = network().chatUri;
    // The first body is valid JSON with an address of the wrong scheme and the second is not JSON
    // at all. Both must end in the same way.
    for (const char* body :
         {R"({"server": "http://elsewhere", "chat": "http://elsewhere/x"})", "<html>busy</html>"}) {
        SCOPED_TRACE(body);
        devserver::HttpResponse answer;
        answer.body = body;
        game.FailNextHttp("GET", file, answer);
        Results refused;
        network().RequestServerAPI(refused.Catch());
        ASSERT_TRUE(RunUntil([&refused] { return refused.called; }));
        EXPECT_FALSE(Item<bool>(refused, 0));
        EXPECT_EQ(network().chatUri, kept);
    }
    EXPECT_TRUE(Logged("server address file unread"));
}

// Both handlers are called directly with the message text, so no request is sent. They must take
// the same addresses and differ only in the line they log on a refusal.
TEST_F(Rows, AServerStateOrAssetInfoMessageGivesOnlyAWebSocketChatAddress) {
    const std::string apiBefore = network().apiUri_v1;
    const std::string kept = "ws://127.0.0.1:1/ws/{0}/{1}";
    struct Case {
        const char* received;
        const char* chatUri;  // null: the address held before stays
    };
    // The scheme has to stand at the very start, so an address with a leading space is refused and
    // not trimmed. A number, an array and text that is no JSON must be refused without an
    // exception.
    const Case cases[] = {
        {R"({"server": "http://elsewhere", "chat": "wss://chat.example/ws/{0}/{1}"})",
         "wss://chat.example/ws/{0}/{1}"},
        {R"({"chat": "ws://10.0.0.2:7000/ws/{0}/{1}"})", "ws://10.0.0.2:7000/ws/{0}/{1}"},
        {R"({"chat": "https://elsewhere/ws"})", nullptr},
        {R"({"chat": "file:///data/chat"})", nullptr},
        {R"({"chat": " ws://leading.space"})", nullptr},
        {R"({"chat": 7})", nullptr},
        {R"(["ws://in.an.array"])", nullptr},
        {"<html>busy</html>", nullptr},
    };
    using Receive = bool (NetworkManager::*)(const std::string&);
    // Pairs each handler with its own log line, which also serves as the trace text when a case
    // fails.
    const std::pair<Receive, const char*> handlers[] = {
        {&NetworkManager::ReceiveServerState, "server state unread"},
        {&NetworkManager::ReceiveAssetInfo, "asset info unread"}};
    for (const auto& [receive, refusal] : handlers) {
        SCOPED_TRACE(refusal);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.received);
            // Put back before each case, because an accepted case replaces it and the next refused
            // one is compared with this value.
            network().chatUri = kept;
            // The return value tells whether the address was taken, so it must agree with whether
            // the case names a new one.
            EXPECT_EQ((network().*receive)(c.received), c.chatUri != nullptr);
            EXPECT_EQ(network().chatUri, c.chatUri != nullptr ? c.chatUri : kept);
        }
        EXPECT_TRUE(Logged(refusal));
    }
    EXPECT_EQ(network().apiUri_v1, apiBefore) << "a message's server is not taken";
}

// The handlers are called by hand with an answer's text. True means the answer was dealt with,
// even when it carries an error code, and false means it could not be read.
TEST_F(Rows, TheNicknameSearchsHandlerAnswersAsTheSearchs) {
    const std::string found = R"({"code":0,"msg":{"user_detail":[{"user_id":"7"}]}})";
    for (const NetworkManager::ParamHandler& handler :
         {NetworkManager::RecvDiarySearch(), NetworkManager::RecvDiaryUserSearch()}) {
        Results read;
        EXPECT_TRUE(handler("null", found, read.Catch()));
        EXPECT_EQ(read.TextAt(0), found) << "the answer as it came";

        Results refused;
        // The error is handled by opening the notice, so the handler returns true although the
        // caller hears nothing.
        EXPECT_TRUE(handler("null", R"({"code":25001,"msg":""})", refused.Catch()));
        EXPECT_FALSE(refused.called);
        ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
        // Closed so that the second handler's wait cannot be met by the first handler's notice.
        ConfirmNotice();

        Results unread;
        EXPECT_FALSE(handler("null", "<html>busy</html>", unread.Catch()))
            << "an unreadable answer is the transport's failure";
        EXPECT_FALSE(unread.called);
    }
}

// ---- the player-data fills of the same answers ----

TEST_F(Rows, TempleRecordsFromAnArrayAreWholeNewRecords) {
    // Holds values in just the fields that the new record leaves out, so that any value carried
    // over would show.
    ServerTempleGirlData held;
    held.temple_girl_id = 2;
    held.level = 7;
    held.total_exp = 900;
    held.new_mark = "Y";
    Data().serverTempleGirlDataDic[2] = held;
    ServerTempleGirlData other;
    other.temple_girl_id = 4;
    other.level = 2;
    Data().serverTempleGirlDataDic[4] = other;

    Data().SetTempleGirlServerData(json::parse(
        R"({"code": 0, "msg": [{"temple_girl_id": 2, "is_open": "Y", "current_exp": "15"},
                               {"temple_girl_id": 5, "is_open": "y", "level": 1}]})"));
    const auto& girls = Data().serverTempleGirlDataDic;
    const ServerTempleGirlData& two = girls.at(2);
    EXPECT_TRUE(two.is_open);
    // The answer sends this number as the string "15", which the fill has to convert.
    EXPECT_EQ(two.current_exp, 15);
    EXPECT_EQ(two.level, 0) << "not kept from the earlier record";
    EXPECT_EQ(two.total_exp, 0);
    EXPECT_EQ(two.new_mark, "") << "the red dot is not read";
    EXPECT_FALSE(girls.at(5).is_open) << "only \"Y\" opens";
    EXPECT_EQ(girls.at(4).level, 2) << "a girl the array leaves out keeps hers";
}

// Three fills that are too small for tests of their own: the academy's points, the diary's rewards
// and a diary answer.
TEST_F(Rows, SmallAcademyAndDiaryFills) {
    Data().serverAcademyData.winning_crown = 4;
    // Only the first entry counts: "12" is converted to 12 and the 1 of the second entry is
    // ignored.
    Data().InitAcademyWinningPoint(
        json::parse(R"([{"winning_crown": "12"}, {"winning_crown": 1}])"));
    EXPECT_EQ(Data().serverAcademyData.winning_crown, 12);
    Data().InitAcademyWinningPoint(json::parse("[]"));
    // An empty array leaves the earlier 12 in place and does not reset it to 0.
    EXPECT_EQ(Data().serverAcademyData.winning_crown, 12);
    EXPECT_FALSE(Data().GetHasPlayedCurrentTopic());

    Data().InitUserDiaryRewardData(json::parse(
        R"({"code": 0, "msg": {"user_favorite_reward": [
              {"id": 3, "f_id": 2, "favorite_reward_id": 40, "reward_take_yn": "Y",
               "reward_yn": "N"}],
            "user_favorite_reward_data": [{"id": 9}, {"id": 10}]}})"));
    // The answer has one entry under user_favorite_reward and two under user_favorite_reward_data,
    // so the size tells which key was read.
    ASSERT_EQ(Data().diaryRewardDataList.size(), 1u) << "its own key, not the payload's";
    EXPECT_EQ(Data().diaryRewardDataList[0].favorite_reward_id, 40);
    // reward_take_yn gives the accepted flag and reward_yn the received one. The row sets them
    // differently so that a swap would fail.
    EXPECT_TRUE(Data().diaryRewardDataList[0].isAcceptedReward);
    EXPECT_FALSE(Data().diaryRewardDataList[0].isReceivedReward);

    Data().currentDiaryPageDetailData = DiaryPageDetailData{};
    // Answers are numbered from 1: number 2 lands at index 1, the list grows to reach it, and the
    // unanswered first place is filled with an empty string.
    Data().SetDiaryAnswer(2, 35);
    EXPECT_EQ(Data().currentDiaryPageDetailData.answerList, (std::vector<std::string>{"", "35"}));
}

}  // namespace
}  // namespace featuretest
