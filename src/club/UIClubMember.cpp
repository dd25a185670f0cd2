/*
 * Runs the club member page and the rows of its two lists. SetData copies the member answer into
 * memberData, InitData indexes its side tables by user id, and the list builders turn the records
 * into row cells for the grids. A row hands its click back through the cell's clickAction, and the
 * page then moves the selection and decides which actions to offer. Rank changes, expulsions and
 * join decisions go to the server first; the local copy is edited when the answer reports success,
 * and the affected list is rebuilt from it. The selection is kept by user id, so it survives a
 * rebuild in another order.
 */
#include "club/UIClubMember.h"

#include <algorithm>

#include "analytics/FirebaseLogManager.h"
#include "club/ClubRules.h"
#include "core/Utils.h"
#include "core/UtilsScreen.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/ClubView.h"
#include "ui/INewMarks.h"
#include "ui/IProfileThumbnail.h"
#include "ui/ITopBar.h"
#include "ui/OtherLook.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

using ClubView::Grouped;
using ClubView::Say;
using ClubView::Show;

namespace {

constexpr const char* kTag = "Club";
// Member records carry the rank as a plain int, so the enum values are cast once here and compared
// as ints below.
constexpr int kMaster = static_cast<int>(eClubMemberType::master);
constexpr int kSubMaster = static_cast<int>(eClubMemberType::subMaster);
constexpr int kNormal = static_cast<int>(eClubMemberType::normal);

const std::string& MyId() {
    return DataManager::Instance().m_cMyInfo->user_id;
}

// Looks the page up at the moment of the call, for row code that holds no reference to it. The
// caller must test for null, since the player may have moved to another page by then.
UIClubMember* CurrentMembers() {
    return UIManager::Instance().GetCurrentPageInstance<UIClubMember>();
}

// Text that does not parse gives the minimum date instead of failing, so one bad login time cannot
// stop a list from being built.
DateTime Parsed(const std::string& text) {
    return DateTime::TryParse(text).value_or(DateTime::MinValue());
}

}  // namespace

// ---- the row ----

void ClubMemberSlot::Awake() {
    Say(lbWearCaption, Text("common_chart_wear"));
    Say(lbAccept, Text("common_accept"));
    Say(lbPointCaption, Text("club_private_point"));
}

// Fills the row from a cell. Rows are reused for different cells, so the marks and boxes are set
// both ways, shown or hidden, and nothing lingers from the previous user.
void ClubMemberSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // A cell of another type leaves the member null; the click handlers test it, so such a row
    // does nothing when pressed.
    cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell) {
        return;
    }
    Show(objSelected, cell->isSelected);
    Utils::SetNicknameLabel(lbNickname.Get(), cell->nickname);
    Say(lbLevel, "Lv." + std::to_string(cell->level));
    Say(lbLoginTime, Utils::LastLoginTimeToStr(cell->lastLoginTIme));
    if (IProfileThumbnail* thumbnail =
            userProfileCmp ? userProfileCmp->GetComponentInChildren<IProfileThumbnail>(true) : nullptr) {
        // The look is optional: a user without a stored set passes a null pointer here, not an
        // empty set.
        thumbnail->Set(cell->profileDic ? &*cell->profileDic : nullptr, cell->country_code, cell->using_album);
    }
    // The same row template serves both lists. The waiting type, which SetWaitUserList writes into
    // its cells, switches the row to its request form and keeps the rank marks hidden.
    const bool request = cell->member_type == static_cast<int>(eClubMemberType::waiting);
    Show(objRequest, request);
    Show(objMember, !request);
    Say(lbWearCnt, Grouped(cell->collectWearCnt));
    Say(lbPoint, Grouped(cell->contribution_point));
    Show(objMasterMark, !request && cell->member_type == kMaster);
    Show(objSubMasterMark, !request && cell->member_type == kSubMaster);
}

