// The friend requests over loopback and the friend state they fill.

#include "player_fixture.h"
#include "social/UIFriend.h"
#include "ui/UIBaseInfo.h"

namespace playertest {
namespace {

namespace json = boost::json;
using nettest::BodyOf;

constexpr std::int64_t kMinaId = 2024030100001;
constexpr std::int64_t kTesterId = 2024030100002;

// Gives a test both views of a friendship, the server's through Relations and the client's through
// LoadFriendList, so that a change can be checked on each side.
class Friends : public PlayerTest {
protected:
    // The relations the stand-in holds for an account, as (user id, status).
    std::vector<std::pair<std::string, int>> Relations(const std::string& userId) const {
        std::vector<std::pair<std::string, int>> out;
        const json::value stored = game.UserValue(userId, "friends");
        // A stored value that is no array yields an empty vector, which is what the tests compare
        // with once a friend is removed.
        if (stored.is_array()) {
            for (const json::value& entry : stored.as_array()) {
                // The pairs keep the order of the stored array, so an expected vector has to list
                // them in that order. A missing key throws and fails the test.
                out.emplace_back(std::string(entry.at("user_id").as_string()),
                                 static_cast<int>(entry.at("status").as_int64()));
            }
        }
        return out;
    }

    // Callers wrap this in ASSERT_NO_FATAL_FAILURE: an ASSERT in here returns from this helper
    // alone, and the test would go on with an old list.
    void LoadFriendList() {
        Results list;
        network().RequestGetFriendList(list.Catch());
        ASSERT_TRUE(RunUntil([&list] { return list.called; }));
        Data().SetFriendData(*list.At<json::value>(0));
    }
};

TEST_F(Friends, AFriendIsAddedAcceptedAndRemoved) {
    SignIn(kMina);
    Results added;
    network().RequestAddFriend(kTesterId, added.Catch());
    ASSERT_TRUE(RunUntil([&added] { return added.called; }));
    ASSERT_NE(added.At<std::int64_t>(0), nullptr);
    EXPECT_EQ(*added.At<std::int64_t>(0), kTesterId);
    EXPECT_EQ(BodyOf(Received("/v1/friend")[0]).at("friend_user_id").as_int64(), kTesterId);
    using Relation = std::pair<std::string, int>;
    // One request writes two relations: 1 for the side that asked and 0 for the side that has to
    // answer.
    EXPECT_EQ(Relations(kMina), (std::vector<Relation>{{kTester, 1}}));
    EXPECT_EQ(Relations(kTester), (std::vector<Relation>{{kMina, 0}}));

    // The other side sees the request, accepts it, and both are friends.
    SignIn(kTester);
    ASSERT_NO_FATAL_FAILURE(LoadFriendList());
    ASSERT_TRUE(Data().serverFriendData.contains(kMinaId));
    EXPECT_EQ(Data().serverFriendData.at(kMinaId).nickName, "Mina");
    // Mina's entry has status 0 here, so it counts as a request but not yet as a friend.
    EXPECT_TRUE(Data().CheckHasRequest());
    EXPECT_EQ(Data().GetFriendCount(), 0);
    Results accepted;
    network().RequestSetFriend(kMinaId, 2, accepted.Catch());
    ASSERT_TRUE(RunUntil([&accepted] { return accepted.called; }));
    // This form calls back two values, the body that was sent and then the server's answer.
    const json::value* sent = accepted.At<json::value>(0);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->at("friend_user_id"), (json::array{kMinaId})) << "the list form sends an array";
    EXPECT_EQ(sent->at("acceptance").as_int64(), 2);
    EXPECT_EQ(accepted.At<json::value>(1)->at("msg").at("friend_data").as_array().size(), 1u);
    // Loaded again so that the count and the request flag come from what the server stores after
    // the acceptance.
    ASSERT_NO_FATAL_FAILURE(LoadFriendList());
    EXPECT_EQ(Data().GetFriendCount(), 1);
    EXPECT_FALSE(Data().CheckHasRequest());

