// The VIP levels: the page's player block, level arrows, advantages over the base row and
// reward area; the charge button's way to the in-app shop; the level-up popup's counters; the
// reward popup's three states; and the gaps in the tables that are logged and skipped.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "net/PlatformManager.h"
#include "ui/CommonWearCompactCellData.h"
#include "lobby/UIHUD.h"
#include "engine/platform/platform.h"
#include "engine/widgets/sprite.h"
#include "missions/vip/UIPopupVipLevelUp.h"
#include "missions/vip/UIPopupVipReward.h"
#include "missions/vip/UIVip.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/ui_fixture.h"

namespace {

using VipRow = TableManager::VIPLevelData;
using State = UIPopupVipReward::ePopupState;

// Shared fixture for the VIP page and both popups. The tables, player data and texts it fills live
// in singletons that the pages read, so a test changes rows or player values first and opens the
// page or popup afterwards.
class VipTest : public uitest::UITest {
protected:
    // The level table is cleared before rows 0 to 3 go in, which makes 3 its last level; the arrow
    // test relies on that. Reward rows are only assigned by id, and ids 70 to 73 are tied to
    // levels through daily_reward_id and level_up_reward.
    VipTest() {
        for (eUIPage page : {eUIPage::UIInAppShop, eUIPage::UIStory}) {
            uitest::RegisterTestPage(page);
        }
        DataManager::Instance().Init();
        Open(eUIPage::UIMainLobby);
        auto& rows = TableManager::Instance().vipLevelDataDic;
        rows.clear();
        // Row 0 is what every player has; the page shows differences to it.
        rows[0] = Row(0, 0, /*stage*/ 2, /*sub*/ 1, /*heart*/ 3, /*coin*/ 2);
        // Against row 0 this gives +1 stage (3 - 2), +2 heart packs (5 - 3) and +2 coin packs (4 -
        // 2). The sub count equals the base, so level 1 has no sub line. Changing any number here
        // or in row 0 changes the expected advantage texts.
        rows[1] = Row(1, 100, 3, 1, 5, 4);
        rows[1].additional_max_heart_cnt = 5;
        rows[1].stage_free_recharge_cnt = 1;
        rows[1].daily_reward_id = 70;
        rows[1].level_up_reward = 71;
        // No daily_reward_id is set, so level 2 has no "Daily" lines. Its stage count is 3 above
        // the base and its sub count 2 above.
        rows[2] = Row(2, 1500, 5, 3, 5, 4);
        rows[2].stage_free_recharge_cnt = 2;
        rows[2].sub_stage_free_recharge_cnt = 1;
        rows[2].additional_attd_cnt = 1200;
        rows[2].level_up_reward = 72;
        rows[3] = Row(3, 3000, 6, 3, 5, 4);
        rows[3].stage_free_recharge_cnt = 2;
        rows[3].sub_stage_free_recharge_cnt = 3;
        rows[3].level_up_reward = 73;
        // Points to wear set 8 below. Level 3 thus carries both a collection and the single wear
        // 504 of reward 73, which is what lets the tests tell how the two are shown together.
        rows[3].level_up_reward_collection = 8;
        auto& rewards = TableManager::Instance().rewardDataDic;
        // One reward row can hold several goods: this one becomes two advantage lines, 1,200 coins
        // and two of item 40, whose name comes from the text key item_name_40.
        rewards[70] = Reward(70, [](auto& r) { r.coin = 1200; r.item_id = 40; r.item_cnt = 2; });
        rewards[71] = Reward(71, [](auto& r) { r.sapphire = 50; r.heart = 4; });
        rewards[72] = Reward(72, [](auto& r) { r.wear_id = 503; r.item_cnt = 1; r.princess_coin = 9; });
        rewards[73] = Reward(73, [](auto& r) { r.wear_id = 504; r.item_cnt = 1; r.coin = 30; });
        TableManager::WearSetData set;
        set.id = 8;
        set.top = 501;
        set.bottom = 502;
        // The skin is set so that a test can see it left out: the reward popup lists 501 and 502
        // of this set, and no cell for 3.
        set.skin = 3;
        TableManager::Instance().wearSetDataDic[8] = set;
        SetTexts({{"txt_level", "VIP "},
                  {"txt_vip_level_needexp_msg", "{0} to VIP {1}"},
                  {"txt_viplevel_buff", "VIP {0} perks"},
                  {"txt_vip_level_exp_msg", "{0} EXP for VIP {1}"},
                  {"txt_viplevel_gift", "VIP {0} gift"},
                  {"txt_cash_duration_dec", "Daily {0} x{1}"},
                  {"common_coin", "Coins"},
                  {"item_name_40", "Ribbon"},
                  {"txt_stage_clear_count_charge", "+{0} stage"},
                  {"txt_stage_clear_count_freecharge", "{0} free stage"},
                  {"txt_sub_stage_clear_count_charge", "+{0} sub"},
                  {"txt_sub_stage_clear_count_freecharge", "{0} free sub"},
                  {"txt_vip_buff_chargeheart_count", "+{0} heart packs"},
                  {"txt_vip_buff_heart_count", "+{0} max hearts"},
                  {"txt_vip_buff_chargecoin_count", "+{0} coin packs"},
                  {"txt_vip_buff_add_attd_count", "+{0} make-up days"},
                  {"txt_viplevel_reward_title", "VIP {0} rewards"},
                  {"new_tier_reward", "Tier reward"},
                  {"common_reward", "Rewards"},
                  {"common_charge2", "Top up"}});
    }

