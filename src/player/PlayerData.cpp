#include "player/PlayerData.h"

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "core/TolerantConverters.h"
#include "engine/log.h"
#include "net/NetworkManager.h"

namespace {

constexpr const char* kTag = "PlayerData";

}  // namespace

bool PlayerData::Init(const std::string& text) {
    engine::Log::Debug(kTag, "UserData Init");
    boost::system::error_code error;
    const boost::json::value json = boost::json::parse(text, error);
    if (error || !json.is_object()) {
        engine::Log::Error(kTag, "UserData Init : the user record is no JSON object");
        return false;
    }
    ReadGameRecord(json, *this);

    TimeManager& clock = TimeManager::Instance();
    const std::optional<std::string> loginText =
        json.as_object().contains("last_login_time")
            ? JsonScalarText(json.as_object().at("last_login_time"))
            : std::nullopt;
    if (loginText && !loginText->empty()) {
        if (const std::optional<DateTime> login = DateTime::ParseExact(*loginText)) {
            last_login_time = *login;
            clock.StartTimer(last_login_time);
            clock.SetLoginTime();
        } else {
            engine::Log::Error(kTag, "last_login_time is no date-time : " + *loginText);
        }
    }
    engine::Log::Debug(kTag, "loginTime : " + last_login_time.ToString());
    engine::Log::Debug(kTag, "heart_remain_time start = " + std::to_string(heart_remain_time));
    heart_refill_time = clock.presentServerTime().AddSeconds(heart_remain_time);

    if (NetworkManager::Instance().Server() == eServer::LIVE) {
        engine::Log::SetEnabled(account_state == "W");
    }
    return true;
}

void PlayerData::SetHeartRemainTimer() {
    GameManager& game = GameManager::Instance();
    game.HeartRemainTimeTick();
    TimeManager::Instance().AddTickEvent(game.heartRemainTimerKey,
                                         [] { GameManager::Instance().HeartRemainTimeTick(); });
}
