/*
 * Works out the values and texts that club pages show from server records, table rows and the
 * current time passed in. Bar and range functions start from a zeroed result struct and return it
 * early when the table has no usable row, so a caller gets an empty bar instead of a failure.
 * Several functions build on one another: appointing a sub-master rests on the sub-master count,
 * and the activity progress starts from the activity level. The functions keep no state between
 * calls; `SortMembers` alone changes an argument, and `BoardRecordText` also reads the shared
 * `TableManager`.
 */
#include "club/ClubRules.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/TextFormat.h"
#include "engine/log.h"
#include "core/GameManager.h"

namespace ClubRules {

std::optional<int> RejoinWaitHours(const DateTime& penaltyEnd, const DateTime& now) {
    if (penaltyEnd < now) {
        return std::nullopt;
    }
    // Dividing by a double keeps the part hour until `floor` drops it. The added one means the
    // notice never shows 0 while the player is blocked: an end equal to now gives 0 + 1 = 1, and
    // exactly one hour left gives 2.
    const double hours = penaltyEnd.SecondsSince(now) / 3600.0;
    return static_cast<int>(std::floor(hours)) + 1;
}

std::optional<int> RejoinWaitHours(const std::optional<ServerUserClubLeaver>& leaver,
                                   const DateTime& now) {
    // No leaving record means no penalty, the same answer as a penalty that has already run out.
    if (!leaver) {
        return std::nullopt;
    }
    return RejoinWaitHours(leaver->GetPenaltyEndTime(), now);
}

ServerUserClubLeaver MakeLeaver(const DateTime& now, int penaltySeconds) {
    return ServerUserClubLeaver{now.AddSeconds(penaltySeconds).ToString(kPenaltyFormat)};
}

int PenaltyHours(int penaltySeconds) {
    // Integer division drops a part hour, so 5400 seconds gives 1 and anything under 3600 gives 0.
    return penaltySeconds / 3600;
}

// Sorts small keyed entries that point at the members, then copies the members out in that order.
// Rank and user id are compared as they are and only the middle key changes sign, so `downSort`
// turns the order within a rank but leaves the ranks and the tie-break alone.
void SortMembers(std::vector<ServerClubMemeberData>& members, bool isPointSort, bool downSort) {
    struct Keyed {
        int type;
        std::int64_t key;
        const ServerClubMemeberData* member;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(members.size());
    for (const ServerClubMemeberData& member : members) {
        std::int64_t key = member.contribution_point;
        if (!isPointSort) {
            const std::optional<DateTime> login = DateTime::TryParse(member.last_login_time);
            // A login that does not parse counts as the earliest possible time, so within its rank
            // the member comes last by default and first with `downSort`.
            key = login ? login->SecondsSince(DateTime::MinValue()) : 0;
        }
        // Larger first unless turned round.
        keyed.push_back({member.member_type, downSort ? key : -key, &member});
    }
    // The comparison is ascending, which is why the default order needs negated keys: 100 and 50
    // points become -100 and -50, and 100 comes first.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.type, a.key, a.member->user_id) <
               std::tie(b.type, b.key, b.member->user_id);
    });
    // The entries still point into `members`, so the sorted copy must be complete before `members`
    // is replaced.
    std::vector<ServerClubMemeberData> sorted;
    sorted.reserve(members.size());
    for (const Keyed& entry : keyed) {
        sorted.push_back(*entry.member);
    }
    members = std::move(sorted);
}

int CountSubMasters(const std::vector<ServerClubMemeberData>& members) {
    return static_cast<int>(std::count_if(members.begin(), members.end(), [](const auto& member) {
        return member.member_type == static_cast<int>(eClubMemberType::subMaster);
    }));
}

bool CanAppointSubMaster(const std::vector<ServerClubMemeberData>& members) {
    // With a maximum of 2, one sub-master leaves room for another and two do not.
    return CountSubMasters(members) < kSubMasterMax;
}

bool IsManager(int memberType) {
    return memberType == static_cast<int>(eClubMemberType::master) ||
           memberType == static_cast<int>(eClubMemberType::subMaster);
}

ExpBar ClubExpBar(const ServerClubData& club,
                  const tsl::ordered_map<int, TableManager::ClubLevelData>& levels) {
    ExpBar bar;
    if (levels.empty()) {
        return bar;
    }
    // The map keeps insertion order, so the last level is the row added last, and the table must
    // be loaded in level order. The empty check above has to come first, since stepping back from
    // the end of an empty map is undefined.
    const TableManager::ClubLevelData& last = std::prev(levels.end())->second;
    // The top is decided by the accumulated exp, not by `club.level`, and both figures then show
    // the last row's requirement.
    if (club.accumulated_exp >= last.total_exp) {
        bar.fill = 1.0f;
        bar.current = last.required_exp;
        bar.required = last.required_exp;
        return bar;
    }
    bar.current = club.current_exp;
    const auto next = levels.find(club.level + 1);
    // The current exp is already set here, so without a usable next row the bar shows that figure
    // over a requirement of 0, with no fill.
    if (next == levels.end() || next->second.required_exp <= 0) {
        return bar;
    }
    bar.required = next->second.required_exp;
    // The casts avoid integer division: 30 exp of 120 gives 0.25. The clamp holds the fill at 1
    // when the exp passes the requirement, while `bar.current` keeps the real figure.
    bar.fill = std::clamp(static_cast<float>(club.current_exp) / static_cast<float>(bar.required),
                          0.0f, 1.0f);
    return bar;
}

