/*
 * Runs the page for visiting a room, with its menu, like button and friend request. SetData reads
 * the parameters and sets the buttons from data already held, then calls Init, which loads the
 * owner's room and fills in the score, name and props when the load completes. The button handlers
 * send requests for ownerId, so SetData has to come first, and replies that use the page check
 * that it still exists. Likes are kept in the interior record held by DataManager: OnLiked changes
 * it, and the like button and counter are redrawn from it.
 */
#include "room/UIMyspaceVisitRoom.h"

#include <algorithm>
#include <charconv>

#include <boost/json.hpp>

#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/answers/RecvGetProfile.h"
#include "player/state/social/FriendItemCellData.h"
#include "tables/CommonConstants.h"
#include "tables/TableText.h"
#include "ui/IContentsMove.h"
#include "ui/ITopBar.h"
#include "ui/LoadingManager.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIManager.h"

namespace {

// Labels that are not set are skipped, so a layout may leave some out.
void SetAll(const std::vector<engine::Ref<engine::Label>>& labels, const std::string& text) {
    for (const auto& label : labels) {
        if (label) {
            label->SetText(text);
        }
    }
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Can be null, so each caller checks it. The returned pointer also keeps the record alive while it
// is being read.
std::shared_ptr<ServerMyspaceInteriorData> OwnInterior() {
    return DataManager::Instance().serverMyspaceInteriorData;
}

}  // namespace

// Fetches a profile and calls done even if the request fails, so a chain of steps can go on
// without one. A reply that holds no profile gives an empty one; a failure gives one with only the
// user id filled in.
void LoadProfileOrDefault(const std::string& userId,
                          std::function<void(const RecvGetProfile&)> done) {
    // Both callbacks share this one function, and whichever runs it sets it to null afterwards.
    // That makes a second call do nothing and releases whatever done had captured.
    auto once = std::make_shared<std::function<void(const RecvGetProfile&)>>(std::move(done));
    NetworkManager::Instance().RequestGetProfile(
        userId,
        [once](const ParameterArray& reply) {
            const auto* profile = UIParam::Get<RecvGetProfile>(reply, 0);
            if (*once) {
                (*once)(profile != nullptr ? *profile : RecvGetProfile{});
                *once = nullptr;
            }
        },
        [once, userId] {
            if (*once) {
                RecvGetProfile fallback;
                // Lets the receiver still tell whose profile it was meant to be.
                fallback.user_profile_data.user_id = userId;
                (*once)(fallback);
                *once = nullptr;
            }
        });
}

void UIMyspaceVisitRoom::OnStart() {
    SoundManager::Instance().PlayBGM(eSoundID::bgm_lobby_bgm_01, true);
}

// Expects the owner's id, the player's own space and the visited room's data, in that order. Each
// may be missing: the id then becomes empty and the others null.
void UIMyspaceVisitRoom::SetData(const ParameterArray& param) {
    const auto* owner = UIParam::Get<std::string>(param, 0);
    const auto* mine = UIParam::Get<std::shared_ptr<OwnSpace>>(param, 1);
    const auto* visited = UIParam::Get<std::shared_ptr<InteriorData>>(param, 2);
    ownerId = owner != nullptr ? *owner : std::string();
    _mydata = mine != nullptr ? *mine : nullptr;
    Show(closedMenuRoot, true);
    Show(openedMenuRoot, false);
    SetAll(profileLabels, Text("txt_btn_profile"));
    SetAll(addFriendLabels, Text("txt_btn_addfriend"));
    SetAll(guestbookLabels, Text("txt_btn_guestbook"));
    SetAll(likeNameLabels, Text("txt_btn_like"));
    DataManager& data = DataManager::Instance();
    std::int64_t ownerNumber = 0;
    const auto [end, error] =
        std::from_chars(ownerId.data(), ownerId.data() + ownerId.size(), ownerNumber);
    // The whole id must read as a number. For "42a" the parse stops before the letter, so end is
    // not the end of the text and the owner is not looked up; an empty or too large id fails
    // through error. The lookup comes last so that it never uses a half-read number.
    const bool networkFriend = error == std::errc() && end == ownerId.data() + ownerId.size() &&
                               data.serverFacebookFriendData.contains(ownerNumber);
    Show(addFriendInactiveRoot, networkFriend);
    Show(addFriendActiveRoot, !networkFriend);
    // Without the player's own info the room is treated as someone else's.
    const bool mySpace = data.m_cMyInfo && ownerId == data.m_cMyInfo->user_id;
    Show(myMenuRoot, mySpace);
    Show(otherMenuRoot, !mySpace);
    // A first setting from what is known now; Init sets the button again once the room has loaded.
    SetLikeButton(LikeExhausted());
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(eHUDState::BOTH_BACK_HOME_BTN);
    }
    Init(_mydata, visited != nullptr ? *visited : nullptr);
}

