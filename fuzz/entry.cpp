// libFuzzer's entry points for one target, chosen when the executable is built.

#include <cstdio>
#include <cstdlib>
#include <string_view>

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

// libzip has no frame pointers: only the slow unwinder follows the stack of its own leak up to
// zip_fopen_index_encrypted, where fuzz/lsan.supp excuses it. It costs every allocation, so the
// targets that never open an archive keep the fast one.
extern "C" const char* __asan_default_options() {
    return std::string_view(RUNWAY_FUZZ_TARGET) == "archive" ? "fast_unwind_on_malloc=0" : "";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Chosen().setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Chosen().one(fuzz::Bytes(data, size));
    return 0;
}
