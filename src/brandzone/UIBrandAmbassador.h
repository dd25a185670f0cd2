#pragma once
// The brand-ambassador page (eUIPage 53), the contest's home: five bottom tabs. Home shows the
// brands to join (before the player has a feed, and between seasons) or the feed of posts; Vote
// puts two posts side by side for a vote; Rank shows the brand and total rankings with the
// player's own row; Pass shows the pass levels; Setting shows the player's record with level and
// badges, the player's own posts and the achievements. A one-second tick runs the season
// countdown and the vote refill.
//
// The season's reading lives in AmbassadorSeason, which the content hub and the tutorials ask
// without the page; the rules behind it in brandzone/ambassador/AmbassadorRules.h.
//
// Template: "UI/Page/UIBrandAmbassador" (brandzone/ambassador/AmbassadorTemplates.cpp).

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "brandzone/AmbassadorSeason.h"
#include "brandzone/ambassador/AmbassadorPost.h"
#include "brandzone/ambassador/AmbassadorPostRecords.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "player/state/brandzone/AmbassadorRecords.h"
#include "shop/inapp/UIPopupInappWearSearch.h"
#include "ui/CommonButtonCtrl.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGrid.h"

class AmbassadorRankSlot;

class UIBrandAmbassador : public UIPage, public IBrandCountrySearchTarget {
public:
    enum class eAmbassadorState { Home = 0, Vote = 1, Rank = 2, Pass = 3, Setting = 4 };
    enum class eAmbassadorSettingState { Main = 0, MyFeed = 1, Achivement = 2 };
    using eAmbassadorSeasonState = ::eAmbassadorSeasonState;
    static constexpr int kTabs = 5;
    static constexpr const char* kTickName = "AmbassadorTimeTick";

    // ---- widgets ----
    engine::Ref<engine::Label> titleLabel;
    std::vector<engine::Ref<engine::Label>> durationTimeLabel;
    std::vector<engine::Ref<engine::GameObject>> durationTimeObjArr;
    engine::Ref<engine::GameObject> homeObj, voteObj, rankObj, passObj, settingObj;
    std::array<engine::Ref<CommonButtonCtrl>, kTabs> bottomButtonArr;
    // Home: the brand list or the feed, and the post detail view over the page.
    engine::Ref<engine::Label> homeTitleLabel;
    engine::Ref<engine::GameObject> brandListObj, feedObj;
    engine::Ref<UIReuseGrid> brandSelectReuseGrid, feedGrid;
    engine::Ref<engine::GameObject> countryMarker, sortDropDown;
    engine::Ref<engine::Label> sortLabel;
    // The sort drop-down's entries (0 all, 1 promoted first), each with the label it shows while
    // chosen and the one it shows otherwise.
    std::array<engine::Ref<engine::Label>, 2> sortSelectedLabelArr, sortUnselectedLabelArr;
    engine::Ref<engine::Label> promotionBtnLabel;  // the promotion link button's caption
    // The post detail: its picture (the background and the objects under the anchor) is drawn
    // by the detail camera into a render target the detail picture shows.
    engine::Ref<engine::GameObject> detailObj, detailCreatePos, cameraObj, topAnchorTr;
    engine::Ref<engine::Camera> decoCamera;
    engine::Ref<engine::Texture> detailBGTexture, detailViewTexture;
    // Vote.
    std::array<engine::Ref<CommonButtonCtrl>, 2> voteButtonArr;
    engine::Ref<engine::Label> voteCountLabel, voteRefillTimeLabel;
    engine::Ref<engine::GameObject> voteRefillTimeObj, canVoteObj, cannotVoteObj;
    engine::Ref<engine::Label> cannotVoteLabel;
    std::array<engine::Ref<engine::Sprite>, 2> brandSpriteArr;
    std::array<engine::Ref<engine::Texture>, 2> voteBgTexture;
    std::array<engine::Ref<engine::GameObject>, 2> voteCharacterArr, voteCharMove;
    std::array<engine::Ref<engine::Label>, 2> lbVoteScore;
    std::array<engine::Ref<engine::GameObject>, 2> aniVote;
    engine::Ref<engine::GameObject> aniVoteSelectResult;
    engine::Ref<engine::Label> voteDescLabel, votePointCaptionLabel;
    // Rank.
    engine::Ref<engine::Label> rankTitleLabel;
    std::array<engine::Ref<CommonButtonCtrl>, 2> rankTabBtnArr;
    engine::Ref<UIReuseGrid> rankGrid;
    engine::Ref<AmbassadorRankSlot> myRankSlot;
    // Pass.
    engine::Ref<UIReuseGrid> passGrid;
    engine::Ref<engine::Label> passRewardCaptionLabel;
    // Setting.
    engine::Ref<CommonButtonCtrl> recordTabBtn, myFeedTabBtn, achievementBtn;
    engine::Ref<engine::GameObject> recordObj, myFeedObj, achievementObj;
    engine::Ref<UIReuseGrid> myFeedGrid, achievementGrid, badgeGrid;
    engine::Ref<engine::Label> levelLabel, expLabel, nextLevelLabel;
    engine::Ref<engine::Label> levelCaptionLabel, badgeCaptionLabel, achievementDescLabel;
    engine::Ref<engine::Sprite> levelBar;
    engine::Ref<engine::Texture> levelIcon;
    engine::Ref<CommonButtonCtrl> achievementProgressBtn, achievementCompleteBtn, achievementAllRewardBtn;

