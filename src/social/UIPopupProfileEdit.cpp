// The profile popup's views, its edit grid and its buttons.

#include <algorithm>
#include <string>

#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/state/room/MyspacePageData.h"
#include "player/state/social/FriendItemCellData.h"
#include "social/UIPopupProfile.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/IContentsMove.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIPopupProfile";
constexpr int kProfileFrameType = 25;
constexpr int kNameTagType = 26;

using UIRefs::SetText;

// The lookup can give no top bar, and the update is then skipped, so callers needn't check first.
// It runs after the new marks are released and after a changed look has been written to the
// account.
void UpdateTopBar() {
    if (ITopBar* bar = UIManager::Instance().PeekTopBar()) {
        bar->UpdateHud();
    }
}

}  // namespace

// Ownership is looked up in a different place for each kind: titles in the title dictionary,
// frames and name tags in the item inventory. The grid uses the answer to order and mark its
// cells, and OnClickedDone uses it to decide what may be sent.
bool UIPopupProfile::Owns(eEditType type, int id) {
    const DataManager& data = DataManager::Instance();
    if (type == eEditType::appellation) {
        const auto found = data.serverUserEntitleDic.find(id);
        // A record alone doesn't make a title owned; its open_yn must also read as yes.
        return found != data.serverUserEntitleDic.end() && Utils::ConvertYN(found->second.open_yn);
    }
    // The default name tag is everyone's without an inventory record: it is never added to the
    // checksummed inventory, only counted as owned here.
    if (type == eEditType::nameBox && id == TableManager::DEFAULT_NAMETAG_ID) {
        return true;
    }
    return data.IsHaveUserItem(eUserItemType::item, id);
}

// Loads the choices from what the account wears, dropping picks that were never confirmed. The
// account data is dereferenced before the check for the own profile, so it has to be loaded even
// when another player is shown.
void UIPopupProfile::InitSelectedItems() {
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    if (_isMyProfile) {
        // The order must match eEditType, because Choice uses the enum value as the index: frame
        // 0, title 1, name tag 2. A stored name tag of 0 becomes the default tag's id, so that the
        // matching cell is marked as selected.
        _selectedItem = {me.using_album, me.using_entitle_id,
                         me.using_name_tag != 0 ? me.using_name_tag
                                                : TableManager::DEFAULT_NAMETAG_ID};
    } else {
        _selectedItem = {0, 0, 0};
    }
}

// Switches the view and rebuilds everything that depends on it. The values are those of eType, so
// 2 opens the edit view, which is how OnClickedEdit gets there.
void UIPopupProfile::OnClickedTab(int value) {
    if (value < 0 || value > 2) {
        engine::Log::Error(kTag, "wrong button value : " + std::to_string(value));
        return;
    }
    const eType next = static_cast<eType>(value);
    // Besides saving work, this keeps _prevType useful: a second tap on edit would otherwise
    // record edit as the previous view, and BackToPreviousView would then lead back into edit.
    if (next == _type) {
        return;
    }
    _prevType = _type;
    _type = next;
    // Editing starts on the frame tab each time. This and InitSelectedItems must come before the
    // description, the preview and the grid, which read _editType and the choices.
    _editType = eEditType::frame;
    RefreshTab();
    RefreshPage();
    InitSelectedItems();
    RefreshItemDesc(Choice(eEditType::frame));
    RefreshEditPreview();
    RefreshChatItemStatus();
    RefreshAmbassadorStatus();
}

void UIPopupProfile::OnClickedEdit() {
    OnClickedTab(static_cast<int>(eType::edit));
}

// Changes only which kind of decoration the grid lists. The choices are not reloaded, so a frame
// picked but not yet confirmed is still there after a look at the titles, and the preview needs no
// redraw.
void UIPopupProfile::OnClickedEditTab(int value) {
    if (value < 0 || value > 2) {
        engine::Log::Error(kTag, "wrong button value : " + std::to_string(value));
        return;
    }
    if (static_cast<eEditType>(value) == _editType) {
        return;
    }
    _editType = static_cast<eEditType>(value);
    RefreshItemDesc(Choice(_editType));
    RefreshChatItemStatus();
}

