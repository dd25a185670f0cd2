/*
 * Maps attribute numbers 1 to 10 onto ten separate fields through one pointer table, which the
 * reader and the writer share.
 */
#include "academy/TrainingValues.h"

#include <string>

#include "engine/log.h"

namespace TrainingValues {
namespace {

constexpr const char* kTag = "TrainingAttribute";

// Type 1 gives &attr_1 and type 10 &attr_10; 0 or 11 gives null.
int* Slot(TrainingAttribute& self, int type) {
    int* slots[] = {&self.attr_1, &self.attr_2, &self.attr_3, &self.attr_4, &self.attr_5,
                    &self.attr_6, &self.attr_7, &self.attr_8, &self.attr_9, &self.attr_10};
    return type >= 1 && type <= 10 ? slots[type - 1] : nullptr;
}

}  // namespace

int GetAttribute(const TrainingAttribute& values, int type) {
    // The cast only lets a const record use the shared lookup; the result is read, not written.
    if (const int* slot = Slot(const_cast<TrainingAttribute&>(values), type)) {
        return *slot;
    }
    engine::Log::Error(kTag, "wrong wear attribute : " + std::to_string(type));
    return 0;
}

void SetAttribute(TrainingAttribute& values, const std::vector<int>* list) {
    if (list == nullptr) {
        engine::Log::Error(kTag, "values cannot be null");
        return;
    }
    // Checked before the first write, so a record is never left half changed.
    if (list->size() != 10) {
        engine::Log::Error(kTag, "wrong values count : " + std::to_string(list->size()));
        return;
    }
    for (int type = 1; type <= 10; ++type) {
        *Slot(values, type) = (*list)[static_cast<std::size_t>(type - 1)];
    }
}

}  // namespace TrainingValues
