// The achievements page, the guide missions with their story and the season pass over loopback:
// what each shows from the stores, and what a tap where it is drawn sends and changes.

#include <string>
#include <utility>
#include <vector>

#include <boost/json.hpp>

#include "lobby/ContentsMoveManager.h"
#include "missions/UIAchievement.h"
#include "missions/UIPopupGuideMission.h"
#include "missions/UIPopupGuideStory.h"
#include "missions/UIPopupSeasonPassPurchase.h"
#include "missions/UISeasonPass.h"
#include "missions_fixture.h"
#include "ui/UIPopupCommonReward.h"
#include "ui/eMoveContents.h"

namespace missiontest {
namespace {

namespace json = boost::json;

std::string BodyKey(const devserver::HttpRequest& request, const char* key) {
    const json::value body = json::parse(request.body);
    const json::value* value = body.as_object().if_contains(key);
    if (value == nullptr) {
        return "<none>";
    }
    return value->is_string() ? std::string(value->as_string()) : json::serialize(*value);
}

// ---- achievements ----

class AchievementPage : public MissionTest {
protected:
    // Rows 11 to 13 form the chain of group 1. Row 21 is alone in group 2 and shows whether work
    // on group 1 spills over.
    void SetUp() override {
        MissionTest::SetUp();
        AchievementRow(11, 1);
        AchievementRow(12, 2);
        AchievementRow(13, 3);
        TableManager::AchievementTableData other;
        other.id = 21;
        other.group_id = 2;
        other.reward_id = 1;
        TableManager::Instance().achievementDataDic[21] = other;
        SetTexts({{"achivement_category_1", "Growth"}, {"reward_receive", "Claim"}});
        // One waiting, one in progress, one claimed.
        UserTable("user_achievement", R"([
            {"achievement_id": 11, "group_id": 1, "category": 4, "sub_category": 1, "step": 1,
             "current_cnt": 10, "accumulated_cnt": 10, "achieved_yn": "Y", "achieved_reward_yn": "Y"},
            {"achievement_id": 12, "group_id": 1, "category": 4, "sub_category": 1, "step": 2,
             "current_cnt": 12, "accumulated_cnt": 12, "achieved_yn": "N", "achieved_reward_yn": "N"},
            {"achievement_id": 13, "group_id": 1, "category": 4, "sub_category": 1, "step": 3,
             "current_cnt": 30, "accumulated_cnt": 30, "achieved_yn": "Y", "achieved_reward_yn": "N"}])");
    }
    // As the side menu's entry opens it: the full load first.
    UIAchievement* Open() {
        ContentsMoveManager::Instance().MoveContents(eMoveContents::Achievement);
        // The load has to be answered before the page can draw from the stores; the frames after
        // it let the page build its cells.
        Settle();
        engine.RunFrames(2);
        return UIManager::Instance().GetCurrentPageInstance<UIAchievement>();
    }
    // Reads the ids from the cell data in list order, not from the drawn cells, so rows outside
    // the view are included.
    static std::vector<int> Listed(const UIAchievement& page) {
        std::vector<int> ids;
        for (int i = 0; i < page.reuseGrid->MaxCellData(); ++i) {
            ids.push_back(
                page.reuseGrid->GetCellData<UIAchievementSlot::Cell>(i)->serverData.achievement_id);
        }
        return ids;
    }
    // Picks a drawn cell by its position. The index is not checked, so it must be below the number
    // of drawn cells.
    static engine::GameObject* CellButton(const UIAchievement& page, int index, const char* button) {
        return page.reuseGrid->CellListData()[static_cast<size_t>(index)]->Owner()->FindChild(
            std::string("body/") + button);
    }
};

TEST_F(AchievementPage, TheGroupCellsShowPercentStarsAndAWaitingReward) {
    // The pairs sit on the edges: 20 is still one star and 21 is two, 80 is four and 81 is five. A
    // star thus covers twenty percent with its upper end included, and 0 percent still shows one.
    const std::vector<std::pair<int, int>> stars{{0, 1}, {20, 1}, {21, 2}, {33, 2}, {60, 3},
                                                 {80, 4}, {81, 5}, {100, 5}};
    for (const auto& [percent, count] : stars) {
        EXPECT_EQ(UIAchievementCategory::StarCount(percent), count) << percent;
    }
    // A goal of 999 stays on the line. At 1,000 it gets a separator and moves to a second line.
    EXPECT_EQ(UIAchievementSlot::ProgressText(12, 999), "(12/999)");
    EXPECT_EQ(UIAchievementSlot::ProgressText(12, 1000), "(12/\n1,000)");

    ASSERT_TRUE(EnterLobby());
    UIAchievement* page = Open();
    ASSERT_NE(page, nullptr);
    // The array counts from 0 and the groups from 1, so index 0 is group 1.
    UIAchievementCategory& growth = *page->uiCategories[0];
    EXPECT_EQ(Shown(growth.lbTitle), "Growth");
    // Rows 11 and 13 are achieved and 12 is not: 200 / 3 is cut to 66, which falls into the
    // four-star range, so index 3 is lit and index 4 is not.
    EXPECT_EQ(Shown(growth.lbPercent), "66%") << "two of three rows achieved";
    EXPECT_TRUE(growth.stars[3]->ActiveSelf());
    EXPECT_FALSE(growth.stars[4]->ActiveSelf());
    // Row 11 is achieved and its reward not yet claimed, which lights the mark.
    EXPECT_TRUE(growth.newMark->ActiveSelf());
    UIAchievementCategory& collect = *page->uiCategories[1];
    // Group 2 has row 21 in the table but no server record, and that counts as not achieved.
    EXPECT_EQ(Shown(collect.lbPercent), "0%");
    EXPECT_TRUE(collect.stars[0]->ActiveSelf());
    EXPECT_FALSE(collect.stars[1]->ActiveSelf());
    EXPECT_FALSE(collect.newMark->ActiveSelf());
    // Without rows there is nothing to divide by, so 0 has to come back as a case of its own.
    EXPECT_EQ(UIAchievement::GetProcessivity(3), 0) << "a group without rows";
}

TEST_F(AchievementPage, ClaimingOneOverLoopbackMovesItToTheCompletedTabAndBackRedrawsTheGroups) {
    ASSERT_TRUE(EnterLobby());
    UIAchievement* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapOn(page->uiCategories[0]->Owner()));
    ASSERT_TRUE(page->IsListShown());
    // Row 11 waits for its claim and 12 is in progress. Row 13 is achieved with achieved_reward_yn
    // at "N", so it belongs to the completed tab.
    EXPECT_EQ(Listed(*page), (std::vector<int>{11, 12})) << "claimable first, the claimed one out";
    EXPECT_TRUE(page->objReceiveAll->ActiveSelf());
    // Index 1 is mission 12, at 12 of 20, so it shows progress in place of a claim button.
    EXPECT_FALSE(CellButton(*page, 1, "objCanReceiveBtn")->ActiveSelf());
    EXPECT_TRUE(CellButton(*page, 1, "objProgressBtn")->ActiveSelf());