// Rebuilds the edit page's new marks, tab highlights and grid. OnClickedTab calls it for each
// view, and the early return keeps the marks from being released when the player opens a view
// other than edit.
void UIPopupProfile::RefreshChatItemStatus() {
    if (_type != eType::edit) {
        return;
    }
    INewMarks& marks = INewMarks::Get();
    // The three checks are read before ReleaseProfileNewmark, so the release can't change what is
    // shown on this pass. The top bar is updated after it, to draw from the state the release
    // leaves.
    if (newAppellation) newAppellation->SetActive(marks.CheckProfileEntitle());
    if (newFrame) newFrame->SetActive(marks.CheckProfileFrame());
    if (newNameBox) newNameBox->SetActive(marks.CheckProfileNametag());
    marks.ReleaseProfileNewmark();
    UpdateTopBar();
    for (size_t i = 0; i < editTabs.size(); ++i) {
        if (editTabs[i]) {
            editTabs[i]->SetActive(i == static_cast<size_t>(_editType));
        }
    }
    // The map is keyed by id alone and holds one kind at a time, so the previous tab's cells must
    // go first: a title and an item could carry the same number.
    _reuseData.clear();
    std::vector<std::shared_ptr<ChatItemSlot::Cell>> rows;
    const TableManager& tables = TableManager::Instance();
    // Builds a cell for one table row. Decorations the player doesn't own are listed too, with has
    // set to false, so they can be tried in the preview.
    const auto add = [&](int id) {
        auto cell = std::make_shared<ChatItemSlot::Cell>();
        cell->type = static_cast<int>(_editType);
        cell->id = id;
        cell->has = Owns(_editType, id);
        cell->isSelected = id == Choice(_editType);
        // The grid's list shares the cell and may keep it longer than the popup lives, so the
        // callback goes through a Ref and does nothing once the popup is gone.
        engine::Ref<UIPopupProfile> self(this);
        cell->onClickedSlot = [self](ChatItemSlot::Cell& tapped) {
            if (UIPopupProfile* popup = self.Get()) {
                popup->OnClickedSlot(tapped);
            }
        };
        rows.push_back(std::move(cell));
    };
    // Titles have a table of their own and all of its rows are listed, while frames and name tags
    // share the item table and are picked out by row type.
    if (_editType == eEditType::appellation) {
        for (const auto& [id, row] : tables.entitleDic) add(id);
    } else {
        const int wanted = _editType == eEditType::frame ? kProfileFrameType : kNameTagType;
        for (const auto& [id, row] : tables.itemDataDic) {
            if (row.type == wanted) add(id);
        }
    }
    // Owned first, then by id: a strict order on the whole key.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        // With 5 and 7 owned and 3 not, the grid shows 5, 7, 3.
        return a->has != b->has ? a->has : a->id < b->id;
    });
    // The map and the grid's list share the same cell objects, which lets OnClickedSlot unmark the
    // old cell through the map and have the grid show it.
    for (const auto& row : rows) {
        _reuseData[row->id] = row;
    }
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        if (!grid->IsInit()) {
            grid->InitData();
        }
        grid->ChangeItem(std::make_shared<ReuseCellDataList>(rows.begin(), rows.end()));
        grid->UpdateAllCellData(true);
    }
}

