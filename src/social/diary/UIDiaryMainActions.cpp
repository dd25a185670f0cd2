// The hub's actions: nickname search, the follow lists and buttons, opening a page, back, the
// create button and the like rewards.

#include <algorithm>

#include <boost/json.hpp>

#include "analytics/FirebaseLogManager.h"
#include "analytics/SocialAnalytics.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "net/NetworkManager.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "social/diary/DiaryRules.h"
#include "social/diary/UIDiaryMain.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/IDiaryNewMarks.h"
#include "ui/TextInputController.h"
#include "ui/UIManager.h"
#include "ui/UIReuseScrollView.h"
#include "ui/eRewardListType.h"

namespace {

void Toast(const char* key) {
    UIManager::Instance().SetToastPopup(Text(key));
}

void Touch() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
}

// The limit counts code points, not bytes, so multi-byte letters count once each: 9 are accepted
// and the tenth is turned down.
constexpr std::size_t kSearchMaxLength = 9;

// An empty string counts as blank, because all_of holds for an empty range. The lambda takes
// unsigned char because isspace is undefined for negative values, which the bytes of multi-byte
// letters can be in a plain char.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// Linear search by user id, null when the id is absent. The pointer aims into the vector, so it
// must not be kept across a push_back or erase on that vector.
const DiaryUserSearchData* FindUser(const std::vector<DiaryUserSearchData>& users, std::int64_t id) {
    const auto found = std::find_if(users.begin(), users.end(),
                                    [id](const DiaryUserSearchData& user) { return user.user_id == id; });
    return found != users.end() ? &*found : nullptr;
}

}  // namespace

// ---- nickname search ----

void UIDiaryMain::OnTypingText() {
    if (!searchInput) {
        return;
    }
    // Emoji are replaced before the length is measured, so the limit applies to the text that
    // would stay in the field.
    const std::string typed = TextInputController::ReplaceEmojiText(searchInput->Text());
    if (DiaryRules::CodePoints(typed) > kSearchMaxLength) {
        UIManager::Instance().SetToastPopup(
            TextFormat::Format(Text("toast_club_board_maximum"), {static_cast<int>(kSearchMaxLength)}));
        // Too long an input is not cut; the field goes back to the last accepted text. With nine
        // letters held, pasting three more brings the same nine back.
        searchInput->SetText(beforeStr);
        return;
    }
    if (typed != searchInput->Text()) {
        searchInput->SetText(typed);
    }
    // Only accepted text reaches this line, which keeps beforeStr within the limit and fit to be
    // restored.
    beforeStr = typed;
}

void UIDiaryMain::OnSubmitSearchInput() {
    // A missing input field reads as empty text and so ends in the same toast as a blank one,
    // without a request.
    const std::string text = searchInput ? searchInput->Text() : std::string();
    if (IsBlank(text)) {
        Toast("txt_friend_nick_searchpopup");
        return;
    }
    // The reply comes later, so the callback holds a reference and tests it before touching the
    // page.
    engine::Ref<UIDiaryMain> self(this);
    NetworkManager::Instance().RequestDiaryUserSearch(
        currDiaryState.isPage ? 0 : 1, text, [self](const ParameterArray& result) {
            if (UIDiaryMain* page = self.Get()) {
                page->ShowSearchResults(UIParam::Text(result, 0));
            }
        });
}

