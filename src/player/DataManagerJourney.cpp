// DataManager: the player's chapter and stage records from chapter answers.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json.hpp>

#include "core/TolerantConverters.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {

constexpr const char* kTag = "DataManager";

// A whole integer, as a JSON number or as its decimal text; nothing for anything else.
std::optional<int> StrictInt(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = object.if_contains(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->is_int64()) {
        return static_cast<int>(value->get_int64());
    }
    if (value->is_uint64()) {
        return static_cast<int>(value->get_uint64());
    }
    if (value->is_string()) {
        const std::string_view text = value->get_string();
        int parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) {
            return parsed;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Text(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = object.if_contains(key);
    return value != nullptr ? JsonScalarText(*value) : std::nullopt;
}

}  // namespace

void DataManager::SetServerChapterData(const boost::json::value& chapter, bool setLastChapter) {
    const boost::json::object* object = chapter.if_object();
    const std::optional<int> id = object ? StrictInt(*object, "chapter_id") : std::nullopt;
    if (!id) {
        engine::Log::Error(kTag, "SetServerChapterData : no chapter_id");
        return;
    }
    if (*id == TableManager::THEATRE_CHAPTER_ID) {
        return;
    }
    const auto badges = StrictInt(*object, "badges");
    const auto stage = StrictInt(*object, "current_stage_num");
    const auto subStage = StrictInt(*object, "current_sub_stage_num");
    const auto lastStage = StrictInt(*object, "last_stage_id");
    const auto cleared = Text(*object, "cleared_yn");
    const auto open = Text(*object, "is_open");
    if (!badges || !stage || !subStage || !lastStage || !cleared || !open) {
        engine::Log::Error(kTag,
                           "SetServerChapterData : incomplete chapter " + std::to_string(*id));
        return;
    }
    auto& chapters = serverJourneyData.userChapterDataDic;
    if (!chapters.contains(*id)) {
        ServerUserChapterData created;
        created.chapter_id = *id;
        chapters.emplace(*id, std::move(created));
    }
    ServerUserChapterData& record = chapters.at(*id);
    record.badges = *badges;
    record.current_stage_num = *stage;
    record.current_sub_stage_num = *subStage;
    record.last_stage_id = *lastStage;
    record.cleared_yn = *cleared;
    record.is_open = *open;
    if (const auto number = StrictInt(*object, "chapter_num")) {
        record.chapter_num = *number;
    }
    if (setLastChapter) {
        serverJourneyData.lastChapterData = ServerLastChapterData{*id};
    }
}

void DataManager::SetServerStageData(const boost::json::value& stages, int chapterId) {
    const boost::json::array* list = stages.if_array();
    if (list == nullptr) {
        return;
    }
    const auto& stageTable = TableManager::Instance().stageDataDic;
    for (const boost::json::value& element : *list) {
        const boost::json::object* object = element.if_object();
        const std::optional<int> id = object ? StrictInt(*object, "stage_id") : std::nullopt;
        if (!id) {
            engine::Log::Error(kTag, "SetServerStageData : no stage_id");
            continue;
        }
        int chapter = chapterId;
        if (chapter == 0) {
            const auto row = stageTable.find(*id);
            chapter = row != stageTable.end() ? row->second.chapter_id : 0;
        }
        if (chapter == TableManager::THEATRE_CHAPTER_ID) {
            continue;
        }
        auto record = serverJourneyData.userChapterDataDic.find(chapter);
        if (record == serverJourneyData.userChapterDataDic.end()) {
            engine::Log::Error(kTag, "SetServerStageData : no chapter " + std::to_string(chapter) +
                                         " for stage " + std::to_string(*id));
            continue;
        }
        ServerStageData& stage = record.value().stageDataDic[*id];
        stage.stage_id = *id;
        stage.is_open = Text(*object, "is_open").value_or(stage.is_open);
        stage.played_yn = Text(*object, "played_yn").value_or(stage.played_yn);
        stage.recharge_cnt = StrictInt(*object, "recharge_cnt").value_or(stage.recharge_cnt);
        stage.play_cnt = StrictInt(*object, "play_cnt").value_or(stage.play_cnt);
        stage.best_clear_star =
            StrictInt(*object, "best_clear_star").value_or(stage.best_clear_star);
        stage.bonus_soul_cnt = StrictInt(*object, "bonus_soul_cnt").value_or(stage.bonus_soul_cnt);
    }
}