int GiftCost(const TableManager::ClubData& rules, int giftsToday) {
    // The price rises by a fixed amount for each gift already given: with a cost of 100 and a step
    // of 50, the third gift of the day costs 100 + 2 * 50 = 200. The daily limit is not checked
    // here; `GiftAvailable` does that.
    return rules.paid_care_cost + giftsToday * rules.paid_care_cost_mul;
}

bool GiftAvailable(const TableManager::ClubData& rules, int giftsToday) {
    return giftsToday < rules.paid_care_max;
}

std::optional<int> Emotion(bool cared, int moodLevel) {
    // Before care the mood is not looked at, so even a level outside the table gives 0 and not
    // none.
    if (!cared) {
        return 0;
    }
    if (moodLevel >= 0 && moodLevel <= 3) {
        return 1;
    }
    if (moodLevel == 4) {
        return 2;
    }
    if (moodLevel == 5) {
        return 3;
    }
    return std::nullopt;
}

MoodBar ClubMoodBar(const ServerClubData& club,
                    const tsl::ordered_map<int, TableManager::ClubMoodLevel>& moods) {
    MoodBar bar;
    // Finding the club's level also proves the table is not empty, which the step back from its
    // end below relies on.
    if (!moods.contains(club.mood_level)) {
        return bar;
    }
    bar.found = true;
    const TableManager::ClubMoodLevel& last = std::prev(moods.end())->second;
    // At the top, `next` keeps its 0 and the last row's points serve as both figures, so the bar
    // reads as full whatever the club's own count is.
    if (club.mood_level == last.club_mood_level) {
        bar.top = true;
        bar.current = last.club_mood_point;
        bar.target = last.club_mood_point;
        bar.fill = 1.0f;
        return bar;
    }
    bar.next = club.mood_level + 1;
    bar.current = club.mood_point_cnt;
    const auto next = moods.find(bar.next);
    // The target belongs to the next level's row, not the current one: 15 points towards a next
    // row of 60 fill 0.25.
    bar.target = next != moods.end() ? next->second.club_mood_point : 0;
    if (bar.target > 0) {
        bar.fill = std::clamp(static_cast<float>(bar.current) / static_cast<float>(bar.target),
                              0.0f, 1.0f);
    }
    return bar;
}

DateTime WeekEnd(const DateTime& now) {
    const DateTime midnight = now.Date();
    const int weekday = static_cast<int>(now.DayOfWeek());
    // The subtraction counts on Monday being 1 and Saturday 6: Wednesday gives 8 - 3 = 5 days and
    // Monday 7. Sunday is handled apart because it is one day before the new week.
    const int days = weekday == static_cast<int>(DayOfWeek::Sunday) ? 1 : 8 - weekday;
    return midnight.AddDays(days);
}

bool WeeklyRewardClaimable(std::string_view rewardedYN, const ServerClubData& club,
                           const TableManager::ClubRankDetail& detail) {
    // Only a lone Y in either case marks the reward as taken; any other text leaves it open to the
    // two checks below, which use last week's figures and accept a value equal to the minimum.
    const bool taken = rewardedYN.size() == 1 && (rewardedYN[0] == 'Y' || rewardedYN[0] == 'y');
    return !taken && club.prev_weekly_activity_point >= detail.min_weekly_activity_point &&
           club.prev_week_member_cnt >= detail.min_club_member_cnt;
}

std::string RankTextKey(int rank) {
    if (rank >= 1 && rank <= 3) {
        return "club_ranking_current_" + std::to_string(rank);
    }
    // Ranks 4 to 10 share one key, and everything else, including 0 and negative ranks, takes the
    // last one.
    return rank >= 4 && rank <= 10 ? "club_ranking_current_4" : "club_ranking_current_11";
}

std::string ActivityScoreToString(std::uint64_t score) {
    constexpr std::uint64_t kBillion = 1'000'000'000ULL;
    if (score <= kBillion) {
        return TextFormat::ToString(score, "N0");
    }
    // The division drops the remainder, so 1,999,999,999 shows as "1B". Exactly one billion is
    // still written out in digits by the branch above.
    return std::to_string(score / kBillion) + "B";
}