    // Fields without a parameter keep their defaults until the constructor sets them. The id is
    // 100 + level while the table is keyed by level, so a lookup by id would find no row: level 2
    // has id 102.
    static VipRow Row(int level, int exp, int stage, int sub, int heart, int coin) {
        VipRow row;
        row.id = 100 + level;
        row.level = level;
        row.required_exp = exp;
        row.stage_recharge_cnt = stage;
        row.sub_stage_recharge_cnt = sub;
        row.heart_recharge_cnt = heart;
        row.coin_recharge_cnt = coin;
        return row;
    }
    // The id is set before fill runs, so fill only has to name the goods it wants; everything else
    // stays at its default.
    template <class Fill>
    static TableManager::RewardData Reward(int id, Fill fill) {
        TableManager::RewardData row;
        row.id = id;
        fill(row);
        return row;
    }
    // Writes the player's values straight into the shared data and refreshes nothing on screen, so
    // call it before opening a page or popup. The level need not have a table row; some tests use
    // 7 or 14 on purpose.
    static void Vip(int level, int current, int target) {
        ServerVipData& vip = DataManager::Instance().serverVipData;
        vip.level = level;
        vip.current_exp = current;
        vip.target_exp = target;
    }

    // Without a parameter the page picks the level to show itself; with a number, as in
    // Utils::ToParameter(2), it shows that level. Fetch the pointer anew after each opening, as
    // the loops below do.
    UIVip* OpenVip(ParameterArray param = {}) {
        Open(eUIPage::UIVip, std::move(param));
        return ui().GetCurrentPageInstance<UIVip>();
    }
    // False for an unset reference, and also for an object that is active itself but sits under an
    // inactive parent.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveInHierarchy();
    }
    // Reads the grid's cell data by index over its whole length, so the result covers the full
    // list in display order.
    static std::vector<std::string> Lines(UIVip* page) {
        std::vector<std::string> lines;
        for (int i = 0; i < page->reuseAdvantageGrid->MaxCellData(); ++i) {
            lines.push_back(page->reuseAdvantageGrid->GetCellData<VipAdvantageItemCellData>(i)->text);
        }
        return lines;
    }
    // "type:id:count:state" of each cell of a reward list.
    static std::vector<std::string> Cells(UIReuseGrid* grid) {
        std::vector<std::string> cells;
        for (int i = 0; i < grid->MaxCellData(); ++i) {
            const auto cell = grid->GetCellData<CommonWearCompactCellData>(i);
            // The casts turn both enums into plain digits. Fifty sapphires read "1:1:50:4", while
            // the wear 503 reads "6:503:1:0": in these tests wears carry slot state 0 and the
            // other goods 4.
            cells.push_back(std::to_string(static_cast<int>(cell->rewardType)) + ":" +
                            std::to_string(cell->id) + ":" + std::to_string(cell->count) + ":" +
                            std::to_string(static_cast<int>(cell->slotState)));
        }
        return cells;
    }
};

