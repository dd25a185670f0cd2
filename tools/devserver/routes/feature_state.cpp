/*
 * Makes the saved state that several features share, pays out rewards, and fills a veteran's
 * account with a large stock. The state functions give references into the player's stored JSON
 * and create or complete it on first use, so a route can call them without knowing whether the
 * player has been there before. StartNewPlayer runs them together for a fresh account, and most of
 * the starting stock is guarded by an empty-table check so that it is handed out once. The reward
 * functions credit the purse and report what was paid as JSON for the reply. MakeVeteran runs the
 * filling steps in a fixed order, since the club needs the friends made just before it.
 */
#include "devserver/routes/feature_state.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace devserver::feature {
namespace {

// A full stock with no refill running. Theatre and TheatreShovels both start from it, so a player
// sees the same five shovels before and after first opening the theatre.
json::object NewShovels(const std::string& now) {
    return json::object{
        {"cnt", 5}, {"max_cnt", 5}, {"refill_remain", 0}, {"last_refill_time", now}};
}

}  // namespace

// Gives the day's lucky color and replaces it when the stored one is from another day. The day is
// the first ten characters of the date-time text, so a record made a minute before midnight is
// rebuilt a minute after it, while calls within one day keep the same record.
json::object& LuckyColor(Account& player, const std::string& now) {
    json::value& stored = player.Value("lucky_color");
    const std::string day = now.substr(0, 10);
    if (!stored.is_object() ||
        rows::TextOnly(stored.as_object(), "color_uptime").substr(0, 10) != day) {
        // The day's brand and ten of its wears from the sample; the day's reward is ready from
        // the start of the day.
        constexpr int kWears[] = {501, 502, 503, 504, 601, 602, 611, 621, 631, 641};
        json::object color{{"id", 1}, {"brand_id", 17}};
        for (int i = 1; i <= 10; ++i) {
            // Fills wear_id_1 to wear_id_10 from indexes 0 to 9, so the array has to hold at least
            // ten wears.
            color["wear_id_" + std::to_string(i)] = kWears[i - 1];
        }
        color["user_id"] = player.Id();
        // The next call compares this field with its own day, so without it the record would be
        // rebuilt on each call.
        color["color_uptime"] = now;
        color["color_reward_uptime"] = day + " 00:00:00";
        stored = std::move(color);
    }
    return stored.as_object();
}

json::object& Theatre(Account& player, const std::string& now) {
    // The starting state is built for each call, as arguments are evaluated first, even when the
    // player already has a theatre.
    return StateOf(player, "theatre",
                   json::object{{"shovel_data", NewShovels(now)},
                                {"user_conv_data", json::array()},
                                {"garden_data", json::object{{"winning_reward_ticket", 1},
                                                             {"winning_position_id", 5}}},
                                {"mission_prog_data", json::array()},
                                {"dig_history", json::array()}});
}

json::object TheatreShovels(Account& player, const std::string& now) {
    // Looks at the theatre without going through Theatre(), so asking for the shovels does not
    // open it. The result is a copy: changing it does not change the stored stock.
    const json::value& theatre = player.Value("theatre");
    const json::value* shovels =
        theatre.is_object() ? theatre.get_object().if_contains("shovel_data") : nullptr;
    // get_object() does not check the kind, so the tests for null and for an object have to come
    // first. A theatre without usable shovel data falls back to a new stock.
    return shovels != nullptr && shovels->is_object() ? shovels->get_object() : NewShovels(now);
}

json::object& TrainingAttributes(Account& player) {
    json::object& attributes = StateOf(player, "training_attribute", {});
    for (int i = 1; i <= 10; ++i) {
        const std::string key = "attr_" + std::to_string(i);
        // Only missing keys are filled in. A state that holds attr_1 to attr_4 keeps those values
        // and gains attr_5 to attr_10 at 0.
        if (!attributes.contains(key)) {
            attributes[key] = 0;
        }
    }
    return attributes;
}

