#pragma once
// What a remaining-time text of Utils says, as one number, for a countdown drawn every frame:
// beside Utils.h, which nearly every file includes, so that its few callers alone depend on it.

#include <cstdint>

class DateTime;

namespace Utils {

// What ConvertRemainTimeToString(end) says, as one number: it changes exactly when that text's
// unit or count does, so a countdown can keep its text until then without making it again.
std::int64_t RemainTimeStep(const DateTime& end);

}  // namespace Utils
