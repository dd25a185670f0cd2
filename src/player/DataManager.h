#pragma once
// The cached player state for the whole run: the only store features read player data from.
// Its fields are the feature states of player/state/PlayerStates.h, one record per feature,
// which the store derives from; its operations are its own.
//
// Life: created on first use and ready at once (its creation hook runs Init). Init (every login)
// and Clear (the game reset) both leave nothing of the previous account: a fresh account record
// and every per-player container empty, so after an account switch nothing of the old player
// shows. The asset-package sizes and the display colours are not the player's and stay.
//
// Inventory caches: every change to the owned wears, items or skill cards marks its cache file
// (player/LocalSaveData.h) dirty; the dirty files are written once at the end of the frame, so a
// burst of changes inside one frame writes each file once and at every frame boundary each file
// equals its map. Without an engine (or once it is gone) a change is written at once. Init and
// Clear write what is still dirty for the account it belongs to before they empty the maps.
//
// Main thread only.

#include <boost/json/fwd.hpp>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "player/state/academy/SeasonContentsStateData.h"
#include "core/MonoSingleton.h"
#include "core/ServerAssetBundleSizeData.h"
#include "core/eAssetBundleType.h"
#include "core/eDispatchItem.h"
#include "core/eWealthType.h"
#include "engine/math.h"
#include "engine/signal.h"
#include "player/state/missions/MissionData.h"
#include "player/LocalSaveData.h"
#include "player/RewardInfo.h"
#include "player/eNewMark.h"
#include "player/state/PlayerStates.h"
#include "player/state/room/MyspaceRecords.h"
#include "player/state/room/ServerMyspaceInventoryData.h"
#include "player/state/social/ChatEmoticonRecords.h"
#include "tables/eUserItemType.h"

// Answers the story's fills take with their own parameters (player/answers/JourneyAnswers.h).
struct RecvUserChapter;
struct RecvUserStage;
struct RecvChapterData;
struct RecvStageRank;
// The academy's (player/answers/AcademyAnswers.h).
struct RecvAcademyOpponent;
struct RecvExamResult;

class DataManager : public MonoSingleton<DataManager>, public PlayerStates {
public:
    // Out of line, so the states' containers are compiled once, not in every user.
    DataManager();
    ~DataManager() override;

    // Writes "DataManager Init", then empties the player's state (see above).
    void Init() override;
    // Empties the player's state (see above).
    void Clear() override;

    // Stores an answer read into its record (player/AnswerReading.h). One specialization per
    // answer record, declared beside the record and defined with the feature's operations.
    template <class Answer>
    void Apply(const Answer& answer);

    // ---- account ----
    // Announced after the account record's totals change and after rewards are stored: the top
    // bar redraws itself. Class-wide, so a listener never creates the manager to connect.
    static engine::Signal<> userInfoChanged;
    // Announced in the main lobby when guide missions are stored: the side menu redraws the guide
    // goal's dot.
    static engine::Signal<> guideMissionChanged;
    // A red dot earned, with its item or wear id (0 when it has none). A function's own static:
    // the lobby's new-mark manager connects at the game's start-up.
    static engine::Signal<eNewMark, int>& NewMarkEarned();
    // A mission turned done, as its banner notice. A function's own static: the mission hub
    // connects at the game's start-up.
    static engine::Signal<const MissionData&>& MissionNoticed();
    // Fills the account record from the text of the session answer's "user" object; false, with
    // the record unchanged, when the object misses a key or holds a malformed strict value.
    bool InitMyAccount(const std::string& text);
    // The player's own profile: at once from the cache when held, else after asking the server
    // for it (then cached, with its user_id set to the player's). A failed request shows the
    // error popup and completes with null. A call while the request is in flight waits for that
    // same answer. Each call completes exactly once, unless a reset drops the request.
    void GetMyProfile(std::function<void(const RecvGetProfile*)> completion);

    // ---- hearts ----
    // GameManager::maxHeartCount = the heart count of the account level's row plus the VIP
    // level's addition. A level missing from either table counts 0 there, with an error line.
    void MaxHeartCountUpdate();
    // One second of heart regeneration on the account record. At or above
    // GameManager::maxHeartCount the countdown restarts: heart_remain_time =
    // GameManager::heartRemainTime, the refill time that far from now. Otherwise
    // heart_remain_time = the whole seconds left to the refill time; when none are left, each
    // period passed gives one heart (and one GameManager::HeartRegenerated, which the analytics
    // count), counted from the old refill time, until the maximum is reached or the refill time
    // lies ahead. Then, in the main lobby, GameManager::heartTicked is announced with the hearts
    // added, except when the count was full at the first look.
    void HeartRemainTimeTick();

