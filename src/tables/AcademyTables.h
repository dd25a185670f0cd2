#pragma once
// The records and containers of the fashion academy, fashion week and temple tables; TableManager
// derives from it.

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "tables/TableDomain.h"

struct AcademyTables {
    // A fashion-academy tier step ("fashion_academy_tier_map.json"), by id.
    struct FashionAcademyTierMapData {
        int id = 0;
        int tier = 0;
        int tier_step = 0;
        int rank_up_reward_id = 0;
        int reward_id = 0;
        int min_point = 0;
        int max_point = 0;
    };

    // A fashion-week ranking reward ("fashion_week_ranking_reward.json"), listed.
    struct FashionWeekRankRewardData {
        int id = 0;
        int ranking = 0;
        int rank_rate = 0;
        int reward_id = 0;
        int season_id = 0;
    };

    // ---- containers ----
    tsl::ordered_map<int, FashionAcademyTierMapData> fashionAcademyTierMapDataDic;
    std::vector<FashionWeekRankRewardData> fashionWeekRankRewardList;
};

BOOST_DESCRIBE_STRUCT(AcademyTables::FashionAcademyTierMapData, (),
                      (id, tier, tier_step, rank_up_reward_id, reward_id, min_point, max_point))
BOOST_DESCRIBE_STRUCT(AcademyTables::FashionWeekRankRewardData, (),
                      (id, ranking, rank_rate, reward_id, season_id))
