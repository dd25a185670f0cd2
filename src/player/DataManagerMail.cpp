// DataManager: the mail box's three tabs, tutorial progress, the usable chat emoticons, the
// titles owned and the brand zone's favourite brands.

#include <optional>
#include <string>
#include <string_view>

#include <boost/json.hpp>

#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/AccountAnswers.h"
#include "player/answers/MailAnswers.h"
#include "tables/TableManager.h"
#include "tables/eItemType.h"

namespace {

// Fills the mail tabs, tutorial records, usable emoticons and owned titles from server data, and
// keeps the favourite brands in the local settings. The loaders replace what was held instead of
// merging into it. For mail and tutorials the text or JSON is read first and Apply runs just when
// that succeeds, so an unreadable answer leaves the earlier data standing. The emoticon and title
// loaders take a pointer and clear their store even when it is null. System and friend mail come
// from one list and are split by language id; in-app purchase mail has its own answer.
constexpr const char* kTag = "DataManager";

// A mail date, exactly "yyyy-MM-dd HH:mm:ss"; another form keeps the zero date with a line.
DateTime MailDate(const std::string& text) {
    if (const auto date = DateTime::ParseExact(text)) {
        return *date;
    }
    // An empty date is accepted without a log line; it too ends as the zero date.
    if (!text.empty()) {
        engine::Log::Error(kTag, "mail date is not readable : " + text);
    }
    return DateTime{};
}

// Copies the fields one by one and converts just the two dates, so a field added to both types
// must be added here as well or it keeps its default.
ServerMailItemData MailOf(const RecvMail& sent) {
    ServerMailItemData mail;
    mail.mail_lang_id = sent.mail_lang_id;
    mail.coin = sent.coin;
    mail.wear_ticket_cnt = sent.wear_ticket_cnt;
    mail.item_cnt = sent.item_cnt;
    mail.wear_ticket = sent.wear_ticket;
    mail.princess_coin = sent.princess_coin;
    mail.honor_coin = sent.honor_coin;
    mail.upcycle_coin = sent.upcycle_coin;
    mail.item_ticket_cnt = sent.item_ticket_cnt;
    mail.sapphire = sent.sapphire;
    mail.item_ticket = sent.item_ticket;
    mail.item_id = sent.item_id;
    mail.wear_id = sent.wear_id;
    mail.reward_type = sent.reward_type;
    mail.heart = sent.heart;
    mail.pid = sent.pid;
    mail.user_id = sent.user_id;
    mail.init_purchase_index = sent.init_purchase_index;
    mail.expires_at = MailDate(sent.expires_at);
    mail.issued_at = MailDate(sent.issued_at);
    mail.id = sent.id;
    return mail;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Mail

template <>
void DataManager::Apply(const RecvMailBox& answer) {
    // Both tabs are emptied together because one answer carries the mails of both.
    serverSystemMailItemDataDic.clear();
    serverFriendMailItemDataDic.clear();
    const auto& items = TableManager::Instance().itemDataDic;
    for (const RecvMail& sent : answer.mail_data) {
        ServerMailItemData mail = MailOf(sent);
        // Tested before the vote ticket filter, so a friend mail is kept whatever its reward is.
        if (mail.mail_lang_id == ServerMailItemData::kFriendMailLangId) {
            // std::move is only a cast here, so mail.id is still readable as the key. A repeated
            // id replaces the earlier mail.
            serverFriendMailItemDataDic[mail.id] = std::move(mail);
            continue;
        }
        // Vote tickets by mail go to the ambassador contest, not to the mail box.
        if (mail.reward_type == static_cast<int>(eRewardType::Item)) {
            // The item id is looked up just for item rewards. An id missing from the table does
            // not hide the mail: it falls through to the system tab.
            const auto row = items.find(mail.item_id);
            if (row != items.end() &&
                row->second.GetItemType() == eItemType::ambassador_vote_ticket) {
                continue;
            }
        }
        serverSystemMailItemDataDic[mail.id] = std::move(mail);
    }
}

void DataManager::InitUserMailBoxData(const std::string& loaddata) {
    if (auto mails = answer::ReadText<std::vector<RecvMail>>(loaddata, "InitUserMailBoxData",
                                                             GameRowConverters())) {
        // Wrapped as a whole answer so that stored text and a typed answer go through the same
        // split and filter.
        Apply(RecvMailBox{std::move(*mails)});
    }
}

template <>
void DataManager::Apply(const RecvInappBox& answer) {
    serverInappMailItemDataDic.clear();
    for (const RecvMail& sent : answer.in_app_box_data) {
        // Takes over three fields only, so the rest of the record, dates included, stays at its
        // defaults.
        ServerMailItemData mail;
        mail.id = sent.id;
        mail.pid = sent.pid;
        mail.init_purchase_index = sent.init_purchase_index;
        serverInappMailItemDataDic[mail.id] = std::move(mail);
    }
}

void DataManager::InitInappMailData(const std::string& loadData) {
    if (auto mails = answer::ReadText<std::vector<RecvMail>>(loadData, "InitInappMailData",
                                                             GameRowConverters())) {
        Apply(RecvInappBox{std::move(*mails)});
    }
}

// ---------------------------------------------------------------------------------------------
// Tutorials, emoticons, titles

template <>
void DataManager::Apply(const RecvUserTutorial& answer) {
    // Cleared first, so a tutorial absent from the new answer does not linger.
    serverTutorialDataDic.clear();
    for (const ServerTutorialData& record : answer.user_tutorial_data) {
        // The server sends one record per tutorial; a repeated one is the later state.
        serverTutorialDataDic[record.tutorial_id] = record;
    }
}

void DataManager::InitServerTutorialData(const boost::json::value& loaddata) {
    if (const auto answer = answer::ReadMsg<RecvUserTutorial>(loaddata, "InitServerTutorialData",
                                                              GameRowConverters())) {
        Apply(*answer);
    }
}

// Rebuilds the usable emoticons from two sources: table rows with sell_type 0, usable without
// being owned, and then the ids the user owns. With null data only the table's rows remain, so the
// tables must be loaded before this runs.
void DataManager::InitServerEmoticonData(const std::vector<ServerEmoticonData>* data) {
    serverChatEmoticonData.clear();
    for (const auto& row : TableManager::Instance().chatEmoticonList) {
        if (row.sell_type == 0) {
            serverChatEmoticonData.insert(row.id);
        }
    }
    if (data != nullptr) {
        for (const ServerEmoticonData& owned : *data) {
            serverChatEmoticonData.insert(owned.emoticon_id);
        }
    }
}

void DataManager::InitServerUserEntitleData(const std::vector<UserEntitle>* data) {
    serverUserEntitleDic.clear();
    if (data != nullptr) {
        for (const UserEntitle& title : *data) {
            // emplace does not overwrite, so the first title of a repeated id stays, whereas the
            // tutorials above keep the last.
            serverUserEntitleDic.emplace(title.entitle_id, title);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Brand-zone favourites

std::vector<int> DataManager::GetBrandZoneFavoriteBrandList() const {
    const std::string text = engine::Settings::GetString(kBrandZoneFavoriteKey, "");
    boost::system::error_code error;
    // With the error code overload, malformed text sets `error` instead of throwing, and the check
    // below must come before the value is used as an array.
    const boost::json::value json = boost::json::parse(text, error);
    std::vector<int> ids;
    if (error || !json.is_array()) {
        // Empty text fails to parse too, but it counts as having no favourites and is not logged.
        if (!text.empty()) {
            engine::Log::Error(kTag, "favourite brands are no JSON array : " + text);
        }
        return ids;
    }
    for (const boost::json::value& element : json.get_array()) {
        // Elements that are not whole numbers are dropped silently and the others keep their
        // order: [3, "4", 5.0, 7] gives 3 and 7.
        if (element.is_int64()) {
            ids.push_back(static_cast<int>(element.get_int64()));
        }
    }
    return ids;
}

// Overwrites the stored list with the given one, order and duplicates included. The ids 3 and 7
// are stored as [3,7], and an empty list as [], which reads back as empty without an error line.
void DataManager::SaveBrandZoneFavoriteBrandList(const std::vector<int>& arr) {
    boost::json::array list;
    for (const int id : arr) {
        list.push_back(id);
    }
    engine::Settings::SetString(kBrandZoneFavoriteKey, boost::json::serialize(list));
}
