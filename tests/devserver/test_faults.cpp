// The stand-in's failure kinds over real loopback: what each makes of a route's answer and of a
// served file, whether the route ran, that a one-shot is spent by one request, and that chaos
// draws the same failures from the same seed.

#include <gtest/gtest.h>

#include <atomic>
#include <boost/json.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "devserver/faults.h"
#include "devserver/server.h"
#include "sync_client.h"

namespace {

namespace fs = std::filesystem;
namespace json = boost::json;
using devserver::Fault;

// The answer holds one member of each JSON kind, so the WrongTypes row can show what each turns
// into: the string and the null become 7, the number "seven", the boolean "yes", the array an
// object and the object an array.
constexpr const char* kAnswer =
    R"({"code":0,"msg":{"name":"Mina","count":3,"flag":true,"rows":[1],"sub":{"a":1},"none":null}})";

class FaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's real name over the six X's in place, so it needs a writable
        // string, and root_ may take the path only after the call.
        std::string pattern = (fs::temp_directory_path() / "devserver-faults-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        std::ofstream(root_ / "version.json") << R"({"major_version":1,"minor_version":2})";
        std::ofstream(root_ / "tables.zip", std::ios::binary) << std::string("PK\3\4abcdefgh", 12);
        server_.ServeFolder("/table", root_);
        server_.Route("POST", "/v1/thing", [this](const devserver::HttpRequest&) {
            // Counts real runs of the route, which is how a test tells a failure made in place of
            // the route from one made out of the route's answer.
            ++ran_;
            devserver::HttpResponse response;
            response.body = kAnswer;
            return response;
        });
        // The filter is handed the answer as a function and not as a finished response. The plan
        // can therefore fail a request without calling it, and the route then does not run.
        server_.SetAnswerFilter(
            [this](const devserver::HttpRequest& request,
                   const std::function<devserver::HttpResponse()>& answer) {
                return plan_.Filter(request, answer);
            });
        // The NoAnswer row checks against these 300 ms, and the ErrorCode checks expect this 9, so
        // a change here has to be made there too.
        plan_.SetSettings({.errorCode = 9, .noAnswerMs = 300});
        ASSERT_TRUE(server_.Start());
    }
    void TearDown() override {
        // The server goes first, since it serves files out of the folder removed next and its
        // handlers use this fixture's members.
        server_.Stop();
        fs::remove_all(root_);
    }

    devtest::Reply Post() { return devtest::Fetch(server_.Port(), "POST", "/v1/thing", "{}"); }
    devtest::Reply Get(const std::string& target) {
        return devtest::Fetch(server_.Port(), "GET", target);
    }

    fs::path root_;
    devserver::Server server_;
    devserver::FaultPlan plan_;
    std::atomic<int> ran_{0};
};

TEST_F(FaultTest, EachKindSpoilsARouteAnswerOnceAndOnlyThePayloadKindsRunTheRoute) {
    struct Row {
        Fault fault;
        bool answered;  // an HTTP answer came at all
        int status;
        const char* body;  // exact, or null when it is not JSON
        bool routeRan;
    };
    // Only the two payload kinds need a real answer to spoil, so only they run the route. Both
    // leave "code" at 0 and touch just what is under "msg", so the client sees a success whose
    // payload is wrong.
    const std::vector<Row> rows = {
        {Fault::ErrorCode, true, 200, R"({"code":9,"msg":""})", false},
        {Fault::Http500, true, 500, R"({"error":"internal server error","path":"/v1/thing"})",
         false},
        {Fault::Dropped, false, 0, nullptr, false},
        {Fault::NoAnswer, false, 0, nullptr, false},
        {Fault::NotJson, true, 200, nullptr, false},
        {Fault::KeysMissing, true, 200, R"({"code":0,"msg":{}})", true},
        {Fault::WrongTypes, true, 200,
         R"({"code":0,"msg":{"name":7,"count":"seven","flag":"yes","rows":{"x":1},"sub":[1,2],"none":7}})",
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(devserver::FaultName(row.fault)));
        // Each kind's name must lead back to the same kind. The last line of the test covers the
        // other side, a name that belongs to none.
        EXPECT_EQ(devserver::FaultNamed(devserver::FaultName(row.fault)), row.fault);
        // Read anew for each row, because the follow-up request at the end of a round runs the
        // route as well and the counter is not reset.
        const int before = ran_;
        plan_.FailNext("POST", "/v1/thing", row.fault);
        const auto start = std::chrono::steady_clock::now();
        const devtest::Reply failed = Post();
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(!failed.error, row.answered) << failed.error.message();
        if (row.answered) {
            EXPECT_EQ(failed.status, row.status);
            if (row.body != nullptr) {
                // Both sides are parsed before comparing, so key order and spacing do not matter.
                EXPECT_EQ(json::parse(failed.body), json::parse(row.body)) << failed.body;
            } else {
                json::error_code error;
                // This overload reports a parse failure through the error code instead of
                // throwing, and here the failure is the expected outcome.
                json::parse(failed.body, error);
                EXPECT_TRUE(error) << failed.body;
            }
        }
        if (row.fault == Fault::NoAnswer) {
            EXPECT_GE(took, std::chrono::milliseconds(300)) << "held back before the close";
        }
        // Has to come before the follow-up request, which runs the route itself and would add one
        // to the difference.
        EXPECT_EQ(ran_ - before, row.routeRan ? 1 : 0);
        // Spent: the next request has the route's own answer.
        const devtest::Reply next = Post();
        EXPECT_EQ(next.status, 200);
        EXPECT_EQ(next.body, kAnswer);
    }
    EXPECT_FALSE(devserver::FaultNamed("slow"));
}