    // ---- wealth ----
    // Whether the player holds `value` of the currency. The total sapphire test passes when one
    // pool alone covers the price: a price is never split, so the sum does not count. Another
    // type writes "wrong wealth type : <name>" and passes only for a value of 0 or less.
    bool IsEnoughWealth(eWealthType type, int value) const;
    // The held amount; total sapphires are the sum. Another type: "can not found wealth type :
    // <name>" and 0.
    int GetWealth(eWealthType type) const;
    // Applies a signed change: sapphire gains go to the in-app pool when `isInappSapphire` (for
    // the in-app and total types), else to the free pool; sapphire spendings go through
    // UseSapphire, whatever the type; the coins through their amount setters; hearts and none do
    // nothing.
    void ChangeWealth(eWealthType type, int value, bool isInappSapphire);

    // ---- owned wears, items and room props ----
    // The room's props and layout: none until the own room is first loaded, and dropped by Init
    // and Clear, so the next own-room load asks the server for both. Until then every prop counts
    // 0 and prop changes are not kept (that load reads the server's counts, which include them).
    // Each is shared with the own room's page data, which holds the record itself. Fields of the
    // store rather than of a feature state, because the own-room load names them by pointer to
    // member of the store.
    std::shared_ptr<ServerMyspaceInventoryData> serverMyspaceInventoryData;
    std::shared_ptr<ServerMyspaceInteriorData> serverMyspaceInteriorData;
    // The looks of the room's figures by their owner's user id: none until a room load first
    // asks for one, then kept for the whole run (a later load replaces an owner's look).
    std::optional<tsl::ordered_map<std::string, tsl::ordered_map<eWearType, int>>>
        myspaceAvatarPropWearDic;

    int GetUserItemCount(eUserItemType type, int id) const;
    // A record with a count above 0 (props: a count of at least 1).
    bool IsHaveUserItem(eUserItemType type, int id) const;
    bool IsHaveWearItemInWearData(int id) const;
    bool IsHaveItemInItemData(int id) const;
    bool IsHavePropInPropData(int id) const;
    int GetHaveWearCount(int id) const;
    int GetHaveItemCount(int id) const;
    int GetHavePropCount(int id) const;
    // The count, less the one copy of a wear that is always kept back, covers `value`.
    bool IsEnoughItem(eUserItemType type, int id, int value) const;
    // The record, or null; then `inData`, when given, takes the id.
    ServerItemData* GetServerItemData(int id, ServerItemData* inData = nullptr);
    ServerWearData* GetServerWearData(int id, ServerWearData* inData = nullptr);

    // Adds a signed change to an item's count, creating the record (never removing it); a gain
    // of a name tag, a profile frame or a select ticket sets its red dot.
    void ChangeNormalItemNum(int itemId, int change);
    // Puts a whole item record (a new total); a select ticket sets its red dot.
    void RefreshItem(const ServerItemData& data);
    // Puts a whole wear record (a new total): a held wear keeps its favorite_yn; a new one gets
    // "N" and its dress-room red dot.
    void RefreshWearItem(const ServerWearData& data);
    // Takes `value` copies of a wear; refused, with an error line, without a record or enough
    // copies.
    void UseWearItem(int wearId, int value);
    // Adds to a prop's count; an absent prop is created for a count of at least 1.
    void OnPropAdded(int propId, int count);
    // Sets a prop's count (a new total), creating it when absent.
    void ChangePropItemNum(int propId, int count, std::uint64_t uid);
    // Applies gained rewards: currencies, items and props always; a wear only when
    // `isImmediately`, and a new collection wear then only with `noSetPopup` (the reward popup
    // adds those itself when the player reaches them). Other kinds are their features'.
    void OnGainedReward(const std::vector<RewardInfo>* rewardList, bool isImmediately,
                        bool noSetPopup);

    // ---- inventory loads (once per login) ----
    // From msg "user_wear" / "user_item" of a user-table answer, then the cache is rewritten; a
    // row whose id repeats an earlier one ends the load there (the server sends one per id).
    void InitServerWearData(const boost::json::value& answer);
    void InitMyItems(const boost::json::value& answer);
    // From the account's cache records, each owned by the player; the cache is not rewritten.
    void InitServerWearData(const std::vector<LocalSaveData::WearData>& cached);
    void InitMyItems(const std::vector<LocalSaveData::ItemData>& cached);

