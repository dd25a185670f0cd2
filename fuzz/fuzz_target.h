#pragma once
// A fuzz target: one reader of outside input, fed anything, and the promises it must keep.
//
// The same checkers run in two places: under libFuzzer (fuzz/entry.cpp, the RUNWAY_FUZZ build)
// and in the plain test build, where tests/fuzz replays every input that once found a defect.
// A broken promise goes through Require: under libFuzzer it prints the promise and aborts, so the
// input is kept as a crash; in the tests it throws Violation, which the test reports.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fuzz {

using Bytes = std::span<const std::uint8_t>;

struct Target {
    const char* name;
    // Runs once before the first input: the engine, the data folder, the managers.
    void (*setUp)();
    void (*one)(Bytes input);
};

// Every target, by name; nullptr for an unknown name.
const Target* FindTarget(std::string_view name);
std::span<const Target> AllTargets();

class Violation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a broken promise does: abort (the default, for libFuzzer) or throw Violation.
void ThrowOnViolation(bool enabled);
void Fail(const std::string& promise);
inline void Require(bool holds, std::string_view promise) {
    if (!holds) {
        Fail(std::string(promise));
    }
}

inline std::string_view Text(Bytes input) {
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

}  // namespace fuzz