json::array& WorkshopSlots(Account& player) {
    json::array& slots = player.Table("user_workshop");
    // The three slots are made together and only for an empty table; a table with even one row is
    // left as it is. Slot 1 starts open, 2 and 3 closed.
    if (slots.empty()) {
        for (std::int64_t id = 1; id <= 3; ++id) {
            slots.push_back(json::object{{"id", id},
                                         {"user_id", player.Id()},
                                         {"addtitional_prob_yn", "N"},
                                         {"start_time", ""},
                                         {"end_time", ""},
                                         {"open_yn", id == 1 ? "Y" : "N"},
                                         {"slot_id", id},
                                         {"complete_yn", "N"},
                                         {"result_id", 0}});
        }
    }
    return slots;
}

json::array& DispatchSlots(Account& player) {
    json::array& slots = player.Table("user_dispatch_slot");
    // One slot to begin with. Its vehicle_id 0 stands for no vehicle, as the starter van has id 1.
    if (slots.empty()) {
        slots.push_back(
            json::object{{"id", 1}, {"user_id", player.Id()}, {"slot_num", 1}, {"vehicle_id", 0}});
    }
    return slots;
}

// The sample's starter garage: the van, two teammates of different name groups to crew it, and
// two mileage stamps for the trip options.
void StartDispatch(Account& player) {
    json::array& vehicles = player.Table("user_dispatch_vehicle");
    // The vehicle table guards the whole starter set. A player who has a vehicle gets neither the
    // teammates nor the stamps again, which matters because both are added without a check of
    // their own.
    if (!vehicles.empty()) {
        return;
    }
    vehicles.push_back(json::object{{"vehicle_id", 1}, {"on_dispatch", 0}, {"dispatch_end_time", ""},
                                    {"earn_wear_id", 0}, {"extra_coin_yn", "N"}, {"extra_wear_yn", "N"},
                                    {"new_mark", "Y"}, {"stage_id", 0}});
    json::array& mates = player.Table("user_dispatch_teammate");
    for (std::int64_t id = 1; id <= 2; ++id) {
        mates.push_back(json::object{{"teammate_id", id}, {"on_dispatch", 0}, {"vehicle_id", 0},
                                     {"prev_vehicle_id", 0}, {"new_mark", "Y"}});
    }
    purse::AddItem(player, 15000, 2);
}

void StartNewPlayer(Account& player, const std::string& now) {
    // The references returned here and below are dropped: these calls are made for the rows they
    // create.
    LuckyColor(player, now);
    // The shovel stock is a user table until the theatre is first opened, which makes its state.
    player.Table("user_shovel") = json::array{TheatreShovels(player, now)};
    TrainingAttributes(player);
    WorkshopSlots(player);
    DispatchSlots(player);
    StartDispatch(player);
    StartGrowth(player);
    StartMissions(player);
    VipLevel(player);
}

void StartGrowth(Account& player) {
    json::array& girls = player.Table("user_temple_girl");
    // Girls and cards are guarded separately, so a player who has one and not the other receives
    // just what is missing. The two items hang on the girls' guard and are not given again with
    // the cards.
    if (girls.empty()) {
        for (std::int64_t id = 1; id <= 3; ++id) {
            girls.push_back(json::object{{"level", 1},
                                         {"total_exp", 0},
                                         {"current_exp", 0},
                                         {"is_open", id == 1 ? "Y" : "N"},
                                         {"temple_girl_id", id},
                                         {"target_exp", 100},
                                         {"new_mark", id == 1 ? "Y" : "N"}});
        }
        purse::AddItem(player, 3000, 10);
        purse::AddItem(player, 3001, 5);
    }
    json::array& cards = player.Table("user_skill_card");
    if (cards.empty()) {
        // Pairs of card id and level. The same card may be held several times, each copy a row of
        // its own: card 301 takes the row ids 7700001, 7700002 and 7700005. The ids start at the
        // same number for every player, so they tell cards apart only within one account.
        const std::int64_t kinds[][2] = {{301, 3}, {301, 3}, {304, 3}, {302, 2}, {301, 1}};
        std::int64_t id = 7700001;
        for (const auto& [kind, level] : kinds) {
            cards.push_back(json::object{{"id", id++}, {"user_id", player.Id()}, {"card_id", kind}, {"level", level}});
        }
    }
}

