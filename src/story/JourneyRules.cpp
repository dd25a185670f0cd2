/*
 * Answers questions about chapters and stages by joining the static tables with the player's
 * journey records. Small lookups return a pointer to the entry or null, and the rules built on
 * them turn a missing chapter, stage or record into false or 0. The crown checks share one
 * counting helper and differ in which stages they admit and how they compare the count.
 * AutoPlayCount and RankByScore work purely on their arguments, and the latter writes the places
 * into the caller's list.
 */
#include "story/JourneyRules.h"

#include <algorithm>
#include <cmath>

#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace JourneyRules {
namespace {

constexpr int kJourneyType = 1;
constexpr int kNormalDifficulty = 1;
constexpr int kSubStageType = 2;
constexpr int kMaxAutoPlay = 10;
constexpr int kCoinForce = 1;

// Points at the table's own entry rather than a copy; null for an unknown id, so test it before
// reading.
const StoryTables::ChapterData* Chapter(int chapterId) {
    const auto& chapters = TableManager::Instance().chapterDataDic;
    const auto found = chapters.find(chapterId);
    return found != chapters.end() ? &found->second : nullptr;
}

const StoryTables::StageData* Stage(int stageId) {
    const auto& stages = TableManager::Instance().stageDataDic;
    const auto found = stages.find(stageId);
    return found != stages.end() ? &found->second : nullptr;
}

// Null means the player has no record of the chapter, which can happen for a chapter the table
// does know.
const ServerUserChapterData* Record(int chapterId) {
    const auto& chapters = DataManager::Instance().serverJourneyData.userChapterDataDic;
    const auto found = chapters.find(chapterId);
    return found != chapters.end() ? &found->second : nullptr;
}

// The first journey chapter of normal difficulty with that number, in table order.
const StoryTables::ChapterData* NormalJourneyChapter(int chapterNum) {
    for (const auto& [id, row] : TableManager::Instance().chapterDataDic) {
        if (row.chapter_type == kJourneyType && row.difficulty == kNormalDifficulty &&
            row.chapter_num == chapterNum) {
            return &row;
        }
    }
    return nullptr;
}

// The chapter's stage records with a crown whose stage passes `counts`.
template <class Counts>
int CrownedStages(int chapterId, Counts counts) {
    // Counts stages, not crowns: a stage with best_clear_star 3 adds one, the same as a stage with
    // 1. A recorded stage that the stage table lacks is skipped, because `counts` needs its row.
    const ServerUserChapterData* record = Record(chapterId);
    if (record == nullptr) {
        return 0;
    }
    int crowned = 0;
    for (const auto& [stageId, stage] : record->stageDataDic) {
        const StoryTables::StageData* row = Stage(stageId);
        if (row != nullptr && counts(*row) && stage.best_clear_star > 0) {
            ++crowned;
        }
    }
    return crowned;
}

}  // namespace

bool HasChapterData(int chapterId) {
    const auto& chapters = DataManager::Instance().serverJourneyData.userChapterDataDic;
    const auto chapter = chapters.find(chapterId);
    if (chapter == chapters.end()) {
        return false;
    }
    // Sub stage records are left out of the comparison. With current_stage_num 5, four main
    // records and two sub records still give false, since 4 < 5.
    int mainStages = 0;
    for (const auto& [stageId, stage] : chapter->second.stageDataDic) {
        const StoryTables::StageData* row = Stage(stageId);
        if (row != nullptr && row->stage_type == StoryTables::StageData::kMainStageType) {
            ++mainStages;
        }
    }
    return mainStages >= chapter->second.current_stage_num;
}

std::optional<StoryTables::EventJourneyData> GetCurrChapterEvent(int eventType) {
    std::optional<StoryTables::EventJourneyData> running;
    for (const auto& [id, row] : TableManager::Instance().eventJourneyDataDic) {
        if (row.event_type == eventType && row.isPlaySeason()) {
            running = row;  // the last such row in table order
        }
    }
    return running;
}

int FindNeighbourChapter(int chapterId, int step) {
    const StoryTables::ChapterData* chapter = Chapter(chapterId);
    if (chapter == nullptr) {
        return 0;
    }
    // The step may be negative: from chapter_num 4, a step of -1 looks for 3. Since 0 stands for
    // no neighbour, HasNextChapter relies on chapter ids being nonzero.
    for (const auto& [id, row] : TableManager::Instance().chapterDataDic) {
        if (row.chapter_num == chapter->chapter_num + step &&
            row.difficulty == chapter->difficulty && row.chapter_type == chapter->chapter_type) {
            return id;
        }
    }
    return 0;
}

bool HasNextChapter(int chapterId) { return FindNeighbourChapter(chapterId, 1) != 0; }

