// What the prop inventory lists (tab, release, search, order) and the search history's text.

#include <map>

#include "room/PropInventoryRules.h"
#include "room_fixture.h"

namespace roomtest {
namespace {

using namespace PropInventoryRules;

// Checks which owned props the inventory lists and in what order, and how the search history is
// turned into text and back. The fixture registers a small category whose props differ in cost,
// release date and subcategory, and one helper runs a query at a fixed time and returns just the
// ids. The history tests use plain strings and need none of those props.
class InventoryRules : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        // Category 500: A (cost 30, id 5), B (cost 30, id 9), C (cost 10, id 7).
        Prop(5, ePropType::Furniture, 30, 500, 10).open_dt = "2026-12-20 00:00:00";
        Prop(9, ePropType::Furniture, 30, 500, 10).open_dt = "2025-06-01 00:00:00";
        Prop(7, ePropType::Furniture, 10, 500, 20).open_dt = "2026-12-28 00:00:00";
        Prop(8, ePropType::Furniture, 50, 500, 20).open_dt = "not a date";
        Prop(6, ePropType::Furniture, 50, 500, 20).open_dt = "2027-02-01 00:00:00";
        Prop(4, ePropType::JukeboxMusic, 0, 500, 20);
        // Props 5 and 9 have the same name once case and spaces are ignored, so a search must find
        // both. Prop 8 has the word in the middle of its name.
        names = {{5, "Red  Chair "}, {9, "redchair"}, {7, "Blue lamp"}, {8, "Old, red sofa"}};
    }

    // An empty owned list means the default one here, so this helper cannot ask about an empty
    // inventory. The query is a copy, so the time and name lookup set below do not reach the
    // caller's.
    std::vector<int> Ids(Query query, std::vector<MyspaceInventoryPropData> owned = {}) const {
        if (owned.empty()) {
            owned = {{5, 1}, {9, 2}, {7, 1}, {8, 1}, {6, 1}, {4, 1}, {kSofa, 1}};
        }
        // The time is fixed so that prop 6 stays unreleased and 5, 7 and 9 released, whatever the
        // machine's clock says.
        query.now = *DateTime::FromParts(2026, 12, 29, 7);
        query.nameOf = [this](int id) {
            const auto name = names.find(id);
            return name != names.end() ? name->second : std::string("?");
        };
        std::vector<int> ids;
        for (const auto& entry : ShowList(owned, query)) {
            ids.push_back(entry.prop_id);
        }
        return ids;
    }

    std::map<int, std::string> names;
};

TEST_F(InventoryRules, EachOrderSortsDescendingWithTheHigherIdFirstOnEqualKeys) {
    Query query;
    query.category = 500;
    query.filter = eFilter::Price;
    // The costs are 50, 30, 30 and 10, and the tie at 30 puts 9 before 5. Prop 6 also costs 50 but
    // is not yet released.
    EXPECT_EQ(Ids(query), (std::vector<int>{8, 9, 5, 7}));
    query.filter = eFilter::Popular;
    EXPECT_EQ(Ids(query), (std::vector<int>{9, 8, 7, 5}));
    // Newest release first, an unreadable date last, a future release never, the music never.
    query.filter = eFilter::ReleaseDay;
    EXPECT_EQ(Ids(query), (std::vector<int>{7, 5, 9, 8}));
    query.filter = eFilter::None;
    EXPECT_EQ(Ids(query), (std::vector<int>{7, 5, 9, 8}));
    query.subcategory = 20;
    EXPECT_EQ(Ids(query), (std::vector<int>{7, 8}));
    EXPECT_EQ(Ids(query, {{7, 0}, {8, 1}}), std::vector<int>{8}) << "an empty entry is dropped";
}

TEST_F(InventoryRules, TheSearchIgnoresCaseAndSpacesButNotOnTheCharacterTab) {
    Query query;
    query.category = 500;
    query.filter = eFilter::Popular;
    query.searchText = " Red  Chair ";
    EXPECT_EQ(Ids(query), (std::vector<int>{9, 5}));
    query.searchText = "RED";
    EXPECT_EQ(Ids(query), (std::vector<int>{9, 8, 5}));
    query.searchText = "nothing";
    EXPECT_TRUE(Ids(query).empty());

    Prop(kFigure, ePropType::OwnerCharacter, 0, 2, 0, 2);
    // The search text is still "nothing", and the figure's name falls back to "?", so it is listed
    // only if this tab skips the search.
    query.category = kCharacterCategory;
    EXPECT_EQ(Ids(query, {{kFigure, 1}}), std::vector<int>{kFigure});
}

TEST_F(InventoryRules, TheBookmarkTabListsOwnedBookmarksInTheChosenOrder) {
    Query query;
    query.category = kBookmarkCategory;
    query.filter = eFilter::Price;
    query.bookmarks = {7, 12345, 9};
    // Price decides the order, 30 before 10, not the order of bookmarking, and the props' own
    // category does not keep them out.
    EXPECT_EQ(Ids(query), (std::vector<int>{9, 7})) << "a bookmark no longer owned is skipped";
}

TEST_F(InventoryRules, TheHistoryKeepsTenDistinctWordsNewestFirstAndCommasInsideWords) {
    EXPECT_EQ(ReadHistory("lamp,sofa,"), (std::vector<std::string>{"lamp", "sofa"}));
    EXPECT_EQ(ReadHistory(",,lamp,,"), std::vector<std::string>{"lamp"});
    EXPECT_EQ(WriteHistory({"lamp", "lamp", "sofa"}), "lamp,sofa,");
    EXPECT_EQ(WriteHistory({"Lamp", "lamp"}), "Lamp,lamp,") << "case-sensitive";

    // A comma ends a word in the stored text, so commas and backslashes within words must survive
    // the round trip.
    const std::string stored = WriteHistory({"red, blue", "a\\b", "chair"});
    EXPECT_EQ(ReadHistory(stored), (std::vector<std::string>{"red, blue", "a\\b", "chair"}));

    std::vector<std::string> words{"new"};
    for (int i = 0; i < 10; ++i) {
        words.push_back("w" + std::to_string(i));
    }
    // Eleven words go in, "new" and w0 to w9, so the limit of ten drops the last and oldest, w9.
    const std::vector<std::string> kept = ReadHistory(WriteHistory(words));
    ASSERT_EQ(kept.size(), 10u);
    EXPECT_EQ(kept.front(), "new");
    EXPECT_EQ(kept.back(), "w8");
}

}  // namespace
}  // namespace roomtest
