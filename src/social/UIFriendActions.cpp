// The friends page's actions: requests, search, social-network friends, hearts and room visits.

#include <boost/json.hpp>

#include "analytics/FirebaseLogManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "engine/unicode.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "player/state/room/MyspacePageData.h"
#include "player/state/room/MyspaceVisitData.h"
#include "social/FriendUserSlot.h"
#include "social/UIFriend.h"
#include "tables/TableText.h"
#include "ui/IContentsMove.h"
#include "ui/INewMarks.h"
#include "ui/UIManager.h"

namespace {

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

// Follows reply[index], then "msg", then the key, as in {"msg":{"friend_data":[...]}}. A short
// reply, another type or a missing key gives null instead of an exception. The result points into
// the reply, so it may be used only while the reply lives.
const boost::json::value* MsgKey(const ParameterArray& reply, size_t index, const char* key) {
    const auto* envelope = index < reply.size() ? std::any_cast<boost::json::value>(&reply[index])
                                                : nullptr;
    const boost::json::object* root = envelope != nullptr ? envelope->if_object() : nullptr;
    const boost::json::value* msg = root != nullptr ? root->if_contains("msg") : nullptr;
    const boost::json::object* body = msg != nullptr ? msg->if_object() : nullptr;
    return body != nullptr ? body->if_contains(key) : nullptr;
}

// The request takes a list; the set gives each id once, in ascending order.
std::vector<std::int64_t> Ids(const std::set<std::int64_t>& ids) {
    return {ids.begin(), ids.end()};
}

}  // namespace

// Both flags are cleared before the list is filled, because SetRightFriendData selects the first
// row through SetSelectedUI, which would otherwise look in the centre grid.
void UIFriend::BackToGameFriends() {
    isSearchOpen = false;
    isRequestOpen = false;
    Show(objGameTabOn, true);
    Show(objFacebookTabOn, false);
    SetState(eFriendUIState::RightFriendList);
    SetRightFriendData(true);
}

// Works as a toggle: a second click returns to the game friends. The selection is dropped both
// ways, so ids chosen earlier do not carry over into a newly opened list.
void UIFriend::OnClickFriendRequest() {
    currFriendData.reset();
    selectUserIdSet.clear();
    isSearchOpen = false;
    if (isRequestOpen) {
        BackToGameFriends();
        return;
    }
    isRequestOpen = true;
    SetState(eFriendUIState::FriendRequest);
    // The requests are already in the friend store, so opening them needs no server call.
    ShowRequests();
}

void UIFriend::OnClickRequestAccept() {
    // The empty selection is tested first, so a click with nothing chosen does not bring up the
    // limit notice.
    if (selectUserIdSet.empty() || RefuseAtFriendLimit()) {
        return;
    }
    engine::Ref<UIFriend> self(this);
    NetworkManager::Instance().RequestSetFriend(
        Ids(selectUserIdSet), FriendItemCellData::kAccept, [self](const ParameterArray& reply) {
            UIFriend* page = self.Get();
            if (page == nullptr) {
                return;
            }
            page->selectUserIdSet.clear();
            auto& store = DataManager::Instance().serverFriendData;
            if (const boost::json::value* list = MsgKey(reply, 1, "friend_data");
                list != nullptr && list->is_array()) {
                for (const boost::json::value& entry : list->get_array()) {
                    // The entry is read into a temporary record for its id and status alone. Only
                    // the status goes to the store, which leaves the stored record's other fields
                    // as they were; an id the store does not know is passed over.
                    const FriendItemCellData changed(entry);
                    if (auto found = store.find(changed.id); found != store.end()) {
                        found.value().status = changed.status;
                    }
                }
            }
            // The store has been updated by now, so the counts and the rebuilt list show the new
            // statuses: a request that became a friend fails the kRequestReceived test and leaves
            // the list.
            page->InitSelectActiveUI();
            page->RefreshCounts();
            page->ShowRequests();
        });
}

