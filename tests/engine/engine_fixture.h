#pragma once
// A test engine on a manual clock, with the log captured so tests can assert on its lines.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"

namespace enginetest {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine(std::make_unique<engine::ManualClock>()) {
        engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
    }
    ~EngineTest() override { engine::Log::SetSink(nullptr); }

    bool Logged(std::string_view fragment) const {
        for (const auto& line : logLines) {
            if (line.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    engine::Engine engine;
    std::vector<std::string> logLines;
};

}  // namespace enginetest
