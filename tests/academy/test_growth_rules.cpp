// The growth rules on small tables: likeability gained by gifts and its preview, the training's
// difficulty, bar, cost and draws, the skill cards' orders, filter, chance and composition
// entries, and the one force lookup the temple's display and the friend buff share.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <vector>

#include "academy/GrowthRules.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "support/engine_harness.h"
#include "tables/TableManager.h"

namespace {

namespace rules = GrowthRules;

// The tests call the rule functions directly on small tables that they fill themselves, so each
// expected number can be worked out by hand from the rows. Set-up resets the player's data and
// puts in the level rows; the card tests add kinds, grades and caps and then cards one by one. The
// rules read these through the shared managers, so a test must put its rows in place before it
// calls them, and clears a table first where older rows would change the answer.
class GrowthRulesTest : public support::EngineTest {
protected:
    void SetUp() override {
        DataManager::Instance().Init();
        TableManager& tables = Tables();
        tables.girlTempleLevelDataDic.clear();
        // Level 2 takes 100, level 3 200, level 4 300; level 4 is the highest.
        tables.girlTempleLevelDataDic[1] = {1, 0, 0, 1, 0};
        // The third number is the running sum of the second, 100, then 100 + 200 = 300, then 600,
        // and has to be kept in step when a row is changed.
        tables.girlTempleLevelDataDic[2] = {2, 100, 100, 2, 0};
        tables.girlTempleLevelDataDic[3] = {3, 200, 300, 3, 0};
        tables.girlTempleLevelDataDic[4] = {4, 300, 600, 4, 0};
    }
    static TableManager& Tables() { return TableManager::Instance(); }

