// libFuzzer's entry points for one target, chosen when the executable is built.

#include <cstdio>
#include <cstdlib>

#include "fuzz_target.h"

namespace {

const fuzz::Target& Chosen() {
    static const fuzz::Target* target = fuzz::FindTarget(RUNWAY_FUZZ_TARGET);
    if (target == nullptr) {
        std::fprintf(stderr, "no fuzz target named %s\n", RUNWAY_FUZZ_TARGET);
        std::abort();
    }
    return *target;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Chosen().setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Chosen().one(fuzz::Bytes(data, size));
    return 0;
}
