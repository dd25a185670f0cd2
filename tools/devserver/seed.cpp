/*
 * Reads the seed folder into a Seed and plants its accounts in the game's store once. ReadSeed
 * checks accounts.json first, then reads server.json for the settings and the table folder it
 * names, and last the optional key and product files. PlantSeed lays each account's fields over
 * the defaults of NewAccountRecord and saves the result. It relies on the shapes ReadSeed has
 * checked, so a Seed should come from there. Reading failures travel back as an empty result or
 * false, with the reason in the shared error string.
 */
#include "devserver/seed.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "devserver/routes/qa_admin.h"
#include "devserver/season_dates.h"

namespace devserver {
namespace {

namespace fs = std::filesystem;

// Returns the parsed file, or nothing with the file's path and the reason in error. The caller
// decides which JSON type it expects.
std::optional<json::value> ReadJsonFile(const fs::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of a string.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    boost::system::error_code parse_error;
    json::value value = json::parse(text, parse_error);
    if (parse_error) {
        error = file.string() + " is not JSON: " + parse_error.message();
        return std::nullopt;
    }
    return value;
}

// Reads a field as text whatever simple type it was written in: a string as it is, 12 as "12",
// true as "true". A missing key, null, an array or an object gives an empty string, so callers
// test for empty rather than for absence.
std::string Text(const json::object& object, std::string_view key) {
    const json::value* value = object.if_contains(key);
    if (value == nullptr) {
        return {};
    }
    if (const json::string* text = value->if_string()) {
        return std::string(*text);
    }
    return value->is_number() || value->is_bool() ? json::serialize(*value) : std::string();
}

// Takes over the parts of server.json that have the expected type. A missing or mistyped part is
// passed over without an error and leaves its setting as it was, so a misspelt key shows up as a
// default value rather than as a failed start.
void ReadSettings(const json::object& file, ServerSettings& settings) {
    if (const json::value* status = file.if_contains("status"); status && status->is_object()) {
        const json::object& s = status->as_object();
        // The values are given by position, so their order has to follow the order of
        // ServerStatus's own fields.
        settings.status =
            ServerStatus{Text(s, "aos_server_status"), Text(s, "kor_link"), Text(s, "global_link"),
                         Text(s, "and_check_version"), Text(s, "ios_check_version")};
    }
    if (const json::value* version = file.if_contains("app_version");
        version && version->is_object()) {
        const json::object& v = version->as_object();
        // Gives 0 for a version part that is missing or not a whole number. 3.0 counts as missing
        // too, because the parser reads it as a double.
        const auto number = [&v](std::string_view key) {
            const json::value* value = v.if_contains(key);
            return value != nullptr && value->is_int64() ? static_cast<int>(value->get_int64()) : 0;
        };
        settings.appVersion = AppVersion{number("major_version"), number("minor_version"),
                                         Text(v, "kor_link"), Text(v, "global_link")};
    }
    if (const json::value* sizes = file.if_contains("file_size"); sizes && sizes->is_array()) {
        settings.fileSizes = sizes->as_array();
    }
    if (const json::value* goods = file.if_contains("starter_goods"); goods && goods->is_object()) {
        for (const auto& entry : goods->as_object()) {
            // Goods with an amount that is not a whole number are left out one by one; the others
            // still count.
            if (entry.value().is_int64()) {
                settings.starterGoods.emplace_back(std::string(entry.key()),
                                                   entry.value().get_int64());
            }
        }
    }
    if (const json::value* items = file.if_contains("starter_items"); items && items->is_object()) {
        for (const auto& entry : items->as_object()) {
            char* end = nullptr;
            const std::string key(entry.key());
            // JSON keys are strings, so the item id has to be read out of the key. strtoll leaves
            // end at the first character it could not use, which the check below needs to tell a
            // full number from a partial one.
            const long long id = std::strtoll(key.c_str(), &end, 10);
            // The key must be a number from its start to its last character: "12" gives id 12,
            // "12a" stops at the "a" and is skipped, and an empty key leaves end at the beginning
            // and is skipped as well.
            if (entry.value().is_int64() && end != key.c_str() && *end == '\0') {
                settings.starterItems.emplace_back(id, entry.value().get_int64());
            }
        }
    }
    if (const json::value* props = file.if_contains("starter_props"); props && props->is_array()) {
        settings.starterProps = props->as_array();
    }
    if (const json::value* mail = file.if_contains("starter_mail"); mail && mail->is_array()) {
        settings.starterMail = mail->as_array();
    }
    if (const json::value* wears = file.if_contains("starter_wears"); wears && wears->is_array()) {
        for (const json::value& wear : wears->as_array()) {
            if (wear.is_int64()) {
                settings.starterWears.push_back(wear.get_int64());
            }
        }
    }
    if (const json::value* done = file.if_contains("tutorials_done_at_start");
        done && done->is_array()) {
        // Ids that are not whole numbers are dropped; the rest keep the order of the file.
        for (const json::value& id : done->as_array()) {
            if (id.is_int64()) {
                settings.tutorialsDoneAtStart.push_back(id.get_int64());
            }
        }
    }
}

// The rows of a file that holds one array: a seed file, or one of the client's static tables.
bool ReadTableRows(const fs::path& file, json::array& rows, std::string& error) {
    // When reading fails, error already holds ReadJsonFile's reason, so the check below sets a
    // message only for a file that parsed but holds something other than an array.
    std::optional<json::value> table = ReadJsonFile(file, error);
    if (table && !table->is_array()) {
        error = file.string() + " is no array";
    }
    if (!table || !table->is_array()) {
        return false;
    }
    // Replaces whatever rows held before. On failure rows is left untouched.
    rows = std::move(table->as_array());
    return true;
}

// The table rows the stand-in pays from, from the folder server.json's "tables" names (relative
// to the seed's); none when it names none.
bool ReadPaidTables(const fs::path& seedFolder, const json::object& server,
                    ServerSettings& settings, std::string& error) {
    // An empty name counts as success: the rows in settings stay empty and the required tables
    // further down are not asked for.
    const std::string folder = Text(server, "tables");
    if (folder.empty()) {
        return true;
    }
    const fs::path tables = seedFolder / folder;
    // Pairs each optional table file with the settings array it fills. A new optional table needs
    // one more line here; the loop below does the reading and the re-dating.
    const std::pair<const char*, json::array*> craft[] = {
        {"craft_design.json", &settings.craftDesignRows},
        {"process_design.json", &settings.upcycleRows},
        {"craft_soul.json", &settings.soulRows},
        {"cloth_reform.json", &settings.reformRows},
        {"club_craft.json", &settings.clubCraftRows},
        {"club_craft_mat.json", &settings.clubCraftMatRows},
        {"club_craft_dev_mat.json", &settings.clubCraftDevMatRows},
        {"club_table.json", &settings.clubRuleRows},
        {"club_attendance.json", &settings.clubAttendanceRows},
        {"club_level.json", &settings.clubLevelRows},
        {"club_mood_level.json", &settings.clubMoodRows},
        {"club_weekly_rank_detail.json", &settings.clubRankDetailRows},
        {"club_stamp_tour_season.json", &settings.clubStampSeasonRows},
        {"club_stamp_tour_mission.json", &settings.clubStampMissionRows},
        {"club_stamp_tour_step_reward.json", &settings.clubStampStepRows},
        {"club_chapter.json", &settings.clubChapterRows},
        {"club_stage.json", &settings.clubStageRows},
        {"club_stage_reward_table.json", &settings.clubStageRewardRows},
        {"club_stage_clear_reward_table.json", &settings.clubStageClearRows},
        {"secret_lab_recipe.json", &settings.secretLabRecipeRows},
        {"secret_lab_material.json", &settings.secretLabMaterialRows},
        {"secret_lab_potion.json", &settings.secretLabPotionRows},
        {"event_marble_season.json", &settings.diceSeasonRows},
        {"event_marble_slot_reward.json", &settings.diceTileRows},
        {"event_marble_complete_reward.json", &settings.diceGoalRows},
        {"spinner_detail.json", &settings.spinnerDetailRows},
        {"spinner_reward.json", &settings.spinnerRewardRows},
        {"spinner_board.json", &settings.spinnerBoardRows},
        {"advertisement_reward.json", &settings.adRewardRows},
        {"event_quiz_season.json", &settings.quizSeasonRows},
        {"event_quiz_question.json", &settings.quizQuestionRows},
        {"event_quiz_reward.json", &settings.quizGoalRows},
        {"lucky_color_reward.json", &settings.luckyColorRewardRows},
        {"sapphire_recharge_event_season.json", &settings.rechargeSeasonRows},
        {"sapphire_recharge_reward.json", &settings.rechargeRewardRows},
        {"set_table.json", &settings.setRows},
        {"garden_detail.json", &settings.gardenDetailRows},
        {"item_ticket_table.json", &settings.itemTicketRows},
        {"theatre_setting.json", &settings.theatreSettingRows},
        {"conv_setting.json", &settings.convSettingRows},
        {"conv_detail.json", &settings.convDetailRows},
        {"cloth_workshop.json", &settings.workshopRows},
        {"cloth_workshop_setting.json", &settings.workshopSettingRows},
        {"tutorial_supply_table.json", &settings.tutorialSupplyRows},
        {"fashion_week_event_craft.json", &settings.eventCraftRows},
        {"fashion_week_event_set_reward.json", &settings.eventSetRewardRows},
        {"stage.json", &settings.stageRows},
        {"chapter.json", &settings.chapterRows},
        {"lucky_day_detail.json", &settings.luckyDayRows},
        {"skill_card_formula.json", &settings.skillCardFormulaRows},
        {"card_slot_table.json", &settings.skillCardSlotRows}};
    // The running seasons end as the client's copy of the tables says, dated from one clock.
    const std::string now = ClockNow();
    for (const auto& [name, rows] : craft) {
        // A missing file is fine and leaves its rows as they were, but a file that exists and does
        // not read as an array stops the whole seed.
        if (fs::exists(tables / name) && !ReadTableRows(tables / name, *rows, error)) {
            return false;
        }
        // Called for every table in the list. RedateSeasonRows looks the name up and returns at
        // once for files without seasons, so the result can be ignored.
        RedateSeasonRows(name, *rows, now);
    }
    // The wear rows are passed on through SetQaWearRows instead of being kept in settings. Without
    // a wear_table.json an empty array is passed, so the call takes place either way.
    json::array wears;
    if (fs::exists(tables / "wear_table.json") &&
        !ReadTableRows(tables / "wear_table.json", wears, error)) {
        return false;
    }
    SetQaWearRows(std::move(wears));
    // These eight tables are required once a tables folder is named. The chain stops at the first
    // one that fails, so error names that file and the ones after it are not read.
    return ReadTableRows(tables / "daily_mission.json", settings.dailyMissionRows, error) &&
           ReadTableRows(tables / "daily_mission_goal.json", settings.dailyGoalRows, error) &&
           ReadTableRows(tables / "reward_table.json", settings.rewardRows, error) &&
           ReadTableRows(tables / "bingo_detail.json", settings.bingoDetailRows, error) &&
           ReadTableRows(tables / "bingo_reward.json", settings.bingoRewardRows, error) &&
           ReadTableRows(tables / "bingo_line_reward.json", settings.bingoLineRewardRows, error) &&
           ReadTableRows(tables / "myspace_prop.json", settings.myspacePropRows, error) &&
           ReadTableRows(tables / "myspace_lv.json", settings.myspaceLvRows, error);
}

}  // namespace

// The full record of a fresh account with its starting values, among them level 1, 1000 coins and
// 30 hearts. PlantSeed uses it as the base for seeded accounts, so a seed has to name just the
// fields that differ. user_id is empty here and must be filled in by the caller.
json::object NewAccountRecord() {
    return json::object{
        {"user_id", ""},
        {"target_exp", 100},
        {"current_exp", 0},
        {"total_exp", 0},
        {"heart", 30},
        {"push_allowed_yn", "N"},
        {"night_push_allowed_yn", "N"},
        {"internal_id", 0},
        {"last_logout_time", ""},
        {"left_time", ""},
        {"evaluate_coin", 0},
        {"intro", ""},
        {"country_code", ""},
        {"initial_nick_set_yn", "N"},
        {"join_time", ""},
        {"heart_refill_cnt", 0},
        {"facebook_sync_yn", "N"},
        {"coin_refill_cnt", 0},
        {"google_id", ""},
        {"account_state", "N"},
        {"inapp_sapphire", 0},
        {"princess_coin", 0},
        {"ban_expire", ""},
        {"facebook_id", ""},
        {"current_attd_id", 0},
        {"attd_check_yn", "N"},
        {"free_sapphire", 0},
        {"user_set_cnt", 0},
        {"last_stage_difficulty", 1},
        {"journey_difficulty_open_yn", "N"},
        {"last_login_time", ""},
        {"coin", 1000},
        {"nickname", ""},
        {"device_id", ""},
        {"style_load_yn", "N"},
        {"friend_style_load_yn", "N"},
        {"level", 1},
        {"google_sync_yn", "N"},
        {"heart_remain_time", 300},
        {"attendance_cnt", 0},
        {"sapphire", 0},
        {"os_type", "A"},
        {"event_journey_open_yn", "N"},
        {"tutorial_complete_yn", "N"},
        {"inprogress_tutorial", 0},
        {"stage_free_recharge_cnt", 0},
        {"sub_stage_free_recharge_cnt", 0},
        {"friend_heart_collect", 0},
        {"total_play_time", 0},
        {"apple_sync_yn", "N"},
        {"apple_id", ""},
        {"upcycle_coin", 0},
        {"honor_coin", 0},
        {"card_slot_step", 0},
        {"deployed_skill_card", 0},
        {"profile_country_code", ""},
        {"season_pass_purchased_yn", "N"},
        {"season_collect_sapphire", 0},
        {"sapphire_reward_season", 0},
        {"comeback_user_yn", "N"},
        {"using_album", 0},
        {"using_entitle_id", 0},
        {"using_name_tag", 0},
        {"daily_chat_cnt", 0},
    };
}

// Gives a complete Seed or nothing at all. An account with a bad shape stops the reading, with the
// reason in error, before server.json is opened.
std::optional<Seed> ReadSeed(const fs::path& folder, std::string& error) {
    json::array accounts;
    if (!ReadTableRows(folder / "accounts.json", accounts, error)) {
        return std::nullopt;
    }
    // This pass only checks. PlantSeed later calls as_object, at and as_array on the same data,
    // and those throw on a wrong type, so a mistake is reported here with a readable message
    // instead.
    for (const json::value& entry : accounts) {
        const json::object* seed = entry.if_object();
        // An entry that is no object and one without a user both end up as a null pointer here, so
        // a single check covers them.
        const json::value* user = seed != nullptr ? seed->if_contains("user") : nullptr;
        if (user == nullptr || !user->is_object() || Text(user->as_object(), "user_id").empty()) {
            error = "an account of accounts.json has no user record with a user_id";
            return std::nullopt;
        }
        // Tables are optional for an account, but when given they must be an object whose values
        // are arrays, one per table name.
        if (const json::value* tables = seed->if_contains("tables")) {
            if (!tables->is_object()) {
                error = "the tables of account " + Text(user->as_object(), "user_id") +
                        " are no object";
                return std::nullopt;
            }
            for (const auto& [name, rows] : tables->as_object()) {
                if (!rows.is_array()) {
                    error = "table " + std::string(name) + " of account " +
                            Text(user->as_object(), "user_id") + " is no array";
                    return std::nullopt;
                }
            }
        }
    }
    const std::optional<json::value> server = ReadJsonFile(folder / "server.json", error);
    if (!server) {
        return std::nullopt;
    }
    Seed seed;
    seed.accounts = std::move(accounts);
    // A server.json that parses but is no object is accepted: the settings keep their defaults and
    // no tables are read.
    if (const json::object* settings = server->if_object()) {
        ReadSettings(*settings, seed.settings);
        if (!ReadPaidTables(folder, *settings, seed.settings, error)) {
            return std::nullopt;
        }
        const fs::path seasons = folder / Text(*settings, "tables") / "amb_season.json";
        // The check for an empty name is needed because the path above would then point at an
        // amb_season.json in the seed folder itself. With a folder named, the file is still
        // optional, but a broken one fails the seed.
        if (!Text(*settings, "tables").empty() && fs::exists(seasons) &&
            !ReadTableRows(seasons, seed.ambSeasonRows, error)) {
            return std::nullopt;
        }
    }
    // Both key files are optional. When one cannot be opened, its setting is not touched and no
    // error is set.
    if (std::ifstream key(folder / "signin_key.pem"); key) {
        seed.settings.signInKeyPem.assign(std::istreambuf_iterator<char>(key), {});
    }
    if (std::ifstream key(folder / "store_key.pub.pem"); key) {
        seed.settings.storeKeyPublicPem.assign(std::istreambuf_iterator<char>(key), {});
    }
    // Optional like the keys, except that a product file which exists but is no array makes
    // ReadSeed fail.
    if (std::filesystem::exists(folder / "inapp_products.json") &&
        !ReadTableRows(folder / "inapp_products.json", seed.settings.inappProducts, error)) {
        return std::nullopt;
    }
    return seed;
}

// Fills a store that has not been seeded yet and does nothing on later starts, so changes players
// made to their accounts are not overwritten. For the same reason, an edited accounts.json has no
// effect on a store that already carries the mark.
void PlantSeed(GameState& game, const Seed& seed) {
    Store& store = game.store;
    if (store.Seeded()) {
        return;
    }
    // One transaction spans every account and the seeded mark, so the work counts only once Commit
    // is reached at the end.
    sqlite::Transaction transaction(store.Db());
    for (const json::value& entry : seed.accounts) {
        const json::object& from = entry.as_object();
        json::object record = NewAccountRecord();
        // Seed values replace the defaults field by field: a seed with 5000 coins overrides the
        // 1000 and keeps level 1 if it names no level. Keys the defaults lack are added.
        for (const auto& [key, value] : from.at("user").as_object()) {
            record[key] = value;
        }
        // Copied out before the record is moved into Create on the next line.
        const std::string userId = Text(record, "user_id");
        std::unique_ptr<Account> account = store.Create(userId, std::move(record));
        if (const json::value* tables = from.if_contains("tables")) {
            for (const auto& [name, rows] : tables->as_object()) {
                // Replaces the table as a whole with the seed's rows; nothing is merged.
                account->Table(name) = rows.as_array();
            }
        }
        // These parts sit beside "user" and "tables" in the seed entry and are kept as single
        // values of any JSON type. A name missing from this list is ignored without a message, so
        // a new kind of value has to be added here.
        for (const std::string_view name :
             {"new_mark", "user_chapter_data", "locked_contents", "restore_code", "myspace_interior",
              "myspace_timeline", "amb_user_data", "amb_feeds", "diary_pages", "amb_hall_feeds"}) {
            if (const json::value* value = from.if_contains(name)) {
                account->Value(name) = *value;
            }
        }
        for (const std::string_view flag : {"maintenance_pass", "blocked"}) {
            const json::value* value = from.if_contains(flag);
            // Only a literal true sets the flag. False, 1 or "true" as a string leave the account
            // without it.
            if (value != nullptr && value->is_bool() && value->get_bool()) {
                account->Value(flag) = true;
            }
        }
        // Comes last for each account, after its tables, values and flags are in place, so that
        // they are part of what is saved.
        store.Save(*account);
    }
    // Has to come before Commit, so that the mark and the accounts are committed together.
    store.MarkSeeded();
    transaction.Commit();
}

}  // namespace devserver