// Passes the cell's index in the grid, not a user id; the page's handler looks the cell up again
// by that index.
void ClubMemberSlot::OnClickSlot() {
    if (cell && cell->clickAction) {
        cell->clickAction(cell->m_Index);
    }
}

// Accepts this row's join request. On success the page moves the user into the member list by
// itself; on failure it reloads everything, because its copy may no longer match the server.
void ClubMemberSlot::OnClickAcceptButton() {
    if (!cell) {
        return;
    }
    // Copied so the answer still names the accepted user if the row has been given another cell in
    // the meantime.
    const std::string user = cell->user_id;
    const auto& member = DataManager::Instance().serverUserClubMember;
    NetworkManager::Instance().RequestPutClubMemeber(
        member ? member->club_id : 0, 0, {user}, 0, [user](const ParameterArray& answer) {
            // The answer can arrive after the page has been left, so the page is fetched now and
            // the result dropped if there is none.
            UIClubMember* page = CurrentMembers();
            if (page == nullptr) {
                return;
            }
            if (UIParam::GetOr<bool>(answer, 0, false)) {
                page->AddNewMember(user);
            } else {
                page->OnClickRefreshButton();
            }
        });
}

// ---- the page ----

void UIClubMember::OnAwake() {
    Say(lbPointSort, Text("club_member_point_sort"));
    Say(lbLoginSort, Text("club_member_logindate_sort"));
    Say(lbTitle, Text("club_member_title"));
    Say(lbMyPointCaption, Text("club_private_point"));
    Say(lbRequestList, Text("club_member_join_request_title"));
    Say(lbMandate, Text("club_master_mandate_msg"));
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
    }
}

// Fits the backdrop using the bottom anchor's position and the texture's own size; without either
// one the size stays as the template set it.
void UIClubMember::OnStart() {
    engine::Texture* backdrop = texBackground.Get();
    if (backdrop != nullptr && bottomTr) {
        backdrop->SetSize(
            Utils::FitBackgroundToScreen(bottomTr->GetTransform().localPosition, backdrop->Size()));
    }
}

// Resets the view to the member list sorted by points, then fills it. The order matters: InitData
// builds the look table that SetMyData reads, SetMyData sets the myClass that decides the buttons,
// and the grid must hold rows before row 0 can be selected.
void UIClubMember::SetData(const ParameterArray& param) {
    const auto& member = DataManager::Instance().serverUserClubMember;
    club_id = member ? member->club_id : 0;
    uIState = eUIState::None;
    SetUI();
    isPointSort = true;
    downSort = false;
    // If the parameter holds no member answer, memberData keeps what it had and the page is built
    // from that.
    if (const auto* answer = UIParam::Get<RecvClubMemberData>(param, 0)) {
        memberData = *answer;
    }
    InitData();
    SetMyData();
    SetSortUI();
    SetUserList();
    OnClickMemberSlot(0);
    SetNewMark();
}

// Rebuilds the lookup tables from memberData. They are copies, so this must run again whenever
// memberData is replaced, before a list is drawn; otherwise rows would show looks and levels from
// the earlier answer.
void UIClubMember::InitData() {
    userWearSetDic.clear();
    waitingUserDataDic.clear();
    waitUserCollectCntDic.clear();
    // Waiting users and members share one look table. Members come second, so if a user is in both
    // sets the member's look wins.
    for (const auto* sets : {&memberData.waiting_user_profile_set, &memberData.member_profile_set}) {
        for (const UserProfileSetData& set : *sets) {
            userWearSetDic[set.user_id] = set.GetUserWearDic();
        }
    }
    for (const ServerClubWaitingUserData& user : memberData.waiting_user_profile) {
        waitingUserDataDic[user.user_id] = user;
    }
    for (const ServerClubWaitUserCollectData& count : memberData.wear_count_list) {
        waitUserCollectCntDic[count.user_id] = count.cnt;
    }
}

