// The club requests against the stand-in: membership and management, the raid, the club journey,
// rankings, the stamp tour, club craft, and the club chat's channel.

#include "club/UIClubList.h"
#include "core/TolerantConverters.h"
#include "net_fixture.h"
#include "player/DataManager.h"
#include "player/state/club/ClubEventRecords.h"

namespace nettest {
namespace {

namespace json = boost::json;

class Clubs : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // The keys end in the server's error code, which lets a test tell by NoticeText which
        // refusal it met.
        SetTexts({{"server_error_35004", "The member list has changed."},
                  {"server_error_35006", "Done already."},
                  {"server_error_35009", "No more tries to buy."},
                  {"server_error_35014", "No tour reward."}});
        auto& tags = TableManager::Instance().clubHashTagDataDic;
        tags.clear();
        // A tag picked as {1, 2} matches the last two numbers of this row and is sent as its id,
        // 11. In the same way {2, 5} is sent as 25.
        tags[11] = {11, 1, 2};
        tags[25] = {25, 2, 5};
        Data().Init();
    }

    static DataManager& Data() { return DataManager::Instance(); }

    // The requests of one method on exactly `path`, in order.
    std::vector<devserver::HttpRequest> Sent(std::string_view method, std::string_view path) const {
        std::vector<devserver::HttpRequest> found;
        for (devserver::HttpRequest& request : Received(path)) {
            // One path can serve several methods, as /v1/club/rank/weekly gets both a GET and a
            // POST, and mixing them would shift the indexes the tests use.
            if (request.method == method) {
                found.push_back(std::move(request));
            }
        }
        return found;
    }

    // Creates a club as the signed-in player and returns its id.
    int CreateClub(const std::string& name, bool joinsAtOnce,
                   const tsl::ordered_map<int, int>& tags = {{1, 2}, {2, 5}, {4, 30}}) {
        Results created;
        // Later checks count on these fixed values: the emblem 7 is the one the emblem test
        // expects to find in the club's set.
        network().RequestPostClub(created.Catch(), name, true, joinsAtOnce, 2, 7, "KR", tags);
        EXPECT_TRUE(RunUntil([&created] { return created.called; }));
        // At gives null when the callback brought no int in that place. The 0 returned then is no
        // club's id, which the first test asserts.
        const int* id = created.At<int>(0);
        return id != nullptr ? *id : 0;
    }

    // Sends a request and runs until it is answered (and a local answer delivered).
    template <class Send>
    Results Call(Send send) {
        Results results;
        send(results.Catch());
        // Waiting for the callback, as CreateClub does, would not do here, since a refused request
        // may never call it. The results are then returned with called still false, and the tests
        // check for that.
        Settle();
        engine.RunFrames(2);
        return results;
    }
};

