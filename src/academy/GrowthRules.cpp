/*
 * Computes how likeability, training values and skill cards progress, taking its numbers from the
 * shared tables and the player's cached cards. It keeps nothing between calls: results are
 * returned, and only StepPreview, SortCards and the random draw change an object passed in.
 * GiftGain builds on ItemExp and yields the kind of gain ApplyGain takes; GetDifficulty gives the
 * step whose bounds RangeOf reads, and GetRandomRange draws between two bounds. The card rules
 * share one lookup of a card's kind. Row pointers handed out point into the tables, so they last
 * only as long as those rows do.
 */
#include "academy/GrowthRules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/log.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TempleForce.h"
#include "tables/eSkillCardGrade.h"

namespace GrowthRules {
namespace {

constexpr const char* kTag = "GrowthRules";

TableManager& Tables() { return TableManager::Instance(); }

// Null when the card's id has no table row. GradeOf turns that into grade 0, which the card rules
// below treat as not usable.
const TableManager::SkillCard* KindOf(const ServerCardData& card) {
    const auto& kinds = Tables().skillCardDataDic;
    const auto found = kinds.find(card.card_id);
    return found != kinds.end() ? &found->second : nullptr;
}

int Compare(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

std::uint64_t EquippedId() { return DataManager::Instance().m_cMyInfo->deployed_skill_card; }

}  // namespace

// ---- likeability ----

int LevelMax() {
    // The table is ordered by level, so its last entry holds the highest one. The empty check must
    // come first, because stepping back from the end of an empty table is undefined.
    const auto& levels = Tables().girlTempleLevelDataDic;
    return levels.empty() ? 0 : std::prev(levels.end())->first;
}

std::optional<int> RequiredExp(int level) {
    const auto& levels = Tables().girlTempleLevelDataDic;
    const auto found = levels.find(level);
    if (found == levels.end()) {
        return std::nullopt;
    }
    return found->second.required_exp;
}

// Climbs one level per pass, paying each level's required_exp out of the gain. With level 3, 40
// exp, a gain of 100 and levels 4 and 5 needing 100 and 200: the total of 140 reaches level 4, 40
// is left over, and the second pass ends at level 4 with 40 exp. A gain below 1 changes nothing.
LikeResult ApplyGain(int level, int currentExp, int gain) {
    LikeResult result{level, currentExp, false};
    if (gain < 1) {
        return result;
    }
    const int levelMax = LevelMax();
    int carried = currentExp;
    for (int next = level + 1; gain > 0; ++next) {
        const std::optional<int> required = RequiredExp(next);
        // No further row means the girl already stands on the last level, so her level and exp
        // come back unchanged.
        if (!required) {
            break;
        }
        const int total = carried + gain;
        if (total < *required) {
            result.exp = total;
            break;
        }
        // The stored exp counts only towards the first level gained, so carried drops to 0 here.
        // Exp is reset as well, since an exact hit leaves no gain and ends the loop without
        // another pass to set it.
        result.level = next;
        result.exp = 0;
        result.levelGained = true;
        carried = 0;
        // What passes the highest level is dropped.
        gain = next == levelMax ? 0 : total - *required;
    }
    return result;
}

void StepPreview(LikePreview& preview, float add, int storedLevel) {
    preview.showExpPoint += add;
    // Taking items away can push the exp below zero. The preview then falls one level and gets
    // back what that level had cost: at level 4 (cost 100) with 10 exp, adding -30 gives -20, then
    // level 3 with 80 of 100.
    if (preview.showExpPoint < 0.0f) {
        const int required = RequiredExp(preview.showLevel).value_or(0);
        preview.showLevel -= 1;
        preview.showExpPoint += static_cast<float>(required);
        preview.labelLevel = preview.showLevel;
        preview.value = std::make_pair(preview.showExpPoint, required);
        preview.showCurrentBar = preview.showLevel == storedLevel;
        return;
    }
    const int next = preview.showLevel + 1;
    const std::optional<int> required = RequiredExp(next);
    // On the highest level the exp still grows although the label stays as it is. That surplus has
    // to be remembered, so that removing the same items later leads back to the same point.
    if (!required) {
        return;
    }
    if (preview.showExpPoint < static_cast<float>(*required)) {
        preview.value = std::make_pair(preview.showExpPoint, *required);
        return;
    }
    preview.showExpPoint -= static_cast<float>(*required);
    preview.showLevel = next;
    // The highest level has no next requirement to show, so the value is cleared; otherwise the
    // remaining exp is shown against the level after the new one.
    if (next == LevelMax()) {
        preview.labelLevel = next;
        preview.value.reset();
    } else {
        const std::optional<int> after = RequiredExp(next + 1);
        if (!after) {
            return;
        }
        preview.labelLevel = next;
        preview.value = std::make_pair(preview.showExpPoint, *after);
    }
    preview.showCurrentBar = false;
}

// Goes from the girl's stage row to her force_id, and from there, with the likeability level, to
// the force row. Only an unknown girl is logged here; the rest is up to TempleForce::Lookup.
const TableManager::GirlTempleForceData* DisplayedForce(int girlId, int likeLevel) {
    TableManager& tables = Tables();
    const auto stage = tables.girlTempleStageDic.find(girlId);
    if (stage == tables.girlTempleStageDic.end()) {
        engine::Log::Error(kTag, "can not found girl id : " + std::to_string(girlId));
        return nullptr;
    }
    return TempleForce::Lookup(tables, stage->second.force_id, likeLevel);
}

// The sign is lost: multipliers of 0.9 and 1.1 both come out as about 10.
float ForcePercent(const TableManager::GirlTempleForceData& force) {
    return std::fabs(force.multiply_value - 1.0f) * 100.0f;
}

float ItemExp(int itemId) {
    // The dictionary is not keyed by item_id, so the rows are scanned and the first match wins.
    for (const auto& [id, row] : Tables().girlTempleItemExpDic) {
        if (row.item_id == itemId) {
            return row.exp;
        }
    }
    return 0.0f;
}

// Both products are summed before the fraction is cut. One item of 2.5 exp from each side gives 5,
// where cutting each one first would give 4. An item without a row adds nothing.
int GiftGain(int commonItem, int commonCount, int favouriteItem, int favouriteCount) {
    const float gain = ItemExp(commonItem) * static_cast<float>(commonCount) +
                       ItemExp(favouriteItem) * static_cast<float>(favouriteCount);
    return static_cast<int>(gain);
}

// ---- training ----

eDifficulty GetDifficulty(const TableManager::TrainingDifficulty& row, int point) {
    // Tested from the top down, so the thresholds must rise from easy_point to v_hard_point. A
    // point equal to a threshold already belongs to the harder step: with normal_point 20, 20 is
    // normal and 19 is not.
    if (point >= row.v_hard_point) {
        return eDifficulty::veryHard;
    }
    if (point >= row.hard_point) {
        return eDifficulty::hard;
    }
    if (point >= row.normal_point) {
        return eDifficulty::normal;
    }
    return point >= row.easy_point ? eDifficulty::easy : eDifficulty::veryEasy;
}

float CalcSliderValue(const TableManager::TrainingDifficulty& row, int point) {
    // Maps the point's place between two thresholds onto a fifth of the bar starting at base. With
    // thresholds 100 and 200 and base 0.2, point 150 gives 0.2 + 0.5 x 0.2 = 0.3. The span check
    // prevents a division by zero.
    const auto fifth = [point](int from, int to, float base) {
        const float span = static_cast<float>(to - from);
        return span > 0.0f ? base + static_cast<float>(point - from) / span * 0.2f : base;
    };
    if (point == 0) {
        return 0.0f;
    }
    if (point < row.easy_point) {
        return fifth(0, row.easy_point, 0.0f);
    }
    if (point < row.normal_point) {
        return fifth(row.easy_point, row.normal_point, 0.2f);
    }
    if (point < row.hard_point) {
        return fifth(row.normal_point, row.hard_point, 0.4f);
    }
    if (point < row.v_hard_point) {
        return fifth(row.hard_point, row.v_hard_point, 0.6f);
    }
    if (point < row.limit_point) {
        return fifth(row.v_hard_point, row.limit_point, 0.8f);
    }
    return 1.0f;
}

const TableManager::TrainingCost* GetCost(int sumValue) {
    const auto& costs = Tables().trainingCosts;
    // Searching from the end finds the dearest reached row only if the rows ascend by
    // total_status. With rows at 0, 100 and 200, a sum of 150 takes the row at 100.
    for (auto it = costs.rbegin(); it != costs.rend(); ++it) {
        if (it->total_status <= sumValue) {
            return &*it;
        }
    }
    return costs.empty() ? nullptr : &costs.front();
}

const TableManager::TrainingStatus* StatusRow(bool highTraining) {
    const int id = highTraining ? 2 : 1;
    for (const TableManager::TrainingStatus& row : Tables().trainingStatus) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

std::pair<int, int> RangeOf(const TableManager::TrainingStatus& row, eDifficulty difficulty) {
    switch (difficulty) {
        case eDifficulty::veryEasy: return {row.ve_min, row.ve_max};
        case eDifficulty::easy: return {row.e_min, row.e_max};
        case eDifficulty::normal: return {row.n_min, row.n_max};
        case eDifficulty::hard: return {row.h_min, row.h_max};
        case eDifficulty::veryHard: return {row.vh_min, row.vh_max};
    }
    // Reached only by a value outside the enum. GetRandomRange finds nothing to draw in 0 to 0 and
    // returns none.
    return {0, 0};
}

std::optional<int> GetRandomRange(int min, int max, std::mt19937& random) {
    std::vector<int> values;
    // The counter is wider than int, so the loop still ends when max is the largest int. Leaving 0
    // out of the list keeps the odds even: -1 to 2 gives -1, 1 and 2 a third each. A min above max
    // leaves the list empty.
    for (long long value = min; value <= max; ++value) {
        if (value != 0) {
            values.push_back(static_cast<int>(value));
        }
    }
    if (values.empty()) {
        engine::Log::Error(kTag, "no gain to draw between " + std::to_string(min) + " and " + std::to_string(max));
        return std::nullopt;
    }
    std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
    return values[pick(random)];
}

// ---- skill cards ----

int GradeOf(const ServerCardData& card) {
    const TableManager::SkillCard* kind = KindOf(card);
    return kind != nullptr ? kind->grade : 0;
}

// An unknown kind is never at its cap, so such a card cannot pass as material.
bool IsAtCap(const ServerCardData& card) {
    const TableManager::SkillCard* kind = KindOf(card);
    return kind != nullptr && card.level >= Tables().GetSkillCardMaxLevel(kind->grade);
}

int SortByGrade(const ServerCardData& a, const ServerCardData& b) {
    const TableManager::SkillCard* ka = KindOf(a);
    const TableManager::SkillCard* kb = KindOf(b);
    // The arguments are swapped to put higher grades first.
    return ka == nullptr || kb == nullptr ? 0 : Compare(kb->grade, ka->grade);
}

int SortByRecent(const ServerCardData& a, const ServerCardData& b) {
    const TableManager::SkillCard* ka = KindOf(a);
    const TableManager::SkillCard* kb = KindOf(b);
    // Swapped as well: the higher kind id counts as more recent, whenever the card itself was
    // obtained.
    return ka == nullptr || kb == nullptr ? 0 : Compare(kb->id, ka->id);
}

int SortForSell(const ServerCardData& a, const ServerCardData& b) {
    const TableManager::SkillCard* ka = KindOf(a);
    const TableManager::SkillCard* kb = KindOf(b);
    if (ka == nullptr || kb == nullptr) {
        return 0;
    }
    // Lowest grade first, then lowest level, so the least developed cards lead the list.
    const int byGrade = Compare(ka->grade, kb->grade);
    return byGrade != 0 ? byGrade : Compare(a.level, b.level);
}

void SortCards(std::vector<const ServerCardData*>& cards, CardComparer comparer) {
    // Every pointer must be non-null, as the comparer receives references. Only a negative result
    // means "before", so equal cards are never swapped.
    std::stable_sort(cards.begin(), cards.end(), [comparer](const ServerCardData* a, const ServerCardData* b) {
        return comparer(*a, *b) < 0;
    });
}

bool IsFilterActive(const std::optional<std::set<int>>& filter) {
    return filter && !filter->empty() && filter->size() < 10;
}

std::vector<const ServerCardData*> FilterCards(const std::vector<const ServerCardData*>& cards,
                                               const std::optional<std::set<int>>& filter) {
    if (!IsFilterActive(filter)) {
        return cards;
    }
    std::vector<const ServerCardData*> kept;
    kept.reserve(cards.size());
    for (const ServerCardData* card : cards) {
        const TableManager::SkillCard* kind = KindOf(*card);
        // One matching attribute out of the three is enough. A card of unknown kind shows only
        // while no filter is active.
        if (kind != nullptr && (filter->contains(kind->main_status_type) || filter->contains(kind->sub_status_type) ||
                                filter->contains(kind->opp_status_type))) {
            kept.push_back(card);
        }
    }
    return kept;
}

int ComposeChance(const TableManager::SkillCardFormula& row) {
    // A prob_rate of 250 becomes 2.5 and shows as 2, while 350 becomes 3.5 and shows as 4.
    const float chance = static_cast<float>(row.prob_rate) * 0.01f;
    return static_cast<int>(std::nearbyint(chance));  // the default rounding: half to even
}

eComposeRefusal CheckComposeEntry(const ServerCardData& card, const std::vector<std::uint64_t>& chosen) {
    // The order of the tests decides which reason is reported when several apply. A card already
    // chosen, for example, is reported as full once the list holds MATERIAL_MAX cards.
    if (card.id == EquippedId()) {
        return eComposeRefusal::equipped;
    }
    const TableManager::SkillCard* kind = KindOf(card);
    if (kind == nullptr) {
        return eComposeRefusal::unknownKind;
    }
    if (kind->grade == static_cast<int>(eSkillCardGrade::superRare)) {
        return eComposeRefusal::superRare;
    }
    if (!IsAtCap(card)) {
        return eComposeRefusal::belowCap;
    }
    if (chosen.size() >= static_cast<std::size_t>(MATERIAL_MAX)) {
        return eComposeRefusal::full;
    }
    if (std::find(chosen.begin(), chosen.end(), card.id) != chosen.end()) {
        return eComposeRefusal::alreadyChosen;
    }
    // The first chosen card sets the grade for the rest. If it is no longer in the cache, the
    // grade is not compared.
    if (!chosen.empty()) {
        const auto& cards = DataManager::Instance().serverCardDic;
        const auto first = cards.find(chosen.front());
        if (first != cards.end() && GradeOf(first->second) != kind->grade) {
            return eComposeRefusal::otherGrade;
        }
    }
    return eComposeRefusal::none;
}

// Returns only the additions and leaves `chosen` alone. The early return for a full list also
// keeps the subtraction for `room` from wrapping below zero.
std::vector<std::uint64_t> AutoFillCompose(const std::vector<std::uint64_t>& chosen) {
    if (chosen.size() >= static_cast<std::size_t>(MATERIAL_MAX)) {
        return {};
    }
    const auto& cards = DataManager::Instance().serverCardDic;
    const std::uint64_t equipped = EquippedId();
    // The same conditions on a single card as in CheckComposeEntry, so the fill does not pick a
    // card that a manual choice would refuse for itself.
    const auto usable = [equipped](const ServerCardData& card) {
        const int grade = GradeOf(card);
        return card.id != equipped && grade != 0 && grade != static_cast<int>(eSkillCardGrade::superRare) &&
               IsAtCap(card);
    };
    int grade = 0;
    if (!chosen.empty()) {
        const auto first = cards.find(chosen.front());
        grade = first != cards.end() ? GradeOf(first->second) : 0;
    } else {
        // With nothing chosen yet, the lowest grade that has a usable card is taken, even if it
        // cannot fill all the places. Normal ends the search early, as no lower grade is expected.
        // Grade 0 means none was found.
        for (const auto& [id, card] : cards) {
            if (!usable(card)) {
                continue;
            }
            if (grade == 0 || GradeOf(card) < grade) {
                grade = GradeOf(card);
            }
            if (grade == static_cast<int>(eSkillCardGrade::normal)) {
                break;
            }
        }
    }
    std::vector<std::uint64_t> added;
    if (grade == 0) {
        return added;
    }
    const std::size_t room = static_cast<std::size_t>(MATERIAL_MAX) - chosen.size();
    for (const auto& [id, card] : cards) {
        if (added.size() == room) {
            break;
        }
        if (usable(card) && GradeOf(card) == grade && std::find(chosen.begin(), chosen.end(), id) == chosen.end()) {
            added.push_back(id);
        }
    }
    return added;
}

int NextGrade(int grade) {
    if (grade == static_cast<int>(eSkillCardGrade::normal)) {
        return static_cast<int>(eSkillCardGrade::rare);
    }
    if (grade == static_cast<int>(eSkillCardGrade::rare)) {
        return static_cast<int>(eSkillCardGrade::superRare);
    }
    // Super rare ends up here too, since nothing lies above it: the error is logged and normal is
    // returned.
    engine::Log::Error(kTag, "wrong garde data");
    return static_cast<int>(eSkillCardGrade::normal);
}

}  // namespace GrowthRules
