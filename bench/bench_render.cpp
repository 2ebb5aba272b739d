// Rendering cost at the game's window size (540 x 960) on Mesa's software rasteriser with two
// threads (LP_NUM_THREADS=2, SDL_VIDEODRIVER=offscreen unless set otherwise):
//   BM_FrameGl          a whole frame, 500 lit meshes + 200 UI quads, drawn and finished
//   BM_BuildDrawList    the CPU part alone: one camera's draw list (culling, lights, sorting)
//   BM_CaptureTexture   a 512 x 512 render texture read back to bytes (rows top-down)
//   BM_MipChain         box-filtered mip chain of a 512 x 512 capture
// Without a GL context the GL benchmarks report an error and skip.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/screen.h"
#include "platform/engine/engine_services.h"
#include "platform/gl/gl_backend.h"
#include "platform/core/input.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/base/random.h"
#include "platform/render/render.h"
#include "platform/sdl/sdl_window.h"

namespace cw {
namespace {

// Both kinds of rig use this size, for the hidden window or for the screen size alone. The overlay
// quads and the clip rectangle in BuildScene are literals that fit 540 x 960, so changing it means
// checking them too.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kMeshes = 500;
// Split evenly over 10 batches by integer division, so keep it a multiple of 10: 205 would still
// draw 200.
constexpr int kUiQuads = 200;

// The window, the GL backend and a world with the benchmark scene.
struct Rig {
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<World> world;
  GlBackend* gl = nullptr;
  Camera* camera = nullptr;
  std::string error;

  // With GL, either creation step can fail and return early. The scene is then never built and
  // camera stays null, and after a window failure world is null as well, so callers must check
  // ok() before using the rig.
  explicit Rig(bool withGl) {
    // A final argument of 0 keeps a value already set in the environment. Both variables have to
    // be in place before the window and context are created, since that is when they are read.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    InputInjector::Reset();
    if (withGl) {
      WindowOptions options;
      options.width = kWidth;
      options.height = kHeight;
      options.visible = false;
      window = SdlWindow::Create(options, &error);
      if (!window) return;
    } else {
      Screen::SetSize(kWidth, kHeight);
    }
    world = std::make_unique<World>(EngineServices());
    if (withGl) {
      auto backend = GlBackend::Create(&error);
      if (!backend) return;
      gl = backend.get();
      world->GetService<RenderSystem>().SetBackend(std::move(backend));
    }
    BuildScene();
  }
  ~Rig() {
    world.reset();  // GPU objects before the context
    window.reset();
  }
  // Relies on the two Create calls filling error when they fail. A rig without GL never passes
  // error to anything, so BM_BuildDrawList has no need to ask.
  bool ok() const { return error.empty(); }

