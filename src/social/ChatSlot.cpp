/*
 * Binds a recycled list widget to a chat row, draws it as the player's own line or another's, and
 * runs the menu of the latter. UpdateData stores the row first, and the drawing and most handlers
 * then read it through cell_. A first tap on translate goes to the chat page, OnRecevedTranslate
 * switches the translation on, and RefreshChatMsg draws whichever text is chosen. Friend requests
 * are checked against the local friend data first and recorded there on the reply. CalcHeight is
 * static and measures with a hidden label, so it needs no bound row.
 */
#include "social/ChatSlot.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <boost/describe/enum_from_string.hpp>

#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/build_config.h"
#include "engine/platform/platform.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/state/social/FriendItemCellData.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

constexpr int kMaxFriends = 200;
constexpr int kMasterMember = 1;
constexpr double kRequestHours = 5.0;
// The support address of the settings' help mail, which a report goes to as well.
constexpr const char* kSupportAddressKey = "support_address";
constexpr const char* kDefaultSupportAddress = "help@runway.example";

using UIRefs::SetShown;

void Toast(const char* key) { UIManager::Instance().SetToastPopup(Text(key)); }

// Accepts the text only if all of it is one number that fits 64 bits: "42" gives 42, while an
// empty text, "42x", "+42" or a number out of range gives nullopt.
std::optional<std::int64_t> DecimalId(const std::string& text) {
    std::int64_t id = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, id);
    if (text.empty() || error != std::errc() || at != end) {
        return std::nullopt;
    }
    return id;
}

UserProfileCmp::WearDic LookOf(const UIChat::ProfileData& profile) {
    UserProfileCmp::WearDic look;
    for (const auto& [name, wear] : profile.wear_ids) {
        eWearType slot{};
        // A name that matches no eWearType is skipped, and the rest of the look is still built.
        if (boost::describe::enum_from_string(name.c_str(), slot)) {
            look.insert_or_assign(slot, wear);
        }
    }
    return look;
}

}  // namespace

void ChatSlot::Awake() {
    if (lbMyNickname) lbMyNickname->SetText(Text("chat_self"));
    if (lbProfileView) lbProfileView->SetText(Text("chat_check"));
    if (lbDeclare) lbDeclare->SetText(Text("chat_report"));
    if (lbChat) lbChat->SetText("msg");
}

int ChatSlot::CalcHeight(const engine::Label* label, const std::string& text, int outArea,
                         int minHeight, int& labelHeight) {
    if (label == nullptr) {
        labelHeight = 0;
        return minHeight;
    }
    // A scratch label of the template's look wraps the text as the row's label will.
    static engine::Ref<engine::Label> kept;
    // One label serves all calls and is made anew whenever the Ref holds none.
    if (!kept) {
        engine::GameObject* measure = engine::GameObject::Create("ChatSlotMeasure");
        // Only measured, never shown.
        measure->SetActive(false);
        kept = measure->AddComponent<engine::Label>();
    }
    engine::Label* scratch = kept.Get();
    // The scratch label still has the setup of the last call, so font size, spacing and width are
    // set again before the text that wraps by them.
    scratch->SetFontSize(label->FontSize());
    scratch->SetSpacingY(label->SpacingY());
    scratch->SetOverflow(engine::Label::Overflow::ResizeHeight);
    scratch->SetSize({label->Size().x, static_cast<float>(label->FontSize())});
    scratch->SetText(text);
    // An empty text counts as one line, so it still gets the height of a line.
    const int lines = std::max(1, scratch->LineCount());
    labelHeight = static_cast<int>(static_cast<float>(lines) *
                                   (static_cast<float>(label->FontSize()) + label->SpacingY()));
    // Three lines at font size 20 and spacing 4 make 3 * 24 = 72; with an outArea of 30 the row is
    // 102 high. One line makes 24 + 30 = 54, which a minHeight of 80 raises to 80.
    return std::max(outArea + labelHeight, minHeight);
}

bool ChatSlot::Mine() const {
    return cell_ && cell_->chatData.user_id == DataManager::Instance().m_cMyInfo->user_id;
}

void ChatSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell) {
        // With the row dropped, the handlers that test cell_ do nothing; the widget keeps its last
        // look until the next bind.
        cell_.reset();
        return;
    }
    // Rows are compared by pointer, so a change made inside the bound cell is not drawn by binding
    // it again. That is why the translation handlers call RefreshChatMsg themselves.
    if (cell_ && cell_ == cell) {
        return;  // the same row again keeps its menu and translation switch
    }
    cell_ = std::move(cell);
    if (auto* widget = Owner()->GetComponent<engine::Widget>()) {
        // Only the height comes from the row; the width stays as the widget has it.
        widget->SetSize({widget->Size().x, static_cast<float>(cell_->cellSize)});
    }
    // Mine reads cell_, so it must run after the new row is stored.
    const bool mine = Mine();
    SetShown(objMy, mine);
    SetShown(objOther, !mine);
    // Cleared for both kinds of line: only ShowOther turns the mark on, and the widget may have
    // shown a master's line before.
    SetShown(objMaster, false);
    if (mine) {
        ShowMine();
    } else {
        ShowOther();
    }
}

