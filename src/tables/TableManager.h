#pragma once
// TableManager: the game's static data. The content host publishes 250 JSON table files in four
// groups, each group one password-protected archive with a version of its own; the manager checks
// the versions, downloads the changed groups into the data folder (tables encrypted under Table/,
// notice banners under EventBanner/), loads every file into the container of its table and
// answers the text lookups.
//
// Life: a manager like the others (MonoSingleton): created on first use, kept across scenes, never
// destroyed by the game. Its Init and Clear do nothing, so a game reset leaves every table loaded;
// the next login checks, downloads and loads again, and every loader empties its own containers
// before it refills them.
//
// Routines: CheckTable, DownloadTables, LoadTables, LoadMinigameTable, LoadSystemLanguageData and
// the loaders are member routines. Start one on this manager (`StartRoutine`) or await it from
// another routine; each waits for its nested steps, so none of them may run beside another. All of
// it runs on the main thread, spread over frames: one table file per frame, one archive entry per
// frame.
//
// Failures are results: a failed version check, size query, download or unpacking sets
// `catchedError` (with a log line) and ends the step; a missing, damaged or malformed table file
// leaves only its own table empty (with a log line) and the load goes on with the next file. A row
// whose key its table already holds is logged and skipped; the first row stays.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>
#include <boost/describe/class.hpp>
#include <boost/json/value.hpp>

#include "academy/eDispatchItem.h"
#include "academy/eSkillCardAttribute.h"
#include "core/DateTime.h"
#include "core/JsonHelper.h"
#include "core/MonoSingleton.h"
#include "core/TolerantConverters.h"
#include "engine/archive.h"
#include "engine/json_record.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "player/eUserItemType.h"
#include "player/eWealthType.h"
#include "tables/VersionData.h"

