/*
 * Draws one player's row and carries out the actions tapped on it. UpdateData binds a record and,
 * for a new player id, runs SetData and then SetUserIcon; SetStatusUI and SlotTimeCheck share the
 * choice of the visible action part, the second deciding between the two heart parts. Each network
 * action keeps the record it was started for, because the row can be bound to another player
 * before the reply arrives. Its callback therefore updates that record and the DataManager stores
 * by id first, and touches the row's widgets only after checking that the row still exists.
 */
#include "social/FriendUserSlot.h"

#include <algorithm>
#include <string>

#include "analytics/FirebaseLogManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/build_config.h"
#include "engine/log.h"
#include "engine/render/image.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "social/UIFriend.h"
#include "tables/TableText.h"
#include "ui/CustomUISwapAnim.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetText;

// For widgets, which are shown or hidden through their owning object. References to game objects
// pick the overload below, and an unset reference is skipped by both.
template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (part) {
        part->Owner()->SetActive(shown);
    }
}

void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

// Only the collider is switched, so the button stays visible while it takes no touches.
void SetTouchable(const engine::Ref<CustomButton>& button, bool touchable) {
    if (button && button->m_Collider) {
        button->m_Collider->SetEnabled(touchable);
    }
}

// An id without an entry reads as "0", the same as a count of zero.
std::string Counted(const tsl::ordered_map<std::int64_t, int>& counts, std::int64_t id) {
    const auto found = counts.find(id);
    return found != counts.end() ? TextFormat::ToString(found->second, "N0") : "0";
}

DateTime Now() {
    return TimeManager::Instance().presentServerTime();
}

void PlayAnim(const engine::Ref<engine::GameObject>& anim) {
    if (!anim) {
        return;
    }
    // The object is made active before its animation is started.
    anim->SetActive(true);
    if (auto* swap = anim->GetComponent<CustomUISwapAnim>()) {
        swap->StartAnim();
    }
}

}  // namespace

void FriendUserSlot::Awake() {
    SetText(lbRequested, TableText::GetString("txt_friend_request"));
    const auto caption = [](const engine::Ref<CustomButton>& button, const char* key) {
        if (button) {
            if (auto* label = button->Owner()->GetComponentInChildren<engine::Label>(true)) {
                label->SetText(TableText::GetString(key));
            }
        }
    };
    caption(btnSendHeart, "txt_send_heart");
    caption(btnAccept, "common_accept");
    caption(btnSendRequest, "txt_friend_send");
    SetText(lbCollectCaption, TableText::GetString("txt_iapshop_wearproduct"));
    Show(objHeartRecv, false);
}

void FriendUserSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    userData = std::dynamic_pointer_cast<FriendItemCellData>(cellData);
    // userData is already replaced at this point, so the click handlers work on the newest record
    // even when the drawing is skipped for an unchanged id.
    if (!userData || userData->id == currID) {
        return;
    }
    currID = userData->id;
    SetData();
    SetUserIcon();
}

void FriendUserSlot::SetData() {
    const FriendItemCellData& record = *userData;
    Utils::SetNicknameLabel(lbNickname.Get(), record.nickName);
    SetText(lbLevel, TextFormat::Format("Level. {0}", {record.level}));
    SetText(lbCollectCount, TextFormat::ToString(record.collectCount, "N0"));
    // Must come before SlotTimeCheck: for a friend in the game it hides the request parts and
    // leaves the heart button and countdown to that call.
    SetStatusUI();
    shownLoginStep_.reset();  // a new row, or the same row with a new record
    SlotTimeCheck();
    Show(objSelect, record.isSelected);
    Show(objNew, record.status == FriendItemCellData::kRequestReceived || record.new_mark == "Y");
    if (userProfileCmp) {
        userProfileCmp->SetNationalFlag(record.profile_country_code);
    }
    // A social-network friend has no heart counters here, so the received-heart part is hidden and
    // the rest is skipped.
    if (record.isFacebookFriend) {
        Show(objHeartRecv, false);
        return;
    }
    const bool isFriend = record.status == FriendItemCellData::kFriend;
    Show(objHeartRecv, isFriend);
    if (!isFriend) {
        return;
    }
    const DataManager& data = DataManager::Instance();
    SetText(lbHeartRecvCnt, Counted(data.friendHeartRecvData, record.id));
    const auto daily = data.friendDailyHeartSentData.find(record.id);
    // A missing entry counts as not served, just like one stored as false.
    const bool served = daily != data.friendDailyHeartSentData.end() && daily->second;
    Show(objDailyHeartOn, served);
    Show(objDailyHeartOff, !served);
    SetHeartSentCntLabel();
}

