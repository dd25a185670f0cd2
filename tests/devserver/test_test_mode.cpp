// The testers' requests of the stand-in are answered only when it was started with its test
// option: a stand-in started as the player's server refuses each of them and changes nothing.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "seeded_api.h"

namespace devtest {
namespace {

namespace json = boost::json;

constexpr const char* kUser = "2024030100001";
constexpr int kQaToolsOff = 9900;

class TestModeRoutes : public SeededApi {
protected:
    struct Call {
        const char* method;
        std::string target;
        std::string body;
    };
    std::vector<Call> Calls(const std::string& token) const {
        return {
            {"GET", "/v1/favor/getUserFavor?session=" + token, ""},
            {"PUT", std::string("/v1/user/") + kUser,
             json::serialize(json::object{{"session", token}, {"coin", 999999}})},
        };
    }
    json::value Coins() const { return api.User(kUser)->at("coin"); }
};

TEST_F(TestModeRoutes, AreRefusedUnlessTheStandInWasStartedForTesters) {
    const std::string token = api.OpenSession(kUser);
    const json::value coins = Coins();
    for (const Call& call : Calls(token)) {
        EXPECT_EQ(Answer(call.method, call.target, call.body).at("code").as_int64(), kQaToolsOff)
            << call.method << ' ' << call.target;
    }
    EXPECT_EQ(Coins(), coins) << "a refused tester's request changed the account";

    api.SetQaTools(true);
    for (const Call& call : Calls(token)) {
        EXPECT_EQ(Answer(call.method, call.target, call.body).at("code").as_int64(), 0)
            << call.method << ' ' << call.target;
    }
    EXPECT_EQ(Coins().to_number<std::int64_t>(), 999999);
}

}  // namespace
}  // namespace devtest
