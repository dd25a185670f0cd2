#pragma once
// The records and containers of the club tables; TableManager derives from it.
//
// Every loader empties its containers and refills them in file order, except the two one-record
// tables: the club rules keep their last record when the file has no row, and the weekly-ranking
// entry rule starts from a record of zeros and keeps the file's last row.

#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "core/DateTime.h"
#include "core/eWealthType.h"
#include "tables/TableDomain.h"
#include "tables/WearTables.h"

struct ClubTables {
    // ---- club rules, levels, emblems and hashtags ----
    // The club rules ("club_table.json", its first row).
    struct ClubData {
        int id = 0;
        int create_cost = 0;
        int rename_cost = 0;
        int member_max = 0;
        int join_pending_max = 0;
        int leaver_penalty = 0;
        int paid_care_cost = 0;
        // A paid mascot gift costs paid_care_cost + gifts already paid today × this.
        int paid_care_cost_mul = 0;
        int paid_care_max = 0;
        int club_mascot_grade_1 = 0;
        int club_mascot_grade_2 = 0;
        // The most club journey plays a member can hold; a recharge is offered only below it.
        int stage_play_cnt = 0;
        int stage_recharge_cnt = 0;
        int stage_recharge_sapphire_cost = 0;
        int stage_club_point = 0;
        int stage_contribution_point = 0;
        int stage_club_exp = 0;
        // A club stage score divided by this, rounded down, is the progress it earns.
        int stage_score_divider = 0;

        // The number of hashtags every club carries; the last one's answer is a brand id.
        static constexpr int HASHTAG_MAX = 4;

        // 1 below `club_mascot_grade_1`; from there 3 at `club_mascot_grade_2` and above, else 2.
        int GetMascotGrade(int level) const {
            if (level < club_mascot_grade_1) {
                return 1;
            }
            return level >= club_mascot_grade_2 ? 3 : 2;
        }
    };

    struct ClubLevelData {
        int id = 0;
        int level = 0;
        int required_exp = 0;
        int total_exp = 0;
    };

    // A club emblem ("club_emblem.json"): `emblem_type` 1 a mascot emblem, 2 an emblem frame.
    // `emblem_active_type` 0 unlocks it without a condition.
    struct ClubEmblemData {
        int id = 0;
        int emblem_type = 0;
        int emblem_active_type = 0;
        int emblem_active_value = 0;
    };

    // One answer to one hashtag question (`hashtag_id` 1 to 3); `id` is what the server stores.
    struct ClubHashTag {
        int id = 0;
        int hashtag_id = 0;
        int hashtag_sub_id = 0;
    };

    // ---- attendance, mascot and mood ----
    // What one member's attendance adds to the club, the member and the mascot's mood.
    struct ClubAttendance {
        int id = 0;
        int gather_exp = 0;
        int gather_point = 0;
        int gather_personal_point = 0;
        int gather_mood_point = 0;
    };

    struct ClubAttendanceReward {
        int id = 0;
        int club_level = 0;
        int club_mood_level = 0;
        int club_mood_reward_id = 0;
    };

    // One model per mascot grade.
    struct ClubMascot {
        int id = 0;
        std::string club_mascot_name;
        std::string club_mascot_prefab_1;
        std::string club_mascot_prefab_2;
        std::string club_mascot_prefab_3;
    };

    struct ClubMoodLevel {
        int id = 0;
        int club_mood_level = 0;
        int club_mood_point = 0;
    };

    // ---- club journey ----
    struct ClubChapter {
        int id = 0;
        int chapter_num = 0;
        int num_of_stage = 0;
    };

    struct ClubStage {
        int id = 0;
        int chapter_id = 0;
        int stage_num = 0;
        int open_type = 0;
        int star1_point = 0;
        int star2_point = 0;
        int star3_point = 0;
        int clear_point = 0;
        int clear_type = 0;
        int tag_cnt = 0;
        int require_wear_list = 0;
        int attribute_1 = 0;
        int attribute_2 = 0;
        int attribute_3 = 0;
        int attribute_4 = 0;
        int attribute_5 = 0;
    };

    struct ClubStageReward {
        int id = 0;
        int item_1_ticket = 0;
        int item_2_ticket = 0;
    };

