/*
 * Fills two friend popups, the friend list and the one for received requests and searches. Each
 * keeps its rows in its own FriendItemList and hands them to its grid through Fill. The friend
 * list is built from DataManager's stored friend data, so a refresh stores the server's answer
 * first and rebuilds afterwards. The request popup takes its rows directly from replies and
 * changes its list locally when a request is settled. Answers may arrive after a popup has closed,
 * so the callbacks check their Ref before touching it.
 */
#include "social/UIPopupFriendMain.h"

#include <algorithm>

#include <boost/json.hpp>

#include "core/TextFormat.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "social/FriendSlot.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"

namespace {

// The grid is initialised once, before it gets its first list. It receives a new list sharing the
// row objects, so clearing FriendItemList later doesn't change what the grid shows until Fill runs
// again.
void Fill(UIReuseGrid* grid, const std::vector<std::shared_ptr<FriendItemCellData>>& rows) {
    if (grid == nullptr) {
        return;
    }
    if (!grid->IsInit()) {
        grid->InitData();
    }
    grid->ChangeItem(std::make_shared<ReuseCellDataList>(rows.begin(), rows.end()));
    grid->UpdateAllCellData(true);
}

// Walks from the reply's first parameter through "msg" to the array under key, and returns null as
// soon as a step is missing or of another type. The pointer form of any_cast gives null on a wrong
// type instead of throwing. The array belongs to the reply, so it must be used while the reply
// lives.
const boost::json::array* MsgArray(const ParameterArray& reply, const char* key) {
    const auto* envelope = reply.empty() ? nullptr : std::any_cast<boost::json::value>(&reply[0]);
    const auto* root = envelope != nullptr ? envelope->if_object() : nullptr;
    const auto* msg = root != nullptr ? root->if_contains("msg") : nullptr;
    const auto* body = msg != nullptr ? msg->if_object() : nullptr;
    const auto* list = body != nullptr ? body->if_contains(key) : nullptr;
    return list != nullptr ? list->if_array() : nullptr;
}

}  // namespace

void UIPopupFriendMain::OnAwake() {
    UIPopup::OnAwake();
    if (lbTitle) {
        lbTitle->SetText(TableText::GetString("content_name_friend"));
    }
}

void UIPopupFriendMain::SetData(const ParameterArray&) {
    SetList();
}

void UIPopupFriendMain::SetList() {
    FriendItemList.clear();
    for (const auto& [id, record] : DataManager::Instance().serverFriendData) {
        FriendItemList.push_back(std::make_shared<FriendItemCellData>(record));
    }
    // The number shown comes from DataManager's own count, not from the rows built above. A count
    // of 12 with a maximum of 50 reads "12/50".
    FriendNum = DataManager::Instance().GetFriendCount();
    if (lbCount) {
        lbCount->SetText(TextFormat::Format("{0}/{1}", {FriendNum, MaxFriendNum}));
    }
    Fill(reuseGrid.Get(), FriendItemList);
}

void UIPopupFriendMain::OnClickAddFriend() {
    // The answer opens the request popup over this one.
    NetworkManager::Instance().RequestGetFriendList([](const ParameterArray& reply) {
        // The whole reply becomes the popup's parameters; UIPopupFriendAdd::SetData picks
        // "friend_data" out of it.
        UIManager::Instance().AddPopup(eUIPopup::UIPopupFriendAdd, reply, true);
    });
}

// Empties the grid at once, then refills it when the answer arrives. The answer is stored even if
// the popup has closed. SetList also runs when the reply is empty, so the previously stored
// friends come back.
void UIPopupFriendMain::RefreshFriendList() {
    FriendItemList.clear();
    Fill(reuseGrid.Get(), FriendItemList);
    engine::Ref<UIPopupFriendMain> self(this);
    NetworkManager::Instance().RequestGetFriendList([self](const ParameterArray& reply) {
        const auto* envelope = reply.empty() ? nullptr : std::any_cast<boost::json::value>(&reply[0]);
        if (envelope != nullptr) {
            DataManager::Instance().SetFriendData(*envelope);
        }
        if (UIPopupFriendMain* popup = self.Get()) {
            popup->SetList();
        }
    });
}

