// Answers read into records: a payload that does not read leaves the stored state as it was and
// says so, once, naming the fill.

#include <functional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "player_fixture.h"

namespace playertest {
namespace {

namespace json = boost::json;

class Answers : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) {
                errors.emplace_back(line);
            }
        });
    }
    void TearDown() override {
        engine::Log::SetSink({});
        PlayerTest::TearDown();
    }

    std::vector<std::string> errors;
};

struct BrokenAnswer {
    const char* fill;
    std::function<void(DataManager&)> hold;  // what the store holds before
    std::function<void(DataManager&, const json::value&)> apply;
    std::function<bool(const DataManager&)> kept;
};

TEST_F(Answers, AnEnvelopeWithoutItsPayloadChangesNothing) {
    const std::vector<BrokenAnswer> cases = {
        {"SetFriendData", [](DataManager& d) { d.friendHeartSendData[7] = 2; },
         [](DataManager& d, const json::value& v) { d.SetFriendData(v); },
         [](const DataManager& d) { return d.friendHeartSendData.size() == 1; }},
        {"InitServerEventQuizData",
         [](DataManager& d) { d.serverEventQuizData.emplace().freeCnt = 3; },
         [](DataManager& d, const json::value& v) { d.InitServerEventQuizData(v); },
         [](const DataManager& d) {
             return d.serverEventQuizData && d.serverEventQuizData->freeCnt == 3;
         }},
        {"InitPurchaseHistory", [](DataManager& d) { d.serverPurchaseHistoryDic[5] = 1; },
         [](DataManager& d, const json::value& v) { d.InitPurchaseHistory(v); },
         [](const DataManager& d) { return d.serverPurchaseHistoryDic.size() == 1; }},
        {"InitServerUserClubLeaverByUserData",
         [](DataManager& d) { d.serverUserClubLeaver.emplace(); },
         [](DataManager& d, const json::value& v) { d.InitServerUserClubLeaverByUserData(v); },
         [](const DataManager& d) { return d.serverUserClubLeaver.has_value(); }},
        {"InitUserTempleGirl", [](DataManager& d) { d.serverTempleGirlDataDic[1].level = 4; },
         [](DataManager& d, const json::value& v) { d.InitUserTempleGirl(v); },
         [](const DataManager& d) { return d.serverTempleGirlDataDic.at(1).level == 4; }},
    };
    for (const json::value& broken :
         {json::parse(R"({"code": 0})"), json::parse(R"({"msg": 5})")}) {
        for (const BrokenAnswer& c : cases) {
            Data().Init();
            errors.clear();
            c.hold(Data());
            c.apply(Data(), broken);
            EXPECT_TRUE(c.kept(Data())) << c.fill << " with " << json::serialize(broken);
            ASSERT_EQ(errors.size(), 1u) << c.fill;
            EXPECT_NE(errors[0].find(c.fill), std::string::npos) << errors[0];
        }
    }
}

}  // namespace
}  // namespace playertest