    // Removed from its cell: the one-id form, which calls back the id and the acceptance.
    Results removed;
    network().RequestSetFriendList(kMinaId, 3, removed.Catch());
    ASSERT_TRUE(RunUntil([&removed] { return removed.called; }));
    // Here the id travels as a plain number, not as an array of one. back() takes the latest
    // request to this path.
    EXPECT_EQ(BodyOf(Received("/v1/friend/set").back()).at("friend_user_id").as_int64(), kMinaId);
    // Fatal, because the next lines dereference both values.
    ASSERT_EQ(removed.items.size(), 2u);
    EXPECT_EQ(*removed.At<std::int64_t>(0), kMinaId);
    EXPECT_EQ(*removed.At<int>(1), 3);
    Data().DeleteFriendData(*removed.At<std::int64_t>(0));
    EXPECT_TRUE(Data().serverFriendData.empty());
    // The removal was sent by the tester alone, yet it clears the relation on both accounts.
    EXPECT_TRUE(Relations(kMina).empty());
    EXPECT_TRUE(Relations(kTester).empty());
}

TEST_F(Friends, AnUnknownPlayerIsRefusedByTheServerAndABadTextSendsNothing) {
    // The notice's text is found under the server's error code, here 16001.
    SetTexts({{"server_error_16001", "No such player."}});
    SignIn(kMina);
    Results unknown;
    network().RequestAddFriend(std::string("9999999999"), unknown.Catch());
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_FALSE(unknown.called);
    // Copied, since the loop below destroys this notice and compares its text with each later one.
    const std::string servedNotice = NoticeText();
    EXPECT_EQ(servedNotice, "No such player.");
    ASSERT_TRUE(Settle());

    // A text that is no account number never leaves, and ends as the server's answer for an
    // unknown player did: the same notice, the callback dropped, and only once the call returned.
    for (const char* text : {"12a", "", " 12", "99999999999999999999", "1.5", "-1", "-0012"}) {
        // The notice of the round before has to go first, or the wait below would end at once on
        // the old one.
        if (UIPopupCommonNotice* shown = Notice()) {
            engine::Destroy(shown->Owner());
            UIManager::Instance().commonSelectPopup.Reset();
        }
        engine.RunFrames(2);
        ASSERT_EQ(Notice(), nullptr) << text;
        Results refused;
        network().RequestAddFriend(std::string(text), refused.Catch());
        EXPECT_EQ(Notice(), nullptr) << "never inside the call: " << text;
        ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; })) << text;
        EXPECT_EQ(NoticeText(), servedNotice) << text;
        ASSERT_TRUE(Settle());
        // Checked after Settle, so that a callback arriving later than the notice would still be
        // seen.
        EXPECT_FALSE(refused.called) << text;
    }
    // The seven texts of the loop added no request to the one sent before it.
    EXPECT_EQ(Received("/v1/friend").size(), 1u) << "only the unknown id went out";
    EXPECT_TRUE(Relations(kMina).empty());
}

TEST_F(Friends, AnOutOfDateListShowsThePopupAndIsLoadedAgain) {
    nettest::RegisterPage<UIFriend>(eUIPage::UIFriend);
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIFriend, false, {}), {});
    auto* page = UIManager::Instance().GetCurrentPageInstance<UIFriend>();
    ASSERT_NE(page, nullptr);
    SetTexts({{"server_error_16006", "Your friend list has changed."}});
    SignIn(kMina);
    // Status 1 belongs to the side that asked, so on the server Mina has no request to accept.
    ASSERT_TRUE(game.SetUserValue(kMina, "friends",
                                  json::array{json::object{{"user_id", kTester}, {"status", 1}}}));
    // The cached list still shows the tester as asking Mina, who accepts: the server disagrees.
    Data().serverFriendData.clear();
    Results accepted;
    network().RequestSetFriend(std::vector<std::int64_t>{kTesterId}, 2, accepted.Catch());
    // The test asks for no list itself, so this one request shows that the refusal led to the
    // reload.
    ASSERT_TRUE(RunUntil([this] { return Received("/v1/friend").size() == 1; }));
    EXPECT_EQ(NoticeText(), "Your friend list has changed.");
    ASSERT_TRUE(RunUntil([page] { return page->RedrawCount() == 1; }));
    EXPECT_FALSE(accepted.called);
    // The reload fills the client's map without a call to SetFriendData from the test.
    ASSERT_TRUE(Data().serverFriendData.contains(kTesterId));
    EXPECT_EQ(Data().serverFriendData.at(kTesterId).status, 1);
}