// Moves the selection within the current tab. Nothing is sent from here: the choice stays in the
// popup until OnClickedDone.
void UIPopupProfile::OnClickedSlot(ChatItemSlot::Cell& cell) {
    // A reference into _selectedItem, so assigning to it changes the choice that the preview and
    // OnClickedDone read.
    int& choice = Choice(_editType);
    if (cell.id == choice) {
        if (_editType == eEditType::nameBox) {
            return;  // a name tag cannot be cleared
        }
        choice = 0;
        cell.isSelected = false;
    } else {
        // The old cell has to be found before choice is overwritten. A choice without a cell in
        // this tab, as after clearing, is simply not found and there is nothing to unmark.
        if (auto old = _reuseData.find(choice); old != _reuseData.end()) {
            old->second->isSelected = false;
        }
        choice = cell.id;
        cell.isSelected = true;
    }
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        grid->UpdateAllCellData(false);
    }
    RefreshEditPreview();
    RefreshItemDesc(choice);
}

// Fills the name and description for the current _editType, so that must be set before the call.
// Frames and name tags take their name from the item table, titles from a text key: id 12 gives
// entitle_name_12.
void UIPopupProfile::RefreshItemDesc(int id) {
    const TableManager& tables = TableManager::Instance();
    const std::string number = std::to_string(id);
    switch (_editType) {
        case eEditType::nameBox:
            SetText(lbSelectedItemName, tables.GetStringName(eUserItemType::item, id));
            SetText(lbSelectedItemDesc, Text("nametag_desc_" + number));
            break;
        case eEditType::appellation:
            SetText(lbSelectedItemName, Text("entitle_name_" + number));
            SetText(lbSelectedItemDesc, Text("entitle_desc_" + number));
            break;
        case eEditType::frame:
            SetText(lbSelectedItemName, tables.GetStringName(eUserItemType::item, id));
            SetText(lbSelectedItemDesc, Text("album_desc_" + number));
            break;
    }
}

// Mixes two sources: frame, title and name tag come from the unconfirmed choices, nickname and
// country from the account. Picking a slot therefore shows at once without touching what the
// player wears.
void UIPopupProfile::RefreshEditPreview() {
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    if (editNationalFlag) {
        editNationalFlag->Set(me.profile_country_code);
    }
    SetText(lbEditNation,
            TableManager::Instance().GetStringCountryNameByCode(me.profile_country_code));
    Utils::SetNicknameLabel(lbEditNickname.Get(), me.nickname);
    Utils::SetNicknameLabel(lbEditPreviewNickname.Get(), me.nickname);
    if (editAppellcationCmp) {
        editAppellcationCmp->Set(Choice(eEditType::appellation));
    }
    if (editUserProfile) {
        editUserProfile->SetModel(nullptr);
        editUserProfile->SetFrame(Choice(eEditType::frame));
        editUserProfile->SetNationalFlag(me.country_code);
    }
    if (texEditPreviewNameBox) {
        texEditPreviewNameBox->SetImage(
            ResourceManager::Instance().GetNameBox(Choice(eEditType::nameBox), eIconSize::middle));
    }
}

// Leaves the choices as they are, since OnClickedTab reloads them on the next entry to edit. The
// info view is refilled because a confirmed change may have altered the look it shows.
void UIPopupProfile::BackToPreviousView() {
    _type = _prevType;
    RefreshTab();
    RefreshPage();
    RefreshInfoProfile();
}

// In the edit view a close only steps back one view and drops the unconfirmed choices; the next
// close takes the popup down.
void UIPopupProfile::OnClose() {
    if (_type == eType::edit) {
        BackToPreviousView();
        return;
    }
    UIPopup::OnClose();
}

void UIPopupProfile::OnDestroying() {
    // Stops a visit that is still loading: its callbacks hold a token from this source and check
    // it before going on.
    visitCancel_.Cancel();
    UIPopup::OnDestroying();
}

