/*
 * Fills the wear-info popup and its player cells, and carries out what a tap on them starts.
 * SetData picks one of two states. The magazine state matches ids, looks and reply entries, builds
 * one cell for each listed player and ends in ClickSlot, which dresses the large figure and
 * rebuilds the wear grid. Position p of the id and look lists belongs to grid index p - 1, an
 * offset that the effect toggle and the reopening parameters depend on. Callbacks that come back
 * to a slot or the popup hold an engine::Ref and resolve it when they run, because the widget may
 * be gone by then.
 */
#include "dressroom/deco/UIPopupDecoWearInfo.h"

#include <cstdint>
#include <optional>
#include <utility>

#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>

#include "dressroom/deco/DecoUi.h"
#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/DecoFigures.h"
#include "ui/StyleCreateTime.h"
#include "dressroom/deco/UIDressRoomDeco.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/state/social/DiaryHubData.h"
#include "player/state/social/DiaryPageDetailData.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

namespace {

using DecoUi::Say;
using DecoUi::Show;
using DecoUi::TextAt;

using Look = UIPopupDecoWearInfo::Look;

std::string MyUserId() { return DataManager::Instance().m_cMyInfo->user_id; }

// Rewrites just the two effect entries of `look`, taking the ids from `given`; an effect that is
// off or absent becomes 0, which SetWearList skips. With `given` holding backgroundobject 7 and no
// foregroundobject, on gives 7 and 0, off gives 0 and 0. `given` has to be an untouched copy, or
// switching on again would have no ids to bring back.
void SetEffectsOf(Look& look, const Look& given, bool on) {
    for (const eWearType type : {eWearType::backgroundobject, eWearType::foregroundobject}) {
        const auto entry = given.find(type);
        look[type] = on && entry != given.end() ? entry->second : 0;
    }
}

}  // namespace

// ---- the player cell ----

void DecoFriendWearInfoSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // Data that is null or of another type leaves the slot bound to its former cell and drawn as
    // it was.
    auto bound = std::dynamic_pointer_cast<Cell>(cellData);
    if (!bound) {
        return;
    }
    cell = std::move(bound);
    Utils::SetNicknameLabel(nickNameLabel.Get(), cell->nickName);
    Show(activeObj, cell->isSelected);
    Show(permitObj, cell->isPermit);
    if (NationalFlagTexture* flag = nationalFlag.Get()) {
        flag->Set(cell->countryCode);
    }
    // Drawn as the friend's, never written into the player's working look.
    DecoFigures::Dress(character.Get(), cell->wearDic);
}

void DecoFriendWearInfoSlot::OnClickSlot() {
    if (cell && cell->clickAction) {
        cell->clickAction(cell->m_Index);
    }
}

void DecoFriendWearInfoSlot::OnClickWithFriend() {
    // Tested here as well as in UpdateData, so the action does not depend on permitObj being
    // hidden.
    if (!cell || !cell->isPermit) {
        return;
    }
    UIManager& ui = UIManager::Instance();
    // The cooldown is a hard stop and comes first; the page limit below it merely asks, and the
    // player may go on.
    if (!StyleCreateTime::CooldownOver()) {
        ui.SetToastPopup(Text("diary_cooltime_error"));
        return;
    }
    if (DataManager::Instance().serverUserDiaryData.createCount < UIDressRoomDeco::kDiaryCreateLimit) {
        CreatePageFnc();
        return;
    }
    // The question can outlive the slot, so the answer goes through a Ref. CreatePageFnc then
    // reads the cell bound at the moment of the answer.
    engine::Ref<DecoFriendWearInfoSlot> self(this);
    ui.SetCommonSelectPopup(Text("common_noti"), Text("diary_count_limit_warning"), [self] {
        if (DecoFriendWearInfoSlot* live = self.Get()) {
            live->CreatePageFnc();
        }
    });
}

// Builds the page from the bound cell: the friend's look goes into refUserWearDic, while
// wearDicList starts with the player's own working look alone. All of it is copied, so later
// changes to the cell do not reach the page.
void DecoFriendWearInfoSlot::CreatePageFnc() {
    if (!cell) {
        return;
    }
    DataManager& data = DataManager::Instance();
    DiaryPageDetailData page;
    page.frameID = -1;
    page.type = 1;
    page.refPageId = cell->pageId;
    page.refUserWearDic = cell->wearDic;
    page.refUserNickName = cell->nickName;
    page.wearDicList.push_back(data.wearUserDic);
    page.styleUserIdList = {MyUserId(), MyUserId(), cell->userId};
    // The page is in place before the dress room's entry is added; `page` is moved from here and
    // must not be read afterwards.
    data.currentDiaryPageDetailData = std::move(page);
    data.serverUserDiaryData.diaryDetailDataList.clear();
    UIManager& ui = UIManager::Instance();
    // The pop comes first so that the dress room replaces the entry on top of the page stack;
    // after the add, it would take off the new entry instead.
    ui.PopUIBaseInfo();
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDressRoom),
                     Utils::ToParameter(eUIPage::UIDiaryQnA, true, false, Look{}));
}