    const int coins = DataManager::Instance().m_cMyInfo->coin;
    ASSERT_TRUE(TapOn(CellButton(*page, 0, "objCanReceiveBtn")));
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    // The load and the claim use the same path, so both are counted and the claim is at index 1.
    ASSERT_EQ(Received("/v1/achievement").size(), 2u) << "the load, then the claim";
    EXPECT_EQ(BodyKey(Received("/v1/achievement")[1], "achievement_id"), "11");
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins + 100);
    EXPECT_EQ(DataManager::Instance().achievementServerDataDic.at(11).achieved_reward_yn, "N");
    EXPECT_NE(Popup<UIPopupCommonReward>(), nullptr);
    EXPECT_EQ(Listed(*page), (std::vector<int>{12}));
    // Mission 12 is still open, so nothing is left for this button to claim.
    EXPECT_FALSE(page->objReceiveAll->ActiveSelf());

    // Confirmed first, so that the reward popup does not lie over the tab tapped next.
    ASSERT_TRUE(Tap("Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm"));
    ASSERT_TRUE(TapOn(page->objListCompleteActive->Parent()));
    EXPECT_TRUE(page->IsCompleteTab());
    // Mission 11 has joined 13, although its achieved flag did not change: the reward flag decides
    // the tab.
    EXPECT_EQ(Listed(*page), (std::vector<int>{11, 13}));
    EXPECT_FALSE(page->objReceiveAll->ActiveSelf());

    // Back leaves the list first and not the page, hence the same page pointer is expected.
    PressBack();
    ASSERT_EQ(UIManager::Instance().GetCurrentPageInstance<UIAchievement>(), page)
        << "back from the list stays on the page";
    EXPECT_FALSE(page->IsListShown());
    EXPECT_FALSE(page->uiCategories[0]->newMark->ActiveSelf()) << "nothing waits any more";
}

TEST_F(AchievementPage, ReceiveAllSumsTheCoinsButKeepsTheLargestSapphireGain) {
    // Each kind comes twice. The coins add up, 100 + 100 = 200, while of the free sapphires 5 and
    // 8 the larger one stays, not 13.
    std::vector<RewardInfo> gains{RewardInfo(eRewardType::Coin, 100, 0, false),
                                  RewardInfo(eRewardType::FreeSapphire, 5, 0, false),
                                  RewardInfo(eRewardType::Coin, 100, 0, false),
                                  RewardInfo(eRewardType::FreeSapphire, 8, 0, false)};
    const std::vector<RewardInfo> merged = UIAchievement::MergeReceiveAll(gains);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].Count, 200);
    EXPECT_EQ(merged[1].rewardType, eRewardType::FreeSapphire);
    EXPECT_EQ(merged[1].Count, 8);

    // Replaces the rows from SetUp. Group 2 gets a waiting reward as well, so a claim that reached
    // past the open group would show.
    UserTable("user_achievement", R"([
        {"achievement_id": 11, "group_id": 1, "achieved_yn": "Y", "achieved_reward_yn": "Y"},
        {"achievement_id": 12, "group_id": 1, "achieved_yn": "Y", "achieved_reward_yn": "Y"},
        {"achievement_id": 21, "group_id": 2, "achieved_yn": "Y", "achieved_reward_yn": "Y"}])");
    ASSERT_TRUE(EnterLobby());
    UIAchievement* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapOn(page->uiCategories[0]->Owner()));
    const int coins = DataManager::Instance().m_cMyInfo->coin;
    ASSERT_TRUE(TapOn(page->objReceiveAll.Get()));
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    ASSERT_EQ(Received("/v1/achievement/reward_all").size(), 1u);
    EXPECT_EQ(BodyKey(Received("/v1/achievement/reward_all")[0], "group_id"), "1");
    // Two rows of group 1 at 100 coins; a third 100 would mean that row 21 was paid too.
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins + 200);
    auto* reward = Popup<UIPopupCommonReward>();
    ASSERT_NE(reward, nullptr);
    const auto& stored = DataManager::Instance().achievementServerDataDic;
    EXPECT_EQ(stored.at(11).achieved_reward_yn, "N");
    EXPECT_EQ(stored.at(12).achieved_reward_yn, "N");
    EXPECT_EQ(stored.at(21).achieved_reward_yn, "Y") << "another group's stays";
    EXPECT_TRUE(Listed(*page).empty());
}

