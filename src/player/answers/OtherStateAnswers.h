#pragma once
// The login's one-list records the player state stores (ambassador seasons, celebrated posts,
// training, theatre shovels), as they are read (player/AnswerReading.h), and the store's apply of
// each.

#include <vector>

#include "player/DataManager.h"
#include "player/state/academy/DispatchRecords.h"
#include "player/state/brandzone/AmbassadorRecords.h"
#include "player/state/craft/TheatreRecords.h"

// The season records replaced.
template <>
void DataManager::Apply(const std::vector<AmbUserData>& seasons);
// The celebrated posts replaced.
template <>
void DataManager::Apply(const std::vector<AmbCelebData>& posts);
// One element becomes the attributes; any other count writes an error line and leaves all ten 0.
template <>
void DataManager::Apply(const std::vector<TrainingAttribute>& rows);
// One element becomes the theatre's shovel stock; any other count writes an error line and
// leaves no stock.
template <>
void DataManager::Apply(const std::vector<ServerShovelData>& rows);