// The store entries go first, while the selection still names them; then the selection is cleared,
// and the redraw comes last so that it reads the shortened store. In the right-hand list that
// redraw selects the first remaining friend.
void UIFriend::AfterDelete(bool requests) {
    DataManager& data = DataManager::Instance();
    if (requests) {
        for (const std::int64_t id : selectUserIdSet) {
            data.DeleteFriendData(id);
        }
    } else if (currFriendData) {
        data.DeleteFriendData(currFriendData->id);
    }
    selectUserIdSet.clear();
    currFriendData.reset();
    RefreshReuseGrid();
}

void UIFriend::OnClickFriendDelete() {
    engine::Ref<UIFriend> self(this);
    // Makes the answer handler for either kind of removal: done(true) leads AfterDelete to the set
    // of chosen requests, done(false) to the single current friend.
    const auto done = [self](bool requests) {
        return [self, requests](const ParameterArray&) {
            if (UIFriend* page = self.Get()) {
                page->AfterDelete(requests);
            }
        };
    };
    if (isRequestOpen) {
        if (!selectUserIdSet.empty()) {
            // Refusing requests is sent at once, while ending a friendship asks the player first.
            NetworkManager::Instance().RequestSetFriend(Ids(selectUserIdSet),
                                                        FriendItemCellData::kRefuse, done(true));
        }
        return;
    }
    if (!currFriendData) {
        return;
    }
    // Copied before the popup opens, so the request names the friend the question was asked about.
    const std::int64_t id = currFriendData->id;
    UIManager::Instance().SetCommonSelectPopup(
        Text("friend_delete_title"), Text("friend_delete_des"), [id, done] {
            NetworkManager::Instance().RequestSetFriend(id, FriendItemCellData::kEnd, done(false));
        });
}

// Also a toggle, but opening waits for the recommendations: until the answer arrives, the page
// stays in the mode it was in.
void UIFriend::OnClickFriendSearch() {
    currFriendData.reset();
    if (isSearchOpen) {
        BackToGameFriends();
        return;
    }
    engine::Ref<UIFriend> self(this);
    NetworkManager::Instance().RequestGetRecommendFriend([self](const ParameterArray& reply) {
        UIFriend* page = self.Get();
        if (page == nullptr) {
            return;
        }
        page->isSearchOpen = true;
        page->isRequestOpen = false;
        page->SetState(eFriendUIState::FriendSearch);
        // This answer carries its JSON as plain text, unlike the search answer, which arrives
        // already parsed.
        const std::string* text = reply.empty() ? nullptr : std::any_cast<std::string>(&reply[0]);
        boost::system::error_code error;
        const boost::json::value parsed =
            text != nullptr ? boost::json::parse(*text, error) : boost::json::value();
        // The parsed value is wrapped as a parameter so that MsgKey can read it like any other
        // reply. The temporary lives until the whole statement ends, so the pointer MsgKey returns
        // stays valid during ShowResults. A missing or unreadable text becomes a JSON null, and
        // the result list is then empty.
        page->ShowResults(MsgKey(Utils::ToParameter(error ? boost::json::value() : parsed), 0,
                                 "search_result"));
    });
}

void UIFriend::OnSubmitSearch() {
    const std::string typed = searchInput ? searchInput->Text() : std::string();
    // Counted in UTF-16 units, not bytes: three Korean syllables take nine bytes in UTF-8 but
    // count as 3 and pass, while an emoji outside the basic plane counts as 2.
    const size_t length = engine::Unicode::Utf16Length(typed);
    if (length == 0) {
        // Clearing the flag first keeps OnClickFriendSearch from taking its closing branch, so
        // submitting an empty text loads the recommendations again.
        isSearchOpen = false;
        OnClickFriendSearch();
        return;
    }
    // Both limits are inclusive: lengths 3 and 10 are searched, 2 and 11 only bring up a toast.
    if (length < kMinSearchLength) {
        UIManager::Instance().SetToastPopup(Text("txt_edit_typing_dec"));
        return;
    }
    if (length > kMaxSearchLength) {
        UIManager::Instance().SetToastPopup(
            TextFormat::Format(Text("toast_club_board_maximum"), {kMaxSearchLength}));
        return;
    }
    engine::Ref<UIFriend> self(this);
    NetworkManager::Instance().RequestSearchFriend(typed, [self](const ParameterArray& reply) {
        if (UIFriend* page = self.Get()) {
            page->ShowResults(MsgKey(reply, 0, "search_result"));
        }
    });
}