TEST_F(AchievementPage, APurchasesAnswerReachesTheAchievementsAndRaisesItsBanner) {
    UserTable("user_achievement", R"([
        {"achievement_id": 12, "group_id": 1, "category": 4, "sub_category": 1, "step": 2,
         "current_cnt": 19, "accumulated_cnt": 19, "achieved_yn": "N", "achieved_reward_yn": "N"}])");
    ASSERT_TRUE(EnterLobby());
    ASSERT_NE(Open(), nullptr);
    // Ends what may have been raised so far, so that the banner found below comes from the
    // purchase.
    AchievementEventManager::Instance().MissionPopupForcedTermination();
    // The server counts the purchase towards the achievement.
    UserTable("user_achievement", R"([
        {"achievement_id": 12, "group_id": 1, "category": 4, "sub_category": 1, "step": 2,
         "current_cnt": 20, "accumulated_cnt": 20, "achieved_yn": "Y", "achieved_reward_yn": "Y"}])");
    // The item itself does not matter here. What is tested is that the mission state in a
    // purchase's answer finds its way to the hub.
    NetworkManager::Instance().RequestProvideItemFree(7, [](const ParameterArray&) {});
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    EXPECT_EQ(DataManager::Instance().achievementServerDataDic.at(12).achieved_yn, "Y");
    ASSERT_NE(Banner(), nullptr);
    EXPECT_EQ(Shown(Banner()->clearMissionLabel), "Style twenty looks");
    EXPECT_EQ(Shown(Banner()->clearCntLabel), "(20/20)");
    // One of the three table rows is achieved, 100 / 3 cut to 33. Rows 11 and 13 have no server
    // record here and still count in the divisor.
    EXPECT_EQ(UIAchievement::GetProcessivity(1), 33);
}

// ---- guide missions ----

class GuideMissionPopup : public MissionTest {
protected:
    // Has to equal the reward_wear_id in the rows of the claim test.
    static constexpr int kWear = 5001;

    void SetUp() override {
        MissionTest::SetUp();
        TableManager& tables = TableManager::Instance();
        // Old rows would add to the chains and to the clear count, so the table is emptied before
        // the four below go in.
        tables.guideMissionDataDic.clear();
        // Two chains linked by the next id: 101 to 102 is the main one, type 1, and 201 to 202 the
        // sub one, type 2. A next id of 0 ends a chain. 202 belongs to group 3 while the main rows
        // are in group 1, which is what makes it wait.
        Row(101, 1, 1, 102, 36, 3);
        Row(102, 1, 2, 0, 36, 1);
        Row(201, 2, 1, 202, 36, 2);
        Row(202, 2, 3, 0, 36, 1);
        // The 2 is the goal: the number of claimed missions at which the final reward opens.
        tables.guideGoalRewardList = {TableManager::GuideGoalRewardData{1, 2, 1}};
        // With no story to tell, the claim test meets the reward popup directly after its claim.
        tables.guideStoryDataDic.clear();
        SetTexts({{"common_receive_do", "Claim"},
                  {"common_receive_complete", "Claimed"},
                  {"txt_content_move", "Go"},
                  {"guide_mission_main_end", "Main missions done"},
                  {"guide_mission_sub_wait", "Wait for the next chapter"},
                  {"guide_mission_sub_end", "Sub missions done"}});
    }
    static void Row(int id, int type, int group, int next, int missionType, int goal) {
        TableManager::GuideMissionData row;
        row.id = id;
        row.guideline_type = type;
        row.guideline_group = group;
        row.next_mission_id = next;
        row.mission_type = missionType;
        row.goal_cnt = goal;
        row.reward_id = 3;
        TableManager::Instance().guideMissionDataDic[id] = row;
    }
    UIPopupGuideMission* Open() {
        ContentsMoveManager::Instance().MoveContents(eMoveContents::GuideMission);
        Settle();
        engine.RunFrames(2);
        return Popup<UIPopupGuideMission>();
    }
    // The label array must not be empty, as front() does not check.
    static std::string Caption(const GuideMissionSlot& slot) {
        return Shown(slot.rewardButton->buttonNameLabelArr.front());
    }
    // Read apart from the caption, because a slot can say "Claim" and still not be claimable, as
    // the total does at 1 of 2.
    static bool Active(const GuideMissionSlot& slot) {
        return slot.rewardButton->activeObj->ActiveSelf();
    }
};

