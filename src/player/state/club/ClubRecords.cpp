/*
 * Prepares club answers for use: the search answer's separate lists are joined by club id, and the
 * raid answer is written into the shared DataManager. Smaller helpers order hashtags, map them to
 * positions and parse the leave penalty. Init has to run after the answer is read and before
 * mergedData is used.
 */
#include "player/state/club/ClubRecords.h"

#include <algorithm>

#include "engine/log.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {
constexpr const char* kTag = "Club";
}

void ServerClubHashTag::SortHashTagList(std::vector<ServerClubHashTag>& list) {
    // Stable, so tags with an equal tag_id keep the order they came in.
    std::stable_sort(list.begin(), list.end(),
                     [](const ServerClubHashTag& a, const ServerClubHashTag& b) {
                         return a.tag_id < b.tag_id;
                     });
}

tsl::ordered_map<int, int> ServerClubHashTag::GetHashTagDic(
    const std::vector<ServerClubHashTag>& list) {
    constexpr int kMax = TableManager::ClubData::HASHTAG_MAX;
    tsl::ordered_map<int, int> questions;
    // The exact count is required because the code below indexes the list up to kMax - 1
    // unchecked; any other size gives an empty result.
    if (static_cast<int>(list.size()) != kMax) {
        engine::Log::Error(kTag, "hashtag count is not matched : " + std::to_string(list.size()));
        return questions;
    }
    const auto& rows = TableManager::Instance().clubHashTagDataDic;
    // Positions count from 1 and the list from 0, so position 1 reads list[0]. Nothing is sorted
    // here: the caller's order decides the positions.
    for (int position = 1; position < kMax; ++position) {
        const int tagId = list[position - 1].tag_id;
        const auto row = rows.find(tagId);
        if (row == rows.end()) {
            engine::Log::Error(kTag, "Can not found hash tag id : " + std::to_string(tagId));
            // An unknown tag keeps its position with 0, so the others do not shift.
            questions[position] = 0;
            continue;
        }
        questions[position] = row->second.hashtag_sub_id;
    }
    // The last position holds the tag_id itself, not a hashtag_sub_id, and needs no table row.
    questions[kMax] = list[kMax - 1].tag_id;
    return questions;
}

void RecvGetClubSearch::Init() {
    mergedData.clear();
    // A club without an id (one that did not read, or none above 0) is no club to show or join:
    // kept under 0 it would be one entry every other such club overwrote, and its buttons would
    // send the server a club that is not there. Its master and hashtags, which name no club
    // either, go with it.
    size_t refused = 0;
    for (const ServerClubData& club : club_list.club_data) {
        if (club.id <= 0) {
            ++refused;
            continue;
        }
        mergedData[club.id].detail = club;
    }
    if (refused > 0) {
        engine::Log::Warning(kTag, "club list: " + std::to_string(refused) +
                                       " clubs without a club id were left out");
    }
    for (const ServerClubMaster& master : club_list.master_list) {
        if (master.club_id <= 0) {
            continue;
        }
        // A lookup rather than operator[], so a master of an unlisted club cannot create an entry
        // without its detail.
        auto club = mergedData.find(master.club_id);
        if (club == mergedData.end()) {
            engine::Log::Error(kTag, "not matched club id : " + std::to_string(master.club_id));
            continue;
        }
        club.value().master = master;
    }
    for (const ServerClubHashTag& tag : club_list.club_hash_tag) {
        if (tag.club_id <= 0) {
            continue;
        }
        auto club = mergedData.find(tag.club_id);
        if (club == mergedData.end()) {
            engine::Log::Error(kTag, "not matched club id : " + std::to_string(tag.club_id));
            continue;
        }
        club.value().hashTag.push_back(tag);
    }
    // Iterators of tsl::ordered_map give only const access through it->second; value() lets the
    // sort work in place.
    for (auto it = mergedData.begin(); it != mergedData.end(); ++it) {
        ServerClubHashTag::SortHashTagList(it.value().hashTag);
    }
}

void RecvGetClubBoss::UpdateData() const {
    DataManager& data = DataManager::Instance();
    data.serverClubData.detail = user_club_data;
    // Emptied first, so referees missing from the new answer do not linger.
    data.serverClubBossDic.clear();
    for (const ServerClubBossData& boss : club_boss_data) {
        data.serverClubBossDic[boss.id] = boss;
    }
    data.serverClubBossPlayData = user_club_boss_data;
}

ServerUserClubMember::ServerUserClubMember(int clubId, eClubMemberType type)
    : club_id(clubId),
      daily_paid_care_cnt(TableManager::Instance().clubData.paid_care_max),
      member_type(static_cast<int>(type)),
      daily_care_yn("Y"),
      reward_yn("N") {}

DateTime ServerUserClubLeaver::GetPenaltyEndTime() const {
    const std::optional<DateTime> end = DateTime::TryParse(leaver_penalty_exp);
    if (!end) {
        engine::Log::Warning(kTag, "date time parsing error");
        // Compared with the present time, this date reads as a penalty already over.
        return DateTime::MinValue();
    }
    return *end;
}