TEST_F(VipTest, APlayerAtLevelZeroOpensOnLevelOneAndTheArrowsStopAtBothEnds) {
    Vip(0, 0, 100);
    UIVip* page = OpenVip();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->currentSelectVipLevel, 1);
    EXPECT_EQ(page->lbTitle->Text(), "VIP");
    EXPECT_EQ(page->lbCharge->Text(), "Top up");
    EXPECT_EQ(page->lbLevel->Text(), "VIP 0");
    // The remainder is target minus current, 100 - 0, and the level named is the player's own plus
    // one, not the level selected on the page.
    EXPECT_EQ(page->lbNeedExp->Text(), "100 to VIP 1");
    EXPECT_EQ(page->lbProgress->Text(), "0/100");
    EXPECT_FLOAT_EQ(page->progressBar->Value(), 0.0f);
    EXPECT_FALSE(Shown(page->objCurrentLevel));
    ASSERT_TRUE(Shown(page->objOtherLevel)) << "level 1 is not the player's";
    EXPECT_EQ(page->lbOtherLevel->Text(), "VIP 1 perks");
    EXPECT_FALSE(Shown(page->leftArrow));
    EXPECT_TRUE(Shown(page->rightArrow));
    UIHUD* hud = ui().UserInformationUI();
    EXPECT_TRUE(Shown(hud->backBtn_solo)) << "only the back button";
    EXPECT_FALSE(Shown(hud->topGoods));

    // The arrows change the selection within the open page, so the same pointer stays in use
    // through all four taps.
    ASSERT_TRUE(Tap("Page/UIVip/levelInfo/btnRightArrow"));
    EXPECT_EQ(page->currentSelectVipLevel, 2);
    EXPECT_TRUE(Shown(page->leftArrow));
    EXPECT_EQ(page->lbAdvantageDesc->Text(), "1,500 EXP for VIP 2");
    ASSERT_TRUE(Tap("Page/UIVip/levelInfo/btnRightArrow"));
    EXPECT_EQ(page->currentSelectVipLevel, 3);
    EXPECT_FALSE(Shown(page->rightArrow)) << "the table's last level";
    // Two taps lead from 3 back to 1. The left arrow is hidden there, so the base row 0 cannot be
    // selected.
    ASSERT_TRUE(Tap("Page/UIVip/levelInfo/btnLeftArrow"));
    ASSERT_TRUE(Tap("Page/UIVip/levelInfo/btnLeftArrow"));
    EXPECT_EQ(page->currentSelectVipLevel, 1);
    EXPECT_FALSE(Shown(page->leftArrow));
}