TEST_F(GuideMissionPopup, OnlyAnExactCountClaimsAndALaterGroupsSubMissionWaits) {
    // The main mission counted past its goal; the sub mission of group 3 while the main is in 1.
    UserTable("user_guideline_mission", R"([
        {"mission_id": 101, "guideline_type": 1, "complete_cnt": 4, "rewarded_yn": "N", "is_enabled": 1},
        {"mission_id": 202, "guideline_type": 2, "complete_cnt": 1, "rewarded_yn": "N", "is_enabled": 1},
        {"mission_id": 201, "guideline_type": 2, "complete_cnt": 2, "rewarded_yn": "Y", "is_enabled": 0},
        {"mission_id": 999, "guideline_type": 2, "complete_cnt": 9, "rewarded_yn": "Y", "is_enabled": 0}])");
    // The final reward is not taken yet, so the total reads "Claim" and not "Claimed".
    ASSERT_TRUE(game.SetUserValue(kMina, "guide_final_reward", json::object{{"rewarded_yn", "N"}}));
    ASSERT_TRUE(EnterLobby());
    UIPopupGuideMission* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The count is compared for equality: 4 against a goal of 3 falls back to the move button,
    // though the progress still shows 4/3.
    EXPECT_EQ(Caption(*popup->mainMissionSlot), "Go") << "a count past the goal is no claim";
    EXPECT_FALSE(Active(*popup->mainMissionSlot));
    EXPECT_EQ(Shown(popup->mainMissionSlot->missionProgressLable), "4/3");
    EXPECT_FALSE(popup->subMissionlSlot->slotActiveObj->ActiveSelf());
    EXPECT_EQ(Shown(popup->subMissionlSlot->inActiveLabel), "Wait for the next chapter");
    // Missions 201 and 999 are both rewarded, but 999 has no table row, which leaves one.
    EXPECT_EQ(UIPopupGuideMission::ClearCount(), 1) << "the unknown mission is not counted";
    EXPECT_EQ(Shown(popup->totalSlot->missionProgressLable), "1/2");
    EXPECT_EQ(Caption(*popup->totalSlot), "Claim");
    EXPECT_FALSE(Active(*popup->totalSlot));

    // Tapping the move of a mission kind without a destination does nothing.
    const size_t before = ReceivedCount();
    ASSERT_TRUE(TapOn(popup->mainMissionSlot->rewardButton->Owner()));
    EXPECT_EQ(ReceivedCount(), before);
    EXPECT_EQ(UIManager::Instance().GetPopupParamInHistory(eUIPopup::UIPopupGuideMission), nullptr)
        << "the popup is not reopened on the way back";
}

TEST_F(GuideMissionPopup, AClaimStoresTheWearItGivesAndTheFinishedChainsShowTheirEnds) {
    // Mission 102 stands at exactly 1 of 1 and ends the main chain, so claiming it finishes that
    // chain. 202 ends the sub chain and is already rewarded.
    UserTable("user_guideline_mission", R"([
        {"mission_id": 102, "guideline_type": 1, "complete_cnt": 1, "rewarded_yn": "N", "is_enabled": 1,
         "reward_wear_id": 5001},
        {"mission_id": 202, "guideline_type": 2, "complete_cnt": 1, "rewarded_yn": "Y", "is_enabled": 0}])");
    ASSERT_TRUE(EnterLobby());
    UIPopupGuideMission* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(popup->subMissionlSlot->inActiveLabel), "Sub missions done");
    ASSERT_EQ(Caption(*popup->mainMissionSlot), "Claim");
    ASSERT_TRUE(Active(*popup->mainMissionSlot));

    const int coins = DataManager::Instance().m_cMyInfo->coin;
    ASSERT_TRUE(TapOn(popup->mainMissionSlot->rewardButton->Owner()));
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    ASSERT_EQ(Received("/v1/guideline_mission").size(), 2u);
    EXPECT_EQ(BodyKey(Received("/v1/guideline_mission")[1], "mission_id"), "102");
    // The 50 coins are what the server gave; the local reward row 3 says 300.
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins + 50);
    EXPECT_EQ(DataManager::Instance().GetHaveWearCount(kWear), 1) << "the wear reached the closet";
    // The claim changes two fields, and the mission has to lose is_enabled as well as gain
    // rewarded_yn.
    const auto& claimed = DataManager::Instance().guideMissionDataDic.at(102);
    EXPECT_EQ(claimed.rewarded_yn, "Y");
    EXPECT_EQ(claimed.is_enabled, 0);
    ASSERT_NE(Popup<UIPopupCommonReward>(), nullptr);

    // The reward popup gives way to the guide popup, built afresh: the main chain has ended.
    // The coins, then the wear: each takes its confirm.
    for (int i = 0; i < 3 && Popup<UIPopupCommonReward>() != nullptr; ++i) {
        ASSERT_TRUE(Tap("Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm"));
        engine.RunFrames(2);
    }
    // The earlier pointer belongs to the popup that was closed for the rewards, so it must not be
    // used again.
    popup = Popup<UIPopupGuideMission>();
    ASSERT_NE(popup, nullptr) << (LivePopup() ? LivePopup()->Owner()->Name() : "none");
    EXPECT_TRUE(popup->mainMissionSlot->slotInActiveObj->ActiveSelf());
    EXPECT_EQ(Shown(popup->mainMissionSlot->inActiveLabel), "Main missions done");
    EXPECT_EQ(Shown(popup->totalSlot->missionProgressLable), "2/2");
}

