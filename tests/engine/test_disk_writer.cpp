#include <gtest/gtest.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/clock.h"
#include "engine/data_folder.h"
#include "engine/disk_writer.h"
#include "engine/engine.h"
#include "engine/io_loop.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::DiskWriter;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class DiskWriterTest : public ::testing::Test {
protected:
    void TearDown() override { DiskWriter::Stop(); }

    // A write whose bytes are made only once `open` is set: it stays under way until then.
    DiskWriter::Bytes Gated(std::string bytes) {
        return [gate = gate_, bytes = std::move(bytes)] {
            gate.wait();
            return bytes;
        };
    }

    support::TempFolder dir_{"disk-writer"};
    std::promise<void> open_;
    std::shared_future<void> gate_ = open_.get_future().share();
};

TEST_F(DiskWriterTest, WritesRunInTheOrderAskedAndTheLastOfAFileStands) {
    auto order = std::make_shared<std::vector<std::string>>();
    auto mutex = std::make_shared<std::mutex>();
    const auto write = [&](const char* file, std::string bytes) {
        DiskWriter::Queue(dir_ / file, [order, mutex, gate = gate_, name = bytes] {
            gate.wait();
            std::lock_guard lock(*mutex);
            order->push_back(name);
            return name;
        });
    };
    write("a.txt", "a1");
    write("b.txt", "b1");
    write("a.txt", "a2");
    // Queued, not written: the caller did not wait for any of it.
    EXPECT_EQ(DiskWriter::Pending(), 3u);
    EXPECT_FALSE(fs::exists(dir_ / "a.txt"));
    open_.set_value();
    DiskWriter::Settle(dir_ / "sub/../a.txt");  // the same file, spelled another way
    EXPECT_EQ(ReadFile(dir_ / "a.txt"), "a2");
    DiskWriter::Flush();
    EXPECT_EQ(DiskWriter::Pending(), 0u);
    EXPECT_EQ(*order, (std::vector<std::string>{"a1", "b1", "a2"}));
    EXPECT_EQ(ReadFile(dir_ / "b.txt"), "b1");
    EXPECT_FALSE(fs::exists(engine::AtomicWriteStagingPath(dir_ / "a.txt")));
}

// A write made on the spot after a queued one of the same file lands last; another file's
// write does not wait for the queue.
TEST_F(DiskWriterTest, AWriteOnTheSpotWaitsOnlyForTheSameFilesQueuedWrites) {
    DiskWriter::Queue(dir_ / "a.txt", Gated("queued"));
    ASSERT_TRUE(engine::WriteFileAtomically(dir_ / "b.txt", "other"));
    EXPECT_EQ(ReadFile(dir_ / "b.txt"), "other");
    EXPECT_EQ(DiskWriter::Pending(), 1u);

    std::thread release([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        open_.set_value();
    });
    ASSERT_TRUE(engine::WriteFileAtomically(dir_ / "a.txt", "on the spot"));
    release.join();
    EXPECT_EQ(ReadFile(dir_ / "a.txt"), "on the spot");
}

TEST_F(DiskWriterTest, AFailedWriteReportsItsReasonAndLeavesTheFileAsItWas) {
    open_.set_value();
    auto reasons = std::make_shared<std::vector<std::string>>();
    DiskWriter::Queue(dir_ / "missing-folder/a.txt", Gated("bytes"),
                      [reasons](const std::string& reason) { reasons->push_back(reason); });
    ASSERT_TRUE(engine::WriteFileAtomically(dir_ / "kept.txt", "old"));
    DiskWriter::Queue(
        dir_ / "kept.txt", []() -> std::string { throw std::runtime_error("no key"); },
        [reasons](const std::string& reason) { reasons->push_back(reason); });
    DiskWriter::Flush();
    ASSERT_EQ(reasons->size(), 2u);
    EXPECT_NE((*reasons)[0].find("open"), std::string::npos) << (*reasons)[0];
    EXPECT_NE((*reasons)[1].find("no key"), std::string::npos) << (*reasons)[1];
    EXPECT_FALSE(fs::exists(dir_ / "missing-folder"));
    EXPECT_EQ(ReadFile(dir_ / "kept.txt"), "old");
}

