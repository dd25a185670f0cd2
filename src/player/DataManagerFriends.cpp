// The friend state of DataManager.

#include <algorithm>
#include <cctype>

#include <boost/json.hpp>

#include "engine/log.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/FriendAnswers.h"

namespace {

// "y" in any case; empty or anything else is false.
bool IsYes(const std::string& flag) {
    // std::tolower is undefined for a negative argument, which a byte above 127 becomes where char
    // is signed, hence the cast to unsigned char first.
    return flag.size() == 1 && std::tolower(static_cast<unsigned char>(flag[0])) == 'y';
}

}  // namespace

template <>
void DataManager::Apply(const RecvFriendList& answer) {
    // The answer is the whole friend state, so all four maps are emptied before filling; a friend
    // missing from the new list is gone afterwards. The Facebook map is not touched here.
    serverFriendData.clear();
    friendHeartSendData.clear();
    friendHeartRecvData.clear();
    friendDailyHeartSentData.clear();
    for (const ServerHeartSentData& sent : answer.heart_sent_data) {
        // A repeated id overwrites the earlier count instead of adding to it: 2 and then 3 for one
        // friend leaves 3.
        friendHeartSendData[sent.sent_to] = sent.cnt;
    }
    for (const ServerHeartRecvData& received : answer.heart_rec_data) {
        friendHeartRecvData[received.user_id] = received.cnt;
    }
    for (const ServerHeartSentTodayData& today : answer.sent_list) {
        friendDailyHeartSentData[today.user_id] = IsYes(today.heart_sent_yn);
    }
    std::size_t skipped = 0;
    for (const boost::json::value& element : answer.friend_data) {
        FriendItemCellData cell(element);
        // Taken before the cell is moved into the map, so the key does not depend on a moved-from
        // object.
        const std::int64_t id = cell.id;
        // An element whose id is no player's (missing, not digits, zero) is no friend: kept under
        // id 0 it would be one cell that every other such element overwrote, and whose taps send
        // the server a player that is not there.
        if (id <= 0) {
            ++skipped;
            continue;
        }
        serverFriendData.insert_or_assign(id, std::move(cell));
    }
    if (skipped > 0) {
        engine::Log::Warning("DataManager", "friend list: " + std::to_string(skipped) +
                                                " entries without a player's id were left out");
    }
}

// An answer that cannot be read leaves the earlier friend state as it was, because the maps are
// cleared in Apply and not here.
void DataManager::SetFriendData(const boost::json::value& loaddata) {
    if (const auto friends = answer::ReadMsg<RecvFriendList>(loaddata, "SetFriendData")) {
        Apply(*friends);
    }
}

// Builds the Facebook map from two sources: friends already held whose facebookID is in friendArr,
// then the cells of search_result. It reads serverFriendData, so the friend list has to be loaded
// first for the statuses to be right.
void DataManager::SetFacebookFriendData(const boost::json::value& loaddata,
                                        const std::vector<std::string>& friendArr) {
    serverFacebookFriendData.clear();
    for (const auto& [id, cell] : serverFriendData) {
        if (!cell.facebookID.empty() &&
            std::find(friendArr.begin(), friendArr.end(), cell.facebookID) != friendArr.end()) {
            FriendItemCellData copy(cell);
            copy.isFacebookFriend = true;
            serverFacebookFriendData.insert_or_assign(id, std::move(copy));
        }
    }
    const boost::json::array* found =
        answer::Array(answer::Key(answer::Msg(loaddata), "search_result"));
    // Without a search_result list the map keeps just the held friends copied above.
    if (found == nullptr) {
        return;
    }
    for (const boost::json::value& element : *found) {
        FriendItemCellData cell(element);
        cell.isFacebookFriend = true;
        const auto known = serverFriendData.find(cell.id);
        // The relation comes from the friend list and not from the search element: a held friend
        // keeps its status, and a player not in that list gets kNoRelation.
        cell.status = known != serverFriendData.end() ? known->second.status
                                                      : FriendItemCellData::kNoRelation;
        const std::int64_t id = cell.id;
        // A search cell replaces the copy made above for the same id, so one player has one entry.
        serverFacebookFriendData.insert_or_assign(id, std::move(cell));
    }
}

void DataManager::DeleteFriendData(std::int64_t ID) {
    if (auto facebook = serverFacebookFriendData.find(ID);
        facebook != serverFacebookFriendData.end()) {
        // The Facebook entry stays and merely loses its relation, so the player can still be
        // listed there. The write goes through value() because the map's iterators give const
        // access to the mapped cell.
        facebook.value().status = FriendItemCellData::kNoRelation;
    }
    serverFriendData.erase(ID);
}

int DataManager::GetFriendCount() const {
    // The map also holds cells of other relations, such as requests received, so its size is not
    // the friend count.
    return static_cast<int>(std::count_if(
        serverFriendData.begin(), serverFriendData.end(),
        [](const auto& entry) { return entry.second.status == FriendItemCellData::kFriend; }));
}

bool DataManager::CheckHasRequest() const {
    return std::any_of(serverFriendData.begin(), serverFriendData.end(), [](const auto& entry) {
        return entry.second.status == FriendItemCellData::kRequestReceived;
    });
}
