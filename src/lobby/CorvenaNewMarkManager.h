#pragma once
// The one place that answers whether a button gets a red dot now. Three sources: eight flags the
// server sends once per login (kept in memory, lowered locally by the release operations), flags
// and remembered values in the settings store (the device's, not the account's: they survive
// logouts and resets), and the cached player state and tables, read at the moment of a check.
//
// Naming: Check* reads and returns (changes nothing but a debug line, and the empty package
// status CheckInappFreeOrder adds); Set* writes a flag to a value; Release*, Releas* and UnMark*
// record that the player has seen something. Nothing here pushes to the interface: pages call the
// checks when they draw and refresh their dots after a release.
//
// A check that needs a record the player may lack (the first bingo detail row, the first guide
// goal row, the labyrinth garden's chapter, a club's detail outside a club, a chapter without a
// record) is false without it.
//
// Keeps the base's hooks: its Init and Clear do nothing, so the server flags of the previous
// account stay through a game reset until the next login's refill replaces all eight.
//
// Main thread only.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>

#include <boost/json/fwd.hpp>

#include "core/MonoSingleton.h"
#include "tables/StoryTables.h"
#include "ui/INewMarks.h"

class CorvenaNewMarkManager : public MonoSingleton<CorvenaNewMarkManager>, public INewMarks {
public:
    // The server's red-dot flags, by the keys "1" to "8" of the new-mark answer.
    enum class eNewMarkContents {
        Diary = 1,
        DiaryFavoriteReward = 2,
        EventJourney = 3,
        Mailbox = 4,
        FashionAcademy = 5,
        InappMail = 6,
        MagazineFavoriteReward = 7,
        ClubJoinRequest = 8,
        max = 9,
    };

    static constexpr std::string_view eventLuckyShopKey = "newmark_event_luckyshop";
    static constexpr std::string_view exhibitionShopNewItemKey = "exhibition_shop_item_";
    static constexpr std::string_view inappShopNewItemKey = "inapp_shop_item_";
    static constexpr std::string_view eventRechargeSeason = "event_recharge_season";
    static constexpr std::string_view luckydayKey = "luckydata_newmark";
    static constexpr std::string_view profileFrameKey = "profileFrame_newmark";
    static constexpr std::string_view profileEntitleKey = "profileEntitle_newmark";
    static constexpr std::string_view profileNametagKey = "profileNametag_newmark";
    static constexpr std::string_view ambassadorCloseSeasonKey = "ambassador_close_season_newmark";
    static constexpr std::string_view ambassadorNewSeasonKey = "ambassador_new_season_newmark";
    static constexpr std::string_view ambassadorNewTopRankKey = "ambassador_new_top_rank_newmark";
    static constexpr std::string_view clubChatKey = "club_chat_time_newmark";
    static constexpr std::string_view styleArenaEventKey = "style_arena_event_newmark";
    static constexpr std::string_view theatreKey = "theatre_newmark";
    static constexpr std::string_view wearNewMarkKey = "wear_new_mark_";
    static constexpr std::string_view itemNewMarkKey = "item_new_mark_";
    static constexpr std::string_view layoutCountKey = "layout_count";
    static constexpr std::string_view styleCountKey = "style_count";
    static constexpr std::string_view rouletteKey = "roulette_newmark";
    static constexpr std::string_view clubBossPlayCntKey = "club_boss_play_cnt";

    // The flags of the last login; all eight present after a refill, none before the first.
    std::map<eNewMarkContents, bool> serverNewMarkDataDic;

    // ---- login ----
    // Refills the flags from the whole new-mark answer (the envelope): a flag is set exactly
    // when "msg" holds its key with the text "Y" ("y" is not set).
    void InitServerNewMarkData(const boost::json::value& reply) override;
    bool GetServerFlag(eNewMarkContents type) const;

