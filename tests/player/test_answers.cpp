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

// The lists whose every row names what it stores: a row that is not an object is no row, where
// it used to become a record of zeros (a skill card of id 0, a wear of id 0).
TEST_F(Answers, ARowThatIsNoObjectIsLeftOut) {
    const auto envelope = [](const char* key, const char* rows) {
        return json::object{{"code", 0},
                            {"msg", json::object{{key, json::parse(rows)}}}};
    };
    struct Case {
        const char* fill;
        std::function<void(DataManager&)> apply;  // two object rows among rows that are not
        std::function<std::size_t(const DataManager&)> count;
    };
    const std::vector<Case> cases = {
        {"InitServerWearData",
         [&](DataManager& d) {
             d.InitServerWearData(
                 envelope("user_wear", R"([5, {"wear_id": 1}, "x", {"wear_id": "2"}, null])"));
         },
         [](const DataManager& d) { return d.ServerWearDataDict.size(); }},
        {"InitMyItems",
         [&](DataManager& d) {
             d.InitMyItems(envelope("user_item", R"([[], {"item_id": 1}, {"item_id": 2}, 0])"));
         },
         [](const DataManager& d) { return d.ServerItemDataDict.size(); }},
        {"InitServerCardData",
         [&](DataManager& d) {
             d.InitServerCardData(envelope("user_skill_card", R"([7, {"id": 1}, {"id": 2}])"));
         },
         [](const DataManager& d) { return d.serverCardDic.size(); }},
        {"InitServerTutorialData",
         [&](DataManager& d) {
             d.InitServerTutorialData(envelope(
                 "user_tutorial_data", R"([{"tutorial_id": 1}, "2", {"tutorial_id": 3}])"));
         },
         [](const DataManager& d) { return d.serverTutorialDataDic.size(); }},
        {"InitUserMailBoxData",
         [](DataManager& d) { d.InitUserMailBoxData(R"([1, {"id": 1}, {"id": "2"}, true])"); },
         [](const DataManager& d) { return d.serverSystemMailItemDataDic.size(); }},
        {"InitServerWorkshopData",
         [&](DataManager& d) {
             d.InitServerWorkshopData(
                 envelope("user_workshop", R"([{"slot_id": 1}, 2, {"slot_id": 3}])"));
         },
         [](const DataManager& d) { return d.serverWorkshopDic.size(); }},
    };
    for (const Case& c : cases) {
        Data().Init();
        c.apply(Data());
        EXPECT_EQ(c.count(Data()), 2u) << c.fill;
    }
    // The cards' row of zeros would have been stored under id 0.
    EXPECT_FALSE(Data().serverCardDic.contains(0));
}

// Content gate ids and collected recharge rewards are whole numbers, sent as numbers or as their
// text, and nothing else.
TEST_F(Answers, StrictNumbersAreWholeNumbersOrTheirText) {
    struct Case {
        const char* sent;
        bool reads;
    };
    const std::vector<Case> cases = {{"7", true},      {"\"7\"", true},  {"-3", true},
                                     {"\"7x\"", false}, {"7.5", false}, {"true", false},
                                     {"\"\"", false},  {"null", false}, {"{}", false}};
    for (const Case& c : cases) {
        Data().Init();
        errors.clear();
        Data().InitLimitedContents(json::object{
            {"code", 0},
            {"msg", json::object{{"user_stage_contents_limit",
                                  json::parse(std::string(R"([{"limit_id": 1, "id": )") +
                                              c.sent + R"(, "cleared_yn": "Y"}])")}}}});
        EXPECT_EQ(Data().LimitedContentsServerData.size(), c.reads ? 1u : 0u) << c.sent;
        Data().InitRechargeRewardData(json::parse(std::string(R"([{"sapphire_reward_id": 1},
            {"sapphire_reward_id": )") + c.sent + R"(}, {"sapphire_reward_id": 2}])"));
        EXPECT_EQ(Data().eventRechargeRewardList.size(), c.reads ? 3u : 1u)
            << c.sent << ": the list stops at the first that does not read";
        EXPECT_EQ(errors.size(), c.reads ? 0u : 2u) << c.sent;
    }
    // A gate opens on the text "Y" only.
    Data().InitLimitedContents(json::parse(R"({"code": 0, "msg": {"user_stage_contents_limit":
        [{"limit_id": 1, "id": 1, "cleared_yn": true}]}})"));
    EXPECT_FALSE(Data().LimitedContentsServerData.at(static_cast<eLimitedContents>(1)).isOpen);
}

// A diary's owner counts come as the record or as a list whose first element is it.
TEST_F(Answers, TheDiaryOwnerIsTheRecordOrTheFirstOfAList) {
    for (const char* owner : {R"({"user_id": 77, "follow_cnt": 3})",
                              R"([{"user_id": 77, "follow_cnt": 3}, {"user_id": 78}])"}) {
        Data().Init();
        Data().InitServerDiaryData(
            json::parse(std::string(R"({"user_diary_data": )") + owner + "}"), false);
        EXPECT_EQ(Data().serverUserDiaryData.userID, 77) << owner;
        EXPECT_EQ(Data().serverUserDiaryData.followCount, 3) << owner;
    }
}

}  // namespace
}  // namespace playertest
