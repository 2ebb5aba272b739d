// Frame loop cost: 10,000 active components doing trivial work each frame.
// Budget: under 1 ms per frame on one core (the frame is 33 ms at 30 fps).

#include <benchmark/benchmark.h>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/engine/engine_services.h"

namespace cw {
namespace {

class Ticker : public Component {
  CW_COMPONENT(Ticker)
 public:
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
  void LateUpdate() override { ticks += 2; }
};

void BM_FrameWithComponents(benchmark::State& state) {
  World world(EngineServices());
  const int count = static_cast<int>(state.range(0));
  // Ten components per object, objects in small hierarchies of ten.
  Transform* parent = nullptr;
  for (int i = 0; i < count / 10; ++i) {
    GameObject& go = GameObject::Create("Ticker", i % 10 == 0 ? nullptr : parent);
    if (i % 10 == 0) parent = &go.transform();
    for (int c = 0; c < 10; ++c) go.AddComponent<Ticker>();
  }
  world.Step();
  for (auto _ : state) {
    world.Step();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithComponents)->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_FindObjectOfTypeSteadyState(benchmark::State& state) {
  World world(EngineServices());
  for (int i = 0; i < 10000; ++i) GameObject::Create("Ticker").AddComponent<Ticker>();
  world.Step();
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindObjectOfType<Ticker>());
  }
}
BENCHMARK(BM_FindObjectOfTypeSteadyState);

}  // namespace
}  // namespace cw
