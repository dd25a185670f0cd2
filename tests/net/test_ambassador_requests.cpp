// The brand-ambassador requests against the stand-in.

#include "brandzone/UIBrandAmbassador.h"
#include "net_fixture.h"
#include "player/DataManager.h"

namespace nettest {
namespace {

namespace json = boost::json;

// Built on NetTest directly and not on the player fixture, so it resets the player data itself and
// registers the real ambassador page, whose CanVote state the vote test reads.
class Ambassador : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        RegisterPage<UIBrandAmbassador>(eUIPage::UIBrandAmbassador);
        // DataManager is a single instance shared by the tests in the process. Without the reset,
        // a season or composed page stored by an earlier test would still be there.
        Data().Init();
        Data().Clear();
    }

    static DataManager& Data() { return DataManager::Instance(); }

    // Sends one request and returns what its callback received. It waits for the queue to empty
    // and not for the callback, so a refused request returns as well, with called still false.
    template <class Send>
    Results Call(Send send) {
        Results results;
        // The callback writes through a pointer to this local object, so the wait below has to
        // come before the return.
        send(results.Catch());
        Settle();
        engine.RunFrames(2);
        return results;
    }

    // The composed page: its second look wears hair 10101 and skin 3.
    static void ComposePage(int objects) {
        // The first look is filled with 1 and the second with 0 apart from hair and skin, so a
        // body built from the wrong look shows at once.
        DiaryPageDetailData page;
        tsl::ordered_map<eWearType, int> first, second;
        // The map keeps insertion order, which makes hair the first entry and skin the 29th.
        // Assigning hair and skin again below changes their values, not their places.
        for (int type = 1; type <= 29; ++type) {
            first[static_cast<eWearType>(type)] = 1;
            second[static_cast<eWearType>(type)] = 0;
        }
        second[eWearType::hair] = 10101;
        second[eWearType::skin] = 3;
        page.wearDicList = {first, second};
        page.bg = 40;
        page.frame = 50;
        page.brand_id = 6;
        page.feed_day = 2;
        // Ids and decorations count up from 900 and 300, so the second object has id 901 and
        // decoration 301.
        for (int i = 0; i < objects; ++i) {
            MagazineObjectData object;
            object.id = 900 + i;
            object.page_id = 12;
            object.deco_id = 300 + i;
            object.scale = 100;
            page.style_object_list.push_back(object);
        }
        // Replaces the whole page, including feed_id and feed_day, so a test that needs its own
        // values there must set them after this call.
        Data().currentDiaryPageDetailData = page;
    }
};

// The callback gets no items, so a caller has to read the season from the data manager; that works
// only if the record is stored before the callback runs.
TEST_F(Ambassador, TheSeasonIsReadAndStoredBeforeTheEmptyCallBack) {
    SignIn(kMina);
    bool storedFirst = false;
    Results season;
    // Notes whether the season is present at the moment the callback runs, then passes the items
    // on. A check after Settle could not tell the two orders apart.
    network().RequestGetAmbassador(true, [&](const ParameterArray& items) {
        storedFirst = Data().ambassadorGetData.has_value();
        season.Catch()(items);
    });
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(season.called);
    EXPECT_TRUE(season.items.empty());
    EXPECT_TRUE(storedFirst);
    EXPECT_EQ(Data().ambassadorGetData->user_amb_data.vote_cnt, 3);
    EXPECT_NE(Received("/v1/amb")[0].target.find("is_login=1"), std::string::npos);
    Call([](auto cb) { network().RequestGetAmbassador(false, cb); });
    EXPECT_NE(Received("/v1/amb")[1].target.find("is_login=0"), std::string::npos);
}