void ChatSlot::ShowMine() {
    const UIChat::MsgData& msg = cell_->chatData.msg;
    const bool emoticon = msg.emoticon_id != 0;
    SetShown(objMyEmoticon, emoticon);
    // An emoticon wins over text: a message with both shows only the picture, and one with neither
    // shows no bubble.
    SetShown(objMyChat, !msg.text_msg.empty() && !emoticon);
    if (!emoticon) {
        if (lbMyMsg) {
            lbMyMsg->SetMarkup(false);
            lbMyMsg->SetText(msg.text_msg);
        }
    } else if (texMyEmoticon) {
        texMyEmoticon->SetImage(ResourceManager::Instance().GetChatEmoticon(msg.emoticon_id));
    }
}

void ChatSlot::ShowOther() {
    const UIChat::ChatData& frame = cell_->chatData;
    SetShown(objMenu, false);
    Utils::SetNicknameLabel(lbNickname.Get(), frame.profile.nickname);
    if (userProfileCmp) {
        // The look is a local, so the pointer given to Set is valid only during this call.
        const UserProfileCmp::WearDic look = LookOf(frame.profile);
        userProfileCmp->Set(&look, frame.profile.country_code, frame.profile.frame);
    }
    if (appellactionCmp) appellactionCmp->Set(frame.profile.appellation);
    if (texNickname) {
        texNickname->SetImage(
            ResourceManager::Instance().GetNameBox(frame.profile.namebox, eIconSize::middle));
    }
    const bool emoticon = frame.msg.emoticon_id != 0;
    SetShown(objEmoticon, emoticon);
    SetShown(objChat, !frame.msg.text_msg.empty() && !emoticon);
    // An emoticon line has no text to report: its report label is hidden here, and
    // OnClickedDeclare turns it away as well.
    if (lbDeclare) lbDeclare->Owner()->SetActive(!emoticon);
    if (emoticon) {
        if (texEmoticon) {
            texEmoticon->SetImage(ResourceManager::Instance().GetChatEmoticon(frame.msg.emoticon_id));
        }
    } else {
        // Drawn through the shared method, so a row whose translation was switched on comes back
        // translated after recycling.
        RefreshChatMsg();
    }
    SetShown(objMenuSlot2, emoticon);
    SetShown(objMenuSlot3, !emoticon);
    SetShown(objMaster, frame.profile.club_member_type == kMasterMember);
}

void ChatSlot::RefreshChatMsg() {
    if (!cell_ || !lbChat) {
        return;
    }
    engine::Label& label = *lbChat;
    // Another player's words: shown as typed, never read as markup.
    label.SetMarkup(false);
    if (cell_->enableTranslatedMsg) {
        // The row keeps its height: the translation is clamped to the original text's.
        label.SetOverflow(engine::Label::Overflow::Clamp);
        label.SetSize({label.Size().x, static_cast<float>(cell_->savedChatLabelHeight)});
        label.SetText(cell_->translatedMsg);
    } else {
        // The overflow mode is set in both branches, because the label may have been left clamped
        // by a translated row.
        label.SetOverflow(engine::Label::Overflow::ResizeHeight);
        label.SetText(cell_->chatData.msg.text_msg);
    }
}

void ChatSlot::OnClickedTranslate() {
    if (!cell_) {
        return;
    }
    // Once the row has a translation, a tap only flips between the two texts and sends no request.
    if (!cell_->translatedMsg.empty()) {
        cell_->enableTranslatedMsg = !cell_->enableTranslatedMsg;
        RefreshChatMsg();
        return;
    }
    if (auto* page = UIManager::Instance().GetCurrentPageInstance<UIChat>()) {
        page->SendTranslate(cell_);
    }
}

void ChatSlot::OnRecevedTranslate() {
    if (!cell_) {
        return;
    }
    // Only turns the switch on: translatedMsg must already be in the bound row, or the bubble
    // would show an empty text.
    cell_->enableTranslatedMsg = true;
    RefreshChatMsg();
}

void ChatSlot::OnClickedMenu() {
    if (!objMenu) {
        return;
    }
    const bool open = !objMenu->ActiveSelf();
    objMenu->SetActive(open);
    if (open && lbFriend) {
        // Reset at each opening, since an earlier request may have left its "sent" caption on this
        // label.
        lbFriend->SetText(Text("friend_add"));
    }
}

