// The brand mall's rules without a page: the main list's order, the featured window, the
// designer's talk pages, the wear tabs, the completion figures, the purchase limits and the
// cut-scene text index.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brandzone/mall/BrandZoneRules.h"
#include "closet/ClosetReplies.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"

#include <boost/json.hpp>
#include "story/CommonCutSceneScript.h"
#include "support/engine_harness.h"
#include "tables/TableManager.h"

namespace brandzonetest {
namespace {

using BrandZoneRules::eSort;
using Key = BrandZoneRules::SortKey;

// Compare gives a signed result, and a negative one puts the first key ahead. The keys are taken
// by value, so sorting leaves the caller's list as it was.
std::vector<int> Sorted(std::vector<Key> keys, eSort sort) {
    std::sort(keys.begin(), keys.end(),
              [sort](const Key& a, const Key& b) { return BrandZoneRules::Compare(a, b, sort, "en") < 0; });
    std::vector<int> ids;
    for (const Key& key : keys) {
        ids.push_back(key.brandId);
    }
    return ids;
}

// Four brands, none bookmarked: names, wear counts and latest wears chosen so every sort differs.
std::vector<Key> Brands(std::vector<int> bookmarks = {}) {
    // The last two numbers are the wear count and the latest wear. Counts of 8, 5, 2 and 1 give
    // 17, 7999, 9000, 8001; latest wears of 30, 12, 7 and 0 give 9000, 8001, 17, 7999.
    std::vector<Key> keys{{17, false, 0, "Maison Rose", 8, 7},
                          {9000, false, 0, "Atelier Lune", 2, 30},
                          {8001, false, 0, "Studio Vela", 1, 12},
                          {7999, false, 0, "Bloom", 5, 0}};
    for (Key& key : keys) {
        const auto at = std::find(bookmarks.begin(), bookmarks.end(), key.brandId);
        key.bookmarked = at != bookmarks.end();
        // The position is the index in the bookmark list. With {8001, 7999} these get 0 and 1,
        // while 17 and 9000 get 2, the list's size, which has no meaning because they are not
        // bookmarked.
        key.bookmarkPos = static_cast<int>(at - bookmarks.begin());
    }
    return keys;
}

TEST(BrandZoneSort, EachSortOrdersTheBrandsThatAreNotBookmarked) {
    struct Row {
        eSort sort;
        std::vector<int> expected;
    };
    const Row rows[] = {
        {eSort::Alphabet, {9000, 7999, 17, 8001}},
        // Own brands 8000-8999 first; 7999 and 9000 are ordinary brands, by id.
        {eSort::Country, {8001, 17, 7999, 9000}},
        {eSort::WearCount, {17, 7999, 9000, 8001}},
        {eSort::Recent, {9000, 8001, 17, 7999}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.sort));
        EXPECT_EQ(Sorted(Brands(), row.sort), row.expected);
    }
}

TEST(BrandZoneSort, BookmarksComeFirstInTheOrderTheyWereMadeWhateverTheSort) {
    for (eSort sort : {eSort::Alphabet, eSort::Country, eSort::WearCount, eSort::Recent}) {
        SCOPED_TRACE(static_cast<int>(sort));
        // 8001 is bookmarked before 7999, against the order of their ids, so sorting bookmarks by
        // id would be caught. The two places after them are left unchecked because they depend on
        // the sort.
        const std::vector<int> order = Sorted(Brands({8001, 7999}), sort);
        ASSERT_EQ(order.size(), 4u);
        EXPECT_EQ(order[0], 8001);
        EXPECT_EQ(order[1], 7999);
    }
}

TEST(BrandZoneSort, OwnBrandRangeEndsAt8000And8999) {
    for (const auto& [id, own] : std::vector<std::pair<int, bool>>{{7999, false}, {8000, true}, {8999, true}, {9000, false}}) {
        EXPECT_EQ(BrandZoneRules::IsCorvenaBrand(id), own) << id;
    }
}

TEST(BrandZoneSort, TheStoredIndexCountsOnlyFromOneToThree) {
    // A stored value outside the range, such as 4 or -1, falls back to entry 0, so the result can
    // be used as an index straight away.
    for (const auto& [stored, shown] : std::vector<std::pair<int, int>>{{3, 3}, {1, 1}, {0, 0}, {4, 0}, {-1, 0}}) {
        EXPECT_EQ(BrandZoneRules::DropdownIndex(stored), shown) << stored;
    }
}

// For the rules that read the shared tables or the player's data; the rules that work on their
// arguments alone use plain tests.
class BrandZoneTables : public support::EngineTest {};

TEST_F(BrandZoneTables, AFeaturedBannerShowsFromItsOpeningToJustBeforeItsClose) {
    TableManager& tables = TableManager::Instance();
    // The table is shared, so it is emptied first and the sizes below count this one row.
    tables.brandPageFeaturedDic.clear();
    TableManager::BrandPageFeatured row;
    row.id = 1;
    row.brand_id = 17;
    row.open_dt = "2026-05-01 00:00:00";
    row.close_dt = "2026-05-10 00:00:00";
    tables.brandPageFeaturedDic[1] = row;
    // The opening second counts as open and the closing second does not, so two banners that meet
    // at midnight would not overlap.
    const auto at = [](const char* text) { return BrandZoneRules::OpenFeatured(*DateTime::ParseExact(text)).size(); };
    EXPECT_EQ(at("2026-04-30 23:59:59"), 0u);
    EXPECT_EQ(at("2026-05-01 00:00:00"), 1u);
    EXPECT_EQ(at("2026-05-09 23:59:59"), 1u);
    EXPECT_EQ(at("2026-05-10 00:00:00"), 0u);
}

TEST(DesignerTalk, TextIsPagedByCodePointsNotBytesOrHalves) {
    // 400 letters make pages of 160, 160 and 80 behind an empty page 0. The talk text therefore
    // starts at page 1.
    const std::vector<std::string> pages = BrandZoneRules::TalkPages(std::string(400, 'a'));
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0], "");
    EXPECT_EQ(pages[1].size(), 160u);
    EXPECT_EQ(pages[2].size(), 160u);
    EXPECT_EQ(pages[3].size(), 80u);
    // A Korean syllable is three bytes and an emoji four, two UTF-16 units: neither is split.
    std::string korean;
    for (int i = 0; i < 161; ++i) {
        korean += "가";
    }
    // 161 syllables are 483 bytes. The first page takes 160 of them, 480 bytes, and the last one
    // gets a page of its own.
    const auto koreanPages = BrandZoneRules::TalkPages(korean);
    ASSERT_EQ(koreanPages.size(), 3u);
    EXPECT_EQ(koreanPages[1].size(), 160u * 3);
    EXPECT_EQ(koreanPages[2], "가");
    // The emoji is the 160th code point and still fits on the first page. Counted in UTF-16 units
    // it would take places 160 and 161, and the cut would fall inside it.
    std::string emoji = std::string(159, 'a') + "\xF0\x9F\x8C\xB9" + "b";
    const auto emojiPages = BrandZoneRules::TalkPages(emoji);
    ASSERT_EQ(emojiPages.size(), 3u);
    EXPECT_EQ(emojiPages[1], std::string(159, 'a') + "\xF0\x9F\x8C\xB9");
    EXPECT_EQ(emojiPages[2], "b");
    // An empty text still gets a page 1, so the page after the empty first one can be shown
    // without a special case.
    EXPECT_EQ(BrandZoneRules::TalkPages(""), (std::vector<std::string>{"", ""}));
}