// Fills the player's own panel. Points, login time and flag come from the club record, level and
// nickname from the player's own data. If the player is not in the list, the panel and myClass
// stay as they were.
void UIClubMember::SetMyData() {
    const auto& members = memberData.club_member_data;
    const auto me = std::find_if(members.begin(), members.end(),
                                 [](const auto& member) { return member.user_id == MyId(); });
    if (me == members.end()) {
        return;
    }
    myClass = me->member_type;
    const PlayerData& player = *DataManager::Instance().m_cMyInfo;
    Say(lbMyPoint, Grouped(me->contribution_point));
    Say(lbMyLogin, Utils::LastLoginTimeToStr(Parsed(me->last_login_time)));
    Say(lbMyLevel, "Lv." + std::to_string(player.level));
    Utils::SetNicknameLabel(lbMyNickname.Get(), player.nickname);
    if (myFlag) {
        myFlag->Set(me->profile_country_code);
    }
    const auto look = userWearSetDic.find(me->user_id);
    // A player without a stored set is dressed from an empty one.
    OtherLook::Dress(myCharacter.Get(), look != userWearSetDic.end() ? look->second : UserProfileSetData::WearDic{});
}

// Swaps the two halves of the page by uIState. The selection box and figure belong to the member
// list; the delete and refresh buttons belong to the request list.
void UIClubMember::SetUI() {
    const bool members = uIState == eUIState::None;
    Show(objSelectedBox, members);
    Show(objSelectedCharacter, members);
    Show(objMemberList, members);
    Show(objRequestList, !members);
    Show(objRequestListOn, !members);
    Show(objDeleteBtn, !members);
    Show(objRefreshBtn, !members);
}

void UIClubMember::SetSortUI() {
    Show(objPointSortOn, isPointSort);
    Show(objLoginSortOn, !isPointSort);
}

// Rebuilds the list that is on screen. The other one is rebuilt when the player switches to it.
void UIClubMember::SetUserList() {
    if (uIState == eUIState::RequestList) {
        SetWaitUserList();
    } else {
        SetMemberList();
    }
}

// Sorts the member records in place and builds one cell per record, so a row's index matches the
// record's position until the next sort or edit.
void UIClubMember::SetMemberList() {
    if (!memberGrid) {
        return;
    }
    memberGrid->ClearItem(false);
    ClubRules::SortMembers(memberData.club_member_data, isPointSort, downSort);
    engine::Ref<UIClubMember> self(this);
    for (const ServerClubMemeberData& member : memberData.club_member_data) {
        auto row = std::make_shared<ClubMemberSlot::Cell>();
        row->contribution_point = member.contribution_point;
        row->country_code = member.profile_country_code;
        // Restores the highlight by user id, since a new sort order may have moved the selected
        // member to another index.
        row->isSelected = member.user_id == selectedUserId;
        row->lastLoginTIme = Parsed(member.last_login_time);
        row->level = member.level;
        row->member_type = member.member_type;
        row->nickname = member.nickname;
        row->user_id = member.user_id;
        row->using_entitle_id = member.using_entitle_id;
        row->using_album = member.using_album;
        row->using_name_tag = member.using_name_tag;
        if (const auto set = userWearSetDic.find(member.user_id); set != userWearSetDic.end()) {
            row->profileDic = set->second;
        }
        // The click runs later, so the page reference is tested before use.
        row->clickAction = [self](int index) {
            if (self) {
                self->OnClickMemberSlot(index);
            }
        };
        memberGrid->AddItem(row, false);
    }
    memberGrid->UpdateAllCellData(true);
}

