#include "devserver/routes/feature_state.h"

#include <algorithm>
#include <iterator>

namespace devserver::feature {
namespace {

json::object NewShovels(const std::string& now) {
    return json::object{
        {"cnt", 5}, {"max_cnt", 5}, {"refill_remain", 0}, {"last_refill_time", now}};
}

}  // namespace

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
            color["wear_id_" + std::to_string(i)] = kWears[i - 1];
        }
        color["user_id"] = player.Id();
        color["color_uptime"] = now;
        color["color_reward_uptime"] = day + " 00:00:00";
        stored = std::move(color);
    }
    return stored.as_object();
}

json::object& Theatre(Account& player, const std::string& now) {
    return StateOf(player, "theatre",
                   json::object{{"shovel_data", NewShovels(now)},
                                {"user_conv_data", json::array()},
                                {"garden_data", json::object{{"winning_reward_ticket", 1},
                                                             {"winning_position_id", 5}}},
                                {"mission_prog_data", json::array()},
                                {"dig_history", json::array()}});
}

json::object TheatreShovels(Account& player, const std::string& now) {
    const json::value& theatre = player.Value("theatre");
    const json::value* shovels =
        theatre.is_object() ? theatre.get_object().if_contains("shovel_data") : nullptr;
    return shovels != nullptr && shovels->is_object() ? shovels->get_object() : NewShovels(now);
}

json::object& TrainingAttributes(Account& player) {
    json::object& attributes = StateOf(player, "training_attribute", {});
    for (int i = 1; i <= 10; ++i) {
        const std::string key = "attr_" + std::to_string(i);
        if (!attributes.contains(key)) {
            attributes[key] = 0;
        }
    }
    return attributes;
}

json::array& WorkshopSlots(Account& player) {
    json::array& slots = player.Table("user_workshop");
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
    if (slots.empty()) {
        slots.push_back(
            json::object{{"id", 1}, {"user_id", player.Id()}, {"slot_num", 1}, {"vehicle_id", 0}});
    }
    return slots;
}

void StartNewPlayer(Account& player, const std::string& now) {
    LuckyColor(player, now);
    // The shovel stock is a user table until the theatre is first opened, which makes its state.
    player.Table("user_shovel") = json::array{TheatreShovels(player, now)};
    TrainingAttributes(player);
    WorkshopSlots(player);
    DispatchSlots(player);
    StartGrowth(player);
    StartMissions(player);
    VipLevel(player);
}

void StartGrowth(Account& player) {
    json::array& girls = player.Table("user_temple_girl");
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
    for (const char* currency : {"coin", "heart", "princess_coin", "honor_coin", "upcycle_coin"}) {
        if (const std::int64_t amount = rows::Number(row, currency); amount != 0) {
            purse::Add(player, currency, amount);
            reward[currency] = rows::Number(reward, currency) + amount;
        }
    }
    if (const std::int64_t sapphires = rows::Number(row, "sapphire"); sapphires != 0) {
        reward["free_sapphire"] = purse::Add(player, "free_sapphire", sapphires);
    }
    if (const std::int64_t exp = rows::Number(row, "exp"); exp != 0) {
        AddExperience(player, exp);
        reward["exp"] = rows::Number(reward, "exp") + exp;
    }
    if (const std::int64_t wear = rows::Number(row, "wear_id"); wear != 0) {
        reward["wear_reward"] = purse::AddWear(player, wear, 1);
    }
    if (const std::int64_t item = rows::Number(row, "item_id"); item != 0) {
        reward["item_reward"] = purse::AddItem(player, item, rows::Number(row, "item_cnt"));
    }
}

void CountRechargeSapphires(Account& player, const ServerSettings& settings,
                            const std::string& now, std::int64_t bought) {
    if (bought <= 0) {
        return;
    }
    for (const json::value& value : settings.rechargeSeasonRows) {
        const json::object* season = value.if_object();
        if (season == nullptr || !(rows::Text(*season, "start_date") < now &&
                                   now < rows::Text(*season, "end_date"))) {
            continue;
        }
        const std::int64_t event = rows::Number(*season, "event_id");
        json::object& record = player.Record();
        if (rows::Number(record, "sapphire_reward_season") != event) {
            record["sapphire_reward_season"] = event;
            record["season_collect_sapphire"] = 0;
            player.Table("user_sapphire_reward_collected").clear();
        }
        record["season_collect_sapphire"] = rows::Number(record, "season_collect_sapphire") + bought;
        return;
    }
}

json::array PaySetWears(Account& player, const ServerSettings& settings, std::int64_t setId) {
    static constexpr const char* kNotWears[] = {"id", "country_id", "brand_id", "total_wear_cnt",
                                                "reward_id"};
    json::array paid;
    for (const json::value& value : settings.setRows) {
        const json::object* set = value.if_object();
        if (set == nullptr || rows::Number(*set, "id") != setId) {
            continue;
        }
        for (const auto& [name, wear] : *set) {
            const std::string_view key = name;
            const bool column = std::none_of(std::begin(kNotWears), std::end(kNotWears),
                                             [key](const char* other) { return key == other; });
            if (column && wear.is_int64() && wear.get_int64() != 0) {
                paid.push_back(purse::AddWear(player, wear.get_int64(), 1));
            }
        }
    }
    return paid;
}

}  // namespace devserver::feature