// The experience moves the level as a contest's does. No reward row the stand-in pays from (the
// daily missions', the goal steps', the bingo's) pays tickets, props, cards or set rewards, so
// those are not paid.
void PayRewardRow(Account& player, const json::object& row, json::object& reward) {
    // The reply sums the amounts paid, so several rows can be paid into one `reward`: 100 coins
    // and then 50 show as 150. A zero amount leaves its key out.
    for (const char* currency : {"coin", "heart", "princess_coin", "honor_coin", "upcycle_coin"}) {
        if (const std::int64_t amount = rows::Number(row, currency); amount != 0) {
            purse::Add(player, currency, amount);
            reward[currency] = rows::Number(reward, currency) + amount;
        }
    }
    if (const std::int64_t sapphires = rows::Number(row, "sapphire"); sapphires != 0) {
        // The row's sapphires are credited as free ones. The reply takes what purse::Add returns
        // here, not the amount paid as for the currencies above.
        reward["free_sapphire"] = purse::Add(player, "free_sapphire", sapphires);
    }
    if (const std::int64_t exp = rows::Number(row, "exp"); exp != 0) {
        AddExperience(player, exp);
        reward["exp"] = rows::Number(reward, "exp") + exp;
    }
    if (const std::int64_t wear = rows::Number(row, "wear_id"); wear != 0) {
        // The wear and item keys hold one result each, so a further row paid into the same
        // `reward` replaces them, though the purse keeps both.
        reward["wear_reward"] = purse::AddWear(player, wear, 1);
    }
    if (const std::int64_t item = rows::Number(row, "item_id"); item != 0) {
        reward["item_reward"] = purse::AddItem(player, item, rows::Number(row, "item_cnt"));
    }
}

void CountRechargeSapphires(Account& player, const ServerSettings& settings,
                            const std::string& now, std::int64_t bought) {
    // A purchase of nothing leaves the record alone, including the change of season below.
    if (bought <= 0) {
        return;
    }
    for (const json::value& value : settings.rechargeSeasonRows) {
        const json::object* season = value.if_object();
        // The dates are compared as text, which gives the order in time as long as all are written
        // in the same fixed-width form. Both ends are exclusive: a purchase at exactly the start
        // or the end does not count.
        if (season == nullptr || !(rows::Text(*season, "start_date") < now &&
                                   now < rows::Text(*season, "end_date"))) {
            continue;
        }
        const std::int64_t event = rows::Number(*season, "event_id");
        json::object& record = player.Record();
        // The first purchase in another season starts over before it is added: with 300 collected
        // under the old event, buying 50 gives 50 and not 350. The collected rewards are cleared
        // too, so they can be earned anew.
        if (rows::Number(record, "sapphire_reward_season") != event) {
            record["sapphire_reward_season"] = event;
            record["season_collect_sapphire"] = 0;
            player.Table("user_sapphire_reward_collected").clear();
        }
        record["season_collect_sapphire"] = rows::Number(record, "season_collect_sapphire") + bought;
        // Only the first running season in the rows counts a purchase, even if another overlaps
        // it.
        return;
    }
}

json::array PaySetWears(Account& player, const ServerSettings& settings, std::int64_t setId) {
    // Every whole-number column not named here is taken for a wear, so a new column of another
    // meaning has to be added to this list or its value is paid out as a wear id.
    static constexpr const char* kNotWears[] = {"id", "country_id", "brand_id", "total_wear_cnt",
                                                "reward_id"};
    json::array paid;
    for (const json::value& value : settings.setRows) {
        const json::object* set = value.if_object();
        if (set == nullptr || rows::Number(*set, "id") != setId) {
            continue;
        }
        for (const auto& [name, wear] : *set) {
            // As a string_view the name is compared by its text; two plain character pointers
            // would be compared by address.
            const std::string_view key = name;
            const bool column = std::none_of(std::begin(kNotWears), std::end(kNotWears),
                                             [key](const char* other) { return key == other; });
            // A set with fewer wears has 0 in the columns left over, and those are skipped.
            if (column && wear.is_int64() && wear.get_int64() != 0) {
                paid.push_back(purse::AddWear(player, wear.get_int64(), 1));
            }
        }
    }
    return paid;
}