void UIPopupFriendMain::OnClickSendHeartAll() {
    UIManager::Instance().SetToastPopup(TableText::GetString("txt_error_develop"));
}

void UIPopupFriendMain::OnClickDeleteButton() {
    if (!reuseGrid) {
        return;
    }
    for (const auto& cell : reuseGrid->CellListData()) {
        // Cells that aren't a FriendSlot are passed over.
        if (auto* slot = dynamic_cast<FriendSlot*>(cell.Get())) {
            slot->ShowDeleteBtn();
        }
    }
}

void UIPopupFriendMain::DelAndRefreshFriendList(std::int64_t) {}

void UIPopupFriendAdd::SetData(const ParameterArray& param) {
    if (searchInput) {
        searchInput->SetText("");
    }
    FriendItemList.clear();
    if (const boost::json::array* list = MsgArray(param, "friend_data")) {
        for (const boost::json::value& entry : *list) {
            const auto* object = entry.if_object();
            // An entry must be an object with a "status" before a row is made from it, and only
            // received requests are kept. Entries with another status are dropped here.
            if (object != nullptr && object->contains("status")) {
                auto row = std::make_shared<FriendItemCellData>(entry);
                if (row->status == FriendItemCellData::kRequestReceived) {
                    FriendItemList.push_back(std::move(row));
                }
            }
        }
    }
    Rebuild();
}

void UIPopupFriendAdd::Rebuild() {
    Fill(reuseGrid.Get(), FriendItemList);
}

void UIPopupFriendAdd::OnTypingText() {
    if (!searchInput) {
        return;
    }
    const std::string cleaned = TextInputController::ReplaceEmojiText(searchInput->Text());
    // Written back only if the cleaning changed something, so ordinary typing leaves the input
    // alone.
    if (cleaned != searchInput->Text()) {
        searchInput->SetText(cleaned);
    }
}

void UIPopupFriendAdd::OnClickSerch() {
    // Only the list is cleared here; the grid keeps its old rows until the answer calls Rebuild.
    // An answer without "search_result" therefore ends in an empty grid.
    FriendItemList.clear();
    engine::Ref<UIPopupFriendAdd> self(this);
    NetworkManager::Instance().RequestSearchFriend(
        searchInput ? searchInput->Text() : "", [self](const ParameterArray& reply) {
            UIPopupFriendAdd* popup = self.Get();
            if (popup == nullptr) {
                return;
            }
            if (const boost::json::array* list = MsgArray(reply, "search_result")) {
                for (const boost::json::value& entry : *list) {
                    popup->FriendItemList.push_back(std::make_shared<FriendItemCellData>(entry));
                }
            }
            popup->Rebuild();
        });
}

void UIPopupFriendAdd::DelAndRefreshFriendList(std::int64_t id) {
    // The settled row leaves the local list at once, but the grid follows only when the answer
    // arrives. That answer updates DataManager's friend data, while Rebuild shows the local list.
    std::erase_if(FriendItemList, [id](const auto& row) { return row->id == id; });
    engine::Ref<UIPopupFriendAdd> self(this);
    NetworkManager::Instance().RequestGetFriendList([self](const ParameterArray& reply) {
        const auto* envelope = reply.empty() ? nullptr : std::any_cast<boost::json::value>(&reply[0]);
        if (envelope != nullptr) {
            DataManager::Instance().SetFriendData(*envelope);
        }
        if (UIPopupFriendAdd* popup = self.Get()) {
            popup->Rebuild();
        }
    });
}

// An accepted request leaves the list the same way as a deleted one, and the refetch stores the
// current friend data.
void UIPopupFriendAdd::SetAccetpFriend(std::int64_t id, int) {
    DelAndRefreshFriendList(id);
}