// Turns a search reply into user cells and puts them in the grid in place of the thumbnails. A
// reply whose user_detail is no array is handled like an empty one: the popup shows and the grid
// keeps what it had.
void UIDiaryMain::ShowSearchResults(const std::string& reply) {
    const boost::json::value rows =
        DiaryRules::Nested(DiaryRules::Parsed(reply), {"msg", "result_data", "user_detail"});
    const boost::json::array* users = rows.if_array();
    if (users == nullptr || users->empty()) {
        UIManager::Instance().SetCommonSelectPopup(Text("search_results"), Text("toast_search_0002"),
                                                   {}, {});
        return;
    }
    DataManager& data = DataManager::Instance();
    auto list = std::make_shared<ReuseCellDataList>();
    for (const boost::json::value& row : *users) {
        const std::optional<DiaryUserSearchData> user = answer::Read<DiaryUserSearchData>(row, "diary search");
        // Rows that cannot be read are dropped one by one, and so is the player, who is not
        // offered as a search result. The player's own id is held as text, hence the conversion
        // before comparing.
        if (!user || std::to_string(user->user_id) == data.m_cMyInfo->user_id) {
            continue;
        }
        // AfterFollowSet looks here for the details of a newly followed user. emplace keeps an
        // entry already stored for the id, while the cell below takes the row just received.
        data.diarySearchUserDataDic.emplace(user->user_id, *user);
        auto item = std::make_shared<DiaryUserCellData>();
        item->userSearchData = *user;
        list->push_back(item);
    }
    if (!reuseGrid) {
        return;
    }
    // The old cells go before the prefab changes, since thumbnails and user slots are built from
    // different templates.
    if (reuseGrid->IsInit()) {
        reuseGrid->RemoveCellAll();
    }
    reuseGrid->GridPrefabChange(engine::Templates::Get(DiaryCellTemplates::kUserSlot), 700, 120, 1);
    gridShowsUsers_ = true;
    // The map describes thumbnails that have just left the grid, so it is emptied together with
    // the switch of the flag.
    cellData_.clear();
    reuseGrid->InitData();
    reuseGrid->ChangeItem(std::move(list));
    reuseGrid->UpdateAllCellData(true);
}

void UIDiaryMain::OnClickSearchCancel() {
    if (searchInput) {
        searchInput->SetText("");
    }
    // Without this, the next over-long input would bring back text from the cancelled search.
    beforeStr.clear();
    MakeThumbnail(false);
}

void UIDiaryMain::OnClickSearch() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupDiaryFollowManage,
                                   Utils::ToParameter(2, currDiaryState.isPage));
}

// ---- follows ----

void UIDiaryMain::OnClickFollowerCount() {
    Touch();
    OpenFollowList(true);
}

void UIDiaryMain::OnClickFollowingCount() {
    Touch();
    OpenFollowList(false);
}

void UIDiaryMain::OpenFollowList(bool followers) {
    engine::Ref<UIDiaryMain> self(this);
    NetworkManager::Instance().RequestDiaryFollowData(followers ? 1 : 0, [self, followers](
                                                                             const ParameterArray& result) {
        UIDiaryMain* page = self.Get();
        if (page == nullptr) {
            return;
        }
        // The list is filled before the popup opens, so the popup finds this reply's users. The
        // flag is inverted because the callee is told whether these are followed users, not
        // followers.
        DataManager::Instance().InitDiaryFollowUserDataList(
            DiaryRules::Nested(DiaryRules::Parsed(UIParam::Text(result, 0)), {"msg", "user_follow_list"}),
            !followers);
        UIManager::Instance().AddPopup(eUIPopup::UIPopupDiaryFollowManage,
                                       Utils::ToParameter(followers ? 1 : 0, page->currDiaryState.isPage));
    });
}

void UIDiaryMain::OnClickFollowButton() {
    FollowSet(0);
}

void UIDiaryMain::OnClickUnFollowButton() {
    FollowSet(1);
}

// Mode 0 asks to follow and 1 to unfollow. Without a selected diary there is no target and nothing
// is sent.
void UIDiaryMain::FollowSet(int mode) {
    if (selectedDiaryData == nullptr) {
        return;
    }
    engine::Ref<UIDiaryMain> self(this);
    // The id is copied now, so the analytics event names the user the request was for even if
    // another diary is selected by the time the reply arrives.
    const std::int64_t target = selectedDiaryData->userID;
    NetworkManager::Instance().RequestDiaryFollowSet(mode, target, [self, target](const ParameterArray& result) {
        if (UIDiaryMain* page = self.Get()) {
            // The flag in the reply, not the mode sent, decides which event is logged and how the
            // local lists change.
            const bool followed = UIParam::GetOr<bool>(result, 0, false);
            if (followed) {
                SocialAnalytics::OnDiaryFollow(target);
            } else {
                SocialAnalytics::OnDiaryUnfollow(target);
            }
            page->AfterFollowSet(followed);
        }
    });
}

