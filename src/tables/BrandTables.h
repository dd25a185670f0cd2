#pragma once
// The records and containers of the brand zone (brand homes, their pages, mail, featured banners,
// designer favour) and of the seasonal ambassador contest; TableManager derives from it. The
// brand-zone and ambassador pages read the containers directly.
//
// The ambassador season and the featured banners read their dates strictly: an unreadable text
// gives the smallest date-time (and an error line), and a season with one is never in play.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "core/DateTime.h"
#include "tables/TableDomain.h"

struct BrandTables {
    // ---- brand zone ----
    // A brand's client row ("brand_client.json"), by id.
    struct ClientBrandData : TableBaseData {
        // Countries whose rows stand for no brand.
        static inline const std::unordered_set<int> noBrandCountry{980000};

        int country_id = 0;
        int id = 0;
        int brandpage_designer = 0;
        int brandpage_concept = 0;
        float designer_scale = 0.0f;
        int designer_coordinate_x = 0;
        std::string homepage_link;
        std::string instagram_link;
        std::string facebook_link;
        std::string logo_prefab;
        std::string wear_icon_1;
        std::string wear_icon_2;
        std::string wear_icon_3;
        std::string wear_icon_4;
        std::string wear_icon_5;

        bool IsNoBrandData() const { return noBrandCountry.contains(country_id); }
    };

    // A brand's mail ("brand_mail.json"), by id.
    struct BrandMailData : TableBaseData {
        int id = 0;
        int brand_id = 0;
        int link_type = 0;
        std::string link;
        int wear_id = 0;
    };

    // A brand home's look ("brandpage_ui.json"), by brand; the brand zone lists only brands with
    // a row here whose `isuse` is set.
    struct BrandPageUI {
        int brand_id = 0;
        std::string bg;
        std::string banner1;
        std::string banner2;
        std::string banner3;
        std::string dialogue_0;
        std::string dialogue_1;
        std::string dialogue_2;
        std::string dialogue_3;
        bool isuse = false;
        float designer_scale = 0.0f;
        float designer_x = 0.0f;
        float designer_y = 0.0f;
        float designer_story_x = 0.0f;
        float designer_story_y = 0.0f;
    };

    // A wear a brand home shows ("brandpage_cloth.json"), by id.
    struct BrandPageCloth {
        int id = 0;
        int brand_id = 0;
        int parts_id = 0;
        int wear_id = 0;
    };

    // A shop entry of a brand home ("brandpage_shop.json"), by id.
    struct BrandPageShop {
        int id = 0;
        int brand_id = 0;
        int cash_shop_id = 0;
        int type = 0;
        int type_value = 0;
    };

    // A story stage of a brand home ("brandpage_story.json"), by id.
    struct BrandPageStory {
        int id = 0;
        int brand_id = 0;
        int stage_id = 0;
        std::string stage_name;
        std::string stage_desc;
    };

    // A featured banner of a brand home ("brandpage_featured.json"), by id.
    struct BrandPageFeatured {
        int id = 0;
        int brand_id = 0;
        std::string banner;
        std::string open_dt;
        std::string close_dt;

        // The dates read strictly: the smallest date-time (and an error line) for an unreadable text.
        DateTime OpenDt() const;
        DateTime CloseDt() const;
    };

    // The gift that raises a designer's favour ("designer_favor_point.json"), by designer.
    struct DesignerFavorPoint {
        int designer_id = 0;
        int brand_id = 0;
        int gift_id = 0;
    };

    // The reward of a designer's favour level ("designer_favor_point_reward.json"), by id.
    struct DesignerFavorPointReward {
        int id = 0;
        int designer_id = 0;
        int favor_lv = 0;
        int favor_point = 0;
        int reward_id = 0;
    };

    // ---- ambassador contest ----
    // A contest season ("amb_season.json"), by season.
    struct AmbassadorSeason {
        int season = 0;
        std::string start_date;
        std::string end_date;
        // The two prices of refilling votes.
        int cost = 0;
        int inapp_cost = 0;
        int max_cnt = 0;        // votes held at most
        int recharge_time = 0;  // seconds until one more vote is refilled
        int qualified_point = 0;