void UIPopupProfile::OnClickedDone() {
    if (_type != eType::edit) {
        UIPopup::OnClose();
        return;
    }
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    const int album = me.using_album;
    const int title = me.using_entitle_id;
    // Normalised as in InitSelectedItems. Without it, a player with a stored 0 who changed nothing
    // would seem to have picked the default tag, and a request would go out.
    const int nameTag = me.using_name_tag != 0 ? me.using_name_tag : TableManager::DEFAULT_NAMETAG_ID;
    const int chosenTitle = Choice(eEditType::appellation);
    const int chosenFrame = Choice(eEditType::frame);
    const int chosenTag = Choice(eEditType::nameBox);
    // A choice of 0 takes the decoration off, and one that isn't owned falls back to what is worn.
    // Wearing title 5, picking unowned 9 sends 5, and clearing it sends 0.
    const int targetTitle =
        chosenTitle == 0 ? 0 : (Owns(eEditType::appellation, chosenTitle) ? chosenTitle : title);
    const int targetFrame =
        chosenFrame == 0 ? 0 : (Owns(eEditType::frame, chosenFrame) ? chosenFrame : album);
    // There is no case for 0 here, because OnClickedSlot doesn't let a name tag be cleared.
    const int targetTag = Owns(eEditType::nameBox, chosenTag) ? chosenTag : nameTag;
    engine::Log::Debug(kTag, TextFormat::Format(
                                 "selected profiel itme info : {0}, {1} / {2}, {3} / {4}, {5}",
                                 {album, targetFrame, title, targetTitle, nameTag, targetTag}));
    if (targetFrame == album && targetTitle == title && targetTag == nameTag) {
        BackToPreviousView();
        return;
    }
    engine::Ref<UIPopupProfile> self(this);
    // The targets are captured by value, so the reply records exactly what was sent, even if the
    // choices have moved on or the popup has closed.
    NetworkManager::Instance().RequestPostProfile(
        targetFrame, targetTitle, targetTag,
        [self, targetFrame, targetTitle, targetTag](const ParameterArray&) {
            PlayerData& account = *DataManager::Instance().m_cMyInfo;
            account.using_album = targetFrame;
            account.using_entitle_id = targetTitle;
            account.using_name_tag = targetTag;
            // The account is updated whether or not the popup still exists. The popup's own copy
            // must be changed before BackToPreviousView, which redraws the info view.
            if (UIPopupProfile* popup = self.Get()) {
                UserProfile& shown = popup->_profileData.user_profile_data;
                shown.using_album = targetFrame;
                shown.using_entitle_id = targetTitle;
                shown.using_name_tag = targetTag;
                popup->BackToPreviousView();
            }
            UpdateTopBar();
        });
}

void UIPopupProfile::OnClickedChangeNickname() {
    // Captures nothing of the popup, so the notice can run it on confirm even if the profile is
    // gone by then.
    const auto open = [] {
        constexpr int kChangeNickname = 1;  // UIPopupNicknameSetting::eOpenType::CHANGE_NICKNAME
        UIManager::Instance().AddPopup(eUIPopup::UIPopupNicknameSetting,
                                       Utils::ToParameter(kChangeNickname), false);
    };
    // Once the initial nickname is marked as set, the change popup opens directly; until then the
    // notice about the free change comes first.
    if (Utils::ConvertYN(DataManager::Instance().m_cMyInfo->initial_nick_set_yn)) {
        open();
        return;
    }
    UIManager::Instance().SetCommonNoticePopup(Text("common_noti"),
                                               Text("txt_free_nickname_change"),
                                               Text("common_confirm"), open);
}

void UIPopupProfile::OnClickedChangeIntroduction() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupIntroductionSetting, {}, false);
}

void UIPopupProfile::OnClickedChangeNation() {
    constexpr int kProfileNation = 0;  // UIPopupNationSelectList::eType::profile
    UIManager::Instance().AddPopup(eUIPopup::UIPopupNationSelectList,
                                   Utils::ToParameter(kProfileNation), false);
}

void UIPopupProfile::OnClickedSetting() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupConfiguration, {}, false);
}

void UIPopupProfile::OnClickedWearSet() {
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDressRoom),
                                        Utils::ToParameter(eUIPage::UIMainLobby), false);
}

void UIPopupProfile::OnClickedVipInfo() {
    if (_isMyProfile) {
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIVip), {}, false);
    }
}