// Mina starts with three votes, so the fourth is turned down with a notice. Buying two more then
// gives a count of 2.
TEST_F(Ambassador, AVoteIsStoredAndRefusedOnceVotingIsClosed) {
    SignIn(kMina);
    // The page must be open before voting, since closing the vote changes its state.
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIBrandAmbassador, false, {}),
                                        {});
    auto* page = UIManager::Instance().GetCurrentPageInstance<UIBrandAmbassador>();
    ASSERT_NE(page, nullptr);
    std::int64_t firstCollected = 0;
    for (int vote = 1; vote <= 3; ++vote) {
        Results voted = Call([](auto cb) {
            network().RequestPostAmbassadorVote(kTester, kNoCountry, cb);
        });
        const auto* after = voted.At<RecvAmbVoteAfterCharacterData>(0);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->ans_yn, "Y");
        // The scores come beside the record, as the server sent them.
        const auto* scores = voted.At<json::value>(1);
        ASSERT_NE(scores, nullptr);
        ASSERT_TRUE(scores->at("selected_point").is_object());
        ASSERT_TRUE(scores->at("unselected_point").is_object());
        const std::int64_t collected = scores->at("collected_point").to_number<std::int64_t>();
        if (vote == 1) {
            firstCollected = collected;
        }
        EXPECT_EQ(collected, firstCollected + vote - 1) << "the server holds every vote";
    }
    EXPECT_EQ(KeysOf(BodyOf(Received("/v1/amb/vote")[0])),
              (std::vector<std::string>{"session", "vote_to", "unselected"}));
    EXPECT_EQ(BodyOf(Received("/v1/amb/vote")[0]).at("vote_to"), kTester);

    Results closed = Call([](auto cb) {
        network().RequestPostAmbassadorVote(kTester, kNoCountry, cb);
    });
    EXPECT_FALSE(closed.called);
    EXPECT_EQ(NoticeText(), "No votes left.");
    // The refusal alone does not close voting; confirming the notice does. Checking on both sides
    // of the confirm pins that order.
    EXPECT_TRUE(page->CanVote());
    ConfirmNotice();
    EXPECT_FALSE(page->CanVote());

    // More votes, paid from the free pool.
    Results bought = Call([](auto cb) { network().RequestPostAmbassadorVoteBuy(2, 1, cb); });
    const auto* payload = bought.At<json::value>(0);
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(payload->at("vote_cnt"), 2);
    EXPECT_EQ(game.User(kMina)->at("free_sapphire"), 100);
    EXPECT_EQ(KeysOf(BodyOf(Received("/v1/amb/vote/buy")[0])),
              (std::vector<std::string>{"session", "cnt", "pay_type"}));
}

// A post takes the composed page's second look, and a replacement adds the day and id of the post
// it replaces. Both go to the same path, so the received list holds the post at 0 and the
// replacement at 1.
TEST_F(Ambassador, AFeedPostIsTheComposedLook) {
    SignIn(kMina);
    ComposePage(0);
    Results posted = Call([](auto cb) { network().RequestPostAmbassadorFeed(cb); });
    ASSERT_NE(posted.At<RecvAmbAchieveData>(0), nullptr);
    json::object body = BodyOf(Received("/v1/amb/feed")[0]);
    EXPECT_EQ(KeysOf(body), (std::vector<std::string>{"session", "style_list", "brand_id"}))
        << "no objects: no object list";
    const json::array& looks = body.at("style_list").as_array();
    ASSERT_EQ(looks.size(), 1u);
    const json::object& look = looks[0].as_object();
    // The 29 wear types plus bg and frame.
    EXPECT_EQ(look.size(), 31u);
    EXPECT_EQ(KeysOf(look).front(), "hair");
    EXPECT_EQ(KeysOf(look)[28], "skin");
    EXPECT_EQ(look.at("hair"), 10101) << "the page's second look";
    EXPECT_EQ(look.at("skin"), 3);
    EXPECT_EQ(look.at("bg"), 40);
    EXPECT_EQ(look.at("frame"), 50);
    EXPECT_EQ(body.at("brand_id"), 6);

    Results mine = Call([](auto cb) { network().RequestGetAmbassadorMyFeed(cb); });
    const json::array& posts = mine.At<RecvAmbMyFeedData>(0)->feed_data.as_array();
    ASSERT_EQ(posts.size(), 1u);
    const int feedId = static_cast<int>(posts.back().at("id").to_number<std::int64_t>());
    const int feedDay = static_cast<int>(posts.back().at("reg_day_index").to_number<std::int64_t>());

    // Only today's post takes a new look: the page names its day and id.
    ComposePage(2);
    // Set after ComposePage, which has just overwritten the page.
    Data().currentDiaryPageDetailData.feed_id = feedId;
    Data().currentDiaryPageDetailData.feed_day = feedDay;
    Results replaced = Call([](auto cb) { network().RequestPutAmbassadorFeed(cb); });
    ASSERT_NE(replaced.At<int>(0), nullptr);
    EXPECT_EQ(*replaced.At<int>(0), feedId);
    body = BodyOf(Received("/v1/amb/feed")[1]);
    EXPECT_EQ(KeysOf(body), (std::vector<std::string>{"session", "style_obj_list", "style_list",
                                                      "feed_day", "feed_id"}));
    const json::array& objects = body.at("style_obj_list").as_array();
    ASSERT_EQ(objects.size(), 2u);
    // The object's own id, 901 here, is not among the keys sent.
    EXPECT_EQ(KeysOf(objects[1].as_object()),
              (std::vector<std::string>{"page_id", "type", "deco_id", "pos_x", "pos_y", "scale",
                                        "order", "spin", "theme"}));
    EXPECT_EQ(objects[1].at("deco_id"), "301") << "decimal text";
    EXPECT_EQ(objects[1].at("scale"), "100");
    EXPECT_EQ(body.at("feed_day"), feedDay);

    // One day off is enough for a refusal, even though the feed id still names an existing post.
    Data().currentDiaryPageDetailData.feed_day = feedDay + 1;
    Results refused = Call([](auto cb) { network().RequestPutAmbassadorFeed(cb); });
    EXPECT_FALSE(refused.called) << "a post of another day is not today's";
}