TEST(BrandZoneTabs, SocksShareATabAccessoriesShareOneAndBeltsAndTattoosLeaveTheCollection) {
    struct Row {
        int wearType;
        std::optional<int> exhibition;
        std::optional<int> collection;
    };
    // Types 6 and 7 share tab 5, and 10 and 26 share tab 8 in both places. Types 21 and 25 have a
    // tab in the exhibition but none in the collection, and 0 and 29 have none at all.
    const Row rows[] = {{1, 0, 0}, {6, 5, 5}, {7, 5, 5}, {10, 8, 8}, {21, 8, std::nullopt},
                        {25, 8, std::nullopt}, {26, 8, 8}, {27, 9, 9}, {28, 9, 9},
                        {29, std::nullopt, std::nullopt}, {0, std::nullopt, std::nullopt}};
    for (const Row& row : rows) {
        EXPECT_EQ(BrandZoneRules::ExhibitionTab(row.wearType), row.exhibition) << row.wearType;
        EXPECT_EQ(BrandZoneRules::CollectionTab(row.wearType), row.collection) << row.wearType;
    }
}

TEST(BrandZoneFigures, CompletionShowsCountShareAndFill) {
    const auto quarter = BrandZoneRules::CompletionOf(1, 4);
    EXPECT_EQ(quarter.value, "1/4");
    EXPECT_EQ(quarter.percent, "25.00%");
    EXPECT_FLOAT_EQ(quarter.fill, 0.25f);
    EXPECT_EQ(BrandZoneRules::CompletionOf(2, 3).percent, "66.67%");
    // A total of zero must not be divided by: the share and the fill are both given as zero.
    const auto none = BrandZoneRules::CompletionOf(0, 0);
    EXPECT_EQ(none.value, "0/0");
    EXPECT_EQ(none.percent, "0.00%");
    EXPECT_FLOAT_EQ(none.fill, 0.0f);
}

