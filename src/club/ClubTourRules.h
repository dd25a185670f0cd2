#pragma once
// The stamp tour's and the club journey's rules, apart from their pages: the mission slots, the
// step display, the stamps a gift earns, the season ranking, the reward rows' marks, and the club
// chapter and stage cells' colours, labels and progress. Each reads only its arguments and the
// tables.

#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "player/state/club/ClubEventRecords.h"
#include "tables/TableManager.h"

namespace ClubTourRules {

// ---- the stamp tour ----
inline constexpr const char* GIVE_MAKING_KEY = "STAMPTOUR_GIVE_CATEGORY_KEY";
inline constexpr const char* GIVE_GETROUTE_KEY = "STAMPTOUR_GIVE_GETROUTE_KEY";
inline constexpr int kGiveMakingDefault = 0;
inline constexpr int kGiveRouteDefault = 5;  // the girls' stages and the shop
inline constexpr int kGiveSortOrder = 110;

// The slot of a mission's difficulty: hard 0, normal 1, easy 2; none for another difficulty.
std::optional<int> MissionSlotIndex(int difficulty);
// The mission of each slot for a season: a later row of a difficulty replaces an earlier one.
std::vector<int> SeasonMissionSlots(const tsl::ordered_map<int, TableManager::ClubStampTourMission>& missions,
                                    int seasonId);

struct StepDisplay {
    int level = 0;
    int current = 0;   // toward the next step, or beyond the last one
    int target = 0;
    float fill = 0.0f;  // a target of 0 (no repeat row) shows an empty bar
    int rewardId = 0;
    bool repeat = false;  // past the last step
    int nextReward = 0;
    int repeatReward = 0;
};
StepDisplay StepDisplayOf(const ServerStampTourData& tour,
                          const std::vector<TableManager::ClubStampTourStepReward>& steps);
// The coins a gift's points fly as: points / 10 rounded up.
int CoinCount(int points);

struct RankRow {
    int rank = 0;
    unsigned long long score = 0;
    ServerStampRankUserData user;
};
// The season ranking: highest points first (ties keep the answer's order), ranked from 1, the
// points to the nearest whole number (halves to even).
std::vector<RankRow> SeasonRanking(std::vector<ServerStampRankUserData> users);

// The mark of a reward row's rank: 0, 1, 2 for the first three, 3 for 4 to 10, 4 above.
int RankMark(int rank);

// ---- the club journey ----
// The chapter number's colour: four of their own, black for the others.
engine::Color ChapterTextColor(int chapterNum);
// "popup_contents_frame_" and the number.
std::string ChapterSpriteName(int chapterNum);
// The chapter cell's grey: 0 open and selected, 1 open, 2 locked, 0 for another state.
float ChapterSlotGrey(int state);
int ChapterSlotState(bool isOpen, bool isSelected);
// "club_tag_icon_" and the stage number in two digits.
std::string StageThemeIcon(int stageNum);

struct StageProgress {
    int point = 0;  // the stage's points, at most its clear points
    float fill = 0.0f;
    int percent = 0;  // the whole part
};
// A clear point of 0 shows the stage as full, never a division by 0.
StageProgress StageProgressOf(int point, int clearPoint);

}  // namespace ClubTourRules