// Puts up the loading screen under the object's name, then starts the load. The same name must be
// used to dismiss it.
void UIMyspaceVisitRoom::Init(std::shared_ptr<OwnSpace> mydata,
                              std::shared_ptr<InteriorData> ownerPageData) {
    LoadingManager::Instance().Show(Owner()->Name(), 10.0f);
    _mydata = std::move(mydata);
    // A missing record is replaced by an empty one, so the load below always has an object to work
    // on.
    _ownerPageData = ownerPageData ? std::move(ownerPageData) : std::make_shared<InteriorData>();
    engine::Ref<UIMyspaceVisitRoom> self(this);
    // Copied because the callbacks may run after the page is gone, when its name can no longer be
    // asked for.
    const std::string key = Owner()->Name();
    _ownerPageData->LoadData(_loadCancel.Token()).Then([self, key](const AsyncTask<Unit>& load) {
        UIMyspaceVisitRoom* page = self.Get();
        // A load that was cancelled or failed must not write into the labels, and neither may one
        // that outlives the page.
        if (page == nullptr || !load.IsCompleted()) {
            return;
        }
        if (page->scoreLabel) {
            page->scoreLabel->SetText(std::to_string(page->_ownerPageData->score));
        }
        if (page->nicknameLabel) {
            // The owner's name as typed, never read as markup.
            page->nicknameLabel->SetMarkup(false);
            page->nicknameLabel->SetText(page->_ownerPageData->nick);
        }
        page->RefreshLikeCount();
        page->SetLikeButton(page->LikeExhausted());
        if (UIMyspaceSpaceWidget* room = page->space.Get()) {
            // The loading screen stays up until the room widget reports that it is ready. The
            // callback holds only the key, so it does not depend on the page. With no room widget
            // there is nothing to wait for, and the screen goes at once.
            room->InitToPlayMode(page->_ownerPageData->placed_prop_list,
                                 [key] { LoadingManager::Instance().Dismiss(key); });
        } else {
            LoadingManager::Instance().Dismiss(key);
        }
    });
}

// True when another like cannot be given, either because the day's count has reached the limit or
// because this owner is already in the list. With a limit of 5 and 2 used, the button is still
// exhausted for an owner liked before. Without a record nothing counts as used.
bool UIMyspaceVisitRoom::LikeExhausted() const {
    const auto interior = OwnInterior();
    if (!interior) {
        return false;
    }
    const std::vector<std::string> liked = interior->GetVoteDestArr();
    return interior->vote_daily_cnt >= CommonConstants::max_like_cnt ||
           std::find(liked.begin(), liked.end(), ownerId) != liked.end();
}

// Shows one of the two roots and hides the other, so they never appear together.
void UIMyspaceVisitRoom::SetLikeButton(bool exhausted) {
    Show(likeInactiveRoot, exhausted);
    Show(likeActiveRoot, !exhausted);
}

void UIMyspaceVisitRoom::RefreshLikeCount() {
    const auto interior = OwnInterior();
    const int used = interior ? interior->vote_daily_cnt : 0;
    // With 3 likes used and a limit of 10 this reads "3/10"; a missing record counts as 0.
    SetAll(likeCountLabels, TextFormat::Format("{0}/{1}", {used, CommonConstants::max_like_cnt}));
}

void UIMyspaceVisitRoom::OnClickMenuBtn() {
    // The state is read from the object itself, so there is no separate flag to keep in step. An
    // unset root reads as closed.
    const bool open = !(openedMenuRoot && openedMenuRoot->ActiveSelf());
    Show(openedMenuRoot, open);
    Show(closedMenuRoot, !open);
}

void UIMyspaceVisitRoom::OnClickOwnerProfileBtn() {
    // Captures nothing from the page, so the popup opens even if the page has closed before the
    // reply.
    NetworkManager::Instance().RequestGetProfile(ownerId, [](const ParameterArray& reply) {
        if (reply.empty()) {
            return;
        }
        constexpr int kProfileInfoView = 0;
        UIManager::Instance().AddPopup(eUIPopup::UIPopupProfile,
                                       Utils::ToParameter(reply[0], kProfileInfoView), true);
    });
}