TEST_F(BrandZoneTables, FreePackagesCountByTheirPackageAndOthersByTheirProduct) {
    DataManager& data = DataManager::Instance();
    // Both records outlive a single test, so they are cleared before the first purchase is judged.
    data.serverPurchasePackageStatusDic.clear();
    data.serverPurchaseHistoryDic.clear();
    TableManager::ProductMapData weekly;
    weekly.id = 9901;
    weekly.product_id = 9901;
    weekly.product_type = 9;
    weekly.product_limit_cnt = 1;
    EXPECT_TRUE(BrandZoneRules::CanPurchase(weekly));
    EXPECT_EQ(BrandZoneRules::GetPurchaseLimitCount(weekly).bought, 0);
    // The subscript creates the missing entry. One purchase reaches the limit of 1, so the same
    // product can no longer be bought.
    data.serverPurchasePackageStatusDic[9901].purchase_cnt = 1;
    EXPECT_FALSE(BrandZoneRules::CanPurchase(weekly));
    EXPECT_EQ(BrandZoneRules::GetPurchaseLimitCount(weekly).bought, 1);
    EXPECT_EQ(BrandZoneRules::GetPurchaseLimitCount(weekly).limit, 1);
    TableManager::ProductMapData unlimited;
    unlimited.id = 5;
    unlimited.product_type = 2;
    // Four purchases are on record, but a limit of 0 means no limit: buying stays open, and both
    // figures are given as 0.
    data.serverPurchaseHistoryDic[5] = 4;
    EXPECT_TRUE(BrandZoneRules::CanPurchase(unlimited));
    const auto counts = BrandZoneRules::GetPurchaseLimitCount(unlimited);
    EXPECT_EQ(counts.bought, 0);
    EXPECT_EQ(counts.limit, 0);
}

TEST_F(BrandZoneTables, ASetRewardAssignsTheSapphireTotalsAndShowsOnlyTheirRise) {
    DataManager& data = DataManager::Instance();
    data.Init();
    PlayerData& me = *data.m_cMyInfo;
    const auto apply = [&](const char* msg) {
        // Each reply starts again from 50 in-app and 70 free, so the cases do not build on one
        // another.
        me.SetSapphire(50, 70);
        return ClosetReplies::ApplyCollectionReward(1, boost::json::parse(std::string(R"({"code":0,"msg":)") + msg + "}"));
    };
    const auto sapphires = [](const std::vector<RewardInfo>& rewards) {
        int shown = 0;
        // Only the free kind is added up, because the rise of both pools is shown as one reward of
        // that kind.
        for (const RewardInfo& reward : rewards) {
            shown += reward.rewardType == eRewardType::FreeSapphire ? reward.Count : 0;
        }
        return shown;
    };
    // Both pools rise: one reward for the sum.
    EXPECT_EQ(sapphires(apply(R"({"free_sapphire":80,"inapp_sapphire":55})")), 15);
    EXPECT_EQ(me.free_sapphire, 80);
    EXPECT_EQ(me.inapp_sapphire, 55);
    // A lower total reaches the cache, and a fall is no reward.
    EXPECT_EQ(sapphires(apply(R"({"free_sapphire":60,"inapp_sapphire":52})")), 0);
    EXPECT_EQ(me.free_sapphire, 60);
    EXPECT_EQ(me.inapp_sapphire, 52);
    EXPECT_EQ(me.sapphire, 112);
    // A key left out keeps its pool.
    apply(R"({"free_sapphire":20})");
    EXPECT_EQ(me.free_sapphire, 20);
    EXPECT_EQ(me.inapp_sapphire, 50);
}

TEST(CutSceneTexts, AScenesKeysAreItsNameThenTheSeparatorInTheTablesOrder) {
    const std::vector<std::string> keys{"cutscene_x_1_1_20_1", "cutscene_x_1_1_2_2", "cutscene_x_1_1_2",
                                        "story_cutscene_x_1_1_2_1", "cutscene_x_1_1_2_1"};
    // The separator after the name keeps scene 2 apart from scene 20. The bare name and the key
    // that merely contains it are left out, and _2 stays ahead of _1 because the table's order is
    // kept, not sorted.
    const CutSceneTextIndex index(keys);
    EXPECT_EQ(index.Find("cutscene_x_1_1_2"), (std::vector<std::string>{"cutscene_x_1_1_2_2", "cutscene_x_1_1_2_1"}));
    EXPECT_EQ(index.Find("cutscene_x_1_1_20"), (std::vector<std::string>{"cutscene_x_1_1_20_1"}));
    EXPECT_TRUE(index.Find("").empty());
    // The lookup returns the key with "/nend" behind it, which shows that the two characters "/n"
    // in a table text become a line break.
    const auto gathered = CommonCutSceneScript::GatherTexts(
        "cutscene_x_1_1_2", keys, [](const std::string& key) { return key + "/nend"; });
    EXPECT_EQ(gathered, (std::vector<std::string>{"cutscene_x_1_1_2_2\nend", "cutscene_x_1_1_2_1\nend"}));
}

}  // namespace
}  // namespace brandzonetest