void FriendUserSlot::SetUserIcon() {
    if (!userProfileCmp) {
        return;
    }
    const FriendItemCellData& record = *userData;
    // Only a player who has a profile set and is not a social-network friend is drawn as a model;
    // the others get the picture frame alone.
    if (record.userProfileSet && !record.isFacebookFriend) {
        // Drops a picture request made for the previous player, which has no use once a model is
        // shown.
        pictureRequest_.reset();
        Show(userProfileCmp->model, true);
        Show(userProfileCmp->texFrame, true);
        userProfileCmp->SetModel(&*record.userProfileSet);
        userProfileCmp->SetFrame(record.using_album);
        return;
    }
    Show(userProfileCmp->model, false);
    Show(userProfileCmp->texFrame, true);
    LoadNetworkPicture();
}

void FriendUserSlot::LoadNetworkPicture() {
    // A picture still on its way belongs to the row's last player.
    pictureRequest_.reset();
    if (PlatformManager::Instance().LoginTracking() == PlatformManager::eLoginTracking::limited) {
        return;
    }
    const std::string graph = engine::BuildConfig::GetString(kGraphUrlKey, "");
    const std::string id = userData->facebookID;
    // An empty id is refused separately, since all_of is true for an empty range. For example,
    // "1234" passes, while "12/4" and "" do not.
    const bool digits = !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return c >= '0' && c <= '9';
    });
    if (graph.empty() || !digits) {
        return;
    }
    pictureRequest_ = engine::WebRequest::Get(graph + "/" + id + "/picture?type=large");
    engine::Ref<FriendUserSlot> weak(this);
    pictureRequest_->SetOwner(weak);
    // The id is captured by value so the reply can be matched with the player shown by then. If
    // the row has moved from "12" to "34", the picture for "12" is dropped.
    pictureRequest_->SetCallback([weak, id](engine::WebRequest& done) {
        FriendUserSlot* live = weak.Get();
        if (live == nullptr || !live->userData || live->userData->facebookID != id ||
            !live->userProfileCmp) {
            return;
        }
        // A failed request, a status other than 200 and a body that does not decode all end as an
        // empty image, so one test below covers the three.
        engine::Image picture =
            done.Succeeded() && done.Status() == 200 ? engine::Image::DecodePng(done.Body()) : engine::Image{};
        if (picture.Empty()) {
            engine::Log::Warning("FriendUserSlot", "no network picture for a friend");
            return;
        }
        if (engine::Texture* frame = live->userProfileCmp->texFrame.Get()) {
            frame->SetImage(picture.ToTexture("network_picture_" + id));
        }
    });
    pictureRequest_->Send();
}

void FriendUserSlot::SetSelectState() {
    if (userData) {
        Show(objSelect, userData->isSelected);
    }
}

void FriendUserSlot::SetHeartSentCntLabel() {
    if (userData) {
        SetText(lbHeartSentCnt, Counted(DataManager::Instance().friendHeartSendData, userData->id));
    }
}

void FriendUserSlot::ShowNone() {
    Show(btnSendHeart, false);
    Show(objHeartRemain, false);
    Show(objRequested, false);
    Show(btnSendRequest, false);
    Show(btnAccept, false);
}

// Hiding all five parts first keeps them exclusive, whichever one was visible before.
void FriendUserSlot::ShowOnly(eSlotState state) {
    ShowNone();
    switch (state) {
        case eSlotState::CanSendHeart: Show(btnSendHeart, true); break;
        case eSlotState::HeartSendRemain: Show(objHeartRemain, true); break;
        case eSlotState::AlreadyRequested: Show(objRequested, true); break;
        case eSlotState::SendRequest: Show(btnSendRequest, true); break;
        case eSlotState::AcceptWaiting: Show(btnAccept, true); break;
    }
}

