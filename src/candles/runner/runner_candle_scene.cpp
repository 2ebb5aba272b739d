/*
 * Builds the runner scene in code: floor and wall, the burner with the hand, the camera on its
 * rail, the confetti, the labels, and the root object with RunnerCandleMain and its helpers.
 * BuildRunnerScene creates the objects and stores Refs to them in main, whose Start later adds the
 * course itself. Object names and child order count here, because parts are looked up with Find
 * and the movement control tilts child 0 of the burner. RegisterRunnerCandleScene only registers
 * the builder; a course set through SetRunnerSceneCourse must be there before the builder runs.
 */
#include "candles/runner/runner_candle_scene.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "candles/runner/runner_candle_combo_handler.h"
#include "candles/runner/runner_candle_lightning_control.h"
#include "candles/runner/runner_candle_main.h"
#include "candles/runner/runner_candle_movement_control.h"
#include "candles/runner/runner_candle_table_burn_handler.h"
#include "candles/runner/runner_courses.h"
#include "common/course_art.h"
#include "common/course_camera_rail.h"
#include "common/dip_candle_level_progress.h"
#include "common/roll_candle_gradient_handler.h"
#include "platform/camrig/camrig.h"
#include "platform/core/scene.h"
#include "platform/fx/effects.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/render.h"
#include "platform/ui/ui.h"
#include "services/uikit/ui_kit.h"

