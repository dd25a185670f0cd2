// The requests the core runtime, the UI framework and the tables send, and the shared reward
// records.

#include "core/TolerantConverters.h"
#include "net_fixture.h"
#include "player/DataManager.h"
#include "player/answers/RecvReward.h"

namespace nettest {
namespace {

using CoreRequests = NetTest;

// Throws when the body is not JSON or its top level is not an object, so a malformed request fails
// the calling test instead of comparing as empty.
boost::json::object BodyOf(const devserver::HttpRequest& request) {
    return boost::json::parse(request.body).as_object();
}

TEST_F(CoreRequests, TheAssetSizesAreAskedWithTheSessionInTheBodyOnlyAndStored) {
    const std::string token = SignIn(kMina);
    Results results;
    network().RequestAssetBundleSize(results.Catch());
    ASSERT_TRUE(RunUntil([&results] { return results.called; }));
    EXPECT_TRUE(results.items.empty());
    const auto sent = Received("/v1/file_size");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    // The whole target is compared, so a session appended as a query string would fail here; the
    // next check finds the token in the body of the GET instead.
    EXPECT_EQ(sent[0].target, "/v1/file_size");
    EXPECT_EQ(BodyOf(sent[0]).at("session").as_string(), token);
    const auto& sizes = DataManager::Instance().serverAssetbundleSizeDataDic;
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes.at(eAssetBundleType::MAX).f_type, "MAX");
}

TEST_F(CoreRequests, ASizeErrorKeepsTheStoredSizes) {
    SignIn(kMina);
    // 77 is planted before the failing request so that clearing or overwriting the stored record
    // would show.
    DataManager::Instance().serverAssetbundleSizeDataDic[eAssetBundleType::MAX].size = 77;
    game.FailNext("GET", "/v1/file_size", 7);
    Results results;
    network().RequestAssetBundleSize(results.Catch());
    // A refused request raises a notice and leaves the callback uncalled, so the wait is on the
    // notice; waiting on results.called would run out.
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_FALSE(results.called);
    EXPECT_EQ(DataManager::Instance().serverAssetbundleSizeDataDic[eAssetBundleType::MAX].size,
              77u);
}

TEST_F(CoreRequests, SizesKeepOnlyKnownKindsOfTheFirstKind) {
    // Row 1 is kept: its lower-case "max" and its numbers written as text are both accepted. Row 2
    // names the same kind but has d_type 2; were it let through, id 1 and size 2048 would not both
    // survive. Row 3 has the right d_type, but "chapter_1" matches no known kind.
    DataManager::Instance().InitAssetBundleSizeData(
        R"([{"id": "1", "d_type": 1, "f_type": "max", "size": "2048"},
            {"id": 2, "d_type": 2, "f_type": "MAX", "size": 1},
            {"id": 3, "d_type": 1, "f_type": "chapter_1", "size": 9}])");
    const auto& sizes = DataManager::Instance().serverAssetbundleSizeDataDic;
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes.at(eAssetBundleType::MAX).id, 1);
    EXPECT_EQ(sizes.at(eAssetBundleType::MAX).size, 2048u);
}

TEST_F(CoreRequests, AChapterIsOpenedWithItsIdAsText) {
    SignIn(kMina);
    Results results;
    network().RequestChapterClear(104, results.Catch());
    ASSERT_TRUE(RunUntil([&results] { return results.called; }));
    // as_string throws on a number, so this checks the type as well as the value: the int 104
    // leaves as "104", while the answer below carries it as a number.
    EXPECT_EQ(BodyOf(Received("/v1/chapter/clear")[0]).at("chapter_id").as_string(), "104");
    EXPECT_EQ(results.At<boost::json::value>(0)->at("msg").at("chapter_id").as_int64(), 104);
}

TEST_F(CoreRequests, TheContentCheckHandsBackTheSentBody) {
    const std::string token = SignIn(kMina);
    Results results;
    network().RequestContentsJoinCheck(8, results.Catch());
    ASSERT_TRUE(RunUntil([&results] { return results.called; }));
    // The comparison is on the exact text, so the key order and the quotes around 8 matter too.
    EXPECT_EQ(results.TextAt(0), R"({"session":")" + token + R"(","contents_type":"8"})");

    // A content this account has locked answers an error: no callback.
    SignIn(kNoCountry);
    // A fresh Results is needed because called in the first one is already true and would hide a
    // wrong callback.
    Results locked;
    network().RequestContentsJoinCheck(8, locked.Catch());
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_FALSE(locked.called);
}