// The button changes only when the reply carries an id. Any other reply leaves the page as it was,
// and the player can try again.
void UIMyspaceVisitRoom::OnClickAddFriendBtn() {
    engine::Ref<UIMyspaceVisitRoom> self(this);
    NetworkManager::Instance().RequestAddFriend(ownerId, [self](const ParameterArray& reply) {
        const auto* sent = UIParam::Get<std::int64_t>(reply, 0);
        UIMyspaceVisitRoom* page = self.Get();
        if (sent == nullptr || page == nullptr) {
            return;
        }
        if (page->addFriendPendingLabel) {
            page->addFriendPendingLabel->SetText(Text("txt_friend_request"));
        }
        // Swaps the buttons at once, so the same request is not offered twice while the page is
        // open.
        Show(page->addFriendInactiveRoot, true);
        Show(page->addFriendActiveRoot, false);
        const std::string nick = page->_ownerPageData ? page->_ownerPageData->nick : std::string();
        UIManager::Instance().SetToastPopup(TextFormat::Format(Text("txt_addfriend"), {nick}));
        // Stores the request in the local friend data, so other screens that read it can see it
        // without a new fetch.
        RecordFriendRequest(*sent, nick);
    });
}

void UIMyspaceVisitRoom::OnClickGuestBookBtn() {
    NetworkManager::Instance().RequestMyspaceGuestbook(ownerId, [](const ParameterArray& reply) {
        const bool* ok = UIParam::Get<bool>(reply, 0);
        // The guestbook data is the second item, so its presence is checked before reply[1] is
        // read below.
        if (ok == nullptr || !*ok || reply.size() < 2) {
            return;
        }
        IContentsMove::Get().EnterContents(eContentsType::MyspaceGuestbook, ParameterArray{reply[1]});
    });
}

void UIMyspaceVisitRoom::OnClickLikeBtn() {
    engine::Ref<UIMyspaceVisitRoom> self(this);
    NetworkManager::Instance().RequestMyspaceVote(ownerId, [self](const ParameterArray& reply) {
        UIMyspaceVisitRoom* page = self.Get();
        const bool* ok = UIParam::Get<bool>(reply, 0);
        if (page == nullptr || ok == nullptr) {
            return;
        }
        // Success is handled in OnLiked. Below this point only code 40006 brings up a message;
        // other refusals pass silently.
        if (*ok) {
            page->OnLiked();
            return;
        }
        const int* code = UIParam::Get<int>(reply, 1);
        if (code == nullptr || *code != 40006) {
            return;
        }
        const auto interior = OwnInterior();
        const std::vector<std::string> liked =
            interior ? interior->GetVoteDestArr() : std::vector<std::string>{};
        // The one code leads to either message, so the player's own list decides which: an owner
        // already in it means a repeated like, otherwise the day's likes are used up.
        const bool duplicated = std::find(liked.begin(), liked.end(), page->ownerId) != liked.end();
        UIManager::Instance().SetToastPopup(
            Text(duplicated ? "txt_liketospace_duplicated" : "msg_liketospacenotenoughtoday"));
    });
}

// Brings the local record up to date after an accepted like, without asking the server for it
// again. The count, time and list change together, because LikeExhausted reads both the count and
// the list.
void UIMyspaceVisitRoom::OnLiked() {
    Show(likeActiveRoot, false);
    Show(likeInactiveRoot, true);
    DataManager& data = DataManager::Instance();
    if (!data.serverMyspaceInteriorData) {
        data.serverMyspaceInteriorData = std::make_shared<ServerMyspaceInteriorData>();
    }
    ServerMyspaceInteriorData& interior = *data.serverMyspaceInteriorData;
    interior.vote_daily_cnt += 1;
    interior.vote_daily_recent = TimeManager::Instance().presentServerTime().ToString();
    interior.vote_dest_data = AppendVoteDest(interior.vote_dest_data, ownerId);
    if (_mydata) {
        // The player's own space must point at the same record, above all when it was created just
        // now; otherwise it would keep the old one.
        _mydata->interior_data = data.serverMyspaceInteriorData;
    }
    RefreshLikeCount();
    // Must follow the changes above, as it reads them back: the owner is now in the list, so the
    // button stays inactive.
    SetLikeButton(LikeExhausted());
}