TEST_F(Clubs, AClubIsCreatedJoinedLeftAndSearched) {
    SignIn(kMina);
    // A marker no server answer would bring: it has to outlast the creation and be gone after the
    // first club read.
    Data().serverClubData.last_club_chat_time = "kept";
    const int id = CreateClub("Rosebud", true);
    ASSERT_GT(id, 0);

    const json::object sent = BodyOf(Received("/v1/club")[0]);
    EXPECT_EQ(KeysOf(sent), (std::vector<std::string>{"session", "club_name", "public_yn",
                                                       "join_type", "mascot_id", "emblem_id",
                                                       "country_id", "hash_tag_list"}));
    EXPECT_EQ(sent.at("public_yn"), "Y");
    EXPECT_EQ(sent.at("join_type"), 0) << "a club anyone joins at once";
    EXPECT_EQ(sent.at("emblem_id"), 7);
    // Picks under 1 and 2 are looked up in the tag table and go out together under "1", so {1, 2}
    // and {2, 5} become 11 and 25. The pick under 4 goes out under "2" with its own value, 30.
    EXPECT_EQ(json::serialize(sent.at("hash_tag_list")), R"({"1":[11,25],"2":[30]})");

    const ServerClubMergedData& club = Data().serverClubData;
    EXPECT_EQ(club.detail.id, id);
    EXPECT_EQ(club.detail.name, "Rosebud");
    ASSERT_TRUE(club.master);
    EXPECT_EQ(club.master->nickname, "Mina");
    ASSERT_EQ(club.hashTag.size(), 3u);
    EXPECT_EQ(club.hashTag[0].tag_id, 11);
    EXPECT_EQ(club.hashTag[2].tag_id, 30);
    EXPECT_EQ(club.last_club_chat_time, "kept") << "a new club keeps the chat time";

    // Another player joins at once, whatever join kind the page sends.
    SignIn(kTester);
    Results joined = Call([&](auto cb) {
        network().RequestPostClubJoin(cb, id, eClubJoinType::manual);
    });
    ASSERT_NE(joined.At<bool>(0), nullptr);
    EXPECT_TRUE(*joined.At<bool>(0));
    EXPECT_EQ(BodyOf(Received("/v1/club/join")[0]).at("join_type"), 1);
    Results read = Call([&](auto cb) { network().RequestGetClub(cb, id); });
    EXPECT_TRUE(*read.At<bool>(0));
    // The founder and the player who just joined: the join took effect without anyone accepting
    // it.
    EXPECT_EQ(Data().serverClubData.detail.member_cnt, 2);
    EXPECT_EQ(Data().serverClubData.last_club_chat_time, "") << "a club read overwrites it";

    // Leaving starts a join penalty.
    Results left = Call([&](auto cb) { network().RequestPutClubMemberLeave(cb, id); });
    EXPECT_TRUE(*left.At<bool>(0));
    EXPECT_EQ(KeysOf(BodyOf(Received("/v1/club/member")[0])),
              (std::vector<std::string>{"session", "club_id", "m_mode"}));
    // Leaving shares its path with the other member actions and is told apart by this mode alone.
    EXPECT_EQ(BodyOf(Received("/v1/club/member")[0]).at("m_mode"), 2);
    Results again = Call([&](auto cb) {
        network().RequestPostClubJoin(cb, id, eClubJoinType::autoJoin);
    });
    // This refusal does reach the callback, with false and a text, whereas other errors drop the
    // callback.
    ASSERT_EQ(again.items.size(), 2u);
    EXPECT_FALSE(*again.At<bool>(0));
    EXPECT_FALSE(again.TextAt(1).empty()) << "the penalty time";

    Results found = Call([&](auto cb) {
        network().RequestGetClubSearch(cb, UIClubList::eTab::search, "Rose");
    });
    const auto* search = found.At<RecvGetClubSearch>(0);
    ASSERT_NE(search, nullptr);
    // The results are keyed by club id. The searching player has left the club by now, so the club
    // is found without being a member.
    ASSERT_EQ(search->mergedData.count(id), 1u);
    const ServerClubMergedData& merged = search->mergedData.at(id);
    ASSERT_TRUE(merged.master);
    EXPECT_EQ(merged.master->nickname, "Mina");
    EXPECT_EQ(merged.hashTag.size(), 3u);
    const auto searches = Received("/v1/club/search");
    ASSERT_EQ(searches.size(), 1u);
    // Comparing positions checks the order of the query: the name stands before the mode. A
    // missing name gives npos, the largest value, and fails too.
    EXPECT_LT(searches[0].target.find("club_name=Rose"), searches[0].target.find("s_mode=S"));

    // A search without a name asks nothing and still answers, with no club.
    Results empty = Call([&](auto cb) {
        network().RequestGetClubSearch(cb, UIClubList::eTab::search, "");
    });
    ASSERT_TRUE(empty.called);
    ASSERT_NE(empty.At<RecvGetClubSearch>(0), nullptr);
    EXPECT_TRUE(empty.At<RecvGetClubSearch>(0)->mergedData.empty());
    // Still the one search from before: the empty name was answered locally, without a request.
    // Such an answer is what the extra frames in Call are for.
    EXPECT_EQ(Received("/v1/club/search").size(), 1u);
    EXPECT_TRUE(Logged("club name is empty"));

    Results listed = Call([&](auto cb) {
        network().RequestGetClubSearch(cb, UIClubList::eTab::list, "ignored");
    });
    // Index 1 is the second search that reached the server. The list tab leaves the name out even
    // though the caller passes one.
    EXPECT_EQ(Received("/v1/club/search")[1].target.find("club_name"), std::string::npos);
    EXPECT_EQ(listed.At<RecvGetClubSearch>(0)->mergedData.count(id), 1u);
}