TEST_F(GuideMissionPopup, TheFinalRewardIsClaimedAtTheGoalOnce) {
    UserTable("user_guideline_mission", R"([
        {"mission_id": 102, "guideline_type": 1, "complete_cnt": 1, "rewarded_yn": "Y", "is_enabled": 0},
        {"mission_id": 202, "guideline_type": 2, "complete_cnt": 1, "rewarded_yn": "Y", "is_enabled": 0}])");
    ASSERT_TRUE(game.SetUserValue(kMina, "guide_final_reward", json::object{{"rewarded_yn", "N"}}));
    // Server and client both start from 0, so the 100 sapphires can be checked as a plain value.
    ASSERT_TRUE(game.SetUserRecordValue(kMina, "free_sapphire", 0));
    DataManager::Instance().m_cMyInfo->free_sapphire = 0;
    // The client's own record has to exist as well, because its flag is read after the claim.
    DataManager::Instance().guideMissionGoalRewardData = GuideMissionGoalRewardData{"N", kMina};
    ASSERT_TRUE(EnterLobby());
    UIPopupGuideMission* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Active(*popup->totalSlot));
    ASSERT_TRUE(TapOn(popup->totalSlot->rewardButton->Owner()));
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    EXPECT_EQ(Received("/v1/guideline_mission/reward").size(), 1u);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->free_sapphire, 100);
    // Here "Y" means that the reward has been taken, the reverse of reward_yn on daily missions
    // and achieved_reward_yn on achievements, where "Y" means that it waits.
    EXPECT_EQ(DataManager::Instance().guideMissionGoalRewardData->rewarded_yn, "Y");
    // The guide popup was closed for the rewards: they do not give way to it.
    ASSERT_TRUE(Tap("Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm"));
    engine.RunFrames(2);
    EXPECT_EQ(Popup<UIPopupCommonReward>(), nullptr);
    EXPECT_EQ(Popup<UIPopupGuideMission>(), nullptr);
    // Opened anew to show that the claimed state comes from the stores and that the button stays
    // off, so a second claim is not offered.
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Caption(*popup->totalSlot), "Claimed");
    EXPECT_FALSE(Active(*popup->totalSlot));
}

// ---- the guide story ----

class GuideStory : public MissionTest {
protected:
    // A teller equal to character_1_id, here 1, is named in the left box, and 0 is no speaker. The
    // box type counts from 1, so type 3 lights textBoxStateArr[2].
    static TableManager::GuideStoryData Line(int id, const char* text, int teller = 0, int box = 1) {
        TableManager::GuideStoryData line;
        line.id = id;
        line.group_id = 102;
        line.teller_id = teller;
        line.textbox_type = box;
        line.character_1_id = 1;
        line.translation_language = text;
        return line;
    }
    UIPopupGuideStory* Open(std::vector<TableManager::GuideStoryData> lines) {
        // Null tells the caller that the lobby was not entered; ASSERT could not be used in a
        // function that returns a value.
        if (!EnterLobby()) {
            return nullptr;
        }
        std::vector<RewardInfo> rewards{RewardInfo(eRewardType::Coin, 50, 0, false)};
        // The lines go first and the rewards second; the popup hands the rewards on once the lines
        // are through.
        UIManager::Instance().AddPopup(eUIPopup::UIPopupGuideStory,
                                       Utils::ToParameter(std::move(lines), std::move(rewards)));
        engine.RunFrames(1);
        return Popup<UIPopupGuideStory>();
    }
    // Enough time for one more character, which the check from "a" to "ab" relies on.
    void Step() { engine.AdvanceSeconds(0.07); engine.RunFrames(1); }
};

TEST_F(GuideStory, RevealsOneCharacterAStepTakingTagsWholeAndNeverPastTheEnd) {
    // Starting at index 2, the opening tag ends at 10, the word at 13 and the closing tag at 16.
    // The "c" that follows is taken too, so the result is 17.
    const std::string tagged = "ab[ff0000]red[-]cd";
    EXPECT_EQ(UIPopupGuideStory::RevealEnd(tagged, 2), tagged.find("cd") + 1)
        << "the tag, its word and the next character in one step";
    // The same text without a next character: the result stops at the length, 16, and not one past
    // it.
    const std::string tail = "ab[ff0000]red[-]";
    EXPECT_EQ(UIPopupGuideStory::RevealEnd(tail, 2), tail.size());
    // The text holds a backslash and an "n" as two characters. From index 1 both are taken in one
    // step, ending at 3.
    EXPECT_EQ(UIPopupGuideStory::RevealEnd("a\\nb", 1), 3u) << "the backslash without a pause";
    EXPECT_EQ(UIPopupGuideStory::RevealEnd("\xea\xb0\x80x", 0), 3u) << "a whole UTF-8 character";
    // The two-character form becomes a real line break, and a lone backslash at the end is
    // dropped.
    EXPECT_EQ(UIPopupGuideStory::DisplayForm("one\\ntwo\\"), "one\ntwo");

    // The first line has a speaker, the second has none and uses the third box, so moving on must
    // change both.
    UIPopupGuideStory* story = Open({Line(1, "abcde", 1), Line(2, "line\\nbreak", 0, 3)});
    ASSERT_NE(story, nullptr);
    // The frame run in Open already reveals the first character.
    EXPECT_EQ(Shown(story->textBoxLabel), "a");
    EXPECT_TRUE(story->leftNameBoxObj->ActiveSelf());
    Step();
    EXPECT_EQ(Shown(story->textBoxLabel), "ab");
    EXPECT_FALSE(story->nextBtn->ActiveSelf());
    // A tap completes the line at once; the next tap goes on.
    ASSERT_TRUE(Tap("Popup/UIPopupGuideStory/textBox"));
    EXPECT_EQ(Shown(story->textBoxLabel), "abcde");
    EXPECT_TRUE(story->nextBtn->ActiveSelf());
    ASSERT_TRUE(Tap("Popup/UIPopupGuideStory/textBox"));
    // The index counts from 0, so 1 is the second and last line.
    EXPECT_EQ(story->curruntIndex, 1);
    EXPECT_FALSE(story->leftNameBoxObj->ActiveSelf());
    EXPECT_FALSE(story->rightNameBoxObj->ActiveSelf()) << "no speaker, no name box";
    EXPECT_TRUE(story->textBoxStateArr[2]->ActiveSelf());
    // The line has ten characters to reveal, with the break taken as one. Twelve steps go past
    // that and show that the reveal stops at the end.
    for (int i = 0; i < 12; ++i) {
        Step();
    }
    EXPECT_EQ(Shown(story->textBoxLabel), "line\nbreak");
    EXPECT_TRUE(story->nextBtn->ActiveSelf());
    ASSERT_TRUE(Tap("Popup/UIPopupGuideStory/textBox/nextBtn"));
    engine.RunFrames(2);
    EXPECT_NE(Popup<UIPopupCommonReward>(), nullptr) << "after the last line, the rewards";
}

