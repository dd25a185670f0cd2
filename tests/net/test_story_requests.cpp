// The story's requests over loopback: chapters and stages filling the journey, the outfit keys of
// a stage start and of a saved look, a stage clear opening the next stage, and the chapter codes.

#include <boost/json.hpp>

#include "engine/settings_store.h"
#include "net_fixture.h"
#include "player/DataManager.h"

namespace nettest {
namespace {

namespace json = boost::json;

// The fixture gives the tests freshly initialised player data, a signed-in kMina and a seeded
// user_stage table, so the ids and counts they expect lead back to SetUp. Tests send a request,
// run the loop until its callback or a notice appears, then check what the server received and
// what DataManager holds.
class StoryRequests : public NetTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the sign-in and the seeding below go through its
        // members.
        NetTest::SetUp();
        Data().Init();
        token = SignIn(kMina);
        // Stage 10301 is open with plays and recharges to read back, 10302 is closed so that a
        // clear has something to open, and 20101 adds a second chapter. A failed assertion here
        // keeps the test body from running.
        ASSERT_TRUE(game.SetUserTable(
            kMina, "user_stage",
            json::parse(R"([{"chapter_id": 103, "stage_id": 10301, "is_open": "Y",
                             "played_yn": "Y", "play_cnt": 3, "recharge_cnt": 2,
                             "best_clear_star": 1},
                            {"chapter_id": 103, "stage_id": 10302, "is_open": "N"},
                            {"chapter_id": 201, "stage_id": 20101, "is_open": "Y"}])")
                .as_array()));
    }

    static DataManager& Data() { return DataManager::Instance(); }
    static PlayerData& Info() { return *DataManager::Instance().m_cMyInfo; }
    static json::object BodyOf(const devserver::HttpRequest& request) {
        return json::parse(request.body).as_object();
    }
    // The envelope a callback received in slot `index`.
    static const json::value& Envelope(const Results& results, size_t index = 0) {
        // The function returns a reference, so the fallback has to outlive the call. For an absent
        // slot or one of another type the caller gets a JSON null, on which a following at("msg")
        // throws instead of reading through a null pointer.
        static const json::value kNone;
        const json::value* value = results.At<json::value>(index);
        return value != nullptr ? *value : kNone;
    }
    // The listed slots replace the whole map. A type left out has no entry at all, while one
    // listed with 0 stays as an entry, and the saved look treats the two differently.
    void Wear(std::initializer_list<std::pair<eWearType, int>> slots) {
        Data().wearCurrentDic.clear();
        for (const auto& [type, wear] : slots) {
            Data().wearCurrentDic[type] = wear;
        }
    }

    // Kept so that a test can compare a whole request target, token included.
    std::string token;
};

TEST_F(StoryRequests, TheChapterListAndAChapterFillTheJourneyAndItsStages) {
    Results list;
    network().RequestChapterList(1, list.Catch());
    ASSERT_TRUE(RunUntil([&list] { return list.called; }));
    EXPECT_EQ(Received("/v1/chapter/list")[0].target,
              "/v1/chapter/list?session=" + token + "&chapter_type=1");
    Data().InitServerChapterList(Envelope(list));
    // This is a reference to the live map, so the stages filled in further down show through it.
    auto& chapters = Data().serverJourneyData.userChapterDataDic;
    // Three seeded rows hold two distinct chapter ids, 103 and 201.
    ASSERT_EQ(chapters.size(), 2u);
    EXPECT_EQ(chapters.at(103).chapter_num, 3);
    EXPECT_EQ(chapters.at(103).is_open, "Y");
    EXPECT_EQ(Data().serverJourneyData.lastChapterData.chapter_id, 0) << "no list entry is last";

    // The table rows are in place before the chapter answer is read, because a stage is filed
    // under the chapter that its row names.
    for (int stage : {10301, 10302}) {
        TableManager::StageData row;
        row.id = stage;
        row.chapter_id = 103;
        TableManager::Instance().stageDataDic[stage] = row;
    }
    Results chapter;
    network().RequestChapterData(103, chapter.Catch());
    ASSERT_TRUE(RunUntil([&chapter] { return chapter.called; }));
    // This call takes the inner "msg", whereas InitServerChapterList above took the whole
    // envelope.
    Data().InitServerChapterData(Envelope(chapter).at("msg"), true, 0);
    const auto& stages = chapters.at(103).stageDataDic;
    ASSERT_EQ(stages.size(), 2u) << "each stage under the chapter its table row names";
    EXPECT_EQ(stages.at(10301).play_cnt, 3);
    EXPECT_EQ(stages.at(10301).recharge_cnt, 2);
    EXPECT_EQ(stages.at(10302).is_open, "N");
    // The list left this id at 0; the answer for a single chapter sets it to 103.
    EXPECT_EQ(Data().serverJourneyData.lastChapterData.chapter_id, 103);
}

