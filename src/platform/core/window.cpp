/*
 * Fits the game's picture into a surface by shrinking at most one side, and paces the loop against
 * a deadline kept between calls.
 */
#include "platform/core/window.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace cw {

ScreenRect FitViewport(int width, int height, float aspect) {
  ScreenRect r;
  r.width = std::max(1, width);
  r.height = std::max(1, height);
  if (aspect <= 0.0f) return r;
  const float w = static_cast<float>(r.width);
  const float h = static_cast<float>(r.height);
  // At 1920 x 1080 and 9/16 the width is 607.5, rounded to 608, so x is 656.
  if (w > h * aspect) {
    const int fitted = std::max(1, static_cast<int>(std::lround(h * aspect)));
    r.x = (r.width - fitted) / 2;
    r.width = fitted;
  } else if (w < h * aspect) {
    const int fitted = std::max(1, static_cast<int>(std::lround(w / aspect)));
    r.y = (r.height - fitted) / 2;
    r.height = fitted;
  }
  return r;
}

void FramePacer::Wait(int fps) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point now = Clock::now();
  if (fps <= 0) {
    started_ = false;
    return;
  }
  const auto period =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  if (!started_ || now > next_ + period) {
    next_ = now + period;
    started_ = true;
    return;
  }
  std::this_thread::sleep_until(next_);
  // Stepping from the old deadline, not from now, lets a shorter next sleep absorb a small
  // overrun.
  next_ += period;
}

}  // namespace cw