// Builds the request rows by joining three sources on user id: the waiting list gives the order,
// waitingUserDataDic the personal data and waitUserCollectCntDic the wear count.
void UIClubMember::SetWaitUserList() {
    if (!requestGrid) {
        return;
    }
    requestGrid->ClearItem(false);
    engine::Ref<UIClubMember> self(this);
    for (const ServerClubWaitingMemberData& waiting : memberData.waiting_list_data) {
        const auto user = waitingUserDataDic.find(waiting.user_id);
        // A request without personal data is logged and left out, so row indexes can fall behind
        // positions in waiting_list_data. For example, if entry 1 of 3 is skipped, row 1 shows
        // entry 2. Handlers should therefore go by the row's user id.
        if (user == waitingUserDataDic.end()) {
            engine::Log::Error(kTag, "유저 데이터 없음!!");
            continue;
        }
        auto row = std::make_shared<ClubMemberSlot::Cell>();
        row->user_id = waiting.user_id;
        const auto count = waitUserCollectCntDic.find(waiting.user_id);
        // A missing count is shown as 0 and does not drop the row.
        row->collectWearCnt = count != waitUserCollectCntDic.end() ? count->second : 0;
        row->country_code = user->second.profile_country_code;
        row->lastLoginTIme = Parsed(user->second.last_login_time);
        row->level = user->second.level;
        row->nickname = user->second.nickname;
        // Marks the cell as a request, which is what makes ClubMemberSlot show the accept form.
        row->member_type = static_cast<int>(eClubMemberType::waiting);
        if (const auto set = userWearSetDic.find(waiting.user_id); set != userWearSetDic.end()) {
            row->profileDic = set->second;
        }
        row->clickAction = [self](int index) {
            if (self) {
                self->OnClickWaitUserSlot(index);
            }
        };
        requestGrid->AddItem(row, false);
    }
    requestGrid->UpdateAllCellData(true);
}

// Makes one member the selected one: highlight, rank buttons and dressed figure. It also serves as
// the programmatic way to select, with 0 for the first row after loading or an expulsion.
void UIClubMember::OnClickMemberSlot(int dataIndex) {
    if (!memberGrid || memberGrid->MaxCellData() == 0) {
        return;  // an empty member list selects nobody
    }
    std::shared_ptr<ClubMemberSlot::Cell> chosen;
    // Clears the flag on all cells while looking for the chosen one, so two rows cannot stay
    // highlighted.
    for (int i = 0; i < memberGrid->MaxCellData(); ++i) {
        if (auto row = memberGrid->GetCellData<ClubMemberSlot::Cell>(i)) {
            row->isSelected = false;
            if (i == dataIndex) {
                chosen = row;
            }
        }
    }
    if (!chosen) {
        return;
    }
    // Must be set before SetSelectedUserUI, which compares it with the player's own id.
    selectedUserId = chosen->user_id;
    chosen->isSelected = true;
    SetSelectedUserUI(myClass, chosen->member_type);
    OtherLook::Dress(selectedCharacter.Get(), chosen->profileDic ? *chosen->profileDic : UserProfileSetData::WearDic{});
    memberGrid->UpdateAllCellData(false);
}

// Decides which actions fit the player's rank and the selected member's. A master who picks a
// sub-master gets hand over, dismiss and expel; a sub-master who picks a normal member gets expel
// alone, and none of these for another sub-master. Picking oneself leaves just the leave button,
// and not for a master.
void UIClubMember::SetSelectedUserUI(int myMemberType, int selectedMemberType) {
    const bool me = selectedUserId == MyId();
    const bool master = myMemberType == kMaster;
    Show(objSelectedMaster, selectedMemberType == kMaster);
    Show(objSelectedSubMaster, selectedMemberType == kSubMaster);
    Show(objReplaceMasterBtn, master && !me);
    Show(objReplaceSubMasterBtn, master && !me && selectedMemberType != kSubMaster);
    Show(objDismissSubMasterBtn, master && !me && selectedMemberType == kSubMaster);
    Show(objLeaveBtn, myClass != kMaster && me);
    Show(objExpulsionBtn, (myClass == kMaster && !me) ||
                              (myClass == kSubMaster && selectedMemberType == kNormal && !me));
    // Players who do not manage the club lose the request button. This also takes it from a master
    // who has just handed the role over.
    if (!ClubRules::IsManager(myClass)) {
        Show(objRequestListBtn, false);
    }
    const char* rank = selectedMemberType == kMaster      ? "club_master"
                       : selectedMemberType == kSubMaster ? "club_submaster"
                                                          : "club_member";
    Say(lbSelectedRank, Text(rank));
}

