#pragma once
// The temple-girl answers the player state stores, as they are read (player/AnswerReading.h), and
// the store's apply of each.

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "player/DataManager.h"

// One girl of the login's "user_temple_girl". "is_open" is always sent; a number or the mark left
// out keeps what the store holds.
struct RecvUserTempleGirlData {
    int temple_girl_id = 0;
    std::string is_open;  // exactly "Y" opens her
    std::optional<int> level;
    std::optional<int> total_exp;
    std::optional<int> current_exp;
    std::optional<int> target_exp;
    std::optional<std::string> new_mark;
};
BOOST_DESCRIBE_STRUCT(RecvUserTempleGirlData, (),
                      (temple_girl_id, is_open, level, total_exp, current_exp, target_exp,
                       new_mark))

// The login's user tables, as far as the temple girls go.
struct RecvUserTempleGirl {
    std::vector<RecvUserTempleGirlData> user_temple_girl;
};
BOOST_DESCRIBE_STRUCT(RecvUserTempleGirl, (), (user_temple_girl))

// Merges the girls: a girl's record keeps the fields an element leaves out, and girls missing
// from it keep theirs.
template <>
void DataManager::Apply(const RecvUserTempleGirl& answer);