    struct ClubStageAllClearReward {
        int id = 0;
        int item_1_id = 0;
        int item_1_cnt = 0;
        int item_2_id = 0;
        int item_2_cnt = 0;
        int item_3_id = 0;
        int item_3_cnt = 0;
        int coin = 0;
    };

    // An offer of the club exchange shop; it can be bought once `open_stage_id` is cleared.
    struct ClubStageExchange {
        int id = 0;
        int chapter_id = 0;
        int order_num = 0;
        int open_stage_id = 0;
        int reward_id = 0;
        int ex_item_1_id = 0;
        int ex_item_1_cnt = 0;
        int ex_item_2_id = 0;
        int ex_item_2_cnt = 0;
        int ex_item_3_id = 0;
        int ex_item_3_cnt = 0;
    };

    // ---- activity and weekly ranking ----
    struct ClubActivity {
        int id = 0;
        int level = 0;
        int required_exp = 0;
        int total_exp = 0;
        int weekly_reward = 0;
        int first_rank_reward = 0;
        int second_rank_reward = 0;
        int third_rank_reward = 0;
    };

    struct ClubRankReward {
        int id = 0;
        int rank_start = 0;
        int rank_end = 0;
        int reward_id = 0;
        int reward_entitle = 0;  // a title granted with the reward, 0 = none
    };

    // What a club needs to take part in the weekly ranking.
    struct ClubRankDetail {
        int id = 0;
        int min_club_member_cnt = 0;
        int min_weekly_activity_point = 0;
    };

    // ---- stamp tour ----
    struct ClubStampTourSeason {
        int id = 0;
        int season_id = 0;
        std::string start_time;
        std::string end_time;

        // The smallest date-time (and an error line) when the text is not a date-time.
        DateTime GetStartTime() const;
        DateTime GetEndTime() const;
        // Strictly between start and end by the server clock; false when a date is unreadable.
        bool IsPlaySeason() const;
    };

    // A wear meets a mission when every non-zero condition holds: `type_id` its wear type,
    // `min_rank`..`max_rank` its rank (when `min_rank` is set), `attribute_1` and `attribute_2`
    // among its attributes, `tag_id` among its tags, `brand_id` its brand.
    struct ClubStampTourMission {
        int id = 0;
        int season_id = 0;
        int difficulty = 0;
        int min_rank = 0;
        int max_rank = 0;
        int attribute_1 = 0;
        int attribute_2 = 0;
        int tag_id = 0;
        int type_id = 0;
        int brand_id = 0;
        int stamp_exp = 0;
        int rank_point = 0;
        int contribution_point = 0;
        int activity_point = 0;

        // `wearTags` are the wear's own tag rows (tagDataDic[1][wear.id]); none when it has none.
        bool IsMetBy(const WearTables::WearData& wear,
                     const std::vector<WearTables::TagData>* wearTags) const;
    };

    struct ClubStampTourStepReward {
        int id = 0;
        int season_id = 0;
        int type = 0;
        int step_level = 0;
        int req_exp = 0;
        int total_exp = 0;
        int reward_id = 0;
        int activity_point = 0;
        int club_point = 0;
        int club_exp = 0;
    };

    struct ClubStampTourRankReward {
        int id = 0;
        int rank = 0;
        int reward_id = 0;
    };

    // ---- club craft ----
    // With `limit_type` 1 the design stays locked until club stage `limit_value` is cleared;
    // with any other type until the club reaches level `limit_value`.
    struct ClubCraftDevData {
        int id = 0;
        int club_design_id = 0;
        int limit_type = 0;
        int limit_value = 0;
    };

    // `material_type` is an eClubCraftMaterialType; wear (6) and item (7) materials name their
    // wear or item in `material_value`.
    struct ClubCraftDevMatData {
        int id = 0;
        int dev_id = 0;
        int material_type = 0;
        int material_value = 0;
        int material_cnt = 0;
        int material_check_count = 0;

        int GetMaterialType() const { return material_type; }
        // The currency a currency material is paid in; none (and an error line) for wear and
        // item materials, which callers count through material_value and material_cnt.
        eWealthType ConvertMatTypeToWealthType() const;
    };

    struct ClubCraftData {
        int id = 0;  // the club design id
        int reward_wear_id = 0;
    };

    struct ClubCraftMatData {
        int id = 0;
        int craft_id = 0;
        int material_type = 0;
        int material_value = 0;
        int material_cnt = 0;

