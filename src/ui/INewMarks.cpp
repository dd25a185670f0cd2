/*
 * Gives the red dots a do-nothing keeper and routes Get and Register to one shared slot. The
 * slot's type pairs the interface with NoNewMarks, which answers while nobody has registered, so a
 * page can call INewMarks::Get() without asking whether a lobby exists. Registration has to come
 * before the first call whose answer or record matters, because what NoNewMarks is told is dropped
 * and not handed on later.
 */
#include "ui/INewMarks.h"

#include "core/RegisteredInstance.h"

namespace {

// Holds no state, so a Set or Release call has no effect on a later Check. Every pure virtual of
// INewMarks needs a body here: leave one out and the class turns abstract and can no longer be
// built as the slot's fallback.
class NoNewMarks final : public INewMarks {
public:
    void InitServerNewMarkData(const boost::json::value& /*reply*/) override {}
    void UnMarkNewEventJourney() override {}
    void SetGirlOpenState(int /*girlNum*/, bool /*isActive*/) override {}
    void SetWearNewMark(int /*wearId*/, bool /*isActive*/) override {}
    void ReleaseClosetItemNewMark() override {}
    void ReleasExhibitionCategory(int /*type*/) override {}
    void ReleasInappMainCategory(int /*category*/) override {}
    void ReleasInappSubCategory(int /*subCategory*/) override {}
    void UnMarkNewEventLuckyShop(int /*id*/) override {}
    void SetProfileEntitle() override {}
    void SetAmbassadorSeason() override {}
    void SetAmbassadorTopRankSeason() override {}
    // False tells the caller that endAction was not run and will not be, the same answer as when
    // no friend carries a mark; a caller with a next step has to take it itself.
    bool UnMarkFriendNewMark(std::function<void()> /*endAction*/) override { return false; }
    // The empty braces value-initialise the return type, which for bool is false.
    bool CheckProfileNewmark() const override { return {}; }
    bool CheckProfileFrame() const override { return {}; }
    bool CheckProfileEntitle() const override { return {}; }
    bool CheckProfileNametag() const override { return {}; }
    void ReleaseProfileNewmark() override {}
    bool CheckGirlOpenState() const override { return {}; }
    bool GetCanChapterClear() const override { return {}; }
    bool GetCanChapterClear(int /*chapter_id*/) const override { return {}; }
    bool CheckLabyrinthGardenNewStage() const override { return {}; }
    bool CheckDispath() const override { return {}; }
    bool CheckDiaryLikeReward() const override { return {}; }
    bool CheckMagazineLikeReward() const override { return {}; }
    bool CheckCollectionRewardNewMarkByCountry(int /*countryId*/) const override { return {}; }
    bool CheckCollectionRewardNewMarkByBrand(int /*brandId*/) const override { return {}; }
    bool CheckClosetNewMark() const override { return {}; }
    bool CheckItemNewMark(int /*itemId*/) const override { return {}; }
    bool CheckDressroomWearNewMark(int /*wearId*/) const override { return {}; }
    bool CheckFreeGachaNewMarkButton(int /*productId*/) const override { return {}; }
    bool CheckLuckyShopEventNewMarkButton(int /*id*/) const override { return {}; }
    // For an array the braces clear every element, so all 11 entries are false and can be indexed
    // as usual.
    std::array<bool, 11> CheckNewExhibition() const override { return {}; }
    bool CheckMainLobbyExhibitionShop() const override { return {}; }
    std::array<bool, 6> CheckNewInappItemAllCategory() const override { return {}; }
    std::array<bool, 3> CheckNewInappPackageSubCategory() override { return {}; }
    bool CheckGuideMission() const override { return {}; }
    void ReleaseFashionAcademySeasonNewMark() override {}
    void SetStypeArenaEvent(bool) override {}
    bool CheckStyleArenaEvent() const override { return {}; }
    bool CheckVoteRewardNewMark() const override { return {}; }
    bool CheckClubMemberRequest() const override { return {}; }
    void SetClubMemberRequest(bool) override {}
    bool CheckClubNewStage() const override { return {}; }
    bool CheckClubRankReward() const override { return {}; }
    bool CheckClubBossPlayCnt() const override { return {}; }
    void ReleasedClubBossPlayCnt() override {}
    void ReleasedClubStageNewmark() override {}
    bool CheckClubChat() const override { return {}; }
    void SetClubChat(const std::string&) override {}
    void ReleaseClubChat() override {}
    void ReleaseInappMailNewMark() override {}
    bool CheckMailBoxSystemTab() const override { return false; }
    bool CheckMailBoxFriendTab() const override { return false; }
    bool CheckMailBoxInappTab() const override { return false; }
    bool CheckRouletteCanReward() const override { return {}; }
    void ReleaseLuckyday() override {}
    void ReleasEventRechargeNewSeason() override {}
    void SetTheatreNewmark() override {}
    bool CheckTheatreGarden() const override { return false; }
};

using Slot = RegisteredInstance<INewMarks, NoNewMarks>;

}  // namespace

INewMarks& INewMarks::Get() {
    return Slot::Get();
}

// Takes a function and not an object, so registering at start-up does not need the keeper to be
// built yet.
void INewMarks::Register(INewMarks& (*instance)()) {
    Slot::Register(instance);
}
