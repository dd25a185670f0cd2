// Skill card, temple gift and profile-setting requests over loopback.

#include "core/GameManager.h"
#include "feature_requests.h"
#include "net/RecvSkillCombine.h"

#include <boost/json/serialize.hpp>

namespace featuretest {
namespace {

using SkillTempleProfileRequests = FeatureTest;

// The two 301 cards feed the combine and the two 302 cards the level-up, so no step uses up a card
// that another one needs. The sale comes last because it sells the card the combine made, whose id
// is known only from that answer.
TEST_F(SkillTempleProfileRequests, SkillCardsAreCombinedLevelledSoldAndEquipped) {
    SignIn(kMina);
    game.SetUserTable(kMina, "user_skill_card",
                      boost::json::array{
                          boost::json::object{{"id", 7700001}, {"card_id", 301}, {"level", 1}},
                          boost::json::object{{"id", 7700002}, {"card_id", 301}, {"level", 1}},
                          boost::json::object{{"id", 7700003}, {"card_id", 302}, {"level", 1}},
                          boost::json::object{{"id", 7700004}, {"card_id", 302}, {"level", 1}}});
    Results combine, plain, levelled, sold, deployed;
    network().RequestPostSkillCombine({7700001, 7700002}, 1, combine.Catch());
    network().RequestPostSkillLevelUp(7700003, {}, plain.Catch());
    network().RequestPostSkillLevelUp(7700003, {7700004}, levelled.Catch());
    network().RequestPostSkillDeploy(7700003, deployed.Catch());
    // Deploy is requested last, so waiting for it stands for all four: the combine and level-up
    // results are read below without a wait of their own, which holds as long as answers come in
    // the order of the requests.
    ASSERT_TRUE(RunUntil([&deployed] { return deployed.called; }));
    const boost::json::object combined = BodyOf(Only("/v1/skill/combine"));
    EXPECT_EQ(boost::json::serialize(combined.at("combine_card_list")), "[7700001,7700002]");
    EXPECT_EQ(combined.at("combine_grade").as_int64(), 1);
    const RecvSkillCombine& made = Item<RecvSkillCombine>(combine, 0);
    EXPECT_EQ(made.result, "S");
    EXPECT_EQ(made.card_result.card_id, 302);
    const auto ups = Received("/v1/skill/level_up");
    // An assert and not an expect, because both entries are indexed below.
    ASSERT_EQ(ups.size(), 2u);
    // No materials: no "exp_card_id" key at all.
    EXPECT_EQ(KeysOf(BodyOf(ups[0])), (std::vector<std::string>{"session", "target_card_id"}));
    EXPECT_EQ(boost::json::serialize(BodyOf(ups[1]).at("exp_card_id")), "[7700004]");
    // Card 7700003 began at level 1, so level 3 is where it stands after both level-up requests,
    // the plain one and the one fed with 7700004.
    EXPECT_NE(levelled.TextAt(0).find("\"level\":3"), std::string::npos);
    EXPECT_EQ(deployed.TextAt(0), R"({"user_card_id":7700003,"deploy_yn":"Y"})");

    network().RequestPostSkillSell({made.card_result.id}, sold.Catch());
    ASSERT_TRUE(RunUntil([&sold] { return sold.called; }));
    EXPECT_EQ(KeysOf(BodyOf(Only("/v1/skill/sell"))),
              (std::vector<std::string>{"session", "sell_target_list"}));
    EXPECT_EQ(sold.TextAt(0), R"({"coin":50})");
}

// The experience is worked out from the loaded table, count times value for both items, so the
// table must be in place before the first gift is sent.
TEST_F(SkillTempleProfileRequests, AGiftsExperienceComesFromThePresentTableForBothItems) {
    SignIn(kMina);
    // The built table: item 3000 gives 20, items 3001 to 3008 give 100.
    engine::RoutineHandle load =
        Tables().StartRoutine(Tables().Load_temple_present_exp("temple_present_exp.json"));
    // The load is a routine that advances with the engine's frames. The two asserts after it stop
    // the test here if it is still running or incomplete: one row for 3000 and eight for 3001 to
    // 3008 make 9.
    engine.RunFrames(2);
    ASSERT_FALSE(load.IsRunning());
    ASSERT_EQ(Tables().girlTempleItemExpDic.size(), 9u);
    // Item 4444 is owned but has no row in the experience table, so the second gift tests the
    // missing row and not a missing item.
    game.SetUserTable(kMina, "user_item",
                      boost::json::array{boost::json::object{{"item_id", 3000}, {"cnt", 5}},
                                         boost::json::object{{"item_id", 3004}, {"cnt", 5}},
                                         boost::json::object{{"item_id", 3001}, {"cnt", 5}},
                                         boost::json::object{{"item_id", 4444}, {"cnt", 5}}});
    Results gift;
    // Three of the 20 item as the normal gift, two of a 100 item as the special one.
    network().RequestSendGifItem(6, 3000, 3, 3004, 2, gift.Catch());
    // A second gift sent before the first answer keeps its own values.
    Results second;
    network().RequestSendGifItem(7, 4444, 1, 3001, 1, second.Catch());
    ASSERT_TRUE(RunUntil([&second] { return second.called; }));
    const boost::json::object sent = BodyOf(Received("/v1/temple/present")[0]);
    EXPECT_EQ(KeysOf(sent), (std::vector<std::string>{"session", "temple_girl_id", "sp_item_id",
                                                      "sp_item_cnt", "nor_item_id",
                                                      "nor_item_cnt"}));
    EXPECT_EQ(sent.at("sp_item_id").as_int64(), 3004);
    EXPECT_EQ(sent.at("nor_item_cnt").as_int64(), 3);
    // The callback gets the girl, the experience, a flag, then the special item with its count and
    // the normal one with its count. The call takes the normal item first, so the two pairs come
    // back in the opposite order.
    ASSERT_EQ(gift.items.size(), 7u);
    EXPECT_EQ(*gift.At<int>(0), 6);
    // 3 x 20 for item 3000 plus 2 x 100 for item 3004 is 260.
    EXPECT_EQ(*gift.At<int>(1), 260);
    EXPECT_FALSE(*gift.At<bool>(2));
    EXPECT_EQ(*gift.At<int>(3), 3004);
    EXPECT_EQ(*gift.At<int>(4), 2);
    EXPECT_EQ(*gift.At<int>(5), 3000);
    EXPECT_EQ(*gift.At<int>(6), 3);
    // An item without a row gives nothing.
    EXPECT_EQ(*second.At<int>(0), 7);
    // Item 4444 adds 0 and one 3001 adds 100. The first gift's 260 here would mean the two pending
    // gifts share their values.
    EXPECT_EQ(*second.At<int>(1), 100);
}

// The bool picks the field: true sends and writes back the nickname, false the introduction. Both
// requests are made before either answer is in, so one shared pending text would put the second
// text into both fields.
TEST_F(SkillTempleProfileRequests, EachProfileTextAnswerWritesBackTheTextItsRequestSent) {
    SignIn(kMina);
    Info().nickname = "Mina";
    Info().introduction = "Hello";
    int answered = 0;
    network().RequestSetProfile(true, "Minami", [&answered] { ++answered; });
    network().RequestSetProfile(false, "Styling daily", [&answered] { ++answered; });
    ASSERT_TRUE(RunUntil([&answered] { return answered == 2; }));
    EXPECT_EQ(Info().nickname, "Minami");
    EXPECT_EQ(Info().introduction, "Styling daily");
    const auto sent = Received("/v1/profile");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(KeysOf(BodyOf(sent[0])), (std::vector<std::string>{"session", "nickname"}));
    EXPECT_EQ(KeysOf(BodyOf(sent[1])), (std::vector<std::string>{"session", "intro"}));
    EXPECT_EQ(game.User(kMina)->at("nickname").as_string(), "Minami");

    // An error leaves the introduction as it was.
    game.FailNext("POST", "/v1/profile", 7);
    network().RequestSetProfile(false, "lost", [&answered] { ++answered; });
    // A failed request does not run its callback, so the notice is the only sign to wait for; the
    // count staying at 2 confirms it.
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(Info().introduction, "Styling daily");
}

TEST_F(SkillTempleProfileRequests, TheShownProfileAndTheCountryGoToTheirPaths) {
    SignIn(kMina);
    // The country request is expected at a path ending in this id.
    network().strUserID = kMina;
    Results look, country;
    network().RequestPostProfile(2, 15, 4, look.Catch());
    network().RequestPutProfileCountry("JP", country.Catch());
    ASSERT_TRUE(RunUntil([&country] { return country.called; }));
    EXPECT_EQ(KeysOf(BodyOf(Only("/v1/profile"))),
              (std::vector<std::string>{"session", "album", "entitle_id", "name_tag"}));
    const auto put = Only(std::string("/v1/user/") + kMina);
    EXPECT_EQ(put.method, "PUT");
    EXPECT_EQ(country.TextAt(0), R"({"profile_country_code":"JP"})");
    // The second argument, 15, travels as "entitle_id" and is kept by the server under another
    // key, "using_entitle_id".
    EXPECT_EQ(game.User(kMina)->at("using_entitle_id").as_int64(), 15);
}

}  // namespace
}  // namespace featuretest