        int GetMaterialType() const { return material_type; }
        // As ClubCraftDevMatData::ConvertMatTypeToWealthType.
        eWealthType ConvertMatTypeToWealthType() const;
    };

    // ---- club raid ----
    // A referee: its name text key and its model.
    struct ClubBossData {
        int id = 0;
        std::string name;
        std::string prefab;
    };

    // One attribute a referee judges.
    struct ClubBossAttribute {
        int id = 0;
        int attr_list_id = 0;
        int attr_id = 0;
    };

    // One bonus rule of a referee; a `multiple` above 1 shows as a bonus, otherwise as a malus.
    struct ClubBossAddon {
        // The bonus kind in `type`: which owned wears the raid's bonus hint filters.
        enum class eType {
            brand = 1,
            tag = 2,
            rank = 3,
            part = 4,
            nation = 5,
            brandAndPart = 6,
            brandAndRank = 7,
            brandAndTag = 8,
            partAndRank = 9,
            partAndTag = 10,
        };

        int id = 0;
        int add_on_id = 0;
        int type = 0;
        int type_specific = 0;
        int type_sub_specific = 0;
        int type_cnt = 0;
        float multiple = 0.0f;
    };

    // A raid score tier (`id` 1 to 4 have icons of their own); both ends of the range belong
    // to it.
    struct ClubBossPointReward {
        int id = 0;
        int min_reward_range = 0;
        int max_reward_range = 0;
        int package_reward_id = 0;
    };

    struct ClubBossRankLevel {
        int level = 0;
        int total_exp = 0;
    };

    struct ClubBossRankReward {
        int id = 0;
        int reward_level = 0;
        int reward_id = 0;
        int ranking = 0;
    };

    // ---- lookups ----
    // The wear a club design makes; null when the design has no row (with an error line) or
    // its wear is not in the wear table (quietly).
    const WearTables::WearData* GetResultWearByClubCraft(int designId) const;

    // ---- containers ----
    ClubData clubData;
    tsl::ordered_map<int, ClubLevelData> clubLevelDataDic;
    tsl::ordered_map<int, ClubEmblemData> clubEmblemDataDic;
    tsl::ordered_map<int, ClubEmblemData> clubEmblemMascotDataDic;  // emblem_type 1
    tsl::ordered_map<int, ClubEmblemData> clubEmblemFrameDataDic;   // emblem_type 2
    tsl::ordered_map<int, ClubHashTag> clubHashTagDataDic;

    tsl::ordered_map<int, ClubAttendance> clubAttendanceDataDic;
    tsl::ordered_map<int, ClubAttendanceReward> clubAttendanceRewardDataDic;
    tsl::ordered_map<int, ClubMascot> clubMascotDataDic;
    tsl::ordered_map<int, ClubMoodLevel> clubMoodLevelDataDic;  // by club_mood_level

    tsl::ordered_map<int, ClubChapter> clubChapterDataDic;
    tsl::ordered_map<int, ClubStage> clubStageDataDic;
    tsl::ordered_map<int, ClubStageReward> clubStageRewardDataDic;
    tsl::ordered_map<int, ClubStageAllClearReward> clubStageClearRewardDataDic;
    tsl::ordered_map<int, ClubStageExchange> clubExchangeDataDic;

    tsl::ordered_map<int, ClubActivity> clubActivityDataDic;
    tsl::ordered_map<int, ClubRankReward> clubRankRewardDic;
    ClubRankDetail clubRankDetail;

    tsl::ordered_map<int, ClubStampTourSeason> clubStampTourSeasonDic;
    tsl::ordered_map<int, ClubStampTourMission> clubStampTourMissionDic;
    std::vector<ClubStampTourStepReward> clubStampTourStepRewardList;
    std::vector<ClubStampTourRankReward> clubStampTourRankRewardList;

    tsl::ordered_map<int, ClubCraftDevData> clubCraftDevDataDic;  // by club_design_id
    // dev_id -> its materials in file order.
    tsl::ordered_map<int, std::vector<ClubCraftDevMatData>> clubCraftDevMatDataListDic;
    tsl::ordered_map<int, ClubCraftData> clubCraftDataDic;
    // craft_id -> its materials in file order.
    tsl::ordered_map<int, std::vector<ClubCraftMatData>> clubCraftMatDataListDic;

