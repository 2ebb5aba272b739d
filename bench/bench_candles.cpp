// The dip, roll and runner levels' hot paths.
//   BM_RollLay        laying a wax sheet of N joints around the candle (the frame a sheet
//                     reaches the queue's front); 700 joints is a whole course rolled at once.
//   BM_RollSpinFrame  a frame of the rolled candle spinning with N joints under it (their
//                     transforms follow the spin), headless.
//   BM_ScorchFrame    a frame of Burn with the ring of scorch marks full (each call recycles
//                     the oldest mark), and the ring's size in the counters.
//   BM_CourseFrame    whole frames of each course scene, headless, steady play.
// Target: under 1 ms of game logic a frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "candles/dip/dip_candle_scene.h"
#include "candles/roll/candle_control.h"
#include "candles/roll/roll_candle_scene.h"
#include "candles/roll/roll_part_base.h"
#include "candles/roll/rolling_control.h"
#include "candles/roll/spin_control.h"
#include "candles/runner/runner_candle_scene.h"
#include "candles/runner/runner_candle_table_burn_handler.h"
#include "candles/runner/runner_courses.h"
#include "content/content.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/engine/engine_services.h"
#include "platform/headless/null_audio.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace cw {
namespace {

// A sheet of `joints` strips, 0.1 apart, under a fresh object.
RollPartBase& MakeSheet(int joints) {
  static const std::shared_ptr<Mesh> box = meshes::Box(Vec3(1.0f));
  static const std::shared_ptr<Material> wax = Material::Create("Standard");
  GameObject& sheet = GameObject::Create("Sheet");
  for (int j = 0; j < joints; ++j) {
    GameObject& joint = GameObject::Create("Joint", &sheet.transform());
    joint.transform().SetLocalPosition(Vec3(0.0f, 0.01f, 0.1f * static_cast<float>(j)));
    joint.transform().SetLocalScale(Vec3(0.9f, 0.02f, 0.096f));
    joint.AddComponent<MeshFilter>().SetSharedMesh(box);
    joint.AddComponent<MeshRenderer>().SetSharedMaterial(wax);
  }
  auto& collider = sheet.AddComponent<BoxCollider>();
  collider.size = Vec3(0.9f, 0.02f, 0.1f * static_cast<float>(joints));
  return sheet.AddComponent<RollPartBase>();
}

GameObject& MakeSpinner() {
  GameObject& spinner = GameObject::Create("Spinner");
  spinner.transform().SetPosition(Vec3(0.0f, 0.2f, 0.0f));
  spinner.AddComponent<SpinControl>();
  spinner.AddComponent<RollingControl>();
  return spinner;
}

void BM_RollLay(benchmark::State& state) {
  const int joints = static_cast<int>(state.range(0));
  World world(EngineServices());
  GameObject& spinner = MakeSpinner();
  RollingControl& rolling = *spinner.GetComponent<RollingControl>();
  world.Step();
  for (auto _ : state) {
    state.PauseTiming();
    RollPartBase& sheet = MakeSheet(joints);
    world.Step();
    rolling.Add(sheet);
    state.ResumeTiming();
    benchmark::DoNotOptimize(rolling.UpdateControl(0.16f, 0.02f / 360.0f));
    state.PauseTiming();
    // Start each lay on a bare candle.
    for (std::size_t i = spinner.transform().childCount(); i-- > 0;) {
      Destroy(&spinner.transform().GetChild(i).gameObject());
    }
    Destroy(&sheet.gameObject());
    world.Step();
    state.ResumeTiming();
  }
  state.counters["joints"] = joints;
}

void BM_RollSpinFrame(benchmark::State& state) {
  const int joints = static_cast<int>(state.range(0));
  World world(EngineServices());
  Screen::SetSize(540, 960);
  GameObject& spinner = MakeSpinner();
  RollingControl& rolling = *spinner.GetComponent<RollingControl>();
  SpinControl& spin = *spinner.GetComponent<SpinControl>();
  world.Step();
  rolling.Add(MakeSheet(joints));
  world.Step();
  float dest = rolling.UpdateControl(0.16f, 0.02f / 360.0f);
  for (auto _ : state) {
    dest += 5.0f;  // always something left to turn
    spin.Spin(2.0f, 0.3f, dest);
    world.Step();
  }
  state.counters["joints"] = joints;
}

void BM_ScorchFrame(benchmark::State& state) {
  World world(EngineServices());
  GameObject& table = GameObject::Create("Table");
  table.SetTag("ground");
  table.AddComponent<BoxCollider>().size = Vec3(4.0f, 0.1f, 1000.0f);
  table.transform().SetPosition(Vec3(0.0f, -0.05f, 500.0f));
  auto& burn = GameObject::Create("Burns").AddComponent<RunnerCandleTableBurnHandler>();
  burn.burnTemplate = &RunnerScorchTemplate();
  burn.maxBurns = static_cast<std::size_t>(state.range(0));
  world.Step();
  float z = 0.0f;
  for (std::size_t i = 0; i < burn.maxBurns + 8; ++i) burn.Burn(Vec3(0.0f, 0.3f, z += 0.06f), true);
  for (auto _ : state) {
    burn.Burn(Vec3(0.0f, 0.3f, z += 0.06f), true);
    world.Step();
  }
  state.counters["marks"] = static_cast<double>(burn.count());
}

void BM_CourseFrame(benchmark::State& state, std::string scene) {
  InputInjector::Reset();
  Screen::SetSize(540, 960);
  NullAudioBackend::Install();
  World world(EngineServices());
  SceneManager::LoadScene(scene);
  for (int i = 0; i < 60; ++i) world.Step();
  InputInjector::PointerDown(0, Vec2(270.0f, 400.0f));  // held: sinking, rolling, burning
  for (int i = 0; i < 10; ++i) world.Step();
  for (auto _ : state) world.Step();
  InputInjector::PointerUp(0, Vec2(270.0f, 400.0f));
}

const bool kRegistered = [] {
  content::RegisterAll();
  benchmark::RegisterBenchmark("BM_RollLay", BM_RollLay)
      ->Arg(50)
      ->Arg(200)
      ->Arg(700)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_RollSpinFrame", BM_RollSpinFrame)
      ->Arg(200)
      ->Arg(700)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_ScorchFrame", BM_ScorchFrame)
      ->Arg(64)
      ->Arg(256)
      ->Unit(benchmark::kMicrosecond);
  for (const char* scene : {kDipCandleScene, kRollCandleScene, kRunnerCandleScene}) {
    benchmark::RegisterBenchmark((std::string("BM_CourseFrame/") + scene).c_str(), BM_CourseFrame,
                                 std::string(scene))
        ->Iterations(200)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
}  // namespace cw