    // Written straight into the player's cards under its id; a second card with the same id
    // replaces the first.
    static void Card(std::uint64_t id, int kind, int level) {
        DataManager::Instance().serverCardDic[id] = ServerCardData{id, "mina", kind, level};
    }
    // Kinds 11 and 12 are normal (cap 5), 21 rare (cap 10), 31 super rare (cap 15).
    static void CardKinds() {
        TableManager& tables = Tables();
        tables.skillCardDataDic.clear();
        const std::map<int, std::pair<int, int>> kinds{{11, {1, 1}}, {12, {1, 5}}, {21, {2, 3}}, {31, {3, 7}}};
        // Each kind maps to its grade and its main attribute, the one the filter goes by; 21, for
        // example, is grade 2 with attribute 3.
        for (const auto& [id, kind] : kinds) {
            TableManager::SkillCard card;
            card.id = id;
            card.grade = kind.first;
            card.main_status_type = kind.second;
            tables.skillCardDataDic[id] = card;
        }
        tables.skillCardMaxLevelDataDic.clear();
        tables.skillCardMaxLevelDataDic[1] = {1, 1, 5};
        tables.skillCardMaxLevelDataDic[2] = {2, 2, 10};
        tables.skillCardMaxLevelDataDic[3] = {3, 3, 15};
        DataManager::Instance().serverCardDic.clear();
        // No test card has the id 0, so nothing counts as equipped until a test names a card here.
        DataManager::Instance().m_cMyInfo->deployed_skill_card = 0;
    }
};

TEST_F(GrowthRulesTest, AGiftWalksTheLevelsAndDropsWhatPassesTheHighest) {
    struct Case {
        int level, exp, gain;
        rules::LikeResult expected;
    };
    // Traced for level 1 with 500: 100 is spent on level 2 and 200 on level 3, and the 200 left do
    // not reach the 300 of level 4. From level 3, 250 + 500 passes level 4's 300, and the
    // remaining 450 are dropped because no level follows.
    const Case cases[] = {
        {1, 10, 20, {1, 30, false}},    // below the next level
        {1, 0, 500, {3, 200, true}},    // two levels, the rest towards the third
        {3, 250, 500, {4, 0, true}},    // past the highest: the rest is dropped
        {4, 0, 100, {4, 0, false}},     // at the highest nothing moves
        {2, 40, 0, {2, 40, false}},     // nothing given
    };
    for (const Case& c : cases) {
        const rules::LikeResult got = rules::ApplyGain(c.level, c.exp, c.gain);
        EXPECT_EQ(got.level, c.expected.level) << c.level << "+" << c.gain;
        EXPECT_EQ(got.exp, c.expected.exp) << c.level << "+" << c.gain;
        EXPECT_EQ(got.levelGained, c.expected.levelGained) << c.level << "+" << c.gain;
    }
}

// StepPreview changes the preview in place, so each part starts from a fresh one, except the step
// back, which must continue from the step up.
TEST_F(GrowthRulesTest, ThePreviewMovesOneLevelAStepAndComesBackToTheStoredLevel) {
    // Level 1 with 10 exp: a common gift (20) stays on level 1, a favourite one (100) reaches 2.
    rules::LikePreview preview{1, 10.0f, 1, std::nullopt, true};
    // The last argument is the stored level. 10 + 20 = 30 stays under the 100 of level 2, so the
    // bar of the stored exp remains visible.
    rules::StepPreview(preview, 20.0f, 1);
    EXPECT_EQ(preview.labelLevel, 1);
    ASSERT_TRUE(preview.value);
    EXPECT_EQ(*preview.value, std::make_pair(30.0f, 100));
    EXPECT_TRUE(preview.showCurrentBar);

    preview = {1, 10.0f, 1, std::nullopt, true};
    // 10 + 100 = 110 passes the 100 for level 2, which leaves 10 towards the 200 of level 3.
    rules::StepPreview(preview, 100.0f, 1);
    EXPECT_EQ(preview.showLevel, 2);
    ASSERT_TRUE(preview.value);
    EXPECT_EQ(*preview.value, std::make_pair(10.0f, 200)) << "10 of level 3's requirement";
    EXPECT_FALSE(preview.showCurrentBar);

    // The way back needs the requirement of the level being left: 10 - 100 = -90, and adding level
    // 2's 100 gives the 10 from the start.
    rules::StepPreview(preview, -100.0f, 1);
    EXPECT_EQ(preview.showLevel, 1);
    EXPECT_EQ(*preview.value, std::make_pair(10.0f, 100));
    EXPECT_TRUE(preview.showCurrentBar) << "back on the stored level";

    preview = {3, 250.0f, 3, std::nullopt, true};
    // 250 + 100 = 350 passes the 300 for level 4, the last row, so there is no next requirement
    // and the value stays empty.
    rules::StepPreview(preview, 100.0f, 3);
    EXPECT_EQ(preview.labelLevel, 4);
    EXPECT_FALSE(preview.value) << "the highest level reads 0/0";
}

TEST_F(GrowthRulesTest, GiftGainsComeFromTheBuiltPresentRows) {
    Tables().girlTempleItemExpDic.clear();
    Tables().girlTempleItemExpDic[1] = {1, 3000, 20.0f};
    Tables().girlTempleItemExpDic[2] = {2, 3001, 100.0f};
    // 3 × 20 + 1 × 100 = 160.
    EXPECT_EQ(rules::GiftGain(3000, 3, 3001, 1), 160);
    EXPECT_EQ(rules::GiftGain(3000, 0, 4242, 5), 0) << "an item without a row gives nothing";
}

// A girl's level gives a force level, and that picks the force row. With levels 2 and 3 sharing
// force level 2, a lookup by the girl's own level would find 0.8 instead of 0.9, so the test tells
// the two apart.
TEST_F(GrowthRulesTest, TheBuffAndTheTempleReadTheSameForceRow) {
    TableManager& tables = Tables();
    tables.girlTempleStageDic.clear();
    tables.girlTempleStageDic[1] = {1, 1, 0, 6, 0};
    // Levels 2 and 3 share force level 2: the row the player is shown is the row that acts.
    tables.girlTempleLevelDataDic[3].force_level = 2;
    tables.girlTempleForceDic.clear();
    // The outer key is the kind of force, 6 here as in the girl's stage row, and the inner key is
    // the force level.
    tables.girlTempleForceDic[6][2] = {1, 2, 0.9f, 6};
    tables.girlTempleForceDic[6][3] = {2, 3, 0.8f, 6};
    ServerTempleGirlData& girl = DataManager::Instance().serverTempleGirlDataDic[1];
    // The buff is read from the player's stored girl, whereas the displayed row is asked for by
    // girl and level, so both must be given level 3 to be comparable.
    girl = {3, 300, 0, true, 1, 0, "N"};
    const TableManager::GirlTempleForceData* shown = rules::DisplayedForce(1, 3);
    ASSERT_NE(shown, nullptr);
    EXPECT_FLOAT_EQ(shown->multiply_value, 0.9f);
    EXPECT_FLOAT_EQ(DataManager::Instance().GetTempleGirlBuff(6), 0.9f);
    // The percent is what the multiplier takes away, (1 - 0.9) × 100 = 10, with a tolerance
    // because 0.9 has no exact float form.
    EXPECT_NEAR(rules::ForcePercent(*shown), 10.0f, 1e-4f);
    EXPECT_EQ(rules::DisplayedForce(9, 3), nullptr) << "a girl without a row is guarded";
    EXPECT_TRUE(Logged("can not found girl id : 9"));
}

TEST_F(GrowthRulesTest, TrainingDifficultyBarAndCostFollowTheThresholds) {
    // The five thresholds are 10, 20, 30, 40 and 50. A point that equals a threshold already
    // belongs to the harder side, as 10, 30 and 40 show, and points past the last stay at
    // veryHard.
    const TableManager::TrainingDifficulty row{1, 1, 10, 20, 30, 40, 50};
    using D = rules::eDifficulty;
    const std::pair<int, D> difficulties[] = {{0, D::veryEasy}, {9, D::veryEasy}, {10, D::easy}, {29, D::normal},
                                              {30, D::hard},    {40, D::veryHard}, {99, D::veryHard}};
    for (const auto& [point, expected] : difficulties) {
        EXPECT_EQ(rules::GetDifficulty(row, point), expected) << point;
    }
    EXPECT_FLOAT_EQ(rules::CalcSliderValue(row, 0), 0.0f);
    EXPECT_FLOAT_EQ(rules::CalcSliderValue(row, 10), 0.2f) << "a value at easy_point fills one fifth";
    // With evenly spaced thresholds each point fills a fiftieth of the bar, so 45 gives 45 / 50 =
    // 0.9.
    EXPECT_FLOAT_EQ(rules::CalcSliderValue(row, 45), 0.9f);
    EXPECT_FLOAT_EQ(rules::CalcSliderValue(row, 50), 1.0f);

    // The second number is where a row starts to apply: 29 is still under the 30 of the second row
    // and takes the first, 31 takes the second.
    Tables().trainingCosts = {{1, 10, 100, 5}, {2, 30, 200, 10}};
    EXPECT_EQ(rules::GetCost(0)->id, 1) << "below every row: the first";
    EXPECT_EQ(rules::GetCost(29)->id, 1);
    EXPECT_EQ(rules::GetCost(31)->id, 2);
    Tables().trainingCosts.clear();
    // With no rows there is no first one to fall back on, so callers have to be ready for null.
    EXPECT_EQ(rules::GetCost(5), nullptr);
}

TEST_F(GrowthRulesTest, AGainIsNeverZeroAndAnEmptyRangeDrawsNothing) {
    // The fixed seed makes the draws the same on each run, and 400 of them are plenty for the five
    // possible values to turn up.
    std::mt19937 random(7);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        seen.insert(*rules::GetRandomRange(-2, 3, random));
    }
    // Both ends can be drawn, and 0 inside the range is left out.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 1, 2, 3}));
    // A range that holds only 0 has nothing to draw, and neither has one whose lower end is above
    // its upper end, so the result is empty and must be tested before it is read.
    EXPECT_FALSE(rules::GetRandomRange(0, 0, random));
    EXPECT_FALSE(rules::GetRandomRange(3, 1, random));
    // With 0 left out, 1 is the only value possible.
    EXPECT_EQ(*rules::GetRandomRange(0, 1, random), 1);
}