  void BuildScene() {
    RenderSettings::SetFog(true);
    RenderSettings::SetFogDensity(0.02f);
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(Vec3(0, 24, -22));
    cam.transform().LookAt(Vec3(0, 0, 6));
    camera = &cam.AddComponent<Camera>();

    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetEulerAngles(Vec3(50, -30, 0));
    Light& light = sun.AddComponent<Light>();
    light.type = LightType::Directional;
    for (int i = 0; i < 4; ++i) {
      GameObject& lamp = GameObject::Create("Lamp");
      lamp.transform().SetPosition(Vec3(-6.0f + 4.0f * i, 1.5f, 2.0f + 2.0f * i));
      Light& point = lamp.AddComponent<Light>();
      point.range = 6.0f;
      point.color = Color(1.0f, 0.6f, 0.3f);
    }

    // A few meshes shared by many renderers, several materials, a grid of 25 x 20 objects.
    const std::shared_ptr<Mesh> shapes[] = {meshes::Sphere(0.4f, 24, 16), meshes::Box(Vec3(0.7f)),
                                            meshes::Cylinder(0.3f, 0.9f, 24)};
    std::shared_ptr<Material> materials[8];
    // The fixed seed gives the same material colours on every run.
    Random random(7);
    for (auto& m : materials) {
      m = Material::Create("Standard");
      m->SetColor(Color(random.NextValue(), random.NextValue(), random.NextValue()));
    }
    // Column i % 25 and row i / 25: x runs from -9.6 to 9.6 and z from -4 to 15. Cycling 3 meshes
    // against 8 materials yields all 24 pairings.
    for (int i = 0; i < kMeshes; ++i) {
      GameObject& go = GameObject::Create("Mesh");
      go.transform().SetPosition(
          Vec3(-9.6f + 0.8f * static_cast<float>(i % 25), 0.5f, static_cast<float>(i / 25) - 4.0f));
      go.AddComponent<MeshFilter>().SetSharedMesh(shapes[i % 3]);
      go.AddComponent<MeshRenderer>().SetSharedMaterial(materials[i % 8]);
    }

    // 200 quads in 10 batches, every other batch textured, one clipped.
    auto texture = std::make_shared<Texture2D>(64, 64, Color(1, 1, 1, 0.8f));
    // The lambda holds its own reference to the texture, which keeps it alive after BuildScene
    // returns.
    world->GetService<RenderSystem>().AddOverlaySource([texture](UiDrawList& list) {
      for (int b = 0; b < 10; ++b) {
        UiBatch& batch = list.batches.emplace_back();
        if (b % 2 == 0) batch.texture = texture;
        // Covers the left half of the screen. In this row quad 10 spans x 260 to 280 and so
        // straddles the edge at 270, while quads 11 and up lie wholly outside.
        if (b == 3) batch.clip = Vec4(0, 0, 270, 960);
        for (int q = 0; q < kUiQuads / 10; ++q) {
          const float x = 20.0f + 24.0f * q;
          const float y = 40.0f + 90.0f * b;
          // Indices count from the start of their own batch. For the third quad base is 8, giving
          // triangles 8, 9, 10 and 8, 10, 11.
          const auto base = static_cast<std::uint32_t>(batch.vertices.size());
          const Color c(0.9f, 0.8f, 0.3f, 0.9f);
          batch.vertices.push_back({{x, y}, {0, 0}, c});
          batch.vertices.push_back({{x + 20, y}, {1, 0}, c});
          batch.vertices.push_back({{x + 20, y + 60}, {1, 1}, c});
          batch.vertices.push_back({{x, y + 60}, {0, 1}, c});
          batch.indices.insert(batch.indices.end(),
                               {base, base + 1, base + 2, base, base + 2, base + 3});
        }
      }
    });
  }
};

void BM_FrameGl(benchmark::State& state) {
  Rig rig(true);
  if (!rig.ok()) {
    state.SkipWithError(rig.error.c_str());
    return;
  }
  // One frame is drawn and finished before timing, so first-frame work stays out of the
  // measurement.
  rig.world->Step();
  glFinish();
  for (auto _ : state) {
    rig.world->Step();
    // GL calls may return before the drawing is done. Waiting here charges each iteration with its
    // own rendering.
    glFinish();
    rig.window->Present();
  }
  const RenderStats& stats = rig.world->GetService<RenderSystem>().stats();
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draws"] = static_cast<double>(stats.drawItems);
  state.counters["uiBatches"] = static_cast<double>(stats.uiBatches);
}
// Wall-clock time, because the rasteriser's worker threads do work that the main thread's CPU time
// would miss.
BENCHMARK(BM_FrameGl)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BuildDrawList(benchmark::State& state) {
  Rig rig(false);
  rig.world->Step();
  RenderSystem& system = rig.world->GetService<RenderSystem>();
  // One pass object serves every iteration, and the counters below read what the last build left
  // in it.
  CameraPass pass;
  for (auto _ : state) {
    system.BuildPass(*rig.camera, pass);
    benchmark::DoNotOptimize(pass.items.data());
  }
  state.counters["items"] = static_cast<double>(pass.items.size());
  state.counters["culled"] = static_cast<double>(pass.culled);
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

void BM_CaptureTexture(benchmark::State& state) {
  Rig rig(true);
  if (!rig.ok()) {
    state.SkipWithError(rig.error.c_str());
    return;
  }
  // Set before the step so that the camera draws into this texture. The loop then times only the
  // readback of that one finished image.
  rig.camera->targetTexture = RenderTexture::Create(512, 512);
  rig.world->Step();
  glFinish();
  for (auto _ : state) {
    CapturedImage image = RenderCapture::Capture(*rig.camera->targetTexture);
    benchmark::DoNotOptimize(image.rgba.data());
  }
  state.SetBytesProcessed(state.iterations() * 512 * 512 * 4);
}
BENCHMARK(BM_CaptureTexture)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MipChain(benchmark::State& state) {
  CapturedImage image;
  image.width = 512;
  image.height = 512;
  image.rgba.assign(512 * 512 * 4, 0);
  // Fills the image with a repeating byte pattern instead of a flat colour. Values wrap at 256, so
  // i = 37 gives 259, stored as 3.
  for (std::size_t i = 0; i < image.rgba.size(); ++i)
    image.rgba[i] = static_cast<std::uint8_t>(i * 7);
  for (auto _ : state) {
    auto chain = RenderCapture::MipChain(image);
    benchmark::DoNotOptimize(chain.data());
  }
}
BENCHMARK(BM_MipChain)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cw