    // ---- the inventory caches ----
    LocalSaveData localSaveData;
    // Writes the dirty cache files now.
    void FlushLocalCaches();
    bool IsLocalCacheDirty() const { return wearCacheDirty_ || itemCacheDirty_ || cardCacheDirty_; }

    // ---- skill cards ----
    // From msg "user_skill_card" of a user-table answer; the cache is rewritten.
    void InitServerCardData(const boost::json::value& receiveData);
    // From the account's cache records; the cache is not rewritten.
    void InitServerCardData(const std::vector<LocalSaveData::SkillCardData>& cached);
    // Adds or replaces each gained card; returns the ones that were new, in input order.
    std::vector<ServerCardData> OnGainedCardReward(const std::vector<ServerCardData>& data);
    // Removes the held cards among `ids`. The cache is left as it is: the next login's check
    // then finds it stale and fetches the server's list.
    void OnRemovedCard(const std::vector<std::uint64_t>& ids);
    // Equips a held card, or none with 0; another id writes "can not found card id : <id>".
    void SetEquipedCard(std::uint64_t id);
    // The equipped card, or null (an equipped id that is not held writes an error line).
    const ServerCardData* GetEquipedCard() const;
    // One slot step more, up to the slot table's last step.
    void ExpandCardSlotCount();
    // The selling price of the held card with the server id `id`: the cost row of its card's
    // grade and its level. False (coins, 0) for a card not held ("can not found skill card
    // id(server id) : <id>"), one missing from the card table ("can not found skill card id :
    // <id>") or a grade and level without a cost row.
    bool GetCardSellingPrice(std::uint64_t id, eWealthType& type, int& cost) const;

    // ---- collections and brands ----
    // A wear the player has no record of whose table row belongs to a set.
    bool CheckNewCollectionWear(int wearId) const;
    // The set's wears, in wear-type order, that the player has a record of (whatever its count);
    // when that is all of them the set is marked complete.
    std::vector<int> SetCollectionCompleteWear(int setId);
    // Marks the set complete and rewarded and moves one of its brand's counts to complete.
    void UpdateServerCollectionData(int setId);
    // A fresh brand map: one BrandInfo per client brand row, counters 0.
    void InitColletionBrandData();
    // Fills the set flags from msg "user_set_table" of a user-table answer.
    void InitUserColletionData(const boost::json::value& data);
    // Rebuilds the set map over the whole set table and counts the brands (after
    // InitColletionBrandData).
    void InitColletionData();
    void SetBrandSetCount();
    const tsl::ordered_map<int, BrandInfo>& GetBrandInfoDic() const { return brandInfoDic; }
    // Completed sets, less those of the country 980000, which never count.
    int GetCollectionCompleteCount() const;

    // ---- looks ----
    // Loads the saved looks and the three maps from msg "user_set" of the login's user tables.
    // A look whose "pos" is outside 1 to 51 is skipped with an error line.
    void InitMyWearSet(const boost::json::value& answer);
    // The main look becomes a copy of the look at position 1.
    void OverWriteWearSet();
    // Every wear type 1 to 29 from the object (0 where it has no key).
    void SetWearDefaultDic(const boost::json::value& object);
    void SetWearCurrentDic(const boost::json::value& object);
    // A look of all 30 keys, none included.
    static tsl::ordered_map<eWearType, int> ParseWearData(const boost::json::value& object);
    void WearCurrentDicClear();
    void WearDefaultDicClear();

    // ---- display ----
    // The colour of each wear attribute, indexed by attribute id - 1 (ids 1 to 10).
    std::vector<engine::Color> eTypeColor = DefaultTypeColors();
    static std::vector<engine::Color> DefaultTypeColors();

