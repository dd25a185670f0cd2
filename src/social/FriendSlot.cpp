/*
 * Fills the row from the record it is bound to and turns its buttons into friend requests to the
 * server. UpdateData stores the record and Init draws it; the click handlers read that same record
 * later and send a request only while one is bound. The row does not redraw itself after a reply:
 * the outcome goes to the popup that is current by then, or to DataManager. Deleting takes two
 * steps, with OnClickDelFriendList asking and OnClickConfirm sending.
 */
#include "social/FriendSlot.h"

#include <string>

#include "core/Utils.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "social/UIPopupFriendMain.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetShown;

}  // namespace

void FriendSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // A cell of another type gives null here, and the drawing is then skipped.
    itemdata = std::dynamic_pointer_cast<FriendItemCellData>(cellData);
    if (itemdata) {
        Init();
    }
}

void FriendSlot::Init() {
    Utils::SetNicknameLabel(lbNickname.Get(), itemdata->nickName);
    if (lbVipLevel) lbVipLevel->SetText(std::to_string(itemdata->viplevel));
    if (lbLevel) lbLevel->SetText(std::to_string(itemdata->level));
    const bool received = itemdata->status == FriendItemCellData::kRequestReceived;
    SetShown(objAddFriend, !received);
    SetShown(objAccept, received);
    SetShown(objRefuse, received);
    // The flag belongs to the row and not to the record, so it is applied again whenever a record
    // is drawn.
    SetShown(objDelete, isShowDeleteButton);
}

void FriendSlot::OnClickAddFriend() {
    if (!itemdata) {
        return;
    }
    NetworkManager::Instance().RequestAddFriend(itemdata->id, [](const ParameterArray& reply) {
        // The pointer form of any_cast gives null instead of throwing when the first value is not
        // a 64-bit integer.
        const auto* id = reply.empty() ? nullptr : std::any_cast<std::int64_t>(&reply[0]);
        auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupFriendAdd>();
        if (id != nullptr && popup != nullptr) {
            popup->DelAndRefreshFriendList(*id);
        }
    });
}

void FriendSlot::Answer(int acceptance) {
    if (!itemdata) {
        return;
    }
    // Copied out because the row may show another player, or be gone, when the reply comes.
    const std::int64_t id = itemdata->id;
    NetworkManager::Instance().RequestSetFriend(id, acceptance, [id, acceptance](const ParameterArray&) {
        if (auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupFriendAdd>()) {
            popup->SetAccetpFriend(id, acceptance);
        }
    });
}

void FriendSlot::OnClickAcceptFriend() {
    Answer(FriendItemCellData::kAccept);
}

void FriendSlot::OnClickDelFriend() {
    Answer(FriendItemCellData::kEnd);
}

void FriendSlot::OnClickDelFriendList() {
    // The popup can outlive the row, so its callback holds a reference that it tests first.
    engine::Ref<FriendSlot> self(this);
    UIManager::Instance().SetCommonSelectPopup(TableText::GetString("friend_delete_title"),
                                               TableText::GetString("friend_delete_des"), [self] {
                                                   if (FriendSlot* slot = self.Get()) {
                                                       slot->OnClickConfirm();
                                                   }
                                               });
}

void FriendSlot::OnClickConfirm() {
    if (!itemdata) {
        return;
    }
    NetworkManager::Instance().RequestSetFriendList(
        itemdata->id, FriendItemCellData::kEnd, [](const ParameterArray& reply) {
            const auto* id = reply.empty() ? nullptr : std::any_cast<std::int64_t>(&reply[0]);
            if (id == nullptr) {
                return;
            }
            // The player leaves the store before the popup is added, so a list built from the
            // store on opening is already up to date.
            DataManager::Instance().DeleteFriendData(*id);
            UIManager::Instance().AddPopup(eUIPopup::UIPopupFriendMain, {}, false);
        });
}

void FriendSlot::OnClickFriendInfo() {
    if (itemdata) {
        NetworkManager::Instance().RequestGetFriendProfile(itemdata->id, {});
    }
}

void FriendSlot::ShowDeleteBtn() {
    isShowDeleteButton = !isShowDeleteButton;
    SetShown(objDelete, isShowDeleteButton);
}

void FriendSlot::RemovePopup() {
    UIManager::Instance().RemovePopup();
}
