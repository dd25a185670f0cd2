// The diary hub's rules: list order and paging, the creation cool-down and page warning, the
// layouts' colour answers, the essay check, the follow filter, the edit copy, and what a claimed
// like reward pays.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <boost/json.hpp>

#include "player/DataManager.h"
#include "support/engine_harness.h"
#include "social/diary/DiaryRules.h"
#include "tables/TableManager.h"

namespace {

namespace json = boost::json;
using Tab = eUISubCategory;

// Checks the diary's rules without opening a screen, largely as tables whose rows pair an input
// with its expected result. Pages and Ids turn pairs of id and likes into page lists and back, so
// that an order can be compared as a list of numbers. The reward and feed tests also go through
// DataManager, so their fixtures build on EngineTest and Init runs before any data is set.
std::vector<DiaryPageDetailData> Pages(std::initializer_list<std::pair<int, int>> idAndLikes) {
    std::vector<DiaryPageDetailData> pages;
    for (const auto& [id, likes] : idAndLikes) {
        DiaryPageDetailData page;
        page.pageID = id;
        page.pageLikeCount = likes;
        pages.push_back(page);
    }
    return pages;
}

std::vector<int> Ids(const std::vector<DiaryPageDetailData>& pages) {
    std::vector<int> ids;
    for (const auto& page : pages) ids.push_back(page.pageID);
    return ids;
}

TEST(DiaryRules, EachListHasItsOrderAndItsNextBatchStart) {
    const struct {
        Tab tab;
        std::vector<int> order;
        // Where the next request starts. The popularity list continues by position, so this is the
        // number of pages held, 3; the other lists continue by id, so it is the id of the last and
        // lowest page, 31.
        int nextAt;
        eDiarySearchType search;
    } cases[] = {
        // Likes 12, 40, 7 on pages 31, 45, 38.
        {Tab::PopularityTab, {45, 31, 38}, 3, eDiarySearchType::popularity},
        {Tab::SearchTab, {45, 38, 31}, 31, eDiarySearchType::newest},
        {Tab::FollowTab, {45, 38, 31}, 31, eDiarySearchType::followings},
        {Tab::MyLogTab, {45, 38, 31}, 31, eDiarySearchType::user},
        {Tab::OtherLogTab, {45, 38, 31}, 31, eDiarySearchType::user},
    };
    for (const auto& c : cases) {
        // Built anew for each tab, because SortPages orders the list in place.
        auto pages = Pages({{31, 12}, {45, 40}, {38, 7}});
        // Popularity goes by likes from high to low: 40, 12 and 7 give pages 45, 31 and 38. The
        // other tabs ignore likes and go by id from high to low.
        DiaryRules::SortPages(pages, c.tab);
        EXPECT_EQ(Ids(pages), c.order) << static_cast<int>(c.tab);
        EXPECT_EQ(DiaryRules::NextBatchAt(c.tab, pages), c.nextAt) << static_cast<int>(c.tab);
        EXPECT_EQ(DiaryRules::SearchTypeOf(c.tab), c.search);
        EXPECT_EQ(DiaryRules::NextBatchAt(c.tab, {}), 0) << "an empty list starts at 0";
    }
}

TEST(DiaryRules, AListPagedInByBatchesIsOrderedAsIfSortedWhole) {
    // Ids count the order the pages came in; equal keys keep it.
    const struct {
        Tab tab;
        std::vector<std::pair<int, int>> idAndLikes;
        // Ties need a stable order. With likes 9, 3, 5, 3, 5 on pages 1 to 5, page 1 leads, then
        // come 3 and 5 with five likes each, then 2 and 4 with three.
        std::vector<int> order;
    } cases[] = {
        {Tab::PopularityTab, {{1, 50}, {2, 40}, {3, 40}, {4, 30}, {5, 30}, {6, 10}}, {1, 2, 3, 4, 5, 6}},
        // The batch reaches above the pages before it, and ties with them.
        {Tab::PopularityTab, {{1, 50}, {2, 40}, {3, 30}, {4, 40}, {5, 60}, {6, 30}}, {5, 1, 2, 4, 3, 6}},
        {Tab::PopularityTab, {{1, 9}, {2, 3}, {3, 5}, {4, 3}, {5, 5}}, {1, 3, 5, 2, 4}},
        // A count that changed since the last fill puts the earlier pages out of order too.
        {Tab::PopularityTab, {{1, 10}, {2, 30}, {3, 20}, {4, 30}}, {2, 4, 3, 1}},
        {Tab::SearchTab, {{9, 0}, {7, 0}, {5, 0}, {8, 0}, {3, 0}, {6, 0}}, {9, 8, 7, 6, 5, 3}},
        {Tab::MyLogTab, {{9, 0}, {7, 0}, {5, 0}, {4, 0}, {3, 0}}, {9, 7, 5, 4, 3}},
    };
    for (const auto& c : cases) {
        std::vector<DiaryPageDetailData> pages;
        for (const auto& [id, likes] : c.idAndLikes) {
            // Pages takes an initializer_list, which cannot be made from a vector at run time, so
            // the pages are built one by one.
            pages.push_back(Pages({{id, likes}}).front());
        }
        DiaryRules::SortPages(pages, c.tab);
        EXPECT_EQ(Ids(pages), c.order) << static_cast<int>(c.tab);
    }
    // Batches of few like counts, many equal, sorted as each comes.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<DiaryPageDetailData> pages;
        const int batches = 1 + round % 4;
        for (int batch = 0; batch < batches; ++batch) {
            // Gives 0 to 5 pages, so empty batches, and sorting an empty list, are covered too.
            const int count = static_cast<int>(random() % 6);
            for (int k = 0; k < count; ++k) {
                // The list's size before the push serves as the id. It stays unique and grows with
                // arrival, even though the pages before it have been reordered.
                pages.push_back(Pages({{static_cast<int>(pages.size()),
                                        static_cast<int>(random() % 4)}}).front());
            }
            DiaryRules::SortPages(pages, Tab::PopularityTab);
            // Every batch came after the pages before it: equal counts go by id.
            auto whole = pages;
            // std::sort does not keep equal elements in order, so the comparison settles ties by
            // id. That leaves one possible result, whatever order the copy starts in.
            std::sort(whole.begin(), whole.end(), [](const auto& a, const auto& b) {
                return a.pageLikeCount != b.pageLikeCount ? a.pageLikeCount > b.pageLikeCount
                                                          : a.pageID < b.pageID;
            });
            ASSERT_EQ(Ids(pages), Ids(whole)) << "round " << round << ", batch " << batch;
        }
    }
}

