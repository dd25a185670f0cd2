// The personal-room requests against the stand-in, and the own-room page load.

#include "net_fixture.h"
#include "player/DataManager.h"

namespace nettest {
namespace {

namespace json = boost::json;
using OwnSpace = UIMyspacePageData::InteriorData::OwnSpace;
using PageTask = AsyncTask<std::shared_ptr<OwnSpace>>;

class Myspace : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        auto& props = TableManager::Instance().myspacePropDic;
        // The two types matter to the layout test: the flags it expects for prop 501 and prop 502
        // differ only because one is Furniture and the other Background.
        props[501].id = 501;
        props[501].prop_type = static_cast<int>(ePropType::Furniture);
        props[502].id = 502;
        props[502].prop_type = static_cast<int>(ePropType::Background);
        // The store is a singleton that outlives a test, so Clear drops the room records and the
        // cached page an earlier test left. With them still there a page load would ask for
        // nothing.
        Data().Init();
        Data().Clear();
    }

    static DataManager& Data() { return DataManager::Instance(); }

    template <class Send>
    Results Call(Send send) {
        // The callback writes into this local object, so the answer has to arrive before the
        // return. A request that never calls back gives an empty list, which the caller's own
        // checks then report.
        Results results;
        send(results.Catch());
        Settle();
        engine.RunFrames(2);
        return results;
    }
    static bool FirstIs(const Results& results, bool value) {
        // A missing first item matches neither value: FirstIs(results, false) fails as well when
        // nothing was heard, so it cannot mistake silence for a refusal.
        const bool* first = results.At<bool>(0);
        return first != nullptr && *first == value;
    }
    size_t RoomRequests() const { return CountReceived("/v2/myspace/"); }
};

TEST_F(Myspace, ARoomIsVisitedByIdOrAtRandomAndAnOwnerThatIsNoIdSendsNothing) {
    SignIn(kMina);
    Results visit = Call([](auto cb) { NetworkManager::Instance().RequestMyspaceVisitRoom(kTester, cb); });
    // This one is an ASSERT because the room record at index 1 is read next.
    ASSERT_TRUE(FirstIs(visit, true));
    const auto* room = visit.At<ServerResponseVisitRoomSpace>(1);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->user_id, kTester);
    EXPECT_EQ(room->nick, "Tester");

    Results random = Call([](auto cb) { NetworkManager::Instance().RequestMyspaceVisitRoom("random", cb); });
    EXPECT_TRUE(FirstIs(random, true));
    const auto sent = Received("/v2/myspace/visit/random");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].target,
              "/v2/myspace/visit/random?session=" + GameManager::Instance().GetSession());

    // Taken after the two good visits, so the comparison below sees just what the refused owners
    // add.
    const size_t before = RoomRequests();
    // The word "random" passes only as a whole, which "random2" shows. The others are no plain
    // ASCII number: empty, a path, a query, a sign, and full-width digits that merely look like
    // 12.
    for (const char* owner : {"", "12/../inventory", "7?session=x", "random2", "-1", "１２"}) {
        Results refused = Call([owner](auto cb) {
            NetworkManager::Instance().RequestMyspaceVisitRoom(owner, cb);
        });
        EXPECT_TRUE(refused.called) << owner;
        // A refusal gives the flag alone, with no record at index 1 as a successful visit has.
        EXPECT_EQ(refused.items.size(), 1u) << owner;
        EXPECT_TRUE(FirstIs(refused, false)) << owner;
        Results book = Call([owner](auto cb) {
            NetworkManager::Instance().RequestMyspaceGuestbook(owner, cb);
        });
        EXPECT_TRUE(FirstIs(book, false)) << owner;
    }
    EXPECT_EQ(RoomRequests(), before) << "nothing was sent";
    EXPECT_EQ(Notice(), nullptr);

    // A room the server does not know: [false] and nothing shown.
    Results unknown = Call([](auto cb) { NetworkManager::Instance().RequestMyspaceVisitRoom("99", cb); });
    // "99" is well formed, so unlike the owners above it does go out, and the false comes from the
    // server's answer.
    EXPECT_TRUE(FirstIs(unknown, false));
    EXPECT_EQ(Notice(), nullptr);
}

