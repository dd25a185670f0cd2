#pragma once
// The records and containers of the fashion academy, fashion week and temple tables; TableManager
// derives from it.
//
// Seasons: a style-arena season is open with both of its bounds (start <= now <= end), a
// fashion-week event season without either (start < now < end); "now" is the server clock.
// Temple buffs: the multiplier that prices and times apply joins the girls and their forces with
// the player's girl states, so it is the player's state's (DataManager::GetTempleGirlBuff); the
// tables' own prices read it through tables/TempleGirlBuff.h.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "core/DateTime.h"
#include "tables/TableDomain.h"

struct AcademyTables {
    // ---- fashion academy ----
    // The academy's play limits and prices ("fashion_academy_detail.json", its last row).
    struct FashionAcademyDetailData {
        int id = 0;
        int max_play_cnt = 0;
        int max_re_search_cnt = 0;
        int max_recharge_cnt = 0;
        int recharge_cost = 0;
        int recharge_additional_cost = 0;
        int re_search_cost = 0;
        int rematch_additional_cost = 0;
    };

    // A tag set of a season's battles ("fashion_academy_season_tag.json"), by tag_set_id.
    struct FashionAcademySeasonTagData {
        int id = 0;
        int tag_set_id = 0;
        int belonging_tier = 0;
        int tag_1 = 0;
        int tag_2 = 0;
        int tag_3 = 0;
        int tag_4 = 0;
        int attribute_1 = 0;
        int attribute_2 = 0;
        int attribute_3 = 0;
        int attribute_4 = 0;
        int attribute_5 = 0;
        // Filled by the load, not read: the non-zero tags in column order, and all five
        // attributes (zeros included).
        std::vector<int> tagList;
        std::vector<int> attributeList;
    };

    // The subject text of a tag set ("fashionacademy_subject_uidata.json").
    struct FashionAcademySubjectUIData {
        int tag_set_id = 0;
        std::string subject_language_id;  // text key
    };

    // A tier step and its point range ("fashion_academy_tier_map.json").
    struct FashionAcademyTierMapData {
        int id = 0;
        int tier = 0;
        int tier_step = 0;
        int rank_up_reward_id = 0;
        int reward_id = 0;
        int min_point = 0;
        int max_point = 0;
    };

    // A weighted reward of the academy points ("fashion_academy_point_reward.json").
    struct FashionAcademyRankPointRewardData {
        int id = 0;
        int reward_id = 0;
        int prob = 0;
    };

    // A bot's nickname ("fashionacademy_bot_nickname.json").
    struct FashionAcademyBotNicknameData {
        int id = 0;
        std::string botname_language_id;  // text key
    };

    // An event season of the style arena ("fashion_academy_event.json").
    struct StyleArenaEventSeason {
        int season = 0;
        std::string start_date;
        std::string end_date;

        // The smallest date-time (and a warning line) for a text that does not read: an
        // unreadable start is long past, an unreadable end makes the season never open.
        DateTime GetStartTime() const;
        DateTime GetEndTime() const;
        // start <= server time <= end.
        bool IsPlaySeason() const;
    };

    // A goal reward of an event season ("fashion_academy_event_reward.json").
    struct StyleArenaEventReward {
        int id = 0;
        int season_id = 0;
        int goal_point = 0;
        int reward_id = 0;
    };

    // The reward of a battle's outcome during an event ("fashion_academy_ep_reward.json").
    struct StyleArenaEventPlayReward {
        int id = 0;
        int result_type = 0;
        int reward_id = 0;
    };

    // ---- fashion week ----
    // A fashion-week season ("fashion_week_season.json").
    struct FashionWeekSeasonData {
        int id = 0;
        int season = 0;
        std::string start_date;
        std::string end_date;
        int vote_limit = 0;
        int delay_seconds = 0;
    };

    // A voter level's correction ("fashion_week_vote_level_weight.json"); only the level and its
    // value are kept.
    struct FashionWeekVoteLevelWeight {
        int id = 0;
        int level = 0;
        int correction_value = 0;
    };

    // A ranking reward of a season ("fashion_week_ranking_reward.json").
    struct FashionWeekRankRewardData {
        int id = 0;
        int ranking = 0;
        int rank_rate = 0;
        int reward_id = 0;
        int season_id = 0;
    };

    // A weighted coin reward ("fashion_week_coin_reward.json").
    struct FashionWeekCoinRewardData {
        int id = 0;
        int reward_id = 0;
        int prob = 0;
    };

    // An event season of the fashion week ("fashion_week_event_season.json").
    struct FashionWeekEventSeasonData {
        int season_id = 0;
        int vote_reward_id = 0;
        int ticket_reward_id = 0;
        int buff_duration = 0;
        std::string start_date;
        std::string end_date;

        // The dates read strictly: the smallest date-time (and an error line) for a text that does
        // not read.
        DateTime StartDate() const;
        DateTime EndDate() const;
        // start < server time < end; false when either date does not read.
        bool IsPlaySeason() const;
    };

