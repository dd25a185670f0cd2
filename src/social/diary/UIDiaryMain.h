#pragma once
// The diary and magazine hub: pages of one kind at a time in a two-column grid of thumbnails,
// from one of five lists (the popularity feed, the newest feed, the followed players' feed, the
// own diary and a visited player's diary), with the player's like counters and follow counts,
// the like rewards, the create button with its cool-down and page count, nickname search, the
// follow lists and, on a visited diary, the follow buttons.
//
// The feeds and diaries live in DataManager; the hub shows them and asks for more. Each batch
// that arrives adds cells only for its own pages: the cells of the pages already shown keep
// their data and are not rebuilt. Other pages come back to the hub by rewriting its stored
// parameters ([state] or [state, state to restore, page id]), from which it rebuilds its view.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "player/ServerDiaryRewardData.h"
#include "player/state/social/DiaryHubData.h"
#include "player/state/social/DiaryPageDetailData.h"
#include "social/diary/DiaryCells.h"
#include "social/diary/DiaryTemplates.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGrid.h"

class UIDiaryMain : public UIPage {
public:
    static constexpr int DIARY_CREATE_LIMIT = 50;
    static constexpr const char* kTickName = "diary_main_tick";

    using DiaryState = DiaryHubState;

    DiaryState currDiaryState;
    DiaryState beforeDiaryState;
    int beforePageID = -1;
    // The diary whose follow buttons and counts show: the player's, or the visited one's.
    ServerUserDiaryData* selectedDiaryData = nullptr;
    bool isMenuOpen = false;
    bool nextPageLoading = false;
    std::string beforeStr;

    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<engine::GameObject> scrollView;
    engine::Ref<engine::InputField> searchInput;
    engine::Ref<engine::GameObject> dailyLikeRewardObj;
    engine::Ref<engine::GameObject> weeklyLikeRewardObj;
    engine::Ref<engine::GameObject> newPageNewMarkObj;
    engine::Ref<engine::GameObject> menuNewMark;
    engine::Ref<engine::GameObject> followTabNewMark;
    engine::Ref<engine::GameObject> createCoolTimeObj;
    engine::Ref<engine::Label> createCoolTimeLable;
    engine::Ref<engine::GameObject> createPageCountObj;
    engine::Ref<engine::GameObject> diaryTitleObj;
    engine::Ref<engine::GameObject> magazineTitleObj;
    engine::Ref<engine::GameObject> provisioningBtnObj;
    engine::Ref<engine::GameObject> followButtonObj;
    engine::Ref<engine::GameObject> unFollowButtonObj;
    std::vector<engine::Ref<engine::GameObject>> followCountColliders;
    engine::Ref<engine::GameObject> rightTabAnim;
    engine::Ref<engine::GameObject> MenuMaskObj;
    engine::Ref<engine::GameObject> popularityTabObj;
    engine::Ref<engine::GameObject> followComponents;
    engine::Ref<engine::GameObject> otherLogTabObj;
    std::vector<engine::Ref<engine::GameObject>> otherUserHideObjs;
    std::string diaryLayoutThumbnailSlot;
    // The selected look of each tab button, in tab order (popularity, newest, follow, own).
    std::vector<engine::Ref<engine::GameObject>> tabOnObjs;

    // Fixed captions, and the texts that follow the data.
    std::vector<std::pair<engine::Ref<engine::Label>, const char*>> staticLabels;
    engine::Ref<engine::Label> likeGetLabel;
    engine::Ref<engine::Label> likeSendLabel;
    engine::Ref<engine::Label> followerCountLabel;
    engine::Ref<engine::Label> followingCountLabel;
    engine::Ref<engine::Label> nicknameLabel;
    engine::Ref<engine::Label> levelLabel;
    engine::Ref<engine::Label> pageCountLabel;

    void OnAwake() override;
    void OnStart() override;
    void SetData(const ParameterArray& param) override;
    void OnDestroying() override;
    void OnClose() override;

    void SetStaticLabels();
    void SetDynamicLabels();
    void SetDailyLikeReward();
    void SetWeeklyLikeReward();
    void SetNewLayoutStyleNewMark();
    void SetJangAdviceState();
    void SetSelectedTab();

    void OnClickPopularityTabButton();
    void OnClickSearchTabButton();
    void OnClickFollowTabButton();
    void OnClickMyLogTabButton();
    void OnClickShowMenu();
    void SetMyDiary();
    void SetOtherDiary();
    void UndoOtherUser();

    void MakeThumbnail(bool isUpdate);
    void OnNextSearch();

    void OnTypingText();
    void OnSubmitSearchInput();
    void OnClickSearchCancel();
    void OnClickSearch();
    void OnClickFollowerCount();
    void OnClickFollowingCount();
    void OnClickFollowButton();
    void OnClickUnFollowButton();
    void SetOtherLogFollowBtns();

    void ClickThumbnailSlot(int pageID);
    void ShowDetail(int pageID);

    void TimeTick();
    void OnClickCreateButton();
    void CreatePageFnc();
    void OnClickProvisioningButton();
    void OnClickDailyLikeButton();
    void OnClickLikedRewardButton();

    // The list the tab shows.
    std::vector<DiaryPageDetailData>& ShownList();
    // Seconds left of the mode's creation cool-down on the server clock.
    std::int64_t CoolDownRemain() const;
    // How many thumbnail cells were bound to a new page since the page was made.
    int BuiltThumbnails() const { return builtThumbnails_; }
    void CountBuiltThumbnail() { ++builtThumbnails_; }

private:
    void HookPaging();
    void SwitchToFeed(eUISubCategory tab);
    void ApplyFeedBatch(const std::string& reply, bool isUpdate);
    void FollowSet(int mode);
    void AfterFollowSet(bool followed);
    void OpenFollowList(bool followers);
    void ShowSearchResults(const std::string& reply);
    void ClaimDailyReward(const ServerDiaryRewardData& state);
    void SetBackCaption();
    void SetCountButtonsActive(bool active);
    void SetCoolDownWidgets(bool shown);

    // The cells' data of `pages`, in their order, into `shownCells_`.
    void FillCellData(const std::vector<DiaryPageDetailData>& pages);

    // The cell data of the pages shown: in the grid's order (the list the grid shares) and by
    // page id. Both are kept across batches so that the cells of pages already shown are not
    // rebuilt, and a batch costs its own pages only.
    std::shared_ptr<ReuseCellDataList> shownCells_;
    std::map<int, std::shared_ptr<DiaryThumbnailCellData>> cellData_;
    bool gridShowsUsers_ = false;
    int builtThumbnails_ = 0;
};