// The load asks for the inventory first and the layout second, stores both records, then builds
// the page data around them and caches it. A later load that finds both records stored skips the
// server but still builds a new page object.
TEST_F(Myspace, ThePageLoadAsksForBothRecordsOnceAndThenReusesThem) {
    SignIn(kMina);
    // The page takes its owner_id and nick from the player's own info, not from either record, so
    // both are set here before the load.
    Data().m_cMyInfo->user_id = kMina;
    Data().m_cMyInfo->nickname = "Mina";
    CancellationTokenSource page;
    PageTask first = network().RequestMyspaceOwnPageData(page.Token());
    ASSERT_TRUE(RunUntil([&first] { return first.IsDone(); }));
    ASSERT_TRUE(first.IsCompleted());
    const auto sent = server.Received();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].path, "/v2/myspace/inventory");
    EXPECT_EQ(sent[1].path, "/v2/myspace/interior");
    const std::shared_ptr<OwnSpace> data = first.Result();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(Data().myspacePageDataCache, data);
    // These compare pointers, not contents: the page data shares the stored records, so a change
    // made through one is seen through the other.
    EXPECT_EQ(data->interior_data, Data().serverMyspaceInteriorData) << "the stored record itself";
    EXPECT_EQ(data->inventory_data, Data().serverMyspaceInventoryData);
    EXPECT_EQ(data->owner_id, kMina);
    EXPECT_EQ(data->nick, "Mina");
    EXPECT_FALSE(data->is_friend);
    EXPECT_EQ(data->score, -1);

    PageTask second = network().RequestMyspaceOwnPageData(page.Token());
    // No frame runs between the call and this check, so the task must already be complete when the
    // request returns.
    ASSERT_TRUE(second.IsCompleted()) << "nothing to ask: done at once";
    EXPECT_EQ(server.Received().size(), 2u);
    // The page object is new although the records are reused, and the cache follows the newest
    // one. Code that holds an older result does not hold the cached object any more.
    EXPECT_NE(second.Result(), data);
    EXPECT_EQ(Data().myspacePageDataCache, second.Result());

    // A reset forgets the room: the next player's first load asks again.
    Data().Clear();
    EXPECT_EQ(Data().myspacePageDataCache, nullptr);
    PageTask third = network().RequestMyspaceOwnPageData(page.Token());
    ASSERT_TRUE(RunUntil([&third] { return third.IsDone(); }));
    // The list is cumulative: two requests from the first load, none from the second, two from the
    // third.
    EXPECT_EQ(server.Received().size(), 4u);
}

// Closes the page at two points: while the layout is on its way, and before the inventory has
// come. What was applied before the close stays; what arrives after it is dropped, and the cached
// page is left alone.
TEST_F(Myspace, ThePageLoadCancelledHalfWayAppliesNothing) {
    SignIn(kMina);
    // An object the test can recognise: finding this same pointer at the end proves that the
    // cancelled loads neither replaced nor cleared the cache.
    const auto earlier = std::make_shared<OwnSpace>();
    Data().myspacePageDataCache = earlier;
    // Holds the layout answer back so that the cancel falls between the request and its answer.
    game.DelayNext("GET", "/v2/myspace/interior", 300);
    CancellationTokenSource page;
    PageTask load = network().RequestMyspaceOwnPageData(page.Token());
    // The layout is requested only once the inventory is in, so seeing this request arrive marks
    // the middle of the load.
    ASSERT_TRUE(RunUntil([this] { return Received("/v2/myspace/interior").size() == 1; }));
    EXPECT_TRUE(Data().serverMyspaceInventoryData) << "the inventory came before the close";
    page.Cancel();
    EXPECT_TRUE(load.IsCanceled()) << "ends when the page closes, not when the answer comes";
    // The late answer has to be let through before the checks below. Without this wait they would
    // pass simply because nothing had arrived yet.
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    EXPECT_EQ(Data().serverMyspaceInteriorData, nullptr) << "the late layout is not applied";
    EXPECT_EQ(Data().myspacePageDataCache, earlier);

    // Closed before the inventory came: the layout is not even asked for.
    Data().serverMyspaceInventoryData.reset();
    // A new source is needed, since the token of the first one is already cancelled.
    CancellationTokenSource quick;
    PageTask closed = network().RequestMyspaceOwnPageData(quick.Token());
    quick.Cancel();
    EXPECT_TRUE(closed.IsCanceled());
    ASSERT_TRUE(Settle());
    // The one request counted is from the first half of the test.
    EXPECT_EQ(Received("/v2/myspace/interior").size(), 1u);
    EXPECT_EQ(Data().serverMyspaceInventoryData, nullptr);
    EXPECT_EQ(Data().myspacePageDataCache, earlier);
}

