#include "story/UIChapter.h"

#include <boost/json.hpp>

#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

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

void UIChapter::ShowInfoPopup(int stageId) {
    selectStageID = stageId;
    const auto& stages = TableManager::Instance().stageDataDic;
    const auto stage = stages.find(stageId);
    const int chapterId = stage != stages.end() ? stage->second.chapter_id : 0;
    const eChapterState state = chapterState;
    auto open = [state, chapterId, stageId] {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupStageInfo,
                                       Utils::ToParameter(state, chapterId, stageId), true);
    };
    if (state == eChapterState::LabyrinthGarden) {
        open();
        return;
    }
    engine::Ref<UIChapter> self(this);
    NetworkManager::Instance().RequestStageRank(
        stageId, [self, chapterId, stageId, open](const ParameterArray& results) {
            if (!self) {
                return;
            }
            static const boost::json::value null;
            const boost::json::value* answer = UIParam::Get<boost::json::value>(results, 0);
            DataManager::Instance().InitServerStageRankData(chapterId, stageId,
                                                            answer != nullptr ? *answer : null);
            open();
        });
}
