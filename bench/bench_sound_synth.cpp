// Rendering the game's synthesised sounds, which happens once at start-up
// (budget: 200 ms for the whole set in a release build).

#include <benchmark/benchmark.h>

#include <cstddef>

#include "content/sounds/sound_synth.h"

namespace cw::content::sounds {
namespace {

void BM_SynthesizeAll(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (std::size_t i = 0; i < kSynthClipCount; ++i) {
      auto clip = Synthesize(static_cast<SynthClip>(i));
      bytes += clip->byteSize();
      benchmark::DoNotOptimize(clip);
    }
  }
  state.counters["KiB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_SynthesizeAll)->Unit(benchmark::kMillisecond);

void BM_Synthesize(benchmark::State& state) {
  const auto id = static_cast<SynthClip>(state.range(0));
  state.SetLabel(std::string(ClipName(id)));
  for (auto _ : state) benchmark::DoNotOptimize(Synthesize(id));
}
BENCHMARK(BM_Synthesize)
    ->DenseRange(0, static_cast<int>(kSynthClipCount) - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cw::content::sounds