TEST_F(Clubs, TheSettingsAndTheNameSendTheirOwnKeys) {
    SignIn(kMina);
    const int id = CreateClub("Tulip", false);
    struct Case {
        tsl::ordered_map<int, int> tags;
        const char* sent;
    };
    // The groups keep the order in which the map was filled, so {4, 30} ahead of {1, 2} puts "2"
    // before "1". A value under 4 is not looked up, which is why 31 goes out unchanged without a
    // table row.
    const Case cases[] = {
        {{{4, 30}, {1, 2}}, R"({"2":[30],"1":[11]})"},
        {{{1, 9}}, R"({"1":[0]})"},  // no table row: still sent, as 0
        {{{4, 31}}, R"({"2":[31]})"},
    };
    for (const Case& c : cases) {
        Results put = Call([&](auto cb) {
            // Mode 0 changes the settings. The name argument is left empty, and the key list below
            // shows that no name is sent.
            network().RequestPutClub(cb, 0, id, "", false, true, "JP", 8, c.tags);
        });
        EXPECT_TRUE(put.called);
        // The creation and the earlier cases used the same path, so the last request is the one of
        // this case.
        const json::object sent = BodyOf(Received("/v1/club").back());
        EXPECT_EQ(json::serialize(sent.at("hash_tag_list")), c.sent);
        EXPECT_EQ(KeysOf(sent),
                  (std::vector<std::string>{"session", "m_mode", "club_id", "public_yn",
                                            "join_type", "emblem_id", "country_id",
                                            "hash_tag_list"}));
        EXPECT_EQ(sent.at("public_yn"), "N");
        // The flag is turned round on its way out: true, for joining at once, is sent as 0.
        EXPECT_EQ(sent.at("join_type"), 0);
    }
    EXPECT_TRUE(Logged("can not found hash tag id : 1, 9"));

    Results renamed = Call([&](auto cb) {
        // Mode 1 sends the name alone. The other arguments differ from the stored settings on
        // purpose, so that a leak of any of them would show.
        network().RequestPutClub(cb, 1, id, "Lily", true, true, "KR", 1, {{1, 2}});
    });
    EXPECT_TRUE(renamed.called);
    EXPECT_EQ(KeysOf(BodyOf(Received("/v1/club").back())),
              (std::vector<std::string>{"session", "m_mode", "club_id", "name"}));
    Call([&](auto cb) { network().RequestGetClub(cb, id); });
    EXPECT_EQ(Data().serverClubData.detail.name, "Lily");
    // Set by the cases above. The rename was called with KR, so a country sent along would have
    // replaced it.
    EXPECT_EQ(Data().serverClubData.detail.country_id, "JP");
}

TEST_F(Clubs, MemberActionsAndAListThatChangedMeanwhile) {
    SignIn(kMina);
    // Founded with joining at once turned off, so that the next player's request has to wait for
    // the founder's answer.
    const int id = CreateClub("Iris", false);
    SignIn(kTester);
    Results asked = Call([&](auto cb) {
        network().RequestPostClubJoin(cb, id, eClubJoinType::manual);
    });
    // True says that the request was taken, not that the player is a member: the waiting list
    // below still holds him.
    EXPECT_TRUE(*asked.At<bool>(0));

    SignIn(kMina);
    Results members = Call([&](auto cb) { network().RequestGetClubMember(id, cb); });
    const auto* list = members.At<RecvClubMemberData>(0);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->waiting_list_data.size(), 1u);
    EXPECT_EQ(list->waiting_list_data[0].user_id, kTester);
    // The waiting players' profiles come in a list of their own beside the membership rows, so
    // both are checked.
    ASSERT_EQ(list->waiting_user_profile.size(), 1u);
    EXPECT_EQ(list->waiting_user_profile[0].nickname, "Tester");

    Results accepted = Call([&](auto cb) {
        network().RequestPutClubMemeber(id, 0, {kTester}, 0, cb);
    });
    EXPECT_TRUE(*accepted.At<bool>(0));
    // Accepting the same player again: the list changed meanwhile. The page hears it first.
    bool noticeBeforeCallBack = false;
    Results stale;
    // Written out instead of going through Call, because the callback itself has to see whether a
    // notice is already up. It then passes the items on to Results for the checks below.
    network().RequestPutClubMemeber(id, 0, {kTester}, 0,
                                    [&](const ParameterArray& items) {
                                        noticeBeforeCallBack = Notice() != nullptr;
                                        stale.Catch()(items);
                                    });
    ASSERT_TRUE(RunUntil([&stale] { return stale.called; }));
    // This error still calls back, with false, and only then shows its notice. A page that waits
    // for the callback is therefore not left hanging.
    EXPECT_FALSE(*stale.At<bool>(0));
    EXPECT_FALSE(noticeBeforeCallBack);
    EXPECT_EQ(NoticeText(), "The member list has changed.");
    // Confirmed before the test goes on, so that no later check reads this notice by mistake.
    ConfirmNotice();

    // Of these three requests only the bodies are checked, not the answers, so it does not matter
    // that no such players as A and B wait for the club.
    Call([&](auto cb) { network().RequestPutClubMemeber(id, 1, {"A", "B"}, 0, cb); });
    Call([&](auto cb) { network().RequestPutClubMemeber(id, 3, {kTester, "B"}, 2, cb); });
    Call([&](auto cb) { network().RequestPutClubMemberJoinCancle(cb, id); });
    const auto sent = Sent("PUT", "/v1/club/member");
    // The accepting, its repetition, mode 1, mode 3 and the cancelling, in this order. The indexes
    // below depend on it.
    ASSERT_EQ(sent.size(), 5u);
    // The whole text is compared, which also fixes the order of the keys. A single player goes out
    // as a plain string under target_user_id, while mode 1 sends a list under another key.
    EXPECT_EQ(json::serialize(BodyOf(sent[0])), R"({"session":")" +
                                                    GameManager::Instance().GetSession() +
                                                    R"(","club_id":)" + std::to_string(id) +
                                                    R"(,"m_mode":0,"target_user_id":")" +
                                                    kTester + R"("})");
    EXPECT_EQ(json::serialize(BodyOf(sent[2]).at("target_user_id_list")), R"(["A","B"])");
    // Mode 3 uses the single-player key although two ids were passed, and adds the fourth argument
    // as modify_m_type.
    EXPECT_EQ(KeysOf(BodyOf(sent[3])), (std::vector<std::string>{"session", "club_id", "m_mode",
                                                                  "target_user_id",
                                                                  "modify_m_type"}));
    EXPECT_EQ(BodyOf(sent[3]).at("modify_m_type"), 2);
    EXPECT_EQ(KeysOf(BodyOf(sent[4])), (std::vector<std::string>{"session", "club_id", "m_mode"}));
    // Taking back a join request is mode 4 on the path where leaving is mode 2.
    EXPECT_EQ(BodyOf(sent[4]).at("m_mode"), 4);
}

