#pragma once
// A fresh world per test for the core helpers: an engine on a manual clock, a temporary data
// folder, an empty settings store and build configuration, the device clock unfrozen, and the
// log captured so tests can assert on exact lines.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/build_config.h"
#include "engine/data_folder.h"
#include "engine/device_clock.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"

namespace coretest {

class UtilsTest : public ::testing::Test {
protected:
    UtilsTest() : engine(std::make_unique<engine::ManualClock>()) {}

    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "runway-c1-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        ASSERT_TRUE(engine::DataFolder::Set(folder));
        engine::Settings::Close();
        engine::BuildConfig::Clear();
        engine::Platform::Reset();
        engine::DeviceClock::ClearOverride();
        engine::Log::SetEnabled(true);
        engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }

    void TearDown() override {
        engine::Log::SetSink({});
        engine::Settings::Close();
        engine::BuildConfig::Clear();
        engine::DataFolder::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    bool Logged(std::string_view line) const {
        for (const std::string& each : lines) {
            if (each == line) {
                return true;
            }
        }
        return false;
    }

    bool LoggedPart(std::string_view part) const {
        for (const std::string& each : lines) {
            if (each.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    static std::string ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    static void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    engine::Engine engine;
    std::filesystem::path folder;
    std::vector<std::string> lines;
};

}  // namespace coretest
