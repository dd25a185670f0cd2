#pragma once
// Where frame time comes from: the real monotonic clock in the app, a manual one in tests.

#include <chrono>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since some fixed point; never goes backwards.
    virtual double Now() const = 0;
};

class RealClock final : public Clock {
public:
    RealClock() : start_(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

class ManualClock final : public Clock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) {
        if (seconds > 0.0) {
            now_ += seconds;
        }
    }

private:
    double now_ = 0.0;
};

}  // namespace engine