TEST_F(VipTest, ThePlayersOwnLevelGetsItsHeadingAndTheTopLevelsNeedNoMore) {
    struct Case {
        int level, current, target;
        const char* need;
        const char* progress;
        float bar;
    };
    // The first need is 5000 - 1250 = 3750, printed without a separator although the progress text
    // has one. From level 15 on the need is "-" even with points outstanding (9,000 - 3,000). The
    // last case has a target of 0, where the bar must read 0 instead of dividing by it.
    const Case cases[] = {
        {2, 1250, 5000, "3750 to VIP 3", "1,250/5,000", 0.25f},
        {14, 10, 20, "10 to VIP 15", "10/20", 0.5f},
        {15, 3000, 9000, "-", "3,000/9,000", 1.0f / 3.0f},
        {16, 1, 0, "-", "1/0", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Vip(c.level, c.current, c.target);
        // The page is opened on level 2 whatever the player's level, so the heading for the
        // player's own level appears in the first case alone.
        UIVip* page = OpenVip(Utils::ToParameter(2));
        EXPECT_EQ(page->lbNeedExp->Text(), c.need);
        EXPECT_EQ(page->lbProgress->Text(), c.progress);
        EXPECT_FLOAT_EQ(page->progressBar->Value(), c.bar);
        // The bar draws that share of its width.
        const auto* fill = page->progressBar->Owner()->FindChild("fill")->GetComponent<engine::Sprite>();
        // The full bar is 400 wide: 0.25 gives 100 and one third about 133.3, hence the tolerance.
        EXPECT_NEAR(fill->FilledLocalRect().width, 400.0f * c.bar, 0.5f);
        EXPECT_EQ(Shown(page->objCurrentLevel), c.level == 2);
    }
}

TEST_F(VipTest, AdvantagesCountTheDifferenceToRowZeroAndTheFreeOnesAsTheyStand) {
    EXPECT_EQ(UIVip::AdvantageLines(1),
              (std::vector<std::string>{"Daily Coins x1,200", "Daily Ribbon x2", "+1 stage",
                                        "1 free stage", "+2 heart packs", "+5 max hearts",
                                        "+2 coin packs"}));
    // No daily reward; the make-up days are plain digits; no sub recharge row below the base.
    EXPECT_EQ(UIVip::AdvantageLines(2),
              (std::vector<std::string>{"+3 stage", "2 free stage", "+2 sub", "1 free sub",
                                        "+2 heart packs", "+2 coin packs", "+1200 make-up days"}));
    // A level 0 player looks at level 2 here. The grid must match the static function, so the
    // lines depend on the level viewed and not on the player's.
    Vip(0, 0, 100);
    UIVip* page = OpenVip(Utils::ToParameter(2));
    EXPECT_EQ(Lines(page), UIVip::AdvantageLines(2));
}

TEST_F(VipTest, TheRewardAreaShowsTheCollectionTheWearOrTheFullWidthList) {
    Vip(1, 0, 100);
    struct Case {
        int level;
        bool glass, wear, normal, half;
        std::vector<std::string> cells;
    };
    // Level 1 gives only currencies and uses the full-width list. Level 2's wear 503 moves to its
    // own area and leaves the list, which keeps the princess coins. At level 3 the collection
    // takes the area, so the wear 504 stays in the list as a cell.
    const Case cases[] = {
        {1, false, false, true, false, {"1:1:50:4", "3:6:4:4"}},
        {2, false, true, false, true, {"4:5:9:4"}},
        {3, true, false, false, true, {"2:4:30:4", "6:504:1:0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        UIVip* page = OpenVip(Utils::ToParameter(c.level));
        EXPECT_EQ(Shown(page->hasGlassParentObj), c.glass);
        EXPECT_EQ(Shown(page->hasWearParentObj), c.wear);
        EXPECT_EQ(Shown(page->normalGridObj), c.normal);
        EXPECT_EQ(Shown(page->halfGridObj), c.half);
        // The half-width layout fills reuseRewardGrid, the full-width one
        // glassLessReuseRewardGrid. The grid not in use must be empty, or it would still hold
        // another level's rewards.
        UIReuseGrid* shown = c.half ? page->reuseRewardGrid.Get() : page->glassLessReuseRewardGrid.Get();
        UIReuseGrid* other = c.half ? page->glassLessReuseRewardGrid.Get() : page->reuseRewardGrid.Get();
        EXPECT_EQ(Cells(shown), c.cells);
        EXPECT_EQ(other->MaxCellData(), 0);
    }
}

TEST_F(VipTest, MissingLevelAndRewardRowsAreLoggedAndLeftOut) {
    Vip(0, 0, 100);
    // The rows go before the page opens, because opening is what looks them up. Level 1 names 71
    // as its gift and 70 as its daily reward, so each gap logs its own message.
    TableManager::Instance().rewardDataDic.erase(71);
    TableManager::Instance().rewardDataDic.erase(70);
    UIVip* page = OpenVip();
    EXPECT_TRUE(Logged("can not found reward id : 71"));
    EXPECT_TRUE(Logged("can not found reward id : 70"));
    EXPECT_EQ(page->glassLessReuseRewardGrid->MaxCellData(), 0);
    EXPECT_EQ(Lines(page).front(), "+1 stage") << "the other advantages stay";

    // Called directly because the arrows stop at 3. Without a row the grid and description are
    // emptied, yet the heading is still written, as it needs only the level number.
    page->SetVIPUI(9);
    EXPECT_TRUE(Logged("no vip_level row for level 9"));
    EXPECT_EQ(page->reuseAdvantageGrid->MaxCellData(), 0);
    EXPECT_EQ(page->lbAdvantageDesc->Text(), "");
    EXPECT_EQ(page->lbOtherLevel->Text(), "VIP 9 perks");
}

TEST_F(VipTest, TheChargeButtonLeavesForTheSapphireTabDroppingAShopBeneathUnlessARouteOpenedIt) {
    Vip(1, 0, 100);
    Open(eUIPage::UIStory);
    Open(eUIPage::UIInAppShop);
    OpenVip();
    ASSERT_TRUE(Tap("Page/UIVip/myVip/btnCharge"));
    // The stack was lobby, story, shop, VIP page. Both the VIP page and the shop beneath it are
    // gone, and one shop stands on top, so repeated trips do not pile up shops.
    EXPECT_EQ(Stack(), (std::vector<eUIPage>{eUIPage::UIMainLobby, eUIPage::UIStory,
                                             eUIPage::UIInAppShop}));
    ASSERT_NE(Page(), nullptr);
    // The fallback is 0, so reading 3 proves that the tab was really passed to the shop.
    EXPECT_EQ(UIParam::GetOr<int>(Page()->received, 0, 0), 3);

    // Opened by a route, the shop beneath stays.
    ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIVip, true), {}, false);
    ASSERT_TRUE(Tap("Page/UIVip/myVip/btnCharge"));
    EXPECT_EQ(Stack(), (std::vector<eUIPage>{eUIPage::UIMainLobby, eUIPage::UIStory,
                                             eUIPage::UIInAppShop, eUIPage::UIInAppShop}));
}

// ---- the level-up popup ----

class VipLevelUpTest : public VipTest {
protected:
    // Runs after the base constructor, so the level rows already exist. Analytics records are
    // cleared to let a test count its own events. Stage 12 starts at 3 and the sub stage at 1, so
    // a rise can be told from a plain overwrite.
    VipLevelUpTest() {
        PlatformManager::Instance().firebaseApp = "default";
        engine::Platform::Locals().analytics.ClearRecords();
        StoryTables::ChapterData normal;
        normal.id = 1;
        normal.chapter_type = 1;
        StoryTables::ChapterData sub = normal;
        sub.id = 2;
        sub.chapter_type = 2;
        TableManager::Instance().chapterDataDic[1] = normal;
        TableManager::Instance().chapterDataDic[2] = sub;
        auto& chapters = DataManager::Instance().serverJourneyData.userChapterDataDic;
        chapters[1].chapter_id = 1;
        chapters[1].stageDataDic[11].recharge_cnt = 0;
        chapters[1].stageDataDic[12].recharge_cnt = 3;
        chapters[2].chapter_id = 2;
        chapters[2].stageDataDic[21].recharge_cnt = 1;
        PlayerData& info = *DataManager::Instance().m_cMyInfo;
        info.stage_free_recharge_cnt = 4;
        info.sub_stage_free_recharge_cnt = 0;
    }
    // Indexing adds an entry for an unknown id, so a mistyped chapter or stage yields a default
    // count rather than an error.
    static int Recharges(int chapter, int stage) {
        return DataManager::Instance().serverJourneyData.userChapterDataDic[chapter]
            .stageDataDic[stage].recharge_cnt;
    }
    // The parameters are the level before, the number of levels gained, the goods and a flag.
    // Before plus gained should equal the level given to Vip(): LevelUp(1, 2) goes with level 3.
    static ParameterArray LevelUp(int before, int gained, RewardInfoList goods = nullptr) {
        return Utils::ToParameter(before, gained, goods, false);
    }
};

TEST_F(VipLevelUpTest, SeveralLevelsAtOnceRaiseTheCountersByTheirDifferenceOnly) {
    Vip(3, 10, 4000);
    ui().AddPopup(eUIPopup::UIPopupVipLevelUp, LevelUp(1, 2));
    auto* popup = ui().GetCurrentPopupInstance<UIPopupVipLevelUp>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->lbLevel->Text(), "3");
    EXPECT_EQ(popup->lbTitle->Text(), "Vip Level");
    EXPECT_EQ(popup->lbSubTitle->Text(), "Level Up!!");
    EXPECT_EQ(popup->lbProgress->Text(), "10/4,000");

    // Normal chapters grow by 3 (row 1 to row 3) and stop at 6; the sub chapter by 2, at 3.
    EXPECT_EQ(Recharges(1, 11), 3);
    EXPECT_EQ(Recharges(1, 12), 6);
    EXPECT_EQ(Recharges(2, 21), 3);
    PlayerData& info = *DataManager::Instance().m_cMyInfo;
    // The free counters grow by the same row difference: 4 + (2 - 1) = 5 for stages and 0 + (3 -
    // 0) = 3 for sub stages.
    EXPECT_EQ(info.stage_free_recharge_cnt, 5);
    EXPECT_EQ(info.sub_stage_free_recharge_cnt, 3);
    const auto events = engine::Platform::Locals().analytics.EventsNamed("level_vip");
    // One event is sent for each level gained, in rising order, and the starting level 1 is not
    // among them.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(std::get<int64_t>(events[0].parameters[0].value), 2);
    EXPECT_EQ(std::get<int64_t>(events[1].parameters[0].value), 3);

    // Five seconds on, the reward popup takes its place with the level-up's parameters.
    engine.AdvanceSeconds(4.5);
    EXPECT_NE(ui().GetCurrentPopupInstance<UIPopupVipLevelUp>(), nullptr);
    engine.AdvanceSeconds(1.0);
    auto* reward = ui().GetCurrentPopupInstance<UIPopupVipReward>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->state, State::VipReward);
}