TEST_F(GuideStory, AStoryWithoutLinesGoesStraightToTheRewards) {
    // The returned pointer is not used, since the story may already have given way to the rewards.
    Open({});
    engine.RunFrames(3);
    EXPECT_NE(Popup<UIPopupCommonReward>(), nullptr);
}

// ---- the season pass ----

class SeasonPassPage : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        TableManager& tables = TableManager::Instance();
        TableManager::SeasonPassSchedule season;
        season.id = 1;
        season.season_id = 1;
        // The fixture's fixed server day must fall between these two dates for the pass to be
        // open. The season's end test moves the clock to end_date itself.
        season.start_date = "2026-05-01 00:00:00";
        season.end_date = "2026-05-31 00:00:00";
        // The price of clearing one level, shown later on the button of the current level.
        season.lv_up_sapphire = 100;
        tables.seasonPassScheduleDataDic.clear();
        tables.seasonPassScheduleDataDic[1] = season;
        tables.seasonPassRewardDataDic.clear();
        for (int level = 1; level <= 3; ++level) {
            // The outer key is the season and the inner one the level. The rows point to reward
            // row 3, whose 300 coins the premium offer adds up over the three levels.
            tables.seasonPassRewardDataDic[1][level] =
                TableManager::SeasonPassReward{level, 1, 1, 3, level};
        }
        tables.seasonPassQuestDataDic.clear();
        // The last value is the goal. Quest 2 has a goal of 0 so that the progress bar meets a
        // zero divisor.
        tables.seasonPassQuestDataDic[1] = TableManager::SeasonPassQuest{1, 1, 1, 2, 10};
        tables.seasonPassQuestDataDic[2] = TableManager::SeasonPassQuest{2, 1, 1, 3, 0};
        SetTexts({{"content_Jang_recieved_post", "Sent to your mail box"},
                  {"content_jang_all_clear", "All quests cleared"}});
        UserTable("user_season_pass",
                  R"([{"id": 1, "level": 2, "quest_cnt": 2, "complete_yn": "N", "new_mark_yn": "Y"}])");
        UserTable("user_season_pass_quest", R"([
            {"id": 1, "quest_id": 1, "reached_cnt": 4, "complete_yn": "N"},
            {"id": 2, "quest_id": 2, "reached_cnt": 0, "complete_yn": "N"},
            {"id": 3, "quest_id": 77, "reached_cnt": 0, "complete_yn": "N"}])");
    }
    UISeasonPass* Open() {
        ContentsMoveManager::Instance().MoveContents(eMoveContents::SeasonPass);
        Settle();
        engine.RunFrames(2);
        return UIManager::Instance().GetCurrentPageInstance<UISeasonPass>();
    }
    // A product-map row for the store's product.
    static void Sell(int id, const char* storeProduct, int type) {
        TableManager::ProductMapData product;
        product.id = id;
        // Both stores get the same product id, so the row fits whichever of them the build asks
        // for.
        product.google_product_id = storeProduct;
        product.apple_product_id = storeProduct;
        product.product_type = type;
        TableManager::Instance().productMapDataDic[product.id] = product;
    }
    // Finds the drawn row of a level. Cells are reused, so one may lack data or be switched off
    // while still carrying a level from before; those are passed over. Null means that the level
    // is not drawn at present.
    static UISeasonPassRewardSlot* Row(const UISeasonPass& page, int level) {
        for (const auto& cell : page.reuseReward->CellListData()) {
            auto* row = dynamic_cast<UISeasonPassRewardSlot*>(cell.Get());
            if (row != nullptr && row->cell && row->cell->rewardData.level == level &&
                row->Owner()->ActiveSelf()) {
                return row;
            }
        }
        return nullptr;
    }
};