// Toggles a waiting user in or out of the set that the delete button sends. The cell's flag is
// flipped along with the set, so the two must start out equal.
void UIClubMember::OnClickWaitUserSlot(int dataIndex) {
    auto row = requestGrid ? requestGrid->GetCellData<ClubMemberSlot::Cell>(dataIndex) : nullptr;
    if (!row) {
        return;
    }
    if (selectedWaitUserDic.contains(row->user_id)) {
        selectedWaitUserDic.erase(row->user_id);
    } else {
        // The map serves as a set: its keys matter, and the 0 is not read.
        selectedWaitUserDic[row->user_id] = 0;
    }
    row->isSelected = !row->isSelected;
    requestGrid->UpdateAllCellData(false);
}

void UIClubMember::OnClickRequestListButton() {
    uIState = uIState == eUIState::None ? eUIState::RequestList : eUIState::None;
    if (uIState == eUIState::None) {
        // Leaving the request list drops its selection, because SetWaitUserList builds its rows
        // unselected when the list is opened again.
        selectedWaitUserDic.clear();
    }
    SetUI();
    SetUserList();
}

// Pressing the active sort key flips its direction; pressing the other key switches to it with
// downSort false. From points with false, pressing points gives points with true, then pressing
// login date gives login date with false.
void UIClubMember::OnClickPointSortButton() {
    if (isPointSort) {
        downSort = !downSort;
    } else {
        isPointSort = true;
        downSort = false;
    }
    SetSortUI();
    SetMemberList();
}

void UIClubMember::OnClickLoginDateSortButton() {
    if (isPointSort) {
        isPointSort = false;
        downSort = false;
    } else {
        downSort = !downSort;
    }
    SetSortUI();
    SetMemberList();
}

int UIClubMember::GetSubMasterCount() const {
    return ClubRules::CountSubMasters(memberData.club_member_data);
}

void UIClubMember::OnClickReplaceMasterButton() {
    ChangeRank("club_member_replace_master_desc", eClubMemberType::master);
}

void UIClubMember::OnClickReplaceSubMasterButton() {
    // The limit on sub-masters is tested before the question is asked, so a full club gets a toast
    // and no request is sent.
    if (!ClubRules::CanAppointSubMaster(memberData.club_member_data)) {
        UIManager::Instance().SetToastPopup(Text("club_member_submaster_error"));
        return;
    }
    ChangeRank("club_member_replace_submaster_desc", eClubMemberType::subMaster);
}

void UIClubMember::OnClickDismissSubMasterButton() {
    ChangeRank("club_member_dismiss_submaster_desc", eClubMemberType::normal);
}

// Shared path for the three rank buttons: ask, send, then apply. The page may go away during the
// popup or the request, so the reference is tested at both points. The selected user is read when
// the player confirms.
void UIClubMember::ChangeRank(const char* textKey, eClubMemberType rank) {
    engine::Ref<UIClubMember> self(this);
    UIManager::Instance().SetCommonSelectPopup(Text("txt_information"), Text(textKey), [self, rank] {
        if (!self) {
            return;
        }
        // Code 3 asks for a rank change, with the new rank as the last value; the other calls in
        // this file use 0 to accept a request and 1 to remove users.
        NetworkManager::Instance().RequestPutClubMemeber(
            self->club_id, 3, {self->selectedUserId}, static_cast<int>(rank),
            [self, rank](const ParameterArray& answer) {
                if (self && UIParam::GetOr<bool>(answer, 0, false)) {
                    self->OnRankChanged(rank);
                }
            });
    });
}

