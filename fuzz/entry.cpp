// libFuzzer's entry points for one target, chosen when the executable is built: its two
// functions are named by the build (RUNWAY_FUZZ_SETUP, RUNWAY_FUZZ_ONE), so the executable links
// that target's reader alone, not the table of all of them.

#include <string_view>

#include "fuzz_target.h"
#include "support/targets.h"

// libzip has no frame pointers: only the slow unwinder follows the stack of its own leak up to
// zip_fopen_index_encrypted, where fuzz/lsan.supp excuses it. It costs every allocation, so the
// targets that never open an archive keep the fast one.
extern "C" const char* __asan_default_options() {
    return std::string_view(RUNWAY_FUZZ_TARGET) == "archive" ? "fast_unwind_on_malloc=0" : "";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::RUNWAY_FUZZ_SETUP();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::RUNWAY_FUZZ_ONE(fuzz::Bytes(data, size));
    return 0;
}
