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
        {"InitServerAcademyData", [](DataManager& d) { d.serverAcademyData.my_point = 7; },
         [](DataManager& d, const json::value& v) { d.InitServerAcademyData(v); },
         [](const DataManager& d) { return d.serverAcademyData.my_point == 7; }},
        {"InitAcademySeasonReward", [](DataManager& d) { d.serverAcademyData.can_reward = true; },
         [](DataManager& d, const json::value& v) { d.InitAcademySeasonReward(v); },
         [](const DataManager& d) { return d.serverAcademyData.can_reward; }},
        {"InitAcademyContestData",
         [](DataManager& d) { d.serverAcademyContestData.result_point = 77; },
         [](DataManager& d, const json::value& v) { d.InitAcademyContestData(v); },
         [](const DataManager& d) { return d.serverAcademyContestData.result_point == 77; }},
        {"InitAcademyContestResult",
         [](DataManager& d) { d.serverAcademyContestData.coin = 77; },
         [](DataManager& d, const json::value& v) { d.InitAcademyContestResult(v); },
         [](const DataManager& d) { return d.serverAcademyContestData.coin == 77; }},
        {"InitUserFashionWeekData", [](DataManager& d) { d.GetFashionWeekData().ranking = 4; },
         [](DataManager& d, const json::value& v) { d.InitUserFashionWeekData(v); },
         [](const DataManager& d) {
             return const_cast<DataManager&>(d).GetFashionWeekData().ranking == 4;
         }},
        {"InitFashionWeekDummyData",
         [](DataManager& d) { d.wearDefaultDic[eWearType::hair] = 5; },
         [](DataManager& d, const json::value& v) { d.InitFashionWeekDummyData(v); },
         [](const DataManager& d) { return d.wearDefaultDic.at(eWearType::hair) == 5; }},
        {"InitServerJourneyContestData",
         [](DataManager& d) { d.serverJourneyContestData.result = "fail"; },
         [](DataManager& d, const json::value& v) { d.InitServerJourneyContestData(v); },
         [](const DataManager& d) { return d.serverJourneyContestData.result == "fail"; }},
        {"InitServerJourneyRewardData",
         [](DataManager& d) { d.serverJourneyRewardData.get_coin = 3; },
         [](DataManager& d, const json::value& v) { d.InitServerJourneyRewardData(v); },
         [](const DataManager& d) { return d.serverJourneyRewardData.get_coin == 3; }},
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

// The strict and required keys the fills read, case by case: a strict integer is a JSON integer
// or the text of one; a required key that does not read leaves the record out; a lenient one
// reads what the game's converters make of it.
struct KeyRule {
    const char* name;
    std::function<void(DataManager&)> fill;
    std::function<bool(const DataManager&)> holds;
};

TEST_F(Answers, StrictRequiredAndLenientKeysReadAsTheirRulesSay) {
    const auto chapter = [](const char* badges) {
        return json::parse(std::string(R"({"chapter_id": 103, "badges": )") + badges +
                           R"(, "current_stage_num": 1, "current_sub_stage_num": 0,
                              "last_stage_id": 0, "cleared_yn": "N", "is_open": "Y"})");
    };
    const auto hasChapter = [](const DataManager& d) {
        return d.serverJourneyData.userChapterDataDic.contains(103);
    };
    const auto stage = [](const DataManager& d) {
        return d.serverJourneyData.userChapterDataDic.at(103).stageDataDic.at(10301);
    };
    const auto looks = [](const char* list) {
        return json::parse(std::string(R"({"code": 0, "msg": {"user_set": )") + list + "}}");
    };
    const auto academy = [](const char* plays) {
        return json::parse(std::string(R"({"msg": {"user_fashion_academy_play_data": )") + plays +
                           "}}");
    };
    const std::vector<KeyRule> rules = {
        {"a required key as the text of a number",
         [&](DataManager& d) { d.SetServerChapterData(chapter(R"("2")"), false); },
         [&](const DataManager& d) {
             return hasChapter(d) && d.serverJourneyData.userChapterDataDic.at(103).badges == 2;
         }},
        {"a required key as a fraction",
         [&](DataManager& d) { d.SetServerChapterData(chapter("2.0"), false); },
         [&](const DataManager& d) { return !hasChapter(d); }},
        {"a required key as text that is no number",
         [&](DataManager& d) { d.SetServerChapterData(chapter(R"(" 2")"), false); },
         [&](const DataManager& d) { return !hasChapter(d); }},
        {"a stage key that does not read keeps its value",
         [&](DataManager& d) {
             d.SetServerChapterData(chapter("0"), false);
             d.SetServerStageData(json::parse(R"([{"stage_id": 10301, "play_cnt": 4}])"), 103);
             d.SetServerStageData(json::parse(R"([{"stage_id": "10301", "play_cnt": "x",
                                                   "recharge_cnt": "3"}])"),
                                  103);
         },
         [&](const DataManager& d) {
             return stage(d).play_cnt == 4 && stage(d).recharge_cnt == 3;
         }},
        {"a saved look's place as a fraction is no place, its wears lenient",
         [&](DataManager& d) {
             d.InitMyWearSet(looks(R"([{"id": 1, "pos": 1.0, "hair": 3},
                                       {"id": 2, "pos": 2, "hair": 7.0, "top": "8"}])"));
         },
         [](const DataManager& d) {
             return !d.userSetDataList[0] && d.userSetDataList[1] &&
                    d.userSetDataList[1]->userSetDic.at(eWearType::hair) == 7 &&
                    d.userSetDataList[1]->userSetDic.at(eWearType::top) == 8;
         }},
        {"an academy play names the wears it sends, a strict one that does not read as 0",
         [&](DataManager& d) {
             d.InitServerAcademyData(academy(R"([{"tag_set_id": "4", "score": 2.5,
                                                  "hair": "x", "top": 5}])"));
         },
         [](const DataManager& d) {
             const auto& outfits = d.serverAcademyData.playTagSetHighScoreWearDataDic;
             return outfits.contains(4) && outfits.at(4).size() == 2 &&
                    outfits.at(4).at(eWearType::hair) == 0 &&
                    d.serverAcademyData.playTagSetHighScoreDic.at(4) == 0;
         }},
        {"an opponent's strict difficulty and lenient point",
         [](DataManager& d) {
             const json::value list = json::parse(R"([{"nickname": "A", "diff": 2.0,
                                                       "point": "12", "tag_set_id": 3},
                                                      {"nickname": "B", "diff": "1"}, 7])");
             d.SetAcademyOpponentData(&list);
         },
         [](const DataManager& d) {
             const auto& opponents = d.serverAcademyData.opponents;
             // By difficulty, in their order where equal: A, the empty place, B.
             return opponents.size() == 3 && opponents[0].diff == 0 &&
                    opponents[0].opponent_point == 12 && opponents[1].opponent_nickname.empty() &&
                    opponents[2].diff == 1;
         }},
        {"a bonus soul that does not read strictly is left out",
         [](DataManager& d) {
             d.InitServerJourneyRewardData(json::parse(R"({"msg": {
                 "bonus_soul": {"item_id": "50001", "cnt": 2.5}}})"));
         },
         [](const DataManager& d) { return d.serverJourneyRewardData.rewardInfoList.empty(); }},
    };
    for (const KeyRule& rule : rules) {
        Data().Init();
        rule.fill(Data());
        EXPECT_TRUE(rule.holds(Data())) << rule.name;
    }
}

}  // namespace
}  // namespace playertest
