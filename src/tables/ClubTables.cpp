// The loaders of the club tables.

#include <string>

#include "tables/TableManager.h"

namespace {

constexpr std::string_view kTag = "TableManager";

}  // namespace

engine::Routine TableManager::Load_club_level(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_attendance(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_attendance_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_mascot(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_mood_level(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_chapter(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_stage(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_stage_reward_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_stage_clear_reward_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_stage_exchange(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_activity_level(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_stamp_tour_season(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_stamp_tour_mission(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_stamp_tour_step_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_stamp_tour_rank_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_craft_dev(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_craft_dev_mat(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_craft(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_craft_mat(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_weekly_rank_detail(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_weekly_rank_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_boss_attr_list(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_boss_ranking_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_boss_reward_level_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_boss_addon(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_boss_point_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_hashtag(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_boss_list(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_table(std::string _fileName) {
    std::vector<ClubData> rows = LoadLocalTableFile<ClubData>(_fileName);
    if (rows.empty()) {
        // The club rules cannot be made up: the rules of the last load stay.
        engine::Log::Error(kTag, _fileName + " has no row; the club rules stay as they were");
    } else {
        clubData = std::move(rows.front());
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_club_emblem(std::string _fileName) {
    clubEmblemDataDic.clear();
    clubEmblemMascotDataDic.clear();
    clubEmblemFrameDataDic.clear();
    for (const ClubEmblemData& row : LoadLocalTableFile<ClubEmblemData>(_fileName)) {
        if (!AddRow(_fileName, clubEmblemDataDic, row.id, row)) {
            continue;
        }
        if (row.emblem_type == 1) {
            clubEmblemMascotDataDic.try_emplace(row.id, row);
        } else if (row.emblem_type == 2) {
            clubEmblemFrameDataDic.try_emplace(row.id, row);
        }
    }
    co_await engine::NextFrame{};
}
