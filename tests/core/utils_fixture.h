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
#include "fresh_install.h"

namespace coretest {

class UtilsTest : public ::testing::Test {
protected:
    UtilsTest() : engine(std::make_unique<engine::ManualClock>()) {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(fresh_install::Begin(folder));
        engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }

    void TearDown() override {
        fresh_install::End(folder);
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
