/*
 * Times frames on the steady clock and turns the samples into text. EndFrame, which needs a
 * BeginFrame before it, files each sample in up to three places: the full list of times, a ring of
 * recent samples and, if it was slow enough, a short sorted list. OverlayText reads the ring
 * through Average, while Summary reads the full list and the sorted one.
 */
#include "app/frame_stats.h"

#include <algorithm>
#include <cstdio>

#include "content/content.h"
#include "platform/ui/font_atlas.h"

namespace cw::app {
namespace {

// Frames kept for the averages.
constexpr std::size_t kWindow = 120;
// Frames the shown averages cover.
constexpr std::size_t kAveraged = 30;
// Frames whose times are kept for the summary without growing in play (about 15 minutes at 60).
constexpr std::size_t kReserved = 1 << 16;

// Takes a copy because nth_element reorders it. The rank is rounded to the nearest index: for ten
// values and p 0.5, 0.5 * 9 + 0.5 gives index 5, the upper of the middle two.
double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0.0;
  const auto k = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
  return values[k];
}

}  // namespace

FrameStats::FrameStats(bool print) : print_(print), window_(kWindow) {
  frameMs_.reserve(kReserved);
  for (Slow& slow : slowest_) slow.scene.reserve(32);
  secondStart_ = std::chrono::steady_clock::now();
}

void FrameStats::BeginFrame() {
  frameStart_ = std::chrono::steady_clock::now();
}

void FrameStats::EndFrame(const BackendFrameStats& backend, float scale, const std::string& scene) {
  const auto now = std::chrono::steady_clock::now();
  FrameSample s;
  s.frameMs = std::chrono::duration<double, std::milli>(now - frameStart_).count();
  s.gpuWaitMs = backend.gpuWaitMs;
  s.drawCalls = backend.drawCalls;
  s.triangles = backend.triangles;
  s.scale = scale;
  frameMs_.push_back(s.frameMs);
  const std::uint64_t glyphs = Font::glyphsBaked();
  if (scene != content::kBootScene) {
    programsAfterBoot_ += backend.programsCompiled;
    glyphsAfterBoot_ += glyphs - glyphsSeen_;
  }
  // Updated in the boot scene too, so glyphs baked there don't count towards the first frame after
  // it.
  glyphsSeen_ = glyphs;
  // The list stays sorted by moving faster entries down one place, which drops the last one; on a
  // tie the earlier frame stays ahead.
  if (s.frameMs > slowest_.back().ms) {
    std::size_t at = slowest_.size() - 1;
    while (at > 0 && slowest_[at - 1].ms < s.frameMs) {
      slowest_[at] = slowest_[at - 1];
      --at;
    }
    slowest_[at].ms = s.frameMs;
    // This frame's time is already in the list, so numbers start at 1 and 0 marks an unused slot.
    slowest_[at].frame = frameMs_.size();
    slowest_[at].scene = scene;
  }
  window_[windowNext_] = s;
  windowNext_ = (windowNext_ + 1) % window_.size();
  windowCount_ = std::min(windowCount_ + 1, window_.size());
  ++framesThisSecond_;
  const double elapsed = std::chrono::duration<double>(now - secondStart_).count();
  if (elapsed >= 1.0) {
    // Divides by the time that really passed, which can exceed a second: 61 frames in 1.02 s give
    // 59.8.
    fps_ = framesThisSecond_ / elapsed;
    framesThisSecond_ = 0;
    secondStart_ = now;
    if (print_) std::fprintf(stderr, "candlewright: stats %s\n", OverlayText().c_str());
  }
}

FrameSample FrameStats::Average() const {
  FrameSample a;
  const std::size_t n = std::min<std::size_t>(windowCount_, kAveraged);
  if (n == 0) return a;
  for (std::size_t i = 0; i < n; ++i) {
    // Walks back from the newest sample; adding the size first keeps the unsigned index from
    // wrapping below zero. With windowNext_ at 0, i = 0 reads slot 119.
    const FrameSample& s = window_[(windowNext_ + window_.size() - 1 - i) % window_.size()];
    a.frameMs += s.frameMs;
    a.gpuWaitMs += s.gpuWaitMs;
    a.drawCalls += s.drawCalls;
    a.triangles += s.triangles;
    // The scale shown is the newest frame's, not a mean.
    a.scale = i == 0 ? s.scale : a.scale;
  }
  const double k = 1.0 / static_cast<double>(n);
  a.frameMs *= k;
  a.gpuWaitMs *= k;
  a.drawCalls = static_cast<std::uint64_t>(static_cast<double>(a.drawCalls) * k + 0.5);
  a.triangles = static_cast<std::uint64_t>(static_cast<double>(a.triangles) * k + 0.5);
  return a;
}

std::string FrameStats::OverlayText() const {
  const FrameSample a = Average();
  char text[256];
  std::snprintf(text, sizeof text,
                "fps=%.1f ms=%.1f cpu_ms=%.1f gpu_wait_ms=%.1f draws=%llu triangles=%llu "
                "scale3d=%.2f",
                fps_, a.frameMs, std::max(0.0, a.frameMs - a.gpuWaitMs), a.gpuWaitMs,
                static_cast<unsigned long long>(a.drawCalls),
                static_cast<unsigned long long>(a.triangles), a.scale);
  return text;
}

std::string FrameStats::Summary() const {
  char text[256];
  std::snprintf(text, sizeof text,
                "frames=%zu median_ms=%.1f p99_ms=%.1f worst_ms=%.1f slowest=", frameMs_.size(),
                Percentile(frameMs_, 0.5), Percentile(frameMs_, 0.99), slowest_.front().ms);
  std::string out = text;
  for (const Slow& slow : slowest_) {
    if (slow.frame == 0) break;
    std::snprintf(text, sizeof text, "%s%.1f@%zu(%s)", &slow == &slowest_.front() ? "" : ",",
                  slow.ms, slow.frame, slow.scene.c_str());
    out += text;
  }
  std::snprintf(text, sizeof text, " programs_after_boot=%llu glyphs_after_boot=%llu",
                static_cast<unsigned long long>(programsAfterBoot_),
                static_cast<unsigned long long>(glyphsAfterBoot_));
  out += text;
  return out;
}

}  // namespace cw::app
