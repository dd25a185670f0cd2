#pragma once
// The account record: who the player is, the currencies, the level and the hearts. DataManager
// owns the one instance (`m_cMyInfo`), filled at each login from the session answer's "user"
// object; the game manager keeps the hearts and the play time in it between answers.
//
// Only the fields the running code reads are here so far; the login filler and the setters that
// keep the top bar in step come with the player-data subsystem.

#include <string>

#include <boost/describe/class.hpp>

#include "core/DateTime.h"

struct UserData {
    std::string user_id;  // the player's account id
};

struct PlayerData : UserData {
    // In the record's own order; the currencies are read by the wealth check.
    int heart = 0;
    int inapp_sapphire = 0;
    int princess_coin = 0;
    int free_sapphire = 0;
    int coin = 0;
    DateTime heart_refill_time;  // server time at which the next heart arrives; computed
    int level = 0;
    int heart_remain_time = 0;  // seconds until the next heart
    int total_play_time = 0;    // seconds played, as the server keeps it
    int upcycle_coin = 0;
    int honor_coin = 0;

    // Runs the heart tick once now and registers it as the one-second tick event under the game
    // manager's heart timer key; a key already registered keeps its first callback.
    void SetHeartRemainTimer();
};

BOOST_DESCRIBE_STRUCT(UserData, (), (user_id))
// heart_refill_time is computed from heart_remain_time, never read from the answer.
BOOST_DESCRIBE_STRUCT(PlayerData, (UserData),
                      (heart, inapp_sapphire, princess_coin, free_sapphire, coin, level,
                       heart_remain_time, total_play_time, upcycle_coin, honor_coin))
