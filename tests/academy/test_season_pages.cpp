// The competitions' smaller pages and popups: the reward-list rows of both competitions, the
// season result with its claim and the top-20 page, the styling hint by mode, the season
// information's crown rows, and the style-arena event page's bar and entry mission.

#include <string>
#include <vector>

#include "academy/UIEventArenaStadium.h"
#include "academy/UIFashionWeekRewardSlot.h"
#include "academy/UIPopupFashionAcademyHint.h"
#include "academy/UIPopupFashionAcademySeasonInfo.h"
#include "academy/UIPopupSeasonResult.h"
#include "academy_fixture.h"
#include "engine/templates.h"
#include "player/ServerMailItemData.h"
#include "ui/INewMarks.h"
#include "ui/UIPopupCommonRewardList.h"

namespace academytest {
namespace {

using Names = std::vector<std::string>;

// Opens the academy page on seeded data before each test, then lets the test change table rows,
// put up a popup or page and read what its labels, icons and buttons show. The tables and the
// player's data sit in singletons that the pages read for themselves, so a test fills or clears
// the rows it depends on before it opens anything. Taps and requests take effect over engine
// frames, which is why checks follow RunFrames, RunUntil or Settle. The bar's arithmetic is a
// static function and is tested without this fixture.
class SeasonPages : public AcademyTest {
protected:
    void SetUp() override {
        AcademyTest::SetUp();
        SetTexts({{"common_ranking_2", "Top {0}%"}, {"common_ranking_3", "Rank {0}"}, {"hint_wear", "Styling hint"}});
        Seed({});
        page_ = OpenAcademy();
        // A fatal failure in SetUp keeps the test body from running, so the tests use page_
        // without checking it again.
        ASSERT_NE(page_, nullptr);
    }
    // Builds one reward row from its template under the open page and fills it through UpdateData,
    // the same call a test uses later to refresh the row. The meaning of value depends on kind;
    // see Case below.
    UIFashionWeekRewardSlot* Row(int kind, int value) {
        engine::GameObject* made = engine::Templates::Instantiate("UI/Components/UIFashionWeekRewardSlot",
                                                                  page_->Owner());
        auto* slot = made != nullptr ? made->GetComponent<UIFashionWeekRewardSlot>() : nullptr;
        if (slot == nullptr) {
            // ASSERT macros need a void function, so a missing row is recorded as a plain failure
            // and an empty static slot is returned in its place.
            ADD_FAILURE() << "no reward row";
            static UIFashionWeekRewardSlot none;
            return &none;
        }
        slot->UpdateData(std::make_shared<UIFashionWeekRewardSlot::CellData>(kind, value));
        return slot;
    }
    static bool On(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }
    // Gives the position of the first active rank icon, or -1 when none is on. The tests compare
    // it with eRankIcon cast to int, so the order of rankIcons has to match the order of that
    // enum.
    static int IconShown(const UIFashionWeekRewardSlot& slot) {
        for (size_t i = 0; i < slot.rankIcons.size(); ++i) {
            if (On(slot.rankIcons[i])) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    UIFashionAcademyReady* page_ = nullptr;
};

TEST_F(SeasonPages, RewardRowsNameTheirRankBandOrTierWithItsFrameAndIcon) {
    TableManager& tables = TableManager::Instance();
    // Kind 0 rows are found by their position in this list, so it must hold just the three rows
    // below, in this order: rank 20, rank 21, and a row with no rank but a 30 percent rate.
    tables.fashionWeekRankRewardList.clear();
    for (const auto& [ranking, rate] : std::vector<std::pair<int, int>>{{20, 0}, {21, 0}, {0, 30}}) {
        TableManager::FashionWeekRankRewardData row;
        row.ranking = ranking;
        row.rank_rate = rate;
        row.reward_id = 9101;
        row.season_id = 1;
        tables.fashionWeekRankRewardList.push_back(row);
    }
    using Icon = UIFashionWeekRewardSlot::eRankIcon;
    // With kind 0, value is a position in the list above. With kind 1 it is a rank, as 3 and 4 are
    // here, or a key of the tier map, as 21 is.
    struct Case {
        int kind;
        int value;
        bool top;
        Icon icon;
        std::string text;
    };
    // The cases sit on both sides of each limit. For kind 0, rank 20 still has the top frame and
    // rank 21 does not; for kind 1 the limit lies between 3 and 4. The third list row has ranking
    // 0, so its text comes from the rate: 30 put into "Top {0}%" gives "Top 30%".
    for (const Case& c : {Case{0, 0, true, Icon::eleventhToTwentieth, "Rank 20"},
                          Case{0, 1, false, Icon::other, "Rank 21"}, Case{0, 2, false, Icon::other, "Top 30%"},
                          Case{1, 3, true, Icon::third, "Rank 3"}, Case{1, 4, false, Icon::other, "Rank 4"},
                          Case{1, 21, false, Icon::other, "Tier 1 3"}}) {
        UIFashionWeekRewardSlot* row = Row(c.kind, c.value);
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.value));
        EXPECT_EQ(On(row->objTopRankFrame), c.top);
        EXPECT_EQ(On(row->objNormalRankFrame), !c.top);
        EXPECT_EQ(IconShown(*row), static_cast<int>(c.icon));
        EXPECT_EQ(Shown(row->rankLabels[0]), c.text);
        EXPECT_EQ(row->rewardGrid->MaxCellData(), 1);
    }
    EXPECT_TRUE(On(Row(1, 21)->tierIcons[2])) << "a tier row shows its tier icon";