// Serves both the recommendations and the typed search. Null, or anything that is not an array,
// empties the list.
void UIFriend::ShowResults(const boost::json::value* results) {
    FriendItemList.clear();
    std::vector<Row> rows;
    const auto& store = DataManager::Instance().serverFriendData;
    if (results != nullptr && results->is_array()) {
        for (const boost::json::value& entry : results->get_array()) {
            auto row = std::make_shared<FriendItemCellData>(entry);
            // Entries with ids 5, 8 and 5 give two rows, 5 and 8.
            if (FriendItemList.contains(row->id)) {
                continue;  // one row per player; the first entry stays
            }
            // The relation is taken from the player's own store, whatever the entry says; a player
            // not found there has none.
            const auto known = store.find(row->id);
            row->status = known != store.end() ? known->second.status
                                               : FriendItemCellData::kNoRelation;
            const std::string id = std::to_string(row->id);
            // The handler keeps the id and not the row: a row holding a shared pointer to itself
            // would never be freed.
            row->onClickCell = [id] {
                NetworkManager::Instance().RequestGetProfile(id, [](const ParameterArray& got) {
                    if (!got.empty()) {
                        constexpr int kInfoView = 0;
                        UIManager::Instance().AddPopup(eUIPopup::UIPopupProfile,
                                                       Utils::ToParameter(got[0], kInfoView),
                                                       true);
                    }
                });
            };
            // Stored in the map before the move below, which leaves the local pointer empty.
            FriendItemList.insert_or_assign(row->id, row);
            rows.push_back(std::move(row));
        }
    }
    // The grid gets the same shared rows as FriendItemList, so a change made through either is
    // seen in both.
    auto list = std::make_shared<ReuseCellDataList>(rows.begin(), rows.end());
    if (UIReuseGrid* grid = centerReuseGrid.Get()) {
        if (!grid->IsInit()) {
            grid->InitData();
        }
        grid->ChangeItem(std::move(list));
        grid->UpdateAllCellData(true);
    }
}

void UIFriend::OnClickGameFriend() {
    SetState(eFriendUIState::RightFriendList);
    Show(objGameTabOn, true);
    Show(objFacebookPanel, false);
    Show(objFacebookTabOn, false);
    Show(objRightPanel, true);
    Show(btnDelete, true);
    // Runs after the button is shown, because an empty friend list hides it again.
    SetRightFriendData(true);
}

void UIFriend::OnClickFacebookFriend() {
    // An account that is not linked has no friends to fetch, so the view is shown straight away.
    if (DataManager::Instance().m_cMyInfo->facebook_sync_yn != "Y") {
        ShowFacebookView();
        return;
    }
    FetchFacebookFriends();
}