    // ---- server flags, lowered locally only ----
    void UnMarkNewEventJourney() override;
    void ReleaseFashionAcademySeasonNewMark() override;
    void ReleaseDiaryNewMark();
    void ReleaseMailBoxNewMark();
    void ReleaseInappMailNewMark() override;
    void SetClubMemberRequest(bool hasData) override;

    // ---- cached server records ----
    // A temple girl's new_mark to "Y" or "N"; an unknown girl changes nothing.
    void SetGirlOpenState(int girlNum, bool isActive) override;
    // The membership's stage_open_yn to "N": the club journey was opened.
    void ReleasedClubStageNewmark() override;
    // Marks every marked friend "N" and tells the server once (type 3); `endAction` runs after
    // the server accepted. False, with nothing sent, when no friend was marked.
    bool UnMarkFriendNewMark(std::function<void()> endAction) override;

    // ---- stored keys ----
    // "wear_new_mark_<id>": the wear is new in the dress room.
    void SetWearNewMark(int wearId, bool isActive) override;
    // "item_new_mark_<id>": a select ticket is new in the closet.
    void SetClosetItemNewMark(int itemId, bool isActive);
    // 0 for every select-ticket row of the item table.
    void ReleaseClosetItemNewMark() override;
    // Every exhibition wear of a wear type is seen.
    void ReleasExhibitionCategory(int type) override;
    void ReleasExhibitionItem(int itemId);
    // Every in-app shop row of a menu, or of a package sub-tab, is seen.
    void ReleasInappMainCategory(int category) override;
    void ReleasInappSubCategory(int subCategory) override;
    void ReleasInappItem(int itemId);
    // Remembers the lucky shop of the first in-play event of that id, under its event type.
    void UnMarkNewEventLuckyShop(int id) override;
    static std::string GetEventLuckyShopKey(int type);
    void ReleasEventRechargeNewSeason() override;
    void ReleaseLuckyday() override;
    // "profileFrame_newmark" and "profileNametag_newmark": a new frame or name tag was gained.
    void SetProfileFrame();
    void SetProfileEntitle() override;
    void SetProfileNametag();
    void ReleaseProfileNewmark() override;
    void SetAmbassadorSeason() override;
    void SetAmbassadorTopRankSeason() override;
    void SetClubChat(const std::string& time) override;
    void ReleaseClubChat() override;
    void ReleasedClubBossPlayCnt() override;
    // "style_arena_event_newmark": with true the season number of the first style-arena event
    // season in play (nothing is written while none is), with false 0.
    void SetStypeArenaEvent(bool enable) override;
    void SetTheatreNewmark() override;
    void ReleaseLayoutNewMark();
    void ReleaseStyleNewMark();

    // ---- checks: story, temple girls and dispatch ----
    bool CheckJourneyNewMarkMainLobby() const;
    bool CheckGirlOpenState() const override;
    bool CheckGirlOpenState(int templeGirlId) const;
    bool GetCanChapterClear() const override;
    bool GetCanChapterClear(int chapter_id) const override;
    bool CheckChapterClearData(const StoryTables::ChapterClearData& clearData) const;
    bool CheckLabyrinthGardenNewStage() const override;
    bool CheckDispath() const override;
    bool CheckNewEventJourney() const;

    // ---- checks: brand ambassador ----
    bool CheckAmbassadorSeason() const;
    bool CheckAmbPassNewMark() const;
    bool CheckAmbVoteNewMark(int season) const;
    bool CheckAmbAchievement() const;
    bool CheckAmbassadorNewTopRank() const;
    bool CheckAmbassadorTopRankDailyCelebration() const;

    // ---- checks: fashion week, academy, style-arena event ----
    bool CheckFashionWeekSeasonNewMark() const;
    bool CheckVoteRewardNewMark() const override;
    bool CheckFashionAcademySeasonNewMark() const;
    bool CheckFashionAcademyReward() const;
    bool CheckStyleArenaEvent() const override;

