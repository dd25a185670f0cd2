#pragma once
// The sample content's table texts as the benchmarks load them, and the same tables enlarged:
// the rows repeated, each copy's keys and ids moved out of the other copies' way, so an enlarged
// pass measures the loaders' normal path rather than their repeated-key errors.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <boost/json.hpp>

#include "runway/content_dir.h"
#include "tables/TableManager.h"

namespace benchtables {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Where the sample content keeps a registered file.
inline std::filesystem::path SamplePath(std::string_view group, const std::string& file) {
    const std::filesystem::path tables = std::filesystem::path(RUNWAY_CONTENT_DIR) / "Tables";
    if (group == TableManager::NOTICE_TABLE) {
        return tables / "notice" / "EN" / "notice" / file;
    }
    const std::string archive =
        group == TableManager::LANGUAGE_TABLE ? "language_data" : std::string(group) + "_data";
    return tables / std::string(group) / archive / file;
}

// A column a table may key its rows by, or one naming another row (0 there names nothing).
inline bool IsKeyColumn(std::string_view file, std::string_view key, std::int64_t value) {
    if (key == "id" || key == "level" || key == "design_id" || key == "design_wear_id") {
        return true;
    }
    // The bottom menu is keyed by its tab and its content, neither named like an id.
    if (file == "bottom_menu.json" && (key == "category" || key == "contents_type")) {
        return true;
    }
    // Keyed by a season number and by a place in the list.
    if ((file == "amb_season.json" && key == "season") ||
        (file == "lucky_shop_list_order.json" && key == "list_order")) {
        return true;
    }
    // Keyed by a grade, a chapter's number, the room menu's category, a level, a season.
    if ((file == "skill_card_max_level.json" && key == "grade") ||
        (file == "training_difficulty.json" && key == "chapter_num") ||
        (file == "myspace_prop_inven_client.json" && key == "category") ||
        (file == "myspace_lv.json" && key == "lv") ||
        (file == "club_mood_level.json" && key == "club_mood_level") ||
        (file == "event_marble_season.json" && key == "season")) {
        return true;
    }
    // Keyed by the quiz's season and by the lucky colour's count of matches.
    if ((file == "event_quiz_season.json" && key == "season") ||
        (file == "lucky_color_reward_correction.json" && key == "match_cnt")) {
        return true;
    }
    return key.ends_with("_id") && value > 0;
}

// A lucky day moved `years` back to a whole year of its own, ending before the sample's begins:
// the game holds one lucky day a buff type at a time and refuses a second one for the same type,
// so copies over the same dates would measure that refusal; earlier years are the past lucky days
// a live table keeps.
inline void EarlierYear(boost::json::object& row, int years) {
    const boost::json::value* start = row.if_contains("start_date");
    if (start == nullptr || !start->is_string()) {
        return;
    }
    const std::string_view text = start->get_string();
    int year = 0;
    if (std::from_chars(text.data(), text.data() + std::min<std::size_t>(text.size(), 4), year).ec !=
        std::errc{}) {
        return;
    }
    year -= years;
    row["start_date"] = std::to_string(year) + "-01-01 00:00:00";
    row["end_date"] = std::to_string(year) + "-12-31 23:59:59";
}

// The rows repeated `scale` times; a text that is no array comes back as it is.
inline std::string Scaled(std::string_view file, const std::string& text, int scale) {
    boost::system::error_code error;
    boost::json::value json = boost::json::parse(text, error);
    if (error || !json.is_array() || scale == 1) {
        return text;
    }
    boost::json::array rows;
    for (int copy = 0; copy < scale; ++copy) {
        for (const boost::json::value& row : json.get_array()) {
            boost::json::value moved = row;
            if (boost::json::object* object = moved.if_object(); object != nullptr && copy > 0) {
                if (file == "lucky_day_detail.json") {
                    EarlierYear(*object, copy);
                }
                for (auto& [key, value] : *object) {
                    if (key == "key" && value.is_string()) {
                        value = std::string(value.get_string()) + "_" + std::to_string(copy);
                    } else if (value.is_int64() && IsKeyColumn(file, key, value.get_int64())) {
                        value = value.get_int64() + copy * 1000000;
                    }
                }
            }
            rows.push_back(std::move(moved));
        }
    }
    return boost::json::serialize(rows);
}

}  // namespace benchtables