// Works in two steps: the platform gives the friends' ids, then the server turns those ids into
// records. A missing login offers to log in again, a failure shows a notice, and neither goes on
// to the server.
void UIFriend::FetchFacebookFriends() {
    engine::Ref<UIFriend> self(this);
    using Result = PlatformManager::eFBFriendResult;
    PlatformManager::Instance().GetFriendsInFacebook(
        [self](Result result, const std::vector<std::string>& ids) {
            // With the page gone, no popup is raised and no request is sent.
            if (self.Get() == nullptr) {
                return;
            }
            if (result == Result::notLogin) {
                UIManager::Instance().SetCommonSelectPopup(
                    Text("common_noti"), Text("txt_facebook_relogin_msg"),
                    [] { PlatformManager::Instance().ReloginFacebook(); });
                return;
            }
            if (result == Result::fail) {
                UIManager::Instance().SetCommonNoticePopup(Text("txt_sdk_facebook_error"),
                                                           Text("txt_sns_facebook_error"),
                                                           Text("common_confirm"), {});
                return;
            }
            NetworkManager::Instance().RequestGetFacebookFriendList(
                ids, [self, ids](const ParameterArray& reply) {
                    const auto* envelope =
                        reply.empty() ? nullptr : std::any_cast<boost::json::value>(&reply[0]);
                    // The store is updated even if the page has closed meanwhile; only the redraw
                    // needs the page. An answer without JSON is passed on as a null value.
                    DataManager::Instance().SetFacebookFriendData(
                        envelope != nullptr ? *envelope : boost::json::value(), ids);
                    if (UIFriend* page = self.Get()) {
                        page->ShowFacebookView();
                    }
                });
        });
}

void UIFriend::ShowFacebookView() {
    // Comes first because it turns on the right panel, the figure and the delete button, some of
    // which are switched off again below.
    SetState(eFriendUIState::RightFriendList);
    Show(objGameTabOn, false);
    Show(objFacebookTabOn, true);
    Show(btnDelete, false);
    Show(objHeartAllEnabled, false);
    Show(objHeartAllDisabled, true);
    if (PlatformManager::Instance().gainedFbFriend) {
        Show(objRightPanel, true);
        Show(objFacebookPanel, false);
        SetRightFriendData(false);
        return;
    }
    // Without a friend list the connection panel takes the place of the list, and the figure and
    // its set name are hidden with it.
    Show(objRightPanel, false);
    Show(multiRoleCharacter, false);
    Show(objFacebookPanel, true);
    if (lbSetName) {
        lbSetName->SetText("");
    }
}

void UIFriend::OnClickFacebookConnect() {
    // An account already linked only logs in again; any other starts the linking login.
    if (DataManager::Instance().m_cMyInfo->facebook_sync_yn == "Y") {
        PlatformManager::Instance().ReloginFacebook();
        return;
    }
    PlatformManager::Instance().LoginWithPlatform(EPlatform::Facebook);
}

void UIFriend::OnFinishedLoginFacebook() {
    FetchFacebookFriends();
}

void UIFriend::OnFinishedReloginFacebook(int result) {
    using Relogin = PlatformManager::eFBReloginResult;
    if (result == static_cast<int>(Relogin::success)) {
        FetchFacebookFriends();
        return;
    }
    // Only success fetches the friends. A login with a different account has its own message, and
    // every other result gets the general one.
    const char* text = result == static_cast<int>(Relogin::notMatch)
                           ? "txt_facebook_relogin_msg_not_match"
                           : "txt_login_facebook_error";
    UIManager::Instance().SetCommonNoticePopup(Text("common_noti"), Text(text),
                                               Text("common_confirm"), {});
}