// Three ways of asking for a chapter differ in how they end on an error. The plain one comes last
// because it raises a notice, and the earlier checks need Notice() to be null.
TEST_F(StoryRequests, ChapterCodesFollowEachVariant) {
    // 6001 (no such chapter for the player) goes to the caller of the coded variant, no popup.
    Results coded;
    network().RequestChapterDataWithCode(999, coded.Catch());
    ASSERT_TRUE(RunUntil([&coded] { return coded.called; }));
    // The coded callback gets two slots, the code and the envelope. The size is asserted first
    // because the lines below index both.
    ASSERT_EQ(coded.items.size(), 2u);
    EXPECT_EQ(*coded.At<int>(0), 6001);
    EXPECT_FALSE(coded.items[1].has_value());
    EXPECT_EQ(Notice(), nullptr);

    Results codedOk;
    network().RequestChapterDataWithCode(103, codedOk.Catch());
    ASSERT_TRUE(RunUntil([&codedOk] { return codedOk.called; }));
    EXPECT_EQ(*codedOk.At<int>(0), 0);
    // On success the envelope sits in slot 1, behind the code 0.
    EXPECT_EQ(Envelope(codedOk, 1).at("msg").at("user_chapter").at("chapter_id").as_int64(), 103);

    // The silent variant calls back with nothing on any error, and shows nothing.
    game.FailNext("GET", "/v1/chapter", 500);
    Results silent;
    network().RequestChapterDataWithoutWarning(103, silent.Catch());
    ASSERT_TRUE(RunUntil([&silent] { return silent.called; }));
    // An empty argument list looks the same as a callback that did not run, so the wait on
    // `called` is what tells them apart.
    EXPECT_TRUE(silent.items.empty());
    EXPECT_EQ(Notice(), nullptr);

    // The plain variant shows the error and drops its callback.
    Results plain;
    network().RequestChapterData(999, plain.Catch());
    // The wait is on the notice, since no callback comes to wait for.
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_FALSE(plain.called);
}

