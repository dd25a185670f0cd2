/*
 * Computes what the club tour screens show: mission slots, step progress, the season ranking,
 * chapter looks and stage progress. The functions work on their arguments alone and keep nothing
 * between calls. Some results feed others: `SeasonMissionSlots` places missions through
 * `MissionSlotIndex`, and the state from `ChapterSlotState` matches the values `ChapterSlotGrey`
 * accepts.
 */
#include "club/ClubTourRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ClubTourRules {

std::optional<int> MissionSlotIndex(int difficulty) {
    if (difficulty < 1 || difficulty > 3) {
        return std::nullopt;
    }
    // The highest difficulty comes first: 3 goes to slot 0 and 1 to slot 2.
    return 3 - difficulty;
}

std::vector<int> SeasonMissionSlots(const tsl::ordered_map<int, TableManager::ClubStampTourMission>& missions,
                                    int seasonId) {
    // There are three slots, one for each valid difficulty, and 0 marks a slot without a mission.
    // If a season has two missions of the same difficulty, the later one in the map wins.
    std::vector<int> slots(3, 0);
    for (const auto& [id, mission] : missions) {
        if (mission.season_id != seasonId) {
            continue;
        }
        if (const auto slot = MissionSlotIndex(mission.difficulty)) {
            slots[static_cast<size_t>(*slot)] = mission.id;
        }
    }
    return slots;
}

// Gathers the season's figures in one pass, whatever the order of the rows, and then picks between
// the next level's figures and the repeat reward's.
StepDisplay StepDisplayOf(const ServerStampTourData& tour,
                          const std::vector<TableManager::ClubStampTourStepReward>& steps) {
    StepDisplay shown;
    shown.level = tour.level;
    int repeatReq = 0;
    int levelTotal = 0;
    int nextReq = 0;
    int lastStep = 0;
    for (const auto& step : steps) {
        if (step.season_id != tour.season_id) {
            continue;
        }
        if (step.type == 2) {
            repeatReq = step.req_exp;
            shown.repeatReward = step.reward_id;
            // The repeat row is not a level, so it must not reach the level checks or count
            // towards `lastStep`.
            continue;
        }
        if (step.step_level == tour.level) {
            levelTotal = step.total_exp;
        }
        if (step.step_level == tour.level + 1) {
            nextReq = step.req_exp;
            shown.nextReward = step.reward_id;
        }
        lastStep = std::max(lastStep, step.step_level);
    }
    shown.repeat = tour.level == lastStep;
    // `stamp_exp` is a running total, so the current level's total is taken off: 250 stamps with a
    // level total of 200 and a next requirement of 100 show 50 of 100, half full. At the last
    // level the separate `exceed_exp` counts towards the repeat reward.
    shown.current = shown.repeat ? tour.exceed_exp : tour.stamp_exp - levelTotal;
    shown.target = shown.repeat ? repeatReq : nextReq;
    shown.rewardId = shown.repeat ? shown.repeatReward : shown.nextReward;
    shown.fill = shown.target > 0
                     ? std::clamp(static_cast<float>(shown.current) / static_cast<float>(shown.target), 0.0f, 1.0f)
                     : 0.0f;
    return shown;
}

int CoinCount(int points) {
    // Ten points make a coin and a started ten counts as a whole one: 1 and 10 points give 1, 11
    // gives 2.
    return points <= 0 ? 0 : (points + 9) / 10;
}

std::vector<RankRow> SeasonRanking(std::vector<ServerStampRankUserData> users) {
    // Takes the list by value, so the caller's order is kept. Equal points stay in their incoming
    // order and still get different ranks, because the rank is the position.
    std::stable_sort(users.begin(), users.end(),
                     [](const auto& a, const auto& b) { return a.rank_point > b.rank_point; });
    std::vector<RankRow> rows;
    rows.reserve(users.size());
    for (size_t i = 0; i < users.size(); ++i) {
        const double rounded = std::nearbyint(users[i].rank_point);
        // The order uses the unrounded points, so 10.4 ranks above 10.2 though both show 10. Zero
        // or less becomes 0 before the cast, as converting a negative double to an unsigned type
        // is undefined.
        rows.push_back({static_cast<int>(i) + 1,
                        rounded > 0.0 ? static_cast<unsigned long long>(rounded) : 0ULL, users[i]});
    }
    return rows;
}

int RankMark(int rank) {
    if (rank >= 1 && rank <= 3) {
        return rank - 1;
    }
    // Gives an index from 0 to 4: one for each of the first three ranks, 3 for ranks 4 to 10, and
    // 4 for the rest, including 0 or less.
    return rank >= 4 && rank <= 10 ? 3 : 4;
}

engine::Color ChapterTextColor(int chapterNum) {
    const auto rgb = [](int r, int g, int b) {
        return engine::Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                             static_cast<float>(b) / 255.0f, 1.0f};
    };
    switch (chapterNum) {
        case 1:
            return rgb(62, 101, 68);
        case 2:
            return rgb(47, 115, 183);
        case 3:
            return rgb(221, 210, 55);
        case 4:
            return rgb(217, 166, 162);
        default:
            return rgb(0, 0, 0);
    }
}

std::string ChapterSpriteName(int chapterNum) {
    return "popup_contents_frame_" + std::to_string(chapterNum);
}

// The states are those of `ChapterSlotState`: 0 open and selected, 1 open, 2 closed, each darker
// than the one before.
float ChapterSlotGrey(int state) {
    switch (state) {
        case 0:
            return 1.0f;
        case 1:
            return 221.0f / 255.0f;
        case 2:
            return 170.0f / 255.0f;
        default:
            return 0.0f;
    }
}

int ChapterSlotState(bool isOpen, bool isSelected) {
    // Closed is tested first, so a closed chapter gives 2 even when it is selected.
    if (!isOpen) {
        return 2;
    }
    return isSelected ? 0 : 1;
}

std::string StageThemeIcon(int stageNum) {
    char number[16];
    // Pads to two digits, so stage 5 gives `club_tag_icon_05` and stage 12 gives
    // `club_tag_icon_12`.
    std::snprintf(number, sizeof number, "%02d", stageNum);
    return std::string("club_tag_icon_") + number;
}

StageProgress StageProgressOf(int point, int clearPoint) {
    StageProgress progress;
    progress.point = std::min(point, clearPoint);
    // A stage that asks for no points counts as complete, which also keeps the division below away
    // from 0.
    if (clearPoint <= 0) {
        progress.fill = 1.0f;
        progress.percent = 100;
        return progress;
    }
    const double ratio = static_cast<double>(progress.point) / static_cast<double>(clearPoint);
    progress.fill = static_cast<float>(ratio);
    // Rounding down keeps 100 for a stage that is really cleared: 199 of 200 shows 99.
    progress.percent = static_cast<int>(std::floor(ratio * 100.0));
    return progress;
}

}  // namespace ClubTourRules