// ---- the popup ----

bool UIPopupDecoWearInfo::IsPermitted(const OtherUser& user) {
    // The tests run from the widest rule to the narrowest. A user whose style_load_yn is "N" and
    // friend_style_load_yn is "Y" passes only as an accepted friend. A user missing from the reply
    // has both flags empty and is refused.
    if (user.user_id == MyUserId()) {
        return false;
    }
    if (user.style_load_yn == "Y") {
        return true;
    }
    if (user.friend_style_load_yn != "Y") {
        return false;
    }
    const auto& friends = DataManager::Instance().serverFriendData;
    const std::int64_t id = Utils::Int64Convert(std::optional<std::string_view>(user.user_id));
    const auto found = friends.find(id);
    // Being in serverFriendData is not enough: the entry's status must be kFriend too.
    return found != friends.end() && found->second.status == FriendItemCellData::kFriend;
}

void UIPopupDecoWearInfo::SetData(const ParameterArray& param) {
    Say(titleLabel, Text("magazine_detail_title"));
    Say(withFriendLabel, Text("magazine_detail_with_user"));
    Say(effectInclusionLabel, Text("effect_inclusion"));
    Say(wearLabel, Text("wear_Information"));
    // A missing first parameter counts as 0, the magazine state.
    currState = static_cast<ePopupState>(UIParam::GetOr<int>(param, 0, 0));
    const bool magazine = currState == ePopupState::magazine;
    if (engine::Label* label = withFriendLabel.Get()) {
        label->Owner()->SetActive(magazine);
    }
    Show(friendListObj, magazine);
    Show(homeButtonObj, magazine);
    if (engine::GameObject* grid = charGrid.Get()) {
        // Both states set the position, so a popup filled again in the other state does not keep
        // the old shift.
        grid->GetTransform().localPosition = magazine ? engine::Vec2{170.0f, 0.0f} : engine::Vec2{};
    }
    if (magazine) {
        SetMagazine(param);
    } else {
        SetAmbassador(param);
    }
}

void UIPopupDecoWearInfo::SetAmbassador(const ParameterArray& param) {
    if (engine::Panel* panel = charPanel.Get()) {
        panel->SetClipRegion({0.0f, -7.0f}, {660.0f, 714.0f});
    }
    // Kept in a member because ReopenParam hands the same look back later; a missing parameter
    // gives an empty look and an empty wear grid.
    ambassadorWearDic = UIParam::GetOr<Look>(param, 1, Look{});
    DecoFigures::Dress(character.Get(), ambassadorWearDic);
    SetWearList(ambassadorWearDic);
}

void UIPopupDecoWearInfo::SetWearList(const Look& look) {
    UIReuseGrid* grid = wearReuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    engine::Ref<UIPopupDecoWearInfo> self(this);
    const DataManager& data = DataManager::Instance();
    for (const auto& [type, wear] : look) {
        // An id of 0 means nothing is worn there, and skin and none are not listed. A look of skin
        // 5, backgroundobject 0 and foregroundobject 12 gives a single cell, with id 12.
        if (wear == 0 || type == eWearType::skin || type == eWearType::none) {
            continue;
        }
        auto cell = std::make_shared<CommonWearCompactCellData>();
        cell->id = wear;
        // How many of this wear the player owns, not the player whose look is shown.
        cell->count = data.GetUserItemCount(eUserItemType::wear, wear);
        cell->isPutOn = false;
        cell->slotState = eCommonWearCompactSlotState::other;
        cell->rewardType = eRewardType::Wear;
        cell->slotClickAction = [self](int idx) {
            if (UIPopupDecoWearInfo* live = self.Get()) {
                live->OnClickWearSlot(idx);
            }
        };
        grid->AddItem(std::move(cell), false);
    }
    grid->UpdateAllCellData(true);
}