    tsl::ordered_map<int, ClubBossData> clubBossDataDic;
    // attr_list_id -> its attributes in file order.
    tsl::ordered_map<int, std::vector<ClubBossAttribute>> clubBossAttributeDic;
    // add_on_id -> its bonus rules in file order.
    tsl::ordered_map<int, std::vector<ClubBossAddon>> clubBossAddonDic;
    tsl::ordered_map<int, ClubBossPointReward> clubBossPointRewardDic;
    tsl::ordered_map<int, ClubBossRankLevel> clubBossRankLevelDic;  // by level
    tsl::ordered_map<int, ClubBossRankReward> clubBossRankRewardDic;
};

BOOST_DESCRIBE_STRUCT(ClubTables::ClubData, (),
                      (id, create_cost, rename_cost, member_max, join_pending_max, leaver_penalty,
                       paid_care_cost, paid_care_cost_mul, paid_care_max, club_mascot_grade_1,
                       club_mascot_grade_2, stage_play_cnt, stage_recharge_cnt,
                       stage_recharge_sapphire_cost, stage_club_point, stage_contribution_point,
                       stage_club_exp, stage_score_divider))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubLevelData, (), (id, level, required_exp, total_exp))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubEmblemData, (),
                      (id, emblem_type, emblem_active_type, emblem_active_value))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubHashTag, (), (id, hashtag_id, hashtag_sub_id))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubAttendance, (),
                      (id, gather_exp, gather_point, gather_personal_point, gather_mood_point))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubAttendanceReward, (),
                      (id, club_level, club_mood_level, club_mood_reward_id))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubMascot, (),
                      (id, club_mascot_name, club_mascot_prefab_1, club_mascot_prefab_2,
                       club_mascot_prefab_3))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubMoodLevel, (), (id, club_mood_level, club_mood_point))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubChapter, (), (id, chapter_num, num_of_stage))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubStage, (),
                      (id, chapter_id, stage_num, open_type, star1_point, star2_point, star3_point,
                       clear_point, clear_type, tag_cnt, require_wear_list, attribute_1,
                       attribute_2, attribute_3, attribute_4, attribute_5))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubStageReward, (), (id, item_1_ticket, item_2_ticket))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubStageAllClearReward, (),
                      (id, item_1_id, item_1_cnt, item_2_id, item_2_cnt, item_3_id, item_3_cnt,
                       coin))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubStageExchange, (),
                      (id, chapter_id, order_num, open_stage_id, reward_id, ex_item_1_id,
                       ex_item_1_cnt, ex_item_2_id, ex_item_2_cnt, ex_item_3_id, ex_item_3_cnt))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubActivity, (),
                      (id, level, required_exp, total_exp, weekly_reward, first_rank_reward,
                       second_rank_reward, third_rank_reward))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubRankReward, (),
                      (id, rank_start, rank_end, reward_id, reward_entitle))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubRankDetail, (),
                      (id, min_club_member_cnt, min_weekly_activity_point))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubStampTourSeason, (), (id, season_id, start_time, end_time))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubStampTourMission, (),
                      (id, season_id, difficulty, min_rank, max_rank, attribute_1, attribute_2,
                       tag_id, type_id, brand_id, stamp_exp, rank_point, contribution_point,
                       activity_point))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubStampTourStepReward, (),
                      (id, season_id, type, step_level, req_exp, total_exp, reward_id,
                       activity_point, club_point, club_exp))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubStampTourRankReward, (), (id, rank, reward_id))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubCraftDevData, (),
                      (id, club_design_id, limit_type, limit_value))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubCraftDevMatData, (),
                      (id, dev_id, material_type, material_value, material_cnt,
                       material_check_count))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubCraftData, (), (id, reward_wear_id))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubCraftMatData, (),
                      (id, craft_id, material_type, material_value, material_cnt))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubBossData, (), (id, name, prefab))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubBossAttribute, (), (id, attr_list_id, attr_id))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubBossAddon, (),
                      (id, add_on_id, type, type_specific, type_sub_specific, type_cnt, multiple))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubBossPointReward, (),
                      (id, min_reward_range, max_reward_range, package_reward_id))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubBossRankLevel, (), (level, total_exp))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubBossRankReward, (), (id, reward_level, reward_id, ranking))
