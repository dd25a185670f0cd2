// The wear search's rules and the owned-wear filters, as tables of cases over a small wardrobe.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "closet/WearSearchRules.h"
#include "player/OwnedWearFilters.h"
#include "search_fixture.h"

namespace searchtest {
namespace {

constexpr int kBrandA = 17;
constexpr int kBrandB = 18;

// Wears 1..6 of two brands: attributes, tags (10 cute, 11 chic; 99 has no tag-type row) and two
// sets sharing wear 2, one with a reward wear. The player owns 1, 3 and 5.
class WearSearchRulesTest : public SearchTablesTest {
protected:
    void SetUp() override {
        AddWear({.id = 1, .brand = kBrandA, .attribute1 = 1, .attribute2 = 3, .type = 2, .rank = 3, .set = 21});
        AddWear({.id = 2, .brand = kBrandA, .attribute1 = 1, .attribute2 = 1, .type = 3, .rank = 3, .set = 21});
        AddWear({.id = 3, .brand = kBrandB, .attribute1 = 3, .attribute2 = 1, .type = 2, .rank = 4, .country = 30000});
        AddWear({.id = 4, .brand = kBrandB, .attribute1 = 2, .attribute2 = 4, .type = 3, .rank = 4, .set = 22});
        AddWear({.id = 5, .brand = kBrandB, .attribute1 = 4, .attribute2 = 1, .type = 3, .rank = 3});
        AddWear({.id = 6, .brand = kBrandA, .attribute1 = 5, .attribute2 = 6});
        AddTagType(10);
        AddTagType(11);
        // The tag table meets wear 3 first, then 1, then 2, 5 and 4.
        AddTagRow(1, 3, 10);
        AddTagRow(1, 1, 11);
        AddTagRow(1, 1, 10);
        AddTagRow(1, 2, 10);
        AddTagRow(1, 5, 11);
        AddTagRow(1, 5, 10);
        AddTagRow(1, 4, 99);
        AddSet(21, kBrandA, {1, 2}, 9000021);
        AddSet(22, kBrandB, {4, 2});
        AddSetReward(9000021, 6);
        Own(1);
        Own(3);
        Own(5);
    }
};

struct Opener {
    const char* name;
    int brandId;
    bool isDressRoom;
};

TEST_F(WearSearchRulesTest, InclusionByOpener) {
    struct Case {
        Opener opener;
        std::vector<int> included;
    };
    const std::vector<Case> cases = {
        {{"closet, shop or design: every wear", 0, false}, {1, 2, 3, 4, 5, 6}},
        {{"dress room: owned only", 0, true}, {1, 3, 5}},
        {{"dress room for an ambassador brand: owned and that brand's", kBrandA, true}, {1, 2, 3, 5, 6}},
        {{"outside with a brand: owned and that brand's", kBrandB, false}, {1, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        WearSearchRules rules;
        rules.brandId = c.opener.brandId;
        std::vector<int> included;
        for (int id = 1; id <= 6; ++id) {
            if (rules.CheckWearIncluded(id, c.opener.isDressRoom)) {
                included.push_back(id);
            }
        }
        EXPECT_EQ(included, c.included) << c.opener.name;
    }
}

TEST_F(WearSearchRulesTest, AttributeRules) {
    struct Case {
        std::vector<int> attributes;
        bool isDressRoom;
        std::vector<int> found;
    };
    const std::vector<Case> cases = {
        {{1}, false, {1, 2, 3, 5}},   // either of a wear's two
        {{1, 4}, false, {2, 5}},      // both among the two: (1, 3) fails, (1, 1) and (4, 1) pass
        {{1, 3}, false, {1, 2, 3}},   // (1, 1) counts: both of its attributes are among them
        {{1}, true, {1, 3, 5}},
        {{7}, false, {}},
    };
    WearSearchRules rules;
    for (const Case& c : cases) {
        EXPECT_EQ(IdsOf(rules.SearchWearByAttribute(c.attributes, c.isDressRoom)), c.found)
            << testing::PrintToString(c.attributes);
    }
}

TEST_F(WearSearchRulesTest, TagRulesKeepFirstCountedOrder) {
    struct Case {
        std::vector<int> tags;
        bool isDressRoom;
        std::vector<int> found;
    };
    const std::vector<Case> cases = {
        {{10}, false, {3, 1, 2, 5}},  // the tag table's wear order, not the wear table's
        {{10, 11}, false, {1, 5}},    // every selected tag, or not found
        {{11, 10}, true, {1, 5}},
        {{99}, false, {4}},           // the rule reads tag rows, whatever their tag type
        {{0}, false, {6}},            // 0: wears without any tag row
        {{0, 10}, false, {}},         // a wear cannot both lack and carry tags
        {{12}, false, {}},
    };
    WearSearchRules rules;
    for (const Case& c : cases) {
        EXPECT_EQ(IdsOf(rules.SearchWearByTag(c.tags, c.isDressRoom)), c.found)
            << testing::PrintToString(c.tags);
    }
}

TEST_F(WearSearchRulesTest, CommonRuleKeepsTheAttributeOrder) {
    struct Case {
        std::vector<int> attributes;
        std::vector<int> tags;
        std::vector<int> found;
    };
    const std::vector<Case> cases = {
        {{1}, {10}, {1, 2, 3, 5}},  // attribute order, filtered by the tag hits
        {{1}, {10, 11}, {1, 5}},
        {{1}, {}, {1, 2, 3, 5}},
        {{}, {10}, {3, 1, 2, 5}},
        {{}, {}, {}},
    };
    WearSearchRules rules;
    for (const Case& c : cases) {
        EXPECT_EQ(Ids(rules.SearchWearByCommon(c.attributes, c.tags, false)), c.found);
    }
}

TEST_F(WearSearchRulesTest, NameRuleIgnoresCaseAndSpacesBeyondAscii) {
    Tables().languageDataDic = {
        {"wear_name_1", "Rosé Denim Jacket"},
        {"wear_name_2", "ÉTÉ Skirt"},
        {"wear_name_4", "Ｂｌｕｅ\u3000Ｃａｐ"},  // full-width letters and an ideographic space
        {"wear_name_77", "Denim ghost"},          // not in the wear table
        {"set_name_21", "Summer Denim"},
        {"set_name_22", "Winter"},
    };
    struct Case {
        const char* keyword;
        Opener opener;
        std::vector<int> found;
    };
    const std::vector<Case> cases = {
        {"ROSÉ denimjacket", {"", 0, false}, {1}},
        {"étéskirt", {"", 0, false}, {2}},
        {"ｂｌｕｅｃａｐ", {"", 0, false}, {4}},
        {"denim", {"dress room: owned only", 0, true}, {1}},
        {"skirt", {"dress room: unowned", 0, true}, {}},
        {"wool", {"", 0, false}, {}},
    };
    for (const Case& c : cases) {
        WearSearchRules rules;
        rules.brandId = c.opener.brandId;
        EXPECT_EQ(Ids(rules.SearchWearByName(c.keyword, c.opener.isDressRoom)), c.found) << c.keyword;
    }
}

TEST_F(WearSearchRulesTest, SetRulesKeepDuplicatesAndRewardWearsOutsideTheDressRoom) {
    Tables().languageDataDic = {{"set_name_21", "Summer Denim"}, {"set_name_22", "Denim Winter"}};
    Complete(22);
    struct Case {
        const char* name;
        Opener opener;
        std::vector<int> byName;
        std::vector<int> byBrandA;
    };
    const std::vector<Case> cases = {
        // Set 21's wears, its reward wear, then set 22's wears: wear 2 twice.
        {"closet", {"", 0, false}, {1, 2, 6, 4, 2}, {1, 2, 6}},
        // Incomplete set 21 skipped; complete set 22 lists only what the player owns (nothing).
        {"dress room", {"", 0, true}, {}, {}},
        // With an opener brand the incomplete sets count, and that brand's wears are found.
        {"dress room, brand A", {"", kBrandA, true}, {1, 2, 2}, {1, 2}},
    };
    for (const Case& c : cases) {
        WearSearchRules rules;
        rules.brandId = c.opener.brandId;
        EXPECT_EQ(Ids(rules.SearchSetByName("denim", c.opener.isDressRoom)), c.byName) << c.name;
        EXPECT_EQ(Ids(rules.SearchSetByBrand(kBrandA, c.opener.isDressRoom)), c.byBrandA) << c.name;
    }
    Own(4);
    WearSearchRules dressRoom;
    EXPECT_EQ(Ids(dressRoom.SearchSetByName("winter", true)), (std::vector<int>{4}));
}

TEST_F(WearSearchRulesTest, BrandRules) {
    WearSearchRules rules;
    EXPECT_EQ(Ids(rules.SearchWearByBrand(kBrandB, false)), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(Ids(rules.SearchWearByBrand(kBrandB, true)), (std::vector<int>{3, 5}));
    EXPECT_TRUE(rules.SearchWearByBrand(0, false).empty());
    EXPECT_TRUE(rules.SearchSetByBrand(0, false).empty());
    EXPECT_TRUE(Logged("need to set brand id"));
}

TEST_F(WearSearchRulesTest, OwnedWearFilters) {
    Own(2);
    Own(4, 0);  // a record with no copy left is not owned
    using F = OwnedWearFilters;
    struct Case {
        const char* name;
        F::WearList found;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"brand", F::SearchWearByBrand(kBrandA), {1, 2}},
        {"tag", F::SearchWearByTag(10), {1, 2, 3, 5}},
        {"tag without a tag-type row", F::SearchWearByTag(99), {}},
        {"rank", F::SearchWearByRank(3), {1, 2, 5}},
        {"type", F::SearchWearByTypeId(3), {2, 5}},
        {"nation", F::SearchWearByNation(30000), {3}},
        {"brand and type", F::SearchWearByBrandAndType(kBrandB, 3), {5}},
        {"brand and rank", F::SearchWearByBrandAndRank(kBrandA, 3), {1, 2}},
        {"brand and tag", F::SearchWearByBrandAndTag(kBrandB, 11), {5}},
        {"type and rank", F::SearchWearByTypeIdAndRank(2, 4), {3}},
        {"type and tag", F::SearchWearByTypeIdAndTag(2, 11), {1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ids(c.found), c.expected) << c.name;
    }
}

TEST_F(WearSearchRulesTest, StageTagConditionRows) {
    auto row = [](int type, int tag, int value) {
        TableManager::TagData data;
        data.type = type;
        data.tag_id = tag;
        data.target_value = value;
        return data;
    };
    using F = OwnedWearFilters;
    EXPECT_EQ(Ids(F::SearchWearByTag(row(2, 10, 3))), (std::vector<int>{5}));
    EXPECT_EQ(Ids(F::SearchWearByTag(row(2, 10, 9))), (std::vector<int>{}));  // no such wear type
    EXPECT_EQ(Ids(F::SearchWearByTag(row(3, 11, 2))), (std::vector<int>{1, 5}));
    EXPECT_TRUE(F::SearchWearByTag(row(1, 10, 0)).empty());  // a wear's own row is no condition
}

}  // namespace
}  // namespace searchtest
