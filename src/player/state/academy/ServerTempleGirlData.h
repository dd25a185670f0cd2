#pragma once
// The player's state of one temple girl, as the server sends it; DataManager keeps one per girl id
// (the `id` of her "temple_girl.json" row).

#include <string>

#include <boost/describe/class.hpp>

struct ServerTempleGirlData {
    int level = 0;  // favour level
    int total_exp = 0;
    int current_exp = 0;  // within the current level
    bool is_open = false;
    int temple_girl_id = 0;  // equal to the key DataManager keeps her under
    int target_exp = 0;      // needed for the next level
    std::string new_mark;

    bool operator==(const ServerTempleGirlData&) const = default;
};

BOOST_DESCRIBE_STRUCT(ServerTempleGirlData, (),
                      (level, total_exp, current_exp, is_open, temple_girl_id, target_exp,
                       new_mark))
