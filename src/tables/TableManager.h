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
// frame. Only the loading pass leaves work to others: engine workers read, decrypt and parse the
// next files ahead of it, into rows or, for a loader that only files rows into one container by
// their keys, into a fresh container of that table's own type; what a worker makes is touched by
// it alone until the worker posts it back. The loader then takes it up on the main thread in that
// file's frame: rows it files itself, a filled container it swaps for its own, whose old rows are
// freed on a worker. A frame whose file is under way waits for the next one; a file no worker has
// started by its second frame is read in that frame, as without workers.
//
// What reads and files the rows, the templates the loaders are made of, is in TableLoading.h, for
// the tables' own sources; the rest of the game reaches the manager, its containers and its
// lookups through this header alone.
//
// Failures are results: a failed version check, size query, download or unpacking sets
// `catchedError` (with a log line) and ends the step; a missing, damaged or malformed table file
// leaves only its own table empty (with a log line) and the load goes on with the next file. A row
// whose key its table already holds is logged and skipped; the first row stays.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>
#include <boost/describe/class.hpp>

#include "core/DateTime.h"
#include "core/MonoSingleton.h"
#include "core/eDispatchItem.h"
#include "core/eWealthType.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "tables/AcademyTables.h"
#include "tables/BrandTables.h"
#include "tables/ClubTables.h"
#include "tables/CraftTables.h"
#include "tables/DT_Constants.h"
#include "tables/EventTables.h"
#include "tables/MenuTables.h"
#include "tables/MissionTables.h"
#include "tables/RoomTables.h"
#include "tables/ShopTables.h"
#include "tables/SocialTables.h"
#include "tables/StoryTables.h"
#include "tables/TextTable.h"
#include "tables/TrainingTables.h"
#include "tables/TutorialTables.h"
#include "tables/VersionData.h"
#include "tables/WearTables.h"
#include "tables/eSkillCardAttribute.h"
#include "tables/eUserItemType.h"

namespace engine {
class JsonParser;
}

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

