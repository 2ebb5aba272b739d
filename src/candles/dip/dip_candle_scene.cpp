/*
 * Builds the dip scene from code: backdrop, candle, camera set-up and one control object that ties
 * them together. Objects are made before the components that refer to them, and DipCandleControl
 * comes last because it collects references to nearly all the rest. The course itself is not built
 * here; the control only receives a template to fall back on. Registration hands the scene manager
 * a builder, and the chosen course is read when that builder runs.
 */
#include "candles/dip/dip_candle_scene.h"

#include <cstdlib>
#include <memory>

#include "candles/dip/camera_shake.h"
#include "candles/dip/dip_candle_coins_handler.h"
#include "candles/dip/dip_candle_collide_handler.h"
#include "candles/dip/dip_candle_control.h"
#include "candles/dip/dip_candle_movement_handler.h"
#include "candles/dip/dip_candle_particle_handler.h"
#include "candles/dip/dip_candle_pool_positions_handler.h"
#include "candles/dip/dip_candle_prog_bar_handler.h"
#include "candles/dip/dip_courses.h"
#include "common/course_art.h"
#include "common/course_camera_rail.h"
#include "common/dip_candle_level_progress.h"
#include "common/roll_candle_gradient_handler.h"
#include "meta/photos/level_photo_camera.h"
#include "platform/camrig/camrig.h"
#include "platform/core/scene.h"
#include "platform/fx/effects.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/render.h"