    // ---- story ----
    // The JSON forms read their token into its record (player/answers/JourneyAnswers.h) and
    // store that.
    // Stores the player's record of the chapter "chapter_id" of a chapter answer, creating it
    // (with no stages) when missing; nothing for the theatre chapter (700000). "badges",
    // "current_stage_num", "current_sub_stage_num", "last_stage_id", "cleared_yn" and "is_open"
    // are required and "chapter_num" is taken when present. With `setLastChapter` the chapter
    // becomes the last chapter. A record without a readable id or with a required key missing
    // writes an error line and changes nothing.
    void SetServerChapterData(const RecvUserChapter& chapter, bool setLastChapter);
    // The highest chapter_num among the player's open chapters; at least 1. Logs "===== opend
    // chapter : <n>".
    int GetOpenedChapter() const;
    void SetServerChapterData(const boost::json::value& chapter, bool setLastChapter);
    // Stores each stage of a JSON array under `chapterId`, or, with 0, under the chapter the
    // stage table names for it; stages of the theatre chapter are skipped, and a stage whose
    // chapter has no record yet creates it (with an error line). A missing stage record is created;
    // is_open, played_yn, recharge_cnt, play_cnt, best_clear_star and bonus_soul_cnt are taken.
    void SetServerStageData(const std::vector<RecvUserStage>& stages, int chapterId);
    void SetServerStageData(const boost::json::value& stages, int chapterId);
    // The last chapter from the session answer's msg "user_chapter_data" (text of the whole
    // answer): element 0 when last_stage_difficulty is 1, else element 1.
    void InitLastChapter(const std::string& text);
    // A chapter answer's msg: SetServerChapterData with "user_chapter", then SetServerStageData
    // with "user_stage".
    void InitServerChapterData(const RecvChapterData& msg, bool isLastChapter, int chapterId);
    void InitServerChapterData(const boost::json::value& msg, bool isLastChapter, int chapterId);
    // A chapter-list answer: every chapter of msg, none becoming the last chapter.
    void InitServerChapterList(const boost::json::value& answer);
    // A new `serverEventJourneyData` from the "user_event_journey" list of the answer's "msg".
    void InitServerEventJourney(const boost::json::value& answer);
    // The contest a stage-start answer carries: hearts applied, the contest record replaced.
    void InitServerJourneyContestData(const boost::json::value& answer);
    // The rewards of a stage-result answer: the record replaced, wears and items applied, and
    // the dispatch vehicles and teammates it grants listed and stored (a held one replaced).
    void InitServerJourneyRewardData(const boost::json::value& answer);
    // The stage-rank answer into the ranking of that stage (the stage record must exist; an
    // error line otherwise).
    void InitServerStageRankData(int chapterId, int stageId, const RecvStageRank& answer);
    void InitServerStageRankData(int chapterId, int stageId, const boost::json::value& answer);
    // Whether a shortcut may take the player straight to the stage.
    bool CheckCanJoinTargetStage(int stageId) const;

    // ---- mail ----
    // The JSON text of the mail box answer's "mail_data": the system and friend mails replaced
    // (vote-ticket mails dropped).
    void InitUserMailBoxData(const std::string& loaddata);
    // The JSON text of "in_app_box_data": the product mails replaced.
    void InitInappMailData(const std::string& loadData);

    // ---- achievements and daily missions ----
    // Login: "user_achievement" of msg replaces the achievements (a repeated id keeps the first).
    void InitUserAchievementData(const boost::json::value& loaddata);
    // isUpdate false replaces the achievements; true merges them, queueing a notice for each one
    // that turns achieved.
    void InitAchievementData(const boost::json::value& loadarray, bool isUpdate);
    // Achievements a vending pick completed: a notice each, and the ones not held are stored.
    void InitUserAchievementDataByVending(const std::vector<AchievementServerData>& list);
    // Login: "user_daily_mission" of msg replaces the missions, "user_daily_mission_goal_reward"
    // the goal rewards (none when left out).
    void InitUserDailyMissionData(const boost::json::value& loaddata);
    // The daily-mission list answer replaces the whole daily-mission state.
    void InitDailyMissionData(const boost::json::value& loaddata);
    void UpdateDailyMissionGoalData(const boost::json::value& loadarray);
    // isUpdate false replaces the missions; true updates them, queueing a notice for each one
    // that turns cleared. A mission not held is inserted without a notice.
    void UpdateDailyMissionData(const boost::json::value& loadarray, bool isUpdate);
    // The ids, in table order, of the daily missions of `type` that are held and not cleared.
    std::vector<int> IsNeedToSendDailyMissionProcess(int type) const;
    // The completion notice of a daily mission as the banner shows it.
    static MissionData DailyMissionNotice(const ServerDailyMissionData& mission);

