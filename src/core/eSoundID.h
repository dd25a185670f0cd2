/*
 * Ties the sound numbers to their names in both directions. The enum gives the numbers, and the
 * constexpr array holds the name of number n at index n, so SoundIDName is a bounds check and an
 * array read. ParseSoundID goes the other way: it compares the text with the names first and reads
 * it as a number when no name fits. The two functions share just this constant array, so they keep
 * no state between calls and can be called in any order.
 */
#pragma once
// The game's sound ids. Each value's name is its clip: "Sound/" + name. Music ids start with
// "bgm_", effect ids with "sfx_"; table columns that name a music track hold these names.

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The numbers do not group music and effects: 1 to 44 are music, 45 to 81 effects, and 82 to 87
// music again. To tell the two apart, go by the name's prefix, not by a range of numbers.
enum class eSoundID : int {
    None = 0,
    bgm_logo_bgm_01 = 1,
    bgm_mini_game_bgm_01 = 2,
    bgm_lobby_bgm_01 = 3,
    bgm_korea_bgm_01 = 4,
    bgm_ukraine_bgm_01 = 5,
    bgm_thailand_bgm_01 = 6,
    bgm_china_bgm_01 = 7,
    bgm_hungary_bgm_01 = 8,
    bgm_event_journey_bgm_01 = 9,
    bgm_labyrinth_garden_bgm_01 = 10,
    bgm_bg_labyrinth_17 = 11,
    bgm_bg_labyrinth_19 = 12,
    bgm_match_bgm_01 = 13,
    bgm_luckycard_bgm_01 = 14,
    bgm_cutscene_ukraine_2_1_1 = 15,
    bgm_cutscene_korea_3_3_1 = 16,
    bgm_cutscene_korea_3_2_2 = 17,
    bgm_cutscene_newlabyrinth_1_4_2 = 18,
    bgm_cutscene_newlabyrinth_1_1_1 = 19,
    bgm_cutscene_newlabyrinth_1_2_2 = 20,
    bgm_cutscene_newlabyrinth_1_3_2 = 21,
    bgm_cutscene_china_1_7_2 = 22,
    bgm_cutscene_china_1_10_1 = 23,
    bgm_cutscene_thailand_2_2_2 = 24,
    bgm_cutscene_korea_2_1_1 = 25,
    bgm_cutscene_korea_2_2_2 = 26,
    bgm_cutscene_hungary_1_5_1 = 27,
    bgm_cutscene_hungary_1_7_1 = 28,
    bgm_cutscene_korea_5_2_2 = 29,
    bgm_cutscene_korea_5_9_2 = 30,
    bgm_cutscene_event6_2 = 31,
    bgm_gacha_direction_01 = 32,
    bgm_cutscene_corvena_intro_01 = 33,
    bgm_shop_bgm_01 = 34,
    bgm_shop_bgm_02 = 35,
    bgm_club_bgm_01 = 36,
    bgm_contest = 37,
    bgm_cutscene_4 = 38,
    bgm_cutscene_1 = 39,
    bgm_cutscene_3 = 40,
    bgm_usa_bgm_01 = 41,
    bgm_france_bgm_01 = 42,
    bgm_main = 43,
    bgm_cutscene_6 = 44,
    sfx_reward_get = 45,
    sfx_craft_design_flip = 46,
    sfx_craft_design_making = 47,
    sfx_closet_decompose = 48,
    sfx_closet_item_sell = 49,
    sfx_girlstemple_gift = 50,
    sfx_girlstemple_affection_level_up = 51,
    sfx_country_open = 52,
    sfx_wear_flip = 53,
    sfx_button_touch_01 = 54,
    sfx_set_get_01 = 55,
    sfx_tag_matching_complete_01 = 56,
    sfx_tag_matching_fail_01 = 57,
    sfx_win_01 = 58,
    sfx_lose_01 = 59,
    sfx_souljam_open_01 = 60,
    sfx_likeability_up_01 = 61,
    sfx_vote_01 = 62,
    sfx_book_open_01 = 63,
    sfx_top_popup_open_01 = 64,
    sfx_unlock_01 = 65,
    sfx_luckycard_open_01 = 66,
    sfx_club_stamp_seal_01 = 67,
    sfx_club_attendance_01 = 68,
    sfx_club_pay_attendance_01 = 69,
    sfx_vip_levelup_01 = 70,
    sfx_popup_close = 71,
    sfx_char_wear_choice = 72,
    sfx_fw_vote = 73,
    sfx_stage_open = 74,
    sfx_luckycolor_sound2 = 75,
    sfx_04_stamp = 76,
    sfx_tap_touch = 77,
    sfx_button_touch_02 = 78,
    sfx_locked_01 = 79,
    sfx_warning_01 = 80,
    sfx_dial_01 = 81,
    bgm_event_3rd_bgm = 82,
    bgm_mirrorcity_bgm_01 = 83,
    bgm_mirrorcity_bgm_02 = 84,
    bgm_mirrorcity_bgm_03 = 85,
    bgm_mirrorcity_bgm_04 = 86,
    bgm_mirrorcity_bgm_05 = 87,
    // END must stay one above the last sound, since the array length is checked against it. It has
    // a name in the array as well, so both functions below accept 88 like a sound's number.
    END = 88,
};

