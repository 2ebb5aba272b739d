// Tween update cost: 2000 concurrent mixed tweens (a level runs 1250 vertex tweens
// at once, plus moves, turns, scales, colours, paths and sequences).
// Budget: under 0.5 ms per frame on one core, and no heap allocation per frame.
//
// Every tween loops forever, so each measured frame is steady state. A counting
// operator new reports the allocations made inside the measured loop as the
// "allocs/frame" counter.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include "counting_allocator.h"
#include "platform/core/object.h"
#include "platform/engine/engine_services.h"
#include "platform/tween/tween.h"
#include "platform/core/world.h"

namespace cw {
namespace {

struct Scene2000 {
  std::vector<Vec3> vertices = std::vector<Vec3>(1250, Vec3(0.0f));
  std::vector<Color> tints = std::vector<Color>(100, Color::white());
  std::vector<Transform*> objects;

  Scene2000() {
    for (int i = 0; i < 400; ++i) {
      objects.push_back(&GameObject::Create("Tweened").transform());
    }
    Transform& anchor = *objects[0];
    // 1250 vertex tweens (getter/setter on mesh vertices), offset in time.
    for (int i = 0; i < 1250; ++i) {
      Vec3* v = &vertices[i];
      Tweens::To([v] { return *v; }, [v](Vec3 x) { *v = x; }, Vec3(0.0f, 0.1f * (i % 7), 0.0f),
                 0.4f + 0.001f * i)
          .SetLoops(-1, LoopType::Yoyo)
          .SetEase(Ease::InOutSine)
          .SetTarget(anchor);
    }
    int next = 1;
    auto object = [&] { return std::ref(*objects[next++ % objects.size()]); };
    for (int i = 0; i < 200; ++i) {
      DOMove(object(), Vec3(i, 1, 0), 1.0f).SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 50; ++i) {
      DOLocalMoveY(object(), 2.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBounce);
    }
    for (int i = 0; i < 150; ++i) {
      DORotate(object(), Vec3(0, 360, 0), 2.0f, RotateMode::FastBeyond360)
          .SetLoops(-1)
          .SetEase(Ease::Linear);
    }
    for (int i = 0; i < 100; ++i) {
      DOScale(object(), 1.2f, 0.3f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack);
    }
    for (int i = 0; i < 50; ++i) DOPunchScale(object(), Vec3(0.2f), 0.5f).SetLoops(-1);
    for (int i = 0; i < 100; ++i) {
      Color* c = &tints[i];
      Tweens::To([c] { return *c; }, [c](Color x) { *c = x; }, Color(1, 0.5f, 0, 0), 0.7f)
          .SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 50; ++i) {
      DOPath(object(), {Vec3(1, 1, 0), Vec3(2, 0, 1), Vec3(0, 0, 2)}, 1.5f)
          .SetLoops(-1, LoopType::Yoyo);
    }
    // 50 sequences of two nested tweens and a callback each.
    for (int i = 0; i < 50; ++i) {
      Transform& t = object();
      Tweens::NewSequence()
          .Append(DOScale(t, 1.1f, 0.2f))
          .Append(DOScale(t, 1.0f, 0.2f))
          .AppendCallback([] {})
          .SetLoops(-1);
    }
  }
};

void BM_Tweens2000Mixed(benchmark::State& state) {
  World world(EngineServices());
  Scene2000 scene;
  world.Run(60);  // every tween started, every lazily grown buffer grown
  const long long before = static_cast<long long>(bench::Allocations());
  for (auto _ : state) {
    world.Step();
  }
  const long long allocations = static_cast<long long>(bench::Allocations()) - before;
  state.counters["tweens"] = TweenManager::Current().activeCount();
  state.counters["allocs/frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  benchmark::DoNotOptimize(scene.vertices.data());
}
BENCHMARK(BM_Tweens2000Mixed)->Unit(benchmark::kMillisecond);

// The tween update alone, without the rest of the frame.
void BM_Tweens2000MixedUpdateOnly(benchmark::State& state) {
  World world(EngineServices());
  Scene2000 scene;
  world.Run(60);
  TweenManager& manager = TweenManager::Current();
  const long long before = static_cast<long long>(bench::Allocations());
  for (auto _ : state) {
    manager.Update(1.0f / 30.0f, 1.0f / 30.0f);
  }
  const long long allocations = static_cast<long long>(bench::Allocations()) - before;
  state.counters["allocs/frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  benchmark::DoNotOptimize(scene.vertices.data());
}
BENCHMARK(BM_Tweens2000MixedUpdateOnly)->Unit(benchmark::kMillisecond);

// Churn: 20 short moves started every frame on recycled slots. Creation does
// allocate (the tween's callbacks and getter/setter storage); reported per tween.
void BM_TweenChurn(benchmark::State& state) {
  World world(EngineServices());
  std::vector<Transform*> objects;
  for (int i = 0; i < 20; ++i) objects.push_back(&GameObject::Create("Churn").transform());
  world.Run(1);
  long long created = 0;
  const long long before = static_cast<long long>(bench::Allocations());
  for (auto _ : state) {
    for (Transform* t : objects) DOMove(*t, Vec3(1.0f), 0.1f).OnComplete([] {});
    created += static_cast<long long>(objects.size());
    world.Step();
  }
  const long long allocations = static_cast<long long>(bench::Allocations()) - before;
  state.counters["allocs/tween"] = static_cast<double>(allocations) / static_cast<double>(created);
  state.counters["slots"] = static_cast<double>(TweenManager::Current().capacity());
}
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cw
