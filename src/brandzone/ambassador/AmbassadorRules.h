#pragma once
// The ambassador contest's rules, free of pages and requests so the season walk, the vote stock
// and the scores can be worked out for any reading of the server clock.
//
// Days are calendar dates of the server clock, never days of the month: a season from the 25th
// to the 5th is in its first week on the 28th. A post's day is its season day, 1 on the season's
// start date, counted in calendar days; the stand-in writes reg_day_index and last_feed_update so.

#include <optional>
#include <string>
#include <vector>

#include "brandzone/AmbassadorSeason.h"
#include "core/DateTime.h"
#include "player/state/brandzone/AmbassadorRecords.h"
#include "tables/TableManager.h"

namespace AmbassadorRules {

using Seasons = tsl::ordered_map<int, TableManager::AmbassadorSeason>;
using PassTable = tsl::ordered_map<int, tsl::ordered_map<int, TableManager::AmbassadorPass>>;

// ---- seasons ----
bool SameDay(const DateTime& a, const DateTime& b);
bool InPlay(const TableManager::AmbassadorSeason& row, const DateTime& now);
// The first row in play (when its number is not 0), else the first row in table order that
// starts later than `now`, else 0.
int CurrentSeason(const Seasons& seasons, const DateTime& now);
// The season whose vote stock and pass count: the current one while in play, else the one
// before it (between seasons, the one that ended last).
int VoteSeasonKey(const Seasons& seasons, const DateTime& now);
// The season day of `now`: 1 on the start date, 0 before it.
int SeasonDay(const TableManager::AmbassadorSeason& row, const DateTime& now);
// The player's post of the day: reg_day_index is today's season day.
bool IsTodaysPost(const TableManager::AmbassadorSeason& row, int regDayIndex, const DateTime& now);
// The season's last calendar day has come.
bool IsLastDay(const TableManager::AmbassadorSeason& row, const DateTime& now);

// The state known before the season request: ready before season 1 starts, with no season row,
// and in the first hour of the current season's start day; none when the server must be asked.
std::optional<eAmbassadorSeasonState> StateBeforeAsking(const Seasons& seasons, const DateTime& now);
// The state from the season answer: the brand list while not in play or while the server still
// sends the brands' crowding, the feed on the last day or once today's post is made, else the
// dress room for today's post.
eAmbassadorSeasonState StateAfterAnswer(const TableManager::AmbassadorSeason& row,
                                        bool hasRoomComplexity, int lastFeedUpdate,
                                        const DateTime& now);

// ---- the vote stock ----
struct VoteRule {
    int max = 0;     // votes held at most
    int period = 0;  // seconds per refill
};
// The stock's ceiling and refill period of the vote season key, with the premium pass's extra
// votes and quicker refill when owned; none without a row for the key.
std::optional<VoteRule> VoteRuleOf(const Seasons& seasons, const PassTable& pass, const DateTime& now,
                                   bool passOwned);
// Adds the refills due by `now` one by one until the stock is full or the next refill lies
// ahead; the seconds to the next refill, or none when the stock is full.
std::optional<int> CatchUpVotes(AmbUserData& user, const VoteRule& rule, const DateTime& now);
// A vote spent: a full stock restarts the refill clock at `now` with a whole period.
void SpendVote(AmbUserData& user, const VoteRule& rule, const DateTime& now);
// Seconds until the stock is full again, for the vote-full notification; none when it is full or
// would fill only after the season's end (the notification is then cancelled).
std::optional<float> VoteFullAfter(const AmbUserData& user, const VoteRule& rule,
                                   const TableManager::AmbassadorSeason& season, const DateTime& now);

// ---- scores ----
// A post's score: "--" below `cntLike` votes, "0.0" with none, else votes per appearance times
// ten in half points, kept between 0.5 and 10, one decimal.
std::string FeedScore(int votes, int appearing, int cntLike);
// A score value with at most one decimal ("0.#").
std::string ShortScore(double value);
// A point count rounded half to even, with thousands separators.
std::string Points(double value);

// ---- rankings ----
struct RankRow {
    std::string user_id;
    std::string nickname;
    std::string country;
    double collected_point = 0.0;
};
// The own row's rank: the player's last place in `list` (1-based), else the rank the server
// gives (0: out of the ranking).
int OwnRank(const std::vector<RankRow>& list, const std::string& userId, int serverRank);
// Highest points first.
void SortByPoints(std::vector<RankRow>& list);

// ---- the pass ----
struct PassLevelRow {
    int level = 0;
    int req_point = 0;
};
struct PassCellSums {
    int level = 0;
    int reqExp = 0;
    int totalExp = 0;
    float sliderVal = 0.0f;
    bool isClear = false;
};
// One cell per pass row: the requirement and experience counted from the rows before it.
std::vector<PassCellSums> PassCells(const std::vector<PassLevelRow>& rows, int passLevel, int passExp);

// ---- the ambassador level ----
struct LevelShown {
    int level = 0;
    int shownExp = 0;  // inside the level
    int next = 0;      // total experience of the next level
    float bar = 0.0f;
};
LevelShown AmbassadorLevel(const std::vector<TableManager::AmbassadorLevel>& rows, int exp);

// ---- the mini-game ----
// Up to `count` distinct positions below `range`: `first` first unless it is -1, then random
// ones in draw order. Empty for a range below 1.
std::vector<int> RandomRangeIndex(int count, int range, int first);

}  // namespace AmbassadorRules
