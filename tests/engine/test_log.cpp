#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/log_capture.h"
#include "engine/log_tally.h"

namespace {

class LogTest : public ::testing::Test {
protected:
    LogTest() {
        engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogTest() override {
        engine::Log::SetSink(nullptr);
        engine::Log::SetEnabled(true);
        engine::Log::ClearSecrets();
    }
    std::vector<std::string> lines;
};

TEST_F(LogTest, SecretsNeverReachALine) {
    engine::Log::SetSecret("session", "tok-123");
    engine::Log::Info("Network",
                      "POST /v1/x {\"session\":\"tok-123\",\"again\":\"tok-123\"} tok-123");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              "[Network] POST /v1/x {\"session\":\"<session>\",\"again\":\"<session>\"} <session>");
    engine::Log::SetSecret("session", "");  // forgotten
    engine::Log::Info("Network", "tok-123");
    EXPECT_EQ(lines[1], "[Network] tok-123");
}

// A short value is masked where it stands, never inside a longer word of the same line: the
// address around it stays readable.
TEST_F(LogTest, ASecretIsMaskedWhereItStandsNotInsideOtherWords) {
    engine::Log::SetSecret("session", "42");
    engine::Log::Info("Net", "GET http://127.0.0.1:4242/v1/x42?session=42&n=420 42");
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[Net] GET http://127.0.0.1:4242/v1/x42?session=<session>&n=420 <session>"}));
}

// A token-long value is masked inside other characters too: run on into a word, it still leaks.
TEST_F(LogTest, ATokenLongSecretIsMaskedEvenInsideAWord) {
    engine::Log::SetSecret("session", "0017d7e92aa2");
    engine::Log::Info("Net", "GET /v1/data?session=020017d7e92aa208bd 0017d7e92aa2");
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[Net] GET /v1/data?session=02<session>08bd <session>"}));
}

TEST_F(LogTest, SecretsAreBlankedInTheirPercentEncodedFormsToo) {
    engine::Log::SetSecret("translate_key", "k/y+1 2=");
    engine::Log::Info("Net", "GET /t?key=k%2Fy%2B1%202%3D&q=hi");
    engine::Log::Info("Net", "GET /t?key=k%2fy%2b1%202%3d");
    engine::Log::Info("Net", "POST key=k%2Fy%2B1+2%3D");
    engine::Log::Info("Net", "raw k/y+1 2=");
    EXPECT_EQ(lines, (std::vector<std::string>{"[Net] GET /t?key=<translate_key>&q=hi",
                                               "[Net] GET /t?key=<translate_key>",
                                               "[Net] POST key=<translate_key>",
                                               "[Net] raw <translate_key>"}));
}

TEST_F(LogTest, TheSwitchSilencesAllButErrors) {
    engine::Log::SetEnabled(false);
    engine::Log::Debug("A", "d");
    engine::Log::Info("A", "i");
    engine::Log::Warning("A", "w");
    engine::Log::Error("A", "e");
    EXPECT_EQ(lines, (std::vector<std::string>{"[A] e"}));
}

TEST_F(LogTest, ACaptureKeepsItsThreadsLinesUntilTheyAreReplayed) {
    std::vector<engine::LogCapture::Line> kept;
    std::thread worker([&kept] {
        engine::LogCapture outer;
        engine::Log::Debug("W", "first");
        {
            engine::LogCapture inner;
            engine::Log::Info("W", "inner");
            EXPECT_EQ(inner.Take().size(), 1u);
        }
        engine::Log::Error("W", "tok-9 failed");
        kept = outer.Take();
    });
    engine::Log::Info("Main", "beside");  // this thread has no capture open
    worker.join();
    EXPECT_EQ(lines, (std::vector<std::string>{"[Main] beside"}));

    // Replayed as written then: the switch and the secrets of now apply.
    engine::Log::SetSecret("session", "tok-9");
    engine::Log::SetEnabled(false);
    engine::LogCapture::Replay(kept);
    engine::Log::SetEnabled(true);
    engine::LogCapture::Replay(kept);
    EXPECT_EQ(lines, (std::vector<std::string>{"[Main] beside", "[W] <session> failed",
                                               "[W] first", "[W] <session> failed"}));
}

// The tally counts the warnings the switch drops (benchmarks run with it off), never the lower
// levels, a captured line once when it is replayed, and keeps the first line redacted.
TEST_F(LogTest, TheTallyCountsWarningsAndErrorsOnceEachWhateverTheSwitch) {
    engine::LogTally::Take();
    engine::Log::SetSecret("session", "tok-123");
    engine::Log::SetEnabled(false);
    engine::Log::Info("Shop", "opened");
    engine::Log::Debug("Shop", "cells 4");
    EXPECT_EQ(engine::LogTally::Take().lines, 0u);

    engine::Log::Warning("Shop", "no price for tok-123");
    engine::Log::Error("Shop", "cant found brand id : 0");
    std::vector<engine::LogCapture::Line> kept;
    {
        engine::LogCapture capture;
        engine::Log::Error("Worker", "row 3 unreadable");
        kept = capture.Take();
    }
    EXPECT_EQ(engine::LogTally::Take().lines, 2u) << "a kept line is not counted until written";
    engine::LogCapture::Replay(kept);
    const engine::LogTally::Taken replayed = engine::LogTally::Take();
    EXPECT_EQ(replayed.lines, 1u);
    EXPECT_EQ(replayed.first, "error [Worker] row 3 unreadable");

    engine::Log::Warning("Shop", "no price for tok-123");
    EXPECT_EQ(engine::LogTally::Take().first, "warning [Shop] no price for <session>");
    const engine::LogTally::Taken none = engine::LogTally::Take();
    EXPECT_EQ(none.lines, 0u);
    EXPECT_EQ(none.first, "");

    // A warning the game writes by design is left out, and only that exact line.
    engine::LogTally::Ignore("Missions", "Enqueue Achievement Mission");
    engine::Log::Warning("Missions", "Enqueue Achievement Mission");
    EXPECT_EQ(engine::LogTally::Take().lines, 0u);
    engine::Log::Warning("Missions", "Enqueue Achievement Mission 2");
    engine::Log::Warning("Other", "Enqueue Achievement Mission");
    EXPECT_EQ(engine::LogTally::Take().lines, 2u);

    // A line that ends with a value is left out by its start, under its tag only.
    engine::LogTally::IgnoreStartingWith("Save", "CalcCheckSumWear : ");
    engine::Log::Warning("Save", "CalcCheckSumWear : 1583601225");
    engine::Log::Warning("Save", "CalcCheckSumWear : 7");
    EXPECT_EQ(engine::LogTally::Take().lines, 0u);
    engine::Log::Warning("Save", "CalcCheckSumItem : 7");
    engine::Log::Warning("Other", "CalcCheckSumWear : 7");
    EXPECT_EQ(engine::LogTally::Take().lines, 2u);
}

}  // namespace