// A server error ends the load as cancelled although nobody cancelled the token. Unlike a closed
// page, it also empties the page cache.
TEST_F(Myspace, ALoadErrorShowsTheServersCodeAndEndsThePageLoad) {
    SignIn(kMina);
    struct Case {
        const char* failing;
    };
    for (const char* failing : {"/v2/myspace/interior", "/v2/myspace/inventory"}) {
        // The first round fails only the layout, so it leaves the inventory stored. Clearing makes
        // the second round ask for it again and meet the failure set up for it.
        Data().Clear();
        // Set after Clear, which would empty it. A cache that is filled beforehand is what gives
        // the null check below its meaning.
        Data().myspacePageDataCache = std::make_shared<OwnSpace>();
        // Requests from earlier rounds stay in the list, so the round is measured as a difference.
        const size_t interiorsBefore = Received("/v2/myspace/interior").size();
        game.FailNext("GET", failing, 7);
        CancellationTokenSource page;
        PageTask load = network().RequestMyspaceOwnPageData(page.Token());
        ASSERT_TRUE(RunUntil([&load] { return load.IsDone(); })) << failing;
        EXPECT_TRUE(load.IsCanceled()) << failing;
        EXPECT_EQ(Data().myspacePageDataCache, nullptr) << failing;
        EXPECT_EQ(NoticeText(), "Not allowed now.") << failing << ": the server's own code";
        EXPECT_EQ(Received("/v2/myspace/interior").size(), interiorsBefore + 1)
            << failing << ": the layout is asked for after the inventory either way";
        // Closes the popup before the next round. The session is looked at afterwards, so a reset
        // started by the confirm would show here too.
        ConfirmNotice();
        EXPECT_FALSE(GameManager::Instance().GetSession().empty()) << "no reset for code 7";
    }
    EXPECT_TRUE(Logged(R"("code":7)")) << "the refused layout answer is logged";
}

TEST_F(Myspace, ALayoutSaveCarriesTheFlagsAndAFailedSaveIsAlwaysTold) {
    SignIn(kMina);
    MyspacePlacedPropData chair;
    // This is 2^53 + 1, the first whole number a double cannot hold. If the guid passed through a
    // double anywhere on its way into the body, it would come out as 9007199254740992.
    chair.guid = 9007199254740993;
    chair.prop_id = 501;
    chair.pos_x = 1.5f;
    chair.owner_user_id = kMina;
    MyspacePlacedPropData wall;
    wall.prop_id = 502;
    wall.wearSetDic = tsl::ordered_map<std::string, int>{{"hair", 10101}};
    Results saved = Call([&](auto cb) { network().RequestPostMyspaceInteriorData({chair, wall}, cb); });
    EXPECT_TRUE(FirstIs(saved, true));
    const json::object body = BodyOf(Received("/v2/myspace/interior")[0]);
    // The vectors are compared in order, so a key that moves fails the test just as a missing one
    // does.
    EXPECT_EQ(KeysOf(body), (std::vector<std::string>{"session", "proplist"}));
    const json::array& props = body.at("proplist").as_array();
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(KeysOf(props[0].as_object()),
              (std::vector<std::string>{"guid", "prop_id", "pos_x", "pos_y", "scale", "rotate",
                                        "flip", "layer", "owner_user_id", "rotate_f",
                                        "wearSetDic", "IsLayable", "NeedCollider"}));
    EXPECT_EQ(props[0].at("guid"), 9007199254740993);
    // A wearSetDic that was never set is still sent, as null; one that is set goes out as an
    // object, as the wall shows below.
    EXPECT_TRUE(props[0].at("wearSetDic").is_null());
    // The test sets neither flag on the props. They follow from the prop's type in the table:
    // Furniture gives IsLayable true, Background gives false.
    EXPECT_EQ(props[0].at("IsLayable"), true);
    EXPECT_EQ(props[0].at("NeedCollider"), false) << "furniture answers no touch in play mode";
    EXPECT_EQ(props[1].at("IsLayable"), false);
    EXPECT_EQ(props[1].at("NeedCollider"), false);
    EXPECT_EQ(json::serialize(props[1].at("wearSetDic")), R"({"hair":10101})");

    Results read = Call([&](auto cb) { network().RequestGetMyspaceInteriorData(cb); });
    ASSERT_TRUE(FirstIs(read, true));
    EXPECT_EQ(read.At<ServerMyspaceInteriorData>(1)->placed_prop_list.size(), 2u);

    // With a callback, the caller hears false and nothing shows; without one, the popup tells.
    game.FailNext("POST", "/v2/myspace/interior", 7);
    // FailNext covers one request only, which is why it is armed again before the save without a
    // callback.
    Results failed = Call([&](auto cb) { network().RequestPostMyspaceInteriorData({chair}, cb); });
    EXPECT_TRUE(FirstIs(failed, false));
    EXPECT_EQ(Notice(), nullptr);
    game.FailNext("POST", "/v2/myspace/interior", 7);
    network().RequestPostMyspaceInteriorData({chair}, {});
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_EQ(NoticeText(), "Not allowed now.");
    // Both failed saves write this line, whether the caller was told or the popup was.
    EXPECT_EQ(CountLogged("the room layout was not saved : 7"), 2u);
    ConfirmNotice();
    // Saved without a callback: sent, and its answer calls nothing.
    network().RequestPostMyspaceInteriorData({chair}, {});
    ASSERT_TRUE(Settle());
    // Saves and reads share this path: the first save, the read, the two failed saves and this
    // last one make five.
    EXPECT_EQ(Received("/v2/myspace/interior").size(), 5u);
}

