#pragma once
// The engine harness for the tables, with the constants back at their defaults and each log line
// kept with the frame it was written in.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Utils.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "engine/settings_store.h"
#include "support/engine_harness.h"
#include "tables/CommonConstants.h"
#include "tables/KoreanTextSink.h"
#include "tables/TableManager.h"

namespace tablestest {

namespace fs = std::filesystem;

struct LogLine {
    engine::LogLevel level;
    std::string text;
    uint64_t frame;
};

class TablesTest : public support::EngineTest {
protected:
    void SetUp() override {
        CommonConstants::ResetToDefaults();
        // A table loaded with no analytics manager alive holds its Korean texts for the next one
        // to come, beyond the engine: the next test's.
        KoreanTextSink::ClearHeld();
        // Loading order is asserted by frame, so these lines keep theirs.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            lines.push_back({level, std::string(line), engine.Time().frameCount});
        });
        fs::create_directories(folder / "Table");
    }

    void TearDown() override {
        CommonConstants::ResetToDefaults();
        KoreanTextSink::ClearHeld();
        engine::Log::SetSink({});  // `lines` goes before the engine's teardown is done logging
    }

    TableManager& Tables() { return TableManager::Instance(); }

    // Writes a table file in the form the unpacking stores: encrypted, under Table/. (Written
    // plainly rather than atomically: a test writes hundreds, and each atomic write waits for
    // the disk.)
    void WriteTable(const std::string& name, std::string_view text) {
        WriteBytes(folder / "Table" / name, Utils::Encrypt(text));
    }

    // Runs the routine on the manager to its end, one frame at a time; the frames it took after
    // the one it started in. The pass waits frames for its read-ahead workers, and test frames
    // take microseconds: on a busy machine a worker can be off its core for more than the frame
    // limit, so the routine is given up only when both the frames and some wall time have run
    // out.
    int RunToEnd(engine::Routine routine, int frameLimit = 5000) {
        engine::RoutineHandle handle = Tables().StartRoutine(std::move(routine));
        const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int frames = 0;
        while (handle.IsRunning() &&
               (frames < frameLimit || std::chrono::steady_clock::now() < patience)) {
            engine.RunFrames(1);
            ++frames;
        }
        EXPECT_FALSE(handle.IsRunning()) << "the routine did not end";
        return frames;
    }

    // As RunToEnd, for routines that wait for the stand-in.
    bool RunToEndOverNetwork(engine::Routine routine,
                             support::Patience patience = std::chrono::seconds(20)) {
        engine::RoutineHandle handle = Tables().StartRoutine(std::move(routine));
        return RunUntil([&handle] { return !handle.IsRunning(); }, patience);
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

    std::vector<LogLine> lines;

private:
    // They read the harness's plain lines, which this fixture's sink does not fill.
    using support::EngineTest::CountLogged;
    using support::EngineTest::LoggedLine;
};

}  // namespace tablestest
