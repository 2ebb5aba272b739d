/*
 * Builds the roll scene in code: the candle and its carrier, the camera rig, the speed lines, and
 * the level control that ties them together. RegisterRollCandleScene stores the builder under the
 * scene's name, and the objects are made when that builder runs. The course pointer is shared
 * between SetRollSceneCourse and the builder, which reads it while building, so a course has to be
 * set before the scene is built. Parts are created in dependency order, since later ones keep
 * references to earlier ones.
 */
#include "candles/roll/roll_candle_scene.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "candles/roll/candle_control.h"
#include "candles/roll/radius_control.h"
#include "candles/roll/roll_candle_hand_guide_handler.h"
#include "candles/roll/roll_candle_movement_control.h"
#include "candles/roll/roll_courses.h"
#include "candles/roll/roll_levels_control.h"
#include "candles/roll/rolling_control.h"
#include "candles/roll/spin_control.h"
#include "candles/roll/trail_effect.h"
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
#include "waxmold/wax_props.h"

namespace cw {
namespace {

using course_art::Empty;
using course_art::Lit;
using course_art::Piece;

const Color kSky(0.84f, 0.93f, 0.96f, 1);
// Used for both the carrier's start and the Air Pos anchor, so the candle begins at the top of its
// travel.
constexpr float kAirY = 0.75f;
constexpr float kCandleRadius = 0.16f;
constexpr float kCandleLength = 1.0f;

// Returns a reference to the static pointer, so the setter and the reader below share one variable
// without a global.
const Template*& SceneCourse() {
  static const Template* course = nullptr;
  return course;
}

const Template* StandaloneCourse() {
  if (SceneCourse() != nullptr) return SceneCourse();
  const char* pick = std::getenv("CW_ROLL_COURSE");
  // Text that is not a number reads as 0, and a negative number turns into a huge index. The range
  // check below sends both that and an index past the end to course 0, so the list must hold at
  // least one course.
  const std::size_t index = pick != nullptr ? static_cast<std::size_t>(std::atoi(pick)) : 0u;
  const std::vector<const Template*>& courses = RollCourses();
  return courses[index < courses.size() ? index : 0u];
}

// The pale wax dust the candle raises: `looping` for the trail while it rolls, else one puff.
void Dust(ParticleSystem& ps, bool looping) {
  ps.main.looping = looping;
  ps.main.playOnAwake = false;
  ps.main.duration = looping ? 1.0f : 0.2f;
  ps.main.startLifetime = {0.3f, 0.6f};
  ps.main.startSpeed = looping ? MinMax(0.2f, 0.5f) : MinMax(0.6f, 1.3f);
  ps.main.startSize = {0.03f, 0.07f};
  ps.main.startColor.colorMin = Color(0.95f, 0.8f, 0.8f, 0.8f);
  ps.main.startColor.colorMax = Color(1.0f, 0.92f, 0.9f, 0.95f);
  ps.main.gravityModifier = 0.5f;
  ps.main.simulationSpace = ParticleSimulationSpace::World;
  ps.main.maxParticles = looping ? 40 : 16;
  // The trail emits steadily: 24 a second living at most 0.6 s is about 14 at once, well under its
  // cap of 40. The puff has no steady rate and relies on its burst alone.
  ps.emission.rateOverTime = looping ? 24.0f : 0.0f;
  if (!looping) ps.emission.bursts = {{0.0f, 12, 1, 0.1f}};
  ps.shape.shapeType = ParticleShapeType::Sphere;
  ps.shape.radius = 0.08f;
  ps.colorOverLifetime.enabled = true;
  // Fading to zero alpha lets the grains vanish softly, which needs the alpha render mode set
  // below.
  ps.colorOverLifetime.end = Color(1.0f, 1.0f, 1.0f, 0.0f);
  ps.gameObject().AddComponent<ParticleSystemRenderer>().SetRenderMode(ParticleRenderMode::Alpha);
  content::RoundParticles(ps.gameObject());
}

const Template& TouchDownPuff() {
  // Static because the movement control keeps a plain pointer to this template, which must stay
  // valid for as long as a candle may use it.
  static const Template puff("Roll Touch Down", [](GameObject& root) {
    Dust(root.AddComponent<ParticleSystem>(), false);
  });
  return puff;
}

// The carrier holds the movement, while its Spinner child holds the body and the rolling controls.
// CandleControl depends on this split: it looks for the helpers on its own object and for the
// movement control on the parent. The new control is handed back through the parameter so the
// scene can wire it up.
GameObject& BuildCandle(CandleControl*& control) {
  GameObject& carrier = GameObject::Create("Roll Candle");
  carrier.SetTag("Player");
  carrier.transform().SetPosition(Vec3(0.0f, kAirY, 0.0f));
  GameObject& spinner = Empty("Spinner", &carrier.transform(), Vec3(0.0f));
  // Turned 90 degrees about z so that the cylinder lies across the course. Its height is then its
  // diameter, which is what RadiusControl halves to get the start radius.
  Piece("Candle Body", &spinner.transform(), meshes::Cylinder(kCandleRadius, kCandleLength, 32),
        course_art::Wax(Color(0.99f, 0.98f, 0.95f, 1), 0.4f), Vec3(0.0f), Vec3(0.0f, 0.0f, 90.0f));
  static const std::shared_ptr<Mesh> wick = meshes::Cylinder(0.015f, 0.12f, 8);
  Piece("Wick", &spinner.transform(), wick, Lit(Color(0.25f, 0.2f, 0.18f, 1), 0.1f),
        Vec3(kCandleLength * 0.5f + 0.05f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 90.0f));
  GameObject& marker =
      Empty("Trail Marker", &spinner.transform(), Vec3(0.0f, -kCandleRadius, 0.0f));
  // Added after the body, so its Awake has a renderer to measure.
  spinner.AddComponent<RadiusControl>();
  spinner.AddComponent<SpinControl>();
  auto& rolling = spinner.AddComponent<RollingControl>();
  // The marker sits one radius below the axis, on the candle's surface, and as a child of the
  // spinner it turns with it.
  rolling.trail = Ref<GameObject>(marker);
  auto& candle = spinner.AddComponent<CandleControl>();
  candle.Speed = 2.0f;
  // Left disabled so the candle stands still at first: the carrier moves only when this
  // component's LateUpdate calls it.
  candle.SetEnabled(false);
  control = &candle;
  auto& move = carrier.AddComponent<RollCandleMovementControl>();
  move.speedUpAndDownFactor = 10.0f;
  // A child of the carrier, not of the spinner, so the dust does not turn with the candle.
  GameObject& dust = Empty("Roll Dust", &carrier.transform(), Vec3(0.0f, -kCandleRadius, 0.0f));
  auto& trail = dust.AddComponent<ParticleSystem>();
  Dust(trail, true);
  move.CandleRollEffect = Ref<ParticleSystem>(trail);
  move.CandleRollHitAndMoveUPEffect = &TouchDownPuff();
  return carrier;
}

void BuildRollScene() {
  course_art::Stage(kSky, 0.025f);
  GameObject& wall = Piece("Back Wall", nullptr, meshes::Box(Vec3(1.0f)), Lit(kSky, 0.2f),
                           Vec3(-3.2f, 2.0f, 60.0f));
  wall.transform().SetLocalScale(Vec3(0.2f, 6.0f, 160.0f));
  CandleControl* candle = nullptr;
  GameObject& carrier = BuildCandle(candle);
  GameObject& air = Empty("Air Pos", nullptr, Vec3(0.0f, kAirY, 0.0f));
  carrier.GetComponent<RollCandleMovementControl>()->AirPos = Ref<GameObject>(air);

  GameObject& rail = Empty("Camera Rail", nullptr, Vec3(0.0f));
  // The rail follows the carrier, and the camera, its look point and the speed lines are tied to
  // the rail instead of to the candle itself.
  rail.AddComponent<CourseCameraRail>().target = Ref<GameObject>(carrier);
  GameObject& look = Empty("Look", &rail.transform(), Vec3(0.0f, 0.15f, 1.4f));
  GameObject& cm = Empty("CM", nullptr, Vec3(0.0f));
  auto& vcam = cm.AddComponent<VirtualCamera>();
  vcam.priority = 10;
  // Matches CandleControl's baseFieldOfView, so the view does not jump when the candle starts to
  // set it.
  vcam.lens.fieldOfView = 47.0f;
  vcam.follow = Ref<GameObject>(rail);
  vcam.followOffset = Vec3(0.35f, 2.0f, -2.6f);
  vcam.lookAt = Ref<GameObject>(look);
  // Set directly, so CandleControl does not have to search for the object named CM.
  candle->camera = Ref<VirtualCamera>(vcam);

  // Placed 4 units ahead of the rail, with x and y ranges that spread the lines across the course
  // and above the floor.
  GameObject& trail = Empty("TrailEffect", &rail.transform(), Vec3(0.0f, 0.0f, 4.0f));
  auto& lines = trail.AddComponent<TrailEffect>();
  lines.trailTemplate = &RollSpeedLineTemplate();
  lines.xRange[0] = -1.6f;
  lines.xRange[1] = 1.6f;
  lines.yRange[0] = 0.4f;
  lines.yRange[1] = 2.0f;

  GameObject& root = GameObject::Create("Roll Levels Control");
  auto& control = root.AddComponent<RollLevelsControl>();
  auto& gradient = root.AddComponent<RollCandleGradientHandler>();
  gradient.Walls.emplace_back(wall);
  control.gradientHandler = Ref<RollCandleGradientHandler>(gradient);
  control.handGuideHandler =
      Ref<RollCandleHandGuideHandler>(root.AddComponent<RollCandleHandGuideHandler>());
  control.levelProgress = Ref<DipCandleLevelProgress>(root.AddComponent<DipCandleLevelProgress>());
  // RollAutoPilot reads the candle and the carrier from this control and never holds while either
  // is empty.
  control.candleControl = Ref<CandleControl>(*candle);
  control.player = Ref<GameObject>(carrier);
  control.trailEffect = Ref<GameObject>(trail);
  control.railObject = Ref<GameObject>(rail);
  control.firePos = Ref<GameObject>(Empty("Fire Pos", nullptr, Vec3(0.0f)));
  // Resolved once, here; a course set later takes effect the next time the scene is built.
  control.fallbackCourse = StandaloneCourse();

  BuildLevelPhotoCamera(kSky);
  BuildEndLevelView(nullptr, Vec3(0.0f, 0.0f, -0.6f), 30.0f);
}

}  // namespace

// Stores just the pointer, so the caller's template must outlive its use by the scene.
void SetRollSceneCourse(const Template* course) {
  SceneCourse() = course;
}

void RegisterRollCandleScene() {
  SceneManager::RegisterScene(kRollCandleScene, [] { BuildRollScene(); });
}

}  // namespace cw
