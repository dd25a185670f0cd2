// The handler builder's options against the stand-in, one request of each kind: when the mission
// hub reads the answer, whether an error code shows the popup, what the error action does and
// when, a code taken as an answer, and an answer that cannot be read.

#include <functional>
#include <vector>

#include "net_fixture.h"
#include "player/DataManager.h"

namespace nettest {
namespace {

// The answers in this file carry no mission data, so the mission hub logs this text when it reads
// one. Counting the line therefore counts the hub's reads.
constexpr const char* kNoMissions = "mission_data is null";

// Sets only the body and leaves the rest of the response at its defaults, so a row's outcome
// depends on what the body says.
devserver::HttpResponse Answer(std::string body) {
    devserver::HttpResponse response;
    response.body = std::move(body);
    return response;
}
// Code(7) gives the body {"code": 7, "msg": {}}: a readable answer with an empty payload.
devserver::HttpResponse Code(int code) {
    return Answer(R"({"code": )" + std::to_string(code) + R"(, "msg": {}})");
}

// One request, the answer it is given, and what must follow from it. The fields from called
// onwards are expectations, which the test compares once the request has settled.
struct Row {
    const char* name;
    const char* method;
    const char* path;
    devserver::HttpResponse answer;
    std::function<void(NetworkManager& network, const NetworkManager::ParamCallBack& callBack)>
        send;
    bool called;
    // The first result, when the row checks one: an int, a bool or nothing at all.
    std::optional<std::any> first;
    const char* notice;     // the popup's text, or nullptr when none opens
    // Compared only in rows where the callback runs, as is missionsAtCallBack.
    bool noticeAtCallBack;  // the popup was up when the callback ran
    // How often the mission hub read the answer before the callback ran, and in all.
    int missionsAtCallBack;
    // Read together with the count above it: 1 and 1 means the hub read the answer before the
    // callback, 0 and 1 after it, 0 and 0 not at all.
    int missions;
    // A state the row's error path changes; empty for none.
    std::function<bool()> holds = {};
};

// GoogleTest finds this function by the argument's type and prints the name in its messages;
// without it a row would be shown as raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// Must stay the same number as the 9 the two contents rows pass to the request, or their checks
// would look at another entry.
constexpr auto kGate = static_cast<eLimitedContents>(9);

// The table is built before main runs, so the rows reach the singletons only inside their lambdas,
// which run during the test.
const Row kRows[] = {
    {"WithoutMissionUpdate", "GET", "/v1/new_mark", Code(0),
     [](NetworkManager& network, const NetworkManager::ParamCallBack& callBack) {
         network.RequestNewMarkData(callBack);
     },
     true, std::nullopt, nullptr, false, 0, 0},
    {"MissionUpdateBeforeTheCallBack", "POST", "/v1/chapter/clear", Code(0),
     [](NetworkManager& network, const NetworkManager::ParamCallBack& callBack) {
         network.RequestChapterClear(101, callBack);
     },
     true, std::nullopt, nullptr, false, 1, 1},
    {"MissionUpdateAfterTheCallBack", "POST", "/v1/friend/heart", Code(0),
     [](NetworkManager& network, const NetworkManager::ParamCallBack& callBack) {
         // This request takes a callback without arguments, so it is wrapped to pass an empty
         // list. The row can tell that it ran, but has no first result to check.
         network.RequestHeartSendToFriend("2024030100002", [callBack] { callBack({}); });
     },
     true, std::nullopt, nullptr, false, 0, 1},
    {"AnErrorCodeHasNoMissionUpdateAndDropsTheCallBack", "POST", "/v1/chapter/clear", Code(7),
     [](NetworkManager& network, const NetworkManager::ParamCallBack& callBack) {
         // The same request as in MissionUpdateBeforeTheCallBack; only the code differs, so the
         // lost callback and the missing mission read are due to the 7.
         network.RequestChapterClear(101, callBack);
     },
     false, std::nullopt, "Not allowed now.", false, 0, 0},
    {"NoPopupTheCallBackHearsFalse", "GET", "/v1/account", Code(7),
     [](NetworkManager& network, const NetworkManager::ParamCallBack& callBack) {
         network.RequestAccountCheck(callBack);
     },
     true, std::any(false), nullptr, false, 0, 0},
    {"TheCallBackHearsTheCodeAfterThePopup", "POST", "/v1/transcode", Code(7),
     [](NetworkManager& network, const NetworkManager::ParamCallBack& callBack) {
         // This row and the next both hear 7 and both end with the popup. They differ in
         // noticeAtCallBack: here it is already open when the callback runs, there it is not yet.
         network.RequestGetAccountRestoreCode(callBack);
     },
     true, std::any(7), "Not allowed now.", true, 0, 0},
    {"TheCallBackHearsTheCodeBeforeThePopup", "POST", "/v1/session", Code(7),
     [](NetworkManager& network, const NetworkManager::ParamCallBack& callBack) {
         network.NewSession(PlatformManager::EPlatform::Guest, "", callBack, false);
     },
     true, std::any(7), "Not allowed now.", false, 0, 0},
    {"AnAcceptedCodeIsAnAnswerWithoutPopup", "POST", "/v1/checksum/wear", Code(10001),
     [](NetworkManager& network, const NetworkManager::ParamCallBack& callBack) {
         // Code 10001 reaches the callback as false with no popup, as this request counts it among
         // its answers.
         network.RequestPostChecksumWear(callBack, 12345);
     },
     true, std::any(false), nullptr, false, 0, 0},
    {"AnErrorCodeRunsTheRequestsOwnStep", "PUT", "/v1/contents", Code(7),
     [](NetworkManager& network, const NetworkManager::ParamCallBack& callBack) {
         // Opened first so that the error step has something to close; holds then passes only if
         // isOpen went back to false.
         DataManager::Instance().LimitedContentsServerData[kGate].isOpen = true;
         network.RequestContentsRequirementCondition(9, callBack);
     },
     false, std::nullopt, "Not allowed now.", false, 0, 0,
     [] { return !DataManager::Instance().LimitedContentsServerData.at(kGate).isOpen; }},
    {"AnUnreadableAnswerRunsItToo", "PUT", "/v1/contents", Answer("<html>busy</html>"),
     [](NetworkManager& network, const NetworkManager::ParamCallBack& callBack) {
         // The body is not JSON, so there is no code to read, yet the request's own step runs as
         // it does for code 7. Only the popup's text differs.
         DataManager::Instance().LimitedContentsServerData[kGate].isOpen = true;
         network.RequestContentsRequirementCondition(9, callBack);
     },
     false, std::nullopt, "Could not connect to the server.", false, 0, 0,
     [] { return !DataManager::Instance().LimitedContentsServerData.at(kGate).isOpen; }},
    {"AnUnreadableAnswerDropsTheCallBackOfANoPopupRequest", "GET", "/v1/account",
     Answer(R"({"msg": {}})"),
     [](NetworkManager& network, const NetworkManager::ParamCallBack& callBack) {
         // The body is valid JSON but has no code, which counts as unreadable. The same request
         // stays quiet and hears false for code 7, but here the popup opens and the callback is
         // dropped.
         network.RequestAccountCheck(callBack);
     },
     false, std::nullopt, "Could not connect to the server.", false, 0, 0},
};

class HandlerOption : public NetTest, public ::testing::WithParamInterface<Row> {};

// Sends the row's request, records the state at the moment of the callback, and compares that and
// the final state with the row.
TEST_P(HandlerOption, GivesTheCallBackThePopupAndTheMissionUpdateOfItsRow) {
    const Row& row = GetParam();
    SignIn(kMina);
    game.FailNextHttp(row.method, row.path, row.answer);
    // Has to follow SignIn, so that lines logged while signing in are not counted as the row's.
    lines.clear();
    Results results;
    // These two are filled inside the callback, because the order of popup, mission read and
    // callback can no longer be told once everything has settled.
    bool noticeAtCallBack = false;
    int missionsAtCallBack = 0;
    // What was on screen and in the log when the callback ran.
    row.send(network(), [&](const ParameterArray& items) {
        results.called = true;
        results.items = items;
        noticeAtCallBack = Notice() != nullptr;
        missionsAtCallBack = static_cast<int>(CountLogged(kNoMissions));
    });
    // Rows that expect no callback or no popup prove something only after the request has fully
    // ended.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(results.called, row.called);
    if (row.first) {
        ASSERT_FALSE(results.items.empty());
        // The pointer form of any_cast gives null for another type, and the else branch then takes
        // the value as a bool. A row with a third type would throw there.
        if (const int* code = std::any_cast<int>(&*row.first)) {
            ASSERT_NE(results.At<int>(0), nullptr);
            EXPECT_EQ(*results.At<int>(0), *code);
        } else {
            ASSERT_NE(results.At<bool>(0), nullptr);
            EXPECT_EQ(*results.At<bool>(0), std::any_cast<bool>(*row.first));
        }
    }
    if (row.notice != nullptr) {
        EXPECT_EQ(NoticeText(), row.notice);
    } else {
        EXPECT_EQ(Notice(), nullptr) << NoticeText();
    }
    // Without a callback the two recorded values are still their starting ones and say nothing.
    if (row.called) {
        EXPECT_EQ(noticeAtCallBack, row.noticeAtCallBack);
        EXPECT_EQ(missionsAtCallBack, row.missionsAtCallBack);
    }
    EXPECT_EQ(static_cast<int>(CountLogged(kNoMissions)), row.missions);
    if (row.holds) {
        EXPECT_TRUE(row.holds());
    }
}

// The row's name becomes part of the test's name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, HandlerOption, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

// A code-0 answer whose payload is no record: what the request stores stays as it was, one error
// line names the record, and the caller still hears an empty one.
struct StoringRow {
    const char* method;
    const char* path;
    std::function<void(NetworkManager& network, const NetworkManager::ParamCallBack& callBack)>
        send;
    // Puts a recognisable value into the store before the request; kept then tells whether it is
    // still there.
    std::function<void(DataManager& data)> hold;
    std::function<bool(const DataManager& data)> kept;
};

class PayloadTest : public NetTest {};

// Sends three requests, with two unusable payloads for each. The code is 0 both times, so the
// request counts as answered and the callback runs; only the storing is skipped.
TEST_F(PayloadTest, AnUnreadablePayloadStoresNothingAndSaysSoOnce) {
    const std::vector<StoringRow> rows = {
        {"GET", "/v1/theatre",
         [](NetworkManager& network, const NetworkManager::ParamCallBack& callBack) {
             network.RequestGetTheatre(callBack);
         },
         [](DataManager& d) { d.serverTheatreData.mission_prog_data.assign(1, {}); },
         [](const DataManager& d) { return d.serverTheatreData.mission_prog_data.size() == 1; }},
        {"GET", "/v1/comeback_user",
         [](NetworkManager& network, const NetworkManager::ParamCallBack& callBack) {
             network.RequestGetComebackUser(callBack);
         },
         [](DataManager& d) { d.serverComebackUserData.user_comeback.emplace(); },
         [](const DataManager& d) { return d.serverComebackUserData.user_comeback.has_value(); }},
        {"GET", "/v1/season_pass",
         [](NetworkManager& network, const NetworkManager::ParamCallBack& callBack) {
             network.RequestGetSeasonPass(callBack);
         },
         [](DataManager& d) { d.serverSeasonPassData.emplace().level = 6; },
         [](const DataManager& d) {
             // The level is compared too, because a record replaced by an empty one would still be
             // present.
             return d.serverSeasonPassData && d.serverSeasonPassData->level == 6;
         }},
    };
    SignIn(kMina);
    // The first body has a number where the record belongs, the second has no payload at all.
    for (const char* body : {R"({"code": 0, "msg": 5})", R"({"code": 0})"}) {
        for (const StoringRow& row : rows) {
            // Set again on each pass, so the second body does not depend on what the first one
            // left behind.
            row.hold(DataManager::Instance());
            game.FailNextHttp(row.method, row.path, Answer(body));
            // Cleared on each pass, so the single line expected below belongs to this request
            // alone.
            lines.clear();
            bool called = false;
            row.send(network(), [&](const ParameterArray&) { called = true; });
            ASSERT_TRUE(Settle()) << row.path;
            EXPECT_TRUE(called) << row.path << " " << body;
            EXPECT_TRUE(row.kept(DataManager::Instance())) << row.path << " " << body;
            EXPECT_EQ(CountLogged("the answer"), 1u) << row.path << " " << body;
        }
    }
}

}  // namespace
}  // namespace nettest
