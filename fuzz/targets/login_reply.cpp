// The login reply into the account record: a reply the record refuses leaves it exactly as it
// was; one it takes holds every int it was sent as an int (a lenient number beyond an int reads as
// 0), every text it was sent as text, and a login time in the server's format starts from that
// time.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json.hpp>

#include "core/DateTime.h"
#include "fuzz_target.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

namespace {

struct IntKey {
    std::string_view key;
    int PlayerData::*field;
    bool strict;  // refused out of range rather than read as 0
};

struct TextKey {
    std::string_view key;
    std::string PlayerData::*field;
};

// A spread of the record's keys: lenient and strict numbers, and a key read under another name.
constexpr IntKey kInts[] = {
    {"heart", &PlayerData::heart, false},
    {"coin", &PlayerData::coin, false},
    {"level", &PlayerData::level, false},
    {"free_sapphire", &PlayerData::free_sapphire, false},
    {"inapp_sapphire", &PlayerData::inapp_sapphire, false},
    {"heart_remain_time", &PlayerData::heart_remain_time, false},
    {"current_attd_id", &PlayerData::current_attd_id, true},
    {"honor_coin", &PlayerData::honor_coin, true},
    {"daily_chat_cnt", &PlayerData::daily_chat_cnt, true},
};

const TextKey kTexts[] = {
    {"user_id", &PlayerData::user_id},
    {"nickname", &PlayerData::nickname},
    {"intro", &PlayerData::introduction},
    {"account_state", &PlayerData::account_state},
    {"comeback_user_yn", &PlayerData::comeback_user_yn},
};

void CheckInt(const boost::json::value& json, const IntKey& key, const PlayerData& record) {
    const std::string promise = "account field " + std::string(key.key);
    const int field = record.*key.field;
    if (json.is_int64()) {
        const std::int64_t v = json.get_int64();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
            Require(field == v, promise + " holds the int it was sent");
        } else {
            Require(!key.strict && field == 0, promise + " reads a number beyond an int as 0");
        }
    } else if (json.is_uint64()) {
        Require(!key.strict && field == 0, promise + " reads a number beyond an int as 0");
    }
}

}  // namespace

void SetUpLoginReply() {
    SetUpWorld();
    DataManager::Instance();
    NetworkManager::Instance();
}

void OneLoginReply(Bytes input) {
    const std::optional<NetworkManager::Envelope> envelope =
        NetworkManager::ReadEnvelope(std::string(Text(input)));
    if (!envelope || envelope->code != 0) {
        return;
    }
    const boost::json::object* msg = envelope->Msg().if_object();
    const boost::json::value* userValue = msg != nullptr ? msg->if_contains("user") : nullptr;

    PlayerData& record = *DataManager::Instance().m_cMyInfo;
    PlayerData before;
    before.nickname = "before";
    before.coin = 7;
    record = before;
    const bool accepted = DataManager::Instance().InitMyAccount(
        boost::json::serialize(userValue != nullptr ? *userValue : boost::json::value()));
    const boost::json::object* user = userValue != nullptr ? userValue->if_object() : nullptr;
    if (!accepted) {
        Require(record == before, "a refused reply leaves the record as it was");
        return;
    }
    Require(user != nullptr, "only a user object is taken");

    for (const IntKey& key : kInts) {
        if (const boost::json::value* json = user->if_contains(key.key)) {
            CheckInt(*json, key, record);
        }
    }
    for (const TextKey& key : kTexts) {
        if (const boost::json::value* json = user->if_contains(key.key); json && json->is_string()) {
            Require(record.*key.field == json->get_string(),
                    "account field " + std::string(key.key) + " holds the text it was sent");
        }
    }
    if (const boost::json::value* login = user->if_contains("last_login_time");
        login != nullptr && login->is_string()) {
        if (const std::optional<DateTime> time = DateTime::ParseExact(login->get_string())) {
            Require(record.last_login_time == *time,
                    "a login time in the server's format is the record's login time");
        }
    }
}

}  // namespace fuzz
