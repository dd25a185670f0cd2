// The contest's widgets and small rules on the engine's manual clock: the score bar's three
// steps (guarded where the steps leave no room), the experience bar crossing a level, the
// academy tier of a point total, the collection percentage and the club stage's kept best.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "story/contest/ContestRules.h"
#include "story/contest/UIExpBar.h"
#include "support/engine_harness.h"
#include "tables/TableManager.h"
#include "ui/ContestWidgets.h"

namespace {

// Builds widgets from bare engine objects, moves the engine's clock by hand and reads the values
// they settle on. The bars get their inputs first, then play, and are read once enough time or
// frames have passed. The experience bar and the tier rule read rows from the shared TableManager,
// so those tests clear its tables before adding their own. The percentage and best-score rules are
// called with plain numbers.
class ContestWidgets : public support::EngineTest {
protected:
    // Makes a new board for each case, so no segment value is carried over from the case before.
    // Segments 0 to 2 are read as fractions, while segment 3 is just shown or hidden.
    UIContestPlayer* Board() {
        engine::GameObject* root = engine::GameObject::Create("board");
        auto* board = root->AddComponent<UIContestPlayer>();
        board->scoreLabel = engine::GameObject::Create("score", root)->AddComponent<engine::Label>();
        for (size_t i = 0; i < 4; ++i) {
            engine::GameObject* segment = engine::GameObject::Create("segment" + std::to_string(i), root);
            segment->AddComponent<engine::Slider>();
            board->progressBar[i] = engine::Ref<engine::GameObject>(segment);
        }
        return board;
    }
};

TEST_F(ContestWidgets, TheScoreBarFillsTheSegmentBelowAndTheCurrentFraction) {
    struct Case {
        int s0, s1, s2;
        int stacked, score;
        float seg0, seg1, seg2;
        bool fullShown;
    };
    // In the first row the total is 20000 + 20000 = 40000, which lies 10000 into the 30000 between
    // the second and third steps, hence 1/3. In the third, 2500 of 5000 gives 0.5. In the last,
    // 700 is 200 into the 400 between 500 and 900, again 0.5.
    const Case cases[] = {
        {5000, 30000, 60000, 20000, 20000, 1.0f, 1.0f, 1.0f / 3.0f, false},  // 20000 to 40000
        {5000, 30000, 60000, 0, 60000, 1.0f, 1.0f, 1.0f, true},             // exactly the third
        {5000, 30000, 60000, 0, 2500, 0.5f, 0.0f, 0.0f, false},
        // Steps that leave no room fill without dividing by nothing; a segment the tween jumps
        // over keeps what it last had (-1: not looked at).
        {0, 0, 0, 0, 100, 1.0f, 0.0f, 1.0f, true},
        {500, 500, 900, 0, 700, -1.0f, 1.0f, 0.5f, false},
    };
    for (const Case& c : cases) {
        UIContestPlayer* board = Board();
        board->Init(c.s0, c.s1, c.s2);
        // stackedScore is where the bar starts and nowScore is what it gains. Both must be set
        // before the animation is played.
        board->stackedScore = c.stacked;
        board->nowScore = c.score;
        board->PlayProgressBarAnimation(1.0f);
        // Slightly longer than the one second asked for, so the tween has ended before the values
        // are read.
        engine.AdvanceSeconds(1.1);
        SCOPED_TRACE(testing::Message() << c.s0 << "/" << c.s1 << "/" << c.s2 << " to " << c.stacked + c.score);
        EXPECT_FALSE(board->IsBarAnimating());
        if (c.seg0 >= 0.0f) {
            EXPECT_NEAR(board->SegmentValue(0), c.seg0, 1e-4);
        }
        EXPECT_NEAR(board->SegmentValue(1), c.seg1, 1e-4);
        EXPECT_NEAR(board->SegmentValue(2), c.seg2, 1e-4);
        EXPECT_EQ(board->SegmentShown(3), c.fullShown);
        for (int i = 0; i < 3; ++i) {
            // Also covers segment 0 where the case skips its value: a zero-width step divided by
            // itself would show here as not a number.
            EXPECT_FALSE(std::isnan(board->SegmentValue(i)));
        }
    }
}

TEST_F(ContestWidgets, TheExperienceBarCrossingALevelFlashesAndEndsInTheNewLevel) {
    TableManager& tables = TableManager::Instance();
    tables.levelDataDic.clear();
    tables.levelDataDic[9] = {9, 200, 1000, 0};
    tables.levelDataDic[10] = {10, 300, 1300, 0};
    tables.levelDataDic[11] = {11, 400, 1700, 0};
    engine::GameObject* root = engine::GameObject::Create("exp");
    auto* bar = root->AddComponent<UIExpBar>();
    bar->ExpBar = engine::GameObject::Create("slider", root)->AddComponent<engine::Slider>();
    bar->LvUpObj = engine::GameObject::Create("marker", root)->AddComponent<engine::Sprite>();
    engine::Ref<engine::Label> level(engine::GameObject::Create("lv", root)->AddComponent<engine::Label>());
    engine.RunFrames(1);

    // The gain of 200 starts at 1350 - 200 = 1150, below level 10's 1300, so the label begins at
    // level 9. The later gain of 50 starts at 1350 and crosses nothing.
    bar->SetExp(50, 1350, 200, 10, level);
    EXPECT_EQ(level->Text(), "Lv.9") << "the gain passed a level boundary";
    EXPECT_EQ(bar->LvUpObj->Alpha(), 0.0f);
    float markerSeen = 0.0f;
    // The marker's alpha is sampled on every frame because the final state need not show the
    // flash. The limit of 70 frames makes an animation that never ends fail the check below
    // instead of hanging the test.
    for (int frame = 0; frame < 70 && bar->IsAnimating(); ++frame) {
        engine.RunFrames(1);
        markerSeen = std::max(markerSeen, bar->LvUpObj->Alpha());
    }
    EXPECT_FALSE(bar->IsAnimating());
    EXPECT_GT(markerSeen, 0.9f);
    EXPECT_EQ(level->Text(), "Lv.10");
    EXPECT_NEAR(bar->Value(), 50.0f / 300.0f, 1e-3);

    bar->SetExp(100, 1400, 50, 10, level);
    EXPECT_EQ(level->Text(), "Lv.10") << "within one level";
    engine.RunFrames(70);
    EXPECT_NEAR(bar->Value(), 100.0f / 400.0f, 1e-3);
}

TEST_F(ContestWidgets, TheTierLookupTheCollectionShareAndTheClubBest) {
    auto& tiers = TableManager::Instance().fashionAcademyTierMapDataDic;
    tiers.clear();
    TableManager::FashionAcademyTierMapData row;
    row.id = 22, row.min_point = 1, row.max_point = 100;
    tiers[22] = row;
    row.id = 23, row.min_point = 100, row.max_point = 200;  // 100 is in both rows
    tiers[23] = row;
    // 0 lies under the first row's minimum of 1 and has a value of its own, while 500 lies above
    // both rows and gives 0.
    EXPECT_EQ(contestrules::TierOf(0), contestrules::kBelowFirstTier);
    EXPECT_EQ(contestrules::TierOf(100), 23) << "the last matching row";
    EXPECT_EQ(contestrules::TierOf(500), 0);
    EXPECT_TRUE(contestrules::IsTierUp(0, 50));
    EXPECT_FALSE(contestrules::IsTierUp(50, 50));
    EXPECT_FALSE(contestrules::IsTierUp(120, 60)) << "points going down never climb";
    // 50 is in tier 22 and 100 counts as tier 23, so reaching the shared boundary is already a
    // climb.
    EXPECT_TRUE(contestrules::IsTierUp(50, 100));

    EXPECT_EQ(contestrules::CollectionPercent(0, 0), 0) << "an empty wear table divides nothing";
    EXPECT_EQ(contestrules::CollectionPercent(1, 8), 12) << "12.5 goes to the even neighbour";
    // 37.5 goes up to 38 and 12.5 down to 12: halves go to the even number.
    EXPECT_EQ(contestrules::CollectionPercent(3, 8), 38);

    // The result is the largest of the cached record, when there is one, and the two scores given.
    EXPECT_EQ(contestrules::ClubStageBest(std::nullopt, 300, 200), 300) << "no cached record";
    EXPECT_EQ(contestrules::ClubStageBest(500, 300, 200), 500);
    EXPECT_EQ(contestrules::ClubStageBest(100, 300, 800), 800);
}

}  // namespace
