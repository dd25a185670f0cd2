#pragma once
// The journey's rules that the chapter map, its popups, the navigation hub and the contest all
// ask: whether a chapter has a next one, whether its stages are all crowned, the stage a start
// or an auto play may run, the ranking of a stage's list. They read the chapter and stage tables
// and the player's journey records and change nothing.

#include <optional>
#include <vector>

#include "player/ServerJourneyData.h"
#include "tables/StoryTables.h"

namespace JourneyRules {

// The player's record of the chapter holds as many main stages as its current stage number, so
// the map can be drawn from the cache.
bool HasChapterData(int chapterId);
// The last event-journey row in table order of that event type whose season is running.
std::optional<StoryTables::EventJourneyData> GetCurrChapterEvent(int eventType);

// Some chapter row has `chapter_num` one higher with the same difficulty and chapter type.
bool HasNextChapter(int chapterId);
// The chapter's stage records whose stage is no sub stage (`stage_type` other than 2) and that
// hold a crown number at least the chapter's `num_of_stage`.
bool CheckChapterAllClear(int chapterId);
// The first journey chapter row (type 1, difficulty 1) of that number has earned a crown.
bool CheckGirlChapterStageClear(int chapterNum);
// The main stage one number lower in the same chapter holds a crown; false for stage 1, an
// unknown stage and a missing record.
bool CheckBeforeStageClear(int stageId);
// The chapter's main-stage records with a crown number exactly its `num_of_stage`.
bool CheckNormalStageAllClear(int chapterId);
// The first journey chapter row (type 1, difficulty 1) of the same number as a chapter of
// another difficulty is cleared; a difficulty-1 chapter passes.
bool CheckGirlChapterClear(int chapterId);
// The first chapter row in table order with `chapter_num` + `step`, the same difficulty and
// type; 0 for none.
int FindNeighbourChapter(int chapterId, int step);

// The largest number of clears one auto play may ask for: hearts / hearts per clear (0 when the
// chapter costs none), at most 10, and on a limited stage at most the plays left (never below 0).
int AutoPlayCount(int hearts, int requireHeart, bool limitedStage, int playsLeft);

// Standard competition ranking of a list already sorted by score, highest first: equal scores
// share the place of the first of them (900, 900, 700 rank 1, 1, 3).
void RankByScore(std::vector<StageInfoRankSlotData>& list);

// The temple force's coin bonus in percent: (multiplier × 100 − 100), halves to even; 0 without
// an open temple girl of force 1.
int StageCoinMultiplyValue();

}  // namespace JourneyRules