// Returns the old list with ownerId added at the end. An empty text does not parse and yields no
// pieces, so adding 34 gives [34]. The list [007,12] is not valid JSON because of the leading
// zero; it is split by hand and becomes ["007",12,34].
std::string UIMyspaceVisitRoom::AppendVoteDest(const std::string& old, const std::string& ownerId) {
    // A list that reads as JSON keeps its ids as the list's reader reads them: split by hand, an
    // id with an escape in it ("\\", "\u0041") was written back with its escape escaped again,
    // and read back as another id, so a like given today was lost. Only a list that does not
    // read is split at its brackets, commas and quotes.
    std::vector<std::string> pieces;
    boost::system::error_code error;
    // This form reports bad input through error instead of throwing, which lets the split below
    // take over.
    const boost::json::value parsed = boost::json::parse(old, error);
    if (!error && parsed.is_array()) {
        // A temporary record is used only to borrow its list reader, so ids are read here exactly
        // as LikeExhausted reads them.
        ServerMyspaceInteriorData record;
        record.vote_dest_data = old;
        pieces = record.GetVoteDestArr();
    } else {
        std::string piece;
        for (const char c : old) {
            if (c == '[' || c == ']' || c == ',' || c == '"') {
                // Neighbouring marks such as a quote and a comma leave an empty piece between
                // them, which is dropped.
                if (!piece.empty()) {
                    pieces.push_back(piece);
                }
                piece.clear();
            } else {
                piece += c;
            }
        }
        // Catches a last id that no closing bracket or quote follows, as in a list that was cut
        // off.
        if (!piece.empty()) {
            pieces.push_back(piece);
        }
    }
    pieces.push_back(ownerId);
    // An id that reads back as a whole number is written bare, as the client always has; any
    // other (a letter, a leading zero, too many digits) as a JSON text, so one odd id from the
    // server cannot make the whole list unreadable and lose every like.
    std::string joined = "[";
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string& id = pieces[i];
        // Eighteen digits always fit a signed 64-bit integer, whose largest value has nineteen.
        // The id "0" stays bare, while "007" is quoted to keep its zeros.
        const bool digits = !id.empty() && id.size() <= 18 && (id[0] != '0' || id.size() == 1) &&
                            id.find_first_not_of("0123456789") == std::string::npos;
        joined += (i == 0 ? "" : ",") +
                  (digits ? id : boost::json::serialize(boost::json::value(id)));
    }
    return joined + "]";
}

// Leads to the capture page in three steps: the player confirms, the owner's profile is fetched,
// then the player's own. Each step can outlast the page, so each callback checks it again.
void UIMyspaceVisitRoom::OnClickMoveToCaptureBtn() {
    engine::Ref<UIMyspaceVisitRoom> self(this);
    UIManager::Instance().SetCommonConfirmPopup(
        Text("txt_capture"), Text("txt_movetocapture_fromspace_msg"), [self] {
            if (!self) {
                return;
            }
            // The defaulting fetch is used so that a failed profile request does not stop the move
            // to the capture page.
            LoadProfileOrDefault(self->ownerId, [self](const RecvGetProfile& owner) {
                if (!self) {
                    return;
                }
                // The owner's profile is captured by copy, since the reference is good only during
                // this callback. The player's own profile is waited for, but the argument is not
                // used here.
                DataManager::Instance().GetMyProfile([self, owner](const RecvGetProfile*) {
                    UIMyspaceVisitRoom* page = self.Get();
                    if (page == nullptr || !page->_ownerPageData) {
                        return;
                    }
                    // The capture page gets the owner's id, the owner's profile and the room data
                    // in this order. The room data is shared, not loaded again.
                    ParameterArray param{page->_ownerPageData->owner_id, owner,
                                         page->_ownerPageData};
                    UIManager::Instance().AddUIBaseInfo(
                        UIBaseInfo::Make(eUIPage::UICaptureMyspace, false, param), param, false);
                });
            });
        });
}

void UIMyspaceVisitRoom::OnClose() {
    UIPage::OnClose();
    SoundManager::Instance().PlayBGM(eSoundID::bgm_lobby_bgm_01, true);
}

// Marks a friend request as sent. A person already among the network friends only has their status
// changed; anyone else gets an entry in the ordinary friend data.
void RecordFriendRequest(std::int64_t id, const std::string& nick) {
    DataManager& data = DataManager::Instance();
    if (auto network = data.serverFacebookFriendData.find(id);
        network != data.serverFacebookFriendData.end()) {
        // Changes the entry in the map itself, keeping its other fields, and returns so that the
        // person is not listed twice.
        network.value().status = FriendItemCellData::kRequestSent;
        return;
    }
    FriendItemCellData record;
    record.id = id;
    record.nickName = nick;
    record.status = FriendItemCellData::kRequestSent;
    // Counted from the server's time rather than the device's clock, which the player can change.
    record.expireTIme = TimeManager::Instance().presentServerTime().AddHours(
        FriendItemCellData::kRequestLapseHours);
    // Replaces an entry with the same id, so sending a request again starts its lapse time afresh.
    data.serverFriendData.insert_or_assign(id, std::move(record));
}
