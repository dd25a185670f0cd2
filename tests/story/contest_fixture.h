#pragma once
// The contest tests: Mina signed in against the stand-in with a chapter of two stages open to
// her (the second judged by tags), the tables the contest reads, and the road from the dress
// room's start button through the contest page, played on the engine's manual clock.

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "dressroom/UIDressRoom.h"
#include "engine/device_clock.h"
#include "lobby/lobby_fixture.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "story/contest/UIContest.h"
#include "tables/TableManager.h"

namespace contesttest {

using lobbytest::kMina;

// Stage ids are this id plus the stage's number. SetUp relies on it to work out stage_num, so
// 21102 becomes stage 2.
inline constexpr int kChapter = 21100;
inline constexpr int kStage = 21101;     // judged by the rounds
inline constexpr int kTagStage = 21102;  // judged by tags too
inline constexpr int kBlouse = 501;      // carries the tag type 7
inline constexpr int kSkirt = 601;

class ContestTest : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        TableManager& tables = TableManager::Instance();
        StoryTables::ChapterData chapter;
        chapter.id = kChapter;
        chapter.chapter_num = 1;
        chapter.chapter_type = 1;
        chapter.difficulty = 1;
        chapter.require_heart = 5;
        tables.chapterDataDic[kChapter] = chapter;
        for (const int id : {kStage, kTagStage}) {
            StoryTables::StageData stage;
            stage.id = id;
            stage.chapter_id = kChapter;
            stage.stage_num = id - kChapter;
            stage.stage_type = 1;
            // The three limits rise from 500 over 700 to 900, and both stages share them.
            stage.star1_point = 500;
            stage.star2_point = 700;
            stage.star3_point = 900;
            // The clear type is the one field, besides id and number, in which the two stages
            // differ.
            stage.clear_type = id == kTagStage ? 2 : 1;
            tables.stageDataDic[id] = stage;
        }
        // Levels on the stand-in's curve; reaching level 2 grants five hearts.
        tables.levelDataDic.clear();
        for (int level = 1; level <= 4; ++level) {
            TableManager::LevelData row;
            row.level = level;
            // The need doubles with each level, and total_exp is the sum of the levels below. For
            // level 3 that is 100 << 2 = 400 required and 100 * (4 - 1) = 300 in total, which is
            // the 100 of level 1 plus the 200 of level 2.
            row.required_exp = 100 << (level - 1);
            row.total_exp = 100 * ((1 << (level - 1)) - 1);
            // Level 2 points to reward 1, the five hearts added below, and level 1 to id 0. The
            // ids 2 and 3 of the upper levels get no reward row here.
            row.reward_id = level - 1;
            tables.levelDataDic[level] = row;
        }
        TableManager::RewardData hearts;
        hearts.id = 1;
        hearts.heart = 5;
        tables.rewardDataDic[1] = hearts;
        for (const auto& [id, type] : {std::pair{kBlouse, 2}, std::pair{kSkirt, 3}}) {
            TableManager::WearData wear;
            wear.id = id;
            wear.type = type;
            // The blouse gets rank 3 and the skirt rank 1, so the two pieces differ in rank as
            // well as in type.
            wear.rank = id == kBlouse ? 3 : 1;
            tables.wearDataDic[id] = wear;
        }
        SetTexts({{"stage_jang_3star", "A perfect look!"}, {"stage_jang_2star", "Two crowns!"}, {"stage_jang_fail", "Next time, then."},
                  {"txt_stage_exit_popup2", "Leave the contest?"}, {"common_noti", "Notice"}});