namespace featuretest {
namespace {

// A profile answer without the profile itself reads as no profile: the error notice, and the
// caller never handed an empty one (the own profile would be kept for the session as a nameless
// level-0 account). A whole answer afterwards reads as it stands.
TEST_F(SkillTempleProfileRequests, AProfileAnswerWithoutTheProfileIsRefused) {
    SignIn(kMina);
    network().strUserID = kMina;
    // The answers carry code 0, so only the content can get them refused: the profile is absent in
    // the first, a number in the second and a string in the third.
    for (const char* msg : {R"({"vip_data": {"level": 2}})", R"({"user_profile_data": 7})",
                            R"({"user_profile_data": "Mina"})"}) {
        devserver::HttpResponse answer;
        answer.body = std::string(R"({"code": 0, "msg": )") + msg + "}";
        game.FailNextHttp("GET", "/v1/profile", answer);
        Results broken;
        // Each notice takes the last one's place (its confirm would reset the game).
        const UIPopupCommonNotice* last = Notice();
        network().RequestGetProfile(kMina, broken.Catch());
        // In the first round there is no earlier notice, later the old one may still be up.
        // Comparing the pointers makes the wait end on this round's notice.
        ASSERT_TRUE(RunUntil([&] { return Notice() != nullptr && Notice() != last; })) << msg;
        // Lets the remaining work finish, so that a callback arriving after the notice would still
        // be caught by the next check.
        Settle();
        EXPECT_FALSE(broken.called) << msg;
    }
    Results whole;
    network().RequestGetProfile(kMina, whole.Catch());
    ASSERT_TRUE(RunUntil([&whole] { return whole.called; }));
    EXPECT_EQ(Item<RecvGetProfile>(whole, 0).user_profile_data.nickname, "Mina");
}

}  // namespace
}  // namespace featuretest
