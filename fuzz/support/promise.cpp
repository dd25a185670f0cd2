// What a broken promise does, for every target.

#include <cstdio>
#include <cstdlib>

#include "fuzz_target.h"

namespace fuzz {

namespace {

bool throwOnViolation = false;

}  // namespace

void ThrowOnViolation(bool enabled) {
    throwOnViolation = enabled;
}

void Fail(const std::string& promise) {
    if (throwOnViolation) {
        throw Violation(promise);
    }
    std::fprintf(stderr, "broken promise: %s\n", promise.c_str());
    std::abort();
}

}  // namespace fuzz