TEST_F(CoreRequests, TheFavouriteWearIsSetAndTakenBack) {
    SignIn(kMina);
    Results set;
    network().RequestPostWearFavorite(set.Catch(), 10101);
    Results unset;
    network().RequestDeleteWearFavorite(unset.Catch(), 10101);
    // Just the second request is awaited; the checks on the first rely on the two being answered
    // in the order they were made.
    ASSERT_TRUE(RunUntil([&unset] { return unset.called; }));
    const auto sent = Received("/v1/wear/favorite");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[1].method, "DELETE");
    EXPECT_EQ(BodyOf(sent[1]).at("target_wear_id").as_int64(), 10101);
    // The callback's text leaves out the session and tells the two requests apart by favorite_yn:
    // Y after the POST, N after the DELETE.
    EXPECT_EQ(set.TextAt(0), R"({"target_wear_id":10101,"favorite_yn":"Y"})");
    EXPECT_EQ(unset.TextAt(0), R"({"target_wear_id":10101,"favorite_yn":"N"})");
}

TEST_F(CoreRequests, TheBrandLinkCarriesNoSessionAndSendsNothing) {
    const std::string token = SignIn(kMina);
    GameManager::Instance().language = eLanguageType::KR;
    // The link is returned directly, without a callback to wait for. The language goes in by its
    // enumerator's name, so None below gives lang_code=None rather than dropping the parameter.
    const std::string link = network().GetBrandLink(1234);
    EXPECT_EQ(link, server.BaseUrl() + "/v1/catalogue?lang_code=KR&wear_id=1234");
    EXPECT_EQ(link.find(token), std::string::npos) << "the session stays out of a browser's address";
    GameManager::Instance().language = eLanguageType::None;
    EXPECT_EQ(network().GetBrandLink(7), server.BaseUrl() + "/v1/catalogue?lang_code=None&wear_id=7");
    EXPECT_TRUE(server.Received().empty());
}

// ---------------------------------------------------------------------------------------------
// Reward records

TEST(RewardRecords, AnAnswerWithoutTheListsGivesEmptyListsAndReadsTextNumbers) {
    const boost::json::value answer = boost::json::parse(
        R"({"coin": "250", "free_sapphire": 120, "heart": "",
            "wear_reward": {"wear_id": 10101, "cnt": 2, "user_id": "u", "id": "880001",
                            "favorite_yn": "N"}})");
    // The answer has no card_reward or wear_ticket_reward and an empty text for heart. Reading
    // still succeeds: the lists stay empty and the heart becomes 0.
    RecvReward reward;
    ASSERT_TRUE(ReadGameRecord(answer, reward));
    EXPECT_EQ(reward.coin, 250);
    EXPECT_EQ(reward.free_sapphire, 120);
    EXPECT_EQ(reward.heart, 0);
    ASSERT_TRUE(reward.wear_reward);
    EXPECT_EQ(reward.wear_reward->id, 880001u);
    EXPECT_FALSE(reward.item_reward);
    EXPECT_TRUE(reward.card_reward.empty());
    EXPECT_TRUE(reward.wear_ticket_reward.empty());

    RecvRewardList list;
    // The empty object still counts as an entry, so the list has two rewards and keeps the
    // positions of the answer.
    ASSERT_TRUE(ReadGameRecord(boost::json::parse(R"({"reward_data": [{"coin": 5}, {}]})"), list));
    ASSERT_EQ(list.reward_data.size(), 2u);
    EXPECT_EQ(list.reward_data[0].coin, 5);
    ServerAdRewad watched;
    ASSERT_TRUE(ReadGameRecord(boost::json::parse(R"({"ad_id": 3, "watch_cnt": "4"})"), watched));
    EXPECT_EQ(watched.watch_cnt, 4);
}

}  // namespace
}  // namespace nettest