// The names by value. The enum is too long for Boost.Describe's enumerator limit, so its names
// live here, checked against the values by the static_assert below.
inline constexpr std::array<std::string_view, 89> kSoundIDNames = {
    "None",
    "bgm_logo_bgm_01",
    "bgm_mini_game_bgm_01",
    "bgm_lobby_bgm_01",
    "bgm_korea_bgm_01",
    "bgm_ukraine_bgm_01",
    "bgm_thailand_bgm_01",
    "bgm_china_bgm_01",
    "bgm_hungary_bgm_01",
    "bgm_event_journey_bgm_01",
    "bgm_labyrinth_garden_bgm_01",
    "bgm_bg_labyrinth_17",
    "bgm_bg_labyrinth_19",
    "bgm_match_bgm_01",
    "bgm_luckycard_bgm_01",
    "bgm_cutscene_ukraine_2_1_1",
    "bgm_cutscene_korea_3_3_1",
    "bgm_cutscene_korea_3_2_2",
    "bgm_cutscene_newlabyrinth_1_4_2",
    "bgm_cutscene_newlabyrinth_1_1_1",
    "bgm_cutscene_newlabyrinth_1_2_2",
    "bgm_cutscene_newlabyrinth_1_3_2",
    "bgm_cutscene_china_1_7_2",
    "bgm_cutscene_china_1_10_1",
    "bgm_cutscene_thailand_2_2_2",
    "bgm_cutscene_korea_2_1_1",
    "bgm_cutscene_korea_2_2_2",
    "bgm_cutscene_hungary_1_5_1",
    "bgm_cutscene_hungary_1_7_1",
    "bgm_cutscene_korea_5_2_2",
    "bgm_cutscene_korea_5_9_2",
    "bgm_cutscene_event6_2",
    "bgm_gacha_direction_01",
    "bgm_cutscene_corvena_intro_01",
    "bgm_shop_bgm_01",
    "bgm_shop_bgm_02",
    "bgm_club_bgm_01",
    "bgm_contest",
    "bgm_cutscene_4",
    "bgm_cutscene_1",
    "bgm_cutscene_3",
    "bgm_usa_bgm_01",
    "bgm_france_bgm_01",
    "bgm_main",
    "bgm_cutscene_6",
    "sfx_reward_get",
    "sfx_craft_design_flip",
    "sfx_craft_design_making",
    "sfx_closet_decompose",
    "sfx_closet_item_sell",
    "sfx_girlstemple_gift",
    "sfx_girlstemple_affection_level_up",
    "sfx_country_open",
    "sfx_wear_flip",
    "sfx_button_touch_01",
    "sfx_set_get_01",
    "sfx_tag_matching_complete_01",
    "sfx_tag_matching_fail_01",
    "sfx_win_01",
    "sfx_lose_01",
    "sfx_souljam_open_01",
    "sfx_likeability_up_01",
    "sfx_vote_01",
    "sfx_book_open_01",
    "sfx_top_popup_open_01",
    "sfx_unlock_01",
    "sfx_luckycard_open_01",
    "sfx_club_stamp_seal_01",
    "sfx_club_attendance_01",
    "sfx_club_pay_attendance_01",
    "sfx_vip_levelup_01",
    "sfx_popup_close",
    "sfx_char_wear_choice",
    "sfx_fw_vote",
    "sfx_stage_open",
    "sfx_luckycolor_sound2",
    "sfx_04_stamp",
    "sfx_tap_touch",
    "sfx_button_touch_02",
    "sfx_locked_01",
    "sfx_warning_01",
    "sfx_dial_01",
    "bgm_event_3rd_bgm",
    "bgm_mirrorcity_bgm_01",
    "bgm_mirrorcity_bgm_02",
    "bgm_mirrorcity_bgm_03",
    "bgm_mirrorcity_bgm_04",
    "bgm_mirrorcity_bgm_05",
    "END",
};
// END is 88, so the array must have 89 places, one for each number from 0 to 88.
static_assert(kSoundIDNames.size() == static_cast<std::size_t>(eSoundID::END) + 1);
// A name left out or put in twice moves the names behind it by one place, and these two spot
// checks, at 54 and 87, stop the build when the shift reaches them.
static_assert(kSoundIDNames[static_cast<int>(eSoundID::sfx_button_touch_01)] ==
              "sfx_button_touch_01");
static_assert(kSoundIDNames[static_cast<int>(eSoundID::bgm_mirrorcity_bgm_05)] ==
              "bgm_mirrorcity_bgm_05");

// The value's name; a number outside the enum is written as its number, as the original's
// enum texts were.
inline std::string SoundIDName(eSoundID id) {
    const int value = static_cast<int>(id);
    // Guards the array read, because an enum class variable can hold any int after a cast. For
    // example, 54 gives "sfx_button_touch_01", while 120 fails the test and gives "120".
    if (value >= 0 && value < static_cast<int>(kSoundIDNames.size())) {
        return std::string(kSoundIDNames[static_cast<std::size_t>(value)]);
    }
    return std::to_string(value);
}

// The value named `text`, or whose number `text` is (an optional sign, then digits only);
// nothing for any other text and for numbers that name no value.
inline std::optional<eSoundID> ParseSoundID(std::string_view text) {
    // An exact comparison, case included, so "BGM_main" is not found. "None" and "END" are names
    // here too and parse to 0 and 88.
    for (std::size_t i = 0; i < kSoundIDNames.size(); ++i) {
        if (kSoundIDNames[i] == text) {
            return static_cast<eSoundID>(i);
        }
    }
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        digits.remove_prefix(1);
    }
    // Leaves before `text.front()` is read below, which an empty view does not allow. It also
    // turns away a lone sign, a double sign such as "+-5" and trailing text such as "54a".
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int value = 0;
    // std::from_chars takes a minus but no plus, so a leading plus is stepped over here.
    const char* first = text.data() + (text.front() == '+' ? 1 : 0);
    // A number too large for int comes back as an error. A negative one converts and then fails
    // the range test, so "-5" gives nothing, while "+54" and "054" both give sfx_button_touch_01.
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 ||
        value >= static_cast<int>(kSoundIDNames.size())) {
        return std::nullopt;
    }
    return static_cast<eSoundID>(value);
}
