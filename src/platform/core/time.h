#pragma once
// Frame time. The world advances one frame at a time from an injected clock:
// the real clock in the app, a fixed step in headless runs and tests, so that a
// headless run with one seed and one input gives one result.

#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>

namespace cw {

// Times are sums of frame steps; comparisons between them tolerate the rounding of those sums,
// so that a one-second wait or tween at 30 fps ends on exactly the 30th frame.
inline constexpr double kTimeEpsilon = 1e-6;

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since the clock began; called once per frame.
  virtual double Now() = 0;
};

// Advances by exactly `step` seconds each time it is read.
class FixedStepClock final : public Clock {
 public:
  explicit FixedStepClock(double step = 1.0 / 30.0) : step_(step) {}
  double Now() override { return static_cast<double>(++reads_) * step_; }
  double step() const noexcept { return step_; }

 private:
  double step_;
  std::uint64_t reads_ = 0;
};

class RealClock final : public Clock {
 public:
  RealClock() : start_(std::chrono::steady_clock::now()) {}
  double Now() override {
    const auto now = paused_ ? pausedAt_ : std::chrono::steady_clock::now();
    return std::chrono::duration<double>(now - start_).count();
  }
  // While paused the clock stands still; the time spent paused never reaches the game (a
  // window left in the background resumes where it stopped, not a jump later).
  void Pause() {
    if (paused_) return;
    paused_ = true;
    pausedAt_ = std::chrono::steady_clock::now();
  }
  void Resume() {
    if (!paused_) return;
    paused_ = false;
    start_ += std::chrono::steady_clock::now() - pausedAt_;
  }
  bool paused() const noexcept { return paused_; }

 private:
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point pausedAt_{};
  bool paused_ = false;
};

// The time of one world's frames.
struct TimeState {
  double time = 0.0;
  double unscaledTime = 0.0;
  double realTime = 0.0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  std::uint64_t frameCount = 0;
  int targetFrameRate = 30;
};

// A world's clock and the time it gives its frames.
class FrameTime {
 public:
  explicit FrameTime(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {}

  // Reads the clock once at the start of a frame: the real step, clamped to the maximum and
  // scaled by the time scale, is this frame's delta time.
  void Advance();
  TimeState& state() noexcept { return state_; }
  const TimeState& state() const noexcept { return state_; }

 private:
  std::unique_ptr<Clock> clock_;
  TimeState state_;
};

// The time of the current frame, read by game code.
class Time {
 public:
  static float deltaTime() noexcept;
  static float unscaledDeltaTime() noexcept;
  static float time() noexcept;  // game time since start
  static float unscaledTime() noexcept;
  static double timeAsDouble() noexcept;
  static double unscaledTimeAsDouble() noexcept;
  static float realtimeSinceStartup() noexcept;
  static float timeScale() noexcept;
  static void SetTimeScale(float scale) noexcept;
  static float fixedDeltaTime() noexcept;
  static void SetFixedDeltaTime(float step) noexcept;
  static float maximumDeltaTime() noexcept;
  static std::uint64_t frameCount() noexcept;
};

// The process as a whole. A quit request is the app loop's to act on (it ends the loop).
class Application {
 public:
  static int targetFrameRate() noexcept;
  static void SetTargetFrameRate(int fps) noexcept;
  static void Quit() noexcept;
  static bool quitRequested() noexcept;
  static void ClearQuit() noexcept;
};

}  // namespace cw
