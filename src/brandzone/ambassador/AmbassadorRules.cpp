/*
 * Works out the contest's seasons, vote stock, scores, rankings and levels from table rows and a
 * clock reading passed in as `now`. The season functions build on CurrentSeason, and VoteSeasonKey
 * picks the season whose row VoteRuleOf turns into a ceiling and a refill period. The vote stock
 * lives in AmbUserData as a count, the time of the last refill and the seconds from it to the
 * next. CatchUpVotes has to bring these up to date before SpendVote or VoteFullAfter uses them.
 * The random generator of RandomRangeIndex is the one thing kept between calls.
 */
#include "brandzone/ambassador/AmbassadorRules.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "core/TextFormat.h"

namespace AmbassadorRules {
namespace {

// Whole days from 0001-01-01 to the date of `at`.
long long DayNumber(const DateTime& at) {
    using std::chrono::floor;
    // Cut to the date first, so 23:59 and 00:01 of the next day are one apart.
    return floor<std::chrono::days>(at.Date().ToTimePoint()).time_since_epoch().count();
}

const TableManager::AmbassadorPass* FirstLevel(const PassTable& pass, int season) {
    const auto rows = pass.find(season);
    if (rows == pass.end()) {
        return nullptr;
    }
    // The pass's vote extras are read from its level 1 row, whatever level the player has.
    const auto first = rows->second.find(1);
    return first != rows->second.end() ? &first->second : nullptr;
}

// A time that cannot be parsed reads as the earliest date. Every refill then looks overdue and
// CatchUpVotes fills the stock.
DateTime RefillTime(const AmbUserData& user) {
    return DateTime::TryParse(user.last_vote_refill_time).value_or(DateTime::MinValue());
}

}  // namespace

bool SameDay(const DateTime& a, const DateTime& b) { return DayNumber(a) == DayNumber(b); }

bool InPlay(const TableManager::AmbassadorSeason& row, const DateTime& now) {
    const DateTime start = row.GetStartDate();
    const DateTime end = row.GetEndDate();
    // A date equal to MinValue counts as not set, and such a season is never in play.
    return start != DateTime::MinValue() && end != DateTime::MinValue() && start < now && now < end;
}

int CurrentSeason(const Seasons& seasons, const DateTime& now) {
    for (const auto& [id, row] : seasons) {
        if (InPlay(row, now) && row.season != 0) {
            return row.season;
        }
    }
    // Between seasons the coming one counts as current; callers that need a running season must
    // also ask InPlay.
    for (const auto& [id, row] : seasons) {
        if (row.GetStartDate() > now) {
            return row.season;
        }
    }
    return 0;
}

int VoteSeasonKey(const Seasons& seasons, const DateTime& now) {
    const int season = CurrentSeason(seasons, now);
    const auto row = seasons.find(season);
    // With season 3 over and 4 still ahead, CurrentSeason gives 4, which is not in play, so the
    // key is 3. This relies on rows keyed by consecutive season numbers.
    return row != seasons.end() && InPlay(row->second, now) ? season : season - 1;
}

int SeasonDay(const TableManager::AmbassadorSeason& row, const DateTime& now) {
    const long long days = DayNumber(now) - DayNumber(row.GetStartDate());
    // From a start on the 25th, the 28th is three days on and so season day 4.
    return days < 0 ? 0 : static_cast<int>(days + 1);
}

bool IsTodaysPost(const TableManager::AmbassadorSeason& row, int regDayIndex, const DateTime& now) {
    // Before the start SeasonDay is 0, and without the first test an index of 0 would match it.
    return regDayIndex > 0 && regDayIndex == SeasonDay(row, now);
}

bool IsLastDay(const TableManager::AmbassadorSeason& row, const DateTime& now) {
    return DayNumber(now) >= DayNumber(row.GetEndDate());
}

std::optional<eAmbassadorSeasonState> StateBeforeAsking(const Seasons& seasons, const DateTime& now) {
    const auto row = seasons.find(CurrentSeason(seasons, now));
    if (row == seasons.end()) {
        return eAmbassadorSeasonState::ready;
    }
    const auto first = seasons.find(1);
    if (first != seasons.end() && now < first->second.GetStartDate()) {
        return eAmbassadorSeasonState::ready;
    }
    const DateTime start = row->second.GetStartDate();
    // With a start at 10:00 this holds from midnight to 11:00. With a start at 23:30 it ends at
    // midnight, when the date changes.
    if (SameDay(now, start) && now < start.AddHours(1)) {
        return eAmbassadorSeasonState::ready;
    }
    return std::nullopt;
}

eAmbassadorSeasonState StateAfterAnswer(const TableManager::AmbassadorSeason& row,
                                        bool hasRoomComplexity, int lastFeedUpdate,
                                        const DateTime& now) {
    if (!InPlay(row, now) || hasRoomComplexity) {
        return eAmbassadorSeasonState::openBrand;
    }
    // The last day is tested on its own, so it leads to the feed even without a post that day.
    // Otherwise, on season day 4, a last update of 4 gives the feed and 3 the dress room.
    if (IsLastDay(row, now) || lastFeedUpdate >= SeasonDay(row, now)) {
        return eAmbassadorSeasonState::openFeed;
    }
    return eAmbassadorSeasonState::openRegistration;
}

std::optional<VoteRule> VoteRuleOf(const Seasons& seasons, const PassTable& pass, const DateTime& now,
                                   bool passOwned) {
    const int key = VoteSeasonKey(seasons, now);
    const auto row = seasons.find(key);
    if (row == seasons.end()) {
        return std::nullopt;
    }
    VoteRule rule{row->second.max_cnt, row->second.recharge_time};
    if (passOwned) {
        // An owned pass without a level 1 row leaves the season's own numbers.
        if (const TableManager::AmbassadorPass* first = FirstLevel(pass, key)) {
            rule.max += first->pass_add_cnt;
            rule.period -= first->pass_recharge_buff;
        }
    }
    return rule;
}

std::optional<int> CatchUpVotes(AmbUserData& user, const VoteRule& rule, const DateTime& now) {
    // A period of no length would refill without end; the stock then fills at once.
    while (user.vote_cnt < rule.max) {
        // Example: 2 of 5 votes, last refill 12:00, 600 seconds remaining, period 1800, now 12:45.
        // The refills of 12:10 and 12:40 are added, the next is due at 13:10, and the result is
        // 1500 with 4 votes.
        const DateTime next = RefillTime(user).AddSeconds(user.vote_refill_remain);
        const double remaining = next.SecondsSince(now);
        if (remaining >= 0.0 && rule.period > 0) {
            return static_cast<int>(remaining);
        }
        // The clock moves to the moment the refill was due, not to `now`, so time already waited
        // counts towards the next one.
        user.last_vote_refill_time = next.ToString();
        user.vote_refill_remain = rule.period;
        user.vote_cnt += 1;
    }
    return std::nullopt;
}

void SpendVote(AmbUserData& user, const VoteRule& rule, const DateTime& now) {
    // While the stock is full its clock stands still. Without the restart, the old time would make
    // CatchUpVotes return the spent vote at once. Below the ceiling the running refill goes on
    // untouched.
    if (user.vote_cnt >= rule.max) {
        user.last_vote_refill_time = now.ToString();
        user.vote_refill_remain = rule.period;
    }
    // The count is not tested here, so the caller must know that a vote is left.
    user.vote_cnt -= 1;
}

std::optional<float> VoteFullAfter(const AmbUserData& user, const VoteRule& rule,
                                   const TableManager::AmbassadorSeason& season, const DateTime& now) {
    if (user.vote_cnt >= rule.max || !InPlay(season, now)) {
        return std::nullopt;
    }
    const DateTime next = RefillTime(user).AddSeconds(user.vote_refill_remain);
    const float remaining = static_cast<float>(static_cast<int>(next.SecondsSince(now)));
    // The first missing vote costs the time left on the running refill, the others a whole period:
    // 2 of 5 votes, 1500 seconds left and a period of 1800 give 1800 * 2 + 1500 = 5100.
    const float after = static_cast<float>(rule.period) * static_cast<float>(rule.max - user.vote_cnt - 1) +
                        remaining;
    if (now.AddSeconds(after) > season.GetEndDate()) {
        return std::nullopt;
    }
    return after;
}

std::string FeedScore(int votes, int appearing, int cntLike) {
    // Tested before the zero case, so no votes with a cntLike of 3 gives "--", not "0.0".
    if (votes < cntLike) {
        return "--";
    }
    if (votes == 0 || appearing <= 0) {
        return "0.0";
    }
    const double b = static_cast<double>(votes) / static_cast<double>(appearing) * 10.0;
    // Doubling, rounding and halving gives half points: 3 votes in 11 appearances are 2.73 and
    // become 2.5. 1 in 50 is 0.2, rounds to 0 and is raised to 0.5.
    const double halves = std::clamp(std::round(b * 2.0) / 2.0, 0.5, 10.0);
    return TextFormat::ToString(halves, "F1");
}

std::string ShortScore(double value) { return TextFormat::ToString(value, "0.#"); }

std::string Points(double value) {
    return TextFormat::ToString(std::nearbyint(static_cast<float>(value)), "N0");
}

// The place is just the position, so `list` must already be in ranking order.
int OwnRank(const std::vector<RankRow>& list, const std::string& userId, int serverRank) {
    int found = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].user_id == userId) {
            found = static_cast<int>(i) + 1;
        }
    }
    return found != 0 ? found : serverRank;
}