void UIPopupDecoWearInfo::SetMagazine(const ParameterArray& param) {
    if (engine::Panel* panel = charPanel.Get()) {
        panel->SetClipRegion({0.0f, -10.0f}, magazineClipSize);
    }
    loadData = UIParam::GetOr<boost::json::value>(param, 1, boost::json::value());
    // Accepts a whole reply or its "msg" alone. ReopenParam passes the unwrapped value, which then
    // goes through unchanged unless it has an object named "msg" itself. `reply` and `msg` point
    // into loadData and are not to be used after the assignment.
    if (const boost::json::object* reply = loadData.if_object()) {
        if (const boost::json::value* msg = reply->if_contains("msg"); msg != nullptr && msg->is_object()) {
            loadData = *msg;
        }
    }
    pageId = UIParam::GetOr<int>(param, 2, 0);
    userIdList = UIParam::GetOr<std::vector<std::string>>(param, 3, {});
    wearDicList = UIParam::GetOr<std::vector<Look>>(param, 4, {});
    tsl::ordered_map<std::string, OtherUser> users;
    if (const boost::json::object* msg = loadData.if_object()) {
        if (const boost::json::value* list = msg->if_contains("user_data_list"); list && list->is_array()) {
            for (const boost::json::value& entry : list->get_array()) {
                if (const boost::json::object* object = entry.if_object()) {
                    OtherUser user{TextAt(*object, "user_id"), TextAt(*object, "nickname"),
                                   TextAt(*object, "profile_country_code"),
                                   TextAt(*object, "friend_style_load_yn"), TextAt(*object, "style_load_yn")};
                    // A repeated user id keeps the last entry. The key is still intact when it is
                    // read, since std::move is just a cast and the move happens in the assignment,
                    // after the lookup.
                    users[user.user_id] = std::move(user);
                }
            }
        }
    }
    UIReuseGrid* grid = friendReuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    engine::Ref<UIPopupDecoWearInfo> self(this);
    // Starts at 1 to leave out the page's owner: ids A, B, C give B at grid index 0 and C at 1. An
    // id with no entry in the reply still gets a cell, with an empty nickname and no permission,
    // so that the offset holds for those after it.
    for (size_t position = 1; position < userIdList.size(); ++position) {
        const std::string& id = userIdList[position];
        OtherUser user;
        user.user_id = id;
        if (const auto found = users.find(id); found != users.end()) {
            user = found->second;
        }
        auto cell = std::make_shared<DecoFriendWearInfoSlot::Cell>();
        cell->nickName = user.nickname;
        cell->countryCode = user.profile_country_code;
        cell->userId = id;
        // The look list may be shorter than the id list; the players beyond its end get an empty
        // look.
        cell->wearDic = position < wearDicList.size() ? wearDicList[position] : Look{};
        cell->pageId = pageId;
        cell->isSelected = position == 1;
        cell->isPermit = IsPermitted(user);
        cell->clickAction = [self](int idx) {
            if (UIPopupDecoWearInfo* live = self.Get()) {
                live->ClickSlot(idx);
            }
        };
        grid->AddItem(std::move(cell), false);
    }
    grid->UpdateAllCellData(true);
    // Replaces the provisional mark set on position 1 above, and fills the large figure and the
    // wear grid.
    ClickSlot(UIParam::GetOr<int>(param, 5, 0));
}

void UIPopupDecoWearInfo::ClickSlot(int idx) {
    UIReuseGrid* grid = friendReuseGrid.Get();
    const auto chosen = grid != nullptr ? grid->GetCellData<DecoFriendWearInfoSlot::Cell>(idx) : nullptr;
    if (!chosen) {
        return;
    }
    // The former selection is cleared on its own because it may come from an earlier filling of
    // the grid, which the loop below does not reach. The loop takes care of the mark that
    // SetMagazine sets without filling selectedCell.
    if (selectedCell) {
        selectedCell->isSelected = false;
    }
    for (int i = 0; i < grid->MaxCellData(); ++i) {
        if (const auto cell = grid->GetCellData<DecoFriendWearInfoSlot::Cell>(i)) {
            cell->isSelected = false;
        }
    }
    selectedCell = chosen;
    chosen->isSelected = true;
    // Uses the cell's own copy, so effects switched off by OnClickIncludeEffect stay off when
    // another player is chosen.
    DecoFigures::Dress(character.Get(), chosen->wearDic);
    SetWearList(chosen->wearDic);
    grid->UpdateAllCellData(false);
}

// Packs the parameters in the order SetData reads them. wearDicList holds the looks as given,
// whatever the effect toggle did to the cells, and m_Index already counts the listed players from
// 0, as the last parameter expects.
ParameterArray UIPopupDecoWearInfo::ReopenParam() const {
    if (currState == ePopupState::ambassadorTopRank) {
        return Utils::ToParameter(static_cast<int>(ePopupState::ambassadorTopRank), ambassadorWearDic);
    }
    return Utils::ToParameter(static_cast<int>(ePopupState::magazine), loadData, pageId, userIdList,
                              wearDicList, selectedCell ? selectedCell->m_Index : 0);
}