    // ---- state ----
    eAmbassadorState ambassadorState = eAmbassadorState::Home;
    bool achievementActiveState = false;
    bool detailOpen = false;
    bool nextPageLoading = false;
    bool promotionSort = false;
    bool isCountrySearch = false;
    int searchCountry = 0;
    std::optional<engine::RoutineHandle> dropDownCoroutine;
    RecvAmbVoteCharacterData currVoteCharData;
    RecvAmbRankData ambRankData;

    // ---- life cycle ----
    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnDestroying() override;
    void OnClose() override;
    void Update() override;

    // ---- the frame ----
    void OnClickBottomCategoryButton(int idx);
    void SetMain() { OnClickBottomCategoryButton(static_cast<int>(eAmbassadorState::Home)); }
    void SetJangAdviceState() { SetMain(); }
    void SetBottomButtonState();
    void SaveParam();
    void SetNewMark();
    void TimeTick();
    // The season-pass purchase popup closed over this page, bought or not.
    void OnClosedPopupPurchase(bool purchased);

    // ---- the season, for the screens that ask it ----
    static int GetSeasonId() { return AmbassadorSeason::GetSeasonId(); }
    static void CheckSeasonState(std::function<void(eAmbassadorSeasonState)> onFinished) {
        AmbassadorSeason::CheckSeasonState(std::move(onFinished));
    }
    static int GetVoteMaxCount() { return AmbassadorSeason::GetVoteMaxCount(); }

    // ---- Home: the brand list ----
    void SetBrandGrid(int country);
    void OnClickSortDropDown();
    void OnClickSortDropDownElement(int index);
    engine::Routine CoDropDownTimer();
    void OnClickBrandSearch();
    void BrandCountrySearch(int country) override;
    int BrandCountry() const { return searchCountry; }
    void OnClickPromotionLinkButton();
    void OnClickRewardInfo();

    // ---- Home: the feed and the post detail ----
    void SetFeedGrid();
    void AddOtherFeedData(const std::optional<RecvAmbOtherUserFeedData>& feed, bool reposition);
    void NextFeedSearch();
    void SetDetailData(const std::vector<AmbDecoData>& objects, const AmbassadorPost::WearDic& wearDic, int bg);
    void OnClickDetailClose();
    void OnClickMyFeedTab();
    void SetMyFeedUI(const RecvAmbMyFeedData& data);

    // ---- Vote ----
    void VoteTimeTick();
    void SetVoteData() { VoteTimeTick(); }
    void SetVoteUI(bool canVote);
    void SetCannotVote();
    bool CanVote() const { return canVote_; }
    void SetVoteCharacter(const RecvAmbVoteCharacterData& data);
    void VoteCharacterSet(const std::vector<AmbDecoData>& objects, const AmbassadorPost::WearDic& wearDic,
                          engine::GameObject* holder);
    void ShowVoteUserSet(int side);
    void OnClickVote(int side);
    void OnClickVoteCountCharge();
    void AmbassadorPushCheck();
    // `scores`: the answer's selected_point and unselected_point dictionaries.
    engine::Routine CoVoteWait(RecvAmbVoteAfterCharacterData answer, int chosen, boost::json::value scores);

    // ---- Rank ----
    void OnClickRankTabBtn(int idx);
    void SetBrandRank();
    void SetTotalRank();

    // ---- Pass and Setting ----
    void SetPassData(bool reposition);
    void SetSettingTabUI(eAmbassadorSettingState state);
    void SetSettingUI();
    void OnClickRecordTab() { SetSettingTabUI(eAmbassadorSettingState::Main); }
    void OnClickAchievementButton();
    // The achievements still in progress (or waiting for their reward), or those done.
    void SetAmbassadorAchievementUI(bool complete);
    // 0: the progress list, 1: the complete list.
    void OnClickAchievementProgressButton(int idx) { SetAmbassadorAchievementUI(idx == 1); }
    // Bound to the receive-all button, which claims nothing: each reward is claimed in its cell.
    void OnClickAchievementAllReward() {}

private:
    void BindButtons();
    void ShowTab(eAmbassadorState state);
    void EnterVote();
    void EnterRank();
    void EnterPass();
    void ShowRank(const boost::json::value& list, int ownRank);
    bool Joined() const;
    void SetBadgeGrid();
    static RecvAmbassadorGetData& Season();
    // Puts everything under the detail anchor's parent on the layer the detail camera draws.
    void MoveDetailToCameraLayer();

    bool canVote_ = true;
    // What the season's time labels show (Utils::RemainTimeStep); none yet at -1.
    std::int64_t shownDurationStep_ = -1;
    std::shared_ptr<engine::RenderTexture> detailTarget_;
    int rankTab_ = 0;
    eAmbassadorSettingState settingState_ = eAmbassadorSettingState::Main;
};