TEST_F(StoryRequests, TheOutfitKeysFollowTheWearTypesAndEachRequestCountsItsOwnWay) {
    Data().WearCurrentDicClear();
    Data().wearCurrentDic[eWearType::hair] = 10101;
    Data().wearCurrentDic[eWearType::top] = 20102;
    // An entry for `none` is put in on purpose: it must be neither sent nor counted.
    Data().wearCurrentDic[eWearType::none] = 0;
    Results play;
    network().RequestStagePlay(10301, play.Catch());
    // The quotes and the non-ASCII character check that the description survives being written as
    // JSON and parsed again.
    network().RequestSaveDressRoom("Say \"hi\" 春", 3, [] {});
    ASSERT_TRUE(Settle());

    const auto starts = Received("/v1/stage");
    ASSERT_EQ(starts.size(), 1u);
    const json::object start = BodyOf(starts[0]);
    // A boost::json::object iterates in insertion order, so this list shows the order in which the
    // keys were sent.
    std::vector<std::string> keys;
    for (const auto& field : start) {
        keys.emplace_back(field.key());
    }
    ASSERT_EQ(keys.size(), 3u + 29u) << "session, stage_id, the count and every wear type";
    EXPECT_EQ(keys[0], "session");
    EXPECT_EQ(keys[1], "stage_id");
    EXPECT_EQ(keys[2], "total_wear_cnt");
    EXPECT_EQ(keys[3], "hair");
    EXPECT_EQ(keys[4], "top");
    EXPECT_EQ(keys.back(), "skin");
    EXPECT_FALSE(start.contains("none"));
    EXPECT_EQ(start.at("stage_id").as_string(), "10301");
    // The stage start counts the slots with a non-zero id: hair and top give 2, although 29 slots
    // are sent.
    EXPECT_EQ(start.at("total_wear_cnt").as_int64(), 2) << "only the worn slots";
    EXPECT_EQ(start.at("shoes").as_int64(), 0) << "an empty slot is still sent";

    const json::object save = BodyOf(Received("/v1/custom_set")[0]);
    EXPECT_EQ(save.at("pos").as_int64(), 3);
    // The save counts the entries in the map, zero or not: 29 here after WearCurrentDicClear, but
    // 2 in the next test, where the map holds hair and an empty top.
    EXPECT_EQ(save.at("total_wear_cnt").as_int64(), 29) << "every type present, empty or not";
    // This test sets no dressroom_bg_id and gets 4000; the next one sets 4012 and gets that.
    EXPECT_EQ(save.at("background").as_int64(), 4000);
    EXPECT_EQ(save.at("skin").as_int64(), 0) << "the map's own skin, 0 included";
    EXPECT_EQ(save.at("description").as_string(), "Say \"hi\" 春");
    EXPECT_FALSE(save.contains("none"));
}

TEST_F(StoryRequests, ASaveWithoutSkinAddsIt) {
    engine::Settings::SetInt("dressroom_bg_id", 4012);
    // The map has no skin entry here. Its top is empty yet present, so it is still sent and
    // counted.
    Wear({{eWearType::hair, 10101}, {eWearType::top, 0}});
    network().RequestSaveDressRoom("Two", 1, [] {});
    ASSERT_TRUE(Settle());
    const json::object save = BodyOf(Received("/v1/custom_set")[0]);
    std::vector<std::string> keys;
    for (const auto& field : save) {
        keys.emplace_back(field.key());
    }
    // The added skin comes after total_wear_cnt and is not part of it: the count stays 2 for hair
    // and top, and the skin goes out as 1.
    EXPECT_EQ(keys, (std::vector<std::string>{"session", "pos", "hair", "top", "background",
                                              "total_wear_cnt", "skin", "description"}));
    EXPECT_EQ(save.at("total_wear_cnt").as_int64(), 2);
    EXPECT_EQ(save.at("skin").as_int64(), 1);
    EXPECT_EQ(save.at("background").as_int64(), 4012);
}

