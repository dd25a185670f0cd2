// The auto play's count over loopback: a stage whose plays are limited never asks for more clears
// than it has plays, whatever count it is given (the largest count for none), an unlimited stage
// asks for the count given, and the plays held after the answer never go below 0.

#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "lobby/lobby_fixture.h"
#include "story/StoryTypes.h"
#include "story/UIPopupStageInfo.h"
#include "tutorial/TutorialAction.h"
#include "tutorial/TutorialManager2.h"

namespace {

using lobbytest::LobbyTest;
namespace json = boost::json;

class AutoPlay : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        TableManager& tables = TableManager::Instance();
        for (const auto& [chapterId, difficulty] : {std::pair{21100, 1}, std::pair{22100, 2}}) {
            StoryTables::ChapterData chapter;
            chapter.id = chapterId;
            chapter.chapter_num = 1;
            chapter.chapter_type = 1;
            chapter.difficulty = difficulty;
            chapter.require_heart = 5;
            tables.chapterDataDic[chapterId] = chapter;
            StoryTables::StageData stage;
            stage.id = chapterId + 1;
            stage.chapter_id = chapterId;
            stage.stage_num = 1;
            stage.stage_type = 1;
            tables.stageDataDic[stage.id] = stage;
        }
        tables.stageAutoPlayDataDic.clear();
        nettest::RegisterPage<nettest::RecordingPage>(eUIPage::UIChapter);
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIChapter), {});
        engine.RunFrames(1);
    }

    void Hold(int chapterId, int plays) {
        const int stageId = chapterId + 1;
        ServerStageData& held =
            DataManager::Instance().serverJourneyData.userChapterDataDic[chapterId].stageDataDic[stageId];
        held.stage_id = stageId;
        held.play_cnt = plays;
        held.best_clear_star = 3;
        held.is_open = "Y";
        game.SetUserTable(nettest::kMina, "user_stage",
                          json::array{json::object{{"chapter_id", chapterId},
                                                   {"stage_id", stageId},
                                                   {"is_open", "Y"},
                                                   {"best_clear_star", 3},
                                                   {"play_cnt", plays}}});
        DataManager::Instance().m_cMyInfo->heart = 50;
        game.SetUserRecordValue(nettest::kMina, "heart", 50);
    }
};

TEST_F(AutoPlay, ALimitedStageAsksForNoMoreClearsThanItHasPlays) {
    struct Case {
        int chapter;
        int plays;
        int asked;
        const char* sent;
        int playsAfter;
    };
    const Case cases[] = {
        {22100, 2, 7, "2", 0},    // a count beyond the plays
        {22100, 3, 0, "3", 0},    // none: the largest, the plays bound it
        {22100, 2, -4, "2", 0},   // a negative count reads as none
        {22100, 4, 1, "1", 3},
        {21100, 0, 7, "7", 0},    // plays are not counted on a normal stage
        {21100, 0, 0, "10", 0},   // the largest the hearts pay for
    };
    for (const Case& c : cases) {
        Hold(c.chapter, c.plays);
        UIManager::Instance().AddPopup(
            eUIPopup::UIPopupStageInfo,
            Utils::ToParameter(eChapterState::Journey, c.chapter, c.chapter + 1), true);
        engine.RunFrames(2);
        auto* info = UIManager::Instance().GetCurrentPopupInstance<UIPopupStageInfo>();
        ASSERT_NE(info, nullptr);
        const size_t before = Received("/v1/stage/auto").size();
        // The count an auto-play result's "again" hands back to the popup.
        info->OnClickAutoButton(c.asked);
        ASSERT_TRUE(Settle());
        engine.RunFrames(2);
        const auto sent = Received("/v1/stage/auto");
        ASSERT_EQ(sent.size(), before + 1) << c.plays << " plays, " << c.asked << " asked";
        EXPECT_EQ(nettest::BodyOf(sent.back()).at("play_cnt").as_string(), c.sent)
            << c.plays << " plays, " << c.asked << " asked";
        const ServerStageData& held = DataManager::Instance()
                                          .serverJourneyData.userChapterDataDic[c.chapter]
                                          .stageDataDic[c.chapter + 1];
        EXPECT_EQ(held.play_cnt, c.playsAfter) << c.plays << " plays, " << c.asked << " asked";
        UIManager::Instance().RemovePopup();
        engine.RunFrames(2);
    }
}