        // The stand-in: Mina at level 1 with hearts, the chapter's first stage open.
        game.SetUserRecordValue(kMina, "level", 1);
        // 60 of the 100 needed for level 2, so a gain of 40 or more lifts the player a level.
        game.SetUserRecordValue(kMina, "total_exp", 60);
        game.SetUserRecordValue(kMina, "current_exp", 60);
        game.SetUserRecordValue(kMina, "target_exp", 100);
        game.SetUserRecordValue(kMina, "heart", 20);
        game.SetUserRecordValue(kMina, "coin", 1000);
        game.SetUserValue(kMina, "user_chapter_data",
                          boost::json::array{{{"chapter_id", kChapter}, {"chapter_num", 1},
                                              {"chapter_type", 1}, {"current_stage_num", 1},
                                              {"is_open", "Y"}, {"cleared_yn", "N"}}});
        game.SetUserTable(kMina, "user_stage",
                          boost::json::array{{{"chapter_id", kChapter}, {"stage_id", kStage},
                                              {"is_open", "Y"}, {"play_cnt", 5}},
                                             {{"chapter_id", kChapter}, {"stage_id", kTagStage},
                                              {"is_open", "Y"}, {"play_cnt", 5}}});
        PlayerData& me = *DataManager::Instance().m_cMyInfo;
        me.level = 1;
        me.total_exp = 60;
        me.current_exp = 60;
        me.target_exp = 100;
        me.heart = 20;
        me.coin = 1000;
        ServerUserChapterData record;
        record.chapter_id = kChapter;
        record.is_open = "Y";
        for (const int id : {kStage, kTagStage}) {
            ServerStageData stage;
            stage.stage_id = id;
            stage.is_open = "Y";
            stage.play_cnt = 5;
            record.stageDataDic[id] = stage;
        }
        // The record is complete, with both stages keyed by their ids, before it is stored.
        // StartStage reads its stage from here.
        DataManager::Instance().serverJourneyData.userChapterDataDic[kChapter] = record;
        // Comes last because everything above must be in place when the lobby opens. A failure
        // here is fatal, so the test body is skipped.
        ASSERT_TRUE(EnterLobby());
    }

    void TearDown() override {
        // Drops the clock override before the base class tears down, so a time set by one test
        // does not reach the next.
        engine::DeviceClock::ClearOverride();
        LobbyTest::TearDown();
    }

    void SetRule(boost::json::object rule) { game.SetUserValue(kMina, "contest_rule", std::move(rule)); }

    // Opens the dress room as the front story does, puts the look on and taps the start.
    bool StartStage(int stageId, const tsl::ordered_map<eWearType, int>& look) {
        // Takes a copy, so the dress room gets the stage as it stood at this moment.
        ServerStageData stage = DataManager::Instance().serverJourneyData.userChapterDataDic[kChapter].stageDataDic[stageId];
        // The chapter page is opened first and given frames to settle, so the dress room opens on
        // top of it.
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIChapter), Utils::ToParameter(false, kChapter));
        engine.RunFrames(2);
        UIManager::Instance().AddUIBaseInfo(
            UIBaseInfo::Make(eUIPage::UIDressRoom),
            Utils::ToParameter(eUIPage::UIJourney, std::vector<TableManager::StoryData>{}, stage));
        engine.RunFrames(3);
        if (!Settle()) {
            return false;
        }
        auto& worn = DataManager::Instance().wearCurrentDic;
        for (auto entry = worn.begin(); entry != worn.end(); ++entry) {
            // Slots are set to 0 instead of being erased, so the entries and their order stay. In
            // this map type values can be changed only through value(), because the iterator
            // otherwise gives const access.
            entry.value() = 0;
        }
        for (const auto& [slot, id] : look) {
            worn[slot] = id;
        }
        // Counted right before the tap, so the requests made while the pages opened are left out
        // of SentSinceStart.
        from_ = ReceivedCount();
        return Tap("Page/UIDressRoom/bottomUI/btnJourney");
    }

    static UIContest* Contest() { return UIManager::Instance().GetCurrentPageInstance<UIContest>(); }
    // Searches the whole list of steps, so a step that has already passed still counts. While
    // another page is current there is no contest and the answer is false, which lets PlayTo start
    // polling before the contest page is up.
    static bool HasStep(const std::string& step) {
        const UIContest* contest = Contest();
        if (contest == nullptr) {
            return false;
        }
        const auto& steps = contest->Steps();
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }
    bool PlayTo(const std::string& step, double seconds = 60.0) {
        return RunUntil([step] { return HasStep(step); }, support::Patience::Clock(seconds));
    }
    // The game requests since the start was tapped.
    std::vector<std::string> SentSinceStart() const { return Sent(from_); }

    size_t from_ = 0;
};

}  // namespace contesttest