TEST_F(GrowthRulesTest, CardOrdersAreStableAndTheFilterOfAllTenIsNone) {
    CardKinds();
    Card(1, 11, 1);
    Card(2, 21, 3);
    Card(3, 12, 1);
    Card(4, 31, 1);
    Card(5, 11, 2);
    // The list points into the player's cards, so no card may be removed while it is in use.
    std::vector<const ServerCardData*> cards;
    for (const auto& [id, card] : DataManager::Instance().serverCardDic) {
        cards.push_back(&card);
    }
    const auto ids = [](const std::vector<const ServerCardData*>& list) {
        std::vector<std::uint64_t> out;
        for (const ServerCardData* card : list) {
            out.push_back(card->id);
        }
        return out;
    };
    // Each order starts from a copy of the first list, because ties keep the order they came in
    // and would otherwise show the order of the sort before.
    std::vector<const ServerCardData*> sorted = cards;
    rules::SortCards(sorted, rules::SortByGrade);
    EXPECT_EQ(ids(sorted), (std::vector<std::uint64_t>{4, 2, 1, 3, 5})) << "equal grades keep their order";
    sorted = cards;
    rules::SortCards(sorted, rules::SortByRecent);
    // The kinds run 31, 21, 12, 11, 11, so it is the kind that falls here, and cards 1 and 5 of
    // the same kind keep their order.
    EXPECT_EQ(ids(sorted), (std::vector<std::uint64_t>{4, 2, 3, 1, 5}));
    sorted = cards;
    rules::SortCards(sorted, rules::SortForSell);
    // Here the grade rises, normal cards first and the super rare one last.
    EXPECT_EQ(ids(sorted), (std::vector<std::uint64_t>{1, 3, 5, 2, 4}));

    // Attribute 3 belongs to kind 21 and attribute 5 to kind 12, which gives cards 2 and 3; the
    // result follows the list and not the filter's set.
    EXPECT_EQ(ids(rules::FilterCards(cards, std::set<int>{5, 3})), (std::vector<std::uint64_t>{2, 3}));
    std::set<int> all;
    for (int a = 1; a <= 10; ++a) {
        all.insert(a);
    }
    EXPECT_EQ(rules::FilterCards(cards, all).size(), 5u);
    EXPECT_FALSE(rules::IsFilterActive(all));
    // An empty choice lets all five cards through, just as choosing all ten attributes does.
    EXPECT_EQ(rules::FilterCards(cards, std::set<int>{}).size(), 5u);
}