void FriendUserSlot::SetStatusUI() {
    if (!userData) {
        return;
    }
    switch (userData->status) {
        case FriendItemCellData::kRequestReceived:
            ShowOnly(eSlotState::AcceptWaiting);
            break;
        case FriendItemCellData::kRequestSent:
            ShowOnly(eSlotState::AlreadyRequested);
            // The label is shared with the social-network case below, which writes another text
            // into it, so the caption has to be set again here.
            SetText(lbRequested, TableText::GetString("txt_friend_request"));
            break;
        case FriendItemCellData::kFriend:
            if (userData->isFacebookFriend) {
                ShowOnly(eSlotState::AlreadyRequested);
                SetText(lbRequested, TableText::GetString("txt_friends_open"));
            } else {
                // The heart parts are left alone because SlotTimeCheck sets both of them from
                // isHeartSend. Calling ShowNone here would blank them until its next run.
                Show(objRequested, false);
                Show(btnSendRequest, false);
                Show(btnAccept, false);
            }
            break;
        case FriendItemCellData::kNoRelation:
            ShowOnly(eSlotState::SendRequest);
            break;
        // An unlisted status changes nothing, so the parts stay as they were.
        default:
            break;
    }
}

// Writes the parts of the row that change with time. It can run repeatedly: the login text is
// rewritten only when its step changes, while the countdowns are written on each call that reaches
// them.
void FriendUserSlot::SlotTimeCheck() {
    if (!userData) {
        return;
    }
    const FriendItemCellData& record = *userData;
    const DateTime now = Now();
    const std::int64_t loginStep = Utils::LastLoginTimeStep(record.loginTime);
    // An empty optional differs from every number, so the first call after the reset in SetData
    // writes the text. With step 5 stored, further calls leave it alone until the step becomes
    // another number.
    if (shownLoginStep_ != loginStep) {
        SetText(lbLoginTime, Utils::LastLoginTimeToStr(record.loginTime));
        shownLoginStep_ = loginStep;
    }
    // The countdown is written only while time is left, so FriendRemainText is not given a
    // negative number of seconds here.
    if (record.status == FriendItemCellData::kRequestReceived && now < record.expireTIme) {
        SetText(lbRequestRemain, FriendRemainText(record.expireTIme.SecondsSince(now)));
    }
    if (record.status != FriendItemCellData::kFriend || record.isFacebookFriend) {
        return;
    }
    // Exactly one of the two heart parts is visible, chosen by whether a heart was already sent.
    Show(btnSendHeart, !record.isHeartSend);
    Show(objHeartRemain, record.isHeartSend);
    if (record.isHeartSend) {
        // Counts down to the next midnight of the server time. At 22:30:00 the next date begins in
        // 5400 seconds.
        SetText(lbHeartRemain, FriendRemainText(now.Date().AddDays(1).SecondsSince(now)));
    }
}

void FriendUserSlot::OnClickSlot() {
    if (!userData) {
        return;
    }
    if (auto* page = UIManager::Instance().GetCurrentPageInstance<UIFriend>()) {
        page->SetSelectedUI(userData->m_Index);
    }
    // The page call above runs code outside this class, so the record is tested again before its
    // callback is used.
    if (userData && userData->onClickCell) {
        userData->onClickCell();
    }
}