TEST_F(SeasonPassPage, ALevelClearedForSapphiresIsClaimedToTheMailBox) {
    ASSERT_TRUE(EnterLobby());
    UISeasonPass* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_tap, UISeasonPass::eTap::list);
    EXPECT_EQ(page->reuseList->MaxCellData(), 2) << "the unknown quest is left out";
    EXPECT_EQ(Shown(page->lbLevel), "Lv.2");
    EXPECT_EQ(Shown(page->lbProgress), "0/3");
    // A quest whose goal is 0 draws an empty bar.
    const UISeasonPassMissionListSlot* zero = nullptr;
    for (const auto& cell : page->reuseList->CellListData()) {
        const auto* row = dynamic_cast<const UISeasonPassMissionListSlot*>(cell.Get());
        if (row != nullptr && row->cell && row->cell->tableData.id == 2) {
            zero = row;
        }
    }
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(Shown(zero->lbProgress), "0/0");
    // 0 of 0 has no ratio, so the bar must be given 0 explicitly and not the result of the
    // division.
    EXPECT_FLOAT_EQ(zero->slFill->Value(), 0.0f);

    // Index 0 is the reward tab and index 1 the quest tab. The tap goes to the marker's parent.
    ASSERT_TRUE(TapOn(page->objTapInactive[0]->Parent()));
    ASSERT_EQ(page->_tap, UISeasonPass::eTap::reward);
    UISeasonPassRewardSlot* current = Row(*page, 2);
    ASSERT_NE(current, nullptr);
    // The states are relative to the pass level, 2 here, so level 1 counts as already passed.
    EXPECT_EQ(current->_state, UISeasonPassRewardSlot::eState::curr);
    EXPECT_TRUE(current->objBtnProgress->ActiveSelf());
    EXPECT_EQ(Shown(current->lbBtnProgressCount), "100");
    ASSERT_NE(Row(*page, 1), nullptr);
    EXPECT_EQ(Row(*page, 1)->_state, UISeasonPassRewardSlot::eState::prev);
    EXPECT_TRUE(Row(*page, 1)->objPremiumLock[0]->ActiveSelf()) << "no premium pass";

    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    // The server checks its own balance and the client its own, so both are set to 150.
    ASSERT_TRUE(game.SetUserRecordValue(kMina, "free_sapphire", 150));
    me.free_sapphire = 150;
    // The total is a stored field and not worked out from the two pools, so it has to be brought
    // in line by hand.
    me.sapphire = me.free_sapphire + me.inapp_sapphire;
    ASSERT_TRUE(TapOn(current->objBtnProgress.Get()));
    ASSERT_TRUE(Tap("Popup/UIPopupCommonSpend/UIPopupNormal/grid/btnConfirm"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    ASSERT_EQ(Received("/v1/season_pass/cash").size(), 1u);
    EXPECT_EQ(me.free_sapphire, 50);
    // Paying completes level 2 but does not raise the level; that comes with the claim below,
    // which takes it to 3.
    EXPECT_EQ(DataManager::Instance().serverSeasonPassData->complete_yn, "Y");
    // Looked up again, because the page may have redrawn its cells after the answer.
    current = Row(*page, 2);
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->objBtnActive->ActiveSelf()) << "the cleared level is claimable";

    ASSERT_TRUE(TapOn(current->objBtnActive.Get()));
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    ASSERT_EQ(Received("/v1/season_pass").size(), 2u) << "the load, then the claim";
    // The load and the claim share a path, so the method tells them apart.
    EXPECT_EQ(Received("/v1/season_pass")[1].method, "POST");
    EXPECT_EQ(DataManager::Instance().serverSeasonPassData->level, 3);
    EXPECT_EQ(DataManager::Instance().serverSeasonPassData->new_mark_yn, "N");
    // The reward is sent by mail, so it is looked for in the mail store, under key 0.
    EXPECT_TRUE(DataManager::Instance().serverSystemMailItemDataDic.contains(0));
    EXPECT_EQ(Shown(page->lbLevel), "Lv.3");
    EXPECT_EQ(Row(*page, 2)->_state, UISeasonPassRewardSlot::eState::prev);
}

TEST_F(SeasonPassPage, WithoutQuestsItOpensOnTheRewardsAndThePremiumPurchaseReportsTheMail) {
    // Replaces the pass from SetUp with one at level 3, the last in the table, and without quests.
    UserTable("user_season_pass",
              R"([{"id": 1, "level": 3, "quest_cnt": 0, "complete_yn": "N", "new_mark_yn": "N"}])");
    ASSERT_TRUE(EnterLobby());
    UISeasonPass* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_tap, UISeasonPass::eTap::reward);
    ASSERT_TRUE(TapOn(page->objTapInactive[1]->Parent()));
    EXPECT_EQ(page->_tap, UISeasonPass::eTap::reward) << "the quest tab refuses";

    ASSERT_TRUE(TapOn(page->objBuyBtnNormal.Get()));
    auto* offer = Popup<UIPopupSeasonPassPurchase>();
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(offer->reuseGrid->MaxCellData(), 1) << "three levels' coins in one cell";
    // The three levels give 300 coins each, merged into one cell of 900.
    EXPECT_EQ(offer->reuseGrid->GetCellData<UISeasonPassCompactSlot::Cell>(0)->rewardInfo.Count, 900);
    // Called directly, which leaves out the store and its receipt. The purchase through both is
    // tested next.
    offer->OnPurchasedPremium();
    engine.RunFrames(2);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->season_pass_purchased_yn, "Y");
    EXPECT_TRUE(DataManager::Instance().serverSystemMailItemDataDic.contains(0))
        << "the premium rewards of levels 1 and 2 went to the mail box";
    EXPECT_TRUE(page->objBuyBtnPurchased->ActiveSelf());
    EXPECT_FALSE(page->objBuyBtnNormal->ActiveSelf());
}

