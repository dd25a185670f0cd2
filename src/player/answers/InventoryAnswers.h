#pragma once
// The owned wears, items and skill cards of a user-table answer, as they are read
// (player/AnswerReading.h, with GameRowConverters: a row that is not an object is left out), and
// the store's apply of each.

#include <optional>
#include <vector>

#include <boost/describe/class.hpp>

#include "player/DataManager.h"
#include "player/ServerWearData.h"
#include "player/state/academy/ServerCardData.h"

// A user-table answer's "msg": the lists it was asked for, each left out when not.
struct RecvUserInventory {
    std::optional<std::vector<ServerWearData>> user_wear;
    std::optional<std::vector<ServerItemData>> user_item;
    std::optional<std::vector<ServerCardData>> user_skill_card;
};
BOOST_DESCRIBE_STRUCT(RecvUserInventory, (), (user_wear, user_item, user_skill_card))

// The owned wears replaced and their cache rewritten; a row whose wear id repeats an earlier one
// ends the load there, with an error line (the server sends one per id).
template <>
void DataManager::Apply(const std::vector<ServerWearData>& wears);
// The same for the items.
template <>
void DataManager::Apply(const std::vector<ServerItemData>& items);
// The skill cards replaced (a repeated id: the later one) and their cache rewritten.
template <>
void DataManager::Apply(const std::vector<ServerCardData>& cards);
// Each list sent replaces its kind.
template <>
void DataManager::Apply(const RecvUserInventory& answer);