TEST_F(Clubs, EmblemsMascotAttendanceAndBoard) {
    SignIn(kMina);
    const int id = CreateClub("Daisy", true);
    // An emblem the club does not have: the answer must replace the set, since merging would leave
    // 99 beside 7.
    Data().serverClubEmblemSet = {99};
    Results emblems = Call([&](auto cb) { network().RequestGetClubEmblem(cb, id); });
    EXPECT_TRUE(*emblems.At<bool>(0));
    EXPECT_EQ(Data().serverClubEmblemSet, (std::set<int>{7}));

    Results cared = Call([&](auto cb) { network().RequestPostClubMascot(cb, id, 1); });
    EXPECT_TRUE(*cared.At<bool>(0));
    EXPECT_EQ(Data().serverClubData.detail.club_point, 10);
    Results twice = Call([&](auto cb) { network().RequestPostClubMascot(cb, id, 1); });
    EXPECT_FALSE(twice.called) << "an error drops the callback";
    EXPECT_EQ(NoticeText(), "Done already.");
    ConfirmNotice();
    // The refused second care added nothing: the club still has the 10 points of the first.
    EXPECT_EQ(Data().serverClubData.detail.club_point, 10);

    Results reward = Call([&](auto cb) { network().RequestGetClubReward(cb, id); });
    ASSERT_NE(reward.At<RecvClubReward>(0), nullptr);
    EXPECT_EQ(reward.At<RecvClubReward>(0)->reward_result.coin, 100) << "the coins granted";
    // Read from the server's own record, with the reward of 100 already in it, so the player had
    // 15200 before.
    EXPECT_EQ(game.User(kMina)->at("coin").as_int64(), 15300);
    // The request is a POST despite the Get in the method's name, as it grants something.
    EXPECT_EQ(Received("/v1/club/reward")[0].method, "POST");

    Results board = Call([&](auto cb) { network().RequestGetClubBoard(cb, id); });
    ASSERT_NE(board.At<RecvBoardData>(0), nullptr);
    ASSERT_EQ(board.At<RecvBoardData>(0)->board_data.size(), 1u) << "the founding's line";
    EXPECT_EQ(board.At<RecvBoardData>(0)->board_data[0].msg, "1");

    Results notice = Call([&](auto cb) { network().RequestPostClubNotice(cb, id, "Hi all"); });
    EXPECT_EQ(KeysOf(BodyOf(Received("/v1/club/notice")[0])),
              (std::vector<std::string>{"session", "notice", "club_id"}));
    // The notice is checked by reading the club afresh, which shows that the server stored it.
    Call([&](auto cb) { network().RequestGetClub(cb, id); });
    EXPECT_EQ(Data().serverClubData.detail.club_notice, "Hi all");

    Results deleted = Call([&](auto cb) { network().RequestDeleteClub(cb, id); });
    EXPECT_TRUE(*deleted.At<bool>(0));
    Results gone = Call([&](auto cb) { network().RequestGetClub(cb, id); });
    // Reading a deleted club is an error, and the callback is dropped, which shows that the club
    // is gone from the server as well.
    EXPECT_FALSE(gone.called);
}