    // ---- attendance, welcome missions, season pass ----
    // The attendance answer (envelope) replaces the attendance sheet.
    void InitServerAttendanceData(const boost::json::value& data);
    // Login: each element of "user_vip_level" of msg is written into the VIP record.
    void InitServerVipData(const boost::json::value& data);
    // An answer (envelope): its welcome missions merged, its info replacing the held one.
    void InitWelcomeMissionData(const boost::json::value& receiveData);
    // Login: the first element of "user_season_pass" of msg, or none.
    void InitServerSeasonPassByUserData(const boost::json::value& data);
    void InitServerSeasonPass(const std::optional<ServerSeasonPassData>& data, bool isUpdated);
    // One record as a JSON object (null or an empty object: none).
    void InitServerSeasonPass(const boost::json::value& data, bool isUpdated);
    void InitServerSeasonPassQuest(const std::vector<ServerSeasonPassQuestData>* data,
                                   bool isUpdated);
    // Quests as a JSON array; elements that read as nothing are dropped.
    void InitServerSeasonPassQuest(const boost::json::value& data, bool isUpdated);

    // ---- guide missions, sequential attendance, stamp-tour rank, recharge rewards ----
    // An answer (envelope): "guideline_mission" merged and then, only with it,
    // "guideline_mission_final_reward" taken.
    void InitGuideMissionData(const boost::json::value& answer);
    void InitGuideMissionData(const std::vector<ServerGuideMissionData>& list);
    void InitSequentialAttData(const boost::json::value& answer);
    void InitClubStampTourRankRewardData(const boost::json::value& answer);
    // The user table "user_sapphire_reward_collected" (an array).
    void InitRechargeRewardData(const boost::json::value& array);

    // ---- wish list, titles, brand-zone favourites ----
    // Replaces the usable emoticons: the free ones of the table and those of the list.
    void InitServerEmoticonData(const std::vector<ServerEmoticonData>* data);
    void InitServerUserEntitleData(const std::vector<UserEntitle>* data);
    // The favourite brand ids kept on the device.
    std::vector<int> GetBrandZoneFavoriteBrandList() const;
    void SaveBrandZoneFavoriteBrandList(const std::vector<int>& arr);
    static constexpr const char* kBrandZoneFavoriteKey = "BZ_FAVORITE_BRAND_ID_LIST";

    // ---- temple girls ----
    // The multiplier the girls give a price or a time of the force `buff`: the force row of the
    // girl of that force at her level, when she is open and at level 2 or more; 1 otherwise
    // (also for a force without a girl, with the table's error line, or without a row at her
    // level).
    float GetTempleGirlBuff(int buff) const;

    // ---- content gates ----
    // Fills the records from "user_stage_contents_limit" of the login answer's "msg"; a second
    // element of the same "limit_id" replaces the first, and an element whose numbers do not
    // read is skipped with an error line.
    void InitLimitedContents(const boost::json::value& _loaddata);
    // Opens the first content, in table order, whose stage gate is `stageID`.
    void LimitContentsStageClear(int stageID);
    // Whether the content is locked for the player: its contents_limit row has a non-zero
    // limit_type and the unlock record of the row's contents_type is not open (a content without
    // a record counts as locked: the server sends one per row). A content without a row writes
    // "can not found id : <name>" to the error log and is not locked.
    bool IsLimitedContent(eLimitedContents type) const;

    // ---- tutorials ----
    // The tutorial answer (envelope): "user_tutorial_data" of msg replaces the progress.
    void InitServerTutorialData(const boost::json::value& loaddata);

    // ---- asset packages ----
    std::map<eAssetBundleType, ServerAssetBundleSizeData> serverAssetbundleSizeDataDic;
    // Replaces the package sizes from the text of the size answer's "msg" (a JSON array): each
    // element's "id" and "d_type" read leniently, "f_type" as text, "size" as an unsigned
    // 64-bit number; an element of d_type 1 is kept under the first kind, in enum order, whose
    // name equals f_type in any letter case (a later one of the same kind replaces it), every
    // other element is dropped. A text that is no JSON array leaves the sizes empty.
    void InitAssetBundleSizeData(const std::string& loaddata);