TEST_F(Friends, QueriesAndBodiesHaveTheirShapes) {
    const std::string token = SignIn(kMina);
    Results facebook;
    // With no ids the parameter is still sent, with an empty value.
    network().RequestGetFacebookFriendList({}, facebook.Catch());
    Results search;
    // The space, & and = have to be escaped. Unescaped, the text would be cut at & and c would
    // become a third parameter, where two are expected below.
    network().RequestSearchFriend("a b&c=d", search.Catch());
    Results recommended;
    network().RequestGetRecommendFriend(recommended.Catch());
    // Waits for the last of the three requests; the checks below count on the first two having
    // arrived by then.
    ASSERT_TRUE(RunUntil([&recommended] { return recommended.called; }));
    EXPECT_EQ(Received("/v1/friend/facebook")[0].target,
              "/v1/friend/facebook?session=" + token + "&facebook_id_list=");
    EXPECT_EQ(Received("/v1/friend/search")[0].query.at("search_nickname"), "a b&c=d");
    EXPECT_EQ(Received("/v1/friend/search")[0].query.size(), 2u);
    EXPECT_EQ(recommended.TextAt(0).find(R"({"code":0)"), 0u) << "[text]: the answer itself";

    // Two profiles in flight: each caller hears its own id.
    Results first;
    Results second;
    network().RequestGetFriendProfile(kTesterId, first.Catch());
    network().RequestGetFriendProfile(kMinaId, second.Catch());
    ASSERT_TRUE(RunUntil([&second] { return second.called; }));
    // If the two calls shared one stored id, both would report kMinaId, the later one.
    EXPECT_EQ(*first.At<std::int64_t>(1), kTesterId);
    EXPECT_EQ(*second.At<std::int64_t>(1), kMinaId);
    EXPECT_EQ(first.At<json::value>(0)->at("msg").at("user_profile_data").at("nickname"),
              json::value("Tester"));
}

TEST_F(Friends, AHeartGoesToAFriendAsATextIdOnceADay) {
    SignIn(kMina);
    // The friendship is written on both accounts directly, with status 2, so no request has to be
    // sent and accepted first.
    ASSERT_TRUE(game.SetUserValue(kMina, "friends",
                                  json::array{json::object{{"user_id", kTester}, {"status", 2}}}));
    ASSERT_TRUE(game.SetUserValue(kTester, "friends",
                                  json::array{json::object{{"user_id", kMina}, {"status", 2}}}));
    bool sent = false;
    network().RequestHeartSendToFriend(std::string(kTester), [&sent] { sent = true; });
    ASSERT_TRUE(RunUntil([&sent] { return sent; }));
    // The single-id form also sends an array, and its entry is a text, unlike the numbers in
    // friend_user_id.
    EXPECT_EQ(BodyOf(Received("/v1/friend/heart")[0]).at("user_id_list"), (json::array{kTester}));
    ASSERT_NO_FATAL_FAILURE(LoadFriendList());
    EXPECT_EQ(Data().friendHeartSendData.at(kTesterId), 1);
    EXPECT_TRUE(Data().friendDailyHeartSentData.at(kTesterId));

    bool again = false;
    // The list form, for the same friend on the same day: the server refuses it, so a notice
    // appears and the callback is dropped.
    network().RequestHeartSendToFriend(std::vector<std::string>{kTester}, [&again] { again = true; });
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_FALSE(again);
}