TEST_F(Clubs, ARaidTryIsBoughtOnlyWhileTheChargeCountAllowsIt) {
    // The founding takes 300 of them.
    game.SetUserRecordValue(kMina, "free_sapphire", 900);
    SignIn(kMina);
    const int id = CreateClub("Aster", true);
    EXPECT_FALSE(Data().CanBuyClubBossTrial()) << "nothing known of the raid yet";

    Results raid = Call([&](auto cb) { network().RequestGetClubBoss(cb); });
    ASSERT_NE(raid.At<RecvGetClubBoss>(0), nullptr);
    ASSERT_TRUE(Data().serverClubBossPlayData);
    EXPECT_EQ(Data().serverClubBossPlayData->boss_try_recharge_cnt, 0);
    EXPECT_EQ(Data().serverClubBossDic.size(), 6u) << "three referees for each of two tries";
    EXPECT_EQ(Data().serverClubData.detail.id, id);
    // With no try bought so far, the raid data just read allows one.
    ASSERT_TRUE(Data().CanBuyClubBossTrial());

    Results bought = Call([&](auto cb) { network().RequestPostClubBossTrial(cb); });
    EXPECT_EQ(bought.TextAt(0), "");
    // Of the 900 set at the start the founding took 300, which leaves 600. The try costs 500.
    EXPECT_EQ(game.User(kMina)->at("free_sapphire"), 100);
    // The raid is read again so that the count of bought tries comes from the server, and the
    // count of 1 then closes the purchase on the client.
    Call([&](auto cb) { network().RequestGetClubBoss(cb); });
    EXPECT_EQ(Data().serverClubBossPlayData->boss_try_recharge_cnt, 1);
    EXPECT_FALSE(Data().CanBuyClubBossTrial());

    // Sent anyway, the server refuses a second try.
    Results refused = Call([&](auto cb) { network().RequestPostClubBossTrial(cb); });
    EXPECT_FALSE(refused.called);
    EXPECT_EQ(NoticeText(), "No more tries to buy.");
    ConfirmNotice();
    // The refused purchase cost nothing.
    EXPECT_EQ(game.User(kMina)->at("free_sapphire"), 100);

    // The dress room sends the bought tries + 1 with the outfit, and no count.
    Data().wearCurrentDic = {{eWearType::none, 5},
                             {eWearType::hair, 10101},
                             {eWearType::top, 20102},
                             {eWearType::bottom, 0}};
    // One try was bought, so this play goes out as trial 2.
    const int trial = Data().serverClubBossPlayData->boss_try_recharge_cnt + 1;
    Results played = Call([&](auto cb) { network().RequestPostClubBossPlay(trial, cb); });
    ASSERT_NE(played.At<RecvClubBossPlay>(0), nullptr);
    // 200 points of outfit judged by moods 1.2, 1.5 and 0.8, the first referee's bonus a tenth,
    // 50 training points each.
    EXPECT_EQ(played.At<RecvClubBossPlay>(0)->all_total_point, 314 + 350 + 210);
    const auto& results = played.At<RecvClubBossPlay>(0)->boss_result;
    ASSERT_EQ(results.size(), 3u);
    // The outfit's 200 times the mood 1.2 is 240, and a tenth of that is the bonus of 24. With 50
    // training points this makes the 314 above. The others get no bonus: 200 times 1.5 plus 50 is
    // 350, and 200 times 0.8 plus 50 is 210.
    EXPECT_EQ(results[0].user_total_b_point, 24);
    EXPECT_EQ(results[2].attr_res.at("1"), 16);
    EXPECT_EQ(played.At<RecvClubBossPlay>(0)->boss_conditional_add.size(), 3u);
    // The entry under none has no key in the body, while bottom is sent even though its value is
    // 0.
    EXPECT_EQ(KeysOf(BodyOf(Sent("POST", "/v1/club/boss")[0])),
              (std::vector<std::string>{"session", "trial", "hair", "top", "bottom"}));

    Results ended = Call([&](auto cb) { network().RequestPostClubBossEnd(cb); });
    EXPECT_TRUE(ended.called);
    Results daily = Call([&](auto cb) { network().RequestGetClubBossReward(1, cb); });
    EXPECT_TRUE(daily.called);
    // The first argument of the reward request, 1 here, travels as r_type.
    EXPECT_EQ(BodyOf(Received("/v1/club/boss/reward")[0]).at("r_type"), 1);
}