    // A set reward of an event season ("fashion_week_event_set_reward.json").
    struct FashionWeekEventSetReward {
        int id = 0;
        int season_id = 0;
        int group_id = 0;
        int reward_id = 0;
    };

    // A craft of an event season ("fashion_week_event_craft.json").
    struct FashionWeekEventCraft {
        int id = 0;
        int season_id = 0;
        int group_id = 0;
        int target_wear_id = 0;
        int material_type = 0;
        int material_type_id = 0;
        int required_cnt = 0;
    };

    // ---- girl temple ----
    // A temple girl ("temple_girl.json"), by id.
    struct GirlTempleStageData {
        int id = 0;
        int country_id = 0;
        int open_stage_id = 0;
        int force_id = 0;  // the eFriendBuff she gives
        int favorite_gift_id = 0;
    };

    // A favour level ("temple_girl_level.json").
    struct GirlTempleLikeLevelData {
        int level = 0;
        int required_exp = 0;
        int total_exp = 0;
        int force_level = 0;
        int reward_id = 0;
    };

    // A force's multiplier at one favour level ("temple_force.json").
    struct GirlTempleForceData {
        int id = 0;
        int level = 0;
        float multiply_value = 0.0f;
        int force_id = 0;
    };

    // A girl's lines at one favour level ("temple_girl_script.json").
    struct GirlTempleScript {
        int id = 0;
        int girl_id = 0;
        int level = 0;
        std::string girl_script_levelup;
        std::string girl_script_1;
        std::string girl_script_2;
        std::string girl_script_3;
        std::string girl_script_4;
        int activaty_profile = 0;
    };

    // A girl's display data ("temple_girl_uidata.json").
    struct GirlTempleClientData {
        int id = 0;
        int country_id = 0;
        std::string character_des_language;
        std::string girl_prefab;
        std::string pet_illustration;
        std::string girl_illustration;
        std::string force_icon;
        std::string force_name_language;
        std::string force_des_language;
        std::string open_language;
        std::string gift_id;
        std::string character_name_language;
        std::string force_common_des_language;
        std::string force_popup_name_language;
        std::string force_popup_des_language;
        std::string girl_profile_1;
        std::string girl_profile_2;
        std::string girl_profile_3;
        std::string girl_profile_4;
        std::string girl_profile_5;
        std::string girl_profile_6;
    };

    // The favour one present item gives; built by the load, one per country.
    struct GirlTempleItemExpData {
        int id = 0;
        int item_id = 0;  // a present item
        float exp = 0.0f;
    };

    // A temple-tower stage; no file fills it.
    struct TempleTowerData {
        int id = 0;
        int tower_stage_id = 0;
        int mission_type = 0;
        int specific_id = 0;
        int required_cnt = 0;
        int reward_id = 0;
    };

    // A temple-tower stage's effect; no file fills it.
    struct TempleTowerUIData {
        int id = 0;
        std::string effect_pivot_name;
        std::string effect_prefab_name;
    };

    // ---- containers ----
    // The last row of its file; all zero when the file has none.
    FashionAcademyDetailData fashionAcademyDetailData;
    tsl::ordered_map<int, FashionAcademySeasonTagData> fashionAcademySeasonTagDataDic;  // tag set
    tsl::ordered_map<int, FashionAcademySubjectUIData> fashionAcademySubjectDataDic;    // tag set
    tsl::ordered_map<int, FashionAcademyTierMapData> fashionAcademyTierMapDataDic;      // by id
    tsl::ordered_map<int, FashionAcademyRankPointRewardData>
        fashionAcademyRankPointRewardDataDic;                                               // by id
    tsl::ordered_map<int, FashionAcademyBotNicknameData> fashionAcademyBotNicknameDataDic;  // id
    std::vector<StyleArenaEventSeason> styleArenaEventSeasonList;
    // season_id -> the season's rows in file order.
    tsl::ordered_map<int, std::vector<StyleArenaEventReward>> styleArenaEventRewardDic;
    std::vector<StyleArenaEventPlayReward> styleArenaEventPlayRewardList;

    std::vector<FashionWeekSeasonData> fashionWeekSeasonList;
    tsl::ordered_map<int, int> fashionWeekLevelWeightDic;  // level -> correction_value
    std::vector<FashionWeekRankRewardData> fashionWeekRankRewardList;
    tsl::ordered_map<int, FashionWeekCoinRewardData> fashionWeekCoinRewardDic;  // by id
    std::vector<FashionWeekEventSeasonData> fashionWeekEventSeasonList;
    std::vector<FashionWeekEventSetReward> fashionWeekEventSetRewardList;
    std::vector<FashionWeekEventCraft> fashionWeekEventCraftList;

    tsl::ordered_map<int, GirlTempleStageData> girlTempleStageDic;          // by id, file order
    tsl::ordered_map<int, GirlTempleLikeLevelData> girlTempleLevelDataDic;  // by level
    // force_id -> level -> the row.
    tsl::ordered_map<int, tsl::ordered_map<int, GirlTempleForceData>> girlTempleForceDic;
    // girl_id -> level -> the row.
    tsl::ordered_map<int, tsl::ordered_map<int, GirlTempleScript>> girlTempleScriptDic;
    tsl::ordered_map<int, GirlTempleClientData> girlTempleClientDataDic;  // by id
    // Keys 1 to 9 after every load, whatever its file holds.
    tsl::ordered_map<int, GirlTempleItemExpData> girlTempleItemExpDic;

