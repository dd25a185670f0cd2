#pragma once
// The red dots as the contents' pages read and release them, without knowing the lobby's keeper
// of them (CorvenaNewMarkManager, which implements this and says what each one means). The lobby
// registers its keeper from the start-up (LobbyServices::Register); Get() then reaches it as its
// own Instance() would, creating it on first use. Without a registration (a build without the
// lobby) no dot shows and a release records nothing.
//
// Main thread only.

#include <array>
#include <functional>
#include <string>

#include <boost/json/fwd.hpp>

class INewMarks {
public:
    virtual ~INewMarks() = default;

    // ---- the login's refill of the server's flags from the whole new-mark answer (the envelope) ----
    virtual void InitServerNewMarkData(const boost::json::value& reply) = 0;

    // ---- what a page records as seen or changed ----
    virtual void UnMarkNewEventJourney() = 0;
    virtual void SetGirlOpenState(int girlNum, bool isActive) = 0;
    virtual void SetWearNewMark(int wearId, bool isActive) = 0;
    virtual void ReleaseClosetItemNewMark() = 0;
    virtual void ReleasExhibitionCategory(int type) = 0;
    virtual void ReleasInappMainCategory(int category) = 0;
    virtual void ReleasInappSubCategory(int subCategory) = 0;
    virtual void UnMarkNewEventLuckyShop(int id) = 0;
    virtual void SetProfileEntitle() = 0;
    // The ambassador season was visited (while it plays or after it ended).
    virtual void SetAmbassadorSeason() = 0;
    // The hall of fame of the current season was seen.
    virtual void SetAmbassadorTopRankSeason() = 0;
    // Clears the friends' new marks on the server, then runs `endAction`; false (and nothing
    // run) when no friend carried one.
    virtual bool UnMarkFriendNewMark(std::function<void()> endAction) = 0;
    // The profile's red dots: any of the three, each kind, and clearing all three.
    virtual bool CheckProfileNewmark() const = 0;
    virtual bool CheckProfileFrame() const = 0;
    virtual bool CheckProfileEntitle() const = 0;
    virtual bool CheckProfileNametag() const = 0;
    virtual void ReleaseProfileNewmark() = 0;

    // ---- the checks a page draws its dots with ----
    virtual bool CheckGirlOpenState() const = 0;
    virtual bool GetCanChapterClear() const = 0;
    virtual bool GetCanChapterClear(int chapter_id) const = 0;
    virtual bool CheckLabyrinthGardenNewStage() const = 0;
    virtual bool CheckDispath() const = 0;
    virtual bool CheckDiaryLikeReward() const = 0;
    virtual bool CheckMagazineLikeReward() const = 0;
    virtual bool CheckCollectionRewardNewMarkByCountry(int countryId) const = 0;
    virtual bool CheckCollectionRewardNewMarkByBrand(int brandId) const = 0;
    virtual bool CheckClosetNewMark() const = 0;
    virtual bool CheckItemNewMark(int itemId) const = 0;
    virtual bool CheckDressroomWearNewMark(int wearId) const = 0;
    virtual bool CheckFreeGachaNewMarkButton(int productId) const = 0;
    virtual bool CheckLuckyShopEventNewMarkButton(int id) const = 0;
    virtual std::array<bool, 11> CheckNewExhibition() const = 0;
    virtual bool CheckMainLobbyExhibitionShop() const = 0;
    virtual std::array<bool, 6> CheckNewInappItemAllCategory() const = 0;
    virtual std::array<bool, 3> CheckNewInappPackageSubCategory() = 0;
    virtual bool CheckGuideMission() const = 0;
    // The academy's and the fashion week's marks: the season's server mark released on the
    // academy page, the style-arena event's stored mark, and the vote gauge's gift waiting.
    virtual void ReleaseFashionAcademySeasonNewMark() = 0;
    virtual void SetStypeArenaEvent(bool enable) = 0;
    virtual bool CheckStyleArenaEvent() const = 0;
    virtual bool CheckVoteRewardNewMark() const = 0;
    // The club's marks: join requests waiting (for its managers), a new club stage, the weekly
    // rank reward, raid tries left, and club chat since it was last read.
    virtual bool CheckClubMemberRequest() const = 0;
    virtual void SetClubMemberRequest(bool hasData) = 0;
    virtual bool CheckClubNewStage() const = 0;
    virtual bool CheckClubRankReward() const = 0;
    virtual bool CheckClubBossPlayCnt() const = 0;
    virtual bool CheckClubChat() const = 0;
    // The raid's mark, released when its page opens; the new stage's, once the journey opens.
    virtual void ReleasedClubBossPlayCnt() = 0;
    virtual void ReleasedClubStageNewmark() = 0;

    // The chat's and the mail box's: the club chat's last seen time (set, or taken from the
    // club's last line), and the server's in-app mail mark released on the in-app tab.
    virtual void SetClubChat(const std::string& time) = 0;
    virtual void ReleaseClubChat() = 0;
    virtual void ReleaseInappMailNewMark() = 0;
    // The mail box's tabs: system mail held; friend mail held while hearts may still be
    // collected today; in-app mail held, or the server's in-app mail mark set.
    virtual bool CheckMailBoxSystemTab() const = 0;
    virtual bool CheckMailBoxFriendTab() const = 0;
    virtual bool CheckMailBoxInappTab() const = 0;
    // The roulette's accumulated reward is reached and not yet taken.
    virtual bool CheckRouletteCanReward() const = 0;
    // Today's lucky day is seen (its red dot off until another day).
    virtual void ReleaseLuckyday() = 0;
    // The accumulated-purchase event's season in play is seen (its new-season dot off).
    virtual void ReleasEventRechargeNewSeason() = 0;

    // The theatre's: today's lobby mark released on its main page, and shovels held.
    virtual void SetTheatreNewmark() = 0;
    virtual bool CheckTheatreGarden() const = 0;

    static INewMarks& Get();
    static void Register(INewMarks& (*instance)());
};
