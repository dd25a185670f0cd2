// What other players put in the club answers: a club list (its clubs, masters and hashtags), a
// member list and a board, each read as its record and then put through what the club pages do
// with it, the stamp tour's season ranking, a member list's raid ranking and
// a raid try's judgement as the playback reads it. The first byte picks the reader, the rest is the envelope's JSON text. Nothing may
// throw; a merged list keeps one club per id and none without one, every sort is a total order that loses nobody, and
// a board line's text is found for any kind.

#include <optional>
#include <set>
#include <string>

#include <boost/json.hpp>

#include <algorithm>

#include "club/ClubRaidRules.h"
#include "club/ClubRules.h"
#include "club/ClubTourRules.h"
#include "engine/json_record.h"
#include "fuzz_target.h"
#include "player/state/club/ClubEventRecords.h"
#include "player/state/club/ClubRecords.h"
#include "support/targets.h"
#include "support/world.h"
#include "ui/ClubView.h"

namespace fuzz {

namespace {

std::optional<boost::json::value> Msg(std::string_view text) {
    boost::system::error_code error;
    boost::json::value value = boost::json::parse(text, error);
    if (error || !value.is_object()) {
        return std::nullopt;
    }
    const boost::json::value* msg = value.as_object().if_contains("msg");
    return msg != nullptr ? std::optional<boost::json::value>(*msg) : std::nullopt;
}

void OneSearch(const boost::json::value& msg) {
    RecvGetClubSearch search;
    if (!engine::ReadRecord(msg, search)) {
        return;
    }
    search.Init();
    std::set<int> ids;
    for (const ServerClubData& club : search.club_list.club_data) {
        if (club.id > 0) {
            ids.insert(club.id);
        }
    }
    Require(search.mergedData.size() == ids.size(), "one merged club per listed id, none without one");
    for (const auto& [id, club] : search.mergedData) {
        Require(club.detail.id == id, "a merged club sits under its own id");
        for (size_t i = 1; i < club.hashTag.size(); ++i) {
            Require(club.hashTag[i - 1].tag_id <= club.hashTag[i].tag_id, "hashtags sorted");
        }
        (void)ServerClubHashTag::GetHashTagDic(club.hashTag);
        Require(ClubView::PlainText(club.detail.name).find("[") == std::string::npos ||
                    ClubView::PlainText(club.detail.name).find("[\xE2\x80\x8B") != std::string::npos,
                "a name's brackets are kept from the markup");
    }
}

void OneMembers(const boost::json::value& msg) {
    RecvClubMemberData members;
    if (!engine::ReadRecord(msg, members)) {
        return;
    }
    for (const bool points : {true, false}) {
        for (const bool down : {true, false}) {
            std::vector<ServerClubMemeberData> sorted = members.club_member_data;
            ClubRules::SortMembers(sorted, points, down);
            Require(sorted.size() == members.club_member_data.size(), "a sort loses nobody");
            for (size_t i = 1; i < sorted.size(); ++i) {
                Require(sorted[i - 1].member_type <= sorted[i].member_type, "ranks come first");
            }
        }
    }
    (void)ClubRules::CanAppointSubMaster(members.club_member_data);
}

void OneBoard(const boost::json::value& msg) {
    RecvBoardData board;
    if (!engine::ReadRecord(msg, board)) {
        return;
    }
    for (const ServerBoardData& line : board.board_data) {
        (void)ClubRules::BoardRecordText(line, 1);
        (void)ClubRules::EscapeURL(line.msg);
        (void)DateTime::TryParse(line.created_date);
    }
}

// The season ranking of the stamp tour: everyone ranked once, from 1, highest points first.
void OneStampRank(const boost::json::value& msg) {
    RecvStampTourRankData answer;
    if (!engine::ReadRecord(msg, answer)) {
        return;
    }
    const std::vector<ServerStampRankUserData> users = ServerStampRankUserData::Of(answer);
    const std::vector<ClubTourRules::RankRow> ranked = ClubTourRules::SeasonRanking(users);
    Require(ranked.size() == users.size(), "the ranking loses nobody");
    for (size_t i = 0; i < ranked.size(); ++i) {
        Require(ranked[i].rank == static_cast<int>(i) + 1, "ranks count from 1");
        Require(i == 0 || ranked[i - 1].user.rank_point >= ranked[i].user.rank_point ||
                    ranked[i].user.rank_point != ranked[i].user.rank_point,
                "highest points first");
        (void)ClubView::PlainText(ranked[i].user.nickname);
    }
}

// The raid ranking of a member list: the waiting left out, everyone else ranked once from 1,
// highest raid points first.
void OneRaidRanking(const boost::json::value& msg) {
    RecvClubMemberData members;
    if (!engine::ReadRecord(msg, members)) {
        return;
    }
    const auto ranked = ClubRaidRules::RaidRanking(members.club_member_data);
    size_t waiting = 0;
    for (const ServerClubMemeberData& member : members.club_member_data) {
        waiting += member.member_type == static_cast<int>(eClubMemberType::waiting) ? 1 : 0;
    }
    Require(ranked.size() + waiting == members.club_member_data.size(), "the ranking loses nobody");
    for (size_t i = 0; i < ranked.size(); ++i) {
        Require(ranked[i].rank == static_cast<int>(i) + 1, "ranks count from 1");
        Require(i == 0 || ranked[i - 1].member.club_boss_point >= ranked[i].member.club_boss_point,
                "highest points first");
    }
}

// A raid try's judgement as the playback reads it: only an answer that fits three referees with
// three attributes each is played, and then every index it reads is inside the answer.
void OneRaidPlay(const boost::json::value& msg) {
    RecvClubBossPlay play;
    if (!engine::ReadRecord(msg, play)) {
        return;
    }
    const std::vector<TableManager::ClubBossAttribute> three{{1, 1, 1}, {2, 1, 2}, {3, 1, 3}};
    if (!ClubRaidRules::PlaybackReadable(play.boss_result, play.boss_conditional_add, {&three, &three, &three})) {
        return;
    }
    long long total = 0;
    for (size_t i = 0; i < 3; ++i) {
        for (const auto& row : three) {
            total += ClubRaidRules::AttributePoints(play.boss_result[i], row.attr_id);
        }
        (void)play.boss_conditional_add[i].size();
    }
    (void)ClubRaidRules::TrainingBonus(play.boss_result);
    const int shown = ClubRaidRules::CountUp(0, play.all_total_point, 0.5, 1.0);
    Require(static_cast<long long>(std::min(0, play.all_total_point)) <= shown &&
                shown <= static_cast<long long>(std::max(0, play.all_total_point)),
            "a count-up stays between its ends");
    (void)total;
}

}  // namespace

void SetUpClubAnswers() {
    SetUpWorld();
}

void OneClubAnswers(Bytes input) {
    if (input.empty()) {
        return;
    }
    const std::optional<boost::json::value> msg = Msg(Text(input.subspan(1)));
    if (!msg) {
        return;
    }
    switch (input[0] % 6) {
        case 0: OneSearch(*msg); break;
        case 1: OneMembers(*msg); break;
        case 2: OneBoard(*msg); break;
        case 3: OneStampRank(*msg); break;
        case 4: OneRaidRanking(*msg); break;
        default: OneRaidPlay(*msg); break;
    }
}

}  // namespace fuzz
