#include "support/world.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include <openssl/crypto.h>

#include "engine/build_config.h"
#include "engine/clock.h"
#include "engine/data_folder.h"
#include "engine/device_clock.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"

namespace fuzz {

namespace {

// Never destroyed: the engine's destructor resets services that were first made after it and so
// are already gone when the process's statics are torn down.
std::optional<engine::Engine>& TheEngine() {
    static auto* engine = new std::optional<engine::Engine>;
    return *engine;
}

std::filesystem::path& TheFolder() {
    static std::filesystem::path folder;
    return folder;
}

void RemoveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(TheFolder(), ignored);
}

}  // namespace

void SetUpWorld() {
    if (TheEngine()) {
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "runway-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("runway fuzz: no temporary folder");
        std::abort();
    }
    TheFolder() = pattern;
    std::atexit(RemoveFolder);
    // OpenSSL frees a thread's error record when the thread ends, unless its own exit handler has
    // already run. Started here, before the disk writer's thread first encrypts, the library's
    // handler runs after that thread has been joined at exit, so the record is not left behind.
    OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr);
    // The engine first: making it resets every service as a fresh install has it, the data
    // folder included. A folder set before it would be forgotten, and every target would write
    // into the player's own data folder, which all the fuzzing processes on the machine (and a
    // runner) share: one run's cache files would read back as another's.
    TheEngine().emplace(std::make_unique<engine::ManualClock>());
    engine::DataFolder::Set(TheFolder());
    engine::Settings::Close();
    engine::BuildConfig::Clear();
    engine::Platform::Reset();
    engine::DeviceClock::ClearOverride();
    engine::Log::ClearSecrets();
    engine::Log::SetEnabled(true);
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
}

engine::Engine& World() {
    SetUpWorld();
    return *TheEngine();
}

const std::filesystem::path& Folder() {
    SetUpWorld();
    return TheFolder();
}

}  // namespace fuzz
