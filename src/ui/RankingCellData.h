#pragma once
// One row of a player ranking: rank or top percentage, nickname, points, look and decorations.

#include <string>

#include <tsl/ordered_map.h>

#include "core/IReuseCellData.h"
#include "core/eWearType.h"

class RankingCellData : public ItemCellData {
public:
    RankingCellData() = default;
    // A copy with a dictionary of its own: changing the copy's look leaves this row's alone.
    RankingCellData(const RankingCellData& other) = default;
    RankingCellData& operator=(const RankingCellData&) = default;

    // The row's position in the sorted list; -1 for a detached own row.
    int index = 0;
    // 0: no rank.
    int ranking = 0;
    // The top percentage, shown for ranks above 20.
    int percentile = 0;
    std::string nickname;
    std::string user_id;
    int collected_vote = 0;
    tsl::ordered_map<eWearType, int> wearDic;
    // -1 when the ranker played no tag set.
    int tagSetID = -1;
    std::string profile_country_code;
    bool isFriendSlot = false;
    int using_album = 0;
    int using_entitle_id = 0;
    int using_name_tag = 0;
};