TEST_F(SeasonPassPage, ThePremiumPassIsOwnedOnceTheServerVerifiedTheStoresReceipt) {
    // The row has to carry the id that the popup sells by; it appears as 4001 in the verify
    // request.
    Sell(UIPopupSeasonPassPurchase::kSeasonPassProductMapId, "season_pass_premium", 4);
    ASSERT_TRUE(EnterLobby());
    UISeasonPass* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapOn(page->objBuyBtnNormal.Get()));
    ASSERT_NE(Popup<UIPopupSeasonPassPurchase>(), nullptr);
    ASSERT_TRUE(Tap("Popup/UIPopupSeasonpassPurchase/UIPopupNormal/btnBuy"));
    // The offer closes once the purchase has gone through, so its absence is what to wait for.
    ASSERT_TRUE(RunUntil([] { return Popup<UIPopupSeasonPassPurchase>() == nullptr; }));
    ASSERT_TRUE(Settle());
    // One purchase must lead to one verification, or a receipt would be sent twice.
    ASSERT_EQ(Received("/v1/shop/inapp/verify").size(), 1u);
    EXPECT_EQ(BodyKey(Received("/v1/shop/inapp/verify")[0], "product_map_id"), "4001");
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->season_pass_purchased_yn, "Y");
    EXPECT_TRUE(page->objBuyBtnPurchased->ActiveSelf());
}

// The ambassador's pass is bought through the store and granted by the server's verification;
// a pass the server refuses (bought already this season) grants nothing and the offer stays.
TEST_F(SeasonPassPage, TheAmbassadorPassIsGrantedByTheVerificationAndARefusedOneGrantsNothing) {
    Sell(UIPopupSeasonPassPurchase::kAmbassadorPassProductMapId, "ambassador_pass_premium", 14);
    ASSERT_TRUE(EnterLobby());
    // Opens the offer in its ambassador form and taps buy. The result tells whether the tap
    // landed, not whether the purchase succeeded.
    const auto buy = [this] {
        UIManager::Instance().AddPopup(
            eUIPopup::UIPopupSeasonpassPurchase,
            Utils::ToParameter(UIPopupSeasonPassPurchase::ePopupState::AmbassadorPass));
        engine.RunFrames(2);
        return Tap("Popup/UIPopupSeasonpassPurchase/UIPopupNormal/btnBuy");
    };
    // Creates the value of the optional, which the next line dereferences.
    DataManager::Instance().ambassadorGetData.emplace();
    DataManager::Instance().ambassadorGetData->user_amb_data.pass_purchase_yn = "N";
    ASSERT_TRUE(buy());
    ASSERT_TRUE(RunUntil([] { return Popup<UIPopupSeasonPassPurchase>() == nullptr; }));
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Received("/v1/shop/inapp/verify").size(), 1u);
    EXPECT_EQ(BodyKey(Received("/v1/shop/inapp/verify")[0], "product_map_id"), "4002");
    EXPECT_EQ(DataManager::Instance().ambassadorGetData->user_amb_data.pass_purchase_yn, "Y");
    const boost::json::value season = game.UserValue(kMina, "amb_user_data");
    ASSERT_TRUE(season.is_object());
    EXPECT_EQ(season.at("pass_purchase_yn"), "Y") << "the server's season record holds the pass";

    // The client is set back as if it had not seen the grant: the server refuses a second pass.
    DataManager::Instance().ambassadorGetData->user_amb_data.pass_purchase_yn = "N";
    ASSERT_TRUE(buy());
    // Waits for the second request and not for the popup to close, as a refused purchase leaves
    // the offer open.
    ASSERT_TRUE(RunUntil([this] { return Received("/v1/shop/inapp/verify").size() == 2u; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(DataManager::Instance().ambassadorGetData->user_amb_data.pass_purchase_yn, "N");
    // Still two after settling: the refused verification is not sent again.
    EXPECT_EQ(Received("/v1/shop/inapp/verify").size(), 2u);
}

TEST_F(SeasonPassPage, TheSeasonsEndClosesTheOfferAndRefusesThePurchase) {
    ASSERT_TRUE(EnterLobby());
    UISeasonPass* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapOn(page->objBuyBtnNormal.Get()));
    ASSERT_NE(Popup<UIPopupSeasonPassPurchase>(), nullptr);
    // Exactly end_date, so the end itself already counts as closed.
    SetServerTime("2026-05-31 00:00:00");
    engine.RunFrames(3);
    EXPECT_EQ(Popup<UIPopupSeasonPassPurchase>(), nullptr);
    EXPECT_TRUE(page->_isSeasonClosed);
    EXPECT_TRUE(page->objBuyBtnInactive->ActiveSelf());
    EXPECT_TRUE(page->objInactive->ActiveSelf());
    // The inactive button still takes the tap, so it is the page that has to refuse to open the
    // offer.
    ASSERT_TRUE(TapOn(page->objBuyBtnInactive.Get()));
    EXPECT_EQ(Popup<UIPopupSeasonPassPurchase>(), nullptr);
}

}  // namespace
}  // namespace missiontest