TEST_F(VipLevelUpTest, AMissingRowLeavesTheCountersAlone) {
    Vip(7, 0, 100);
    // Row 3 exists but row 7 does not, and with one end of the difference absent no counter may
    // move, not even in part.
    ui().AddPopup(eUIPopup::UIPopupVipLevelUp, LevelUp(3, 4));
    EXPECT_TRUE(Logged("no vip_level row for level 7"));
    EXPECT_EQ(Recharges(1, 12), 3);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->stage_free_recharge_cnt, 4);
}

// ---- the reward popup ----

TEST_F(VipTest, TheVipRewardListsEveryLevelGainedAndClosesIntoTheGoods) {
    Vip(3, 0, 100);
    auto goods = std::make_shared<std::vector<RewardInfo>>();
    goods->push_back(RewardInfo(eRewardType::Coin, 30, 0, false));
    // The level-up array is nested as a single element behind the state, in the shape LevelUp()
    // builds for the other popup.
    const ParameterArray levelUp = Utils::ToParameter(1, 2, goods, false);
    ui().AddPopup(eUIPopup::UIPopupVipReward, Utils::ToParameter(State::VipReward, levelUp));
    auto* popup = ui().GetCurrentPopupInstance<UIPopupVipReward>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->lbTitle->Text(), "VIP 3 rewards");
    EXPECT_EQ(popup->lbRewardTitle->Text(), "Rewards");
    // Level 2: princess coins and its wear; level 3: coins, its wear, the set without its skin.
    EXPECT_EQ(Cells(popup->reuseGrid.Get()),
              (std::vector<std::string>{"4:5:9:4", "6:503:1:0", "2:4:30:4", "6:504:1:0",
                                        "6:501:1:0", "6:502:1:0"}));
    // Confirming replaces this popup with the common reward popup, which must be the only one left
    // on the layer.
    ASSERT_TRUE(Tap("Popup/UIPopupVipReward/UIPopupNormal/btnConfirm"));
    EXPECT_EQ(ui().GetCurrentPopupInstance<UIPopupVipReward>(), nullptr);
    EXPECT_EQ(LayerChildren("Popup"), std::vector<std::string>{"UIPopupCommonReward"});
}