// Applies a confirmed rank change to the local records, then redraws the buttons and the list from
// them.
void UIClubMember::OnRankChanged(eClubMemberType rank) {
    const int type = static_cast<int>(rank);
    Show(objSelectedSubMaster, rank == eClubMemberType::subMaster);
    Show(objSelectedMaster, rank == eClubMemberType::master);
    for (ServerClubMemeberData& member : memberData.club_member_data) {
        if (member.user_id == selectedUserId) {
            member.member_type = type;
            if (rank == eClubMemberType::master) {
                // The shared club data names its master separately from the member list, so a
                // handover has to replace that too.
                DataManager::Instance().serverClubData.master =
                    ServerClubMaster{club_id, member.nickname};
            }
        }
    }
    // There is one master, so a handover makes the player a normal member in three places: the
    // list record, the shared membership and myClass.
    if (rank == eClubMemberType::master) {
        for (ServerClubMemeberData& member : memberData.club_member_data) {
            if (member.user_id == MyId()) {
                member.member_type = kNormal;
            }
        }
        if (auto& mine = DataManager::Instance().serverUserClubMember) {
            mine->member_type = kNormal;
        }
        myClass = kNormal;
    }
    // Runs after myClass has changed, so a former master no longer sees the master's buttons.
    SetSelectedUserUI(myClass, type);
    SetMemberList();
}

void UIClubMember::OnClickExpulsionButton() {
    engine::Ref<UIClubMember> self(this);
    UIManager::Instance().SetCommonSelectPopup(
        Text("txt_information"), Text("club_member_expulsion_desc"), [self] {
            if (!self) {
                return;
            }
            // Copied so the answer removes the member the request was about, even if the player
            // has selected someone else since.
            const std::string target = self->selectedUserId;
            NetworkManager::Instance().RequestPutClubMemeber(
                self->club_id, 1, {target}, 0, [self, target](const ParameterArray& answer) {
                    if (!self || !UIParam::GetOr<bool>(answer, 0, false)) {
                        return;
                    }
                    auto& members = self->memberData.club_member_data;
                    const auto gone = std::find_if(members.begin(), members.end(),
                                                   [&](const auto& m) { return m.user_id == target; });
                    if (gone != members.end()) {
                        members.erase(gone);
                    }
                    self->SetMemberList();
                    // The expelled member was normally the selected one, so the selection moves to
                    // the first row of the rebuilt list.
                    self->OnClickMemberSlot(0);
                    self->UpdateMemberCount();
                });
        });
}

// Moves an accepted user from the waiting list into the member list without asking the server for
// a new answer. The user's look stays in userWearSetDic, so the member row finds it when that list
// is next built.
void UIClubMember::AddNewMember(const std::string& user_id) {
    const auto user = waitingUserDataDic.find(user_id);
    ServerClubMemeberData member;
    member.user_id = user_id;
    // Without stored personal data the new record carries just the id and the normal rank.
    if (user != waitingUserDataDic.end()) {
        member.profile_country_code = user->second.profile_country_code;
        member.level = user->second.level;
        member.nickname = user->second.nickname;
        member.last_login_time = user->second.last_login_time;
    }
    member.member_type = kNormal;
    memberData.club_member_data.push_back(member);
    auto& waiting = memberData.waiting_list_data;
    const auto entry = std::find_if(waiting.begin(), waiting.end(),
                                    [&](const auto& w) { return w.user_id == user_id; });
    if (entry != waiting.end()) {
        waiting.erase(entry);
    }
    // The request rows are about to be rebuilt unselected, so the set has to be emptied with them.
    selectedWaitUserDic.clear();
    SetWaitUserList();
    UpdateMemberCount();
    SetNewMark();
}

