#pragma once
// The account record: identity, currencies, level and experience, hearts and their refill timer,
// consent and account-link flags, profile decorations and a few daily counters. DataManager owns
// the one instance (`m_cMyInfo`), filled at each login from the session answer's "user" object.
//
// The server is the authority. Totals it returns go through the total setters (Set…), amounts the
// client applies itself through the amount setters (…Added) or UseSapphire; each keeps the top bar
// (when it exists), the analytics goods events and the heart-full notification in step.
//
// Sapphires come in two pools and a price is never split between them: it is paid whole from the
// free pool when that covers it, else whole from the in-app pool, else not at all. `sapphire` is
// their sum, recomputed by SetSapphire, the two sapphire amount setters and UseSapphire.
//
// Main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "core/DateTime.h"
#include "engine/signal.h"
#include "player/state/login/ePlatform.h"

struct UserData {
    std::string user_id;  // the player's account id

    bool operator==(const UserData&) const = default;
};

struct PlayerData : UserData {
    // In the login answer's table order; "stored only" fields drive no behaviour.
    int target_exp = 0;   // experience at which the current level ends
    int current_exp = 0;  // experience within the current level
    int total_exp = 0;
    int heart = 0;                      // the stage-entry currency
    std::string push_allowed_yn;        // "Y" or "N"
    std::string night_push_allowed_yn;  // "Y" or "N"
    int internal_id = 0;                // stored only
    DateTime last_logout_time;          // stored only
    DateTime left_time;                 // stored only
    int evaluate_coin = 0;              // fashion-week voting coins
    std::string introduction;           // the profile text, key "intro"
    std::string country_code;
    std::string initial_nick_set_yn;
    DateTime join_time;
    int heart_refill_cnt = 0;  // heart recharges bought today
    std::string facebook_sync_yn;
    int coin_refill_cnt = 0;  // coin recharges bought today
    std::string google_id;    // stored only
    // "W" marks an account whose debug log stays on in the live configuration.
    std::string account_state;
    int inapp_sapphire = 0;  // the paid pool
    int princess_coin = 0;
    DateTime ban_expire;       // stored only
    std::string facebook_id;   // stored only
    int current_attd_id = 0;   // stored only
    std::string attd_check_yn;  // stored only
    int free_sapphire = 0;     // the free pool
    int user_set_cnt = 0;      // stored only
    int last_stage_difficulty = 0;  // 1 normal, otherwise hard
    std::string journey_difficulty_open_yn;
    DateTime last_login_time;  // server time of this login; starts the server clock
    int coin = 0;
    std::string nickname;
    std::string device_id;       // stored only
    DateTime heart_refill_time;  // server time of the next heart; computed, never read
    int level = 0;
    std::string google_sync_yn;
    int heart_remain_time = 0;  // seconds until the next heart
    int attendance_cnt = 0;     // stored only
    int sapphire = 0;           // in-app + free
    std::string os_type;        // stored only
    std::string event_journey_open_yn;
    std::string tutorial_complete_yn;
    int inprogress_tutorial = 0;
    int stage_free_recharge_cnt = 0;
    int sub_stage_free_recharge_cnt = 0;
    int friend_heart_collect = 0;
    std::string apple_id;  // stored only
    std::string apple_sync_yn;
    int total_play_time = 0;  // seconds played
    int upcycle_coin = 0;
    int honor_coin = 0;
    int card_slot_step = 0;                 // skill-card slot expansion step
    std::uint64_t deployed_skill_card = 0;  // the equipped card's unique id; 0 = none
    std::string profile_country_code;
    std::string season_pass_purchased_yn;
    int season_collect_sapphire = 0;
    int sapphire_reward_season = 0;
    std::string friend_style_load_yn;
    std::string style_load_yn;
    std::string comeback_user_yn;
    int using_album = 0;
    int using_name_tag = 0;
    int using_entitle_id = 0;
    int daily_chat_cnt = 0;
    bool raffle_to_regist = false;  // set by the raffle filler, never by the login

    bool operator==(const PlayerData&) const = default;

    int Level() const { return level; }
    void SetLevel(int value) { level = value; }
    // The VIP row of the player's VIP level: its recharges minus those bought today; 0 without
    // a row.
    int RemainHeartChargeCount() const;
    int RemainCoinChargeCount() const;

    // Fills the record from the text of the session answer's "user" object. Every key is read,
    // in the server's order, into a copy that replaces this record only once all are read: a
    // missing key, a strict number that is no integer or a date in another format leaves the
    // record as it was and returns false with an error line naming the key. On success a
    // non-empty "last_login_time" starts the server clock and marks the login, the next heart is
    // due heart_remain_time seconds from now, and on the live server the debug log follows
    // account_state ("W" on, anything else off).
    bool Init(const std::string& text);

    // ---- hearts ----
    // hearts = total; the maximum recomputed and the refill tick restarted; the top bar redrawn in
    // the main lobby. The heart-full notification is left as it is.
    void SetHeart(int total);
    // hearts += amount (may be negative); the maximum and the tick as SetHeart; the heart-full
    // notification scheduled for when the last missing heart arrives, or cancelled when full.
    void SetHeartAdded(int amount);
    // Runs the heart tick once now and registers it as the one-second tick under
    // "HeartRemainTimer"; a key already registered keeps its first callback.
    void SetHeartRemainTimer();

    // ---- currencies: new totals ----
    // Coins and princess coins log the goods event for a changed total (use when it fell).
    void SetCoin(int total);
    void SetPrincessCoin(int total);
    void SetUpcycleCoin(int total);
    void SetHonorCoin(int total);
    void SetSapphire(int inapp, int free);

    // ---- currencies: amounts ----
    // A non-zero amount logs the goods event (use when negative) and is added.
    void SetCoinAdded(int amount);
    void SetPrincessCoinAdded(int amount);
    void SetUpcycleCoinAdded(int amount);
    void SetHonorCoinAdded(int amount);
    // Gains only: a negative amount is refused with "use UseSapphire funtion".
    void SetFreeSapphireAdded(int amount);
    void SetInAppSapphireAdded(int amount);
    // Pays the price whole from one pool (see above); "잘못된 사용" and nothing taken when
    // neither covers it. False then.
    bool UseSapphire(int price);
    // Take a positive amount from one pool without recomputing `sapphire`; UseSapphire does.
    void UseFreeSapphire(int amount);
    void UseInappSapphire(int amount);

    // ---- account links ----
    // Facebook, Apple and Google set their sync flag to "Y"; a guest changes nothing.
    void AddConnectedPlatform(EPlatform platform);

    // ---- announcements ----
    // The record's own: the analytics and the sign-in manager connect at the game's start-up.
    // A goods change: spent (or granted), the goods event's reward type and the amount.
    static engine::Signal<bool, int, int>& GoodsChanged();
    // The heart-full notification: its delay in seconds while hearts are missing, none once the
    // count is full.
    static engine::Signal<std::optional<float>>& HeartsFullIn();
};