// The clears' new wears carry their owned records' ids, the bonus soul joins the items once, and
// the hearts' refill time and full notice follow the answer.
TEST_F(AutoPlay, TheAnswerStoresTheWearRecordIdsTheBonusSoulAndTheHeartRefill) {
    constexpr int kWear = 501;
    constexpr int kSoul = 3001;
    Hold(22100, 4);
    // A heart maximum of 200 at every level the answer may give.
    for (int level = 0; level <= 100; ++level) {
        TableManager::Instance().heartRechargeDataDic[level].heart_cnt = 200;
    }
    DataManager::Instance().m_cMyInfo->heart = 20;
    // The next heart is not due yet: no refill runs while the answer is applied.
    DataManager::Instance().m_cMyInfo->heart_refill_time = TimeManager::Instance().presentServerTime().AddSeconds(200);
    game.SetUserRecordValue(nettest::kMina, "heart", 20);
    game.SetUserValue(nettest::kMina, "stage_auto_grants",
                      json::parse(R"({"22101": {"star3_wears": [501], "bonus_soul": 3001}})"));
    std::vector<std::optional<float>> notices;
    auto heard = PlayerData::HeartsFullIn().Connect(
        [&notices](std::optional<float> seconds) { notices.push_back(seconds); });
    UIManager::Instance().AddPopup(eUIPopup::UIPopupStageInfo,
                                   Utils::ToParameter(eChapterState::Journey, 22100, 22101), true);
    engine.RunFrames(2);
    auto* info = UIManager::Instance().GetCurrentPopupInstance<UIPopupStageInfo>();
    ASSERT_NE(info, nullptr);
    info->OnClickAutoButton(2);
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);

    const DataManager& data = DataManager::Instance();
    ASSERT_TRUE(data.ServerWearDataDict.contains(kWear));
    EXPECT_GT(data.ServerWearDataDict.at(kWear).id, 0u) << "the wear keeps its record's id";
    EXPECT_EQ(data.GetHaveItemCount(kSoul), 2);
    const auto& held = data.serverJourneyData.userChapterDataDic.at(22100).stageDataDic.at(22101);
    EXPECT_EQ(held.bonus_soul_cnt, 2);
    EXPECT_EQ(data.m_cMyInfo->heart_remain_time, 300);
    const auto untilRefill = data.m_cMyInfo->heart_refill_time - TimeManager::Instance().presentServerTime();
    EXPECT_NEAR(DateTime::TotalSeconds(untilRefill), 300.0, 2.0);
    const GameManager& gm = GameManager::Instance();
    const int hearts = data.m_cMyInfo->heart;
    ASSERT_LT(hearts, gm.maxHeartCount);
    ASSERT_FALSE(notices.empty());
    ASSERT_TRUE(notices.back().has_value()) << "hearts below the maximum schedule the full notice";
    EXPECT_FLOAT_EQ(*notices.back(), static_cast<float>(300 + gm.heartRemainTime * (gm.maxHeartCount - hearts - 1)));
}

// While tutorial 19 plays, its item is moved to the front of the stage's rewards, never listed
// twice; the coins stay a line of their own.
TEST_F(AutoPlay, Tutorial19PutsItsItemFirstInTheStagesRewards) {
    TableManager& tables = TableManager::Instance();
    TableManager::RewardData reward;
    reward.id = 880;
    reward.coin = 500;
    reward.item_id = 12001;
    tables.rewardDataDic[880] = reward;
    TableManager::RewardData other;
    other.id = 881;
    other.item_id = 3001;
    tables.rewardDataDic[881] = other;
    const auto rewardsOf = [this](int rewardId) {
        TableManager::Instance().stageDataDic[21101].reward_id = rewardId;
        Hold(21100, 1);
        UIManager::Instance().AddPopup(eUIPopup::UIPopupStageInfo,
                                       Utils::ToParameter(eChapterState::Journey, 21100, 21101), true);
        engine.RunFrames(2);
        std::vector<int> ids;
        if (auto* info = UIManager::Instance().GetCurrentPopupInstance<UIPopupStageInfo>()) {
            for (const RewardInfo& shown : info->shownRewards) {
                ids.push_back(shown.Id);
            }
        }
        UIManager::Instance().RemovePopup();
        engine.RunFrames(2);
        return ids;
    };
    EXPECT_EQ(rewardsOf(880), (std::vector<int>{12001, 500})) << "the item, then the coins";
    TutorialManager2::Instance().SetTutorialPlaying(true);
    TutorialAction::sTutorialId = 19;
    EXPECT_EQ(rewardsOf(880), (std::vector<int>{12001, 500})) << "moved, not doubled";
    EXPECT_EQ(rewardsOf(881), (std::vector<int>{12001, 3001}));
    TutorialAction::sTutorialId = -1;
    TutorialManager2::Instance().SetTutorialPlaying(false);
}

}  // namespace