// Brings the local following list, the player's following count and the buttons in line with the
// reply. Needs selectedDiaryData to be set. Following with a count of 3 adds an entry and gives 4;
// unfollowing that user erases it and returns to 3.
void UIDiaryMain::AfterFollowSet(bool followed) {
    DataManager& data = DataManager::Instance();
    ServerUserDiaryData& visited = *selectedDiaryData;
    auto& following = data.diaryMyFollowingUserList;
    if (followed) {
        DiaryUserSearchData user;
        // Details come from an earlier search result first, then from the follower list. If
        // neither knows the user, the entry carries just the id set below.
        if (const auto known = data.diarySearchUserDataDic.find(visited.userID);
            known != data.diarySearchUserDataDic.end()) {
            user = known->second;
        } else if (const DiaryUserSearchData* follower = FindUser(data.diaryMyFollowerUserList, visited.userID)) {
            user = *follower;
        }
        user.user_id = visited.userID;
        following.push_back(user);
        ++data.serverUserDiaryData.userFollowingCount;
        visited.isFollow = true;
    } else {
        const auto found = std::find_if(following.begin(), following.end(), [&](const DiaryUserSearchData& user) {
            return user.user_id == visited.userID;
        });
        // The count drops only when an entry was really erased, so an unfollow for a user not in
        // the list leaves both unchanged.
        if (found != following.end()) {
            following.erase(found);
            --data.serverUserDiaryData.userFollowingCount;
        }
    }
    // Must come after the list changes, because it works out isFollow and the buttons from that
    // list.
    SetOtherLogFollowBtns();
}

// The following list is the source of truth here: isFollow is overwritten from it, and the two
// buttons always get opposite states.
void UIDiaryMain::SetOtherLogFollowBtns() {
    if (selectedDiaryData == nullptr) {
        return;
    }
    const bool follows =
        FindUser(DataManager::Instance().diaryMyFollowingUserList, selectedDiaryData->userID) != nullptr;
    selectedDiaryData->isFollow = follows;
    if (followButtonObj) followButtonObj->SetActive(!follows);
    if (unFollowButtonObj) unFollowButtonObj->SetActive(follows);
}

// ---- opening a page, and back ----

void UIDiaryMain::ClickThumbnailSlot(int pageID) {
    DataManager& data = DataManager::Instance();
    const std::vector<DiaryPageDetailData>& pages = ShownList();
    const auto page = std::find_if(pages.begin(), pages.end(),
                                   [pageID](const DiaryPageDetailData& shown) { return shown.pageID == pageID; });
    if (page == pages.end()) {
        return;
    }
    // On the own tab the author is taken from the player's account instead of the page record.
    // std::stoll throws on text that is not a number, so user_id must be numeric.
    const std::int64_t author = currDiaryState.selectedSubCat == eUISubCategory::MyLogTab
                                    ? std::stoll(data.m_cMyInfo->user_id)
                                    : page->userID;
    // The scroll position has to be saved before ShowDetail, which puts currDiaryState into the
    // stored parameters used for coming back.
    if (reuseGrid && reuseGrid->m_ReuseScrollView) {
        currDiaryState.scrollPosition = reuseGrid->m_ReuseScrollView->Owner()->GetTransform().localPosition.y;
    }
    if (std::to_string(author) == data.m_cMyInfo->user_id) {
        ShowDetail(pageID);
        return;
    }
    engine::Ref<UIDiaryMain> self(this);
    // The author's details are copied because the page iterator points into a list that may change
    // before the reply arrives.
    const DiaryUserSearchData user{page->nickName, page->profile_country_code, author, page->level};
    NetworkManager::Instance().RequestGetFollowCheck(
        std::to_string(author), [self, user, pageID](const ParameterArray& result) {
            UIDiaryMain* live = self.Get();
            if (live == nullptr) {
                return;
            }
            auto& following = DataManager::Instance().diaryMyFollowingUserList;
            // This check only adds: a user the server reports as followed is appended unless
            // already listed, so no duplicate arises, and a negative answer removes nothing. The
            // detail page opens either way.
            if (UIParam::GetOr<bool>(result, 0, false) && FindUser(following, user.user_id) == nullptr) {
                following.push_back(DiaryUserSearchData{user.nickname, "", user.user_id, user.level});
            }
            live->ShowDetail(pageID);
        });
}

