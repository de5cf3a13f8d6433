#pragma once
// Frame clock sources. The manual clock steps by a fixed real-time delta (tests, headless runs,
// benchmarks); the wall clock measures real time between frames (window).

#include <chrono>
#include <memory>

namespace platform {

class Clock {
  public:
    virtual ~Clock() = default;
    // Real seconds since the previous frame (the runtime caps it at 1/3 s).
    virtual double NextFrameDelta() = 0;
};

class ManualClock final : public Clock {
  public:
    explicit ManualClock(double frameDelta = 1.0 / 60.0) : frameDelta_(frameDelta) {}
    double NextFrameDelta() override { return frameDelta_; }
    void SetFrameDelta(double seconds) { frameDelta_ = seconds; }
    double FrameDelta() const { return frameDelta_; }

  private:
    double frameDelta_;
};

class WallClock final : public Clock {
  public:
    WallClock() : last_(std::chrono::steady_clock::now()) {}
    double NextFrameDelta() override {
        const auto now = std::chrono::steady_clock::now();
        const double dt = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return dt;
    }

  private:
    std::chrono::steady_clock::time_point last_;
};

}  // namespace platform
