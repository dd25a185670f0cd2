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

// Collects the error lines logged while a test runs, so a case can count them and look into their
// text. Lines of other levels are passed over. The tests clear the list themselves before each
// case they count.
class Answers : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Installed after the base set-up, so an error logged during that set-up is not in the
        // list. The line arrives as a view that owns no text, which is why it is copied into a
        // string.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) {
                errors.emplace_back(line);
            }
        });
    }
    void TearDown() override {
        // The sink holds this fixture's pointer, so it is replaced before the fixture goes. Left
        // in place, a later error line would be written into a destroyed vector.
        engine::Log::SetSink({});
        PlayerTest::TearDown();
    }

    // In logging order, holding what came since the last clear.
    std::vector<std::string> errors;
};

// One fill under test: hold seeds the store, apply hands the broken payload to the fill, kept
// looks for the seed afterwards. The manager comes in as an argument, so a row captures nothing
// and runs again for each payload.
struct BrokenAnswer {
    // Shown when a check fails, and also the text the logged error must contain, so it has to be
    // spelled as the fill spells itself in the log.
    const char* fill;
    std::function<void(DataManager&)> hold;  // what the store holds before
    std::function<void(DataManager&, const json::value&)> apply;
    std::function<bool(const DataManager&)> kept;
};

TEST_F(Answers, AnEnvelopeWithoutItsPayloadChangesNothing) {
    // A kept that asks for size() == 1 catches both a cleared map and an added row, but not a
    // changed value in the row. The others look for the seeded value itself, or for an optional
    // that is still filled.
    const std::vector<BrokenAnswer> cases = {
        {"SetFriendData", [](DataManager& d) { d.friendHeartSendData[7] = 2; },
         [](DataManager& d, const json::value& v) { d.SetFriendData(v); },
         [](const DataManager& d) { return d.friendHeartSendData.size() == 1; }},
        {"InitServerEventQuizData",
         [](DataManager& d) { d.serverEventQuizData.emplace().freeCnt = 3; },
         [](DataManager& d, const json::value& v) { d.InitServerEventQuizData(v); },
         [](const DataManager& d) {
             // The optional is tested before it is read, so a fill that emptied it gives a plain
             // failure.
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
             // The getter is called on a non-const manager, while kept receives a const one. The
             // const comes only from kept's signature: this is the same manager that hold wrote
             // through.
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
    // Two ways to lack a payload: no "msg" at all, and a "msg" that is a number instead of an
    // object. Each of the 13 fills meets both, 26 runs in all.
    for (const json::value& broken :
         {json::parse(R"({"code": 0})"), json::parse(R"({"msg": 5})")}) {
        for (const BrokenAnswer& c : cases) {
            Data().Init();
            // Cleared after Init, so the count below covers only the seeding and the fill.
            errors.clear();
            c.hold(Data());
            c.apply(Data(), broken);
            EXPECT_TRUE(c.kept(Data())) << c.fill << " with " << json::serialize(broken);
            // An assertion, because the next line reads errors[0]. Exactly one line is wanted: a
            // silent fill fails here, and so does one that reports the same payload twice.
            ASSERT_EQ(errors.size(), 1u) << c.fill;
            EXPECT_NE(errors[0].find(c.fill), std::string::npos) << errors[0];
        }
    }
}

// The lists whose every row names what it stores: a row that is not an object is no row, where
// it used to become a record of zeros (a skill card of id 0, a wear of id 0).
TEST_F(Answers, ARowThatIsNoObjectIsLeftOut) {
    // Wraps a list in the answer's shape: key "user_wear" and rows "[5]" give {"code": 0, "msg":
    // {"user_wear": [5]}}. The rows come as JSON text so that one list can mix objects, numbers,
    // strings and null.
    const auto envelope = [](const char* key, const char* rows) {
        return json::object{{"code", 0},
                            {"msg", json::object{{key, json::parse(rows)}}}};
    };
    struct Case {
        const char* fill;
        std::function<void(DataManager&)> apply;  // two object rows among rows that are not
        std::function<std::size_t(const DataManager&)> count;
    };
    // Most of these lambdas capture envelope by reference, which holds because it lives in the
    // same test body. The mail box fill is the exception: it takes the text of the bare list,
    // without an envelope.
    const std::vector<Case> cases = {
        {"InitServerWearData",
         [&](DataManager& d) {
             // Of five entries, 5, "x" and null are no objects. The two left have the ids 1 and
             // "2", so the text of a number must read as an id for the count to reach 2.
             d.InitServerWearData(
                 envelope("user_wear", R"([5, {"wear_id": 1}, "x", {"wear_id": "2"}, null])"));
         },
         [](const DataManager& d) { return d.ServerWearDataDict.size(); }},
        {"InitMyItems",
         [&](DataManager& d) {
             // An empty array is no object either, so [] and 0 both drop out and the items 1 and 2
             // remain.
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
             // The bare "2" is the text of a number, but it stands where a row should and so is
             // left out.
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
        // The two object rows of each case have different ids. With equal ids they would share one
        // place in the map, and the count would be 1 even if both were read.
        EXPECT_EQ(c.count(Data()), 2u) << c.fill;
    }
    // The cards' row of zeros would have been stored under id 0.
    EXPECT_FALSE(Data().serverCardDic.contains(0));
}

// Content gate ids and collected recharge rewards are whole numbers, sent as numbers or as their
// text, and nothing else.
TEST_F(Answers, StrictNumbersAreWholeNumbersOrTheirText) {
    // The value is raw JSON text spliced into a payload, so the quotes of a JSON string are part
    // of it: "\"7\"" sends the string and "7" the number.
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
        // Only "id" varies while the other keys stay good, so it alone decides whether the gate is
        // stored: 7 gives one gate, 7.5 gives none.
        Data().InitLimitedContents(json::object{
            {"code", 0},
            {"msg", json::object{{"user_stage_contents_limit",
                                  json::parse(std::string(R"([{"limit_id": 1, "id": )") +
                                              c.sent + R"(, "cleared_yn": "Y"}])")}}}});
        EXPECT_EQ(Data().LimitedContentsServerData.size(), c.reads ? 1u : 0u) << c.sent;
        // The value under test stands between two good rows. If it reads, all three are stored; if
        // not, the row before it stays and the row after it is never reached, which leaves 1.
        Data().InitRechargeRewardData(json::parse(std::string(R"([{"sapphire_reward_id": 1},
            {"sapphire_reward_id": )") + c.sent + R"(}, {"sapphire_reward_id": 2}])"));
        EXPECT_EQ(Data().eventRechargeRewardList.size(), c.reads ? 3u : 1u)
            << c.sent << ": the list stops at the first that does not read";
        // The list was cleared once before both fills, so 2 is their sum for a value that neither
        // of them reads.
        EXPECT_EQ(errors.size(), c.reads ? 0u : 2u) << c.sent;
    }
    // A gate opens on the text "Y" only.
    Data().InitLimitedContents(json::parse(R"({"code": 0, "msg": {"user_stage_contents_limit":
        [{"limit_id": 1, "id": 1, "cleared_yn": true}]}})"));
    // Reading through at() also demands that the gate was stored: true in place of "Y" leaves it
    // closed but does not drop the row. The table's last case stored no gate, so this one comes
    // from the call just above.
    EXPECT_FALSE(Data().LimitedContentsServerData.at(static_cast<eLimitedContents>(1)).isOpen);
}

// A diary's owner counts come as the record or as a list whose first element is it.
TEST_F(Answers, TheDiaryOwnerIsTheRecordOrTheFirstOfAList) {
    // The list's second record has another user id and no count, so taking the last element, or
    // merging the two, would show up as 78.
    for (const char* owner : {R"({"user_id": 77, "follow_cnt": 3})",
                              R"([{"user_id": 77, "follow_cnt": 3}, {"user_id": 78}])"}) {
        // Without this, the values left by the first shape could satisfy the checks for the
        // second.
        Data().Init();
        Data().InitServerDiaryData(
            json::parse(std::string(R"({"user_diary_data": )") + owner + "}"), false);
        EXPECT_EQ(Data().serverUserDiaryData.userID, 77) << owner;
        EXPECT_EQ(Data().serverUserDiaryData.followCount, 3) << owner;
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
    // Every key but "badges" is good, so whether chapter 103 is stored depends on that value
    // alone.
    const auto chapter = [](const char* badges) {
        return json::parse(std::string(R"({"chapter_id": 103, "badges": )") + badges +
                           R"(, "current_stage_num": 1, "current_sub_stage_num": 0,
                              "last_stage_id": 0, "cleared_yn": "N", "is_open": "Y"})");
    };
    const auto hasChapter = [](const DataManager& d) {
        return d.serverJourneyData.userChapterDataDic.contains(103);
    };
    // Returns a copy, and at() throws if the chapter or the stage is missing, so a rule that uses
    // it checks their presence too.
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
    // The rules borrow the helpers above by reference, so both must stay in this test body. Strict
    // is about form, not value: 2.0 is refused though it equals 2, and so is " 2" for its leading
    // space.
    const std::vector<KeyRule> rules = {
        {"a required key as the text of a number",
         [&](DataManager& d) { d.SetServerChapterData(chapter(R"("2")"), false); },
         [&](const DataManager& d) {
             // The && keeps at(103) from being reached when the chapter was left out.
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
             // The chapter goes in first, because its stages are read back through it.
             d.SetServerChapterData(chapter("0"), false);
             d.SetServerStageData(json::parse(R"([{"stage_id": 10301, "play_cnt": 4}])"), 103);
             // The second answer names the same stage by the text of its id, so it updates the
             // stored one: "x" leaves play_cnt at 4, while "3" sets recharge_cnt to 3.
             d.SetServerStageData(json::parse(R"([{"stage_id": "10301", "play_cnt": "x",
                                                   "recharge_cnt": "3"}])"),
                                  103);
         },
         [&](const DataManager& d) {
             return stage(d).play_cnt == 4 && stage(d).recharge_cnt == 3;
         }},
        {"a saved look's place as a fraction is no place, its wears lenient",
         [&](DataManager& d) {
             // Places count from 1 and the list from 0, so "pos" 2 fills index 1, and "pos" 1.0
             // leaves index 0 empty. The wears are lenient: 7.0 reads as 7 and "8" as 8.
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
             // Here a strict value that fails becomes 0 instead of dropping the record: the score
             // 2.5 and the hair "x" are both stored as 0, under the set 4 read from "4".
             d.InitServerAcademyData(academy(R"([{"tag_set_id": "4", "score": 2.5,
                                                  "hair": "x", "top": 5}])"));
         },
         [](const DataManager& d) {
             const auto& outfits = d.serverAcademyData.playTagSetHighScoreWearDataDic;
             // Two entries, hair and top, show that a wear the play did not send gets no entry,
             // while one sent unreadable still does.
             return outfits.contains(4) && outfits.at(4).size() == 2 &&
                    outfits.at(4).at(eWearType::hair) == 0 &&
                    d.serverAcademyData.playTagSetHighScoreDic.at(4) == 0;
         }},
        {"an opponent's strict difficulty and lenient point",
         [](DataManager& d) {
             // The strict difficulty 2.0 reads as 0, which ties A with the bare 7, whose place is
             // kept with empty values. B reads as 1 and goes last, though it was sent before the
             // 7.
             const json::value list = json::parse(R"([{"nickname": "A", "diff": 2.0,
                                                       "point": "12", "tag_set_id": 3},
                                                      {"nickname": "B", "diff": "1"}, 7])");
             // The list is local to this lambda, so the pointer is good only during the call.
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
             // The item id reads from its text, but the count 2.5 does not, and one failed key is
             // enough to leave out the whole soul.
             d.InitServerJourneyRewardData(json::parse(R"({"msg": {
                 "bonus_soul": {"item_id": "50001", "cnt": 2.5}}})"));
         },
         [](const DataManager& d) { return d.serverJourneyRewardData.rewardInfoList.empty(); }},
    };
    for (const KeyRule& rule : rules) {
        // Each rule starts from a fresh Init, so rules can be added or reordered freely. Within a
        // rule nothing resets the store, which the stage rule needs for its two answers.
        Data().Init();
        rule.fill(Data());
        EXPECT_TRUE(rule.holds(Data())) << rule.name;
    }
}

}  // namespace
}  // namespace playertest
