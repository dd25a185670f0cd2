// The diary and magazine requests over loopback, and the diary state they fill.

#include <array>

#include "player_fixture.h"
#include "tutorial/TutorialManager2.h"

namespace playertest {
namespace {

namespace json = boost::json;
using nettest::BodyOf;
using nettest::KeysOf;

class Diary : public PlayerTest {
protected:
    // GoogleTest calls just the most derived SetUp, so the base fixture's version has to be called
    // by hand before the account is filled in.
    void SetUp() override {
        PlayerTest::SetUp();
        Info().user_id = kMina;
        Info().nickname = "Mina";
        Info().level = 12;
    }
};

// One page is created, read back, edited and removed. These four requests go to the same path, so
// the checks find them by position: create 0, read 1, edit 2, remove 3. Another request to
// /v1/diary in between would shift the later indexes.
TEST_F(Diary, APageIsWrittenInKeyOrderAndReadBack) {
    const std::string token = SignIn(kMina);
    // A reference into the player state and not a copy: the create and edit requests take no page
    // argument and send what stands here.
    DiaryPageDetailData& page = Data().currentDiaryPageDetailData;
    page.type = 1;
    page.frameID = 3;
    page.tag_1 = 11;
    page.tag_2 = 12;
    page.bg = 4;
    page.card = 5;
    page.frame = 6;
    // Two wear types are set. The others still go out, with the value 0.
    page.wearDicList.push_back({{eWearType::hair, 10101}, {eWearType::top, 20102}});
    // The empty middle answer is deliberate: it has to make the round trip, or "spring" would move
    // up to the second place.
    page.answerList = {"blue", "", "spring"};
    // The values are positional: 301 is read back as deco_id and -5 as pos_x, so a field inserted
    // in the struct would shift them.
    page.style_object_list.push_back(MagazineObjectData{99, 0, 2, 301, -5, 40, 100, 1, 90, 7});

    Results created;
    network().RequestDiaryPageCreate(created.Catch(), 0);
    ASSERT_TRUE(RunUntil([&created] { return created.called; }));
    EXPECT_EQ(page.topicID, "0") << "an unset topic is sent as 0 and kept";

    const json::object body = BodyOf(Received("/v1/diary")[0]);
    // Comparing vectors checks the order of the keys as well as their names.
    EXPECT_EQ(KeysOf(body),
              (std::vector<std::string>{"session", "d_type", "frame_id", "tag_1", "tag_2", "bg",
                                        "card", "frame", "ref_page", "topic_id", "set_style_list",
                                        "answer_list", "style_object_list"}));
    EXPECT_EQ(body.at("session"), json::value(token));
    EXPECT_EQ(body.at("frame_id"), json::value("3")) << "the layout keys are decimal text";
    EXPECT_EQ(body.at("ref_page"), json::value(0)) << "ref_page is a number";
    const json::object& look = body.at("set_style_list").at(0).as_object();
    std::vector<std::string> expectedLook{"user_id"};
    // The types run from 1 to 29 without a gap. A number with no described enumerator would give
    // an empty name and fail the comparison, so a new wear type needs this bound raised.
    for (int type = 1; type <= 29; ++type) {
        expectedLook.emplace_back(boost::describe::enum_to_string(static_cast<eWearType>(type), ""));
    }
    EXPECT_EQ(KeysOf(look), expectedLook) << "every wear type, hair to skin";
    EXPECT_EQ(look.at("user_id"), json::value(kMina)) << "no owners listed: the player's own";
    // Wears are sent as numbers, unlike the layout values above, and a type that was never set is
    // sent as 0.
    EXPECT_EQ(look.at("top"), json::value(20102));
    EXPECT_EQ(look.at("skin"), json::value(0));
    const json::object& object = body.at("style_object_list").at(0).as_object();
    EXPECT_EQ(KeysOf(object), (std::vector<std::string>{"page_id", "type", "deco_id", "pos_x",
                                                        "pos_y", "scale", "order", "spin",
                                                        "theme"}));
    // A decoration's position is decimal text, and the minus sign has to survive.
    EXPECT_EQ(object.at("pos_x"), json::value("-5"));
    // The server chooses the page id, so the edit and the removal below must use the one from its
    // answer.
    const std::int64_t pageId = json::parse(created.TextAt(0)).at("msg").at("created_page_id").as_int64();

    // Read back through the own diary.
    Info().tutorial_complete_yn = "Y";
    Results diary;
    network().RequestDiaryData(0, 1, diary.Catch());
    ASSERT_TRUE(RunUntil([&diary] { return diary.called; }));
    const auto asked = Received("/v1/diary");
    ASSERT_EQ(asked.size(), 2u);
    // The whole target is compared, so the order of the parameters counts too. The account's
    // finished tutorial goes with init_yn=N.
    EXPECT_EQ(asked[1].target, "/v1/diary?session=" + token + "&target_user_id=" + kMina +
                                   "&get_type=X&d_type=1&at=0&init_yn=N");
    // The request just hands over the answer's text; storing it is a separate step. The false
    // selects the own diary, where true would fill the other player's.
    Data().InitServerDiaryData(json::parse(diary.TextAt(0)), false);
    const ServerUserDiaryData& own = Data().serverUserDiaryData;
    EXPECT_EQ(own.createCount, 1);
    ASSERT_EQ(own.diaryDetailDataList.size(), 1u);
    const DiaryPageDetailData& read = own.diaryDetailDataList[0];
    EXPECT_EQ(read.pageID, pageId);
    EXPECT_EQ(read.nickName, "Mina");
    EXPECT_EQ(read.frameID, 3);
    EXPECT_EQ(read.tag_2, 12);
    EXPECT_EQ(read.topicID, "0");
    EXPECT_EQ(read.answerList, page.answerList);
    ASSERT_EQ(read.wearDicList.size(), 1u);
    EXPECT_EQ(read.wearDicList[0].at(eWearType::hair), 10101);
    EXPECT_EQ(read.wearDicList[0].at(eWearType::top), 20102);
    // All 29 types come back, because the zeros were sent and stored too. Two were set, 27 are
    // zero.
    EXPECT_EQ(read.wearDicList[0].size(), 29u);
    EXPECT_EQ(read.styleUserIdList, (std::vector<std::string>{kMina}));
    ASSERT_EQ(read.style_object_list.size(), 1u);
    EXPECT_EQ(read.style_object_list[0].pos_x, -5);
    EXPECT_EQ(read.style_object_list[0].deco_id, 301);

    // Edited without answers or decorations: those keys are left out.
    page.pageID = static_cast<int>(pageId);
    page.answerList.clear();
    page.style_object_list.clear();
    bool edited = false;
    network().RequestDiaryPageEditing([&edited] { edited = true; });
    ASSERT_TRUE(RunUntil([&edited] { return edited; }));
    // Index 2, after the create and the read.
    const json::object edit = BodyOf(Received("/v1/diary")[2]);
    // Compared with the create, page_id is new, and ref_page and topic_id are gone along with the
    // two emptied lists.
    EXPECT_EQ(KeysOf(edit),
              (std::vector<std::string>{"session", "page_id", "d_type", "frame_id", "tag_1",
                                        "tag_2", "bg", "card", "frame", "set_style_list"}));

    Results removed;
    network().RequestDiaryPageRemove(static_cast<int>(pageId), 1, removed.Catch());
    ASSERT_TRUE(RunUntil([&removed] { return removed.called; }));
    // The callback receives the body that was sent, not the server's answer.
    EXPECT_EQ(removed.TextAt(0), Received("/v1/diary")[3].body);
    EXPECT_EQ(game.UserValue(kMina, "diary_pages"), json::array());
}

// Seven requests are issued before anything is awaited, and the wait is for the last one. Their
// order carries meaning: the first follow check must fall between the follow and the unfollow to
// see true, and the second after both to see false.
TEST_F(Diary, SearchesFollowsAndLookChecksHaveTheirShapes) {
    SignIn(kMina);
    Results followers;
    network().RequestDiarySearch(eDiarySearchType::followers, 0, 4, followers.Catch());
    Results nickname;
    // The nickname holds characters that have a meaning in a query. Sent unescaped, it would
    // arrive as target_nickname "Te" plus a stray parameter st=1, and the count of 4 parameters
    // checked below would be 5.
    network().RequestDiaryUserSearch(1, "Te&st=1", nickname.Catch());
    Results looks;
    network().RequestGetMagazineUserInfo({"A", "B", "C"}, looks.Catch());
    Results follow;
    network().RequestDiaryFollowSet(0, 2024030100002, follow.Catch());
    Results check;
    network().RequestGetFollowCheck(kTester, check.Catch());
    Results unfollow;
    network().RequestDiaryFollowSet(1, 2024030100002, unfollow.Catch());
    Results recheck;
    network().RequestGetFollowCheck(kTester, recheck.Catch());
    ASSERT_TRUE(RunUntil([&recheck] { return recheck.called; }));
    const auto searches = Received("/v1/diary/search");
    ASSERT_EQ(searches.size(), 2u);
    EXPECT_EQ(searches[0].query.at("search_type"), "F");
    EXPECT_EQ(searches[0].query.at("at"), "4");
    EXPECT_EQ(searches[1].query.at("search_type"), "S");
    EXPECT_EQ(searches[1].query.at("target_nickname"), "Te&st=1");
    EXPECT_EQ(searches[1].query.size(), 4u);
    // Three ids were passed in and two are sent: the first of the list, "A", is left out.
    EXPECT_EQ(Received("/v1/diary/load_check")[0].query.at("target_user_id_list"), "B,C");
    EXPECT_EQ(*follow.At<bool>(0), true);
    EXPECT_EQ(*check.At<bool>(0), true);
    EXPECT_EQ(*unfollow.At<bool>(0), false);
    EXPECT_EQ(*recheck.At<bool>(0), false);

    Results outOfRange;
    // 9 is cast in to stand for a value with no search type. The request still goes out, with an
    // empty search_type.
    network().RequestDiarySearch(static_cast<eDiarySearchType>(9), 0, 0, outOfRange.Catch());
    // The wait is for the request to arrive and not for the callback, so the check doesn't depend
    // on how the server answers it.
    ASSERT_TRUE(RunUntil([this] { return Received("/v1/diary/search").size() == 3; }));
    EXPECT_EQ(Received("/v1/diary/search")[2].query.at("search_type"), "");
}

TEST_F(Diary, ThePermissionsAndFavouritesAreSentAsTheAccountHoldsThem) {
    SignIn(kMina);
    // The two settings differ on purpose, so that sending one in place of the other would show in
    // the stored account.
    Info().style_load_yn = "Y";
    Info().friend_style_load_yn = "N";
    Results permission;
    network().RequestPostMagazinePermission(permission.Catch());
    Results favourite;
    network().RequestPostMagazineFavorite(kTester, "Y", favourite.Catch());
    // Three likes given today earn the daily like reward of question pages (row 1).
    // Each like's results outlive the loop: their answers come in later.
    const std::array<int, 3> pages{9001, 9002, 9003};
    std::array<Results, 3> given;
    for (size_t i = 0; i < pages.size(); ++i) {
        network().RequestDiaryPageLike(pages[i], 0, given[i].Catch());
    }
    Results liked;
    // The reward is asked for after the three likes, since it is the likes that earn it. Both
    // arguments are 1 and go out as text, in user_reward_id and r_type.
    network().RequestDiaryLikeReward(1, 1, liked.Catch());
    ASSERT_TRUE(RunUntil([&liked] { return liked.called; }));
    EXPECT_EQ(UserRecord(kMina).at("friend_style_load_yn"), json::value("N"));
    EXPECT_EQ(game.UserValue(kMina, "magazine_favorites"), (json::array{kTester}));
    const json::object reward = BodyOf(Received("/v1/diary/reward")[0]);
    EXPECT_EQ(reward.at("user_reward_id"), json::value("1"));
    EXPECT_EQ(reward.at("r_type"), json::value("1"));
}

// ---------------------------------------------------------------------------------------------
// The diary state

TEST_F(Diary, AnswersPadAndLooksKeepOnlyWearTypes) {
    // The answer mixes good and stray rows: an answer for page 6, which is not listed, and a look
    // with the key "colour", which is no wear type. Neither may reach the page.
    Data().InitServerDiaryData(json::parse(R"({
        "user_diary_data": {"user_id": 77},
        "user_diary_page_data": [{"id": 5, "page_type": 0}],
        "user_diary_answer_data": [{"page_id": 5, "question_id": 3, "answer": "c"},
                                   {"page_id": 6, "question_id": 1, "answer": "lost"}],
        "user_diary_stlye_data": [{"page_id": 5, "user_id": "77", "top": 1001, "shoes": "2002",
                                   "colour": 4}]})"),
                               false);
    const DiaryPageDetailData& page = Data().serverUserDiaryData.diaryDetailDataList.at(0);
    // The page row names no user, so 77 is taken from user_diary_data.
    EXPECT_EQ(page.userID, 77);
    // Question ids start at 1: question 3 goes to index 2, and the two places before it are padded
    // with empty text.
    EXPECT_EQ(page.answerList, (std::vector<std::string>{"", "", "c"}));
    ASSERT_EQ(page.wearDicList.size(), 1u);
    // A look holds just the wear types its row names, here two, with the text "2002" read as a
    // number. Keys such as page_id and user_id are passed over like "colour".
    EXPECT_EQ(page.wearDicList[0], (tsl::ordered_map<eWearType, int>{{eWearType::top, 1001},
                                                                      {eWearType::shoes, 2002}}));
}

TEST_F(Diary, TheCreateCountStaysForTheOwnDiaryAndStartsAtZeroForAnother) {
    // Both counts start at 4, so the same empty answer shows the difference: the own diary keeps
    // its 4 and the other one falls to 0.
    Data().serverUserDiaryData.createCount = 4;
    Data().serverOtherDiaryData.createCount = 4;
    Data().InitServerDiaryData(json::object(), false);
    Data().InitServerDiaryData(json::object(), true);
    EXPECT_EQ(Data().serverUserDiaryData.createCount, 4);
    EXPECT_EQ(Data().serverOtherDiaryData.createCount, 0);
    // When the answer does carry a count, it replaces the one kept for the own diary.
    Data().InitServerDiaryData(json::parse(R"({"user_diary_cnt": {"count_1": 2}})"), false);
    EXPECT_EQ(Data().serverUserDiaryData.createCount, 2);
}

TEST_F(Diary, AnotherPlayersPagesTakeTheirOwnerFromWhatIsKnown) {
    Data().InitServerDiaryData(json::parse(R"({
        "user_diary_data": {"user_id": 90},
        "user_diary_page_data": [{"id": 1}],
        "target_nickname": {"user_data_list": [{"nickname": "Ana", "level": 3}]},
        "favorite_page": [{"page_id": 1}]})"),
                               true);
    // The reference is to the list and not to a page, because the updates below add pages to it. A
    // reference to an element could dangle once the vector grows.
    const auto& pages = Data().serverOtherDiaryData.diaryDetailDataList;
    EXPECT_EQ(pages.at(0).nickName, "Ana");
    EXPECT_TRUE(pages.at(0).isLiked);
    // The next pages of an owner neither the feed nor the followers know: no owner fields.
    Data().UpdateDiaryUserPageData(json::parse(R"({"user_diary_page_data": [{"id": 2}]})"), true);
    EXPECT_EQ(pages.size(), 2u);
    // The name "Ana" came with the first answer and is not carried over to pages that arrive
    // later.
    EXPECT_EQ(pages.at(1).nickName, "");
    // The 90 is the owner's user id. With that follower known, the next page finds its owner and
    // takes the name "Bo".
    Data().diaryMyFollowerUserList.push_back(DiaryUserSearchData{"Bo", "KR", 90, 8});
    Data().UpdateDiaryUserPageData(json::parse(R"({"user_diary_page_data": [{"id": 3}]})"), true);
    EXPECT_EQ(pages.at(2).nickName, "Bo");
}

