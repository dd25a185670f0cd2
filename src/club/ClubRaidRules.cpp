/*
 * Works out what the raid pages show from server records and table rows, keeping no state between
 * calls. MaxSequence gives the cap PreviewSequence takes, and the try that comes out is the
 * sequence RefereesOf filters by. BonusText builds on BonusTextKey, and PointTierIconName chains
 * PointTier into TierIconName. Table texts and ticket groups are read through
 * TableManager::Instance(), so the tables must be loaded before BonusText or PackageTicketRange is
 * called. A search that finds nothing answers with nullopt, an empty value or 0, which callers
 * have to tell apart from a real result.
 */
#include "club/ClubRaidRules.h"

#include <algorithm>
#include <cmath>

#include "core/TextFormat.h"

namespace ClubRaidRules {

// One try left and no recharge gives 0 - 1 + 2 = 1, the first try; once it is spent the sum is 2,
// and a recharge that is spent too makes it 3. The cap is applied before the lower bound, so a
// maxSequence of 0 ends in the fallback of 2, a try for which RefereesOf then finds nobody.
int PreviewSequence(int tryCnt, int rechargeCnt, int maxSequence) {
    const int sequence = std::min(rechargeCnt - tryCnt + 2, maxSequence);
    return sequence < 1 ? 2 : sequence;
}

int MaxSequence(const tsl::ordered_map<int, ServerClubBossData>& referees) {
    int top = 0;
    for (const auto& [id, entry] : referees) {
        top = std::max(top, entry.trial_sequence);
    }
    return top;
}

// Entries are copied, so the result stays valid when the map changes. A sequence without referees
// gives an empty vector.
std::vector<ServerClubBossData> RefereesOf(const tsl::ordered_map<int, ServerClubBossData>& referees,
                                           int sequence) {
    std::vector<ServerClubBossData> chosen;
    for (const auto& [id, entry] : referees) {
        if (entry.trial_sequence == sequence) {
            chosen.push_back(entry);
        }
    }
    return chosen;
}

std::vector<RankedMember> RaidRanking(const std::vector<ServerClubMemeberData>& members) {
    std::vector<ServerClubMemeberData> sorted = members;
    // The sort works on a copy and must be stable, or members with equal points could swap places
    // between two calls.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.club_boss_point > b.club_boss_point; });
    std::vector<RankedMember> ranked;
    for (const ServerClubMemeberData& member : sorted) {
        if (member.member_type != static_cast<int>(eClubMemberType::waiting)) {
            // The rank comes from the size of the result, not from the position in the sorted
            // list, so a skipped waiting member leaves no gap. With 50 (waiting), 40 and 40
            // points, the two others get ranks 1 and 2; ties do not share a rank.
            ranked.push_back({member, static_cast<int>(ranked.size()) + 1});
        }
    }
    return ranked;
}

// Kinds with one criterion read only type_specific; the paired kinds also pass type_sub_specific,
// in the order their name gives. nullopt means the kind is unknown, which differs from a known
// kind whose search returns an empty list.
std::optional<OwnedWearFilters::WearList> OwnedWearsMeeting(const TableManager::ClubBossAddon& addon) {
    using Type = TableManager::ClubBossAddon::eType;
    using F = OwnedWearFilters;
    const int a = addon.type_specific;
    const int b = addon.type_sub_specific;
    switch (static_cast<Type>(addon.type)) {
        case Type::brand: return F::SearchWearByBrand(a);
        case Type::tag: return F::SearchWearByTag(a);
        case Type::rank: return F::SearchWearByRank(a);
        case Type::part: return F::SearchWearByTypeId(a);
        case Type::nation: return F::SearchWearByNation(a);
        case Type::brandAndPart: return F::SearchWearByBrandAndType(a, b);
        case Type::brandAndRank: return F::SearchWearByBrandAndRank(a, b);
        case Type::brandAndTag: return F::SearchWearByBrandAndTag(a, b);
        case Type::partAndRank: return F::SearchWearByTypeIdAndRank(a, b);
        case Type::partAndTag: return F::SearchWearByTypeIdAndTag(a, b);
    }
    return std::nullopt;
}

std::optional<double> FeelingMagnification(int feeling) {
    switch (static_cast<eClubRaidFeeling>(feeling)) {
        case eClubRaidFeeling::upset:
            return 0.8;
        case eClubRaidFeeling::normal:
            return 1.2;
        case eClubRaidFeeling::smile:
            return 1.5;
        case eClubRaidFeeling::fantastic:
            return 2.0;
    }
    return std::nullopt;
}

std::optional<int> FeelingIcon(int feeling) {
    if (feeling < 1 || feeling > 4) {
        return std::nullopt;
    }
    // The order is reversed: mood 1 lights icon 3 and mood 4 lights icon 0. The range check above
    // keeps the result a valid index into four icons.
    return 4 - feeling;
}

std::string DecimalText(double value) {
    return TextFormat::ToString(value, "0.##");
}

// A multiplier of exactly 1 takes the negative key. Type 3 with 1.5 gives
// "club_star_audition_bonus_positive_3".
std::string BonusTextKey(const TableManager::ClubBossAddon& addon) {
    return std::string(addon.multiple > 1.0f ? "club_star_audition_bonus_positive_"
                                             : "club_star_audition_bonus_negative_") +
           std::to_string(addon.type);
}

namespace {

std::string Named(const char* stem, int id) {
    return TableManager::Instance().GetString(stem + std::to_string(id));
}

std::string WearType(int id) {
    return TableManager::Instance().GetStringWearTypeName(id);
}

}  // namespace

// The argument order has to match the placeholders of the table text. Kinds that involve a part
// pass no count, while the others end with type_cnt. Ranks go in as plain numbers, whereas brands,
// tags, nations and parts are first turned into names.
std::string BonusText(const TableManager::ClubBossAddon& addon) {
    using Type = TableManager::ClubBossAddon::eType;
    const std::string format = TableManager::Instance().GetString(BonusTextKey(addon));
    const int specific = addon.type_specific;
    const int sub = addon.type_sub_specific;
    const int count = addon.type_cnt;
    switch (static_cast<Type>(addon.type)) {
        case Type::brand:
            return TextFormat::Format(format, {Named("brand_name_", specific), count});
        case Type::tag:
            return TextFormat::Format(format, {Named("tag_name_", specific), count});
        case Type::rank:
            return TextFormat::Format(format, {specific, count});
        case Type::part:
            return TextFormat::Format(format, {WearType(specific)});
        case Type::nation:
            return TextFormat::Format(format, {Named("country_name_", specific), count});
        case Type::brandAndPart:
            return TextFormat::Format(format, {Named("brand_name_", specific), WearType(sub)});
        case Type::brandAndRank:
            return TextFormat::Format(format, {Named("brand_name_", specific), sub, count});
        case Type::brandAndTag:
            return TextFormat::Format(format, {Named("brand_name_", specific), Named("tag_name_", sub), count});
        case Type::partAndRank:
            return TextFormat::Format(format, {WearType(specific), sub});
        case Type::partAndTag:
            return TextFormat::Format(format, {WearType(specific), Named("tag_name_", sub)});
    }
    return format;
}

bool PlaybackReadable(const std::vector<ServerClubBossContestData>& results,
                      const std::vector<std::vector<int>>& bonuses,
                      const std::vector<const std::vector<TableManager::ClubBossAttribute>*>& attributeLists) {
    const auto count = static_cast<size_t>(kRefereeCount);
    // Results and bonus lists may be longer than three, but the attribute lists must be exactly
    // three. The null test below comes before size(), since a null list cannot be asked for its
    // size.
    if (results.size() < count || bonuses.size() < count || attributeLists.size() != count) {
        return false;
    }
    return std::all_of(attributeLists.begin(), attributeLists.end(),
                       [count](const auto* list) { return list != nullptr && list->size() >= count; });
}

// The answer keys its points by the attribute id written as text, hence the conversion before the
// lookup.
int AttributePoints(const ServerClubBossContestData& result, int attributeId) {
    const auto points = result.attr_res.find(std::to_string(attributeId));
    return points != result.attr_res.end() ? points->second : 0;
}

int TrainingBonus(const std::vector<ServerClubBossContestData>& results) {
    int total = 0;
    for (const ServerClubBossContestData& result : results) {
        total += result.user_total_t_point;
    }
    return total;
}

// The first test also keeps a zero duration out of the division. Negative elapsed time is clamped
// and yields `from`, and counting down works too. From 100 to 200 with 0.5 of 2 seconds gone, t is
// 0.25 and the value 125.
int CountUp(int from, int to, double elapsed, double seconds) {
    if (seconds <= 0.0 || elapsed >= seconds) {
        return to;
    }
    const double t = std::clamp(elapsed / seconds, 0.0, 1.0);
    // Halves to the even neighbour, as the round-to-nearest mode does.
    return static_cast<int>(std::nearbyint(from + (to - from) * t));
}

// Where two ranges share a boundary score, the earlier row wins; a score in a gap between ranges
// has no tier.
std::optional<TableManager::ClubBossPointReward> PointTier(
    const tsl::ordered_map<int, TableManager::ClubBossPointReward>& tiers, int score) {
    for (const auto& [id, tier] : tiers) {
        if (tier.min_reward_range <= score && score <= tier.max_reward_range) {
            return tier;
        }
    }
    return std::nullopt;
}

std::string TierIconName(int tierId) {
    switch (tierId) {
        case 1:
            return "club_star_audition_rank_c_middle";
        case 2:
            return "club_star_audition_rank_b_middle";
        case 3:
            return "club_star_audition_rank_a_middle";
        case 4:
            return "club_star_audition_rank_s_middle";
        default:
            return "";
    }
}

std::string PointTierIconName(const tsl::ordered_map<int, TableManager::ClubBossPointReward>& tiers,
                              int score) {
    const auto tier = PointTier(tiers, score);
    return tier ? TierIconName(tier->id) : "";
}

// The row's reward_value is used as the ticket id. A ticket without a group is passed on as an
// empty list, so ItemTicketRange is called either way.
ClubRules::TicketRange PackageTicketRange(const TableManager::RewardPackageData& row) {
    const auto& groups = TableManager::Instance().itemTicketDataGroupByTicketID();
    const auto group = groups.find(row.reward_value);
    return ClubRules::ItemTicketRange(group != groups.end() ? group->second
                                                            : std::vector<TableManager::ItemTicketData>{});
}

// Needs rows in ascending order of total_exp, because the first match wins. With totals 100 and
// 300, a score of 100 still shows level 1, since equality counts here; WeeklyLevelBar compares
// strictly and already counts that score toward level 2. The empty test guards the step back from
// end().
int WeeklyLevelToShow(const tsl::ordered_map<int, TableManager::ClubBossRankLevel>& levels, int weekScore) {
    for (const auto& [level, row] : levels) {
        if (row.total_exp >= weekScore) {
            return row.level;
        }
    }
    return levels.empty() ? 0 : (levels.end() - 1)->second.level;
}

// With totals 100, 300 and 600 and a score of 150, the level in progress is 2. Target 2 then fills
// to 150 / 300 = 0.5, target 1 is capped at 1 and full, and target 3 stays at 0 with need 600.
WeeklyBar WeeklyLevelBar(const tsl::ordered_map<int, TableManager::ClubBossRankLevel>& levels,
                         int weekScore, int target, int maxLevel) {
    WeeklyBar bar;
    bar.score = weekScore;
    const auto top = levels.find(maxLevel);
    // A missing row for maxLevel is treated like a finished top level. On this path need keeps its
    // default of 0. Past it the top row's total is above the score, so the loop below finds a
    // level.
    if (top == levels.end() || weekScore >= top->second.total_exp) {
        bar.fill = 1.0f;
        bar.full = true;
        bar.top = true;
        return bar;
    }
    int reached = 0;
    for (const auto& [level, row] : levels) {
        if (row.total_exp > weekScore) {
            reached = row.level;
            break;
        }
    }
    const auto wanted = levels.find(target);
    bar.need = wanted != levels.end() ? wanted->second.total_exp : 0;
    bar.full = weekScore >= bar.need;
    // A level needing nothing is reached by any score.
    bar.fill = reached < target ? 0.0f
                                : (bar.need > 0 ? std::min(1.0f, static_cast<float>(weekScore) /
                                                                     static_cast<float>(bar.need))
                                                : 1.0f);
    return bar;
}

}  // namespace ClubRaidRules