TEST_F(Friends, TheFriendListAnswerFillsTheHeartMapsWithOrWithoutFriends) {
    // An entry put in beforehand, to show below that loading the friend list leaves this map
    // alone.
    Data().serverFacebookFriendData[5] = FriendItemCellData();
    // Ids and counts come as numbers and as texts, and both have to read. The flag accepts Y in
    // either case; N and an empty text mean not sent.
    Data().SetFriendData(json::parse(R"({"code": 0, "msg": {
        "heart_sent_data": [{"sent_to": "11", "cnt": 2}],
        "heart_rec_data": [{"user_id": 12, "cnt": "3"}],
        "sent_list": [{"user_id": 1, "heart_sent_yn": "Y"}, {"user_id": 2, "heart_sent_yn": "y"},
                      {"user_id": 3, "heart_sent_yn": "N"}, {"user_id": 4, "heart_sent_yn": ""}],
        "friend_data": []}})"));
    EXPECT_TRUE(Data().serverFriendData.empty());
    EXPECT_EQ(Data().friendHeartSendData.at(11), 2);
    EXPECT_EQ(Data().friendHeartRecvData.at(12), 3);
    EXPECT_TRUE(Data().friendDailyHeartSentData.at(1));
    EXPECT_TRUE(Data().friendDailyHeartSentData.at(2));
    EXPECT_FALSE(Data().friendDailyHeartSentData.at(3));
    EXPECT_FALSE(Data().friendDailyHeartSentData.at(4));
    EXPECT_EQ(Data().serverFacebookFriendData.size(), 1u) << "the social list is not touched";

    // This answer has no heart arrays, so the maps of the previous one must end up empty. The id
    // may come as f_user_id with spaces around it, and a missing status becomes -1.
    Data().SetFriendData(json::parse(R"({"code": 0, "msg": {"friend_data": [
        {"f_user_id": " 21 ", "status": 2, "facebook_id": "fb-21"},
        {"user_id": 22, "status": 0},
        {"user_id": 23}]}})"));
    EXPECT_TRUE(Data().friendHeartSendData.empty());
    EXPECT_EQ(Data().serverFriendData.at(21).facebookID, "fb-21");
    EXPECT_EQ(Data().serverFriendData.at(23).status, -1);

    // The social-network list: known friends with a listed id, then the search results, whose
    // status is the friend list's or none.
    Data().SetFacebookFriendData(
        json::parse(R"({"msg": {"search_result": [{"user_id": 22}, {"user_id": 30}]}})"),
        {"fb-21", "fb-99"});
    const auto& social = Data().serverFacebookFriendData;
    // 21 has the listed id fb-21, and 22 and 30 come from the search. fb-99 belongs to nobody, and
    // the entry 5 from above is gone.
    ASSERT_EQ(social.size(), 3u);
    EXPECT_TRUE(social.at(21).isFacebookFriend);
    EXPECT_EQ(social.at(22).status, 0);
    EXPECT_EQ(social.at(30).status, -1);
    Data().DeleteFriendData(22);
    EXPECT_FALSE(Data().serverFriendData.contains(22));
    EXPECT_EQ(social.at(22).status, -1) << "the player may ask again from the social list";
}

TEST_F(Friends, AnAccountSwitchKeepsNothingOfTheLastPlayersSocialShopOrEventState) {
    // Every value set here differs from its empty state, so a field that Init skipped would show
    // below.
    Data().serverFriendData[1] = FriendItemCellData();
    Data().friendHeartSendData[1] = 2;
    Data().leftGoldTicketCount = 4;
    Data().serverVendingData[7] = user_vending{7, 3, ""};
    Data().serverUserDiaryData.createCount = 5;
    Data().currentDiaryPageDetailData.answerList = {"a"};
    Data().serverAdRewardData[1] = ServerAdRewad{1, 2};
    // Holds a default record: its mere presence is what the last check looks for.
    Data().serverLuckyColorData = ServerLuckyColorData{};
    Data().Init();
    EXPECT_TRUE(Data().serverFriendData.empty());
    EXPECT_TRUE(Data().friendHeartSendData.empty());
    EXPECT_EQ(Data().leftGoldTicketCount, 0);
    EXPECT_TRUE(Data().serverVendingData.empty());
    EXPECT_EQ(Data().serverUserDiaryData.createCount, 0);
    EXPECT_TRUE(Data().currentDiaryPageDetailData.answerList.empty());
    EXPECT_TRUE(Data().serverAdRewardData.empty());
    EXPECT_FALSE(Data().serverLuckyColorData);
}

}  // namespace
}  // namespace playertest