// A file made in pieces lands whole, over an older and longer copy and into a fresh one; one whose
// pieces could not all be made leaves the file as it was.
TEST_F(DiskWriterTest, AFileMadeInPiecesLandsWholeOrNotAtAll) {
    const auto pieces = [](std::vector<std::string> parts, bool fails) -> DiskWriter::Pieces {
        return [parts = std::move(parts), fails](const engine::AtomicWriteBatch::Put& put) {
            for (const std::string& part : parts) {
                if (!put(part)) {
                    return false;
                }
            }
            return !fails;
        };
    };
    const fs::path cache = dir_ / "cache.txt";
    const fs::path fresh = dir_ / "fresh.txt";
    ASSERT_TRUE(engine::WriteFileAtomically(cache, std::string(5000, 'x'),
                                            nullptr, engine::AtomicWrite::KeepSpare));
    ASSERT_TRUE(engine::WriteFileAtomically(cache, std::string(9000, 'y'),
                                            nullptr, engine::AtomicWrite::KeepSpare));
    auto reasons = std::make_shared<std::vector<std::string>>();
    const auto failed = [reasons](const std::string& reason) { reasons->push_back(reason); };
    // The spare is the longer old copy: its tail must not stay.
    DiskWriter::QueueInPieces(cache, pieces({"first,", std::string(3000, 'z'), ",last"}, false),
                              failed, engine::AtomicWrite::KeepSpare);
    DiskWriter::QueueInPieces(fresh, pieces({"a", "b", "c"}, false), failed);
    DiskWriter::Flush();
    EXPECT_EQ(ReadFile(cache), "first," + std::string(3000, 'z') + ",last");
    EXPECT_EQ(ReadFile(fresh), "abc");
    EXPECT_TRUE(reasons->empty());

    DiskWriter::QueueInPieces(cache, pieces({"half of it"}, true), failed,
                              engine::AtomicWrite::KeepSpare);
    DiskWriter::QueueInPieces(fresh, pieces({"half"}, true), failed);
    DiskWriter::Flush();
    EXPECT_EQ(ReadFile(cache), "first," + std::string(3000, 'z') + ",last");
    EXPECT_EQ(ReadFile(fresh), "abc");
    ASSERT_EQ(reasons->size(), 2u);
    EXPECT_FALSE(fs::exists(engine::AtomicWriteStagingPath(fresh)));
}

// A write queued aside lands like any other, but a loop waiting for the game's writes does not
// count it; Settled tells, without waiting, whether a file's writes have landed.
TEST_F(DiskWriterTest, AWriteQueuedAsideIsWaitedForOnlyByItsFile) {
    DiskWriter::QueueAside(dir_ / "shot.png", Gated("picture"));
    EXPECT_EQ(DiskWriter::Pending(), 0u);
    EXPECT_FALSE(DiskWriter::Settled(dir_ / "shot.png"));
    EXPECT_TRUE(DiskWriter::Settled(dir_ / "other.png"));
    DiskWriter::Queue(dir_ / "game.txt", Gated("state"));
    EXPECT_EQ(DiskWriter::Pending(), 1u);
    open_.set_value();
    DiskWriter::Flush();
    EXPECT_TRUE(DiskWriter::Settled(dir_ / "shot.png"));
    EXPECT_EQ(ReadFile(dir_ / "shot.png"), "picture");
    EXPECT_EQ(ReadFile(dir_ / "game.txt"), "state");
    EXPECT_EQ(DiskWriter::Pending(), 0u);
}

// The settings store's load waits for its file's save still under way, and an engine going away
// leaves nothing queued behind.
TEST_F(DiskWriterTest, ASavedStoreReadsBackAndTheEngineFlushesOnItsWayOut) {
    const fs::path file = dir_ / "settings.json";
    {
        engine::SettingsStore store(file);
        store.SetInt("hearts", 7);
        // An earlier write of the file holds the queue until a moment after the load has begun.
        DiskWriter::Queue(file, Gated(R"({"version":1,"values":{}})"));
        store.SaveInBackground();
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    std::thread release([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        open_.set_value();
    });
    EXPECT_EQ(engine::SettingsStore(file).GetInt("hearts"), 7);
    release.join();

    {
        engine::Engine engine(std::make_unique<engine::ManualClock>());
        DiskWriter::Queue(dir_ / "late.txt", [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            return std::string("whole");
        });
    }
    EXPECT_EQ(DiskWriter::Pending(), 0u);
    EXPECT_EQ(ReadFile(dir_ / "late.txt"), "whole");
}

// The loop's wait between frames: to its deadline without a handler, ended early by a wake from
// another thread, and a wake that came first ends the next wait at once.
TEST(IoLoopWait, EndsAtItsDeadlineOrOnAWake) {
    engine::IoLoop& loop = engine::IoLoop::Get();
    loop.Poll();
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    EXPECT_EQ(loop.Wait(0.002), 0u);
    const auto waited = Clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(2));

    // With nothing pending the wait still sleeps rather than spinning to its deadline: it holds
    // the loop open for itself.
    const auto threadTime = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    };
    const auto busyBefore = threadTime();
    start = Clock::now();
    EXPECT_EQ(loop.Wait(0.1), 0u);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_LT(threadTime() - busyBefore, std::chrono::milliseconds(50));

    std::thread waker([&loop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        loop.Wake();
    });
    start = Clock::now();
    EXPECT_EQ(loop.Wait(30.0), 0u);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
    waker.join();

    loop.Wake();
    start = Clock::now();
    EXPECT_EQ(loop.Wait(30.0), 0u);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(loop.Poll(), 0u) << "the loop's own turns are not counted";
}

}  // namespace