// The sort is not stable: rows with equal points may come out in either order.
void SortByPoints(std::vector<RankRow>& list) {
    std::sort(list.begin(), list.end(),
              [](const RankRow& a, const RankRow& b) { return a.collected_point > b.collected_point; });
}

std::vector<PassCellSums> PassCells(const std::vector<PassLevelRow>& rows, int passLevel, int passExp) {
    std::vector<PassCellSums> cells;
    int before = 0;
    for (const PassLevelRow& row : rows) {
        PassCellSums cell;
        cell.level = row.level;
        cell.reqExp = before + row.req_point;
        // passExp counts inside the current level. With requirements 100, 200, 300, level 1 and
        // passExp 50, the second cell gets reqExp 300, totalExp 150 and a bar of 50 / 200 = 0.25.
        cell.totalExp = passExp + before;
        if (row.level <= passLevel) {
            cell.sliderVal = 1.0f;
        } else if (row.level == passLevel + 1 && row.req_point > 0) {
            cell.sliderVal = static_cast<float>(passExp) / static_cast<float>(row.req_point);
        }
        cell.isClear = row.level <= passLevel;
        cells.push_back(cell);
        before += row.req_point;
    }
    return cells;
}

LevelShown AmbassadorLevel(const std::vector<TableManager::AmbassadorLevel>& rows, int exp) {
    LevelShown shown;
    int floorExp = 0;
    bool stopped = false;
    // Rows must rise in req_point. With 0, 100 and 300 for levels 1 to 3, 150 experience stops at
    // 300: level 2, 50 shown, bar 50 / 200 = 0.25.
    for (const TableManager::AmbassadorLevel& row : rows) {
        if (row.req_point > exp) {
            shown.next = row.req_point;
            stopped = true;
            break;
        }
        shown.level = row.level;
        floorExp = row.req_point;
    }
    if (!stopped) {
        shown.next = floorExp;
    }
    const bool top = !rows.empty() && shown.level == rows.back().level && !stopped;
    // The second test keeps the division below from a span of 0. An empty table ends here too,
    // with level 0 and a full bar.
    if (top || shown.next <= floorExp) {
        shown.bar = 1.0f;
        shown.shownExp = std::min(exp, shown.next) - floorExp;
    } else {
        shown.shownExp = exp - floorExp;
        shown.bar = static_cast<float>(exp - floorExp) / static_cast<float>(shown.next - floorExp);
    }
    return shown;
}

std::vector<int> RandomRangeIndex(int count, int range, int first) {
    std::vector<int> picked;
    if (range < 1 || count < 1) {
        return picked;
    }
    std::set<int> held;
    if (first >= 0 && first < range) {
        picked.push_back(first);
        held.insert(first);
    }
    // Seeded once and shared by later calls without a lock, so calls must not overlap on different
    // threads.
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> draw(0, range - 1);
    // Capped at `range`, because the loop redraws positions already held and would never end if
    // asked for more than exist.
    const size_t wanted = static_cast<size_t>(std::min(count, range));
    while (picked.size() < wanted) {
        const int at = draw(random);
        if (held.insert(at).second) {
            picked.push_back(at);
        }
    }
    return picked;
}

}  // namespace AmbassadorRules
