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
#include "tables/TableManager.h"
#include "tables/eItemType.h"

namespace {

constexpr const char* kTag = "DataManager";

using answer::ScalarText;

int IntAt(const boost::json::object& object, std::string_view key) {
    return answer::TolerantInt(&object, key);
}

// A mail date, exactly "yyyy-MM-dd HH:mm:ss"; another form keeps the zero date with a line.
DateTime MailDate(const boost::json::object& object, std::string_view key) {
    const std::string text = ScalarText(object, key).value_or("");
    if (const auto date = DateTime::ParseExact(text)) {
        return *date;
    }
    if (!text.empty()) {
        engine::Log::Error(kTag, "mail date is not readable : " + text);
    }
    return DateTime{};
}

std::optional<boost::json::array> ParseArray(const std::string& text, const char* what) {
    boost::system::error_code error;
    boost::json::value json = boost::json::parse(text, error);
    if (error || !json.is_array()) {
        engine::Log::Error(kTag, std::string(what) + " : no JSON array");
        return std::nullopt;
    }
    return std::move(json.as_array());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Mail

void DataManager::InitUserMailBoxData(const std::string& loaddata) {
    serverSystemMailItemDataDic.clear();
    serverFriendMailItemDataDic.clear();
    const std::optional<boost::json::array> list = ParseArray(loaddata, "InitUserMailBoxData");
    if (!list) {
        return;
    }
    const auto& items = TableManager::Instance().itemDataDic;
    for (const boost::json::value& element : *list) {
        const boost::json::object* object = element.if_object();
        if (object == nullptr) {
            continue;
        }
        ServerMailItemData mail;
        mail.mail_lang_id = IntAt(*object, "mail_lang_id");
        mail.coin = IntAt(*object, "coin");
        mail.wear_ticket_cnt = IntAt(*object, "wear_ticket_cnt");
        mail.item_cnt = IntAt(*object, "item_cnt");
        mail.wear_ticket = IntAt(*object, "wear_ticket");
        mail.princess_coin = IntAt(*object, "princess_coin");
        mail.honor_coin = IntAt(*object, "honor_coin");
        mail.upcycle_coin = IntAt(*object, "upcycle_coin");
        mail.item_ticket_cnt = IntAt(*object, "item_ticket_cnt");
        mail.sapphire = IntAt(*object, "sapphire");
        mail.item_ticket = IntAt(*object, "item_ticket");
        mail.item_id = IntAt(*object, "item_id");
        mail.wear_id = IntAt(*object, "wear_id");
        mail.reward_type = IntAt(*object, "reward_type");
        mail.heart = IntAt(*object, "heart");
        mail.pid = IntAt(*object, "pid");
        mail.user_id = ScalarText(*object, "user_id").value_or("");
        mail.init_purchase_index = ScalarText(*object, "init_purchase_index").value_or("");
        mail.expires_at = MailDate(*object, "expires_at");
        mail.issued_at = MailDate(*object, "issued_at");
        mail.id = Utils::UInt64Convert(ScalarText(*object, "id"));
        if (mail.mail_lang_id == ServerMailItemData::kFriendMailLangId) {
            serverFriendMailItemDataDic[mail.id] = std::move(mail);
            continue;
        }
        // Vote tickets by mail go to the ambassador contest, not to the mail box.
        if (mail.reward_type == static_cast<int>(eRewardType::Item)) {
            const auto row = items.find(mail.item_id);
            if (row != items.end() &&
                row->second.GetItemType() == eItemType::ambassador_vote_ticket) {
                continue;
            }
        }
        serverSystemMailItemDataDic[mail.id] = std::move(mail);
    }
}

void DataManager::InitInappMailData(const std::string& loadData) {
    serverInappMailItemDataDic.clear();
    const std::optional<boost::json::array> list = ParseArray(loadData, "InitInappMailData");
    if (!list) {
        return;
    }
    for (const boost::json::value& element : *list) {
        const boost::json::object* object = element.if_object();
        if (object == nullptr) {
            continue;
        }
        ServerMailItemData mail;
        mail.id = Utils::UInt64Convert(ScalarText(*object, "id"));
        mail.pid = IntAt(*object, "pid");
        mail.init_purchase_index = ScalarText(*object, "init_purchase_index").value_or("");
        serverInappMailItemDataDic[mail.id] = std::move(mail);
    }
}

// ---------------------------------------------------------------------------------------------
// Tutorials, emoticons, titles

void DataManager::InitServerTutorialData(const boost::json::value& loaddata) {
    serverTutorialDataDic.clear();
    const boost::json::object* answer = loaddata.if_object();
    const boost::json::value* msg = answer != nullptr ? answer->if_contains("msg") : nullptr;
    const boost::json::value* list =
        msg != nullptr && msg->is_object() ? msg->get_object().if_contains("user_tutorial_data")
                                           : nullptr;
    if (list == nullptr || !list->is_array()) {
        return;
    }
    for (const boost::json::value& element : list->get_array()) {
        const boost::json::object* object = element.if_object();
        if (object == nullptr) {
            continue;
        }
        ServerTutorialData record;
        record.tutorial_id = IntAt(*object, "tutorial_id");
        record.complete_yn = ScalarText(*object, "complete_yn").value_or("");
        record.supply_yn = ScalarText(*object, "supply_yn").value_or("");
        // The server sends one record per tutorial; a repeated one is the later state.
        serverTutorialDataDic[record.tutorial_id] = std::move(record);
    }
}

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
            serverUserEntitleDic.emplace(title.entitle_id, title);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Brand-zone favourites

std::vector<int> DataManager::GetBrandZoneFavoriteBrandList() const {
    const std::string text = engine::Settings::GetString(kBrandZoneFavoriteKey, "");
    boost::system::error_code error;
    const boost::json::value json = boost::json::parse(text, error);
    std::vector<int> ids;
    if (error || !json.is_array()) {
        if (!text.empty()) {
            engine::Log::Error(kTag, "favourite brands are no JSON array : " + text);
        }
        return ids;
    }
    for (const boost::json::value& element : json.get_array()) {
        if (element.is_int64()) {
            ids.push_back(static_cast<int>(element.get_int64()));
        }
    }
    return ids;
}

void DataManager::SaveBrandZoneFavoriteBrandList(const std::vector<int>& arr) {
    boost::json::array list;
    for (const int id : arr) {
        list.push_back(id);
    }
    engine::Settings::SetString(kBrandZoneFavoriteKey, boost::json::serialize(list));
}
