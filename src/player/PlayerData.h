#pragma once
// The account record: who the player is, the currencies, the level and the hearts. DataManager
// owns the one instance (`m_cMyInfo`), filled at each login from the session answer's "user"
// object; the game manager keeps the hearts and the play time in it between answers.
//
// Only the fields the running code reads are here so far; the rest of the account's keys and the
// setters that keep the top bar in step come with the player-data subsystem.

#include <string>

#include <boost/describe/class.hpp>

#include "core/DateTime.h"

struct UserData {
    std::string user_id;  // the player's account id
};

struct PlayerData : UserData {
    // In the record's own order; the currencies are read by the wealth check.
    int heart = 0;
    std::string push_allowed_yn;        // "Y" or "N": push consent
    std::string night_push_allowed_yn;  // "Y" or "N": night-time push consent
    std::string country_code;
    std::string facebook_sync_yn;
    // "W" marks an account whose debug log stays on in the live configuration.
    std::string account_state;
    int inapp_sapphire = 0;
    int princess_coin = 0;
    int free_sapphire = 0;
    DateTime last_login_time;  // server time of this login; starts the server clock
    int coin = 0;
    std::string nickname;
    DateTime heart_refill_time;  // server time at which the next heart arrives; computed
    int level = 0;
    std::string google_sync_yn;
    std::string tutorial_complete_yn;  // "Y" once the server counts every tutorial done
    int heart_remain_time = 0;         // seconds until the next heart
    std::string apple_sync_yn;
    int total_play_time = 0;  // seconds played, as the server keeps it
    int upcycle_coin = 0;
    int honor_coin = 0;

    // Fills the record from the text of the session answer's "user" object: every field read
    // from its key; a non-empty "last_login_time" starts the server clock and marks the login;
    // the next heart is due heart_remain_time seconds from now; on the live server the debug log
    // follows account_state. False, with an error line, when the text is no JSON object.
    bool Init(const std::string& text);

    // Runs the heart tick once now and registers it as the one-second tick event under the game
    // manager's heart timer key; a key already registered keeps its first callback.
    void SetHeartRemainTimer();
};

BOOST_DESCRIBE_STRUCT(UserData, (), (user_id))
// heart_refill_time is computed from heart_remain_time, never read from the answer;
// last_login_time is read by Init with the exact server format.
BOOST_DESCRIBE_STRUCT(PlayerData, (UserData),
                      (heart, push_allowed_yn, night_push_allowed_yn, country_code,
                       facebook_sync_yn, account_state, inapp_sapphire, princess_coin,
                       free_sapphire, coin, nickname, level, google_sync_yn, tutorial_complete_yn,
                       heart_remain_time, apple_sync_yn, total_play_time, upcycle_coin, honor_coin))
