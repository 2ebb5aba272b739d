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
    // Straight down to the step expected to fit with room to spare (the cost follows the
    // pixel count), at least one step: a slow machine does not stutter through a step a few
    // seconds at a time.
    const double fit = static_cast<double>(scale_) * std::sqrt(budgetMs_ * kRoom / median);
    const float down = std::floor(static_cast<float>(fit) / kStep + 1e-3f) * kStep;
    scale_ = std::max(kMinScale, std::min(scale_ - kStep, down));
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
