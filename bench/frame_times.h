#pragma once
// The slowest frame of a run of frames, by the wall clock and by the main thread's own processor
// time. On a machine other work shares, any frame may be put off the processor for milliseconds
// while it runs: the wall figure is what a player could have seen, the processor figure the
// frame's own work, which a goal on frame time is about.

#include <time.h>

#include <algorithm>
#include <chrono>

namespace bench {

class FrameTimes {
public:
    // Runs one frame's `step` and notes its times; true when it is the slowest yet by processor
    // time.
    template <class Step>
    bool Time(const Step& step) {
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = ThreadSeconds();
        step();
        const double cpuMs = (ThreadSeconds() - cpuStart) * 1000.0;
        const std::chrono::duration<double, std::milli> wall =
            std::chrono::steady_clock::now() - wallStart;
        ++frames_;
        overOneMs_ += wall.count() > 1.0 ? 1 : 0;
        slowestWallMs_ = std::max(slowestWallMs_, wall.count());
        if (cpuMs > slowestCpuMs_) {
            slowestCpuMs_ = cpuMs;
            return true;
        }
        return false;
    }

    void Reset() { *this = FrameTimes(); }
    long Frames() const { return frames_; }
    double SlowestWallMs() const { return slowestWallMs_; }
    double SlowestCpuMs() const { return slowestCpuMs_; }
    // Frames over 1 ms by the wall clock.
    long OverOneMs() const { return overOneMs_; }

private:
    static double ThreadSeconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    long frames_ = 0;
    long overOneMs_ = 0;
    double slowestWallMs_ = 0.0;
    double slowestCpuMs_ = 0.0;
};

}  // namespace bench
