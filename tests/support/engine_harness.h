#pragma once
// The harness of every test that runs the engine: a new engine on a manual clock (so a fresh
// install of every engine service), a temporary data folder of the test's own that goes with the
// test, and the log captured, debug lines included.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "support/run_until.h"
#include "support/temp_folder.h"

namespace support {

class EngineTest : public ::testing::Test {
public:
    // A file's bytes (empty when it cannot be read); writing makes the folders above it.
    static std::string ReadBytes(const std::filesystem::path& path);
    static void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

protected:
    // The data folder is `folder`, or `dataBelow` inside it when the test keeps more there.
    explicit EngineTest(const std::filesystem::path& dataBelow = {});

    // Whether some line holds `fragment`; whether some line is exactly `line`; how many hold it.
    bool Logged(std::string_view fragment) const;
    bool LoggedLine(std::string_view line) const;
    size_t CountLogged(std::string_view fragment) const;

    bool RunUntil(const std::function<bool()>& done, Patience patience = Patience::Clock(30.0)) {
        return support::RunUntil(engine, done, patience);
    }

    // In this order so that the engine goes first: its teardown may still save into the folder
    // and log into the lines, and then leaves the log as it found it.
    TempFolder folder{"test-data"};
    std::vector<std::string> lines;
    engine::Engine engine;
};

}  // namespace support
