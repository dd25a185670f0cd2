/*
 * Turns the JSON parts of the stamp tour and chapter answers into typed records. Single values and
 * list rows go through the same reader, so a bad part costs an error line, not the whole answer.
 * Chapters and stages are then indexed by id.
 */
#include "player/state/club/ClubEventRecords.h"

#include "core/TolerantConverters.h"
#include "engine/log.h"

namespace {

constexpr const char* kTag = "ClubEventRecords";

template <class T>
T ReadOr(const boost::json::value& json, const char* what) {
    T record;
    // Null counts as nothing sent: it gives the default record without an error line.
    if (!json.is_null() && !ReadGameRecord(json, record)) {
        engine::Log::Error(kTag, std::string(what) + " did not read");
        return T{};
    }
    return record;
}

// The rows of a list that read; a list that is none gives none.
template <class T>
std::vector<T> RowsOf(const boost::json::value& json, const char* what) {
    std::vector<T> rows;
    if (const boost::json::array* list = json.if_array()) {
        for (const boost::json::value& row : *list) {
            // A row that does not read still adds a default record, so the result keeps the list's
            // length.
            rows.push_back(ReadOr<T>(row, what));
        }
    } else if (!json.is_null()) {
        engine::Log::Error(kTag, std::string(what) + " is no list");
    }
    return rows;
}

}  // namespace

ServerStampTourData ServerStampTourData::Of(const boost::json::value& info) {
    return ReadOr<ServerStampTourData>(info, "the stamp tour");
}

std::vector<ServerStampRankUserData> ServerStampRankUserData::Of(const RecvStampTourRankData& answer) {
    return RowsOf<ServerStampRankUserData>(answer.rank_info, "the stamp tour ranking");
}

ClubChapterDics ClubChapterDics::MakeDic(const RecvClubChapterData& answer) {
    ClubChapterDics dics;
    const boost::json::value& chapters = answer.user_club_chapter;
    // A lone chapter object becomes a list of one, so the loop below handles both shapes.
    const std::vector<ServerClubChapterData> listed =
        chapters.is_object() ? std::vector<ServerClubChapterData>{ReadOr<ServerClubChapterData>(chapters, "a club chapter")}
                             : RowsOf<ServerClubChapterData>(chapters, "the club chapters");
    for (const ServerClubChapterData& chapter : listed) {
        // A repeated chapter_id keeps its first position but takes the later record.
        dics.userClubChapterDic[chapter.chapter_id] = chapter;
    }
    for (const ServerClubStageData& stage : RowsOf<ServerClubStageData>(answer.user_club_stage, "the club stages")) {
        dics.userClubStageDic[stage.stage_id] = stage;
    }
    return dics;
}
