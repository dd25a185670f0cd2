#pragma once
// The reads and writes of the character's ten training attributes (TrainingAttribute), by
// attribute number.

#include <vector>

#include "player/state/academy/DispatchRecords.h"

namespace TrainingValues {

// attr_n for attribute n (1 to 10); 0, with an error line, for any other number.
int GetAttribute(const TrainingAttribute& values, int type);
// Exactly ten values in attribute order; null or another count changes nothing (an error line).
void SetAttribute(TrainingAttribute& values, const std::vector<int>* list);

}  // namespace TrainingValues