int ActivityLevel(int weeklyActivityPoint,
                  const tsl::ordered_map<int, TableManager::ClubActivity>& rows) {
    int level = 0;
    for (const auto& [id, row] : rows) {
        // Stopping at the first row out of reach needs the rows in rising order of total exp. With
        // totals 0, 100 and 300, 150 points give the second row's level.
        if (row.total_exp > weeklyActivityPoint) {
            break;
        }
        level = row.level;
    }
    return level;
}

ActivityProgress ClubActivityProgress(
    int weeklyActivityPoint, const tsl::ordered_map<int, TableManager::ClubActivity>& rows) {
    ActivityProgress out;
    if (rows.empty()) {
        return out;
    }
    out.level = ActivityLevel(weeklyActivityPoint, rows);
    out.top = std::prev(rows.end())->second.level;
    // Rows are looked up by level here, so the map's keys must match the rows' levels. At level 0
    // without a row, nothing is subtracted and the progress is the raw points.
    const auto row = rows.find(out.level);
    out.progress = weeklyActivityPoint - (row != rows.end() ? row->second.total_exp : 0);
    if (out.level == out.top && row != rows.end()) {
        out.over = true;
        // At the top the points past the last total are added to a full requirement, so the figure
        // runs over the need: with total 300, requirement 200 and 350 points it is 50 + 200 = 250
        // of 200, and the fill is clamped to 1.
        out.progress += row->second.required_exp;
    }
    // The need comes from the next level's row, or from the top row itself once the top is
    // reached.
    const auto needRow = rows.find(std::min(out.top, out.level + 1));
    out.need = needRow != rows.end() ? needRow->second.required_exp : 0;
    if (out.need > 0) {
        out.fill = std::clamp(static_cast<float>(out.progress) / static_cast<float>(out.need),
                              0.0f, 1.0f);
    }
    return out;
}

TicketRange ItemTicketRange(const std::vector<TableManager::ItemTicketData>& rows) {
    TicketRange range;
    // `first` marks the first row with an item, not the first row of the list. Without it the
    // minimum would be taken against the initial 0 and never rise above it.
    bool first = true;
    bool sawEmpty = false;
    for (const TableManager::ItemTicketData& row : rows) {
        if (row.item_id == 0) {
            // The flag keeps later item rows from raising the low end again: counts 5, 3, an empty
            // row, then 8 give 0 to 8.
            sawEmpty = true;
            range.low = 0;
            continue;
        }
        range.itemId = row.item_id;
        range.high = first ? row.cnt : std::max(range.high, row.cnt);
        if (!sawEmpty) {
            range.low = first ? row.cnt : std::min(range.low, row.cnt);
        }
        first = false;
    }
    return range;
}

// The record's kind decides how `type_value` is read: as plain text for the message, as the ending
// of a mascot step key, or as a stage or craft id. Only kind 4 uses `clubMascotId`.
std::string BoardRecordText(const ServerBoardData& line, int clubMascotId) {
    const TableManager& tables = TableManager::Instance();
    const std::string& kind = line.msg;
    if (kind == "1" || kind == "2" || kind == "3" || kind == "5" || kind == "6") {
        return TextFormat::Format(tables.GetString("club_board_records_00" + kind),
                                  {line.type_value});
    }
    if (kind == "4") {
        return TextFormat::Format(
            tables.GetString("club_board_records_004"),
            {tables.GetStringClubMascotName(clubMascotId),
             tables.GetString("club_mascot_step_" + line.type_value)});
    }
    if (kind == "7") {
        // `atoi` gives 0 for text that does not start with a number, so a bad value simply goes
        // through the lookup as id 0.
        const auto stage = tables.clubStageDataDic.find(std::atoi(line.type_value.c_str()));
        if (stage == tables.clubStageDataDic.end()) {
            return "";
        }
        const auto chapter = tables.clubChapterDataDic.find(stage->second.chapter_id);
        // A missing chapter still gives a line, with chapter number 0, whereas a missing stage
        // gives no text.
        const int chapterNum = chapter != tables.clubChapterDataDic.end() ? chapter->second.chapter_num : 0;
        return TextFormat::Format(tables.GetString("club_board_records_007"),
                                  {chapterNum, stage->second.stage_num});
    }
    if (kind == "8") {
        const auto craft = tables.clubCraftDataDic.find(std::atoi(line.type_value.c_str()));
        if (craft == tables.clubCraftDataDic.end()) {
            return "";
        }
        return TextFormat::Format(
            tables.GetString("club_board_records_008"),
            {tables.GetString("wear_name_" + std::to_string(craft->second.reward_wear_id))});
    }
    if (kind == "9") {
        return TextFormat::Format(tables.GetString("club_board_records_009"), {line.type_value});
    }
    return "";
}

std::string EscapeURL(std::string_view text) {
    return GameManager::EscapeURL(std::string(text));
}

}  // namespace ClubRules