TEST(DiaryRules, TheCoolDownRunsSixHundredServerSecondsFromTheStoredTicks) {
    // Times are in ticks, ten million to the second. The chosen now is a whole number of seconds,
    // so the rows can count in seconds without rounding.
    constexpr std::int64_t kSecond = 10'000'000;
    const std::int64_t now = 638'000'000'000'000'000;
    const struct {
        // Elapsed time counts in whole seconds before it is taken from 600: 599.5 seconds count as
        // 599 and leave 1, not 0.
        std::string stored;
        // Not cut off at zero. Text that is no number counts as tick 0, so 600 - 63,800,000,000 is
        // left, far below zero; callers must treat any value of zero or less as finished.
        std::int64_t remain;
        // Shows 00:00 for anything below zero and gains an hour part when needed. A stored time
        // 3125 seconds ahead leaves 600 + 3125 = 3725 seconds, which is 1 hour, 2 minutes and 5
        // seconds.
        std::string text;
    } cases[] = {
        {std::to_string(now - 599 * kSecond), 1, "00:01"},
        {std::to_string(now - 600 * kSecond), 0, "00:00"},
        {std::to_string(now - 599 * kSecond - kSecond / 2), 1, "00:01"},  // whole seconds
        {std::to_string(now), 600, "10:00"},
        {std::to_string(now + 3125 * kSecond), 3725, "01:02:05"},  // a clock set back
        {"", 600 - now / kSecond, "00:00"},                         // never: tick 0
        {"12ab", 600 - now / kSecond, "00:00"},
    };
    for (const auto& c : cases) {
        const std::int64_t remain = DiaryRules::CoolDownRemain(c.stored, now);
        EXPECT_EQ(remain, c.remain) << c.stored;
        EXPECT_EQ(DiaryRules::CoolDownText(remain), c.text) << c.stored;
    }
    // The limit itself already warns: 49 is the last count without a warning and 50 the first with
    // one.
    EXPECT_FALSE(DiaryRules::WarnsBeforeCreate(49));
    EXPECT_TRUE(DiaryRules::WarnsBeforeCreate(50));
    EXPECT_TRUE(DiaryRules::WarnsBeforeCreate(51));
}