TEST_F(Ambassador, TheFeedPageLeavesOutThePostsShown) {
    // The post has to belong to someone else, so it is made as the tester before the session
    // changes to Mina, who then reads the feed.
    SignIn(kTester);
    ComposePage(0);
    Call([](auto cb) { network().RequestPostAmbassadorFeed(cb); });
    SignIn(kMina);
    // The posts of one owner; the sample players' own posts come beside them.
    const auto postsOf = [](const Results& page, const std::string& owner) {
        size_t count = 0;
        for (const json::value& post :
             page.At<RecvAmbOtherUserFeedData>(0)->user_feed_data.as_array()) {
            count += post.at("user_id").as_string() == owner ? 1 : 0;
        }
        return count;
    };
    Results all = Call([](auto cb) { network().RequestGetAmbassadorFeed({}, cb); });
    EXPECT_EQ(postsOf(all, kTester), 1u);
    // An empty list still sends its key, with nothing after the equals sign.
    const std::string empty = Received("/v1/amb/feed").back().target;
    EXPECT_TRUE(empty.ends_with("&rem_uid_list=")) << empty;

    Results rest = Call([](auto cb) { network().RequestGetAmbassadorFeed({"11", kTester}, cb); });
    EXPECT_EQ(postsOf(rest, kTester), 0u);
    // Exactly one fewer: the tester's post goes, "11" matches no post, and the sample players'
    // posts stay.
    EXPECT_EQ(rest.At<RecvAmbOtherUserFeedData>(0)->user_feed_data.as_array().size(),
              all.At<RecvAmbOtherUserFeedData>(0)->user_feed_data.as_array().size() - 1);
    const std::string target = Received("/v1/amb/feed").back().target;
    EXPECT_TRUE(target.ends_with(std::string("&rem_uid_list=11,") + kTester)) << target;
    // An id that is none cannot add keys to the query.
    Call([](auto cb) { network().RequestGetAmbassadorFeed({"1&session=x"}, cb); });
    // The & and = inside the id are percent-encoded, so the text stays one value and no second
    // session key appears. The comma that joins ids is sent as it is.
    EXPECT_TRUE(Received("/v1/amb/feed").back().target.ends_with("rem_uid_list=1%26session%3Dx"));
}

// A pass over the remaining requests, checking the type each callback receives. Most hand over a
// record of their own; the reward request hands over the whole parsed answer, code included.
TEST_F(Ambassador, TheCatalogueRankingsRewardsAndTheHallOfFame) {
    SignIn(kMina);
    Results catalogue = Call([](auto cb) { network().RequestGetAmbassadorCatalogue(cb); });
    EXPECT_EQ(catalogue.At<RecvAmbVoteCharacterData>(0)->model_list.as_array().size(), 2u);
    Results rank = Call([](auto cb) { network().RequestGetAmbassadorRank(cb); });
    EXPECT_TRUE(rank.At<RecvAmbRankData>(0)->own_data.is_object());
    Results reward = Call([](auto cb) { network().RequestGetAmbassadorReward(3, 0, cb); });
    EXPECT_EQ(reward.At<json::value>(0)->at("code"), 0) << "the whole envelope";
    EXPECT_NE(Received("/v1/amb/reward")[0].target.find("r_type=3&user_reward_id=0"),
              std::string::npos);
    Results hall = Call([](auto cb) { network().RequestGetAmbassadorHallOfValhalla(cb); });
    EXPECT_NE(hall.At<RecvAmbCelebData>(0), nullptr);
    Results cheered = Call([](auto cb) { network().RequestPostAmbassadorCelebration(5, cb); });
    EXPECT_TRUE(cheered.At<RecvAmbCeleMiniReward>(0)->reward_data.is_object());
    Results played = Call([](auto cb) { network().RequestPostAmbassadorMinigame("A", cb); });
    EXPECT_NE(played.At<RecvAmbCeleMiniReward>(0), nullptr);
    // The same game a second time is refused, so the callback stays silent where the first play
    // brought a reward record.
    Results twice = Call([](auto cb) { network().RequestPostAmbassadorMinigame("A", cb); });
    EXPECT_FALSE(twice.called);
}

}  // namespace
}  // namespace nettest
