/*
 * Turns the JSON parts of the stamp tour and raid answers into typed records: a single part goes
 * through ReadOr, a list through RowsOf, which calls ReadOr for its rows.
 */
#include "club/ClubEventRecords.h"

#include "core/TolerantConverters.h"
#include "engine/log.h"

namespace {

constexpr const char* kTag = "ClubEventRecords";

template <class T>
T ReadOr(const boost::json::value& json, const char* what) {
    T record;
    // Null gives the empty record without an error line. After a failed read a fresh T is returned
    // instead of record, so half-read fields cannot get out.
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
            // A row that does not read still takes its place as an empty record, so the result is
            // as long as the list.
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

std::vector<ServerClubBossContestData> ServerClubBossContestData::Of(const RecvClubBossPlay& answer) {
    return RowsOf<ServerClubBossContestData>(answer.boss_result, "the raid's results");
}
