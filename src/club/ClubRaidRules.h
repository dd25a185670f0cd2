#pragma once
// The club raid's rules, apart from its pages: which try's referees the ready page previews,
// the referees of a try, the moods and their multipliers, the bonus conditions' texts, the
// playback's sums and count-ups, the score tiers and the weekly reward level. Each reads only its
// arguments and the tables, so the pages, the benchmark and the tests share one version of each.

#include <optional>
#include <string>
#include <vector>

#include "club/ClubRules.h"
#include "player/state/club/ClubEventRecords.h"
#include "player/OwnedWearFilters.h"
#include "tables/TableManager.h"

namespace ClubRaidRules {

// The one try a day the raid gives before any recharge.
inline constexpr int kTryMax = 1;
inline constexpr int kRefereeCount = 3;

// ---- the try previewed ----
// The try the ready page previews: recharges - tries left + 2, at most the day's last
// (`maxSequence`, the largest trial sequence of the day's referees, 0 for none), and 2 when that
// falls below 1 (so an empty day previews 2).
int PreviewSequence(int tryCnt, int rechargeCnt, int maxSequence);

// The largest trial sequence of the day's referees; 0 for none.
int MaxSequence(const tsl::ordered_map<int, ServerClubBossData>& referees);
// The referees of try `sequence`, in the order the server listed them.
std::vector<ServerClubBossData> RefereesOf(const tsl::ordered_map<int, ServerClubBossData>& referees,
                                           int sequence);

// The raid ranking of a club's members: waiting members left out, the rest by raid points,
// highest first (equal points keep the answer's order), ranked from 1.
struct RankedMember {
    ServerClubMemeberData member;
    int rank = 0;
};
std::vector<RankedMember> RaidRanking(const std::vector<ServerClubMemeberData>& members);

// ---- moods ----
// 0.8, 1.2, 1.5, 2 for upset, normal, smile, fantastic; none for another value.
std::optional<double> FeelingMagnification(int feeling);
// The icon (0..3) a mood lights: 4 - mood; none outside 1..4.
std::optional<int> FeelingIcon(int feeling);
// A multiplier as the cards write it: "0.8", "1.2", "2".
std::string DecimalText(double value);

// ---- bonus conditions ----
// "club_star_audition_bonus_positive_{type}" above 1, else the negative key.
std::string BonusTextKey(const TableManager::ClubBossAddon& addon);
// The condition's text: the key's text filled by its type (an unknown type: unfilled).
std::string BonusText(const TableManager::ClubBossAddon& addon);

// The owned wears that meet a condition; none for a kind outside 1..10.
std::optional<OwnedWearFilters::WearList> OwnedWearsMeeting(const TableManager::ClubBossAddon& addon);

// ---- the playback ----
// The play answer fits the try's three referees: one result and one bonus list each, and each
// referee's attribute list (null: the table has none) holds at least three rows. A short answer
// is unreadable: the page plays nothing of it.
bool PlaybackReadable(const std::vector<ServerClubBossContestData>& results,
                      const std::vector<std::vector<int>>& bonuses,
                      const std::vector<const std::vector<TableManager::ClubBossAttribute>*>& attributeLists);
// A referee's points for one attribute (0 when the answer holds none for it).
int AttributePoints(const ServerClubBossContestData& result, int attributeId);
// The training bonus of a try: the results' training points together.
int TrainingBonus(const std::vector<ServerClubBossContestData>& results);
// A count-up's value after `elapsed` of `seconds`, to the nearest whole number (halves to even).
int CountUp(int from, int to, double elapsed, double seconds);

// ---- tiers and the weekly level ----
// The first tier row (file order) whose range holds `score`, both ends included; none when none.
std::optional<TableManager::ClubBossPointReward> PointTier(
    const tsl::ordered_map<int, TableManager::ClubBossPointReward>& tiers, int score);
// The tier icon of tiers 1 to 4 ("club_star_audition_rank_c_middle" .. "_s_middle"), else "".
std::string TierIconName(int tierId);
// The tier icon a score reaches ("" when none).
std::string PointTierIconName(const tsl::ordered_map<int, TableManager::ClubBossPointReward>& tiers,
                              int score);
// An item ticket of a package row shown as one of its items with its count range.
ClubRules::TicketRange PackageTicketRange(const TableManager::RewardPackageData& row);
// The weekly level the reward list opens at: the first level whose total reaches the week's
// score, else the last level.
int WeeklyLevelToShow(const tsl::ordered_map<int, TableManager::ClubBossRankLevel>& levels, int weekScore);
struct WeeklyBar {
    float fill = 0.0f;
    bool full = false;  // drawn in the full colour
    bool top = false;   // past the top level: "txt_max_level"
    int score = 0;
    int need = 0;
};
// The weekly bar toward `target` for the week's score, the top level being `maxLevel`.
WeeklyBar WeeklyLevelBar(const tsl::ordered_map<int, TableManager::ClubBossRankLevel>& levels,
                         int weekScore, int target, int maxLevel);

}  // namespace ClubRaidRules
