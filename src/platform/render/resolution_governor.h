#pragma once
// Keeps the frame inside its budget by drawing the 3D passes at a lower resolution, as phone
// games do: fed the work time of each frame (without the wait for the next vsync or pacing),
// it lowers the scene scale when frames run over the budget (in one change, to the step
// expected to fit, so a slow machine finds its scale within a second) and raises it again, a
// step at a time, only when the larger picture is expected to fit with room to spare. It
// decides once per window of frames (the window's median, so one slow frame moves nothing) and
// holds still for a while after each change, so the picture never pumps. The UI is not scaled.

#include <array>
#include <cstddef>

namespace cw {

class ResolutionGovernor {
 public:
  static constexpr float kMinScale = 0.6f;
  static constexpr float kStep = 0.1f;
  static constexpr std::size_t kWindow = 30;  // frames per decision
  static constexpr int kHoldWindows = 2;      // windows without a decision after a change

  explicit ResolutionGovernor(double budgetMs = 1000.0 / 60.0) : budgetMs_(budgetMs) {}

  // One frame's work time; returns the scale to draw the next frames at.
  float Observe(double frameMs);
  float scale() const noexcept { return scale_; }
  double budgetMs() const noexcept { return budgetMs_; }
  void SetBudget(double budgetMs) { budgetMs_ = budgetMs; }

 private:
  double budgetMs_;
  float scale_ = 1.0f;
  std::array<double, kWindow> window_{};
  std::size_t count_ = 0;
  int hold_ = 0;
};

}  // namespace cw