namespace cw {
namespace {

using course_art::Empty;
using course_art::Piece;

// Returns a reference to the static pointer, so SetDipSceneCourse can assign through the same
// function that readers call.
const Template*& SceneCourse() {
  static const Template* course = nullptr;
  return course;
}

// A course set in code wins, then the environment variable, then the first course. Text that is
// not a number gives 0 from atoi, and a negative number turns into a huge unsigned index that the
// range check sends back to 0. So "2" picks the third course, while "-1" and "99" both pick the
// first.
const Template* StandaloneCourse() {
  if (SceneCourse() != nullptr) return SceneCourse();
  const char* pick = std::getenv("CW_DIP_COURSE");
  const std::size_t index = pick != nullptr ? static_cast<std::size_t>(std::atoi(pick)) : 0u;
  const std::vector<const Template*>& courses = DipCourses();
  return courses[index < courses.size() ? index : 0u];
}

constexpr float kAirY = 1.6f;
constexpr float kCandleRadius = 0.22f;
constexpr float kCandleHeight = 2.2f;
const Color kSky(0.99f, 0.85f, 0.80f, 1);

std::shared_ptr<NoiseProfile> ShakeProfile() {
  auto p = std::make_shared<NoiseProfile>();
  p->position[0] = {NoiseOctave{13.0f, 0.06f}, NoiseOctave{27.0f, 0.03f}};
  p->position[1] = {NoiseOctave{17.0f, 0.05f}};
  p->rotation[2] = {NoiseOctave{11.0f, 0.8f}};
  return p;
}

GameObject& BuildCandle() {
  GameObject& candle = GameObject::Create("Dip Candle");
  candle.SetTag("Player");
  candle.transform().SetPosition(Vec3(0.0f, kAirY, 0.0f));
  Transform& c = candle.transform();
  Piece("Candle Body", &c, course_art::TaperMesh(kCandleRadius, kCandleHeight),
        course_art::Wax(Color(0.99f, 0.98f, 0.95f, 1), 0.4f), Vec3(0.0f));
  static const std::shared_ptr<Mesh> wick = meshes::Cylinder(0.02f, 0.22f, 8);
  Piece("Wick", &c, wick, course_art::Lit(Color(0.25f, 0.2f, 0.18f, 1), 0.1f),
        Vec3(0.0f, kCandleHeight + 0.08f, 0.0f));
  static const std::shared_ptr<Mesh> thread = meshes::Cylinder(0.012f, 8.0f, 6);
  Piece("Thread", &c, thread, course_art::Lit(Color(0.95f, 0.93f, 0.9f, 1), 0.1f),
        Vec3(0.0f, kCandleHeight + 4.1f, 0.0f));
  GameObject& drips = Empty("Drips", &c, Vec3(0.0f, -kCandleRadius, 0.0f));
  auto& ps = drips.AddComponent<ParticleSystem>();
  ps.main.looping = true;
  // Drips do not start with the scene; the particle handler below is given the system to control.
  ps.main.playOnAwake = false;
  ps.main.startLifetime = MinMax(0.5f, 0.9f);
  ps.main.startSpeed = MinMax(0.2f, 0.6f);
  ps.main.startSize = MinMax(0.05f, 0.1f);
  ps.main.startColor.colorMin = Color(0.9f, 0.5f, 0.6f, 0.9f);
  ps.main.startColor.colorMax = Color(1.0f, 0.75f, 0.85f, 1.0f);
  ps.main.gravityModifier = 0.8f;
  // In world space, drips already released stay behind instead of moving along with the candle.
  ps.main.simulationSpace = ParticleSimulationSpace::World;
  ps.main.maxParticles = 80;
  ps.emission.rateOverTime = 30.0f;
  ps.shape.shapeType = ParticleShapeType::Sphere;
  ps.shape.radius = 0.18f;
  drips.AddComponent<ParticleSystemRenderer>().SetRenderMode(ParticleRenderMode::Alpha);
  auto& fx = candle.AddComponent<DipCandleParticleHandler>();
  fx.ps = Ref<ParticleSystem>(ps);
  // The flame is built now but hidden, so the candle starts unlit.
  course_art::Flame(&c, Vec3(0.0f, kCandleHeight + 0.16f, 0.0f), 0.28f).SetActive(false);
  return candle;
}

void BuildDipScene() {
  GameObject& cameraObject = course_art::Stage(kSky, 0.018f);
  (void)cameraObject;
  // A unit box stretched to 200 along z and centred at 70, so it reaches from -30 to 170, well
  // past the finish of the longest shipped course at 42.8.
  GameObject& wall = Piece("Back Wall", nullptr, meshes::Box(Vec3(1.0f)),
                           course_art::Lit(kSky, 0.2f), Vec3(-3.4f, 3.0f, 70.0f));
  wall.transform().SetLocalScale(Vec3(0.2f, 9.0f, 200.0f));

  GameObject& candle = BuildCandle();
  // Same height as the candle's starting position; the movement and collide handlers share this
  // one marker.
  GameObject& air = Empty("Air Pos", nullptr, Vec3(0.0f, kAirY, 0.0f));
  GameObject& floor = Empty("Pool Floor", nullptr, Vec3(0.0f, kDipPoolFloorY, 0.0f));
  auto& move = candle.AddComponent<DipCandleMovementHandler>();
  move.AirPos = Ref<GameObject>(air);
  move.PoolFloor = Ref<GameObject>(floor);
  move.speed = 2.2f;
  move.verticalMovementTime = 1.6f;
  // Dereferenced without a check, so BuildCandle has to have added the particle handler already.
  move.particleHandler =
      Ref<DipCandleParticleHandler>(*candle.GetComponent<DipCandleParticleHandler>());
  auto& collide = candle.AddComponent<DipCandleCollideHandler>();
  collide.AirPos = Ref<GameObject>(air);
  collide.CollisionRadius = 0.3f;
  // The same constant sizes the visible body, which keeps the collision height and the mesh in
  // step.
  collide.bodyHeight = kCandleHeight;
  collide.LayerThickness = 0.035f;

  GameObject& rail = Empty("Camera Rail", nullptr, Vec3(0.0f, 0.0f, 0.0f));
  // The camera follows this rail and not the candle itself. The look point is a child of the rail,
  // so it keeps its place 2.6 ahead as the rail moves.
  rail.AddComponent<CourseCameraRail>().target = Ref<GameObject>(candle);
  GameObject& look = Empty("Look", &rail.transform(), Vec3(0.0f, 0.3f, 2.6f));
  GameObject& follow = Empty("Follow Camera", nullptr, Vec3(4.6f, 2.6f, -3.4f));
  auto& vcam = follow.AddComponent<VirtualCamera>();
  // Below the 30 of the course's end camera, which starts inactive.
  vcam.priority = 10;
  vcam.lens.fieldOfView = 56.0f;
  vcam.follow = Ref<GameObject>(rail);
  vcam.followOffset = Vec3(1.5f, 3.6f, -5.2f);
  vcam.lookAt = Ref<GameObject>(look);
  auto& noise = follow.AddComponent<CameraNoise>();
  noise.SetProfile(ShakeProfile());
  follow.AddComponent<CameraShake>();

  GameObject& control = GameObject::Create("Dip Candle Control");
  auto& dip = control.AddComponent<DipCandleControl>();
  dip.movementHandler = Ref<DipCandleMovementHandler>(move);
  dip.ColiderHandler = Ref<DipCandleCollideHandler>(collide);
  // Has to be assigned before the next statement, which sets a field through the reference.
  dip.poolPositionHandler =
      Ref<DipCandlePoolPositionsHandler>(control.AddComponent<DipCandlePoolPositionsHandler>());
  dip.poolPositionHandler->distanceToShowHand = 0.1f;
  dip.LevelProgress = Ref<DipCandleLevelProgress>(control.AddComponent<DipCandleLevelProgress>());
  dip.CoinsHandler = Ref<DipCandleCoinsHandler>(control.AddComponent<DipCandleCoinsHandler>());
  dip.barHandler = Ref<DipCandleProgBarHandler>(control.AddComponent<DipCandleProgBarHandler>());
  auto& gradient = control.AddComponent<RollCandleGradientHandler>();
  // The back wall is handed over so that the gradient handler can reach it.
  gradient.Walls.emplace_back(wall);
  dip.gradientHandler = Ref<RollCandleGradientHandler>(gradient);
  dip.Player_ = Ref<GameObject>(candle);
  dip.railObject = Ref<GameObject>(rail);
  dip.firePos = Ref<GameObject>(Empty("Fire Pos", nullptr, Vec3(0.0f)));
  // Read once, while the scene is being built, so a later SetDipSceneCourse does not alter a
  // control that already exists.
  dip.fallbackCourse = StandaloneCourse();

  BuildLevelPhotoCamera(kSky);
  BuildEndLevelView(nullptr, Vec3(0.0f, 0.0f, -0.8f), 30.0f);
}

}  // namespace

// Call this before the scene is built. Only the pointer is kept, so the template must live as long
// as it may be used.
void SetDipSceneCourse(const Template* course) {
  SceneCourse() = course;
}

void RegisterDipCandleScene() {
  SceneManager::RegisterScene(kDipCandleScene, [] { BuildDipScene(); });
}

}  // namespace cw