TEST_F(Myspace, ALikeCallsBackOnceWhateverTheCodeAndNeverShowsAPopup) {
    SignIn(kMina);
    // The counter is needed because Results keeps a flag and the last items, and would not show a
    // second call.
    int calls = 0;
    Results liked;
    network().RequestMyspaceVote(kTester, [&](const ParameterArray& items) {
        ++calls;
        liked.Catch()(items);
    });
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(FirstIs(liked, true));
    EXPECT_EQ(liked.At<ResponseMyspaceVote>(1)->dest_vote_recv_total, 1);
    // The field is a string that holds JSON text, not a list: for this player it reads
    // ["2024030100002"].
    EXPECT_EQ(liked.At<ResponseMyspaceVote>(1)->vote_dest_data, std::string("[\"") + kTester + "\"]");
    const json::object body = BodyOf(Received("/v2/myspace/vote")[0]);
    EXPECT_EQ(KeysOf(body), (std::vector<std::string>{"dest_user_id", "session"}));
    // The guestbook body further down carries the same player's id as a string, so the two
    // requests cannot share one way of writing it.
    EXPECT_EQ(body.at("dest_user_id"), 2024030100002) << "the id as a number";

    Results again = Call([](auto cb) { NetworkManager::Instance().RequestMyspaceVote(kTester, cb); });
    // A repeated like gives false and the code 40006; another error, such as 7 below, gives false
    // alone. A caller must check the length before it reads index 1.
    ASSERT_EQ(again.items.size(), 2u);
    EXPECT_TRUE(FirstIs(again, false));
    EXPECT_EQ(*again.At<int>(1), 40006);
    game.FailNext("POST", "/v2/myspace/vote", 7);
    Results other = Call([](auto cb) { NetworkManager::Instance().RequestMyspaceVote(kTester, cb); });
    EXPECT_EQ(other.items.size(), 1u);
    EXPECT_TRUE(FirstIs(other, false));
    EXPECT_EQ(Notice(), nullptr);

    const size_t sent = Received("/v2/myspace/vote").size();
    // The last value is all digits but too large for a signed 64-bit integer, which ends at
    // 9223372036854775807, so checking for digits alone would not refuse it.
    for (const char* bad : {"", "12a", "1 2", "-5", "99999999999999999999"}) {
        Results refused = Call([bad](auto cb) { NetworkManager::Instance().RequestMyspaceVote(bad, cb); });
        EXPECT_TRUE(FirstIs(refused, false)) << bad;
    }
    EXPECT_EQ(Received("/v2/myspace/vote").size(), sent);
}

