// Every input that once made a fuzz target find a defect, replayed through the same checker, so
// a defect found once stays mended without the fuzzer. The inputs live in
// fuzz/regressions/<target>/, one file each; the seed corpora under fuzz/corpus/ are replayed as
// well, since they are the readers' ordinary inputs and every promise must hold for them too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runway/content_dir.h"
#include "engine/data_folder.h"
#include "fuzz_target.h"
#include "support/world.h"

// libzip has no frame pointers: only the slow unwinder follows the stack of its own leak, which an
// archive input can reach, up to zip_fopen_index_encrypted, where fuzz/lsan.supp excuses it.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}

namespace {

namespace fs = std::filesystem;

fs::path SourceDir() {
    const char* dir = std::getenv("RUNWAY_SOURCE_DIR");
    return dir != nullptr ? fs::path(dir) : fs::path(RUNWAY_CONTENT_DIR).parent_path();
}

std::vector<fs::path> InputsOf(const fs::path& folder) {
    std::vector<fs::path> inputs;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.is_regular_file()) {
            inputs.push_back(entry.path());
        }
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FuzzReplay : public ::testing::TestWithParam<const char*> {};

TEST_P(FuzzReplay, EveryKeptInputKeepsEveryPromise) {
    const fuzz::Target* target = fuzz::FindTarget(GetParam());
    ASSERT_NE(target, nullptr);
    fuzz::ThrowOnViolation(true);
    target->setUp();
    // What a target writes stays in the run's own folder, never the player's, which every
    // process on the machine shares.
    EXPECT_EQ(engine::DataFolder::Get(), fuzz::Folder());
    std::vector<fs::path> inputs = InputsOf(SourceDir() / "fuzz/regressions" / GetParam());
    const std::vector<fs::path> seeds = InputsOf(SourceDir() / "fuzz/corpus" / GetParam());
    inputs.insert(inputs.end(), seeds.begin(), seeds.end());
    for (const fs::path& input : inputs) {
        const std::string bytes = ReadBytes(input);
        try {
            target->one(fuzz::Bytes(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                    bytes.size()));
        } catch (const fuzz::Violation& violation) {
            ADD_FAILURE() << input.lexically_relative(SourceDir()).string() << ": "
                          << violation.what();
        }
    }
}

std::vector<const char*> TargetNames() {
    std::vector<const char*> names;
    for (const fuzz::Target& target : fuzz::AllTargets()) {
        names.push_back(target.name);
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(TargetNames()),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