TEST_F(Diary, AnAnswerStepSkipsTheStylingStepsBeforeIt) {
    // Four steps, of which the second, 102, gets page_type 2 and the others 1. The frameID set
    // below picks this layout by its id, 3, so the two numbers must agree.
    TableManager::DiaryPageLayout layout;
    layout.layout_id = 3;
    layout.pageDataIDList = {101, 102, 103, 104};
    Tables().diaryPageLayoutDic[3] = layout;
    for (int id : {101, 102, 103, 104}) {
        TableManager::DiaryPageData step;
        step.id = id;
        step.page_type = id == 102 ? 2 : 1;
        Tables().diaryPageDataDic[id] = step;
    }
    Data().currentDiaryPageDetailData.frameID = 3;
    // Step 4 has one styling step before it, so it is question 4 - 1 = 3 and its answer goes to
    // index 2, behind two empty places. Counting the steps alone would put it at index 3.
    Data().SetDiaryAnswer(4, "fourth");
    EXPECT_EQ(Data().currentDiaryPageDetailData.answerList,
              (std::vector<std::string>{"", "", "fourth"}));
}

TEST_F(Diary, AFeedPageKeepsItsAnswersWhenALaterPageSettingsDoNotNameIt) {
    // The authors are loaded before the pages, which take their nicknames from this dictionary.
    // User 5 is listed twice and the first entry stays, so the name is "Cy" and not "dup".
    Data().InitDiarySearchUserData(json::parse(R"({"user_detail": [
        {"user_id": 5, "nickname": "Cy", "level": 2}, {"user_id": 5, "nickname": "dup"}]})"),
                                   false);
    EXPECT_EQ(Data().diarySearchUserDataDic.at(5).nickname, "Cy");
    Data().InitDiaryPageDataList(json::parse(R"({
        "page_detail": [{"id": 1, "user_id": 5}],
        "page_settings": {"answer_list": [{"page_id": 1, "question_id": 2, "answer": "b"}],
                          "favourite_cnt": [{"page_id": 1, "cnt": 6}],
                          "favor_page": [{"page_id": 1}]}})"),
                                 false);
    // With true the new page is added behind the first one. Its settings speak of page 2 alone, so
    // what page 1 got earlier must not be cleared when they are applied.
    Data().InitDiaryPageDataList(json::parse(R"({
        "page_detail": [{"id": 2, "user_id": 5}],
        "page_settings": {"answer_list": [{"page_id": 2, "question_id": 1, "answer": "x"}]}})"),
                                 true);
    const auto& feed = Data().diaryPageDetailDataList;
    ASSERT_EQ(feed.size(), 2u);
    // Question 2 sits at index 1 after one empty place.
    EXPECT_EQ(feed[0].answerList, (std::vector<std::string>{"", "b"}));
    EXPECT_EQ(feed[0].pageLikeCount, 6);
    EXPECT_TRUE(feed[0].isLiked);
    EXPECT_EQ(feed[0].nickName, "Cy");
    EXPECT_EQ(feed[1].answerList, (std::vector<std::string>{"x"}));
}