    // A reward the table lacks leaves the row's icons as they were.
    UIFashionWeekRewardSlot* row = Row(1, 21);
    // The row was already filled from the old reward, so its grid holds one cell. After the second
    // UpdateData rewardId follows the table to 777, while the grid keeps that one cell.
    tables.fashionAcademyTierMapDataDic[21].reward_id = 777;
    row->UpdateData(std::make_shared<UIFashionWeekRewardSlot::CellData>(1, 21));
    EXPECT_EQ(row->rewardId, 777);
    EXPECT_EQ(row->rewardGrid->MaxCellData(), 1);
}

TEST_F(SeasonPages, TheAcademyResultNamesTheTierAndItsClaimSendsTheRewardToTheMailBox) {
    // Tier 20 is shown as its bare number and tier 21 by a name, yet both lead to reward 9101.
    for (const auto& [tier, shown] : std::vector<std::pair<int, std::string>>{{20, "20"}, {21, "Bronze 3"}}) {
        UIPopupSeasonResult::PopupData data;
        data.popupState = UIPopupSeasonResult::PopupData::ePopupState::fashionAcademy;
        // The adjacent raw literals join before the tier is appended. The closing "}}}" ends the
        // academy data, msg and the whole reply, in that order.
        data.loaddata = json::parse(R"({"code":0,"msg":{"season":4,"user_percentile":12,"user_fashion_academy_data":)"
                                    R"({"set_tier_reward":)" + std::to_string(tier) + "}}}");
        UIManager::Instance().AddPopup(eUIPopup::UIPopupSeasonResult, Utils::ToParameter(data));
        engine.RunFrames(3);
        auto* popup = Popup<UIPopupSeasonResult>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Shown(popup->lbRank), shown);
        EXPECT_EQ(popup->rewardId, 9101);
    }
    // The flag is raised and the mail dictionary emptied first, so that the lowered flag and the
    // entry under key 0 checked below can only come from the claim.
    Academy().can_reward = true;
    DataManager::Instance().serverSystemMailItemDataDic.clear();
    ASSERT_TRUE(Tap("Popup/UIPopupSeasonResult/UIPopupNormal/buttons/btnGetReward"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent().back(), "POST /v1/fashion_academy/season_reward");
    EXPECT_FALSE(Academy().can_reward);
    EXPECT_TRUE(DataManager::Instance().serverSystemMailItemDataDic.contains(0));
}

TEST_F(SeasonPages, TheTopTwentyShowsTheSeasonsBestSortedByRank) {
    UIPopupSeasonResult::PopupData data;
    data.popupState = UIPopupSeasonResult::PopupData::ePopupState::fashionWeek;
    data.loaddata = json::parse(R"({"code":0,"msg":{"season":1,"ranking":3}})");
    UIManager::Instance().AddPopup(eUIPopup::UIPopupSeasonResult, Utils::ToParameter(data));
    engine.RunFrames(3);
    ASSERT_TRUE(Tap("Popup/UIPopupSeasonResult/UIPopupNormal/buttons/btnTop20"));
    // The page appears only after the history request is answered, so the wait is on the page
    // itself; the null check after it reports a wait that ran out.
    RunUntil([] { return UIManager::Instance().GetCurrentPageInstance<UISeasonResultTopRank>() != nullptr; });
    auto* page = UIManager::Instance().GetCurrentPageInstance<UISeasonResultTopRank>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Sent().back(), "GET /v1/fashion_week/season_history");
    EXPECT_EQ(Shown(page->topRankSlotList[0]->lbNickname), "Aria");
    EXPECT_TRUE(page->topRankSlotList[0]->rankMarks[0]->ActiveSelf());
    // Cells are zero-based, so the second cell holds second place and carries the "nd" suffix.
    EXPECT_EQ(Shown(page->topRankSlotList[1]->lbRankSuffix[1]), "nd");
    EXPECT_FALSE(page->topRankSlotList[4]->Owner()->ActiveSelf()) << "four entries: the fifth cell hides";
}

TEST_F(SeasonPages, TheHintShowsTwoOfTheThemesAttributesAndNothingButItsTitleForTheAmbassador) {
    TableManager::FashionAcademySeasonTagData row;
    row.tag_set_id = 101;
    row.attributeList = {7, 1, 3, 4, 5};
    // The hint looks its theme up by tag set, so this row has to be in the table before the popup
    // opens. It has five attributes, so the two badges expected below show that the hint gives
    // away only part of them.
    TableManager::Instance().fashionAcademySeasonTagDataDic[101] = row;
    const auto shownBadges = [](const UIPopupFashionAcademyHint& popup) {
        int shown = 0;
        for (const auto& badge : popup.attributeSlotArr) {
            shown += badge.obj->ActiveSelf() ? 1 : 0;
        }
        return shown;
    };
    // The parameter is the mode: 0 gives the hint with the theme's text, and 2 further down gives
    // the ambassador's.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupFashionAcademyHint, Utils::ToParameter(0));
    engine.RunFrames(2);
    auto* hint = Popup<UIPopupFashionAcademyHint>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(Shown(hint->titleLabel), "Styling hint");
    EXPECT_EQ(Shown(hint->academyDescLabel), "Spring picnic");
    EXPECT_EQ(shownBadges(*hint), 2);
    EXPECT_FALSE(hint->objTheatre->ActiveSelf());

    UIManager::Instance().AddPopup(eUIPopup::UIPopupFashionAcademyHint, Utils::ToParameter(2));
    engine.RunFrames(2);
    // Fetched again so that the checks read the popup opened for mode 2 and not the earlier
    // pointer.
    hint = Popup<UIPopupFashionAcademyHint>();
    EXPECT_EQ(Shown(hint->academyDescLabel), "") << "the ambassador's hint leaves the lines as the template has them";
    // Five active badges do not mean five attributes revealed: in this mode the popup leaves the
    // badges alone, and the template has them all switched on.
    EXPECT_EQ(shownBadges(*hint), 5);
}

TEST_F(SeasonPages, TheCrownRewardsShowReceivedBelowTheCrownsHeld) {
    TableManager& tables = TableManager::Instance();
    tables.fashionAcademyRankPointRewardDataDic.clear();
    for (int id = 1; id <= 3; ++id) {
        tables.fashionAcademyRankPointRewardDataDic[id] = {id, 9101, 1};
    }
    // With two crowns held, rows 1 and 2 show as received and row 3 does not, so a row whose
    // number equals the crowns held already counts. The value is set before the popup opens
    // because the cells are filled from it.
    Academy().winning_crown = 2;
    UIManager::Instance().AddPopup(eUIPopup::UIPopupFashionAcademySeasonInfo, Utils::ToParameter(true));
    engine.RunFrames(2);
    auto* popup = Popup<UIPopupFashionAcademySeasonInfo>();
    ASSERT_NE(popup, nullptr);
    std::vector<bool> received;
    engine::GameObject* cells = popup->createPos.Get();
    for (size_t i = 0; i < cells->ChildCount(); ++i) {
        // Children without a UIWearInfoSlot are passed over, so received has one entry for each
        // reward cell, in child order.
        if (auto* cell = cells->Child(i)->GetComponent<UIWearInfoSlot>()) {
            received.push_back(cell->objGetReward->ActiveSelf());
        }
    }
    EXPECT_EQ(received, (std::vector<bool>{true, true, false}));
    EXPECT_NE(cells->FindChild("TouchSpace"), nullptr);
}

TEST(ArenaBar, EachGoalOwnsAnEqualShareWhateverItsSpacing) {
    std::vector<TableManager::StyleArenaEventReward> rows;
    // The goals are unevenly spaced on purpose: a bar in plain proportion to points would show 15
    // of 100 as 0.15, where this one shows half.
    for (const int goal : {10, 20, 100}) {
        TableManager::StyleArenaEventReward row;
        row.goal_point = goal;
        rows.push_back(row);
    }
    EXPECT_FLOAT_EQ(UIEventArenaStadium::FillFraction(rows, 0), 0.0f);
    EXPECT_FLOAT_EQ(UIEventArenaStadium::FillFraction(rows, 10), 1.0f / 3.0f);
    // 15 points pass the first goal and cover (15 - 10) / (20 - 10) = 0.5 of the way to the
    // second, so the bar stands at 1.5 of 3 shares.
    EXPECT_FLOAT_EQ(UIEventArenaStadium::FillFraction(rows, 15), (1.0f + 0.5f) / 3.0f);
    // Points beyond the last goal stop at a full bar.
    EXPECT_NEAR(UIEventArenaStadium::FillFraction(rows, 500), 1.0f, 1e-6);
}

TEST_F(SeasonPages, TheEntryMissionPaysForEveryFiveBattlesAndPutsItsDotOut) {
    TableManager& tables = TableManager::Instance();
    AcademyTables::StyleArenaEventSeason season;
    season.season = 2;
    season.start_date = "2026-05-01 00:00:00";
    season.end_date = "2026-05-20 00:00:00";
    tables.styleArenaEventSeasonList = {season};
    AcademyTables::StyleArenaEventReward goal;
    goal.season_id = 2;
    goal.goal_point = 10;
    goal.reward_id = 9101;
    tables.styleArenaEventRewardDic[2] = {goal};
    TableManager::RewardData entry;
    // The mission's pay is looked up under this fixed id, not through the goal rows, so the reward
    // table needs its own entry for it.
    entry.id = UIEventArenaStadium::ENTRY_REWARD_ID;
    entry.coin = 50;
    tables.rewardDataDic[entry.id] = entry;
    SetTexts({{"style_arena_event_mission_title_0", "Battles"}});
    Seed({{"event_play_counter", 7}});
    IContentsMove::Get().MoveContents(eMoveContents::StyleArenaEvent);
    RunUntil([] { return UIManager::Instance().GetCurrentPageInstance<UIEventArenaStadium>() != nullptr; });
    auto* page = UIManager::Instance().GetCurrentPageInstance<UIEventArenaStadium>();
    ASSERT_NE(page, nullptr);
    // Set on the client as well, so that the mission list opened by the next tap counts from 7.
    Academy().event_play_counter = 7;
    ASSERT_TRUE(Tap("Page/UIEventArenaStadium/btnMission"));
    // The slot is kept across the claim: the same slot is redrawn with the new count.
    StadiumMissionSlot* mission = page->missionSlots[0].Get();
    EXPECT_EQ(Shown(mission->lbTitle), "Battles (7/5)");
    ASSERT_TRUE(mission->objGetBtn->ActiveSelf());
    ASSERT_TRUE(Tap("Page/UIEventArenaStadium/objMissionList/missionSlot0/objGetBtn"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent().back(), "POST /v1/fashion_academy/event_mission");
    // One claim uses up five battles and keeps the rest: 7 - 5 = 2. As 2 is below 5, the button
    // goes and the event's mark goes out with it.
    EXPECT_EQ(Academy().event_play_counter, 2);
    EXPECT_EQ(Shown(mission->lbTitle), "Battles (2/5)");
    EXPECT_FALSE(mission->objGetBtn->ActiveSelf());
    EXPECT_FALSE(INewMarks::Get().CheckStyleArenaEvent());
}

}  // namespace
}  // namespace academytest