// The steps follow a played stage: load the chapter, start the stage, fetch the result, apply its
// parts to the client, then ask the server again.
TEST_F(StoryRequests, AWonStageClearOpensTheNextStageOnTheServerAndInTheClient) {
    Results list;
    network().RequestChapterData(103, list.Catch());
    ASSERT_TRUE(RunUntil([&list] { return list.called; }));
    // The chapter is loaded before the clear so that the client already holds 103 with its closed
    // stage 10302.
    Data().InitServerChapterData(Envelope(list).at("msg"), false, 103);
    Info().heart = 5;
    GameManager::Instance().maxHeartCount = 10;

    Wear({{eWearType::hair, 10101}, {eWearType::top, 20102}});
    Results play;
    network().RequestStagePlay(10301, play.Catch());
    ASSERT_TRUE(RunUntil([&play] { return play.called; }));
    // The contest is stored before the callback.
    const ServerJourneyContestData& contest = Data().serverJourneyContestData;
    EXPECT_EQ(contest.result, "success");
    EXPECT_EQ(contest.stage_points[2].user_point, 230);
    EXPECT_EQ(contest.user_final_total_point, 1150);
    // The expected hearts are read from the server's own record, so the check does not depend on
    // what a stage costs.
    const int heartsLeft = static_cast<int>(game.User(kMina)->at("heart").as_int64());
    EXPECT_EQ(Info().heart, heartsLeft);

    Results result;
    network().RequestStageResult(10301, result.Catch());
    ASSERT_TRUE(RunUntil([&result] { return result.called; }));
    // `msg` points into the value that `result` keeps, so `result` has to live as long as it is
    // used.
    const json::value& msg = Envelope(result).at("msg");
    // The reward is read from the whole envelope, while the two calls below each take one part of
    // "msg".
    Data().InitServerJourneyRewardData(Envelope(result));
    Data().SetServerStageData(msg.at("open_stage"), 103);
    Data().SetServerChapterData(msg.at("current_chapter"), false);
    EXPECT_EQ(Data().serverJourneyRewardData.get_coin, 100);
    EXPECT_EQ(Data().serverJourneyRewardData.clear_star, 3);
    const auto& chapter = Data().serverJourneyData.userChapterDataDic.at(103);
    EXPECT_EQ(chapter.stageDataDic.at(10302).is_open, "Y") << "the client holds the next stage open";

    // The client's copy was set from the result answer, so it says nothing about what the server
    // stored. A second fetch checks that side.
    Results again;
    network().RequestChapterData(103, again.Catch());
    ASSERT_TRUE(RunUntil([&again] { return again.called; }));
    bool openOnServer = false;
    for (const json::value& stage : Envelope(again).at("msg").at("user_stage").as_array()) {
        // The earlier value is or-ed in so that a later stage in the array cannot undo a match.
        openOnServer = openOnServer || (stage.at("stage_id").as_int64() == 10302 &&
                                        stage.at("is_open").as_string() == "Y");
    }
    EXPECT_TRUE(openOnServer);
}

TEST_F(StoryRequests, AFailedStageStartKeepsTheContestRecord) {
    // The marker value shows whether the failed answer touched the record: any overwrite or
    // clearing would change it.
    Data().serverJourneyContestData.result = "earlier";
    game.FailNext("POST", "/v1/stage", 6002);
    Results play;
    network().RequestStagePlay(10301, play.Catch());
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_FALSE(play.called);
    EXPECT_EQ(Data().serverJourneyContestData.result, "earlier");
}

TEST_F(StoryRequests, StageChargesAndAutoPlaysSendTheirNumbersAsText) {
    Results charge;
    network().RequestChargePlayCount(10301, 1, charge.Catch());
    Results autoPlay;
    network().RequestStageAuto(10301, 2, autoPlay.Catch());
    ASSERT_TRUE(Settle());
    const json::object sent = BodyOf(Received("/v1/stage/play_cnt")[0]);
    // The ids and counts are passed as int but travel as JSON strings, hence as_string here and
    // as_int64 for the answer.
    EXPECT_EQ(sent.at("stage_id").as_string(), "10301");
    EXPECT_EQ(sent.at("refill_type").as_string(), "1");
    ASSERT_TRUE(charge.called);
    // One charge takes the seeded recharge_cnt from 2 to 1.
    EXPECT_EQ(Envelope(charge).at("msg").at("user_stage").at("recharge_cnt").as_int64(), 1);
    EXPECT_EQ(BodyOf(Received("/v1/stage/auto")[0]).at("play_cnt").as_string(), "2");
    EXPECT_TRUE(autoPlay.called);
}

TEST_F(StoryRequests, TheLookOfAStageComesBackAsTheAnswerText) {
    Wear({{eWearType::hair, 10101}});
    // The start goes first because its outfit is the one that the second request reads back.
    // Requests leave in order, so no wait is needed between them.
    network().RequestStagePlay(10301, {});
    Results recent;
    network().RequestStageRecent(10301, recent.Catch());
    ASSERT_TRUE(RunUntil([&recent] { return recent.called; }));
    // This callback receives the answer as text and not as a JSON value, so it is parsed here
    // instead of going through Envelope.
    const json::value answer = json::parse(recent.TextAt(0));
    EXPECT_EQ(answer.at("msg").at("hair").as_int64(), 10101);
}

}  // namespace
}  // namespace nettest