TEST_F(Diary, AFeedPageWithoutItsIdOrItsAuthorIsLeftOutWithOneLine) {
    // Four of the five rows are unusable: one has no author, one no id, one the author 0 and one
    // the id -1. The answer for page 0 in the settings must not attach itself to a row without an
    // id.
    Data().InitDiaryPageDataList(json::parse(R"({"page_detail": [
        {"id": 3}, {"user_id": 5}, {"id": 4, "user_id": 0}, {"id": -1, "user_id": 5},
        {"id": 2, "user_id": 5}],
        "page_settings": {"answer_list": [{"page_id": 0, "question_id": 1, "answer": "x"}]}})"),
                                 false);
    ASSERT_EQ(Data().diaryPageDetailDataList.size(), 1u);
    EXPECT_EQ(Data().diaryPageDetailDataList[0].pageID, 2);
    EXPECT_TRUE(Data().diaryPageDetailDataList[0].answerList.empty());
    // The bad rows are counted and reported together: one line that says 4, not four lines.
    EXPECT_EQ(CountLogged("pages without a page or author id were left out"), 1u);
    EXPECT_TRUE(Logged("diary feed: 4 pages without a page or author id were left out"));
}

TEST_F(Diary, FollowListsAndLikeRewardsAreReplaced) {
    // The true selects the list of followed players and false would mean the followers. The count
    // is not updated by this call's result alone here: the refresh below sets it from the list,
    // giving 2.
    Data().InitDiaryFollowUserDataList(
        json::parse(R"({"user_detail": [{"user_id": 1, "nickname": "a"}, {"user_id": 2}]})"), true);
    Data().RefreshDiaryFollowCount(true);
    EXPECT_EQ(Data().serverUserDiaryData.userFollowingCount, 2);
    Data().InitDiaryRewardData(json::parse(R"({"user_favorite_reward_data": [
        {"id": 1, "f_id": 3, "favorite_reward_id": 4, "reward_take_yn": "Y", "reward_yn": "y"}]})"));
    ASSERT_EQ(Data().diaryRewardDataList.size(), 1u);
    EXPECT_TRUE(Data().diaryRewardDataList[0].isAcceptedReward);
    // reward_take_yn "Y" sets the accepted mark. The lower-case "y" in reward_yn does not count as
    // received.
    EXPECT_FALSE(Data().diaryRewardDataList[0].isReceivedReward) << "only the exact Y";
}

}  // namespace
}  // namespace playertest