    // ---- lookups ----
    // The first girl, in file order, whose force_id is `buff`; null (and an error line) when no
    // girl gives it.
    const GirlTempleStageData* GetTempleGirlData(int buff) const;
};

BOOST_DESCRIBE_STRUCT(AcademyTables::FashionAcademyDetailData, (),
                      (id, max_play_cnt, max_re_search_cnt, max_recharge_cnt, recharge_cost,
                       recharge_additional_cost, re_search_cost, rematch_additional_cost))
// tagList and attributeList are built by the load.
BOOST_DESCRIBE_STRUCT(AcademyTables::FashionAcademySeasonTagData, (),
                      (id, tag_set_id, belonging_tier, tag_1, tag_2, tag_3, tag_4, attribute_1,
                       attribute_2, attribute_3, attribute_4, attribute_5))
BOOST_DESCRIBE_STRUCT(AcademyTables::FashionAcademySubjectUIData, (),
                      (tag_set_id, subject_language_id))
BOOST_DESCRIBE_STRUCT(AcademyTables::FashionAcademyTierMapData, (),
                      (id, tier, tier_step, rank_up_reward_id, reward_id, min_point, max_point))
BOOST_DESCRIBE_STRUCT(AcademyTables::FashionAcademyRankPointRewardData, (), (id, reward_id, prob))
BOOST_DESCRIBE_STRUCT(AcademyTables::FashionAcademyBotNicknameData, (), (id, botname_language_id))
BOOST_DESCRIBE_STRUCT(AcademyTables::StyleArenaEventSeason, (), (season, start_date, end_date))
BOOST_DESCRIBE_STRUCT(AcademyTables::StyleArenaEventReward, (),
                      (id, season_id, goal_point, reward_id))
BOOST_DESCRIBE_STRUCT(AcademyTables::StyleArenaEventPlayReward, (), (id, result_type, reward_id))
BOOST_DESCRIBE_STRUCT(AcademyTables::FashionWeekSeasonData, (),
                      (id, season, start_date, end_date, vote_limit, delay_seconds))
BOOST_DESCRIBE_STRUCT(AcademyTables::FashionWeekVoteLevelWeight, (), (id, level, correction_value))
BOOST_DESCRIBE_STRUCT(AcademyTables::FashionWeekRankRewardData, (),
                      (id, ranking, rank_rate, reward_id, season_id))
BOOST_DESCRIBE_STRUCT(AcademyTables::FashionWeekCoinRewardData, (), (id, reward_id, prob))
BOOST_DESCRIBE_STRUCT(AcademyTables::FashionWeekEventSeasonData, (),
                      (season_id, vote_reward_id, ticket_reward_id, buff_duration, start_date,
                       end_date))
BOOST_DESCRIBE_STRUCT(AcademyTables::FashionWeekEventSetReward, (),
                      (id, season_id, group_id, reward_id))
BOOST_DESCRIBE_STRUCT(AcademyTables::FashionWeekEventCraft, (),
                      (id, season_id, group_id, target_wear_id, material_type, material_type_id,
                       required_cnt))
BOOST_DESCRIBE_STRUCT(AcademyTables::GirlTempleStageData, (),
                      (id, country_id, open_stage_id, force_id, favorite_gift_id))
BOOST_DESCRIBE_STRUCT(AcademyTables::GirlTempleLikeLevelData, (),
                      (level, required_exp, total_exp, force_level, reward_id))
BOOST_DESCRIBE_STRUCT(AcademyTables::GirlTempleForceData, (), (id, level, multiply_value, force_id))
BOOST_DESCRIBE_STRUCT(AcademyTables::GirlTempleScript, (),
                      (id, girl_id, level, girl_script_levelup, girl_script_1, girl_script_2,
                       girl_script_3, girl_script_4, activaty_profile))
BOOST_DESCRIBE_STRUCT(AcademyTables::GirlTempleClientData, (),
                      (id, country_id, character_des_language, girl_prefab, pet_illustration,
                       girl_illustration, force_icon, force_name_language, force_des_language,
                       open_language, gift_id, character_name_language, force_common_des_language,
                       force_popup_name_language, force_popup_des_language, girl_profile_1,
                       girl_profile_2, girl_profile_3, girl_profile_4, girl_profile_5,
                       girl_profile_6))
BOOST_DESCRIBE_STRUCT(AcademyTables::GirlTempleItemExpData, (), (id, item_id, exp))
BOOST_DESCRIBE_STRUCT(AcademyTables::TempleTowerData, (),
                      (id, tower_stage_id, mission_type, specific_id, required_cnt, reward_id))
BOOST_DESCRIBE_STRUCT(AcademyTables::TempleTowerUIData, (),
                      (id, effect_pivot_name, effect_prefab_name))