class TableManager : public MonoSingleton<TableManager>,
                     public StoryTables,
                     public WearTables,
                     public MenuTables,
                     public ShopTables,
                     public MissionTables,
                     public TutorialTables,
                     public EventTables,
                     public BrandTables,
                     public CraftTables,
                     public AcademyTables,
                     public TrainingTables,
                     public ClubTables,
                     public RoomTables,
                     public SocialTables {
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
    using BaseData = TableBaseData;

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
        // "<data folder>/EventBanner/<the link's part after its last slash>"; the empty text when
        // that part is not a plain file name (BannerFileName).
        std::string smallBannerPath() const;
        // The same for the big banner; the empty text when there is no big banner.
        std::string bigBannerPath() const;
        // The link's part after its last slash when it is a plain file name (letters, digits,
        // ".", "_" and "-"; not empty, "." or ".."), else the empty text.
        static std::string BannerFileName(const std::string& link);
    };

    // A country of the built-in country table.
    struct CountryMapClientData {
        std::string nation_code;
        std::string language_code;
        int prefix = 0;
    };

    // Out of line: built inline, the two hundred tables' containers would be compiled into
    // every file that reaches Instance().
    TableManager();
    ~TableManager() override;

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
    TextTable languageDataDic;                                           // downloaded texts
    tsl::ordered_map<std::string, CountryMapClientData> countryMapClientDataDic;
    std::vector<NoticeData> noticeDataList;  // sorted by show_sequence after the load
    // Wear id -> the making recipes that use it.
    tsl::ordered_map<int, eUsingMakingWear> usingMakingWearDic;

    // ---- registry ----
    // A registered table file: its name (the same in its group's archive and under Table/), its
    // group, and how it is read. TableFiles() holds all 250 rows, each group's in its load order;
    // the group lists and the loader lookup below are derived from it (TableRegistry.cpp). A table
    // that only files its rows into one container is that row alone: the row names its record,
    // its container and the fields it is filed by, and its loader and its read-ahead are both made
    // from them. A table with rules of its own has a Load_… of its own, named by its row.
    using Loader = engine::Routine (TableManager::*)(std::string);
    // What a worker makes of a registered file ahead of its loader in the loading pass
    // (TableLoading.h).
    struct PreparedTable;
    // Runs on a worker and fills `table` from the file alone; touches nothing else.
    using Preparer = void (*)(PreparedTable& table);
    // A file's loader, and what a worker makes of the file ahead of it (null for a loader that
    // reads no file).
    struct TableRead {
        Loader loader;
        Preparer prepare;
    };
    struct TableFile {
        std::string_view file;
        std::string_view group;
        TableRead read;
    };
    // The preparer of a loader that reads rows of T (a std::vector<T>).
    template <class T>
    static void PrepareRows(PreparedTable& table);
    // How a table without rules of its own files its rows into `Container` (a pointer to that
    // member), by `Keys`, the row fields named in its row, in file order:
    //   Listed        the rows as a list;
    //   Keyed         each row under its key, a repeated key logged and skipped (the first row
    //                 stays); a shaping function after the key runs on each row before it is filed;
    //   Grouped       each row added to the list of its key, a list opening at its key's first row;
    //   Nested        each row under its inner key in the map of its outer key, a repeat within one
    //                 outer key logged and skipped;
    //   NestedGroups  each row added to the list of its inner key within its outer key.
    enum class Filing { Listed, Keyed, Grouped, Nested, NestedGroups };
    // The loader and the preparer of such a table, both made from its row: the loader takes the
    // container a worker filled, or empties its own and files the rows itself, then waits a frame.
    template <Filing How, class Row, auto Container, auto... Keys>
    engine::Routine LoadFiled(std::string _fileName);
    template <Filing How, class Row, auto Container, auto... Keys>
    static void PrepareFilled(PreparedTable& table);
    // The record a loader of its own takes the rows of: `Own` is a
    // `engine::Routine (TableManager::*)(std::string, std::vector<Row>)`.
    template <class Row>
    static Row RowOf(engine::Routine (TableManager::*)(std::string, std::vector<Row>));
    template <auto Own>
    using OwnRow = decltype(RowOf(Own));
    // The loader of a table with rules of its own: reads its rows (or takes those a worker read)
    // and runs `Own` on them.
    template <auto Own>
    engine::Routine LoadOwnRows(std::string _fileName);
    // The loader of a file that is downloaded and kept but never read: its frame alone.
    engine::Routine LoadNothing(std::string _fileName);
    static void PrepareLanguageData(PreparedTable& table);
    // The bottom menu's two containers as its loader fills them, and how many rows it read.
    struct BottomMenuFiled {
        tsl::ordered_map<int, tsl::ordered_map<int, BottomMenu>> menus;
        tsl::ordered_map<int, BottomMenu> contents;
        std::size_t rows = 0;
    };
    static void PrepareBottomMenu(PreparedTable& table);
    static std::span<const TableFile> TableFiles();
    // The row of a file name; null for a name not registered.
    static const TableFile* FindTableFile(std::string_view fileName);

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
    // The loader of a registered file started on it; an invalid routine for a name not
    // registered.
    engine::Routine MakeLoader(const std::string& fileName);
    static bool HasLoader(const std::string& fileName);
    void InitReconstructedTable();
    void CreateUsingMakingWearDic();

    // These two and the filing templates above are defined in TableLoading.h.
    // The rows of "Table/<_fileName>": a JSON array of T, or one T. No rows (and an error line)
    // for a missing, empty, damaged or unreadable file; "[]" gives no rows quietly.
    template <class T>
    std::vector<T> LoadLocalTableFile(const std::string& _fileName);
    // The same read on its own parser, for a worker or the manager.
    template <class T>
    static std::vector<T> ReadTableRows(const std::string& fileName, engine::JsonParser& parser);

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

    // ---- the loaders of the tables with rules of their own, in registry order ----
    // Each is named by its file's row; one that takes `rows` is given the file's rows, read
    // ahead by a worker or read when it starts (an empty list for a missing or damaged file).
    // "language"
    engine::Routine Load_language_data(std::string _fileName);
    // "static"
    engine::Routine Load_chapter(std::string _fileName, std::vector<ChapterData> rows);
    engine::Routine Load_stage(std::string _fileName, std::vector<StageData> rows);
    engine::Routine Load_wear_table(std::string _fileName, std::vector<WearData> rows);
    engine::Routine Load_craft_design(std::string _fileName,
                                      std::vector<WearCraftMaterialTableData> rows);
    engine::Routine Load_item_ticket_table(std::string _fileName, std::vector<ItemTicketData> rows);
    engine::Routine Load_wear_ticket_table(std::string _fileName, std::vector<WearTicketData> rows);
    engine::Routine Load_fashion_academy_detail(std::string _fileName,
                                                std::vector<FashionAcademyDetailData> rows);
    engine::Routine Load_fashion_academy_season_tag(std::string _fileName,
                                                    std::vector<FashionAcademySeasonTagData> rows);
    engine::Routine Load_temple_present_exp(std::string _fileName);
    engine::Routine Load_shop_event_duration(std::string _fileName,
                                             std::vector<ShopEventDurationData> rows);
    engine::Routine Load_fashion_week_vote_level_weight(
        std::string _fileName, std::vector<FashionWeekVoteLevelWeight> rows);
    engine::Routine Load_shop(std::string _fileName, std::vector<ShopData> rows);
    engine::Routine Load_cloth_workshop_setting(std::string _fileName,
                                                std::vector<JangWorkshopSetting> rows);
    engine::Routine Load_set_reward_table(std::string _fileName, std::vector<SetRewardData> rows);
    engine::Routine Load_club_table(std::string _fileName, std::vector<ClubData> rows);
    engine::Routine Load_club_emblem(std::string _fileName, std::vector<ClubEmblemData> rows);
    engine::Routine Load_stage_bonus_soul(std::string _fileName,
                                          std::vector<StageBonusSoulData> rows);
    engine::Routine Load_dispatch_detail(std::string _fileName, std::vector<DispatchDetail> rows);
    engine::Routine Load_spinner_detail(std::string _fileName, std::vector<SpinnerDetail> rows);
    engine::Routine Load_training_table(std::string _fileName, std::vector<TrainingData> rows);
    engine::Routine Load_club_weekly_rank_detail(std::string _fileName,
                                                 std::vector<ClubRankDetail> rows);
    engine::Routine Load_theatre_setting(std::string _fileName, std::vector<TheatreSetting> rows);
    engine::Routine Load_vending_prob_notice(std::string _fileName,
                                             std::vector<VendingProbNotice> rows);
    engine::Routine Load_constlist(std::string _fileName, std::vector<DT_Constants::Node> rows);
    // "client"
    engine::Routine Load_wear_parts_lock(std::string _fileName,
                                         std::vector<WearPartsLockData> rows);
    engine::Routine Load_amb_page_detail(std::string _fileName,
                                         std::vector<AmbassadorFeedDetail> rows);
    engine::Routine Load_amb_exclude_brand(std::string _fileName,
                                           std::vector<AmbassadorExcludeBrand> rows);
    engine::Routine Load_bottom_menu(std::string _fileName);
    engine::Routine Load_myspace_prop_inven_client(std::string _fileName,
                                                   std::vector<MyspacePropInvenClient> rows);
    engine::Routine Load_personal_shop(std::string _fileName, std::vector<PersonalShopClient> rows);
    engine::Routine Load_item_link(std::string _fileName, std::vector<ItemLinkClient> rows);
    // "notice"
    engine::Routine Load_notice(std::string _fileName, std::vector<NoticeData> rows);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The downloaded text table as its file gives it: the current language's texts, each row's
    // Korean text in file order, and whether there was a text at all.
    struct LanguageTable {
        bool read = false;
        TextTable texts;
        // The Korean texts by key, the first of a repeated key kept, in the shape the analytics
        // manager keeps them, so the frame that takes them in has nothing left to build.
        tsl::ordered_map<std::string, std::string> korean;
    };
    static LanguageTable ReadLanguageTable(const std::string& fileName, const std::string& code,
                                           engine::JsonParser& parser);
    static std::string CurrentLanguageCode();

    // A file of the pass being made ahead (TableManagerLoad.cpp).
    struct PrefetchSlot;
    // Hands the file to a worker; null for a file that has no preparer.
    std::shared_ptr<PrefetchSlot> Prefetch(const std::string& fileName) const;
    // What the pass prepared for the loader it runs now, when it is `fileName`'s and of `type`:
    // its lines written, its rows handed over (once); else null.
    void* TakePrepared(const std::string& fileName, const std::type_info& type);
    // The same for a filled container: when the pass filled one of `container`'s type for
    // `fileName` (which only that file's own row can have made), its lines are written and it is
    // swapped in, the old rows left to be freed off the frame; false, and the container
    // untouched, when it did not.
    template <class Container>
    bool TakeFilled(const std::string& fileName, Container& container);
    // The prepared table of the loader running now, ready and not yet taken; else null.
    PreparedTable* PreparedFor(const std::string& fileName);
    // Hands what the pass's loaders let go of to a worker to free.
    void ReleaseRetired();
    // A worker's own parser, kept per thread.
    static engine::JsonParser& WorkerParser();
    // The thread's own buffer for a table file's text, kept between files: the pass reads
    // hundreds of them one after another.
    static std::string& TableTextBuffer();

    // The decrypted text of "Table/<fileName>", its name logged; false (and an error line) when
    // the file is missing, empty or damaged.
    static bool ReadLocalTableText(const std::string& fileName, std::string& text);
    // A record's name as the logs give it: "TableManager::<record>", whichever domain holds it.
    static std::string RecordTypeName(const std::type_info& type);
    static void LogUnreadableArray(const std::string& wrappedText, const std::string& typeName);
    static void LogNotARecord(const std::string& fileName, const std::string& typeName);

    // How the tables without rules of their own file their rows (see Filing), on a worker or in
    // the loader.
    template <Filing How, auto... Keys, class Row, class Filled>
    static void FileRows(const std::string& fileName, std::vector<Row>&& rows, Filled& filled);
    template <class Row, class Map, class Key, class Owner>
    static void FileKeyed(const std::string& fileName, std::vector<Row>&& rows, Map& map,
                          Key Owner::*key);
    // The same, each row first shaped by `shape` (a list built from its columns, a date read).
    template <class Row, class Map, class Key, class Owner>
    static void FileKeyed(const std::string& fileName, std::vector<Row>&& rows, Map& map,
                          Key Owner::*key, void (*shape)(Row&));
    template <class Row, class Groups, class Key, class Owner>
    static void FileGrouped(std::vector<Row>&& rows, Groups& groups, Key Owner::*key);
    static void FileBottomMenu(const std::string& fileName, std::vector<BottomMenu>&& rows,
                               BottomMenuFiled& filed);
    template <class Row, class Map, class Outer, class OuterOwner, class Inner, class InnerOwner>
    static void FileNested(const std::string& fileName, std::vector<Row>&& rows, Map& map,
                           Outer OuterOwner::*outer, Inner InnerOwner::*inner);
    template <class Row, class Groups, class Outer, class OuterOwner, class Inner, class InnerOwner>
    static void FileNestedGroups(std::vector<Row>&& rows, Groups& groups, Outer OuterOwner::*outer,
                                 Inner InnerOwner::*inner);

    // Adds a row under its key; a key already present keeps its first row and the repeat is
    // logged and skipped.
    template <class Map, class Row>
    static bool AddRow(const std::string& fileName, Map& map, typename Map::key_type key,
                       Row&& row);
    static void LogRepeatedKey(const std::string& fileName, std::int64_t key);

    // Whether a group's local version differs from the published one; false for a group the
    // version check has not seen.
    bool IsGroupChanged(const std::string& group) const;

    // The login scene's download progress and progress bar, when the login scene is live.
    void ReportDownloadedBytes(std::uint64_t bytes);
    void HideLoginProgressBar();

    // One parser for every table text, so its arena grows once to the largest table and is then
    // reused. Held by pointer: only the sources that read tables compile the parser's header.
    std::unique_ptr<engine::JsonParser> tableParser_;
    // The file the loading pass has prepared for the loader it runs now.
    std::shared_ptr<PrefetchSlot> prepared_;
    // What the pass's loaders let go of, waiting to be freed on a worker.
    std::vector<std::shared_ptr<void>> retired_;
};

BOOST_DESCRIBE_STRUCT(TableBaseData, (), ())
BOOST_DESCRIBE_STRUCT(TableManager::NoticeData, (),
                      (id, big_image_link, expire_date, link, msg, notice_type, show_date,
                       show_sequence, small_image_link, target_language, touch_route,
                       touch_route_value, upload_date, appear_yn, shortcut_yn))

template <class Domain>
const TableManager& ManagerOf(const Domain& domain) {
    return static_cast<const TableManager&>(domain);
}

template <class Domain>
TableManager& ManagerOf(Domain& domain) {
    return static_cast<TableManager&>(domain);
}