    // ---- checks: diary and magazine ----
    bool CheckDiaryLikeRewardMainLobby() const;
    bool CheckDiaryFollowMainLobby() const;
    bool CheckDiaryLikeReward() const override;
    bool CheckMagazineLikeReward() const override;
    bool CheckDiaryNewPage(bool isPage) const;
    bool CheckDiaryNewLayout() const;
    bool CheckDiaryNewStyle() const;

    // ---- checks: collections, closet, dress room ----
    bool CheckCollectRewardNewMarkMainLobby() const;
    bool CheckCollectionRewardNewMarkByCountry(int countryId) const override;
    bool CheckCollectionRewardNewMarkByBrand(int brandId) const override;
    bool CheckClosetNewMark() const override;
    bool CheckItemNewMark(int itemId) const override;
    bool CheckDressroomWearNewMark(int wearId) const override;
    bool CheckFirstNewWear(int wearId) const;

    // ---- checks: shops ----
    bool CheckLuckyShopNewMark() const;
    bool CheckFreeGachaNewMarkButton(int productId) const override;
    bool CheckLuckyShopEventNewMarkButton(int id) const override;
    // One entry per wear type 0 (none) to 10 (hat).
    std::array<bool, 11> CheckNewExhibition() const override;
    bool CheckNewExhibitionItem(int itemId) const;
    bool CheckMainLobbyExhibitionShop() const override;
    // Menus 1 to 5 at entries 0 to 4, menu 10 (props) at entry 5.
    std::array<bool, 6> CheckNewInappItemAllCategory() const override;
    // Daily, weekly and monthly package tabs.
    std::array<bool, 3> CheckNewInappPackageSubCategory() override;
    bool CheckNewInappItem(int itemId) const;
    // May add an empty package status for the product (the only write of a check).
    bool CheckInappFreeOrder(int id);
    bool CheckInappShopMainLobby();
    bool CheckNewInappItem();

    // ---- checks: mail ----
    static constexpr int FRIEND_HEART_COLLECT_MAX = 200;
    bool CheckMailBoxNewMark() const;
    bool CheckMailBoxInappTab() const override;
    bool CheckMailBoxSystemTab() const override;
    bool CheckMailBoxFriendTab() const override;

    // ---- checks: missions and season pass ----
    bool CheckAchievementNewMark() const;
    bool CheckDailyMissionNewMark() const;
    bool CheckGuideMission() const override;
    bool CheckWelcomeMissionNewMark() const;
    bool CheckWelcomeMissionDayMissionComplete(const std::unordered_set<int>& dayMissionIdHash) const;
    bool CheckWelcomeMissionStepRward() const;
    bool CheckSeasonPassNewMark() const;

    // ---- checks: friends, profile, clubs ----
    bool CheckFriendReceiveNewMark() const;
    bool CheckNewFriendNewMark() const;
    bool CheckProfileNewmark() const override;
    bool CheckProfileFrame() const override;
    bool CheckProfileEntitle() const override;
    bool CheckProfileNametag() const override;
    bool CheckClubInMainLobby() const;
    bool CheckClubMemberRequest() const override;
    bool CheckClubNewStage() const override;
    bool CheckClubRankReward() const override;
    bool CheckClubBossPlayCnt() const override;
    bool CheckClubChat() const override;

    // ---- checks: events ----
    bool CheckEventPage() const;
    bool CheckEventRechargeNewSeason() const;
    bool CheckEventRechargeReward() const;
    bool CheckEventCraftReward() const;
    bool CheckEventQuiz() const;
    bool CheckEventDice() const;
    bool CheckBingoNewMark() const;
    bool CheckRouletteNewMark() const;
    bool CheckRouletteCanReward() const override;
    bool CheckLuckyday() const;
    bool CheckLuckyColorRewardNewMark() const;
    bool CheckComebackUserNewMark() const;

    // ---- checks: workshop and theatre ----
    bool CheckJangWorkShop() const;
    bool CheckTheatre() const;
    bool CheckTheatreGarden() const override;
};