TEST_F(Clubs, TheClubJourneySendsTheOutfitThenItsCount) {
    SignIn(kMina);
    const int id = CreateClub("Peony", true);
    Data().wearCurrentDic = {{eWearType::none, 7},
                             {eWearType::hair, 10101},
                             {eWearType::top, 20102},
                             {eWearType::bottom, 0}};
    Results played = Call([&](auto cb) { network().RequestPostClubStagePlay(cb, 3001); });
    const json::object sent = BodyOf(Received("/v1/club/stage")[0]);
    EXPECT_EQ(KeysOf(sent), (std::vector<std::string>{"session", "stage_id", "hair", "top",
                                                      "bottom", "total_wear_cnt"}));
    EXPECT_TRUE(sent.at("stage_id").is_int64()) << "a number, unlike the story stage";
    // Only hair and top count. The entry under none is neither sent nor counted, and bottom is
    // sent as 0 but not counted.
    EXPECT_EQ(sent.at("total_wear_cnt"), 2);
    EXPECT_EQ(sent.at("bottom"), 0);
    const auto* envelope = played.At<json::value>(0);
    ASSERT_NE(envelope, nullptr);
    // The callback is given the whole answer, and it is the caller who passes it on to
    // DataManager. The checks below read what that call stored.
    Data().InitServerClubStageContestData(*envelope);
    EXPECT_EQ(Data().serverJourneyContestData.user_total_point, 200);
    // Attributes are numbered from 1 and the list from 0, so index 4 holds attribute 5.
    EXPECT_EQ(Data().serverJourneyContestData.stage_points[4].attribute, 5);

    Results chapters = Call([&](auto cb) { network().RequestGetClubChapterList(id, cb); });
    const auto* list = chapters.At<RecvClubChapterList>(0);
    ASSERT_NE(list, nullptr);
    // This answer keeps its code next to msg, and msg stays plain JSON for the caller to read.
    EXPECT_EQ(list->code, 0);
    EXPECT_EQ(list->msg.as_array().size(), 1u);
    // Makes the next GET of this path fail with code 7. The same request succeeded just before, so
    // the dropped callback comes from the code alone.
    game.FailNext("GET", "/v1/club/chapter/list", 7);
    Results failed = Call([&](auto cb) { network().RequestGetClubChapterList(id, cb); });
    EXPECT_FALSE(failed.called);
    EXPECT_EQ(NoticeText(), "Not allowed now.");
    ConfirmNotice();

    Results chapter = Call([&](auto cb) { network().RequestGetClubChapter(id, 1, cb); });
    ASSERT_NE(chapter.At<RecvClubChapterData>(0), nullptr);
    EXPECT_NE(Received("/v1/club/chapter")[0].target.find("chapter_id=1"), std::string::npos);
    Results result = Call([&](auto cb) { network().RequestPostClubStageResult(cb, 3001); });
    // Although the method is named Post, the result is fetched with a GET.
    EXPECT_EQ(Received("/v1/club/stage/result")[0].method, "GET");
    EXPECT_TRUE(result.called);
    EXPECT_EQ(result.At<json::value>(0)->at("msg").at("current_club_stage").at("point"), 2)
        << "a won play of 200 points over the divider of 100";
    Results autoPlay = Call([&](auto cb) { network().RequestPostClubStageAutoPlay(cb, 3001, 4); });
    ASSERT_TRUE(autoPlay.called);
    EXPECT_EQ(BodyOf(Received("/v1/club/stage/auto")[0]).at("play_cnt"), 4);
    // The points add up on the same stage: 2 from the play before and 4 times 2 from these make
    // 10.
    EXPECT_EQ(autoPlay.At<json::value>(0)->at("msg").at("current_club_stage").at("point"), 10)
        << "four more plays of 2 clear the stage";

    // The charge is the member's one: a second is refused.
    Results charged = Call([&](auto cb) { network().RequestPostClubPlayCnt(cb, id); });
    EXPECT_TRUE(*charged.At<bool>(0));
    Results again = Call([&](auto cb) { network().RequestPostClubPlayCnt(cb, id); });
    EXPECT_FALSE(again.called);
    ConfirmNotice();
    // Row 2 of the stand-in's exchange catalogue: two of item 14001 for wear 812.
    json::array items = game.UserTable(kMina, "user_item");
    items.push_back(json::object{{"item_id", 14001}, {"cnt", 2}, {"user_id", kMina}});
    // The player's rows were read, added to and are now set as a whole, so the items already there
    // are kept.
    ASSERT_TRUE(game.SetUserTable(kMina, "user_item", items));
    Results exchanged = Call([&](auto cb) { network().RequestPostClubExchange(cb, id, 2); });
    EXPECT_EQ(exchanged.At<json::value>(0)->at("msg").at("wear_reward").at("wear_id"), 812);
}