// Loads in two steps, the owner's room and then the player's own page data, and moves only when
// both have arrived. The callbacks hold the owner's id and a token instead of the popup, so they
// never touch it after it closes.
void UIPopupProfile::OnClickVisitSpace() {
    const std::string owner = _profileData.vip_data.user_id;
    const CancellationToken token = visitCancel_.Token();
    NetworkManager::Instance().RequestMyspaceVisitRoom(owner, [owner, token](const ParameterArray& reply) {
        // The pointer form of any_cast gives null for a value of another type instead of throwing,
        // so an empty, short or unexpected reply ends at the check below.
        const bool* ok = reply.empty() ? nullptr : std::any_cast<bool>(&reply[0]);
        const auto* room =
            reply.size() > 1 ? std::any_cast<ServerResponseVisitRoomSpace>(&reply[1]) : nullptr;
        if (ok == nullptr || !*ok || room == nullptr || token.IsCancellationRequested()) {
            return;
        }
        // The second request finishes later, when pointers into this reply can no longer be relied
        // on, so the fields are copied into an object that the continuation shares.
        auto visited = std::make_shared<UIMyspacePageData::InteriorData>();
        visited->owner_id = room->user_id;
        visited->nick = room->nick;
        visited->is_friend = room->isFriend;
        visited->score = room->score;
        visited->placed_prop_list = room->placed_prop_list;
        // Bound to the popup: a visit whose popup has closed goes no further.
        NetworkManager::Instance().RequestMyspaceOwnPageData(token).Then(
            [owner, visited, token](const auto& own) {
                // Result is read only after a completed load. The token is checked again because
                // the popup may have closed during this second wait.
                if (!own.IsCompleted() || token.IsCancellationRequested()) {
                    return;
                }
                IContentsMove::Get().MoveContents(
                    eMoveContents::MyspaceVisitRoom,
                    Utils::ToParameter(owner, own.Result(),
                                       std::shared_ptr<UIMyspacePageData::InteriorData>(visited)));
            });
    });
}

// Sends the request, then records it in the local friend data so that lists and buttons can show
// it without a reload. The id and nickname are copied first, as the reply may come after the popup
// has closed.
void UIPopupProfile::OnClickAddFriend() {
    const std::string id = _profileData.vip_data.user_id;
    const std::string nickname = _profileData.user_profile_data.nickname;
    engine::Ref<UIPopupProfile> self(this);
    NetworkManager::Instance().RequestAddFriend(id, [self, nickname](const ParameterArray& reply) {
        // The value must be held as exactly a 64-bit integer; any_cast doesn't convert from a
        // narrower one.
        const auto* sent = reply.empty() ? nullptr : std::any_cast<std::int64_t>(&reply[0]);
        if (sent == nullptr) {
            return;  // no id of the request to record
        }
        UIManager::Instance().SetToastPopup(
            TextFormat::Format(Text("txt_addfriend"), {nickname}));
        DataManager& data = DataManager::Instance();
        if (auto network = data.serverFacebookFriendData.find(*sent);
            network != data.serverFacebookFriendData.end()) {
            network.value().status = FriendItemCellData::kRequestSent;
        }
        // The request as the friend list will show it: sent, lapsing after its hours.
        FriendItemCellData record;
        record.id = *sent;
        record.nickName = nickname;
        record.status = FriendItemCellData::kRequestSent;
        record.expireTIme = TimeManager::Instance().presentServerTime().AddHours(
            FriendItemCellData::kRequestLapseHours);
        // Replaces a record already held under this id. It is stored before RefreshPage, so the
        // redraw can take the waiting request into account.
        data.serverFriendData.insert_or_assign(*sent, std::move(record));
        if (UIPopupProfile* popup = self.Get()) {
            popup->RefreshPage();
        }
    });
}

void UIPopupProfile::OnClickAddFriend_pending() {
    UIManager::Instance().SetToastPopup(Text("friend_delete_errordes"));
}