    // ---- fashion week ----
    // The login's user table: every element of msg "user_fashion_week" in turn (the last wins);
    // dates, limits and join_time stay.
    void InitUserFashionWeekData(const boost::json::value& receiveData);
    // The whole answer text of the season request: season, entry and the default outfit; the
    // refill wait starts now, and the refill tick is registered.
    void InitFashionWeekData(const std::string& receiveData);
    // The reserve answer, during a season's calculation window: the next season from the table
    // and the pre-registered look as the default outfit.
    void InitFashionWeekDummyData(const boost::json::value& loadData);
    // The text of the top-ranking answer's "own_data".
    void UpdateFashionWeekData(const std::string& receiveData);
    ServerFashionWeekData& GetFashionWeekData() { return ServerFashionWeekData_; }
    // The one-second tick "FashionWeekVote"; registered once, kept until a reset clears the
    // tick events.
    void AddFashionWeekTickEvent();
    void RemoveFashionWeekTickEvent();
    // One spent vote back once its wait is over; the next wait starts now.
    void FashionWeekVoteCntTick();
    // Each refill tick, after the charges were counted: the vote page redraws from the record.
    static engine::Signal<>& FashionWeekVoteTicked();
    // The phase from the season table and the server clock.
    SeasonContentsStateData GetFashionweekState() const;
    // True while the server time is strictly before the season's end.
    bool CheckCurrFashionWeekOpen() const;

    // ---- fashion academy ----
    // The academy info answer (the envelope).
    void InitServerAcademyData(const boost::json::value& loaddata);
    // This week, Monday 00:00 to the next Monday, and its phase: the first two hours are the
    // weekly calculation.
    FashionAcademySeasonDateData GetFashionAcademyState() const;
    // An opponent array ("opponent_user_data", "next_opp_data"); null for a missing one.
    void SetAcademyOpponentData(
        const std::optional<std::vector<std::optional<RecvAcademyOpponent>>>& list);
    void SetAcademyOpponentData(const boost::json::value* loaddata);
    // An exam array ("exam_result"); null for a missing one.
    void SetAcameyExamResult(const std::optional<std::vector<RecvExamResult>>& list);
    void SetAcameyExamResult(const boost::json::value* loaddata);
    // The login's season-reward check (the envelope).
    void InitAcademySeasonReward(const boost::json::value& loaddata);
    // The battle start and the battle result (the envelopes).
    void InitAcademyContestData(const boost::json::value& loaddata);
    void InitAcademyContestResult(const boost::json::value& loaddata);
    // The worn outfit becomes the tag set's recent one, and its best one when it scored higher.
    void UpdateAcademyRecentWear();
    void UpdateAcademyHighScoreWear();
    ServerAcademyData& GetServerAcademyData() { return serverAcademyData; }
    RecvContestData& GetAcademyContestData() { return serverAcademyContestData; }
    // winning_crown from element 0 of a season array; an empty or other tree changes nothing.
    void InitAcademyWinningPoint(const boost::json::value& loaddata);
    // Whether the academy's current topic was played already: never, as nothing records it.
    bool GetHasPlayedCurrentTopic() const;

    // ---- temple girl state ----
    // Merges msg "user_temple_girl" of the login's user tables: a girl's record keeps the fields
    // an element leaves out, and girls missing from it keep theirs.
    void InitUserTempleGirl(const boost::json::value& loaddata);
    // Replaces, girl by girl, the records of the array under msg: each a whole new record of the
    // element's numbers (plain whole numbers, 0 when not one) and "is_open" exactly "Y", without
    // the red dot; girls the array leaves out keep theirs.
    void SetTempleGirlServerData(const boost::json::value& data);

    // ---- workshop and dispatch slots ----
    // The login's user tables (msg "user_workshop") replace the slots; an answer's list merges
    // into them.
    void InitServerWorkshopData(const boost::json::value& receiveData);
    void InitServerWorkshopData(const std::vector<ServerWorkshopData>& receiveData);
    int GetWorkshopOpenedSlotCount() const;
    // The first slot that is not open, or null.
    const ServerWorkshopData* GetWorkshopClosedSlot() const;
    int GetWorkshopPriceExtendingSlot() const;
    // The first open slot without a job, or null.
    const ServerWorkshopData* GetWorkshopEmptySlot() const;
    // complete_cost for each started minute left.
    int GetWorkshopImmediateCompletePrice(int restSec) const;
    // The login's msg "user_dispatch_slot" replaces the slots, an answer's list merges; every slot
    // received is open, and closed slots are added up to slot 3.
    void InitServerDispatchData(const boost::json::value& receiveData);
    void InitServerDispatchData(const std::vector<ServerDispatchSlot>& receiveData);
    // The login's "user_dispatch_vehicle" / "user_dispatch_teammate" replace, the lists merge.
    void InitServerDispatchVehicle(const boost::json::value& receiveData);
    void InitServerDispatchVehicle(const std::vector<ServerDispatchVehicle>& receiveData);
    void InitServerDispatchTeamMate(const boost::json::value& receiveData);
    void InitServerDispatchTeamMate(const std::vector<ServerDispatchTeamMate>& receiveData);
    int GetDispatchOpenedSlotCount() const;
    const ServerDispatchSlot* GetDispatchClosedSlot() const;
    int GetDispatchPriceExtendingSlot() const;
    // The first open slot without a vehicle, or null.
    const ServerDispatchSlot* GetDispatchSlot() const;
    // complete_cost for each whole minute left, plus one.
    int GetDispatchImmediateCompletePrice(int restSec) const;
    bool HasDispatchItem(eDispatchItem type, int id) const;
    // Open slots with a vehicle out.
    int GetDispatchProgressCount() const;