TEST_F(Clubs, RankingsStampTourAndClubCraft) {
    SignIn(kMina);
    const int id = CreateClub("Lotus", true);

    Results weekly = Call([&](auto cb) { network().RequestGetClubWeeklyRanking(id, cb); });
    ASSERT_NE(weekly.At<RecvGetClubWeeklyActivityRanking>(0), nullptr);
    EXPECT_EQ(weekly.At<RecvGetClubWeeklyActivityRanking>(0)->rank_reward_info.rewarded_yn, "N");
    // A club founded this week had no qualifying last week.
    Results claimed = Call([&](auto cb) { network().RequestPostClubWeeklyRanking(id, cb); });
    EXPECT_FALSE(claimed.called);
    EXPECT_EQ(NoticeText(), "No tour reward.");
    ConfirmNotice();
    const auto weeklySent = Received("/v1/club/rank/weekly");
    // Both requests reached the server, so the refusal of the claim is the server's answer and not
    // a check on the client.
    ASSERT_EQ(weeklySent.size(), 2u);
    EXPECT_EQ(weeklySent[0].method, "GET");
    EXPECT_EQ(weeklySent[1].method, "POST");
    EXPECT_EQ(BodyOf(weeklySent[1]).at("club_id"), id);
    // For these two reads it is enough that an answer of the right type arrives: At gives null for
    // a missing answer.
    EXPECT_TRUE(Call([&](auto cb) { network().RequestGetClubTotalRanking(id, cb); })
                    .At<RecvGetClubTotalActivityRanking>(0));
    EXPECT_TRUE(Call([&](auto cb) { network().RequestGetClubActivity(cb, id); })
                    .At<RecvActivityData>(0));

    // Gifts of count 0 are left out.
    Results gift = Call([&](auto cb) {
        network().RequestPostClubStampTour(id, 4, {{20102, 1}, {10101, 0}, {30303, 0}}, cb);
    });
    EXPECT_EQ(json::serialize(BodyOf(Received("/v1/club/stamp_tour")[0]).at("wear_list")),
              R"([{"wear_id":20102,"wear_cnt":1}])");
    const auto* given = gift.At<RecvStampTourPostData>(0);
    ASSERT_NE(given, nullptr);
    ASSERT_EQ(given->wear_info.size(), 1u);
    EXPECT_EQ(given->wear_info[0].cnt, 1);
    Results tour = Call([&](auto cb) { network().RequestGetClubStampTour(id, cb); });
    // Mission 4 has no row of its own: a stamp and a rank point a copy.
    EXPECT_EQ(ServerStampTourData::Of(given->club_stamp_tour_info).stamp_exp, 1);
    // The tour read back must agree with what the gift's own answer said, so the stamp was stored
    // and not just reported.
    const ServerStampTourData held =
        ServerStampTourData::Of(tour.At<RecvStampTourData>(0)->club_stamp_tour_info);
    EXPECT_EQ(held.stamp_exp, 1);
    // The record keeps the club's id as text, so the number is converted for the comparison.
    EXPECT_EQ(held.club_id, std::to_string(id));
    Results ranks = Call([&](auto cb) { network().RequestGetClubStampRank(id, cb); });
    ASSERT_TRUE(ranks.At<RecvStampTourRankData>(0));
    const auto ranked = ServerStampRankUserData::Of(*ranks.At<RecvStampTourRankData>(0));
    ASSERT_EQ(ranked.size(), 1u);
    EXPECT_EQ(ranked[0].rank_point, 1.0);

    // The season's rank reward is taken once, and the server keeps that it was.
    game.SetUserTable(kMina, "club_stamp_tour_rank_info",
                      json::array{json::object{{"final_rank", 3}, {"reward_yn", "N"}}});
    Results rank = Call([&](auto cb) { network().RequestPostClubStampRank(cb); });
    ASSERT_NE(rank.At<RecvTourRankInfo>(0), nullptr);
    // The rank comes from the row set just above, not from any play in this test.
    EXPECT_EQ(rank.At<RecvTourRankInfo>(0)->final_rank, 3);
    // Reading the table back through a request shows that the server itself changed reward_yn from
    // N to Y.
    Results stored = Call([&](auto cb) {
        network().RequestUserTable({"club_stamp_tour_rank_info"}, cb);
    });
    EXPECT_EQ(stored.At<json::value>(0)->at("msg").at("club_stamp_tour_rank_info").at(0).at(
                  "reward_yn"),
              "Y");
    Results second = Call([&](auto cb) { network().RequestPostClubStampRank(cb); });
    EXPECT_FALSE(second.called);
    EXPECT_EQ(NoticeText(), "No tour reward.");
    ConfirmNotice();

    // The sample's development of the club design 41 takes five units of 100 honour coins and
    // three silk cloths: each answer spends the amount, counts the units of its material and
    // completes the development with the last one.
    ASSERT_TRUE(game.SetUserRecordValue(kMina, "honor_coin", 500));
    // One cloth more than the three needed, so the stock is not what ends the development.
    ASSERT_TRUE(game.SetUserTable(kMina, "user_item",
                                  json::array{json::object{{"item_id", 1}, {"cnt", 4}, {"user_id", kMina}}}));
    Results coins = Call([&](auto cb) { network().RequestPostClubCraftDev(41, 2, 5, 0, cb); });
    EXPECT_EQ(KeysOf(BodyOf(Received("/v1/club/craft/dev")[0])),
              (std::vector<std::string>{"session", "cnt", "material_id", "dev_id", "p_type"}));
    // Points into coins, which has to stay alive until the weekly points are compared further
    // down.
    const auto* paid = coins.At<RecvClubCraftDevPost>(0);
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->consume_cnt, 500) << "five units of 100";
    EXPECT_EQ(game.User(kMina)->at("honor_coin").as_int64(), 0);
    ServerClubCraftDevData record;
    // The answer carries the development as raw data, and ReadGameRecord fills the typed record.
    // The same variable is filled again after the cloths, and its id later finds the progress
    // rows.
    ASSERT_TRUE(ReadGameRecord(paid->dev_data, record));
    EXPECT_NE(record.id, 0);
    EXPECT_EQ(record.dev_id, 41);
    EXPECT_EQ(record.complete_yn, "N") << "the cloths are still to come";
    Results more = Call([&](auto cb) { network().RequestPostClubCraftDev(41, 2, 1, 0, cb); });
    EXPECT_FALSE(more.called) << "no unit past the five it needs";
    ConfirmNotice();
    Results cloth = Call([&](auto cb) { network().RequestPostClubCraftDev(41, 7, 3, 1, cb); });
    ASSERT_NE(cloth.At<RecvClubCraftDevPost>(0), nullptr);
    // Cloths are consumed one a unit, so three units take 3, where five units of coins took 500.
    EXPECT_EQ(cloth.At<RecvClubCraftDevPost>(0)->consume_cnt, 3);
    ASSERT_TRUE(ReadGameRecord(cloth.At<RecvClubCraftDevPost>(0)->dev_data, record));
    EXPECT_EQ(record.complete_yn, "Y");
    ServerClubData before;
    ServerClubData after;
    // The record that came with the coins already includes their five points. The difference to
    // the later one is therefore just the three cloths.
    ASSERT_TRUE(ReadGameRecord(paid->club_weekly_activity_data, before));
    ASSERT_TRUE(ReadGameRecord(cloth.At<RecvClubCraftDevPost>(0)->club_weekly_activity_data, after));
    EXPECT_EQ(after.id, id);
    EXPECT_EQ(after.weekly_activity_point, before.weekly_activity_point + 3)
        << "a unit given is a point of the club's week";
    Call([&](auto cb) { network().RequestPostClubCraftLike(41, true, cb); });
    Results craft = Call([&](auto cb) { network().RequestGetClubCraft(cb); });
    const auto* state = craft.At<RecvClubCraftGetData>(0);
    ASSERT_NE(state, nullptr);
    // The request alone does not fill DataManager's craft data: the caller hands the answer over,
    // and the checks below read what was stored.
    Data().InitServerClubCraftData(*state);
    EXPECT_EQ(Data().serverClubCraftLikeDataSet, (std::set<int>{41}));
    ASSERT_TRUE(Data().serverClubCraftDevDataDic.contains(41));
    EXPECT_EQ(Data().serverClubCraftDevDataDic.at(41).id, record.id);
    // Progress is kept under the id of the development record, not under the design's number 41,
    // which is the key of the dictionary above.
    const auto& progress = Data().serverClubCraftDevProgDataDic.at(record.id);
    ASSERT_EQ(progress.size(), 2u) << "one count a material";
    EXPECT_EQ(progress[0].material_type, 2);
    EXPECT_EQ(progress[0].material_check_count, 5);
    EXPECT_EQ(progress[1].material_type, 7);
    // The material is type 7, and its value 1 is the item id of the cloth in the player's table.
    EXPECT_EQ(progress[1].material_value, 1);
    EXPECT_EQ(progress[1].material_check_count, 3);
    EXPECT_EQ(Data().serverClubData.detail.level, 1);
    Results unliked = Call([&](auto cb) { network().RequestPostClubCraftLike(41, false, cb); });
    EXPECT_TRUE(unliked.called);
    const auto likes = Received("/v1/club/craft/like");
    ASSERT_EQ(likes.size(), 2u);
    EXPECT_EQ(likes[0].method, "POST");
    EXPECT_EQ(likes[1].method, "DELETE");
    // A like and its removal send the same body, so only the method, POST or DELETE, tells them
    // apart.
    EXPECT_EQ(likes[0].body, likes[1].body);
    // The sample's club jacket: 100 coins and a silk cloth.
    ASSERT_TRUE(game.SetUserTable(
        kMina, "user_item",
        boost::json::array{boost::json::object{{"item_id", 1}, {"cnt", 1}, {"user_id", kMina}}}));
    // The coins and the one cloth just set are exactly what the jacket takes, so the making does
    // not depend on what the development left over.
    ASSERT_TRUE(game.SetUserRecordValue(kMina, "coin", 100));
    Results made = Call([&](auto cb) { network().RequestPostClubCraft(41, 1, cb); });
    ASSERT_NE(made.At<RecvClubCraftPost>(0), nullptr);
    EXPECT_EQ(made.At<RecvClubCraftPost>(0)->wear_result.wear_id, 641);
    EXPECT_EQ(made.At<RecvClubCraftPost>(0)->wear_result.cnt, 1);
}

TEST_F(Clubs, TheClubChatOpensOnTheClubsChannel) {
    SignIn(kMina);
    const int id = CreateClub("Orchid", true);
    std::optional<bool> opened;
    // The channel is the id that the creation left in DataManager, so no club read is needed
    // before the opening.
    network().OpenWebSocket(1, Data().serverClubData.detail.id,
                            [&opened](bool ok) { opened = ok; });
    ASSERT_TRUE(RunUntil([&opened] { return opened.has_value(); }));
    EXPECT_TRUE(*opened);
    // The path is built from the kind, 1 for the club chat, and the club's id.
    EXPECT_EQ(Received("/ws/1/" + std::to_string(id)).size(), 1u);
}

}  // namespace
}  // namespace nettest