bool CheckChapterAllClear(int chapterId) {
    const StoryTables::ChapterData* chapter = Chapter(chapterId);
    if (chapter == nullptr) {
        return false;
    }
    // Excludes sub stages instead of asking for main ones, so a crowned stage of a third type
    // counts here but not in CheckNormalStageAllClear.
    const int crowned = CrownedStages(
        chapterId, [](const StoryTables::StageData& row) { return row.stage_type != kSubStageType; });
    return crowned >= chapter->num_of_stage;
}

bool CheckNormalStageAllClear(int chapterId) {
    const StoryTables::ChapterData* chapter = Chapter(chapterId);
    if (chapter == nullptr) {
        return false;
    }
    const int crowned = CrownedStages(chapterId, [](const StoryTables::StageData& row) {
        return row.stage_type == StoryTables::StageData::kMainStageType;
    });
    return crowned == chapter->num_of_stage;
}

bool CheckGirlChapterStageClear(int chapterNum) {
    const StoryTables::ChapterData* normal = NormalJourneyChapter(chapterNum);
    if (normal == nullptr) {
        return false;
    }
    // Reads the badge count kept on the chapter record; the stage records are not walked.
    const ServerUserChapterData* record = Record(normal->id);
    return record != nullptr && record->badges > 0;
}

bool CheckGirlChapterClear(int chapterId) {
    const StoryTables::ChapterData* chapter = Chapter(chapterId);
    if (chapter == nullptr) {
        return false;
    }
    // Decided before the player's records are read, so a normal chapter passes even when the
    // player has no record of it.
    if (chapter->difficulty == kNormalDifficulty) {
        return true;
    }
    const StoryTables::ChapterData* normal = NormalJourneyChapter(chapter->chapter_num);
    if (normal == nullptr) {
        return false;
    }
    const ServerUserChapterData* record = Record(normal->id);
    return record != nullptr && record->cleared_yn == "Y";
}

// Takes a stage of any type, since the given stage supplies just its chapter and number. For
// stage_num 3 the loop looks for the row numbered 2 in that chapter's list, then for a crown in
// the player's record of it.
bool CheckBeforeStageClear(int stageId) {
    const StoryTables::StageData* stage = Stage(stageId);
    if (stage == nullptr) {
        return false;
    }
    const auto& lists = TableManager::Instance().normalStageDataDic();
    const auto list = lists.find(stage->chapter_id);
    const ServerUserChapterData* record = Record(stage->chapter_id);
    if (list == lists.end() || record == nullptr) {
        return false;
    }
    for (const StoryTables::StageData& before : list->second) {
        if (before.stage_num == stage->stage_num - 1) {
            const auto held = record->stageDataDic.find(before.id);
            return held != record->stageDataDic.end() && held->second.best_clear_star > 0;
        }
    }
    return false;
}

int AutoPlayCount(int hearts, int requireHeart, bool limitedStage, int playsLeft) {
    // Whole clears only: 47 hearts at 5 each give 9, and 60 give 12, which the clamp lowers to 10.
    // The test on requireHeart also prevents a division by zero. With 3 plays left on a limited
    // stage, both cases end at 3.
    int count = requireHeart > 0 ? hearts / requireHeart : 0;
    count = std::clamp(count, 0, kMaxAutoPlay);
    if (limitedStage) {
        count = std::min(count, std::max(playsLeft, 0));
    }
    return count;
}

void RankByScore(std::vector<StageInfoRankSlotData>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        // Compares with the line directly above and copies its finished rank, so the list has to
        // be walked from the front and already be sorted. Scores 500, 400, 400, 400, 300 get 1, 2,
        // 2, 2, 5.
        if (i > 0 && list[i].score == list[i - 1].score) {
            list[i].rank = list[i - 1].rank;
        } else {
            list[i].rank = static_cast<int>(i) + 1;
        }
    }
}

int StageCoinMultiplyValue() {
    const TableManager& tables = TableManager::Instance();
    for (const auto& [id, girl] : tables.girlTempleStageDic) {
        // The first girl of this force settles the answer: once past this test, each path returns,
        // so later girls of the same force are not considered.
        if (girl.force_id != kCoinForce) {
            continue;
        }
        const auto& records = DataManager::Instance().serverTempleGirlDataDic;
        const auto record = records.find(id);
        if (record == records.end() || !record->second.is_open) {
            return 0;
        }
        const auto force = tables.girlTempleForceDic.find(kCoinForce);
        if (force == tables.girlTempleForceDic.end()) {
            return 0;
        }
        const auto level = force->second.find(record->second.level);
        if (level == force->second.end()) {
            return 0;
        }
        // A multiplier of 1.25 gives 25, and 1.125 gives 12.5, which becomes 12 in the default
        // rounding mode. Rounding instead of truncating keeps a float product just under a whole
        // number from losing a percent.
        const float percent = level->second.multiply_value * 100.0f - 100.0f;
        return static_cast<int>(std::nearbyint(percent));
    }
    return 0;
}

}  // namespace JourneyRules
