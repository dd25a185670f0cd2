#pragma once
// The player's club: membership, join requests, the last club left, the club's records, its
// emblems, chapter, craft state, raid and weekly rank reward.

#include <optional>
#include <set>
#include <vector>

#include <tsl/ordered_map.h>

#include <boost/describe/class.hpp>

#include "player/ServerClubData.h"
#include "player/state/club/ClubRecords.h"

struct ClubState {
    // The player's membership, none outside a club; the clubs asked to join, by club id.
    std::optional<ServerUserClubMember> serverUserClubMember;
    tsl::ordered_map<int, ServerUserClubMember> serverUserClubReqJoinDic;
    // The last club left and its join penalty; none when there is none.
    std::optional<ServerUserClubLeaver> serverUserClubLeaver;
    // The player's club; detail.level is also written by the club craft answer.
    ServerClubMergedData serverClubData;
    // The emblems the player's club may use, filled before the club settings open.
    std::set<int> serverClubEmblemSet;
    RecvClubChapterData serverClubChapterData;
    tsl::ordered_map<int, ServerClubCraftDevData> serverClubCraftDevDataDic;  // by dev_id
    // club_dev_id -> its materials' progress, in answer order.
    tsl::ordered_map<int, std::vector<ServerClubCraftDevProgData>> serverClubCraftDevProgDataDic;
    tsl::ordered_map<int, ServerClubStageData> serverClubCraftStageDataDic;  // by stage_id
    std::set<int> serverClubCraftLikeDataSet;  // the developments the player likes
    tsl::ordered_map<int, ServerClubBossData> serverClubBossDic;  // raid bosses by id
    std::optional<ServerClubUserBossPlayData> serverClubBossPlayData;
    std::optional<ServerClubActivityRankRewardInfo> serverClubRankWeeklyRewardInfo;

    bool operator==(const ClubState&) const = default;
};
BOOST_DESCRIBE_STRUCT(ClubState, (),
                      (serverUserClubMember, serverUserClubReqJoinDic, serverUserClubLeaver,
                       serverClubData, serverClubEmblemSet, serverClubChapterData,
                       serverClubCraftDevDataDic, serverClubCraftDevProgDataDic,
                       serverClubCraftStageDataDic, serverClubCraftLikeDataSet, serverClubBossDic,
                       serverClubBossPlayData, serverClubRankWeeklyRewardInfo))
