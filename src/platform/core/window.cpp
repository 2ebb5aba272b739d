#include "platform/core/window.h"

#include <thread>

namespace cw {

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
  next_ += period;
}

}  // namespace cw