namespace cw {
namespace {

using course_art::Empty;
using course_art::Lit;
using course_art::Piece;

const Color kSky(0.86f, 0.84f, 0.98f, 1);

// Returns a reference to the one stored pointer, so SetRunnerSceneCourse can assign through it;
// null means no course was set.
const Template*& SceneCourse() {
  static const Template* course = nullptr;
  return course;
}

const Template* StandaloneCourse() {
  if (SceneCourse() != nullptr) return SceneCourse();
  const char* pick = std::getenv("CW_RUNNER_COURSE");
  // Text that is no number gives 0, and a negative number wraps to a huge index; the check below
  // sends anything out of range to course 0.
  const std::size_t index = pick != nullptr ? static_cast<std::size_t>(std::atoi(pick)) : 0u;
  const std::vector<const Template*>& courses = RunnerCourses();
  return courses[index < courses.size() ? index : 0u];
}

// A right hand round the burner's canister, its forearm reaching back towards the camera.
GameObject& BuildHand(Transform& torch) {
  auto skin = Lit(Color(0.99f, 0.8f, 0.7f, 1), 0.25f);
  auto sleeve = Lit(Color(0.55f, 0.72f, 0.92f, 1), 0.2f);
  GameObject& hand = Empty("Hand", &torch, Vec3(0.0f));
  Transform& h = hand.transform();
  static const std::shared_ptr<Mesh> ball = meshes::Sphere(0.5f, 16, 10);
  static const std::shared_ptr<Mesh> finger = meshes::Capsule(0.014f, 0.075f, 12);
  // The ball is 1 unit across, so the scale is the palm's size.
  Piece("Palm", &h, ball, skin, Vec3(0.105f, 0.06f, 0.005f))
      .transform()
      .SetLocalScale(Vec3(0.07f, 0.11f, 0.075f));
  for (int i = 0; i < 4; ++i) {
    // Stacks the fingers up the canister at y 0.015, 0.043, 0.071 and 0.099.
    const float y = 0.015f + 0.028f * static_cast<float>(i);
    Piece("Finger " + std::to_string(i + 1), &h, finger, skin, Vec3(0.055f, y, -0.042f),
          Vec3(0.0f, 15.0f, 90.0f));
  }
  Piece("Thumb", &h, finger, skin, Vec3(0.075f, 0.125f, -0.03f), Vec3(0.0f, 0.0f, 35.0f));
  Piece("Forearm", &h, meshes::Capsule(0.042f, 0.42f, 16), sleeve, Vec3(0.24f, -0.07f, -0.14f),
        Vec3(40.0f, 0.0f, 55.0f));
  return hand;
}

// The gas burner: a canister with a nozzle pointing across the table; child 0 tilts.
GameObject& BuildBurner(GameObject*& firePos) {
  GameObject& burner = GameObject::Create("Burner");
  burner.SetTag("Player");
  burner.transform().SetPosition(Vec3(0.413f, 0.36f, 0.0f));
  // Has to be the burner's first child, as Tilt turns child 0. Whatever should tilt with the
  // nozzle hangs under it.
  GameObject& torch = Empty("Torch", &burner.transform(), Vec3(0.0f));
  Transform& t = torch.transform();
  auto red = Lit(Color(0.93f, 0.36f, 0.38f, 1), 0.6f);
  auto steel = Lit(Color(0.78f, 0.80f, 0.84f, 1), 0.85f);
  auto dark = Lit(Color(0.22f, 0.2f, 0.24f, 1), 0.5f);
  Piece("Canister", &t, meshes::Cylinder(0.045f, 0.2f, 20), red, Vec3(0.05f, 0.06f, 0.0f));
  // Centred on the canister's top: 0.06 plus half of its height 0.2 is 0.16, so the upper half
  // shows as a dome.
  Piece("Cap", &t, meshes::Sphere(0.045f, 16, 10), red, Vec3(0.05f, 0.16f, 0.0f));
  Piece("Head", &t, meshes::Box(Vec3(0.06f, 0.04f, 0.05f)), dark, Vec3(0.03f, 0.0f, 0.0f));
  Piece("Nozzle", &t, meshes::Cylinder(0.012f, 0.14f, 12), steel, Vec3(-0.08f, 0.0f, 0.0f),
        Vec3(0.0f, 0.0f, 90.0f));
  // The nozzle ends at x -0.08 - 0.07 = -0.15, so the fire sits just past its tip.
  GameObject& fire = Empty("Fire Pos", &t, Vec3(-0.16f, 0.0f, 0.0f));
  GameObject& flame = Empty("Burner Flame", &fire.transform(), Vec3(0.0f));
  static const std::shared_ptr<Mesh> drop = meshes::Sphere(0.5f, 16, 10);
  Piece("Outer", &flame.transform(), drop, course_art::Glow(Color(1.0f, 0.56f, 0.2f, 1), 2.4f),
        Vec3(-0.035f, 0.0f, 0.0f))
      .transform()
      .SetLocalScale(Vec3(0.08f, 0.035f, 0.035f));
  Piece("Core", &flame.transform(), drop, course_art::Glow(Color(0.55f, 0.75f, 1.0f, 1), 2.8f),
        Vec3(-0.018f, 0.0f, 0.0f))
      .transform()
      .SetLocalScale(Vec3(0.04f, 0.018f, 0.018f));
  // Must start hidden: SetFlame acts only on a change and takes the flame to be off at first.
  flame.SetActive(false);
  firePos = &fire;
  BuildHand(t);
  // Where the hand drops to when it lets go: down and back, out of the view.
  Empty("End Level Hand Pos", &burner.transform(), Vec3(0.5f, -0.9f, -0.8f));
  return burner;
}

void BuildLabels(RunnerCandleMain& main) {
  GameObject& canvas = uikit::CanvasRoot("Runner Labels", 5);
  RectTransform& score =
      uikit::Box("Score", canvas.transform(), {0.5f, 1}, {0.5f, 1}, {360, 120}, {0, -440});
  uikit::AddImage(score, UiSprites::RoundedRect(), Color(0.2f, 0.14f, 0.16f, 0.6f));
  // The label is put inside the plate, since ShowLabels switches the label's parent on and off.
  main.scoreText = Ref<Text>(uikit::AddLabel(uikit::Fill("Score Label", score.transform()), "0/0",
                                             64, uikit::kCream, TextAnchor::MiddleCenter, true));
  RectTransform& combo =
      uikit::Box("Combo", canvas.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {500, 200}, {0, 380});
  Text& comboText = uikit::AddLabel(combo, "", 120, uikit::kWax, TextAnchor::MiddleCenter, true);
  comboText.gameObject().AddComponent<Outline>().effectColor = Color(1, 1, 1, 0.8f);
  main.comboTextText = Ref<Text>(comboText);
  combo.gameObject().SetActive(false);
}

void BuildRunnerScene() {
  GameObject& cameraObject = course_art::Stage(kSky, 0.05f);
  cameraObject.GetComponent<Camera>()->nearClipPlane = 0.05f;
  GameObject& floor =
      Piece("Floor", nullptr, meshes::Box(Vec3(1.0f)), Lit(kSky, 0.2f), Vec3(0.3f, -0.95f, 40.0f));
  // Scaled from a unit box, it runs from z -20 to 100 with its top at y -0.9.
  floor.transform().SetLocalScale(Vec3(14.0f, 0.1f, 120.0f));
  GameObject& wall =
      Piece("Wall", nullptr, meshes::Box(Vec3(1.0f)), Lit(kSky, 0.2f), Vec3(-2.4f, 1.0f, 40.0f));
  // Reaches from y -1.5 to 3.5, so its foot is below the floor's top and no gap shows between
  // them.
  wall.transform().SetLocalScale(Vec3(0.1f, 5.0f, 120.0f));

  GameObject* fire = nullptr;
  GameObject& burner = BuildBurner(fire);
  auto& move = burner.AddComponent<RunnerCandleMovementControl>();
  auto& light = burner.AddComponent<RunnerCandleLightningControl>();
  light.firePos = Ref<GameObject>(*fire);
  // The result of Find is dereferenced at once, so the name must match the one given in
  // BuildBurner.
  light.fireEffect = Ref<GameObject>(fire->transform().Find("Burner Flame")->gameObject());
  light.radius = 0.3f;

  GameObject& rail = Empty("Camera Rail", nullptr, Vec3(0.0f));
  rail.AddComponent<CourseCameraRail>().target = Ref<GameObject>(burner);
  // Look and the confetti are children of the rail, so they move along the course with it.
  GameObject& look = Empty("Look", &rail.transform(), Vec3(0.33f, 0.0f, 1.1f));
  GameObject& follow = Empty("Follow Camera", nullptr, Vec3(0.0f));
  auto& vcam = follow.AddComponent<VirtualCamera>();
  vcam.priority = 10;
  vcam.lens.fieldOfView = 58.0f;
  vcam.follow = Ref<GameObject>(rail);
  // The camera hangs 1.45 behind the rail and 1.2 above it and looks at a point 1.1 ahead, which
  // is about 25 degrees downward.
  vcam.followOffset = Vec3(0.36f, 1.2f, -1.45f);
  vcam.lookAt = Ref<GameObject>(look);

  GameObject& effect = Empty("End Level Effect", &rail.transform(), Vec3(0.33f, 0.9f, 1.0f));
  auto& confetti = effect.AddComponent<ParticleSystem>();
  confetti.main.looping = false;
  // Nothing plays by itself; onPlayerFinish activates the object and calls Play.
  confetti.main.playOnAwake = false;
  confetti.main.duration = 1.0f;
  confetti.main.startLifetime = MinMax(1.2f, 1.8f);
  confetti.main.startSpeed = MinMax(1.0f, 2.0f);
  confetti.main.startSize = MinMax(0.03f, 0.05f);
  confetti.main.startColor.colorMin = Color(0.95f, 0.55f, 0.65f, 1);
  confetti.main.startColor.colorMax = Color(0.6f, 0.8f, 1.0f, 1);
  confetti.main.gravityModifier = 0.4f;
  confetti.main.simulationSpace = ParticleSimulationSpace::World;
  confetti.emission.rateOverTime = 0.0f;
  confetti.emission.bursts = {ParticleBurst{0.0f, 60, 1, 0.1f}};
  confetti.shape.shapeType = ParticleShapeType::Sphere;
  confetti.shape.radius = 0.2f;
  effect.AddComponent<ParticleSystemRenderer>().SetRenderMode(ParticleRenderMode::Alpha);

  GameObject& root = GameObject::Create("Runner Candle Main");
  auto& main = root.AddComponent<RunnerCandleMain>();
  auto& burn = root.AddComponent<RunnerCandleTableBurnHandler>();
  burn.burnTemplate = &RunnerScorchTemplate();
  burn.offset = 0.02f;
  burn.spacing = 0.06f;
  // The candles reach this component through Instance, RunnerCandleMain through comboHandler; both
  // must be the same one.
  auto& combo = root.AddComponent<RunnerCandleComboHandler>();
  combo.epsilon = 0.1f;
  auto& gradient = root.AddComponent<RollCandleGradientHandler>();
  gradient.Floors.emplace_back(floor);
  // The first colour equals kSky, which floor and wall are built with, so the run starts without a
  // jump in colour.
  gradient.Walls.emplace_back(wall);
  gradient.GradientColor = {Color(0.86f, 0.84f, 0.98f, 1), Color(0.98f, 0.84f, 0.86f, 1),
                            Color(0.99f, 0.92f, 0.78f, 1)};
  // Player_ and Burner are the same object: the candles compare their z with Player_, and the
  // finish flies Burner away.
  main.Player_ = Ref<GameObject>(burner);
  main.Burner = Ref<GameObject>(burner);
  main.Hand = Ref<GameObject>(burner.transform().Find("Torch")->Find("Hand")->gameObject());
  main.EndLevelHandPos =
      Ref<GameObject>(burner.transform().Find("End Level Hand Pos")->gameObject());
  main.BurnerFirePosition = Ref<GameObject>(*fire);
  main.movementControl = Ref<RunnerCandleMovementControl>(move);
  main.lightningControl = Ref<RunnerCandleLightningControl>(light);
  main.burnTableHandler = Ref<RunnerCandleTableBurnHandler>(burn);
  main.comboHandler = Ref<RunnerCandleComboHandler>(combo);
  main.gradientHandler = Ref<RollCandleGradientHandler>(gradient);
  main.LevelProgress = Ref<DipCandleLevelProgress>(root.AddComponent<DipCandleLevelProgress>());
  // Each instance needs a SphereCollider, which BuildCandles stores as the candle's firePoint.
  main.fireCubePref = &RunnerFirePointTemplate();
  main.endLevelEffect = Ref<GameObject>(effect);
  main.railObject = Ref<GameObject>(rail);
  // Picked once, while the scene is built; RunnerCandleMain plays it only when the level record
  // offers no runner course.
  main.fallbackCourse = StandaloneCourse();
  main.defaultCandleColors = {course_art::Pastel(0), course_art::Pastel(3), course_art::Pastel(5),
                              course_art::Pastel(1), course_art::Pastel(2)};
  BuildLabels(main);
}

}  // namespace

// Null goes back to the CW_RUNNER_COURSE pick. A change takes effect at the next scene build.
void SetRunnerSceneCourse(const Template* course) {
  SceneCourse() = course;
}

void RegisterRunnerCandleScene() {
  SceneManager::RegisterScene(kRunnerCandleScene, [] { BuildRunnerScene(); });
}

}  // namespace cw