void UIDiaryMain::ShowDetail(int pageID) {
    UIManager& ui = UIManager::Instance();
    // In the plain state the hub stores its state alone. In the other steps it also stores the
    // state and page id to go back to, which OnClose relies on later.
    if (currDiaryState.diaryStep == eDiaryState::none) {
        ui.SetCurrentBasePageParam(Utils::ToParameter(currDiaryState));
        ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDiaryDetail), Utils::ToParameter(pageID, currDiaryState));
        return;
    }
    ui.SetCurrentBasePageParam(Utils::ToParameter(currDiaryState, beforeDiaryState, beforePageID));
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDiaryDetail),
                     Utils::ToParameter(pageID, currDiaryState, beforeDiaryState));
}

// Back depends on the step. The plain state closes the page, a visited diary returns to the detail
// page it was opened from, and the two search steps stay in the hub and rebuild its view.
void UIDiaryMain::OnClose() {
    UIManager& ui = UIManager::Instance();
    switch (currDiaryState.diaryStep) {
        case eDiaryState::none:
            UIPage::OnClose();
            return;
        case eDiaryState::isOtherLog:
            currDiaryState = beforeDiaryState;
            SetSelectedTab();
            // The step is reset before both parameter lists are built, so the hub and the detail
            // page each receive a state that no longer counts as a visit.
            currDiaryState.diaryStep = eDiaryState::none;
            ui.SetCurrentBasePageParam(Utils::ToParameter(currDiaryState, beforeDiaryState, beforePageID));
            ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDiaryDetail),
                             Utils::ToParameter(beforePageID, currDiaryState, beforeDiaryState));
            return;
        case eDiaryState::isSearchAndFollow: {
            // Copied before UndoOtherUser runs, so the restore below does not depend on what that
            // call leaves in beforeDiaryState.
            const DiaryState before = beforeDiaryState;
            UndoOtherUser();
            currDiaryState = before;
            SetBackCaption();
            SetSelectedTab();
            MakeThumbnail(false);
            return;
        }
        case eDiaryState::isOverlapOtherLog:
            UndoOtherUser();
            OnClickSearchTabButton();
            return;
    }
}

// ---- creating a page ----

void UIDiaryMain::OnClickCreateButton() {
    // A remainder of 1 second or more blocks creation; 0 or a negative value lets it through.
    if (CoolDownRemain() >= 1) {
        Toast("diary_cooltime_error");
        return;
    }
    if (!DiaryRules::WarnsBeforeCreate(DataManager::Instance().serverUserDiaryData.createCount)) {
        CreatePageFnc();
        return;
    }
    engine::Ref<UIDiaryMain> self(this);
    UIManager::Instance().SetCommonSelectPopup(Text("common_noti"), Text("diary_count_limit_warning"), [self] {
        if (UIDiaryMain* page = self.Get()) {
            page->CreatePageFnc();
        }
    });
}