TEST(DiaryRules, ColourAnswersTintAndAnyOtherAnswerIsTransparent) {
    const struct {
        const char* answer;
        // Each channel is a byte divided by 255, to match a colour held as floats from 0 to 1. The
        // answer must match with its case, so layout_color_black gets no tint.
        engine::Color colour;
    } cases[] = {
        {"Layout_Color_Beige", {0xBF / 255.0f, 0xB1 / 255.0f, 0x71 / 255.0f, 1.0f}},
        {"Layout_Color_Black", {0.0f, 0.0f, 0.0f, 1.0f}},
        {"Layout_Color_Skyblue", {0x73 / 255.0f, 0xDD / 255.0f, 1.0f, 1.0f}},
        {"Layout_Color_Yellow", {0xF8 / 255.0f, 0xF4 / 255.0f, 0x66 / 255.0f, 1.0f}},
        {"layout_color_black", {0.0f, 0.0f, 0.0f, 0.0f}},
        {"", {0.0f, 0.0f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        const engine::Color got = DiaryRules::LayoutColor(c.answer);
        EXPECT_FLOAT_EQ(got.r, c.colour.r) << c.answer;
        EXPECT_FLOAT_EQ(got.g, c.colour.g) << c.answer;
        EXPECT_FLOAT_EQ(got.b, c.colour.b) << c.answer;
        // Black and no tint have the same zero red, green and blue, so alpha alone tells them
        // apart.
        EXPECT_FLOAT_EQ(got.a, c.colour.a) << c.answer;
    }
}

TEST(DiaryRules, AnEssayHoldsThirtyCodePointsAndNoLineBreak) {
    using E = DiaryRules::eEssayTyping;
    std::string thirtyHearts;
    // Thirty hearts take ninety bytes, so a check on the byte length would refuse them. One more
    // "a" makes 31 code points and is refused.
    for (int i = 0; i < 30; ++i) thirtyHearts += "\xE2\x99\xA5";  // three bytes each
    const struct {
        std::string text;
        // "two\nlines" is far below the limit, so only its line break can refuse it. Empty text
        // passes here; it is the question page that asks for an answer when Next is tapped.
        E expected;
    } cases[] = {
        {std::string(30, 'a'), E::accepted},
        {std::string(31, 'a'), E::tooLong},
        {thirtyHearts, E::accepted},
        {thirtyHearts + "a", E::tooLong},
        {"two\nlines", E::lineBreak},
        {"", E::accepted},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DiaryRules::CheckEssayTyping(c.text), c.expected) << c.text;
    }
}

TEST(DiaryRules, TheFollowFilterMatchesPartsWithTheirCase) {
    // The same three letters appear in three cases: "ros" is found only in "arose" and "Ros" only
    // in "Rosa", while "PROSE" matches neither. A filter that ignored case would return all three.
    const std::vector<DiaryUserSearchData> users = {
        {"Rosa", "", 1, 1}, {"PROSE", "", 2, 1}, {"arose", "", 3, 1}, {"Juno", "", 4, 1}};
    const auto names = [](const std::vector<DiaryUserSearchData>& found) {
        std::vector<std::string> out;
        for (const auto& user : found) out.push_back(user.nickname);
        return out;
    };
    EXPECT_EQ(names(DiaryRules::FilterUsers(users, "ros")), (std::vector<std::string>{"arose"}));
    EXPECT_EQ(names(DiaryRules::FilterUsers(users, "Ros")), (std::vector<std::string>{"Rosa"}));
    EXPECT_EQ(names(DiaryRules::FilterUsers(users, "")).size(), 4u) << "empty matches everyone";
}

TEST(DiaryRules, AnEditWorksOnACopyThatSharesNothingWithTheShownPage) {
    DiaryPageDetailData shown;
    shown.pageID = 9;
    // These two start above zero, so that the zeros in the copy prove they were reset and not just
    // never set.
    shown.brand_id = 3;
    shown.feed_id = 4;
    shown.style_object_list.push_back(MagazineObjectData{.deco_id = 1, .pos_x = 100});
    shown.refUserWearDic[eWearType::hair] = 503;
    shown.wearDicList.push_back({{eWearType::top, 501}});
    shown.answerList = {"one"};

    DiaryPageDetailData edit = DiaryRules::CopyForEdit(shown);
    // The copy is changed both inside an element and by adding one, so a list shared as a whole or
    // an element shared within it would show up in the original.
    edit.style_object_list[0].pos_x = 999;
    edit.style_object_list.push_back(MagazineObjectData{});
    edit.refUserWearDic[eWearType::hair] = 0;
    edit.wearDicList[0][eWearType::top] = 0;
    edit.answerList[0] = "changed";

    EXPECT_EQ(shown.style_object_list.size(), 1u);
    EXPECT_EQ(shown.style_object_list[0].pos_x, 100);
    EXPECT_EQ(shown.refUserWearDic.at(eWearType::hair), 503);
    EXPECT_EQ(shown.wearDicList[0].at(eWearType::top), 501);
    EXPECT_EQ(shown.answerList[0], "one");
    EXPECT_EQ(edit.pageID, 9);
    EXPECT_EQ(edit.brand_id, 0) << "the feed post's fields are not the page's";
    EXPECT_EQ(edit.feed_id, 0);
}

// Gives each test a player with known balances, so that sums can be stated exactly, and four
// reward rows that differ in kind. The rows are cleared afterwards because TableManager outlives
// the test.
class DiaryRewardRules : public support::EngineTest {
protected:
    void SetUp() override {
        support::EngineTest::SetUp();
        // Init comes first, since the player data set below is reached through DataManager.
        DataManager::Instance().Init();
        PlayerData& me = *DataManager::Instance().m_cMyInfo;
        me.user_id = "7";
        me.free_sapphire = 100;
        me.inapp_sapphire = 40;
        me.coin = 1000;
        TableManager& tables = TableManager::Instance();
        tables.diaryFavoriteRewardDic.clear();
        // condition_type 1 is a likes-received row and 0 a daily one. take_type tells the two page
        // kinds apart: 0 is the kind the rules are asked for with true, 1 the kind for false.
        tables.diaryFavoriteRewardDic[5] = {.condition_type = 1, .id = 5, .take_type = 0, .condition_cnt = 1, .reward_id = 0};
        tables.diaryFavoriteRewardDic[6] = {.condition_type = 0, .id = 6, .take_type = 1, .condition_cnt = 3, .reward_id = 0};
        tables.diaryFavoriteRewardDic[7] = {.condition_type = 0, .id = 7, .take_type = 0, .condition_cnt = 3, .reward_id = 0};
        // Of the same kind as row 7, so the search for the daily row has two candidates and must
        // take the first.
        tables.diaryFavoriteRewardDic[8] = {.condition_type = 0, .id = 8, .take_type = 0, .condition_cnt = 5, .reward_id = 0};
    }
    void TearDown() override {
        TableManager::Instance().diaryFavoriteRewardDic.clear();
        support::EngineTest::TearDown();
    }
};

TEST_F(DiaryRewardRules, TheDailyRowIsTheFirstOfItsKindAndTheLikesRewardWaitsWhenEarned) {
    EXPECT_EQ(DiaryRules::DailyRewardRow(true), 7);
    EXPECT_EQ(DiaryRules::DailyRewardRow(false), 6);
    // A state names its table row by f_id, not by its own id. isReceivedReward means the reward is
    // earned and isAcceptedReward that it is claimed, so one is waiting when the first is set and
    // the second is not.
    std::vector<ServerDiaryRewardData> states = {{.id = 1, .f_id = 5, .isReceivedReward = true}};
    EXPECT_TRUE(DiaryRules::HasLikesRewardWaiting(states, true));
    EXPECT_FALSE(DiaryRules::HasLikesRewardWaiting(states, false)) << "of the other page kind";
    states[0].isAcceptedReward = true;
    EXPECT_FALSE(DiaryRules::HasLikesRewardWaiting(states, true)) << "already claimed";
    // The state of row 5 stays claimed, so only this daily row could wrongly turn the answer to
    // true.
    states.push_back({.id = 2, .f_id = 7, .isReceivedReward = true});
    EXPECT_FALSE(DiaryRules::HasLikesRewardWaiting(states, true)) << "a daily row is not one";
    // The lookup goes by f_id: 7 finds the state whose own id is 2. A row without a state gives
    // null, so callers have to check before they read.
    EXPECT_EQ(DiaryRules::FirstState(states, 7)->id, 2);
    EXPECT_EQ(DiaryRules::FirstState(states, 9), nullptr);
}

TEST_F(DiaryRewardRules, EachPoolOfSapphiresIsItsOwnEntryWhereverTheReplyWritesThem) {
    for (const char* reply : {R"({"user_sapphire":{"free_sapphire":150,"inapp_sapphire":60}})",
                              R"({"free_sapphire":150,"inapp_sapphire":60})"}) {
        // Set back for each reply: after the first one the balances are 150 and 60, and the second
        // would show no gain.
        DataManager::Instance().m_cMyInfo->free_sapphire = 100;
        DataManager::Instance().m_cMyInfo->inapp_sapphire = 40;
        const auto rewards = DiaryRules::ApplyRewardObject(json::parse(reply));
        ASSERT_EQ(rewards.size(), 2u) << reply;
        EXPECT_EQ(rewards[0].rewardType, eRewardType::FreeSapphire);
        // The reply carries new totals and not amounts, so the reward is the difference: 150 - 100
        // = 50 here and 60 - 40 = 20 for the other pool.
        EXPECT_EQ(rewards[0].Count, 50);
        EXPECT_EQ(rewards[1].rewardType, eRewardType::InappSapphire);
        EXPECT_EQ(rewards[1].Count, 20);
        EXPECT_EQ(DataManager::Instance().m_cMyInfo->free_sapphire, 150);
        EXPECT_EQ(DataManager::Instance().m_cMyInfo->inapp_sapphire, 60);
    }
}

TEST_F(DiaryRewardRules, AmountsAreAddedOnceAndAWearIsStored) {
    DataManager& data = DataManager::Instance();
    const auto rewards = DiaryRules::ApplyRewardObject(json::parse(
        R"({"coin":100,"exp":5,"wear_reward":{"id":880123,"wear_id":501,"cnt":1},
            "item_reward":{"item_id":50001,"cnt":4},"wear_ticket_reward":[{"wear_id":9}]})"));
    // Coins, unlike sapphires, arrive as an amount to add: 1000 + 100 = 1100.
    EXPECT_EQ(data.m_cMyInfo->coin, 1100);
    // The reply has five reward keys but gives four entries; wear_ticket_reward adds none.
    ASSERT_EQ(rewards.size(), 4u);
    EXPECT_EQ(rewards[0].rewardType, eRewardType::Coin);
    EXPECT_EQ(rewards[0].Count, 100);
    EXPECT_EQ(rewards[1].rewardType, eRewardType::Exp);
    EXPECT_EQ(rewards[2].rewardType, eRewardType::Wear);
    EXPECT_EQ(rewards[2].Id, 501);
    // For a wear, Id comes from wear_id and sortId from id, so the two must not be swapped. The
    // stored count is looked up by wear_id.
    EXPECT_EQ(rewards[2].sortId, 880123u);
    EXPECT_TRUE(rewards[2].isNew);
    EXPECT_EQ(data.GetUserItemCount(eUserItemType::wear, 501), 1) << "the wear is stored";
    EXPECT_EQ(rewards[3].rewardType, eRewardType::Item);
    EXPECT_EQ(rewards[3].Count, 4);
    // The item starts at none after Init, so a reward added twice would show as 8.
    EXPECT_EQ(data.GetUserItemCount(eUserItemType::item, 50001), 4);
}

class DiaryFeed : public support::EngineTest {};

TEST_F(DiaryFeed, ALaterBatchSettlesOnlyItsOwnPages) {
    DataManager& data = DataManager::Instance();
    data.Init();
    const json::value first = json::parse(R"({
        "user_detail":[{"user_id":5,"nickname":"Rosa","level":18}],
        "page_detail":[{"user_id":5,"id":40,"page_type":0,"page_frame_id":1}],
        "page_settings":{"style_list":[],"answer_list":[{"page_id":40,"question_id":1,"answer":"mine"}],
                         "favourite_cnt":[{"page_id":40,"cnt":3}],"favor_page":[]},
        "style_object_data":[]})");
    // The users go in before the pages in both batches, since a page takes its author's name from
    // the stored users. The flag is false for the first batch and true for the next, which is
    // added to the list.
    data.InitDiarySearchUserData(first, false);
    data.InitDiaryPageDataList(first, false);
    // The next batch repeats page 40's id in its settings: what the first batch settled stays.
    const json::value next = json::parse(R"({
        "user_detail":[{"user_id":5,"nickname":"Renamed","level":1}],
        "page_detail":[{"user_id":5,"id":39,"page_type":0,"page_frame_id":1}],
        "page_settings":{"style_list":[],"answer_list":[{"page_id":39,"question_id":2,"answer":"b"},
                                                       {"page_id":40,"question_id":1,"answer":"other"}],
                         "favourite_cnt":[{"page_id":40,"cnt":99}],"favor_page":[{"page_id":40}]},
        "style_object_data":[]})");
    data.InitDiarySearchUserData(next, true);
    data.InitDiaryPageDataList(next, true);
    ASSERT_EQ(data.diaryPageDetailDataList.size(), 2u);
    // Taken only after both batches are in, because adding to a vector can move its elements and
    // leave an earlier reference dangling.
    const DiaryPageDetailData& earlier = data.diaryPageDetailDataList[0];
    EXPECT_EQ(earlier.answerList, (std::vector<std::string>{"mine"}));
    EXPECT_EQ(earlier.pageLikeCount, 3);
    EXPECT_FALSE(earlier.isLiked);
    const DiaryPageDetailData& later = data.diaryPageDetailDataList[1];
    // An answer's place is its question_id less one: question 2 lands at index 1, and the
    // unanswered question 1 leaves an empty text before it.
    EXPECT_EQ(later.answerList, (std::vector<std::string>{"", "b"}));
    EXPECT_EQ(later.nickName, "Rosa") << "a known author keeps the stored row";
}

}  // namespace
