#pragma once
// Helpers the feature routes share: per-player state objects with their defaults, the sapphire
// pools of an answer, the server's clock arithmetic and the outfit keys. Numbers, texts and rows
// are read by row_helpers.h; currencies and inventory are changed by purse.h.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/route_registry.h"
#include "devserver/routes/purse.h"
#include "devserver/routes/row_helpers.h"

namespace devserver::feature {

// A per-player state object, made from `defaults` when the player has none yet.
inline json::object& StateOf(Account& account, std::string_view name, json::object defaults) {
    json::value& value = account.Value(name);
    if (!value.is_object()) {
        value = std::move(defaults);
    }
    return value.as_object();
}

// ---- what every player has from the first day ----
// The game's server gives a new account these at once, and the login's user tables carry them
// ("user_lucky_color", "user_shovel", "user_training_status", "user_workshop",
// "user_dispatch_slot"): StartNewPlayer makes them with the account. An account from before (a
// seeded one) gets each when a route first needs it.

// The day's lucky colour, drawn anew on the first read of each day.
json::object& LuckyColor(Account& player, const std::string& now);
// The designer theatre: the shovel stock, conversations, conversation missions, the garden and
// its digs. A player who never opened the theatre has none (the missions answer tells them
// apart), so the login's shovel row is TheatreShovels.
json::object& Theatre(Account& player, const std::string& now);
// The theatre's shovel stock: the stored one, or the full stock a player starts with.
json::object TheatreShovels(Account& player, const std::string& now);
// The training's ten attributes, attr_1 to attr_10, all 0 to start.
json::object& TrainingAttributes(Account& player);
// The workshop's three slots, the first open.
json::array& WorkshopSlots(Account& player);
// The dispatch slots: the first open; more are bought.
json::array& DispatchSlots(Account& player);
// The starter garage ("user_dispatch_vehicle" 1, "user_dispatch_teammate" 1 and 2) and two
// mileage stamps ("user_item" 15000), as the dispatch sample names them
// (tools/dispatch_content.py).
void StartDispatch(Account& player);
// The temple girls ("user_temple_girl": the first open at level 1 with her red dot, two closed),
// the gift items to befriend her ("user_item" 3000 and her favourite 3001) and a few skill cards
// ("user_skill_card", two normal ones at their level cap), as the growth sample names them
// (tools/growth_content.py).
void StartGrowth(Account& player);
// The periodic missions a player starts with ("user_daily_mission", "user_daily_mission_goal_
// reward"), the lobby visit already done: the first visit of the lobby counts it.
void StartMissions(Account& player);
// ---- what the stand-in counts toward missions ----
// The real server counts every mission itself. The stand-in counts the periodic missions of the
// user table "user_daily_mission" by their "type" (the daily mission table's): those the client
// reports itself, and the stages cleared. A mission turns cleared, with its reward waiting, once
// its count reaches its "clear_cnt"; a cleared one counts no more.
inline constexpr std::int64_t kStageClearMission = 3;
// Counts `count` more toward every open periodic mission of that type; the rows it changed, as
// they now stand.
json::array CountDailyMissions(Account& player, std::int64_t type, std::int64_t count = 1);
// It counts the achievements of the user table "user_achievement" for the events below,
// matching a row's "category" and "sub_category". A row that carries "required_cnt" (the
// stand-in's own key) turns achieved, with its reward waiting, once its count reaches it.
struct AchievementEvent {
    std::int64_t category = 0;
    std::int64_t sub_category = 0;
};
// A journey, event-journey or theatre stage won (its result answered).
inline constexpr AchievementEvent kStageWon{3, 1};
// A mail received from the mail box, one count per mail.
inline constexpr AchievementEvent kMailReceived{6, 1};
// Counts `count` more toward every achievement of that event; the rows it changed, as they now
// stand.
json::array CountAchievements(Account& player, AchievementEvent event, std::int64_t count = 1);
// The mission state an answer carries ("mission_data") for the client's mission hub: the
// periodic missions and achievements given, and the daily goal rewards as they stand.
json::object MissionState(Account& player, json::array dailyMissions, json::array achievements);
// Adds experience to the account record along the stand-in's level curve (the contests'); each
// level it reaches brings its hearts and its reward, as a contest's does. The levels gained.
std::int64_t AddExperience(Account& player, std::int64_t gained);
// Pays one reward row (the sample's reward_table.json) into a reward as the client reads it:
// coins, hearts and experience as amounts added up, sapphires as the free pool's new total, a
// wear or an item as its owned record.
void PayRewardRow(Account& player, const json::object& row, json::object& reward);
// Counts sapphires bought toward the accumulated-purchase event's season in play at `now`
// ("YYYY-MM-DD HH:MM:SS"): the record's "season_collect_sapphire", under that season's event id
// ("sapphire_reward_season"); a new season starts its total, and its claims, afresh.
void CountRechargeSapphires(Account& player, const ServerSettings& settings,
                            const std::string& now, std::int64_t bought);
// The wears of a set of set_table.json, each paid once into the inventory, as owned records.
json::array PaySetWears(Account& player, const ServerSettings& settings, std::int64_t setId);
// The player's brand-ambassador season record ("amb_user_data"), made with its defaults: three
// votes, no brand, the pass not bought ("pass_purchase_yn").
json::object& AmbassadorSeason(Account& player);
// The player's one VIP record ("user_vip_level"), made at level 0 with the experience the first
// level needs as its target, so a new account's VIP page counts towards VIP 1.
json::array& VipLevel(Account& player);
// ---- a veteran's account (--veteran, devserver/veteran.h) ----
// Makes a new account a veteran of `world`: one to three copies of every wear and item of the
// enlarged tables, the sample mails repeated into its mail box, the room props' kinds in its room
// inventory, the sample players' diary pages as its own, friends who are veterans' friends only
// (accounts of their own, named after the sample players and dressed in their looks) and a full
// club of them that it leads.
void MakeVeteran(Call& call, Account& account, const VeteranWorld& world);
// Lent by the diary's routes: `count` pages of the account's own, the stored pages of the other
// players repeated (none when no player has a page).
void WriteVeteranDiary(Call& call, Account& account, int count);
// Lent by the club's routes: a club at the highest level of the rules, `master` leading it and
// `members` in it, as many as the rules' member_max allows; nothing when `master` is in a club.
void FoundVeteranClub(Call& call, Account& master, const std::vector<Account*>& members);
// Gives a new account all of the above.
void StartNewPlayer(Account& player, const std::string& now);
// Opens the first journey at its first stage to a new account that starts in the tutorials.
void OpenTutorialJourney(Account& account);
// A new account of a road that begins where play has been: the settings' stages won with three
// crowns (ServerSettings::newAccountStagesWon).
void WinStagesAtStart(Account& account, const ServerSettings& settings);
// A new account that starts in the tutorials: a record of each tutorial, none done but those in
// `done`, and the first journey open.
void StartTutorials(Account& account, const std::vector<std::int64_t>& done);
// Records a tutorial done. The client reports the finish of only some tutorials; the server
// counts the others done by what their player did: the lucky-shop tutorial by its draw, the
// journey's third by the clear of that stage, the workshop's by a job started, the design
// craft's by a design made, the friend note's by a gift given.
void CompleteTutorial(Account& account, std::int64_t id);
// The tutorials the server counts done by play, and what completes them.
inline constexpr std::int64_t kLuckyShopTutorial = 4;
inline constexpr std::int64_t kLuckyShopTutorialProduct = 1;
inline constexpr std::int64_t kThirdStageTutorial = 5;
inline constexpr std::int64_t kThirdTutorialStage = 10133;
inline constexpr std::int64_t kWorkshopTutorial = 21;
inline constexpr std::int64_t kDesignCraftTutorial = 14;
inline constexpr std::int64_t kFriendNoteTutorial = 20;

// The sapphire pools of the account record, as the feature answers carry them.
inline json::object SapphireOf(json::object& user) {
    return json::object{{"inapp_sapphire", rows::Number(user, "inapp_sapphire")},
                        {"free_sapphire", rows::Number(user, "free_sapphire")},
                        {"season_collect_sapphire", rows::Number(user, "season_collect_sapphire")}};
}

// "yyyy-MM-dd HH:mm:ss" as seconds since 1970, and back; an unreadable time is 0.
inline std::int64_t SecondsOf(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (std::sscanf(std::string(text).c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) !=
        6) {
        return 0;
    }
    using namespace std::chrono;
    const sys_days day = year{y} / month{static_cast<unsigned>(mo)} / static_cast<unsigned>(d);
    return day.time_since_epoch().count() * 86400 + h * 3600 + mi * 60 + s;
}
inline std::string TimeText(std::int64_t seconds) {
    using namespace std::chrono;
    const sys_days day{days{seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400}};
    const std::int64_t rest = seconds - day.time_since_epoch().count() * 86400;
    const year_month_day date{day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                  static_cast<int>(rest % 60));
    return text;
}
// How long a mail the stand-in gives waits to be received: a month, as a live game's box keeps it.
constexpr std::int64_t kGivenMailDays = 30;

inline std::string Later(const std::string& now, std::int64_t seconds) {
    return TimeText(SecondsOf(now) + seconds);
}

// The 29 wear types' keys of an outfit, in their order.
inline constexpr const char* kWearKeys[] = {
    "hair",          "top",         "bottom",      "one_piece",      "outer",
    "socks_foot",    "socks_leg",   "shoes",       "makeup",         "hat",
    "hairpin",       "earings",     "eye_deco",    "face_deco",      "necklace",
    "scarf",         "bracelet_left", "bracelet_right", "gloves",    "hand_deco",
    "belt",          "props_left",  "props_right", "shoulder",       "tattoo",
    "leg_deco",      "foregroundobject", "backgroundobject", "skin"};

// The outfit keys a request may carry: each an integer when present.
inline std::vector<Key> OutfitKeys() {
    std::vector<Key> keys;
    for (const char* key : kWearKeys) {
        keys.push_back({key, Json::Int});
    }
    return keys;
}
// The outfit a body carries, 0 for each key it leaves out.
inline json::object OutfitOf(const json::object& body) {
    json::object look;
    for (const char* key : kWearKeys) {
        look[key] = rows::Number(body, key);
    }
    return look;
}
// The worn wears of an outfit.
inline int WornCount(const json::object& look) {
    int count = 0;
    for (const auto& entry : look) {
        count += rows::NumberOf(&entry.value()) != 0 ? 1 : 0;
    }
    return count;
}

// A reply naming a key the request lacks, as the shape check answers.
inline Reply MissingKey(std::string_view key) {
    return Reply{kBadRequest, json::string("missing key \"" + std::string(key) + "\"")};
}

}  // namespace devserver::feature