// The new mark of the current mode is released before the marks are refreshed, since the refresh
// would otherwise still see it as new.
void UIDiaryMain::CreatePageFnc() {
    if (currDiaryState.isPage) {
        IDiaryNewMarks::Get().ReleaseLayoutNewMark();
    } else {
        IDiaryNewMarks::Get().ReleaseStyleNewMark();
    }
    SetNewLayoutStyleNewMark();
    UIManager::Instance().AddPopup(eUIPopup::UIPopupDiaryLayoutSelect,
                                   currDiaryState.isPage ? Utils::ToParameter(true)
                                                         : Utils::ToParameter(false, true));
}

void UIDiaryMain::OnClickProvisioningButton() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupDecoPermissionSetting, {});
}

// ---- like rewards ----

void UIDiaryMain::OnClickDailyLikeButton() {
    const int row = DiaryRules::DailyRewardRow(currDiaryState.isPage);
    const ServerDiaryRewardData* state =
        DiaryRules::FirstState(DataManager::Instance().diaryRewardDataList, row);
    if (state == nullptr) {
        return;
    }
    // Tested before isReceivedReward because ClaimDailyReward sets the accepted flag and leaves
    // the received one as it was. In the other order, a reward already taken would be requested
    // again.
    if (state->isAcceptedReward) {
        Toast("common_received_daily_reward");
        return;
    }
    if (state->isReceivedReward) {
        ClaimDailyReward(*state);
        return;
    }
    const TableManager& tables = TableManager::Instance();
    // The amount is found in two steps, from the reward row to its reward_id and from there to
    // honor_coin. If either lookup misses, the notice shows 0.
    int honor = 0;
    if (const auto table = tables.diaryFavoriteRewardDic.find(row); table != tables.diaryFavoriteRewardDic.end()) {
        if (const auto reward = tables.rewardDataDic.find(table->second.reward_id);
            reward != tables.rewardDataDic.end()) {
            honor = reward->second.honor_coin;
        }
    }
    UIManager::Instance().SetCommonNoticePopup(
        Text("common_noti"), TextFormat::Format(Text("diary_favorite_reward_msg"), {TextFormat::ToString(honor, "N0")}),
        Text("common_confirm"), {});
}

void UIDiaryMain::ClaimDailyReward(const ServerDiaryRewardData& state) {
    engine::Ref<UIDiaryMain> self(this);
    // The row is copied because state refers to an entry of diaryRewardDataList, which may have
    // changed by the time the reply comes. The request uses the entry's id, while the local update
    // finds it again by f_id.
    const int row = state.f_id;
    NetworkManager::Instance().RequestDiaryLikeReward(state.id, 1, [self, row](const ParameterArray& result) {
        UIDiaryMain* page = self.Get();
        if (page == nullptr) {
            return;
        }
        DataManager& data = DataManager::Instance();
        for (ServerDiaryRewardData& held : data.diaryRewardDataList) {
            if (held.f_id == row) {
                held.isAcceptedReward = true;
                break;
            }
        }
        // Runs after the flag is set, so the widget is drawn from the updated entry.
        page->SetDailyLikeReward();
        // This reply is read as a JSON value, unlike the search and follow list replies, which
        // come as text and are parsed first. If it is missing, reward becomes JSON null.
        const boost::json::value* reply = UIParam::Get<boost::json::value>(result, 0);
        const boost::json::value reward =
            reply != nullptr ? DiaryRules::Nested(*reply, {"msg", "reward_data"}) : boost::json::value();
        auto rewards = std::make_shared<std::vector<RewardInfo>>(DiaryRules::ApplyRewardObject(reward));
        SocialAnalytics::OnDiaryGetLikeReward(*rewards);
        UIManager::Instance().SetCommonRewardPopup(rewards, {}, {}, 0, {}, true);
    });
}

void UIDiaryMain::OnClickLikedRewardButton() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonRewardList,
                                   Utils::ToParameter(eRewardListType::Diary, currDiaryState.isPage), true);
}