// The rate is in hundredths of a percent. 250 is 2.5 and goes to the even 2, 350 is 3.5 and goes
// to the even 4; rounding halves up would show 3 for the first.
TEST_F(GrowthRulesTest, TheChanceRoundsHalfToEven) {
    const std::pair<int, int> chances[] = {{5000, 50}, {250, 2}, {350, 4}, {10000, 100}};
    for (const auto& [rate, shown] : chances) {
        TableManager::SkillCardFormula row;
        row.prob_rate = rate;
        EXPECT_EQ(rules::ComposeChance(row), shown) << rate;
    }
}

// Each card is built to meet one refusal, and the second argument lists the ids already chosen,
// whose grade a further card must share. The automatic fill is then held to the same limits.
TEST_F(GrowthRulesTest, CompositionEntriesAndTheAutomaticFill) {
    CardKinds();
    Card(1, 11, 5);   // normal at its cap
    Card(2, 11, 4);   // normal below it
    Card(3, 21, 10);  // rare at its cap
    Card(4, 31, 15);  // super rare
    Card(5, 12, 5);   // normal at its cap, equipped
    Card(6, 77, 5);   // a kind the table lacks
    DataManager::Instance().m_cMyInfo->deployed_skill_card = 5;
    using R = rules::eComposeRefusal;
    // This card is normal and at its cap, so being equipped is the only thing that keeps it out.
    EXPECT_EQ(rules::CheckComposeEntry(DataManager::Instance().serverCardDic.at(5), {}), R::equipped);
    EXPECT_EQ(rules::CheckComposeEntry(DataManager::Instance().serverCardDic.at(6), {}), R::unknownKind);
    // The super rare card is at its cap of 15, so it is the grade that is refused and not the
    // level.
    EXPECT_EQ(rules::CheckComposeEntry(DataManager::Instance().serverCardDic.at(4), {}), R::superRare);
    EXPECT_EQ(rules::CheckComposeEntry(DataManager::Instance().serverCardDic.at(2), {}), R::belowCap);
    // The rare card is at its cap as well, but card 1 has already set the grade to normal.
    EXPECT_EQ(rules::CheckComposeEntry(DataManager::Instance().serverCardDic.at(3), {1}), R::otherGrade);
    EXPECT_EQ(rules::CheckComposeEntry(DataManager::Instance().serverCardDic.at(1), {1}), R::alreadyChosen);
    EXPECT_EQ(rules::CheckComposeEntry(DataManager::Instance().serverCardDic.at(1), {}), R::none);

    // Twelve more normal cards at their cap: the fill takes normal ones up to ten in all.
    for (std::uint64_t id = 100; id < 112; ++id) {
        Card(id, 12, 5);
    }
    const std::vector<std::uint64_t> added = rules::AutoFillCompose({1});
    // Ten is the limit with the chosen card counted, so nine are added out of the twelve new ones,
    // and the result holds only the added ids.
    ASSERT_EQ(added.size(), 9u);
    for (const std::uint64_t id : added) {
        EXPECT_EQ(rules::GradeOf(DataManager::Instance().serverCardDic.at(id)), 1) << id;
        EXPECT_NE(id, 5u) << "never the equipped card";
    }
    // Card 111 would be accepted by itself; the ten ids already chosen, 1 and 100 to 108, are what
    // refuse it.
    EXPECT_EQ(rules::CheckComposeEntry(DataManager::Instance().serverCardDic.at(111), {1, 100, 101, 102, 103, 104, 105, 106, 107, 108}),
              R::full);
    // With none chosen the lowest grade found comes first; with only rare ones, rare.
    DataManager::Instance().serverCardDic.clear();
    Card(3, 21, 10);
    Card(7, 21, 10);
    EXPECT_EQ(rules::AutoFillCompose({}), (std::vector<std::uint64_t>{3, 7}));
    DataManager::Instance().serverCardDic.erase(3);
    DataManager::Instance().serverCardDic.erase(7);
    EXPECT_TRUE(rules::AutoFillCompose({}).empty());
}

}  // namespace
