#pragma once
// A fresh world per tables test: an engine on a manual clock, a temporary data folder, an empty
// settings store and build configuration, the constants back at their defaults, and the log
// captured (debug lines too) with the frame each line was written in.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/Utils.h"
#include "engine/assets.h"
#include "engine/build_config.h"
#include "engine/data_folder.h"
#include "engine/device_clock.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/routine.h"
#include "engine/settings_store.h"
#include "tables/CommonConstants.h"
#include "tables/TableManager.h"
#include "fresh_install.h"

namespace tablestest {

namespace fs = std::filesystem;

struct LogLine {
    engine::LogLevel level;
    std::string text;
    uint64_t frame;
};

class TablesTest : public ::testing::Test {
public:
    static std::string ReadBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    static void WriteBytes(const fs::path& path, std::string_view bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

protected:
    TablesTest() : engine(std::make_unique<engine::ManualClock>()) {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(fresh_install::Begin(folder));
        CommonConstants::ResetToDefaults();
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            lines.push_back({level, std::string(line), engine.Time().frameCount});
        });
        fs::create_directories(folder / "Table");
    }

    void TearDown() override {
        engine::Assets::SetContentRoot(RUNWAY_CONTENT_DIR);
        CommonConstants::ResetToDefaults();
        fresh_install::End(folder);
    }

    TableManager& Tables() { return TableManager::Instance(); }

    // Writes a table file in the form the unpacking stores: encrypted, under Table/. (Written
    // plainly rather than atomically: a test writes hundreds, and each atomic write waits for
    // the disk.)
    void WriteTable(const std::string& name, std::string_view text) {
        WriteBytes(folder / "Table" / name, Utils::Encrypt(text));
    }

    // Runs the routine on the manager to its end, one frame at a time; the frames it took after
    // the one it started in.
    int RunToEnd(engine::Routine routine, int frameLimit = 5000) {
        engine::RoutineHandle handle = Tables().StartRoutine(std::move(routine));
        int frames = 0;
        while (handle.IsRunning() && frames < frameLimit) {
            engine.RunFrames(1);
            ++frames;
        }
        EXPECT_FALSE(handle.IsRunning()) << "the routine did not end";
        return frames;
    }

    // As RunToEnd, for routines that wait for the network: real time passes between frames.
    bool RunToEndOverNetwork(engine::Routine routine,
                             std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        engine::RoutineHandle handle = Tables().StartRoutine(std::move(routine));
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (handle.IsRunning() && std::chrono::steady_clock::now() < deadline) {
            engine.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return !handle.IsRunning();
    }

    bool Logged(std::string_view text) const {
        for (const LogLine& line : lines) {
            if (line.text == text) {
                return true;
            }
        }
        return false;
    }

    bool LoggedPart(std::string_view part) const {
        for (const LogLine& line : lines) {
            if (line.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    size_t ErrorCount() const {
        size_t count = 0;
        for (const LogLine& line : lines) {
            count += line.level == engine::LogLevel::Error ? 1 : 0;
        }
        return count;
    }

    engine::Engine engine;
    fs::path folder;
    std::vector<LogLine> lines;
};

}  // namespace tablestest