TEST_F(Myspace, PropsLevelsAndTheGuestbook) {
    SignIn(kMina);
    Results sold = Call([](auto cb) {
        NetworkManager::Instance().RequestMyspaceSellProp(MyspaceInventoryPropData{501, 3}, 1, cb);
    });
    // The client does not judge the sale itself: the request goes out, as the body below proves,
    // and the false is the server's answer.
    EXPECT_TRUE(FirstIs(sold, false)) << "no such prop held";
    EXPECT_EQ(KeysOf(BodyOf(Received("/v2/myspace/sellprop")[0])),
              (std::vector<std::string>{"session", "prop_id", "count"}));
    EXPECT_EQ(Notice(), nullptr);
    Results level = Call([](auto cb) { NetworkManager::Instance().RequestMyspaceLvUpSpace(cb); });
    ASSERT_TRUE(FirstIs(level, true));
    EXPECT_EQ(level.At<ResponseMyspaceLvUp>(1)->space_lv, 2);
    EXPECT_EQ(level.At<ResponseMyspaceLvUp>(1)->coin, 14200);

    ProfileShort::TimelineArticle article;
    article.ridx = 0;
    article.userid = kMina;
    article.bodytext = "Lovely room!";
    article.reg_dt = "2026-12-27T05:00:00";
    article.nickname = "Mina";
    article.using_album = 3;
    Results written = Call([&](auto cb) {
        NetworkManager::Instance().RequestMyspaceWriteGuestbook(article, kTester, cb);
    });
    ASSERT_TRUE(FirstIs(written, true));
    const auto* timeline = written.At<ResponseWriteTimeline>(1);
    ASSERT_EQ(timeline->articlelist.size(), 1u);
    EXPECT_EQ(timeline->articlelist[0].bodytext, "Lovely room!");
    EXPECT_EQ(timeline->articlelist[0].nickname, "Mina");
    const json::object body = BodyOf(Received("/v2/myspace/timeline")[0]);
    // The text travels twice, at the top level and inside profile. The profile also has keys the
    // article above never set, such as using_name_tag.
    EXPECT_EQ(KeysOf(body), (std::vector<std::string>{"dest_userid", "profile", "bodytext",
                                                      "post_ridx", "session"}));
    EXPECT_EQ(body.at("dest_userid"), kTester);
    EXPECT_EQ(KeysOf(body.at("profile").as_object()),
              (std::vector<std::string>{"ridx", "userid", "bodytext", "reg_dt", "using_album",
                                        "using_entitle_id", "using_name_tag", "nickname"}));

    Results read = Call([](auto cb) { NetworkManager::Instance().RequestMyspaceGuestbook(kTester, cb); });
    ASSERT_TRUE(FirstIs(read, true));
    EXPECT_EQ(read.At<ResponseGetTimeLine>(1)->articlelist.size(), 1u);
    // The write's answer names the new entry, and this number is what the report and the delete
    // use to point at it. The report goes first, while the entry still exists.
    const std::int64_t ridx = timeline->post_ridx;
    Results reported = Call([ridx](auto cb) {
        NetworkManager::Instance().RequestMyspaceReport(ridx, "spam", cb);
    });
    EXPECT_TRUE(FirstIs(reported, true));
    Results removed = Call([ridx](auto cb) {
        NetworkManager::Instance().RequestMyspaceDeleteGuestbook(ridx, cb);
    });
    EXPECT_TRUE(FirstIs(removed, true));
    // Index 0 on this path is the write and index 1 the delete; the read and the report between
    // them went to other paths.
    EXPECT_EQ(KeysOf(BodyOf(Received("/v2/myspace/timeline")[1])),
              (std::vector<std::string>{"dest_ridx", "session"}));
    Results gone = Call([ridx](auto cb) {
        NetworkManager::Instance().RequestMyspaceDeleteGuestbook(ridx, cb);
    });
    // Deleting the same entry again is an ordinary refusal: false for the caller and no popup.
    EXPECT_TRUE(FirstIs(gone, false));
    EXPECT_EQ(Notice(), nullptr);
}

}  // namespace
}  // namespace nettest