void ChatSlot::OnClickedProfile() {
    if (!cell_) {
        return;
    }
    // The id is the other client's: the request sends only a decimal account number.
    NetworkManager::Instance().RequestGetProfile(cell_->chatData.user_id,
                                                 [](const ParameterArray& got) {
                                                     // An empty reply opens no popup. The handler uses
                                                     // nothing of the widget, which may show another row
                                                     // by now.
                                                     if (got.empty()) {
                                                         return;
                                                     }
                                                     constexpr int kInfoView = 0;
                                                     UIManager::Instance().AddPopup(
                                                         eUIPopup::UIPopupProfile,
                                                         Utils::ToParameter(got[0], kInfoView),
                                                         false);
                                                 });
}

void ChatSlot::OnClickedAddFriend() {
    if (!cell_) {
        return;
    }
    const std::optional<std::int64_t> id = DecimalId(cell_->chatData.user_id);
    if (!id) {
        // A frame that names no player has no one to befriend: the button does nothing.
        return;
    }
    DataManager& data = DataManager::Instance();
    // The limit is tested before the lookup, so at 200 friends the player sees this message even
    // for someone already in the friend data.
    if (data.GetFriendCount() >= kMaxFriends) {
        Toast("server_error_16006");
        return;
    }
    const auto known = data.serverFriendData.find(*id);
    // Three outcomes: an unknown player is asked, one with a request still waiting gets a notice,
    // and any other known status gets the last toast.
    if (known == data.serverFriendData.end()) {
        engine::Ref<ChatSlot> self(this);
        // The id is copied for the reply, so the request is recorded for the player who was asked,
        // whatever row the widget shows by then.
        const std::int64_t asked = *id;
        NetworkManager::Instance().RequestAddFriend(asked, [self, asked](const ParameterArray&) {
            if (ChatSlot* slot = self.Get(); slot != nullptr && slot->lbFriend) {
                slot->lbFriend->SetText(Text("txt_friend_request"));
            }
            DataManager& store = DataManager::Instance();
            // A player found in the Facebook list is marked there and gets no entry in
            // serverFriendData.
            if (auto sns = store.serverFacebookFriendData.find(asked);
                sns != store.serverFacebookFriendData.end()) {
                sns.value().status = FriendItemCellData::kRequestSent;
                return;
            }
            // A sent request, as the friends page stores one: waiting until it lapses.
            FriendItemCellData sent;
            sent.id = asked;
            sent.status = FriendItemCellData::kRequestSent;
            // Counted from the server's time and not the device's clock: a request sent at 22:00
            // lapses at 03:00.
            sent.expireTIme = TimeManager::Instance().presentServerTime().AddHours(kRequestHours);
            // Replaces an entry that may have come in for this player while the request was under
            // way.
            store.serverFriendData.insert_or_assign(asked, std::move(sent));
        });
        return;
    }
    if (known->second.status == FriendItemCellData::kRequestSent) {
        if (lbFriend) lbFriend->SetText(Text("txt_friend_request"));
        Toast("friend_delete_errordes");
        return;
    }
    Toast("server_error_16002");
}

std::string ChatSlot::EscapeURL(const std::string& text) { return GameManager::EscapeURL(text); }

std::string ChatSlot::ReportLink(const UIChat::ChatData& frame, const std::string& roomName,
                                 const std::string& reporterId) {
    const std::string rule = "\n===============================\n";
    const std::string subject = Text("club_board_report_title") + " " + roomName;
    const std::string body = Text("txt_setting_bug_etc_email_uid") + ": " + reporterId + rule +
                             Text("club_board_report_time") + " " + frame.datetime + "\n" +
                             Text("club_board_report_msg") + " " + frame.msg.text_msg + "\n" +
                             Text("club_board_report_user") + " " + frame.profile.nickname + rule;
    const std::string address =
        engine::BuildConfig::GetString(kSupportAddressKey, kDefaultSupportAddress);
    // Subject and body are escaped one by one before they are joined. Unescaped, a message like
    // "a&b" would end the body at the "&", and the line breaks would not fit in a link.
    return "mailto:" + address + "?subject=" + EscapeURL(subject) +
           "&body=" + EscapeURL(body);
}

void ChatSlot::OnClickedDeclare() {
    auto* page = UIManager::Instance().GetCurrentPageInstance<UIChat>();
    if (page == nullptr || !cell_ || cell_->chatData.msg.emoticon_id != 0) {
        return;
    }
    const DataManager& data = DataManager::Instance();
    // Any room that is not a club is reported as "Lobby". The link carries the original text of
    // the line, even while its translation is shown.
    const std::string room =
        page->Type() == UIChat::eType::club ? data.serverClubData.detail.name : "Lobby";
    engine::Platform::Mail().OpenMailLink(
        ReportLink(cell_->chatData, room, data.m_cMyInfo->user_id));
}
