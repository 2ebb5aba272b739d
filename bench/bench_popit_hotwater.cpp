// The per-frame mesh work of the pop-it and hot-water levels, at their real vertex counts.
//   BM_PopitBubblesPopping  a frame in which every bubble of the largest toy is mid-pop (the
//                           worst case: each bubble's block mirrored, normals recomputed);
//                           counters: vertices, allocations per frame (target 0).
//   BM_HotWaterBlendShapes  a frame of shaping on the six-shape soft candle: two bend weights
//                           change and the morphed pose is remade; counters as above.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "candles/hotwater/hot_water_meshes.h"
#include "candles/popit/form.h"
#include "candles/popit/popit_shapes.h"
#include "candles/popit/sub_mesh_deformer.h"
#include "counting_allocator.h"
#include "platform/core/world.h"
#include "platform/engine/engine_services.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace cw {
namespace {

// Picks the type with the most bubbles by scanning the enum values from 0 to kPopitTypeCount - 1.
// The comparison is strict, so on a tie the lower enum value wins, and Heart stands if no type has
// a bubble.
PopitType LargestToy() {
  PopitType best = PopitType::Heart;
  std::size_t most = 0;
  for (int i = 0; i < kPopitTypeCount; ++i) {
    const auto type = static_cast<PopitType>(i);
    const std::size_t n = content::PopitBubbles(type).size();
    if (n > most) most = n, best = type;
  }
  return best;
}

// Builds one body with a child object per bubble, pops each form once during setup, then animates
// the forms by index in the timed loop.
void BM_PopitBubblesPopping(benchmark::State& state) {
  World world(EngineServices());
  const PopitType type = LargestToy();
  GameObject& body = GameObject::Create("Bubbles");
  body.AddComponent<MeshFilter>();
  body.AddComponent<MeshRenderer>().SetSharedMaterial(Material::Create("Standard"));
  // One dome mesh is shared by all the bubbles, which differ only in their local position.
  const std::shared_ptr<Mesh> dome = content::PopitBubbleMesh(Color::white());
  for (const Vec2& b : content::PopitBubbles(type)) {
    GameObject& bubble = GameObject::Create("Bubble", &body.transform());
    bubble.transform().SetLocalPosition(Vec3(b, 0.0f));
    bubble.AddComponent<MeshFilter>().SetSharedMesh(dome);
    bubble.AddComponent<MeshRenderer>();
    bubble.AddComponent<SphereCollider>().isTrigger = true;
    bubble.AddComponent<Form>();
  }
  auto& deformer = body.AddComponent<SubMeshDeformer>();
  deformer.animDuration = 1.0e6f;  // every bubble stays mid-pop for the whole run
  world.Step();
  deformer.SetColliders();
  // The pops come after SetColliders and are followed by one more step, so the loop starts with
  // forms already in motion.
  for (Form* f : deformer.Forms()) f->Pop();
  world.Step();
  // Read after the scene is built and stepped, so setup allocations are not charged to the frames.
  const std::uint64_t before = bench::Allocations();
  std::uint64_t frames = 0;
  for (auto _ : state) {
    // The forms are animated directly instead of through world.Step(), which keeps the rest of the
    // engine frame out of the timing.
    for (std::size_t i = 0; i < deformer.formCount(); ++i)
      deformer.AnimateForm(static_cast<int>(i));
    ++frames;
  }
  state.counters["bubbles"] = static_cast<double>(deformer.formCount());
  state.counters["vertices"] = static_cast<double>(deformer.mesh()->vertexCount());
  // The divisor is at least 1, so a run without frames does not divide by zero.
  state.counters["allocs/frame"] = static_cast<double>(bench::Allocations() - before) /
                                   static_cast<double>(std::max<std::uint64_t>(frames, 1));
}
BENCHMARK(BM_PopitBubblesPopping)->Unit(benchmark::kMicrosecond);

void BM_HotWaterBlendShapes(benchmark::State& state) {
  World world(EngineServices());
  using Kind = content::SoftShape::Kind;
  // Order matters: the loop addresses shapes by index, and 4 and 5 are the two Bend entries at the
  // end.
  const std::vector<content::SoftShape> shapes = {{Kind::Twist, 0.1f, 1.0f, 1.0f, 1.0f},
                                                  {Kind::Squash},
                                                  {Kind::Stretch},
                                                  {Kind::Wave, 0.0f, 1.0f, 1.0f},
                                                  {Kind::Bend, 0.15f, 0.6f, -1.0f, 0.9f},
                                                  {Kind::Bend, 0.55f, 0.95f, 1.0f, 1.3f}};
  GameObject& candle = GameObject::Create("Candle");
  auto& renderer = candle.AddComponent<SkinnedMeshRenderer>();
  renderer.SetSharedMesh(content::SoftCandleMesh(shapes));
  renderer.SetSharedMaterial(Material::Create("Standard"));
  world.Step();
  float w = 1.0f;
  // Sets a weight and requests the morphed mesh once before the baseline is read, so the cost of
  // the first pose stays out of allocs/frame.
  renderer.SetBlendShapeWeight(4, w);
  (void)renderer.currentMesh();
  const std::uint64_t before = bench::Allocations();
  std::uint64_t frames = 0;
  for (auto _ : state) {
    // Steps from 1.5 up to 99 by 0.5, then restarts at 1, so the weight differs from the previous
    // frame's on every pass. With shape 5 at 100 - w, a first frame has 1.5 and 98.5; both stay
    // within 1 to 99, so neither bend ever drops out at zero.
    w = w >= 99.0f ? 1.0f : w + 0.5f;
    renderer.SetBlendShapeWeight(4, w);
    renderer.SetBlendShapeWeight(5, 100.0f - w);
    // The mesh is requested after both weights are set, so the pose reflects the pair.
    benchmark::DoNotOptimize(renderer.currentMesh());
    ++frames;
  }
  state.counters["vertices"] = static_cast<double>(renderer.sharedMesh()->vertexCount());
  state.counters["allocs/frame"] = static_cast<double>(bench::Allocations() - before) /
                                   static_cast<double>(std::max<std::uint64_t>(frames, 1));
}
BENCHMARK(BM_HotWaterBlendShapes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cw