void UIPopupDecoWearInfo::OnClickWearSlot(int idx) {
    UIReuseGrid* grid = wearReuseGrid.Get();
    const auto wear = grid != nullptr ? grid->GetCellData<CommonWearCompactCellData>(idx) : nullptr;
    if (!wear) {
        return;
    }
    UIManager& ui = UIManager::Instance();
    // The parameters are recorded for every tapped wear, but the detail popup opens only for one
    // the player does not own. The count is asked anew because the cell's dates from the filling
    // of the grid.
    ui.AddPopupDic(eUIPopup::UIPopupDecoWearInfo, ReopenParam());
    if (DataManager::Instance().GetUserItemCount(eUserItemType::wear, wear->id) == 0) {
        ui.AddPopup(eUIPopup::UIPopupCommonItemDetail, Utils::ToParameter(wear->id, eRewardType::Wear, 0));
    }
}

void UIPopupDecoWearInfo::OnClickIncludeEffect() {
    includEffect = !includEffect;
    Show(inclusionActiveObj, includEffect);
    UIReuseGrid* grid = friendReuseGrid.Get();
    if (currState == ePopupState::ambassadorTopRank || grid == nullptr) {
        return;
    }
    for (int i = 0; i < grid->MaxCellData(); ++i) {
        const auto cell = grid->GetCellData<DecoFriendWearInfoSlot::Cell>(i);
        // Grid index i is list position i + 1, so the cell at index 2 takes its effects from
        // wearDicList[3].
        const size_t position = static_cast<size_t>(i) + 1;
        if (cell && position < wearDicList.size()) {
            SetEffectsOf(cell->wearDic, wearDicList[position], includEffect);
        }
    }
    if (selectedCell) {
        const size_t position = static_cast<size_t>(selectedCell->m_Index) + 1;
        if (position < wearDicList.size()) {
            DecoFigures::SetEffects(character.Get(), wearDicList[position], includEffect);
        }
    }
    grid->UpdateAllCellData(false);
}

void UIPopupDecoWearInfo::OnClickHomeBtn() {
    if (!selectedCell) {
        return;
    }
    // Copied out because the reply arrives later; the callback touches neither the popup nor its
    // cell, and works after both are gone.
    const std::string userId = selectedCell->userId;
    const int shownPage = selectedCell->pageId;
    NetworkManager::Instance().RequestDiaryUserData(userId, 1, 0, [userId, shownPage](const ParameterArray& reply) {
        boost::system::error_code error;
        const boost::json::value diary = boost::json::parse(UIParam::Text(reply, 0), error);
        // An unreadable reply leaves the viewed diary and the page stack as they were.
        if (error) {
            return;
        }
        DataManager::Instance().InitServerDiaryData(diary, true);
        JumpToUserDiary(userId, shownPage, true);
    });
}

void UIPopupDecoWearInfo::JumpToUserDiary(const std::string& userId, int shownPageId, bool forgetOwnPages) {
    UIManager& ui = UIManager::Instance();
    // Two entries are needed, the diary page on top and the hub below it; with fewer, nothing is
    // popped.
    if (ui.uiBaseInfoList.size() < 2) {
        return;
    }
    const auto page = ui.PopUIBaseInfo();
    const auto hub = ui.PopUIBaseInfo();
    using DiaryState = DiaryHubState;
    const DiaryState before = UIParam::GetOr<DiaryState>(hub->pageParam, 0, DiaryState{});
    DiaryState current = before;
    current.scrollPosition = 0.0f;
    current.selectedSubCat = eUISubCategory::OtherLogTab;
    current.isPage = false;
    // A hub that already had a diary step gets the overlapping variant; one at none gets the plain
    // one.
    current.diaryStep = before.diaryStep != eDiaryState::none ? eDiaryState::isOverlapOtherLog : eDiaryState::isOtherLog;
    if (userId == MyUserId()) {
        if (forgetOwnPages) {
            DataManager::Instance().serverUserDiaryData.diaryDetailDataList.clear();
        }
        current.selectedSubCat = eUISubCategory::MyLogTab;
    }
    // A previous state already held by the hub is kept, otherwise the present one is stored. A hub
    // with [S0] becomes [new, S0], and a second jump gives [newer, S0], so the starting point
    // survives a chain of jumps.
    const DiaryState previous = UIParam::GetOr<DiaryState>(hub->pageParam, 1, before);
    hub->pageParam = Utils::ToParameter(current, previous, shownPageId);
    // Put back in the old order, hub then page, so that the page is on top again when
    // RemoveUIBaseInfo is called.
    ui.uiBaseInfoList.push_back(hub);
    ui.uiBaseInfoList.push_back(page);
    ui.RemoveUIBaseInfo();
}

void UIPopupDecoWearInfo::OnClose() {
    UIPopup::OnClose();
    // The page below drew its preview with the popup over it: it draws it again through its
    // refresh.
    UIManager& ui = UIManager::Instance();
    const auto current = ui.GetCurrentUIBaseInfo();
    if (current && (current->pageEnum == eUIPage::UIDiaryDetail ||
                    current->pageEnum == eUIPage::UIAmbassadorTopRankDetail)) {
        ui.CurrentPageInstanceRefresh();
    }
}