TEST_F(FaultTest, FilesFailAsRoutesDoAndAnArchiveIsCutShort) {
    plan_.FailNext("GET", "/table/version.json", Fault::KeysMissing);
    // A file has no code and "msg" around its content, so KeysMissing empties the whole document,
    // where a route's answer keeps its "code".
    EXPECT_EQ(Get("/table/version.json").body, "{}");
    plan_.FailNext("GET", "/table/version.json", Fault::WrongTypes);
    EXPECT_EQ(json::parse(Get("/table/version.json").body),
              json::parse(R"({"major_version":"seven","minor_version":"seven"})"));
    plan_.FailNext("GET", "/table/tables.zip", Fault::KeysMissing);
    // An archive has no keys to remove, so the same kind cuts it in half: 6 of the 12 bytes
    // written in SetUp are left.
    EXPECT_EQ(Get("/table/tables.zip").body, std::string("PK\3\4ab", 6));
    plan_.FailNext("GET", "/table/tables.zip", Fault::Http500);
    EXPECT_EQ(Get("/table/tables.zip").status, 500);
    // Keyed by method and path: a query does not matter, another path is not hit.
    plan_.FailNext("GET", "/table/version.json", Fault::ErrorCode);
    // The full 12 bytes show that the failure planned for version.json did not hit this path. It
    // is still waiting for the next request.
    EXPECT_EQ(Get("/table/tables.zip").body.size(), 12u);
    EXPECT_EQ(Get("/table/version.json?v=3").body, R"({"code":9,"msg":""})");
    EXPECT_EQ(Get("/table/version.json").body, R"({"major_version":1,"minor_version":2})");
    // The one after the skipped ones.
    plan_.FailNext("GET", "/table/version.json", Fault::Http500, 2);
    // The 2 lets two matching requests pass, so the statuses run 200, 200, 500 and then 200 again
    // once the failure is spent.
    EXPECT_EQ(Get("/table/version.json").status, 200);
    EXPECT_EQ(Get("/table/version.json").status, 200);
    EXPECT_EQ(Get("/table/version.json").status, 500);
    EXPECT_EQ(Get("/table/version.json").status, 200);
    // Forgotten when cleared.
    plan_.FailNext("GET", "/table/version.json", Fault::Http500);
    plan_.ClearPending();
    EXPECT_EQ(Get("/table/version.json").status, 200);
}

TEST_F(FaultTest, ChaosFailsASeededFractionTheSameWayEachTime) {
    // Plays 120 requests, alternating between the route and the file, and notes what the client
    // saw of each. Setting the seed at the start restarts the draws, which is what makes two plays
    // comparable.
    const auto play = [this](std::uint64_t seed, double fraction) {
        plan_.SetChaos(seed, fraction);
        std::vector<std::string> outcomes;
        for (int i = 0; i < 120; ++i) {
            const devtest::Reply reply = i % 2 == 0 ? Post() : Get("/table/version.json");
            // A request without an HTTP answer is noted as "-", so a dropped one and an unanswered
            // one look alike here.
            outcomes.push_back(reply.error ? "-" : std::to_string(reply.status) + reply.body);
        }
        plan_.SetChaos(0, 0.0);
        return outcomes;
    };
    // The 300 ms of SetUp would be waited out at each NoAnswer drawn in the plays below, so the
    // wait is cut to 1 ms.
    plan_.SetSettings({.errorCode = 9, .noAnswerMs = 1});
    const std::vector<std::string> first = play(7, 0.3);
    const size_t injected = plan_.ChaosInjected().size();
    // A fraction of 0.3 of 120 requests is 36 on average. The bounds of 18 and 54 leave room for
    // the spread of the draws.
    EXPECT_GT(injected, 120 * 0.15);
    EXPECT_LT(injected, 120 * 0.45);
    std::map<Fault, int> kinds;
    for (const auto& one : plan_.ChaosInjected()) {
        ++kinds[one.fault];
        EXPECT_TRUE(one.path == "/v1/thing" || one.path == "/table/version.json") << one.path;
    }
    EXPECT_GE(kinds.size(), 5u) << "drawn from every kind";

    EXPECT_EQ(play(7, 0.3), first) << "the same seed, the same failures";
    // The list of injected failures is not emptied by SetChaos, so a second identical play doubles
    // it.
    EXPECT_EQ(plan_.ChaosInjected().size(), 2 * injected);
    EXPECT_NE(play(8, 0.3), first);
    const size_t before = plan_.ChaosInjected().size();
    play(7, 0.0);
    EXPECT_EQ(plan_.ChaosInjected().size(), before) << "a fraction of 0 is no chaos";

    // A one-shot comes first and draws nothing.
    plan_.SetChaos(7, 1.0);
    plan_.FailNext("POST", "/v1/thing", Fault::ErrorCode);
    // At a fraction of 1.0 a request left to chaos would have been added to the list, so the
    // unchanged count below shows that the one-shot was used without a draw.
    EXPECT_EQ(Post().body, R"({"code":9,"msg":""})");
    EXPECT_EQ(plan_.ChaosInjected().size(), before);
}

}  // namespace
