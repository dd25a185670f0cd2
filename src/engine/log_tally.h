#pragma once
// A count of the warning and error lines written, whether or not the switch lets them through,
// and the first of them since the count was last taken. A benchmark whose measured part logs such
// a line times the game's failure path rather than the game, so the benchmark program reads this
// after each benchmark. Counting costs one relaxed atomic add per warning or error line, and
// nothing on the other levels; only the first line after a Take is formatted and kept.

#include <cstdint>
#include <string>
#include <utility>

namespace engine {

class LogTally {
public:
    struct Taken {
        std::uint64_t lines = 0;
        std::string first;  // "warning [Tag] message", redacted; empty when no line was counted
    };

    // The lines counted since the last Take, and the first of them; the count starts again at 0.
    static Taken Take();

    // A line the game writes as a warning on its normal path, by design, is not counted: the
    // exact tag and message.
    static void Ignore(std::string tag, std::string message);
    // The same for every line of the tag whose message starts so (a line that ends with a value).
    static void IgnoreStartingWith(std::string tag, std::string start);
};

}  // namespace engine