namespace {

// The owned rows of the first `limit` ids of `ids` that the account lacks, one to three copies
// each, after the rows it has: a wear row carries its own row id, an item row only its item's.
void OwnAll(Account& account, const char* table, const char* key,
            const std::vector<std::int64_t>& ids, int limit, bool wear) {
    // `limit` is the total of different ids the account ends up with, not the number added: with
    // 30 owned and a limit of 100, at most 70 rows are new.
    json::array& rows = account.Table(table);
    std::set<std::int64_t> owned;
    std::int64_t largest = 0;
    for (const json::value& row : rows) {
        owned.insert(rows::Number(row.as_object(), key));
        // New wear rows are numbered on from the largest id present, so with 40 as the largest the
        // first new one is 41 and none collides.
        largest = std::max(largest, rows::Number(row.as_object(), "id"));
    }
    rows.reserve(rows.size() + ids.size());
    std::int64_t n = 0;
    for (const std::int64_t id : ids) {
        if (static_cast<int>(owned.size()) >= limit) {
            break;
        }
        // insert() reports false for an id the account already has and for one repeated in `ids`.
        // Neither uses up a number of `n`, so the new row ids have no gaps.
        if (!owned.insert(id).second) {
            continue;
        }
        ++n;
        // The copies run 2, 3, 1 and then repeat, as n starts at 1.
        json::object row{{key, id}, {"cnt", 1 + n % 3}, {"user_id", account.Id()}};
        if (wear) {
            row["id"] = largest + n;
            // A veteran marks a few of them.
            row["favorite_yn"] = n % 97 == 0 ? "Y" : "N";
        }
        rows.push_back(std::move(row));
    }
}

// The sample mails repeated under ids after the box's own, dated now.
void FillMailBox(Account& account, const ServerSettings& settings, int count,
                 const std::string& now) {
    json::array& box = account.Table("user_mail");
    std::int64_t largest = 0;
    for (const json::value& mail : box) {
        largest = std::max(largest, rows::Number(mail.as_object(), "id"));
    }
    std::vector<const json::object*> samples;
    for (const json::value& sample : settings.starterMail) {
        if (sample.is_object()) {
            samples.push_back(&sample.as_object());
        }
    }
    // The empty check keeps the modulo below from dividing by zero. `count` is the size the box is
    // filled up to: with 5 mails in it and a count of 20, 15 are added.
    for (int i = 0; !samples.empty() && static_cast<int>(box.size()) < count; ++i) {
        // A copy, so the new id and dates do not end up in the settings' sample.
        json::object mail = *samples[static_cast<std::size_t>(i) % samples.size()];
        mail["id"] = largest + i + 1;
        mail["issued_at"] = now;
        // A sample with an expiry of its own keeps it; the others run kGivenMailDays from now,
        // turned into seconds.
        if (!mail.contains("expires_at")) {
            mail["expires_at"] = Later(now, kGivenMailDays * 86400);
        }
        box.push_back(std::move(mail));
    }
}

// `count` props over every kind of the props table (the starter props' kinds without one).
void FillRoomInventory(Account& account, const ServerSettings& settings, int count) {
    std::vector<std::int64_t> kinds;
    for (const json::value& row : settings.myspacePropRows) {
        if (row.is_object() && rows::Number(row.as_object(), "id") > 0) {
            kinds.push_back(rows::Number(row.as_object(), "id"));
        }
    }
    if (kinds.empty()) {
        for (const json::value& row : settings.starterProps) {
            if (row.is_object()) {
                kinds.push_back(rows::Number(row.as_object(), "prop_id"));
            }
        }
    }
    // Without any kind to share the props over, the division below would be by zero, so the
    // inventory is left as it is.
    if (kinds.empty()) {
        return;
    }
    json::array props;
    // With a count of 10 over 4 kinds the shares are 3, 3, 2 and 2. `count` must not be negative,
    // because the division by size() is done unsigned.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Shared out evenly, the first kinds taking what does not divide.
        const std::int64_t each = static_cast<std::int64_t>(count / kinds.size() +
                                                            (i < count % kinds.size() ? 1 : 0));
        props.push_back(json::object{{"prop_id", kinds[i]}, {"count", each}});
    }
    // The whole inventory is replaced, unlike the wears, items and mails, which are added to those
    // already there.
    account.Value("myspace_inventory") =
        json::object{{"inventory_prop_list", std::move(props)}, {"inventory_lv", 1}};
}

