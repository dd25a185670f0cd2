#include "story/UIChapter.h"

#include "player/DataManager.h"
#include "tables/TableManager.h"

bool UIChapter::HasChapterData(int chapterId) {
    const auto& chapters = DataManager::Instance().serverJourneyData.userChapterDataDic;
    const auto chapter = chapters.find(chapterId);
    if (chapter == chapters.end()) {
        return false;
    }
    const auto& stageRows = TableManager::Instance().stageDataDic;
    int mainStages = 0;
    for (const auto& [stageId, stage] : chapter->second.stageDataDic) {
        const auto row = stageRows.find(stageId);
        if (row != stageRows.end() &&
            row->second.stage_type == StoryTables::StageData::kMainStageType) {
            ++mainStages;
        }
    }
    return mainStages >= chapter->second.current_stage_num;
}

std::optional<StoryTables::EventJourneyData> UIChapter::GetCurrChapterEvent(int eventType) {
    for (const auto& [id, row] : TableManager::Instance().eventJourneyDataDic) {
        if (row.event_type == eventType && row.isPlaySeason()) {
            return row;
        }
    }
    return std::nullopt;
}
