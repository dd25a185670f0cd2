/*
 * Edits two linked Y/N switches on local copies and sends them to the server when the popup
 * closes. SetData copies the account's flags, the click handlers change the copies and redraw
 * through SetMarks, and OnClose lends them to the account record while the request is made. Only
 * the reply writes them there for good and really closes the popup.
 */
#include "dressroom/deco/UIPopupDecoPermissionSetting.h"

#include <utility>

#include "dressroom/deco/DecoUi.h"
#include "core/Utils.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"

namespace {

using DecoUi::Say;
using DecoUi::Show;

}  // namespace

void UIPopupDecoPermissionSetting::SetData(const ParameterArray& /*param*/) {
    Say(titleLabel, Text("deco_permission_setting_title"));
    Say(descLabel, Text("deco_permission_setting_desc"));
    Say(subTitleLabel, Text("common_permission"));
    Say(allButtonLabel, Text("wardrobe_output_all"));
    Say(friendButtonLabel, Text("content_name_friend"));
    const PlayerData& account = *DataManager::Instance().m_cMyInfo;
    friendStyleLoad_ = account.friend_style_load_yn;
    styleLoad_ = account.style_load_yn;
    SetMarks();
}

void UIPopupDecoPermissionSetting::OnClickFriend() {
    // Reopening to friends does not bring back the wider choice: from Y for both, one tap gives N
    // for both, and a second gives Y for friends and N for everyone.
    if (Utils::ConvertYN(friendStyleLoad_)) {
        friendStyleLoad_ = 'N';
        styleLoad_ = 'N';
    } else {
        friendStyleLoad_ = 'Y';
    }
    SetMarks();
}

void UIPopupDecoPermissionSetting::OnClickAll() {
    // Closing to everyone leaves the friends' switch alone, so friends may keep access.
    if (Utils::ConvertYN(styleLoad_)) {
        styleLoad_ = 'N';
    } else {
        styleLoad_ = 'Y';
        friendStyleLoad_ = 'Y';
    }
    SetMarks();
}

void UIPopupDecoPermissionSetting::SetMarks() {
    const bool friends = Utils::ConvertYN(friendStyleLoad_);
    const bool all = Utils::ConvertYN(styleLoad_);
    Show(frActiveObj, friends);
    Show(frInActiveObj, !friends);
    Show(allActiveObj, all);
    Show(allInActiveObj, !all);
}

void UIPopupDecoPermissionSetting::OnClose() {
    // The request reads the account record as it is sent: the choice stands in it for the send
    // alone, and comes back with the server's yes.
    PlayerData& account = *DataManager::Instance().m_cMyInfo;
    // exchange puts the chosen flag in the record and returns the old one, kept for the restore
    // below.
    std::string keptFriend = std::exchange(account.friend_style_load_yn, friendStyleLoad_);
    std::string keptAll = std::exchange(account.style_load_yn, styleLoad_);
    engine::Ref<UIPopupDecoPermissionSetting> self(this);
    NetworkManager::Instance().RequestPostMagazinePermission(
        [self, friends = friendStyleLoad_, all = styleLoad_](const ParameterArray& /*reply*/) {
            // Uses the values captured at sending, not the switches, which may have been tapped
            // since. The record is updated even if the popup is gone.
            PlayerData& account = *DataManager::Instance().m_cMyInfo;
            account.friend_style_load_yn = friends;
            account.style_load_yn = all;
            if (UIPopupDecoPermissionSetting* live = self.Get()) {
                // The qualified call runs the base class's closing; a plain OnClose() would come
                // back to this override and send the request again.
                live->UIPopup::OnClose();
            }
        });
    account.friend_style_load_yn = std::move(keptFriend);
    account.style_load_yn = std::move(keptAll);
    // A refusal never calls back: the popup stays, and the next close sends again.
}