void FriendUserSlot::OnClickHeartSend() {
    if (!userData) {
        return;
    }
    // The button takes no touches until the callback turns it on again, so a second tap cannot
    // send another heart meanwhile.
    SetTouchable(btnSendHeart, false);
    engine::Ref<FriendUserSlot> self(this);
    // Sharing ownership keeps the record alive for the callback even if the row is bound to
    // another one.
    const std::shared_ptr<FriendItemCellData> shown = userData;
    NetworkManager::Instance().RequestHeartSendToFriend(std::to_string(shown->id), [self, shown] {
        DataManager& data = DataManager::Instance();
        if (auto stored = data.serverFriendData.find(shown->id);
            stored != data.serverFriendData.end()) {
            // The store holds its own record, separate from the one shown, so both are updated. In
            // an ordered_map, an iterator's second is read-only and value() gives the writable
            // reference.
            stored.value().lastHeartSendTime = Now();
            stored.value().isHeartSend = true;
        }
        shown->isHeartSend = true;
        shown->lastHeartSendTime = Now();
        // A player without an entry starts at 0 here, so the first heart makes it 1.
        ++data.friendHeartSendData[shown->id];
        FirebaseLogManager::Instance().OnSocialFriendSendHearts(1);
        FriendUserSlot* slot = self.Get();
        if (slot == nullptr) {
            return;
        }
        // Done even if the row now shows someone else, because the button belongs to the row and
        // would otherwise stay locked for the next player.
        SetTouchable(slot->btnSendHeart, true);
        // The redraw and the animation belong to this record only. SlotTimeCheck comes after the
        // flag was set, so it swaps the button for the countdown.
        if (slot->userData == shown) {
            slot->SetHeartSentCntLabel();
            slot->SlotTimeCheck();
            PlayAnim(slot->heartAnim);
        }
    });
}

void FriendUserSlot::OnClickSendRequest() {
    // The limit check comes last, so it runs only when there is a record to send for.
    if (!userData || UIFriend::RefuseAtFriendLimit()) {
        return;
    }
    SetTouchable(btnSendRequest, false);
    engine::Ref<FriendUserSlot> self(this);
    const std::shared_ptr<FriendItemCellData> shown = userData;
    NetworkManager::Instance().RequestAddFriend(shown->id, [self, shown](const ParameterArray&) {
        DataManager& data = DataManager::Instance();
        shown->status = FriendItemCellData::kRequestSent;
        // A player can be in the social-network store, the friend store or both, so each is looked
        // up separately.
        if (auto network = data.serverFacebookFriendData.find(shown->id);
            network != data.serverFacebookFriendData.end()) {
            network.value().status = FriendItemCellData::kRequestSent;
        }
        if (auto stored = data.serverFriendData.find(shown->id);
            stored != data.serverFriendData.end()) {
            stored.value().status = FriendItemCellData::kRequestSent;
        } else {
            // The expiry is set on the shown record before the copy is made, so both carry the
            // same time.
            shown->expireTIme = Now().AddHours(FriendItemCellData::kRequestLapseHours);
            FriendItemCellData copy(*shown);
            // The stored copy counts as an ordinary request, not as a social-network entry, and it
            // drops the click callback that was meant for the displayed record.
            copy.isFacebookFriend = false;
            copy.onClickCell = nullptr;
            data.serverFriendData.insert_or_assign(shown->id, std::move(copy));
        }
        if (FriendUserSlot* slot = self.Get()) {
            SetTouchable(slot->btnSendRequest, true);
            PlayAnim(slot->acceptAnim);
        }
    });
}

void FriendUserSlot::OnClickAcceptRequest() {
    if (!userData || UIFriend::RefuseAtFriendLimit()) {
        return;
    }
    engine::Ref<FriendUserSlot> self(this);
    const std::shared_ptr<FriendItemCellData> shown = userData;
    NetworkManager::Instance().RequestSetFriend(
        shown->id, FriendItemCellData::kAccept, [self, shown](const ParameterArray&) {
            DataManager& data = DataManager::Instance();
            if (auto stored = data.serverFriendData.find(shown->id);
                stored != data.serverFriendData.end()) {
                stored.value().status = FriendItemCellData::kFriend;
            }
            // A social-network friend's row stays where it is and only its action part is redrawn.
            // For other players the page itself is refreshed below.
            if (shown->isFacebookFriend) {
                if (auto network = data.serverFacebookFriendData.find(shown->id);
                    network != data.serverFacebookFriendData.end()) {
                    network.value().status = FriendItemCellData::kFriend;
                }
                shown->status = FriendItemCellData::kFriend;
                if (FriendUserSlot* slot = self.Get(); slot != nullptr && slot->userData == shown) {
                    slot->SetStatusUI();
                }
                return;
            }
            // The page is refreshed after the store was changed, so the new status is already
            // there. If another page is current, nothing is drawn.
            if (auto* page = UIManager::Instance().GetCurrentPageInstance<UIFriend>()) {
                page->RefreshReuseGrid();
                page->InitSelectActiveUI();
            }
        });
}
