// The login reply into the account record: whatever the "user" object holds, every field the
// record reads from a value of its own kind holds exactly that value afterwards, a number no int
// can hold reads as 0, and a login time in the server's format starts from that time.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <boost/describe.hpp>
#include <boost/json.hpp>
#include <boost/mp11.hpp>

#include "core/DateTime.h"
#include "engine/json_record.h"
#include "fuzz_target.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

namespace {

template <class Field>
void CheckField(const boost::json::value& json, const Field& field, const char* name) {
    const std::string promise = std::string("account field ") + name;
    if constexpr (std::is_same_v<Field, int>) {
        if (json.is_int64()) {
            const std::int64_t v = json.get_int64();
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                Require(field == v, promise + " holds the int it was sent");
            } else {
                Require(field == 0, promise + " reads a number beyond an int as 0");
            }
        } else if (json.is_uint64()) {
            Require(field == 0, promise + " reads a number beyond an int as 0");
        }
    } else if constexpr (std::is_same_v<Field, std::string>) {
        if (json.is_string()) {
            Require(field == json.get_string(), promise + " holds the text it was sent");
        }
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
    const boost::json::object* user = userValue != nullptr ? userValue->if_object() : nullptr;

    PlayerData& record = *DataManager::Instance().m_cMyInfo;
    record = PlayerData{};
    DataManager::Instance().InitMyAccount(
        boost::json::serialize(userValue != nullptr ? *userValue : boost::json::value()));
    if (user == nullptr) {
        Require(boost::json::serialize(engine::WriteRecord(record)) ==
                    boost::json::serialize(engine::WriteRecord(PlayerData{})),
                "a reply without a user object leaves the record as it was");
        return;
    }

    using Members = boost::describe::describe_members<
        PlayerData, boost::describe::mod_public | boost::describe::mod_inherited>;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        if (const boost::json::value* json = user->if_contains(member.name)) {
            CheckField(*json, record.*member.pointer, member.name);
        }
    });

    if (const boost::json::value* login = user->if_contains("last_login_time");
        login != nullptr && login->is_string()) {
        if (const std::optional<DateTime> time = DateTime::ParseExact(login->get_string())) {
            Require(record.last_login_time == *time,
                    "a login time in the server's format is the record's login time");
        }
    }
}

}  // namespace fuzz