    // ---- friends ----
    // Refills the friend list and the three heart maps from the friend-list answer (the
    // envelope); the social-network list is kept.
    void SetFriendData(const boost::json::value& loaddata);
    // Rebuilds the social-network list from the search answer (the envelope) and the
    // social-network ids of the player's friends.
    void SetFacebookFriendData(const boost::json::value& loaddata,
                               const std::vector<std::string>& friendArr);
    // Forgets a friend; the social-network entry, if any, goes back to no relation.
    void DeleteFriendData(std::int64_t ID);
    int GetFriendCount() const;    // entries with status 2
    bool CheckHasRequest() const;  // any entry with status 0

    // ---- lucky shop and purchase history ----
    // From the lucky-shop answer (the envelope): free picks, left picks, raffle tickets.
    void InitServerGachaShopData(const boost::json::value& loaddata);
    // Replaces the free picks and registers the free-pick tick.
    void SetFreePickData(const boost::json::value& freePickArr);
    // Replaces the left picks; null (an answer without them) changes nothing.
    void SetLeftPickData(const boost::json::value* loaddata);
    // Registers FreePickTickEvent under "FreePickTick"; the time manager keeps the first.
    void AddLuckyShopTickEvent();
    // Grants each free-pick product at count 0 whose delay has passed one pick.
    void FreePickTickEvent();
    // From the login answer's "msg" (the envelope): purchase counts, bought sapphire products,
    // products unavailable until a date, package counts, the raffle flag.
    void InitPurchaseHistory(const boost::json::value& loaddata);
    void InitUserSapphirePurchase(const boost::json::value& loaddata);
    void InitUnavailableDurationProductList(const boost::json::value& loaddata);
    // The token "user_package_status" / "user_raffle" of "msg"; null when absent.
    void InitPurchasePackageStatusByUserData(const boost::json::value* data);
    void InitUserRaffle(const boost::json::value* receiveData);

    // ---- vending machines ----
    // The display form of one won row: currencies first, then item, wear and prop.
    std::vector<RewardInfo> ConvertVendingRewardToRewardInfo(
        const ShopTables::VendingReward& reward) const;
    // Applies the won rows in list order (a row listed twice is applied twice), then redraws
    // the top bar. A row the table does not have is skipped with an error line.
    void ReceiveVendingReward(const std::vector<int>& rewardIdList);
    // Merges the machine states of the counters' answer; machines not named keep theirs.
    void InitServerUserVendingData(const ResponseVendingInfo& vendingInfo);
    // Records a pick: the machine's count and time, and its free-pick time for a free pick.
    void UpdateServerVendingData(const ServerVendingResult& result);

    // ---- diary ----
    // A diary payload (the "msg" object) replaces the own or the viewed diary.
    void InitServerDiaryData(const boost::json::value& jsonData, bool isOtherUser);
    // The next pages of the own or the viewed diary.
    void UpdateDiaryUserPageData(const boost::json::value& jsonData, bool isOtherUser);
    // Stores the answer of a step of the page being written (steps without an answer skipped).
    void SetDiaryAnswer(int indexNum, const std::string& answer);
    // The same with a number, stored as its decimal text.
    void SetDiaryAnswer(int indexNum, int answer);
    // The feed's users from "user_detail"; replaces unless `isUpdateData`.
    void InitDiarySearchUserData(const boost::json::value& loadData, bool isUpdateData);
    // The feed's pages from "page_detail" and "page_settings"; replaces unless `isUpdate`.
    void InitDiaryPageDataList(const boost::json::value& loadData, bool isUpdate);
    void SetDiaryPageAnswerWearData(const boost::json::value& loadData);
    void SetDiaryPageLikeYN(const boost::json::value& loadData);
    // Replaces the like rewards from "user_favorite_reward_data" of a diary payload.
    void InitDiaryRewardData(const boost::json::value& loadData);
    // The same from "user_favorite_reward" of an envelope's "msg".
    void InitUserDiaryRewardData(const boost::json::value& loadData);
    // Copies a follow list's length into the own diary.
    void RefreshDiaryFollowCount(bool isFollowing);
    // Replaces the following (or follower) list from "user_detail".
    void InitDiaryFollowUserDataList(const boost::json::value& loadData, bool isFollowing);

