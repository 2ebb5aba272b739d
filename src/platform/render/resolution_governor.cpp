#include "platform/render/resolution_governor.h"

#include <algorithm>
#include <cmath>

namespace cw {
namespace {

// Over the budget by more than this share: lower the scale.
constexpr double kOver = 1.05;
// Raise only when the larger picture (cost grows with the pixel count) is expected below this
// share of the budget.
constexpr double kRoom = 0.85;

}  // namespace

float ResolutionGovernor::Observe(double frameMs) {
  window_[count_++] = frameMs;
  if (count_ < window_.size()) return scale_;
  count_ = 0;
  if (hold_ > 0) {
    --hold_;
    return scale_;
  }
  std::array<double, kWindow> sorted = window_;
  std::nth_element(sorted.begin(), sorted.begin() + kWindow / 2, sorted.end());
  const double median = sorted[kWindow / 2];
  const float before = scale_;
  if (median > budgetMs_ * kOver && scale_ > kMinScale) {
    scale_ = std::max(kMinScale, scale_ - kStep);
  } else if (scale_ < 1.0f) {
    const float up = std::min(1.0f, scale_ + kStep);
    const double grow = static_cast<double>(up * up) / static_cast<double>(scale_ * scale_);
    if (median * grow < budgetMs_ * kRoom) scale_ = up;
  }
  scale_ = std::round(scale_ * 10.0f) / 10.0f;  // whole steps, no drift
  if (scale_ != before) hold_ = kHoldWindows;
  return scale_;
}

}  // namespace cw