        // The dates read strictly: the smallest date-time (and an error line) for an unreadable text.
        DateTime GetStartDate() const;
        DateTime GetEndDate() const;
        // Strictly between start and end by the server clock; false when a date is unreadable.
        bool IsPlaySeason() const;
    };

    // A level of a season's pass ("amb_pass.json"), by season, then level.
    struct AmbassadorPass {
        int level = 0;
        int season = 0;
        int req_point = 0;
        int pass_add_cnt = 0;
        int pass_recharge_buff = 0;  // seconds off the season's recharge_time at this level
        int reward_id = 0;
        int p_reward_id = 0;
        int vote_reward_cnt = 0;
        int p_vote_reward_cnt = 0;
    };

    // An ambassador level and the points that reach it ("amb_level.json"), in file order,
    // ascending by req_point.
    struct AmbassadorLevel {
        int level = 0;
        int req_point = 0;
    };

    // A step of an achievement category ("amb_achievement.json"), by category, then step.
    struct AmbassadorAchievement {
        // What a category counts; the table and the server's records carry it as its number.
        enum class eAchievementType {
            VotingCnt = 1,
            VotedCnt = 2,
            EncounterCnt = 3,
            FirstRankCnt = 4,
            FeedUpLoadCnt = 5,
        };

        int id = 0;
        int category = 0;
        int step = 0;
        int req_cnt = 0;
        int total_cnt = 0;
        int reward_entitle = 0;
        int exp = 0;

        eAchievementType achievementType() const { return static_cast<eAchievementType>(category); }
    };

    // A ranking reward of a season ("amb_reward.json"), in file order.
    struct AmbassadorReward {
        int id = 0;
        int season_id = 0;
        int brand_id = 0;
        int ranking = 0;
        int reward_id = 0;
        int reward_entitle = 0;
        int reward_album = 0;
        int reward_nametag = 0;
        int reward_badge = 0;
    };

    // A dress-room condition of a brand's contest ("amb_inv_condition.json"), grouped by brand.
    struct AmbassadorDressroomDetail {
        int id = 0;
        int brand_id = 0;
        int type_id = 0;
    };

    // A brand's promotion in a season ("amb_promotion.json"), by season, then brand.
    struct AmbassadorPromotion {
        int id = 0;
        int season = 0;
        int brand_id = 0;
        std::string promotion_link;
    };

    // The feed limits ("amb_page_detail.json", the file's last row).
    struct AmbassadorFeedDetail {
        int id = 0;
        int max_feed = 0;
        int cnt_like = 0;
    };

    // A brand left out of the contest ("amb_exclude_brand.json"); only the brand is kept.
    struct AmbassadorExcludeBrand {
        int id = 0;
        int exclude_brand = 0;
    };

    // Vote rates of a season; no table holds these.
    struct AmbassadorPointRate {
        int id = 0;
        int season_id = 0;
        int rec_rate = 0;
        int send_rate = 0;
        float rec_vote_handler = 0.0f;
        float send_vote_handler = 0.0f;
    };

    // ---- lookups ----
    // The ambassador level `exp` points reach: the level of the last row walked, in file order,
    // whose req_point the points meet, stopping at the first row they do not; 0 below the first
    // row or with no rows.
    static int GetAmbassadorLevel(int exp);

    // ---- containers ----
    tsl::ordered_map<int, ClientBrandData> clientBrandDataDic;
    tsl::ordered_map<int, BrandMailData> brandMailDataDic;
    tsl::ordered_map<int, BrandPageUI> brandPageUIDic;
    tsl::ordered_map<int, BrandPageCloth> brandPageClothDic;
    tsl::ordered_map<int, BrandPageShop> brandPageShopDic;
    tsl::ordered_map<int, BrandPageStory> brandPageStoryDic;
    tsl::ordered_map<int, BrandPageFeatured> brandPageFeaturedDic;
    tsl::ordered_map<int, DesignerFavorPoint> designerFavorPointDic;
    tsl::ordered_map<int, DesignerFavorPointReward> designerFavorPointRewardDic;
    tsl::ordered_map<int, AmbassadorSeason> ambassadorSeasonDic;
    // Season -> level -> pass row.
    tsl::ordered_map<int, tsl::ordered_map<int, AmbassadorPass>> ambassadorPassRewardDataDic;
    std::vector<AmbassadorLevel> ambassadorLevelList;
    // Category -> step -> row.
    tsl::ordered_map<int, tsl::ordered_map<int, AmbassadorAchievement>> ambassadorAchievementDic;
    std::vector<AmbassadorReward> ambassadorRewardList;
    // Brand -> its rows in file order.
    tsl::ordered_map<int, std::vector<AmbassadorDressroomDetail>> ambassadorDressroomDetailDic;
    // Season -> brand -> row.
    tsl::ordered_map<int, tsl::ordered_map<int, AmbassadorPromotion>> ambassadorPromotionBrandDic;
    // Never emptied by its loader: a file without rows keeps the record held before.
    AmbassadorFeedDetail ambassadorFeedDetail;
    // Brands in file order, each once.
    std::vector<int> ambassadorExcludeBrandList;
};

