#pragma once
// The engine's process-wide state as a fresh install has it, for tests that share one process:
// a temporary folder of the test's own as the data folder, an empty settings store and build
// configuration, the platform's services reset, the device clock unfrozen and no secrets
// registered with the log. The log stays on; each fixture installs its own sink.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/build_config.h"
#include "engine/data_folder.h"
#include "engine/device_clock.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"

namespace fresh_install {

// Makes the folder and resets the state; `dataFolder` is where the game keeps its files, below
// `folder`. Call through ASSERT_NO_FATAL_FAILURE.
inline void Begin(std::filesystem::path& folder,
                  const std::filesystem::path& dataFolder = std::filesystem::path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "runway-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    ASSERT_TRUE(engine::DataFolder::Set(dataFolder.empty() ? folder : folder / dataFolder));
    engine::Settings::Close();
    engine::BuildConfig::Clear();
    engine::Platform::Reset();
    engine::DeviceClock::ClearOverride();
    engine::Log::ClearSecrets();
    engine::Log::SetEnabled(true);
}

// Takes the log sink away, closes the stores and removes the folder.
inline void End(const std::filesystem::path& folder) {
    engine::Log::SetSink({});
    engine::Log::ClearSecrets();
    engine::Settings::Close();
    engine::BuildConfig::Clear();
    engine::DataFolder::Reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace fresh_install
