// The loaders of the story, stage and journey tables.

#include <string>

#include "tables/TableManager.h"

engine::Routine TableManager::Load_stage_autoplay_open_vip_level(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_chapter_clear(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_stage_play_recharge(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_journey_open_stage(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_stage_play_cnt(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_stage_wear_require(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_event_journey(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_event_journey_exchange(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_stage_bonus_soul(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_stage_character_uidata(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_character_data(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_stage_story_f_data(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_stage_story_b_data(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_stage_story_select(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_stage_hint(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_chapter_client(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_event_journey_client(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_event_journey_exchange_client(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_event_journey_category_client(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_chapter(std::string _fileName) {
    chapterDataDic.clear();
    for (ChapterData& row : LoadLocalTableFile<ChapterData>(_fileName)) {
        // The theatre's chapter is a story chapter only in name; the theatre keeps its own rows.
        if (row.id == THEATRE_CHAPTER_ID) {
            continue;
        }
        AddRow(_fileName, chapterDataDic, row.id, std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_stage(std::string _fileName) {
    return LoadKeyed<StageData>(std::move(_fileName), stageDataDic, &StageData::id);
}
