#pragma once
// The rules of the temple girls' likeability, the attribute training and the skill cards, read
// from their tables; the pages and popups draw what these compute and never restate them.
//
// Likeability: levels are the rows of the level table in table order; a level's required_exp is
// what it takes from the level below, and exp beyond the highest level is dropped. Training: a
// value's difficulty picks the range its gain is drawn from, a gain is never 0, and no value
// passes the cap of the player's chapter. Skill cards: materials and compositions share one
// notion of a card at its cap; lists keep their order among equals (stable sorts).

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "player/state/academy/ServerCardData.h"
#include "tables/TableManager.h"

namespace GrowthRules {

// ---- likeability ----
// The key of the last level row; 0 for an empty table.
int LevelMax();
// required_exp of level row `level`; none when the row is missing.
std::optional<int> RequiredExp(int level);

// A gift's gain applied to a girl at `level` with `currentExp` gathered towards the next level.
struct LikeResult {
    int level = 0;
    int exp = 0;
    bool levelGained = false;
};
LikeResult ApplyGain(int level, int currentExp, int gain);

// The gift popup's preview: the level and exp the chosen items would reach, moved one level step
// per added or removed item (as the preview bar animates).
struct LikePreview {
    int showLevel = 0;
    float showExpPoint = 0.0f;
    // What the popup writes: the level shown, "{exp}/{needed}" ("0/0" at the highest level), and
    // whether the bar of the stored exp shows (only while the preview stands on the stored level).
    int labelLevel = 0;
    std::optional<std::pair<float, int>> value;  // (exp, needed); none for "0/0"
    bool showCurrentBar = true;
};
void StepPreview(LikePreview& preview, float add, int storedLevel);

// The force row of a girl at her likeability level, as the detail page shows it: the level row's
// force_level indexes the force table. Null (with an error line) when a row is missing.
const TableManager::GirlTempleForceData* DisplayedForce(int girlId, int likeLevel);
// |multiply_value - 1| x 100, the percent the force texts show.
float ForcePercent(const TableManager::GirlTempleForceData& force);
// The exp one gift item gives: the row of its item id; 0 when no row has it.
float ItemExp(int itemId);
// The integer part of the gain of a gift, summed in single precision.
int GiftGain(int commonItem, int commonCount, int favouriteItem, int favouriteCount);

// ---- training ----
enum class eDifficulty { veryEasy = 0, easy = 1, normal = 2, hard = 3, veryHard = 4 };
eDifficulty GetDifficulty(const TableManager::TrainingDifficulty& row, int point);
// The bar's fill, five equal fifths between the thresholds and the cap, in single precision.
float CalcSliderValue(const TableManager::TrainingDifficulty& row, int point);
// The cost row for the sum of a kind's five values: the last row, from the end, whose
// total_status the sum reaches; the first row when none does; null for an empty table.
const TableManager::TrainingCost* GetCost(int sumValue);
// The status row of a training (id 1 normal, 2 high), first in file order; null when missing.
const TableManager::TrainingStatus* StatusRow(bool highTraining);
// The inclusive range of a difficulty in a status row.
std::pair<int, int> RangeOf(const TableManager::TrainingStatus& row, eDifficulty difficulty);
// One of the integers from min to max except 0, uniformly; none when there is none to draw.
std::optional<int> GetRandomRange(int min, int max, std::mt19937& random);

// ---- skill cards ----
inline constexpr int SELLING_MAX = 10;
inline constexpr int MATERIAL_MAX = 10;
// The kind's grade; 0 when the kind is not in the table.
int GradeOf(const ServerCardData& card);
bool IsAtCap(const ServerCardData& card);
// Negative, zero or positive, as the comparers of the card list; 0 when a kind is missing.
int SortByGrade(const ServerCardData& a, const ServerCardData& b);
int SortByRecent(const ServerCardData& a, const ServerCardData& b);
int SortForSell(const ServerCardData& a, const ServerCardData& b);
using CardComparer = int (*)(const ServerCardData&, const ServerCardData&);
// Stable, so cards that compare equal keep the order they came in.
void SortCards(std::vector<const ServerCardData*>& cards, CardComparer comparer);
// The owned cards the list shows for a filter: every card for none, an empty set or all ten
// attributes; else those whose kind has an effect of a chosen attribute.
std::vector<const ServerCardData*> FilterCards(const std::vector<const ServerCardData*>& cards,
                                               const std::optional<std::set<int>>& filter);
// Whether the filter narrows the list (1 to 9 attributes).
bool IsFilterActive(const std::optional<std::set<int>>& filter);
// The chance of a composition row, as shown: prob_rate x 0.01, rounded half to even.
int ComposeChance(const TableManager::SkillCardFormula& row);
// Why a card cannot join a composition's materials; none when it may.
enum class eComposeRefusal { none, equipped, unknownKind, superRare, belowCap, full, alreadyChosen, otherGrade };
eComposeRefusal CheckComposeEntry(const ServerCardData& card, const std::vector<std::uint64_t>& chosen);
// The automatic fill: the cards, in the cache's order, to append to `chosen`.
std::vector<std::uint64_t> AutoFillCompose(const std::vector<std::uint64_t>& chosen);
// The grade one up from a composition of `grade`: normal gives rare, rare super rare.
int NextGrade(int grade);

}  // namespace GrowthRules