    // ---- events ----
    // The bingo history elements replace the bingo record.
    void InitBingoData(const boost::json::value& loadData);
    void InitNewBIngoData();
    // The list "user_lucky_color" replaces the lucky colour with its first element.
    void InitLuckyColor(const boost::json::value& receiveData);
    // The quiz info answer (the envelope) replaces the quiz record.
    void InitServerEventQuizData(const boost::json::value& loadData);
    // "user_event_goods": the quiz plays and the dice stock; null or empty clears both.
    void EventGoodsSet(const boost::json::value* data);
    // "user_advertisement_watch" replaces the watch counts; null or empty leaves none.
    void InitServerUserAdvertisementReward(const boost::json::value* data);
    // "user_event_craft_reward_history" replaces the seasons taken.
    void InitUserEventCraftRewardHistory(const boost::json::value* data);

    // ---- clubs ----
    // A raid referee's mood (1 to 4) -> the score multiplier the raid pages show.
    static const tsl::ordered_map<int, float>& clubRaidFeelingMagnificationData();
    // From "user_club_member" of the answer's "msg": join requests (member_type waiting) go to
    // the request map, the first per club; any other entry becomes the membership, a later one
    // replacing an earlier one. An absent or empty list means no club and no requests; a list of
    // requests only keeps the membership as it was.
    void InitServerUserClubMemberByUserData(const boost::json::value& data);
    // From "user_club_leaver" of the answer's "msg": its first entry, or none.
    void InitServerUserClubLeaverByUserData(const boost::json::value& data);
    // A new contest record from a club stage play answer; the hearts are not touched.
    void InitServerClubStageContestData(const boost::json::value& loaddata);
    // Replaces the club craft state; the stored club's level becomes the answer's.
    void InitServerClubCraftData(const RecvClubCraftGetData& clubCraftGetData);
    // The weekly rank reward record from "rank_reward_info" of "msg", when present.
    void InitServerClubRankRewardData(const boost::json::value& receiveData);
    // Whether another raid try may be bought: the stored raid record has bought none yet.
    bool CanBuyClubBossTrial() const;

    // ---- other player state: ambassador seasons, training, shovels, designer favour ----
    // The login's user table "user_amb" (null when absent): the season records replaced.
    void InitAmbassadorSeasonRewardData(const boost::json::value* receiveData);
    // The login's user table "amb_celebration_list": the celebrated posts replaced.
    void InitAmbassdorCelebrationData(const boost::json::value* receiveData);
    // The login's "user_training_status": one element becomes the attributes; an absent token
    // changes nothing; any other count writes an error line and leaves all ten attributes 0.
    void InitUserTrainingStatus(const boost::json::value* receiveData);
    // The login's "user_shovel": one element becomes the theatre's shovel stock; an absent token
    // changes nothing; any other count writes an error line and leaves no stock.
    void InitUserTheatreShovel(const boost::json::value* receiveData);
    // Each record replaces the one held for its designer; then every designer of the favour
    // point table without a record gets one at level 0, point "0", neither clicked today.
    void UpdateServerDesignerFavorData(const std::vector<ServerDesignerFavor>& favorList);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Writes what is dirty, then puts every feature state back to its defaults and drops the
    // room records.
    void ResetPlayerState();
    void MarkCacheDirty(LocalSaveData::eType type);

    bool wearCacheDirty_ = false;
    bool itemCacheDirty_ = false;
    bool cardCacheDirty_ = false;
    int flushHook_ = 0;
    // The own profile's callers while its request is in flight, and the reset count that tells
    // an answer for the account before a reset.
    std::vector<std::function<void(const RecvGetProfile*)>> _myProfileWaiting;
    std::uint64_t _myProfileGeneration = 0;
};