// Refuses the selected join requests in one call. The member count is not touched, because waiting
// users are not counted as members.
void UIClubMember::OnClickDeleteButton() {
    std::vector<std::string> targets;
    for (const auto& [user, unused] : selectedWaitUserDic) {
        targets.push_back(user);
    }
    engine::Ref<UIClubMember> self(this);
    NetworkManager::Instance().RequestPutClubMemeber(
        club_id, 1, targets, 0, [self](const ParameterArray& answer) {
            if (!self || !UIParam::GetOr<bool>(answer, 0, false)) {
                return;
            }
            auto& waiting = self->memberData.waiting_list_data;
            // The selection is what the filter reads, so it is cleared after the erase and not
            // before.
            std::erase_if(waiting, [&](const auto& w) {
                return self->selectedWaitUserDic.contains(w.user_id);
            });
            self->selectedWaitUserDic.clear();
            self->SetWaitUserList();
            self->SetNewMark();
        });
}

// Replaces the page's copy with a fresh server answer. An answer without member data changes
// nothing, so the current lists stay usable.
void UIClubMember::OnClickRefreshButton() {
    const auto& member = DataManager::Instance().serverUserClubMember;
    engine::Ref<UIClubMember> self(this);
    NetworkManager::Instance().RequestGetClubMember(
        member ? member->club_id : 0, [self](const ParameterArray& answer) {
            const auto* got = UIParam::Get<RecvClubMemberData>(answer, 0);
            if (!self || got == nullptr) {
                return;
            }
            self->selectedWaitUserDic.clear();
            self->memberData = *got;
            // The lookup tables must follow the new data before either list is redrawn from them.
            self->InitData();
            self->SetUserList();
            self->UpdateMemberCount();
            self->SetNewMark();
        });
}

// Keeps the count in the shared club data in step with this page's member list; called after
// members are added, removed or reloaded.
void UIClubMember::UpdateMemberCount() {
    DataManager::Instance().serverClubData.detail.member_cnt =
        static_cast<int>(memberData.club_member_data.size());
}

void UIClubMember::SetNewMark() {
    // Hidden first, so a player whose type is outside 1 to 2 sees no mark even when requests are
    // waiting.
    Show(objRequestNewMark, false);
    const auto& member = DataManager::Instance().serverUserClubMember;
    if (member && member->member_type >= 1 && member->member_type <= 2) {
        const bool waiting = !memberData.waiting_list_data.empty();
        // The shared mark and the one on this page get the same value, so both go out once the
        // last request is handled.
        INewMarks::Get().SetClubMemberRequest(waiting);
        Show(objRequestNewMark, waiting);
    }
}

// Finds the player's own row by id, since its index changes with the sort, and selects it as a
// click would.
void UIClubMember::OnClickMyInfo() {
    if (!memberGrid) {
        return;
    }
    for (int i = 0; i < memberGrid->MaxCellData(); ++i) {
        if (auto row = memberGrid->GetCellData<ClubMemberSlot::Cell>(i); row && row->user_id == MyId()) {
            OnClickMemberSlot(i);
            return;
        }
    }
}

// Warns about the penalty in hours, taken from the club table, before sending the request. The
// callbacks use shared data and not the page, so they need no reference to it.
void UIClubMember::OnClickClubLeaveButton() {
    const int hours = ClubRules::PenaltyHours(TableManager::Instance().clubData.leaver_penalty);
    UIManager::Instance().SetCommonSelectPopup(
        Text("common_noti"), TextFormat::Format(Text("club_leave_warning"), {hours}), [] {
            const auto& member = DataManager::Instance().serverUserClubMember;
            NetworkManager::Instance().RequestPutClubMemberLeave(
                [](const ParameterArray&) {
                    FirebaseLogManager::Instance().OnClubLeave();
                    // The membership is dropped before the page stack is cleared and the lobby
                    // opened, so the lobby starts with the player in no club.
                    DataManager::Instance().serverUserClubMember.reset();
                    UIManager& ui = UIManager::Instance();
                    ui.ClearUIBaseInfo();
                    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
                },
                member ? member->club_id : 0);
        });
}
