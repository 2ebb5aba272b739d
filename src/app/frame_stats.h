#pragma once
// Frame statistics of a drawn run (--stats, and F3 in the window): frames per second, ms per
// frame split into the CPU's part and the wait for the GPU, draw calls, triangles and the 3D
// pass's resolution scale. --stats prints a line a second and a summary at the end (median,
// 99th percentile and the worst frame, with the scene it was in); F3 shows the same figures
// over the picture.

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/render_backend.h"

namespace cw::app {

struct FrameSample {
  double frameMs = 0.0;  // from the start of the frame to the end of its present
  double gpuWaitMs = 0.0;
  std::uint64_t drawCalls = 0;
  std::uint64_t triangles = 0;
  float scale = 1.0f;
};

class FrameStats {
 public:
  // `print`: a line on stderr every second and the summary (--stats).
  explicit FrameStats(bool print);

  void BeginFrame();
  // After the frame is presented; `scene` names where the frame was (for the worst one).
  void EndFrame(const BackendFrameStats& backend, float scale, const std::string& scene);

  bool overlayVisible() const noexcept { return overlay_; }
  void ToggleOverlay() { overlay_ = !overlay_; }
  // The overlay's lines: averages over the last second.
  std::string OverlayText() const;
  // "frames=... median_ms=... p99_ms=... worst_ms=... slowest=ms@frame(scene),...
  // programs_after_boot=N glyphs_after_boot=M".
  std::string Summary() const;
  std::size_t frames() const noexcept { return frameMs_.size(); }
  // The last frame's time (ms).
  double lastFrameMs() const noexcept { return frameMs_.empty() ? 0.0 : frameMs_.back(); }
  std::uint64_t programsAfterBoot() const noexcept { return programsAfterBoot_; }
  std::uint64_t glyphsAfterBoot() const noexcept { return glyphsAfterBoot_; }

 private:
  FrameSample Average() const;

  bool print_ = false;
  bool overlay_ = false;
  std::chrono::steady_clock::time_point frameStart_;
  std::chrono::steady_clock::time_point secondStart_;
  std::vector<double> frameMs_;      // every frame of the run
  std::vector<FrameSample> window_;  // the last second's frames (ring)
  std::size_t windowNext_ = 0;
  std::size_t windowCount_ = 0;
  // The slowest frames of the run, slowest first.
  struct Slow {
    double ms = 0.0;
    std::size_t frame = 0;
    std::string scene;
  };
  std::array<Slow, 5> slowest_{};
  // Programs compiled and glyphs baked in frames outside the boot scene (each makes its frame
  // wait), and the glyph count at the last frame seen.
  std::uint64_t programsAfterBoot_ = 0;
  std::uint64_t glyphsAfterBoot_ = 0;
  std::uint64_t glyphsSeen_ = 0;
  int framesThisSecond_ = 0;
  double fps_ = 0.0;
};

}  // namespace cw::app
