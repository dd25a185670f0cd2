// libFuzzer's entry points for every target: one program, fuzz_readers, started through a link
// named after the target it runs (fuzz_room runs the room's reader). Only that target's set-up
// runs, so the process touches its own reader's code and data and no other's.

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz_target.h"

namespace {

constexpr std::string_view kPrefix = "fuzz_";

// The target a program path names: its file name less the prefix.
std::string_view TargetName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (file.substr(0, kPrefix.size()) == kPrefix) {
        file.remove_prefix(kPrefix.size());
    }
    return file;
}

const fuzz::Target* chosen = nullptr;

}  // namespace

// libzip has no frame pointers: only the slow unwinder follows the stack of its own leak up to
// zip_fopen_index_encrypted, where fuzz/lsan.supp excuses it. It costs every allocation, so the
// targets that never open an archive keep the fast one. This runs as the sanitizer starts, before
// its shadow memory exists: nothing here may be instrumented, and the program's name is read from
// the kernel directly, byte by byte.
extern "C" __attribute__((disable_sanitizer_instrumentation)) const char* __asan_default_options() {
    static char command[4096];
    const long file = syscall(SYS_openat, AT_FDCWD, "/proc/self/cmdline", O_RDONLY);
    if (file < 0) {
        return "";
    }
    const long read = syscall(SYS_read, file, command, sizeof command - 1);
    syscall(SYS_close, file);
    if (read <= 0) {
        return "";
    }
    // The first argument ends at its NUL; its file name starts after its last slash.
    long start = 0;
    long end = 0;
    while (end < read && command[end] != '\0') {
        if (command[end] == '/') {
            start = end + 1;
        }
        ++end;
    }
    static const char kArchive[] = "fuzz_archive";
    long i = 0;
    while (start + i < end && kArchive[i] != '\0' && command[start + i] == kArchive[i]) {
        ++i;
    }
    const bool archive = start + i == end && kArchive[i] == '\0';
    return archive ? "fast_unwind_on_malloc=0" : "";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string_view name = *argc > 0 ? TargetName((*argv)[0]) : std::string_view();
    chosen = fuzz::FindTarget(name);
    if (chosen == nullptr) {
        std::fprintf(stderr, "fuzz_readers: no target \"%.*s\"; run it through a link named "
                     "fuzz_TARGET\n", static_cast<int>(name.size()), name.data());
        std::exit(2);
    }
    chosen->setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen->one(fuzz::Bytes(data, size));
    return 0;
}