TEST_F(VipTest, TheTierAndAmbassadorStatesListTheirOwnRewards) {
    AcademyTables::FashionAcademyTierMapData tier;
    tier.id = 4;
    tier.rank_up_reward_id = 72;
    TableManager::Instance().fashionAcademyTierMapDataDic[4] = tier;
    ui().AddPopup(eUIPopup::UIPopupVipReward, Utils::ToParameter(State::TierUpReward, 4));
    auto* popup = ui().GetCurrentPopupInstance<UIPopupVipReward>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->lbTitle->Text(), "Tier reward");
    const std::vector<std::string> tierCells = Cells(popup->reuseGrid.Get());
    EXPECT_EQ(tierCells.size(), 2u);
    // Searched for rather than compared by position, so the order of the tier's cells is not fixed
    // by this test.
    EXPECT_NE(std::find(tierCells.begin(), tierCells.end(), "6:503:1:0"), tierCells.end());

    auto& seasons = TableManager::Instance().ambassadorRewardList;
    BrandTables::AmbassadorReward row;
    row.season_id = 2;
    row.brand_id = 17;
    row.ranking = 11;
    row.reward_id = 71;
    // push_back stores a copy, so the title and badge set next belong to the second row only. Both
    // rows match the same season, brand and ranking, and the two extra cells show which one was
    // used.
    seasons.push_back(row);
    row.reward_entitle = 5;
    row.reward_badge = 6;
    seasons.push_back(row);  // the last matching row wins
    ui().AddPopup(eUIPopup::UIPopupVipReward,
                  Utils::ToParameter(State::AmbassadorSeasonReward, 30, 2, 17));
    popup = ui().GetCurrentPopupInstance<UIPopupVipReward>();
    ASSERT_NE(popup, nullptr);
    const std::vector<std::string> cells = Cells(popup->reuseGrid.Get());
    // Reward 71 gives two cells, sapphires and hearts; the entitle and badge cells follow with a
    // count of -1. Rank 30 reaches a row whose ranking is 11, while rank 3 below finds none.
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[2], "100:5:-1:4");
    EXPECT_EQ(cells[3], "11:6:-1:4");

    ui().AddPopup(eUIPopup::UIPopupVipReward,
                  Utils::ToParameter(State::AmbassadorSeasonReward, 3, 2, 17));
    EXPECT_TRUE(Logged("no ambassador reward for season 2 ranking 3 brand 17"));
    // The popup still opens when no row matches, with an empty list.
    EXPECT_EQ(ui().GetCurrentPopupInstance<UIPopupVipReward>()->reuseGrid->MaxCellData(), 0);
}

}  // namespace
