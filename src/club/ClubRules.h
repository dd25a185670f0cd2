#pragma once
// The club's rules, apart from the pages that show them: joining again after leaving, names,
// the member order and rank changes, the experience and mood bars, the mascot's gifts and
// emotion, the week's end, the weekly reward, the activity level and the item-ticket range.
// Each reads only its arguments and the tables, so the pages, the benchmarks and the tests share
// one version of each.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "engine/math.h"
#include "player/state/club/ClubRecords.h"
#include "tables/TableManager.h"

namespace ClubRules {

// ---- joining ----
// The written form of a leaver's penalty end, on either side: culture-free.
inline constexpr const char* kPenaltyFormat = "yyyy-MM-dd HH:mm:ss";

// The hours the rejoin notice shows while the penalty still runs at `now` (an end equal to now
// still blocks), or none when the player may join. Whole hours left, rounded down, plus one: 25 h
// left shows 26, a few minutes show 1.
std::optional<int> RejoinWaitHours(const DateTime& penaltyEnd, const DateTime& now);
std::optional<int> RejoinWaitHours(const std::optional<ServerUserClubLeaver>& leaver,
                                   const DateTime& now);
// The leaving record the client writes when its master deletes the club.
ServerUserClubLeaver MakeLeaver(const DateTime& now, int penaltySeconds);
// Whole hours of the penalty, as the leave and delete warnings show it.
int PenaltyHours(int penaltySeconds);

// ---- members ----
inline constexpr int kSubMasterMax = 2;

// The member list's orders: every order puts the higher rank first; within a rank, points
// (highest first unless `downSort`) or the last login (most recent first unless `downSort`).
// Logins are parsed once; ties fall back on the user id, so the order is total and stable.
void SortMembers(std::vector<ServerClubMemeberData>& members, bool isPointSort, bool downSort);
int CountSubMasters(const std::vector<ServerClubMemeberData>& members);
bool CanAppointSubMaster(const std::vector<ServerClubMemeberData>& members);
// Master or sub-master.
bool IsManager(int memberType);

// ---- the club home's experience ----
struct ExpBar {
    float fill = 0.0f;  // 0..1
    int current = 0;
    int required = 0;
};
// Below the last level: the current exp over the next level's required exp (a missing row or a
// requirement of 0 shows an empty bar, never a division by 0); at the last level a full bar over
// the last row's requirement.
ExpBar ClubExpBar(const ServerClubData& club, const tsl::ordered_map<int, TableManager::ClubLevelData>& levels);

// ---- the mascot ----
// What today's next gift costs.
int GiftCost(const TableManager::ClubData& rules, int giftsToday);
bool GiftAvailable(const TableManager::ClubData& rules, int giftsToday);
// The emotion object shown (0 to 3), or none: before today's care 0; after it 1 for moods 0 to 3,
// 2 for 4, 3 for 5.
std::optional<int> Emotion(bool cared, int moodLevel);
struct MoodBar {
    bool found = false;  // the mood table holds the level
    bool top = false;
    int next = 0;        // the next level's number, 0 at the top
    int current = 0;
    int target = 0;
    float fill = 0.0f;
};
// A target of 0 gives an empty bar.
MoodBar ClubMoodBar(const ServerClubData& club,
                    const tsl::ordered_map<int, TableManager::ClubMoodLevel>& moods);

// ---- the week and its rewards ----
// Next Monday 00:00 after `now` (a Monday counts a whole week ahead).
DateTime WeekEnd(const DateTime& now);
bool WeeklyRewardClaimable(std::string_view rewardedYN, const ServerClubData& club,
                           const TableManager::ClubRankDetail& detail);
// "club_ranking_current_1" .. "_4" and "_11".
std::string RankTextKey(int rank);
// Up to a billion with digit grouping, above it the whole billions and "B".
std::string ActivityScoreToString(std::uint64_t score);

// The level of the last activity row before the first whose total exp exceeds the points; 0 when
// the first already does.
int ActivityLevel(int weeklyActivityPoint,
                  const tsl::ordered_map<int, TableManager::ClubActivity>& rows);
struct ActivityProgress {
    int level = 0;
    int top = 0;
    std::int64_t progress = 0;
    int need = 0;
    bool over = false;  // at the top level: the figure takes the over-colour
    float fill = 0.0f;
};
ActivityProgress ClubActivityProgress(int weeklyActivityPoint,
                                      const tsl::ordered_map<int, TableManager::ClubActivity>& rows);

// An item ticket shown as one of its items: the last item row's item, the smallest count (0 as
// soon as a row gives no item) and the largest.
struct TicketRange {
    int itemId = 0;
    int low = 0;
    int high = 0;
};
TicketRange ItemTicketRange(const std::vector<TableManager::ItemTicketData>& rows);

// ---- the board ----
// The text of a club record line (an unknown kind gives "").
std::string BoardRecordText(const ServerBoardData& line, int clubMascotId);
// URL escaping with spaces as %20.
std::string EscapeURL(std::string_view text);

}  // namespace ClubRules