BOOST_DESCRIBE_STRUCT(BrandTables::ClientBrandData, (TableBaseData),
                      (country_id, id, brandpage_designer, brandpage_concept, designer_scale,
                       designer_coordinate_x, homepage_link, instagram_link, facebook_link,
                       logo_prefab, wear_icon_1, wear_icon_2, wear_icon_3, wear_icon_4,
                       wear_icon_5))
BOOST_DESCRIBE_STRUCT(BrandTables::BrandMailData, (TableBaseData),
                      (id, brand_id, link_type, link, wear_id))
BOOST_DESCRIBE_STRUCT(BrandTables::BrandPageUI, (),
                      (brand_id, bg, banner1, banner2, banner3, dialogue_0, dialogue_1, dialogue_2,
                       dialogue_3, isuse, designer_scale, designer_x, designer_y, designer_story_x,
                       designer_story_y))
BOOST_DESCRIBE_STRUCT(BrandTables::BrandPageCloth, (), (id, brand_id, parts_id, wear_id))
BOOST_DESCRIBE_STRUCT(BrandTables::BrandPageShop, (),
                      (id, brand_id, cash_shop_id, type, type_value))
BOOST_DESCRIBE_STRUCT(BrandTables::BrandPageStory, (),
                      (id, brand_id, stage_id, stage_name, stage_desc))
BOOST_DESCRIBE_STRUCT(BrandTables::BrandPageFeatured, (), (id, brand_id, banner, open_dt, close_dt))
BOOST_DESCRIBE_STRUCT(BrandTables::DesignerFavorPoint, (), (designer_id, brand_id, gift_id))
BOOST_DESCRIBE_STRUCT(BrandTables::DesignerFavorPointReward, (),
                      (id, designer_id, favor_lv, favor_point, reward_id))
BOOST_DESCRIBE_STRUCT(BrandTables::AmbassadorSeason, (),
                      (season, start_date, end_date, cost, inapp_cost, max_cnt, recharge_time,
                       qualified_point))
BOOST_DESCRIBE_STRUCT(BrandTables::AmbassadorPass, (),
                      (level, season, req_point, pass_add_cnt, pass_recharge_buff, reward_id,
                       p_reward_id, vote_reward_cnt, p_vote_reward_cnt))
BOOST_DESCRIBE_STRUCT(BrandTables::AmbassadorLevel, (), (level, req_point))
BOOST_DESCRIBE_STRUCT(BrandTables::AmbassadorAchievement, (),
                      (id, category, step, req_cnt, total_cnt, reward_entitle, exp))
BOOST_DESCRIBE_STRUCT(BrandTables::AmbassadorReward, (),
                      (id, season_id, brand_id, ranking, reward_id, reward_entitle, reward_album,
                       reward_nametag, reward_badge))
BOOST_DESCRIBE_STRUCT(BrandTables::AmbassadorDressroomDetail, (), (id, brand_id, type_id))
BOOST_DESCRIBE_STRUCT(BrandTables::AmbassadorPromotion, (), (id, season, brand_id, promotion_link))
BOOST_DESCRIBE_STRUCT(BrandTables::AmbassadorFeedDetail, (), (id, max_feed, cnt_like))
BOOST_DESCRIBE_STRUCT(BrandTables::AmbassadorExcludeBrand, (), (id, exclude_brand))
BOOST_DESCRIBE_STRUCT(BrandTables::AmbassadorPointRate, (),
                      (id, season_id, rec_rate, send_rate, rec_vote_handler, send_vote_handler))