void UIFriend::OnClickHeartAllSend() {
    std::vector<std::string> ids;
    // Taken from the store and not from the shown rows, so the hearts go to game friends whichever
    // list is open. Friends who already got one are left out, and with none remaining no request
    // is sent.
    for (const auto& [id, record] : DataManager::Instance().serverFriendData) {
        if (record.status == FriendItemCellData::kFriend && !record.isHeartSend) {
            ids.push_back(std::to_string(id));
        }
    }
    if (ids.empty()) {
        return;
    }
    engine::Ref<UIFriend> self(this);
    NetworkManager::Instance().RequestHeartSendToFriend(ids, [self, ids] {
        DataManager& data = DataManager::Instance();
        for (const std::string& text : ids) {
            // The texts were made by std::to_string from the same type of id, so reading them back
            // cannot fail.
            const std::int64_t id = std::stoll(text);
            // A friend may have left the store before the answer came; the mark is then skipped,
            // but the count of sent hearts still goes up.
            if (auto found = data.serverFriendData.find(id); found != data.serverFriendData.end()) {
                found.value().isHeartSend = true;
            }
            ++data.friendHeartSendData[id];
        }
        FirebaseLogManager::Instance().OnSocialFriendSendHearts(static_cast<int>(ids.size()));
        UIFriend* page = self.Get();
        if (page == nullptr) {
            return;
        }
        // The rows are copies, so the store's new mark does not reach them and has to be set here
        // as well.
        for (const auto& [id, row] : page->FriendItemList) {
            if (std::find(ids.begin(), ids.end(), std::to_string(id)) != ids.end()) {
                row->isHeartSend = true;
            }
        }
        // The visible slots are redrawn in place; refilling the list would select the first friend
        // again.
        page->ForEachActiveSlot(page->rightReuseGrid.Get(), [](FriendUserSlot& slot) {
            slot.SetSelectState();
            slot.SlotTimeCheck();
            slot.SetHeartSentCntLabel();
        });
    });
}

void UIFriend::OnClickVisitMyspace() {
    if (!currFriendData) {
        return;
    }
    // Copied now, so the answer opens this friend's room even if another row is chosen while
    // waiting.
    const std::string owner = std::to_string(currFriendData->id);
    engine::Ref<UIFriend> self(this);
    NetworkManager::Instance().RequestMyspaceVisitRoom(
        owner, [self, owner](const ParameterArray& reply) {
            if (UIFriend* page = self.Get()) {
                page->OpenRoom(owner, false, reply);
            }
        });
}

void UIFriend::OnClickSpaceRandomVisit() {
    engine::Ref<UIFriend> self(this);
    UIManager::Instance().SetCommonSelectPopup(
        Text("txt_btn_random_visit"), Text("txt_random_visit_msg"), [self] {
            NetworkManager::Instance().RequestMyspaceVisitRoom(
                "random", [self](const ParameterArray& reply) {
                    if (UIFriend* page = self.Get()) {
                        page->OpenRoom({}, true, reply);
                    }
                });
        });
}

// Expects the success flag at 0 and the visit data at 1; if either is absent or the flag is false,
// nothing opens. Otherwise the player's own page data is loaded, then the visited room, and only
// then is the room entered.
void UIFriend::OpenRoom(const std::string& ownerId, bool random, const ParameterArray& reply) {
    const bool* succeeded = reply.empty() ? nullptr : std::any_cast<bool>(&reply[0]);
    const auto* visit =
        reply.size() > 1 ? std::any_cast<ServerResponseVisitRoomSpace>(&reply[1]) : nullptr;
    if (succeeded == nullptr || !*succeeded || visit == nullptr) {
        return;
    }
    auto visited = InteriorDataForVisitRoom(*visit);
    const std::string owner = random ? visit->user_id : ownerId;
    // One token covers both loads, and OnDestroying cancels it. The continuations hold values and
    // no page pointer, so they do not touch a page that is gone; a load that did not complete ends
    // the chain.
    const CancellationToken token = visitCancel_.Token();
    NetworkManager::Instance().RequestMyspaceOwnPageData(token).Then(
        [visited, owner, token](const auto& own) {
            if (!own.IsCompleted()) {
                return;
            }
            const auto ownSpace = own.Result();
            visited->LoadData(token).Then([visited, owner, ownSpace](const auto& loaded) {
                if (!loaded.IsCompleted()) {
                    return;
                }
                // The room is converted to its base pointer type explicitly, because a value kept
                // in std::any can be taken out only as exactly the type it was stored as.
                IContentsMove::Get().EnterContents(
                    eContentsType::MyspaceVisitRoom,
                    Utils::ToParameter(owner, ownSpace,
                                       std::shared_ptr<UIMyspacePageData::InteriorData>(visited)));
            });
        });
}