// The veteran's friends: accounts of their own, each named after a sample player with a number
// and dressed in that player's looks, a friend of the veteran's and of no one else.
std::vector<Account*> MakeFriends(Call& call, Account& account, int count,
                                  const std::string& now) {
    struct Sample {
        std::string name;
        json::array looks;
    };
    std::vector<Sample> samples;
    // The samples are all gathered before the first friend is made. The friends get a user_set
    // too, and would otherwise be taken as samples themselves.
    for (const std::string& user : call.game.store.UserIdsAsMade()) {
        Account* sample = call.FindAccount(user);
        if (sample == nullptr || sample == &account || sample->Table("user_set").empty()) {
            continue;
        }
        if (std::string name = rows::Text(sample->Record(), "nickname"); !name.empty()) {
            samples.push_back({std::move(name), sample->Table("user_set")});
        }
    }
    // Returns before the friends list is touched, and keeps the modulo below from dividing by
    // zero.
    if (samples.empty()) {
        return {};
    }
    json::value& stored = account.Value("friends");
    if (!stored.is_array()) {
        stored = json::array();
    }
    // These pointers and `stored` are used across further calls of CreateAccount, so accounts
    // already made have to stay where they are in memory.
    std::vector<Account*> friends;
    for (int i = 0; i < count; ++i) {
        const Sample& sample = samples[static_cast<std::size_t>(i) % samples.size()];
        const std::string id = call.game.store.NewUserId();
        json::object record{{"user_id", id},
                            {"nickname", sample.name + " " +
                                             std::to_string(i / static_cast<int>(samples.size()) + 1)},
                            {"country_code", "FR"},
                            {"profile_country_code", "FR"},
                            {"initial_nick_set_yn", "Y"},
                            {"join_time", now},
                            {"last_login_time", now},
                            {"level", 10 + i % 40},
                            {"tutorial_complete_yn", "Y"},
                            {"using_entitle_id", 1}};
        Account& made = call.CreateAccount(id, std::move(record));
        made.Table("user_set") = sample.looks;
        // The friendship is written on both sides with the same status. The friend's list holds
        // just the veteran, while the veteran's own list is added to.
        made.Value("friends") = json::array{json::object{{"user_id", account.Id()}, {"status", 2}}};
        stored.as_array().push_back(json::object{{"user_id", id}, {"status", 2}});
        friends.push_back(&made);
    }
    return friends;
}

}  // namespace

void MakeVeteran(Call& call, Account& account, const VeteranWorld& world) {
    const VeteranScale& scale = world.scale;
    // Read once, so the mails and the friends' join times all carry the same moment.
    const std::string now = call.Now();
    OwnAll(account, "user_wear", "wear_id", world.wearIds, scale.wears, true);
    OwnAll(account, "user_item", "item_id", world.itemIds, scale.items, false);
    FillMailBox(account, call.game.settings, scale.mails, now);
    FillRoomInventory(account, call.game.settings, scale.roomProps);
    // The pages before the friends: the next page id is looked for over the stored players.
    WriteVeteranDiary(call, account, scale.diaryPages);
    const std::vector<Account*> friends = MakeFriends(call, account, scale.friends, now);
    // Comes last because it takes the accounts that MakeFriends returned; the list is empty when
    // there was no sample player to copy.
    FoundVeteranClub(call, account, friends);
}

}  // namespace devserver::feature