// Which making recipes use a wear; flags combine.
enum class eUsingMakingWear : int { none = 0, craft = 1, reform = 2, workshop = 4 };
constexpr eUsingMakingWear operator|(eUsingMakingWear a, eUsingMakingWear b) {
    return static_cast<eUsingMakingWear>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr eUsingMakingWear operator&(eUsingMakingWear a, eUsingMakingWear b) {
    return static_cast<eUsingMakingWear>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr eUsingMakingWear& operator|=(eUsingMakingWear& a, eUsingMakingWear b) {
    return a = a | b;
}

class TableManager : public MonoSingleton<TableManager> {
public:
    // ---- groups and constants ----
    static constexpr std::string_view STATIC_TABLE = "static";
    static constexpr std::string_view CLIENT_TABLE = "client";
    static constexpr std::string_view LANGUAGE_TABLE = "language";
    static constexpr std::string_view NOTICE_TABLE = "notice";
    // Every pass over the groups walks them in this order.
    static constexpr std::array<std::string_view, 4> kGroupOrder = {LANGUAGE_TABLE, STATIC_TABLE,
                                                                    CLIENT_TABLE, NOTICE_TABLE};

    static constexpr int THEATRE_CHAPTER_ID = 700000;
    static constexpr int LAB_BRAND_ID = 1001;
    static constexpr int DEFAULT_NAMETAG_ID = 71001;
    static constexpr std::string_view PSKEY_LastLevelUpAt = "PS_LastLevelUpAt{0}";
    static constexpr std::string_view TUTORIALFM_EVTLISTENERKEY = "Tutorial{0}-{1}";

    // ---- records ----
    // The empty base of several record classes.
    struct BaseData {};

    // A notice of the lobby ("notice.json", the notices of the player's language).
    struct NoticeData {
        enum class eNoticeType { Special = 0, Recommend = 1, Always = 2 };
        // A number outside the list keeps its numeric value.
        enum class eTouchRoute {
            None = 0,
            EventJourney = 1,
            EventLuckyShop = 2,
            VIP = 3,
            InAppShop = 4,
            Diary = 5,
            LuckyColor = 6,
            Bingo = 7,
            TempleTower = 8,
            SeasonPass = 9,
            WelcomeMission = 10,
            EventRecharge = 11,
            EventCraft = 12,
            Attendance = 13,
            EventQuiz = 14,
            EventDice = 15,
            Journey = 16,
            Exchange = 17,
            Guide = 18,
            Roulette = 19,
            FashionWeekEvent = 20,
            FashionAcademyEvent = 21,
            SecretLab = 22,
            Theatre = 23,
            WebView = 24,
            TestPage = 99,
        };

        int id = 0;
        std::string big_image_link;
        std::string expire_date;
        std::string link;
        std::string msg;
        int notice_type = 0;
        std::string show_date;
        int show_sequence = 0;
        std::string small_image_link;
        int target_language = 0;
        int touch_route = 0;
        std::string touch_route_value;
        std::string upload_date;
        std::string appear_yn;
        std::string shortcut_yn;

        eNoticeType noticeType() const { return static_cast<eNoticeType>(notice_type); }
        eTouchRoute touchRoute() const { return static_cast<eTouchRoute>(touch_route); }
        // `touch_route_value` as an int; 0 when it is not a number.
        int touchRouteValue() const;
        // The dates as read; a text that does not read as one gives the smallest date-time (so
        // an unreadable show date is long past and an unreadable expiry too).
        DateTime showDate() const;
        DateTime expireDate() const;
        // Shown while the server time lies strictly between the show and the expiry dates.
        bool IsShow() const;
        // "<data folder>/EventBanner/<the link's part after its last slash>".
        std::string smallBannerPath() const;
        // The same for the big banner; the empty text when there is no big banner.
        std::string bigBannerPath() const;
    };

    // A country of the built-in country table.
    struct CountryMapClientData {
        std::string nation_code;
        std::string language_code;
        int prefix = 0;
    };

    // A design recipe ("craft_design.json").
    struct WearCraftMaterialTableData {
        int id = 0;
        int design_id = 0;
        int material_wear_id_1 = 0;
        int material_wear_cnt_1 = 0;
        int material_wear_id_2 = 0;
        int material_wear_cnt_2 = 0;
        int material_wear_id_3 = 0;
        int material_wear_cnt_3 = 0;
        int cloth_type = 0;
        int cloth_cnt = 0;
        int cost_type = 0;
        int cost = 0;
        int design_wear_id = 0;  // the wear the design makes
        std::string open_dt;
    };

    // A workshop recipe ("cloth_workshop.json").
    struct JangWorkshop {
        int id = 0;
        int wear_id = 0;
        int wear_cnt = 0;
        int item_id = 0;
        int item_cnt = 0;
        int cloth_type = 0;
        int cloth_cnt = 0;
        int cost_type = 0;
        int cost = 0;
        int work_prob = 0;
        int fail_item_cnt = 0;
        int fail_item_id = 0;
        int work_time = 0;
        int design_wear_id = 0;
    };

    // A cloth-reform recipe ("cloth_reform.json").
    struct ClothReformData {
        int id = 0;
        int wear_id = 0;
        int item_id = 0;
        int item_cnt = 0;
        int cloth_type = 0;
        int cloth_cnt = 0;
        int cost_type = 0;
        int cost = 0;
        int design_wear_id = 0;
    };

    // ---- rows the resource and sound managers read; their loaders come with their tables ----
    // A wear's UI row ("wear_uidata.json"), by wear id.
    struct WearUIData {
        int id = 0;
        std::string wear_prefab;
        std::string wear_icon;
        int mannequin = 0;
        std::string brand_link;
        std::string homepage_link;
        int rot = 0;
        int pos_x = 0;
        int pos_y = 0;
        int wear_type = 0;
        std::string effect_bg;
        std::string effect_fg;
        std::string sound_bgm;
        std::string sound_fx;
        int mannequin_size = 0;
    };

    // An item's UI row ("item_uidata.json"), by item id.
    struct ItemUIData {
        int id = 0;
        std::string large_image;
        std::string middle_image;
        std::string icon_image;
        std::string type_text;
    };

    // ---- rows the display lookups of Utils read; their loaders come with their tables ----
    // A tag on a wear (type 1) or a stage (types 2 and 3) ("tag_table.json").
    struct TagData {
        int id = 0;
        int type = 0;
        int target_id = 0;
        int pos = 0;
        int tag_id = 0;
        int target_value = 0;
    };

    // A tag's name and colours ("tagtypedata.json"), by id; colours are six hex digits.
    struct TagTypeData {
        int id = 0;
        std::string language_id;
        std::string colorcode_bg;
        std::string colorcode_txt;
        std::string order_language_id;
    };

    // A reward bundle ("reward_table.json"), by id: every non-zero column is one granted thing.
    struct RewardData {
        int id = 0;
        int sapphire = 0;
        int coin = 0;
        int princess_coin = 0;
        int upcycle_coin = 0;
        int exp = 0;
        int wear_id = 0;
        int wear_ticket = 0;
        int star3_wear_ticket = 0;
        int item_id = 0;
        int item_cnt = 0;
        int item_ticket = 0;
        int prop_id = 0;
        int prop_cnt = 0;
        int heart = 0;
        int honor_coin = 0;
        int skill_card_id = 0;
        int set_reward_id = 0;
    };

    // The club rules ("club_table.json", its first row).
    struct ClubData {
        int id = 0;
        int create_cost = 0;
        int rename_cost = 0;
        int member_max = 0;
        int join_pending_max = 0;
        int leaver_penalty = 0;
        int paid_care_cost = 0;
        int paid_care_cost_mul = 0;
        int paid_care_max = 0;
        int club_mascot_grade_1 = 0;
        int club_mascot_grade_2 = 0;
        int stage_play_cnt = 0;
        int stage_recharge_cnt = 0;
        int stage_recharge_sapphire_cost = 0;
        int stage_club_point = 0;
        int stage_contribution_point = 0;
        int stage_club_exp = 0;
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

    // A club emblem ("club_emblem.json"): `emblem_type` 1 a mascot emblem, 2 an emblem frame.
    // A brand's client row ("brand_client.json"), by id.
    struct ClientBrandData : BaseData {
        // Countries whose rows stand for no brand.
        static constexpr int kNoBrandCountry = 980000;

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

        bool IsNoBrandData() const { return country_id == kNoBrandCountry; }
    };

    struct ClubEmblemData {
        int id = 0;
        int emblem_type = 0;
        int emblem_active_type = 0;
        int emblem_active_value = 0;
    };

    // A personal-room prop's client row ("myspace_prop_client.json"), by the 64-bit prop id.
    // `sound_name` names an eSoundID.
    struct MyspacePropClient {
        int id = 0;
        bool isrotate = false;
        bool isscale = false;
        int scale_range_min = 0;
        int scale_range_max = 0;
        std::string prop_prefab;
        std::string middle_image;
        std::string icon_image;
        std::string sound_name;
        int jukebox_id = 0;
    };

    // ---- rows the game manager's heart maximum reads; their loaders come with their tables ----
    // The heart maximum of an account level ("heart_recharge.json"), by level, before the VIP
    // level's addition.
    struct HeartRechargeData : BaseData {
        int level = 0;
        int heart_cnt = 0;
    };

    // A VIP level ("vip_level.json"), by level.
    struct VIPLevelData {
        int id = 0;
        int level = 0;
        int required_exp = 0;
        int total_exp = 0;
        int level_up_reward = 0;
        int level_up_reward_collection = 0;
        int daily_reward_id = 0;
        int stage_recharge_cnt = 0;
        int stage_free_recharge_cnt = 0;
        int sub_stage_recharge_cnt = 0;
        int sub_stage_free_recharge_cnt = 0;
        int heart_recharge_cnt = 0;
        int additional_max_heart_cnt = 0;  // added to the heart maximum of the account level
        int coin_recharge_cnt = 0;
        int fashion_academy_research_cnt = 0;
        int fashion_academy_additional_ticket_buy_cnt = 0;
        int additional_attd_cnt = 0;
    };

    // ---- rows the text lookups of named things read ----
    // A story chapter ("chapter.json"), by id; the theatre's chapter row is not kept.
    struct ChapterData {
        int id = 0;
        int country_id = 0;
        int chapter_num = 0;
        int chapter_type = 0;
        int difficulty = 0;
        int require_heart = 0;  // hearts spent to enter a stage of the chapter
        int num_of_stage = 0;
        int num_of_sub = 0;
        int sub_open_cnt = 0;
        int labyrinth_open_stage_id = 0;

        int GetRequireHeart() const { return require_heart; }
    };

    // A story stage ("stage.json"), by id.
    struct StageData {
        // The one `stage_type` the stage texts write as a sub stage.
        static constexpr int kSubStageType = 2;

        int id = 0;
        int chapter_id = 0;
        int stage_num = 0;  // the stage's place in its chapter
        int stage_type = 0;
        int parent_stage_num = 0;
        int open_type = 0;
        int star1_point = 0;
        int star2_point = 0;
        int star3_point = 0;
        int clear_type = 0;
        int tag_cnt = 0;
        int require_wear_list = 0;
        int attribute_1 = 0;
        int attribute_2 = 0;
        int attribute_3 = 0;
        int attribute_4 = 0;
        int attribute_5 = 0;
        int brand_id = 0;
        int reward_id = 0;
    };

    // A wear ("wear_table.json"), by id. `type_id` is its eWearType; `type`, `category` and
    // `sub_category` its place in the dress-room tree; `isuse` its release date and time.
    struct WearData {
        int id = 0;
        int country_id = 0;
        int brand_id = 0;
        int type_id = 0;
        int type = 0;
        int category = 0;
        int sub_category = 0;
        int set_id = 0;
        int rsc_cnt = 0;
        int return_coin = 0;  // paid for each copy sold
        int return_cloth_type = 0;
        int return_cloth_cnt = 0;  // given for each copy taken apart
        int rank = 0;
        int attribute_1 = 0;
        int attribute_2 = 0;
        int attribute_3 = 0;
        int attribute_4 = 0;
        int attribute_5 = 0;
        int girlish_point = 0;
        int girlish_rank = 0;
        int mature_point = 0;
        int mature_rank = 0;
        int casual_point = 0;
        int casual_rank = 0;
        int formal_point = 0;
        int formal_rank = 0;
        int warm_point = 0;
        int warm_rank = 0;
        int cool_point = 0;
        int cool_rank = 0;
        int cute_point = 0;
        int cute_rank = 0;
        int sexy_point = 0;
        int sexy_rank = 0;
        int manish_point = 0;
        int manish_rank = 0;
        int feminine_point = 0;
        int feminine_rank = 0;
        std::string isuse;
    };

    // The dress-room place of a wear type, taken from the first wear of that type (no file).
    struct WearTypeIdData {
        int wear_type_id = 0;
        int type = 0;
        int category = 0;
        int sub_category = 0;
    };

    // A wear set ("set_table.json"), by id: one wear id per slot, 0 for an empty slot. The
    // leg-decoration column is spelled `leg_deck` in the file.
    struct WearSetData {
        int id = 0;
        int country_id = 0;
        int brand_id = 0;
        int total_wear_cnt = 0;
        int hair = 0;
        int top = 0;
        int bottom = 0;
        int one_piece = 0;
        int outer = 0;
        int socks_foot = 0;
        int socks_leg = 0;
        int shoes = 0;
        int makeup = 0;
        int hat = 0;
        int hairpin = 0;
        int earings = 0;
        int necklace = 0;
        int bracelet_left = 0;
        int bracelet_right = 0;
        int gloves = 0;
        int belt = 0;
        int props_left = 0;
        int props_right = 0;
        int tattoo = 0;
        int leg_deck = 0;
        int eye_deco = 0;
        int face_deco = 0;
        int scarf = 0;
        int hand_deco = 0;
        int shoulder = 0;
        int foregroundobject = 0;
        int backgroundobject = 0;
        int skin = 0;
        int reward_id = 0;
    };

    // One wear of a set reward ("set_reward_table.json").
    struct SetRewardData {
        static constexpr int kSetRewardIdBase = 9000000;

        int id = 0;
        int set_reward_id = 0;
        int wear_id = 0;

        int GetSetID() const { return set_reward_id - kSetRewardIdBase; }
    };

    // The dress-room tree: types ("dressroom_type_data.json"), their categories
    // ("dressroom_category_data.json") and sub-categories ("dressroom_subcategory_data.json"),
    // each by id. `reversion_id_list` is not read from the file: the load step fills it with the
    // non-zero `reversion_id_01` to `reversion_id_10` columns in column order.
    struct TypeData : BaseData {
        int id = 0;
        std::vector<int> reversion_id_list;
        int reversion_id_01 = 0;
        int reversion_id_02 = 0;
        int reversion_id_03 = 0;
        int reversion_id_04 = 0;
        int reversion_id_05 = 0;
        int reversion_id_06 = 0;
        int reversion_id_07 = 0;
        int reversion_id_08 = 0;
        int reversion_id_09 = 0;
        int reversion_id_10 = 0;
        std::string icon_image;
        std::string language_id;
    };

    struct CategoryData : BaseData {
        int id = 0;
        int type_id = 0;  // its TypeData
        std::vector<int> reversion_id_list;
        int reversion_id_01 = 0;
        int reversion_id_02 = 0;
        int reversion_id_03 = 0;
        int reversion_id_04 = 0;
        int reversion_id_05 = 0;
        int reversion_id_06 = 0;
        int reversion_id_07 = 0;
        int reversion_id_08 = 0;
        int reversion_id_09 = 0;
        int reversion_id_10 = 0;
        std::string icon_image;
        std::string language_id;
    };

    struct SubCategoryData : BaseData {
        int id = 0;
        int category_id = 0;  // its CategoryData
        std::string icon_image;
        std::string language_id;
    };

    // A daily mission ("daily_mission.json"), by id.
    struct DailyMissionData {
        // The mission types the client reports to the server itself.
        static constexpr int ID_OPEN_BRAND_LINK = 12;
        static constexpr int ID_SHARE_CONTENT = 13;

        int id = 0;
        int clear_cnt = 0;
        int reward_id = 0;
        int type = 0;
        int group = 0;
        int clear_point = 0;  // points toward the day's goals
    };

    // A season-pass quest ("season_pass_quest.json"), by id.
    struct SeasonPassQuest {
        int id = 0;
        int season_id = 0;
        int belong_pass_level = 0;
        int mission_type = 0;
        int required_cnt = 0;
    };

    // A skill card ("skill_card.json"), by id: one status per eSkillCardAttribute.
    struct SkillCard {
        int id = 0;
        int grade = 0;
        int main_status_type = 0;
        float main_status_value = 0.0f;
        float main_status_level = 0.0f;
        int sub_status_type = 0;
        float sub_status_value = 0.0f;
        float sub_status_level = 0.0f;
        int opp_status_type = 0;
        float opp_status_value = 0.0f;
        float opp_status_level = 0.0f;
    };

    // The common part of a dispatch vehicle and teammate; no file of its own.
    struct DispatchItem {
        enum class eSellType { none = 0, sapphire = 1, vip = 2, stage = 3 };

        int id = 0;
        int sell_type = 0;
        int vip_level = 0;
        int stage_id = 0;
        int price = 0;

        eSellType sellType() const { return static_cast<eSellType>(sell_type); }
    };

    // A dispatch vehicle ("dispatch_vehicle.json"), by id.
    struct DispatchVehicle : DispatchItem {
        int vehicle_time = 0;
        int max_slot_cnt = 0;
        int earn_wear_cnt = 0;
        int time_rank = 0;
    };

    // A dispatch teammate ("dispatch_teammate.json"), by id.
    struct DispatchTeammate : DispatchItem {
        int decrease_time = 0;
        int earn_coin_cnt = 0;
        int earn_stamp_cnt = 0;
        int name_group = 0;
        int time_decrease_rank = 0;
        int coin_rank = 0;
        int stamp_rank = 0;
    };

    TableManager() = default;

    // ---- registry and state ----
    // Group -> the name of its archive.
    tsl::ordered_map<std::string, std::string> dicDownloadFileName;
    // Group -> its file names in registration order, which is the load order. Empty until the
    // first version check.
    tsl::ordered_map<std::string, tsl::ordered_set<std::string>> dicTableName;
    // Group -> the version of the copy in the data folder, and the version published.
    tsl::ordered_map<std::string, std::unique_ptr<VersionBase>> dicLocalVersion;
    tsl::ordered_map<std::string, std::unique_ptr<VersionBase>> dicWebVersion;
    // Set by any failure of the version check, the size query, the download or the unpacking.
    bool catchedError = false;
    // Bytes of the archives the check found changed. A changed archive whose size the content
    // host does not tell counts 1 byte here (and sets downloadSizeUnknown), so a changed group
    // always leads to a download.
    std::uint64_t downloadFileSize = 0;
    bool downloadSizeUnknown = false;
    // True once every registered file has been loaded.
    bool isCompletedLoad = false;

    // ---- containers ----
    std::unordered_map<std::string, std::string> systemLanguageDataDic;  // built-in texts
    std::unordered_map<std::string, std::string> languageDataDic;        // downloaded texts
    tsl::ordered_map<std::string, CountryMapClientData> countryMapClientDataDic;
    std::vector<NoticeData> noticeDataList;  // sorted by show_sequence after the load
    // Wear id -> the making recipes that use it.
    tsl::ordered_map<int, eUsingMakingWear> usingMakingWearDic;
    tsl::ordered_map<int, WearCraftMaterialTableData> wearCraftMaterialDic;  // by design_id
    tsl::ordered_map<int, WearCraftMaterialTableData>
        wearCraftMaterialResultDic;                             // by design_wear_id
    tsl::ordered_map<int, ClothReformData> clothReformDataDic;  // by design_wear_id
    tsl::ordered_map<int, JangWorkshop> jangWorkshopDataDic;    // by design_wear_id
    tsl::ordered_map<int, WearUIData> wearUIDataDic;
    tsl::ordered_map<int, ItemUIData> itemUIDataDic;
    // Tag type -> target id -> the tag rows of that target, in file order.
    tsl::ordered_map<int, tsl::ordered_map<int, std::vector<TagData>>> tagDataDic;
    tsl::ordered_map<int, TagTypeData> tagTypeDataDic;
    tsl::ordered_map<int, RewardData> rewardDataDic;
    ClubData clubData;
    tsl::ordered_map<int, ClientBrandData> clientBrandDataDic;
    tsl::ordered_map<int, ClubEmblemData> clubEmblemDataDic;
    tsl::ordered_map<int, ClubEmblemData> clubEmblemMascotDataDic;  // emblem_type 1
    tsl::ordered_map<int, ClubEmblemData> clubEmblemFrameDataDic;   // emblem_type 2
    tsl::ordered_map<std::int64_t, MyspacePropClient> myspacePropClientDic;
    tsl::ordered_map<int, HeartRechargeData> heartRechargeDataDic;  // by level
    tsl::ordered_map<int, VIPLevelData> vipLevelDataDic;            // by level
    tsl::ordered_map<int, ChapterData> chapterDataDic;
    tsl::ordered_map<int, StageData> stageDataDic;
    tsl::ordered_map<int, WearData> wearDataDic;
    // Brand id -> the 0-based place in "wear_table.json" of the brand's last wear. Like
    // wearTypeIdDataDic it is never emptied: a later load only adds and overwrites.
    tsl::ordered_map<int, int> brandLastUpdatedWearIdxDic;
    // Wear type id -> its dress-room place, in order of first appearance.
    tsl::ordered_map<int, WearTypeIdData> wearTypeIdDataDic;
    tsl::ordered_map<int, WearSetData> wearSetDataDic;
    // Set reward id -> its rows in file order.
    tsl::ordered_map<int, std::vector<SetRewardData>> setRewardDataDic;
    // Wear id -> the set id of the first set-reward row that names it.
    tsl::ordered_map<int, int> setRewardSetIdDic;
    tsl::ordered_map<int, TypeData> typeDataDic;
    tsl::ordered_map<int, CategoryData> categoryDataDic;
    tsl::ordered_map<int, SubCategoryData> subCategoryDataDic;
    tsl::ordered_map<int, DailyMissionData> dailyMissionDic;
    tsl::ordered_map<int, SeasonPassQuest> seasonPassQuestDataDic;
    tsl::ordered_map<int, SkillCard> skillCardDataDic;
    tsl::ordered_map<int, DispatchVehicle> dispatchVehicleDic;
    tsl::ordered_map<int, DispatchTeammate> dispatchTeammateDic;

    // ---- registry ----
    // Rebuilds the registry: the four archive names and the 250 file names in load order.
    void AddUsedClientTable();
    // The 250 registered files of a group in load order, whether or not the registry is built.
    static const std::vector<std::string>& RegisteredFiles(std::string_view group);

    // ---- versions and download ----
    // The version check and the size query: sets catchedError, downloadFileSize and
    // downloadSizeUnknown, clears isCompletedLoad, rebuilds the registry.
    engine::Routine CheckTable();
    // Reads a group's version file from Table/ into dicLocalVersion; a missing, empty or damaged
    // file leaves the group's entry as it is.
    void LoadLocalVersion(const std::string& group);
    // Fetches the published version of one group into dicWebVersion.
    engine::Routine DownloadWebVersion(std::string group);
    // The address of a group's archive.
    std::string GetTableUrl(const std::string& group, const std::string& fileName) const;
    // Downloads, unpacks and records every changed group; feeds the login scene's progress.
    engine::Routine DownloadTables();
    // Unpacks one downloaded archive, one entry per frame, then deletes it.
    engine::Routine SaveZipFileData(std::string filePath);
    // Writes the group's published version, encrypted, as its version file in Table/.
    void SaveLocalVersion(const std::string& group);

    // ---- loading ----
    // Runs every registered file's loader in registry order, one after another, then builds the
    // derived tables and sets isCompletedLoad.
    engine::Routine LoadTables();
    // The three tables of the card mini-game, ahead of the full load.
    engine::Routine LoadMinigameTable();
    // The loader of a registered file ("Load_" + the name without ".json"); an invalid routine
    // for a name with no loader.
    engine::Routine MakeLoader(const std::string& fileName);
    static bool HasLoader(const std::string& fileName);
    void InitReconstructedTable();
    void CreateUsingMakingWearDic();

    // The rows of "Table/<_fileName>": a JSON array of T, or one T. No rows (and an error line)
    // for a missing, empty, damaged or unreadable file; "[]" gives no rows quietly.
    template <class T>
    std::vector<T> LoadLocalTableFile(const std::string& _fileName);

    // ---- texts ----
    // The built-in text and country tables, in the current language.
    engine::Routine LoadSystemLanguageData();
    // The text of `key` in the current language: from the built-in table in the intro and login
    // scenes, from the downloaded one in the lobby, nothing elsewhere. "/n" and a backslash
    // followed by "n" become line breaks. Never fails: the empty text when there is none.
    std::string GetString(const std::string& key) const;

    // Texts of named things, by their keys; each gives the empty text where it names nothing.
    // "wear_name_<id>" / "item_name_<id>"; the empty text for props.
    std::string GetStringName(eUserItemType type, int id) const;
    // "common_sapphire", "common_coin" … by currency.
    std::string GetStringName(eWealthType type) const;
    std::string GetStringDes(eUserItemType type, int id) const;
    // The description of a currency; free and total sapphires have none.
    std::string GetStringDes(eWealthType type) const;
    // A brand of clientBrandDataDic: its name, description and logo image name (an error line
    // for a brand not in the table).
    std::string GetStringBrandName(int brandId) const;
    std::string GetStringBrandDesc(int brandId) const;
    std::string GetStringBrandLogoSpriteName(int brandId) const;
    std::string GetStringCardName(int cardId) const;
    std::string GetStringCardDes(eSkillCardAttribute attribute, int cardId) const;
    std::string GetStringClubHashTagQuestion(int id) const;
    // The brand's name for the brand question (ClubData::HASHTAG_MAX), else the answer's text.
    std::string GetStringClubHashtagAnswer(int id, int subId) const;
    std::string GetStringClubEmblemGainCondition(int emblemId) const;
    std::string GetStringClubMascotName(int emblemId) const;
    // The mascot's step text for a club level, by the club rules' grades.
    std::string GetStringClubMascotGrowth(int level) const;
    std::string GetStringAchievementCategory(int category) const;
    std::string GetStringAchievementTitle(int id) const;
    std::string GetStringAchievementDesc(int id) const;
    // "country_name_<code in lower case>" for a country of the built-in country table, else
    // "CORVENA".
    std::string GetStringCountryNameByCode(const std::string& nationCode) const;
    std::string GetStringCountyName(int countryId) const;
    std::string GetStringDispatchItemName(eDispatchItem kind, int id) const;
    std::string GetStringDispatchItemDesc(eDispatchItem kind, int id) const;
    std::string GetStringTheatreDesignerName(int theatreId, int designerId) const;
    std::string GetStringTheatreName(int theatreId) const;
    std::string GetStringTheatreInterviewMsg(int id) const;
    // The brand name of a wear's brand; the empty text for a wear not in wearDataDic.
    std::string GetStringBrandByWear(int wearId) const;
    // "set_name_<set>" of the wear's set_id, or, for a wear without one, of the set that
    // setRewardSetIdDic gives it ("set_name_0" when neither names a set). The empty text for a
    // wear not in wearDataDic.
    std::string GetStringSetNameByWear(int wearId) const;
    // "set_name_<id>" for a set of wearSetDataDic, else the empty text.
    std::string GetStringSetNameBySetId(int setId) const;
    // "<chapter_num>-<stage_num>", no lookup. The empty text and an error line when the stage or
    // its chapter is not in the tables.
    std::string GetStringStageNum(int stageId) const;
    // "<chapter>-<stage> <name>", with the sub-stage text between the dash and the stage number
    // for a sub stage. As GetStringStageNum for a missing stage or chapter.
    std::string GetStringStageName(int stageId) const;
    // The mission type's text with {0} its clear count; the empty text and an error line for a
    // mission not in dailyMissionDic.
    std::string GetStringDailyMissionDesc(int missionId) const;
    // The wear attribute's text of the card's main, sub or opponent status; the empty text for a
    // card not in skillCardDataDic (and an error line).
    std::string GetStringCardAttribute(eSkillCardAttribute attribute, int cardId) const;
    // The season-pass quest's mission title and its description with {0} its required count;
    // the empty text for a quest not in seasonPassQuestDataDic (and an information line).
    std::string GetStringSeasonPassTitle(int questId) const;
    std::string GetStringSeasonPassDesc(int questId) const;
    // The dispatch grades: rank letters ("SSS" … "D", "E" when missing) and counts in decimal
    // ("0" when missing). A missing vehicle or teammate also writes an error line.
    std::string GetStringDispatchItemGradeTime(eDispatchItem kind, int id) const;
    std::string GetStringDispatchItemGradeWear(int vehicleId) const;
    std::string GetStringDispatchItemGradeTeamMate(int vehicleId) const;
    std::string GetStringDispatchItemGradeCoin(int teammateId) const;
    std::string GetStringDispatchItemGradeMileage(int teammateId) const;
    // The stage's open condition and clear mission texts, from its chapter's difficulty, country
    // and number. The empty text and an error line when the stage or its chapter is missing.
    std::string GetStringOpenConditionStage(int stageId) const;
    std::string GetStringStageClear(int stageId) const;
    // The icon image and the name of a wear type, from the deepest dress-room node its
    // wearTypeIdDataDic row names (sub-category, else category, else type). A row naming no node
    // gives the empty icon and the text of the empty key; a missing row or node gives the empty
    // text and an error line.
    std::string GetStringWearTypeSpriteName(int wearTypeId) const;
    std::string GetStringWearTypeName(int wearTypeId) const;

    // ---- loaders, one per registered file, in registry order ----
    // "language"
    engine::Routine Load_language_data(std::string _fileName);
    // "static"
    engine::Routine Load_chapter(std::string _fileName);
    engine::Routine Load_stage(std::string _fileName);
    engine::Routine Load_stage_autoplay_open_vip_level(std::string _fileName);
    engine::Routine Load_chapter_clear(std::string _fileName);
    engine::Routine Load_stage_play_recharge(std::string _fileName);
    engine::Routine Load_journey_open_stage(std::string _fileName);
    engine::Routine Load_stage_play_cnt(std::string _fileName);
    engine::Routine Load_stage_wear_require(std::string _fileName);
    engine::Routine Load_vip_level(std::string _fileName);
    engine::Routine Load_wear_table(std::string _fileName);
    engine::Routine Load_set_table(std::string _fileName);
    engine::Routine Load_craft_design(std::string _fileName);
    engine::Routine Load_craft_soul(std::string _fileName);
    engine::Routine Load_tag_table(std::string _fileName);
    engine::Routine Load_reward_table(std::string _fileName);
    engine::Routine Load_item_ticket_table(std::string _fileName);
    engine::Routine Load_wear_ticket_table(std::string _fileName);
    engine::Routine Load_level(std::string _fileName);
    engine::Routine Load_item_table(std::string _fileName);
    engine::Routine Load_fashion_academy_detail(std::string _fileName);
    engine::Routine Load_fashion_academy_season_tag(std::string _fileName);
    engine::Routine Load_fashion_academy_tier_map(std::string _fileName);
    engine::Routine Load_fashion_academy_point_reward(std::string _fileName);
    engine::Routine Load_fashion_week_coin_reward(std::string _fileName);
    engine::Routine Load_fashion_week_ranking_reward(std::string _fileName);
    engine::Routine Load_daily_mission(std::string _fileName);
    engine::Routine Load_daily_mission_goal(std::string _fileName);
    engine::Routine Load_brand(std::string _fileName);
    engine::Routine Load_achievement(std::string _fileName);
    engine::Routine Load_heart_recharge(std::string _fileName);
    engine::Routine Load_coin_purchase_table(std::string _fileName);
    engine::Routine Load_bingo_detail(std::string _fileName);
    engine::Routine Load_bingo_line_reward(std::string _fileName);
    engine::Routine Load_bingo_reward(std::string _fileName);
    engine::Routine Load_temple_girl(std::string _fileName);
    engine::Routine Load_temple_girl_level(std::string _fileName);
    engine::Routine Load_temple_force(std::string _fileName);
    engine::Routine Load_temple_present_exp(std::string _fileName);
    engine::Routine Load_event_journey(std::string _fileName);
    engine::Routine Load_event_journey_exchange(std::string _fileName);
    engine::Routine Load_contents_limit(std::string _fileName);
    engine::Routine Load_diary_frame_detail(std::string _fileName);
    engine::Routine Load_favorite_reward(std::string _fileName);
    engine::Routine Load_tutorial(std::string _fileName);
    engine::Routine Load_tutorial_supply_table(std::string _fileName);
    engine::Routine Load_attendance_setting(std::string _fileName);
    engine::Routine Load_product_map(std::string _fileName);
    engine::Routine Load_cash_product(std::string _fileName);
    engine::Routine Load_cash_package(std::string _fileName);
    engine::Routine Load_cash_duration_product(std::string _fileName);
    engine::Routine Load_shop_event_duration(std::string _fileName);
    engine::Routine Load_fashion_week_season(std::string _fileName);
    engine::Routine Load_fashion_week_vote_level_weight(std::string _fileName);
    engine::Routine Load_shop(std::string _fileName);
    engine::Routine Load_process_design(std::string _fileName);
    engine::Routine Load_upcycle_coin_prob(std::string _fileName);
    engine::Routine Load_cloth_reform(std::string _fileName);
    engine::Routine Load_cloth_workshop(std::string _fileName);
    engine::Routine Load_cloth_workshop_setting(std::string _fileName);
    engine::Routine Load_skill_card(std::string _fileName);
    engine::Routine Load_skill_card_formula(std::string _fileName);
    engine::Routine Load_skill_card_level(std::string _fileName);
    engine::Routine Load_card_slot_table(std::string _fileName);
    engine::Routine Load_card_cost(std::string _fileName);
    engine::Routine Load_skill_card_max_level(std::string _fileName);
    engine::Routine Load_lucky_color_reward(std::string _fileName);
    engine::Routine Load_lucky_color_reward_correction(std::string _fileName);
    engine::Routine Load_set_reward_table(std::string _fileName);
    engine::Routine Load_beginning_attendance(std::string _fileName);
    engine::Routine Load_season_pass_season(std::string _fileName);
    engine::Routine Load_season_pass_quest(std::string _fileName);
    engine::Routine Load_season_pass(std::string _fileName);
    engine::Routine Load_sapphire_recharge_event_season(std::string _fileName);
    engine::Routine Load_sapphire_recharge_reward(std::string _fileName);
    engine::Routine Load_lucky_shop(std::string _fileName);
    engine::Routine Load_club_table(std::string _fileName);
    engine::Routine Load_club_level(std::string _fileName);
    engine::Routine Load_club_attendance(std::string _fileName);
    engine::Routine Load_club_attendance_reward(std::string _fileName);
    engine::Routine Load_club_mascot(std::string _fileName);
    engine::Routine Load_club_emblem(std::string _fileName);
    engine::Routine Load_club_mood_level(std::string _fileName);
    engine::Routine Load_wish_list_table(std::string _fileName);
    engine::Routine Load_select_ticket_table(std::string _fileName);
    engine::Routine Load_event_craft_season(std::string _fileName);
    engine::Routine Load_event_craft_wear(std::string _fileName);
    engine::Routine Load_event_quiz_season(std::string _fileName);
    engine::Routine Load_event_quiz_question(std::string _fileName);
    engine::Routine Load_event_quiz_reward(std::string _fileName);
    engine::Routine Load_event_marble_season(std::string _fileName);
    engine::Routine Load_event_marble_slot_reward(std::string _fileName);
    engine::Routine Load_event_marble_complete_reward(std::string _fileName);
    engine::Routine Load_club_chapter(std::string _fileName);
    engine::Routine Load_club_stage(std::string _fileName);
    engine::Routine Load_club_stage_reward_table(std::string _fileName);
    engine::Routine Load_club_stage_clear_reward_table(std::string _fileName);
    engine::Routine Load_club_stage_exchange(std::string _fileName);
    engine::Routine Load_club_activity_level(std::string _fileName);
    engine::Routine Load_club_stamp_tour_season(std::string _fileName);
    engine::Routine Load_club_stamp_tour_mission(std::string _fileName);
    engine::Routine Load_club_stamp_tour_step_reward(std::string _fileName);
    engine::Routine Load_club_stamp_tour_rank_reward(std::string _fileName);
    engine::Routine Load_club_craft_dev(std::string _fileName);
    engine::Routine Load_club_craft_dev_mat(std::string _fileName);
    engine::Routine Load_club_craft(std::string _fileName);
    engine::Routine Load_club_craft_mat(std::string _fileName);
    engine::Routine Load_advertisement_reward(std::string _fileName);
    engine::Routine Load_stage_bonus_soul(std::string _fileName);
    engine::Routine Load_soul_exchange(std::string _fileName);
    engine::Routine Load_desire_exchange(std::string _fileName);
    engine::Routine Load_decoration_item(std::string _fileName);
    engine::Routine Load_dispatch_vehicle(std::string _fileName);
    engine::Routine Load_dispatch_teammate(std::string _fileName);
    engine::Routine Load_dispatch_detail(std::string _fileName);
    engine::Routine Load_reward_package_table(std::string _fileName);
    engine::Routine Load_comeback_reward_table(std::string _fileName);
    engine::Routine Load_spinner_board(std::string _fileName);
    engine::Routine Load_spinner_reward(std::string _fileName);
    engine::Routine Load_spinner_detail(std::string _fileName);
    engine::Routine Load_download_reward(std::string _fileName);
    engine::Routine Load_lucky_day_detail(std::string _fileName);
    engine::Routine Load_fashion_week_event_season(std::string _fileName);
    engine::Routine Load_fashion_week_event_set_reward(std::string _fileName);
    engine::Routine Load_fashion_week_event_craft(std::string _fileName);
    engine::Routine Load_event_package_product(std::string _fileName);
    engine::Routine Load_amb_season(std::string _fileName);
    engine::Routine Load_amb_achievement(std::string _fileName);
    engine::Routine Load_amb_pass(std::string _fileName);
    engine::Routine Load_amb_level(std::string _fileName);
    engine::Routine Load_amb_reward(std::string _fileName);
    engine::Routine Load_amb_inv_condition(std::string _fileName);
    engine::Routine Load_chat_emoticon(std::string _fileName);
    engine::Routine Load_guideline_mission(std::string _fileName);
    engine::Routine Load_guideline_final_reward(std::string _fileName);
    engine::Routine Load_training_table(std::string _fileName);
    engine::Routine Load_training_cost(std::string _fileName);
    engine::Routine Load_sequential_attendance_season(std::string _fileName);
    engine::Routine Load_sequential_attendance_reward(std::string _fileName);
    engine::Routine Load_welcome_mission_data(std::string _fileName);
    engine::Routine Load_welcome_mission_step_reward(std::string _fileName);
    engine::Routine Load_club_weekly_rank_detail(std::string _fileName);
    engine::Routine Load_club_weekly_rank_reward(std::string _fileName);
    engine::Routine Load_secret_lab_potion(std::string _fileName);
    engine::Routine Load_secret_lab_recipe(std::string _fileName);
    engine::Routine Load_secret_lab_material(std::string _fileName);
    engine::Routine Load_club_boss_attr_list(std::string _fileName);
    engine::Routine Load_club_boss_ranking_reward(std::string _fileName);
    engine::Routine Load_club_boss_reward_level_table(std::string _fileName);
    engine::Routine Load_club_boss_addon(std::string _fileName);
    engine::Routine Load_club_boss_point_reward(std::string _fileName);
    engine::Routine Load_fashion_academy_event(std::string _fileName);
    engine::Routine Load_fashion_academy_ep_reward(std::string _fileName);
    engine::Routine Load_fashion_academy_event_reward(std::string _fileName);
    engine::Routine Load_theatre_setting(std::string _fileName);
    engine::Routine Load_garden_detail(std::string _fileName);
    engine::Routine Load_conv_setting(std::string _fileName);
    engine::Routine Load_conv_detail(std::string _fileName);
    engine::Routine Load_theatre_sewing(std::string _fileName);
    engine::Routine Load_myspace_prop(std::string _fileName);
    engine::Routine Load_myspace_lv(std::string _fileName);
    engine::Routine Load_myspace_visit(std::string _fileName);
    engine::Routine Load_myspace_initial(std::string _fileName);
    engine::Routine Load_vending(std::string _fileName);
    engine::Routine Load_vending_prob(std::string _fileName);
    engine::Routine Load_vending_pity(std::string _fileName);
    engine::Routine Load_vending_reward(std::string _fileName);
    engine::Routine Load_vending_prob_notice(std::string _fileName);
    engine::Routine Load_vending_prob_group(std::string _fileName);
    engine::Routine Load_designer_favor_point(std::string _fileName);
    engine::Routine Load_designer_favor_point_reward(std::string _fileName);
    engine::Routine Load_wear_catalogue(std::string _fileName);
    engine::Routine Load_constlist(std::string _fileName);
    // "client"
    engine::Routine Load_theatre_chapter(std::string _fileName);
    engine::Routine Load_theatre_interview_magazine(std::string _fileName);
    engine::Routine Load_conv_client(std::string _fileName);
    engine::Routine Load_conv_choice(std::string _fileName);
    engine::Routine Load_tagtypedata(std::string _fileName);
    engine::Routine Load_wear_set_uidata(std::string _fileName);
    engine::Routine Load_wear_uidata(std::string _fileName);
    engine::Routine Load_stage_character_uidata(std::string _fileName);
    engine::Routine Load_character_data(std::string _fileName);
    engine::Routine Load_stage_story_f_data(std::string _fileName);
    engine::Routine Load_stage_story_b_data(std::string _fileName);
    engine::Routine Load_stage_story_select(std::string _fileName);
    engine::Routine Load_goods_uidata(std::string _fileName);
    engine::Routine Load_item_uidata(std::string _fileName);
    engine::Routine Load_daily_mission_uidata(std::string _fileName);
    engine::Routine Load_lucky_shop_product(std::string _fileName);
    engine::Routine Load_lucky_shop_wear_list(std::string _fileName);
    engine::Routine Load_lucky_shop_wear_list_get(std::string _fileName);
    engine::Routine Load_lucky_shop_list_order(std::string _fileName);
    engine::Routine Load_get_route(std::string _fileName);
    engine::Routine Load_skin_list(std::string _fileName);
    engine::Routine Load_fashionacademy_bot_nickname(std::string _fileName);
    engine::Routine Load_fashionacademy_subject_uidata(std::string _fileName);
    engine::Routine Load_temple_girl_uidata(std::string _fileName);
    engine::Routine Load_loading_data(std::string _fileName);
    engine::Routine Load_brand_client(std::string _fileName);
    engine::Routine Load_brand_mail(std::string _fileName);
    engine::Routine Load_stage_hint(std::string _fileName);
    engine::Routine Load_chapter_client(std::string _fileName);
    engine::Routine Load_diary_page_layout_client(std::string _fileName);
    engine::Routine Load_diary_page_data_client(std::string _fileName);
    engine::Routine Load_diary_style_title(std::string _fileName);
    engine::Routine Load_event_journey_client(std::string _fileName);
    engine::Routine Load_event_journey_exchange_client(std::string _fileName);
    engine::Routine Load_event_journey_category_client(std::string _fileName);
    engine::Routine Load_attendance_setwear(std::string _fileName);
    engine::Routine Load_cash_shop(std::string _fileName);
    engine::Routine Load_faq_data(std::string _fileName);
    engine::Routine Load_sidemenu(std::string _fileName);
    engine::Routine Load_lucky_shop_event_img(std::string _fileName);
    engine::Routine Load_dressroom_type_data(std::string _fileName);
    engine::Routine Load_dressroom_category_data(std::string _fileName);
    engine::Routine Load_dressroom_subcategory_data(std::string _fileName);
    engine::Routine Load_wear_parts_lock(std::string _fileName);
    engine::Routine Load_cloth_reform_ui(std::string _fileName);
    engine::Routine Load_temple_girl_script(std::string _fileName);
    engine::Routine Load_page_move_table(std::string _fileName);
    engine::Routine Load_club_hashtag(std::string _fileName);
    engine::Routine Load_event_quiz_question_client(std::string _fileName);
    engine::Routine Load_event_choice_wearset(std::string _fileName);
    engine::Routine Load_magazine_tag(std::string _fileName);
    engine::Routine Load_download_ui(std::string _fileName);
    engine::Routine Load_amb_page_detail(std::string _fileName);
    engine::Routine Load_amb_promotion(std::string _fileName);
    engine::Routine Load_entitle_detail(std::string _fileName);
    engine::Routine Load_amb_exclude_brand(std::string _fileName);
    engine::Routine Load_guideline_lang(std::string _fileName);
    engine::Routine Load_training_difficulty(std::string _fileName);
    engine::Routine Load_training_status(std::string _fileName);
    engine::Routine Load_jang_advice(std::string _fileName);
    engine::Routine Load_club_boss_list(std::string _fileName);
    engine::Routine Load_bottom_menu(std::string _fileName);
    engine::Routine Load_myspace_prop_client(std::string _fileName);
    engine::Routine Load_myspace_prop_inven_client(std::string _fileName);
    engine::Routine Load_personal_shop(std::string _fileName);
    engine::Routine Load_tutorial_client(std::string _fileName);
    engine::Routine Load_tutorial_new(std::string _fileName);
    engine::Routine Load_item_ticket_uidata(std::string _fileName);
    engine::Routine Load_item_link(std::string _fileName);
    engine::Routine Load_vending_ui(std::string _fileName);
    engine::Routine Load_limited_item(std::string _fileName);
    engine::Routine Load_brandpage_ui(std::string _fileName);
    engine::Routine Load_brandpage_cloth(std::string _fileName);
    engine::Routine Load_brandpage_shop(std::string _fileName);
    engine::Routine Load_brandpage_story(std::string _fileName);
    engine::Routine Load_brandpage_featured(std::string _fileName);
    // "notice"
    engine::Routine Load_notice(std::string _fileName);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The decrypted text of "Table/<fileName>", its name logged; false (and an error line) when
    // the file is missing, empty or damaged.
    static bool ReadLocalTableText(const std::string& fileName, std::string& text);
    static void LogUnreadableArray(const std::string& wrappedText, const std::string& typeName);
    static void LogNotARecord(const std::string& fileName, const std::string& typeName);

    // Adds a row under its key; a key already present keeps its first row and the repeat is
    // logged and skipped.
    template <class Map, class Row>
    static bool AddRow(const std::string& fileName, Map& map, typename Map::key_type key,
                       Row&& row);
    static void LogRepeatedKey(const std::string& fileName, std::int64_t key);

    // The loader of a table whose record type is not built yet: reads and checks the file like
    // every loader and keeps no rows.
    engine::Routine LoadWithoutRecords(std::string _fileName);
    // A loader that reads nothing and waits one frame.
    engine::Routine WaitOneFrame();

    // Whether a group's local version differs from the published one; false for a group the
    // version check has not seen.
    bool IsGroupChanged(const std::string& group) const;
    static bool CopyBannerEntry(const engine::ZipReader& reader, const engine::ZipEntryInfo& entry,
                                const std::string& target);

    // The login scene's download progress and progress bar, when the login scene is live.
    void ReportDownloadedBytes(std::uint64_t bytes);
    void HideLoginProgressBar();

    // One parser for every table text, so its arena grows once to the largest table and is then
    // reused.
    engine::JsonParser tableParser_{256 * 1024};
};

BOOST_DESCRIBE_STRUCT(TableManager::BaseData, (), ())
BOOST_DESCRIBE_STRUCT(TableManager::NoticeData, (),
                      (id, big_image_link, expire_date, link, msg, notice_type, show_date,
                       show_sequence, small_image_link, target_language, touch_route,
                       touch_route_value, upload_date, appear_yn, shortcut_yn))
BOOST_DESCRIBE_STRUCT(TableManager::WearCraftMaterialTableData, (),
                      (id, design_id, material_wear_id_1, material_wear_cnt_1, material_wear_id_2,
                       material_wear_cnt_2, material_wear_id_3, material_wear_cnt_3, cloth_type,
                       cloth_cnt, cost_type, cost, design_wear_id, open_dt))
BOOST_DESCRIBE_STRUCT(TableManager::JangWorkshop, (),
                      (id, wear_id, wear_cnt, item_id, item_cnt, cloth_type, cloth_cnt, cost_type,
                       cost, work_prob, fail_item_cnt, fail_item_id, work_time, design_wear_id))
BOOST_DESCRIBE_STRUCT(TableManager::ClothReformData, (),
                      (id, wear_id, item_id, item_cnt, cloth_type, cloth_cnt, cost_type, cost,
                       design_wear_id))
BOOST_DESCRIBE_STRUCT(TableManager::WearUIData, (),
                      (id, wear_prefab, wear_icon, mannequin, brand_link, homepage_link, rot, pos_x,
                       pos_y, wear_type, effect_bg, effect_fg, sound_bgm, sound_fx, mannequin_size))
BOOST_DESCRIBE_STRUCT(TableManager::ItemUIData, (),
                      (id, large_image, middle_image, icon_image, type_text))
BOOST_DESCRIBE_STRUCT(TableManager::TagData, (), (id, type, target_id, pos, tag_id, target_value))
BOOST_DESCRIBE_STRUCT(TableManager::TagTypeData, (),
                      (id, language_id, colorcode_bg, colorcode_txt, order_language_id))
BOOST_DESCRIBE_STRUCT(TableManager::RewardData, (),
                      (id, sapphire, coin, princess_coin, upcycle_coin, exp, wear_id, wear_ticket,
                       star3_wear_ticket, item_id, item_cnt, item_ticket, prop_id, prop_cnt, heart,
                       honor_coin, skill_card_id, set_reward_id))
BOOST_DESCRIBE_STRUCT(TableManager::ClubData, (),
                      (id, create_cost, rename_cost, member_max, join_pending_max, leaver_penalty,
                       paid_care_cost, paid_care_cost_mul, paid_care_max, club_mascot_grade_1,
                       club_mascot_grade_2, stage_play_cnt, stage_recharge_cnt,
                       stage_recharge_sapphire_cost, stage_club_point, stage_contribution_point,
                       stage_club_exp, stage_score_divider))
BOOST_DESCRIBE_STRUCT(TableManager::ClientBrandData, (TableManager::BaseData),
                      (country_id, id, brandpage_designer, brandpage_concept, designer_scale,
                       designer_coordinate_x, homepage_link, instagram_link, facebook_link,
                       logo_prefab, wear_icon_1, wear_icon_2, wear_icon_3, wear_icon_4,
                       wear_icon_5))
BOOST_DESCRIBE_STRUCT(TableManager::ClubEmblemData, (),
                      (id, emblem_type, emblem_active_type, emblem_active_value))
BOOST_DESCRIBE_STRUCT(TableManager::HeartRechargeData, (TableManager::BaseData), (level, heart_cnt))
BOOST_DESCRIBE_STRUCT(TableManager::VIPLevelData, (),
                      (id, level, required_exp, total_exp, level_up_reward,
                       level_up_reward_collection, daily_reward_id, stage_recharge_cnt,
                       stage_free_recharge_cnt, sub_stage_recharge_cnt, sub_stage_free_recharge_cnt,
                       heart_recharge_cnt, additional_max_heart_cnt, coin_recharge_cnt,
                       fashion_academy_research_cnt, fashion_academy_additional_ticket_buy_cnt,
                       additional_attd_cnt))
BOOST_DESCRIBE_STRUCT(TableManager::MyspacePropClient, (),
                      (id, isrotate, isscale, scale_range_min, scale_range_max, prop_prefab,
                       middle_image, icon_image, sound_name, jukebox_id))

BOOST_DESCRIBE_STRUCT(TableManager::ChapterData, (),
                      (id, country_id, chapter_num, chapter_type, difficulty, require_heart,
                       num_of_stage, num_of_sub, sub_open_cnt, labyrinth_open_stage_id))
BOOST_DESCRIBE_STRUCT(TableManager::StageData, (),
                      (id, chapter_id, stage_num, stage_type, parent_stage_num, open_type,
                       star1_point, star2_point, star3_point, clear_type, tag_cnt,
                       require_wear_list, attribute_1, attribute_2, attribute_3, attribute_4,
                       attribute_5, brand_id, reward_id))
BOOST_DESCRIBE_STRUCT(TableManager::WearData, (),
                      (id, country_id, brand_id, type_id, type, category, sub_category, set_id,
                       rsc_cnt, return_coin, return_cloth_type, return_cloth_cnt, rank, attribute_1,
                       attribute_2, attribute_3, attribute_4, attribute_5, girlish_point,
                       girlish_rank, mature_point, mature_rank, casual_point, casual_rank,
                       formal_point, formal_rank, warm_point, warm_rank, cool_point, cool_rank,
                       cute_point, cute_rank, sexy_point, sexy_rank, manish_point, manish_rank,
                       feminine_point, feminine_rank, isuse))
BOOST_DESCRIBE_STRUCT(TableManager::WearTypeIdData, (),
                      (wear_type_id, type, category, sub_category))
BOOST_DESCRIBE_STRUCT(TableManager::WearSetData, (),
                      (id, country_id, brand_id, total_wear_cnt, hair, top, bottom, one_piece,
                       outer, socks_foot, socks_leg, shoes, makeup, hat, hairpin, earings, necklace,
                       bracelet_left, bracelet_right, gloves, belt, props_left, props_right, tattoo,
                       leg_deck, eye_deco, face_deco, scarf, hand_deco, shoulder, foregroundobject,
                       backgroundobject, skin, reward_id))
BOOST_DESCRIBE_STRUCT(TableManager::SetRewardData, (), (id, set_reward_id, wear_id))
// reversion_id_list is left out: the load step derives it, the file does not carry it.
BOOST_DESCRIBE_STRUCT(TableManager::TypeData, (TableManager::BaseData),
                      (id, reversion_id_01, reversion_id_02, reversion_id_03, reversion_id_04,
                       reversion_id_05, reversion_id_06, reversion_id_07, reversion_id_08,
                       reversion_id_09, reversion_id_10, icon_image, language_id))
BOOST_DESCRIBE_STRUCT(TableManager::CategoryData, (TableManager::BaseData),
                      (id, type_id, reversion_id_01, reversion_id_02, reversion_id_03,
                       reversion_id_04, reversion_id_05, reversion_id_06, reversion_id_07,
                       reversion_id_08, reversion_id_09, reversion_id_10, icon_image, language_id))
BOOST_DESCRIBE_STRUCT(TableManager::SubCategoryData, (TableManager::BaseData),
                      (id, category_id, icon_image, language_id))
BOOST_DESCRIBE_STRUCT(TableManager::DailyMissionData, (),
                      (id, clear_cnt, reward_id, type, group, clear_point))
BOOST_DESCRIBE_STRUCT(TableManager::SeasonPassQuest, (),
                      (id, season_id, belong_pass_level, mission_type, required_cnt))
BOOST_DESCRIBE_STRUCT(TableManager::SkillCard, (),
                      (id, grade, main_status_type, main_status_value, main_status_level,
                       sub_status_type, sub_status_value, sub_status_level, opp_status_type,
                       opp_status_value, opp_status_level))
BOOST_DESCRIBE_STRUCT(TableManager::DispatchItem, (), (id, sell_type, vip_level, stage_id, price))
BOOST_DESCRIBE_STRUCT(TableManager::DispatchVehicle, (TableManager::DispatchItem),
                      (vehicle_time, max_slot_cnt, earn_wear_cnt, time_rank))
BOOST_DESCRIBE_STRUCT(TableManager::DispatchTeammate, (TableManager::DispatchItem),
                      (decrease_time, earn_coin_cnt, earn_stamp_cnt, name_group, time_decrease_rank,
                       coin_rank, stamp_rank))

template <class T>
std::vector<T> TableManager::LoadLocalTableFile(const std::string& _fileName) {
    std::string text;
    if (!ReadLocalTableText(_fileName, text)) {
        return {};
    }
    if (JsonHelper::IsArrayJsonText(text)) {
        std::optional<std::vector<T>> rows = JsonHelper::FromJson<T>(text, &tableParser_);
        if (!rows) {
            LogUnreadableArray(text, monosingleton_detail::ReadableTypeName(typeid(T)));
            return {};
        }
        return std::move(*rows);
    }
    // Anything else is one row; a text the reader cannot take as a T (an array with a blank
    // before its bracket, a damaged text) gives none.
    T row{};
    if (!ReadGameRecordText(text, row, &tableParser_)) {
        LogNotARecord(_fileName, monosingleton_detail::ReadableTypeName(typeid(T)));
        return {};
    }
    std::vector<T> rows;
    rows.push_back(std::move(row));
    return rows;
}

template <class Map, class Row>
bool TableManager::AddRow(const std::string& fileName, Map& map, typename Map::key_type key,
                          Row&& row) {
    if (!map.try_emplace(key, std::forward<Row>(row)).second) {
        LogRepeatedKey(fileName, key);
        return false;
    }
    return true;
}
