/*
 * Turns short lists of lane masks into course templates. Course spaces the rows along z and
 * derives the finish line, MakeRunnerCourse wraps the result in a template, and BuildCourse fills
 * the root with candles, table, finish line and end poses, then hands references to them to the
 * level component. Specs, templates and shared meshes live in function statics, so they are made
 * on first use and the references given out stay valid.
 */
#include "candles/runner/runner_courses.h"

#include <array>
#include <deque>
#include <memory>

#include "candles/runner/runner_candle_cotrol.h"
#include "candles/runner/runner_candle_level.h"
#include "common/course_art.h"
#include "platform/camrig/camrig.h"
#include "platform/core/scene.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/physics/collider.h"
#include "platform/render/render.h"

namespace cw {
namespace {

using course_art::Empty;
using course_art::Lit;
using course_art::Piece;

// The table is 1.8 wide and centred on x = 0.30, which is the middle lane.
constexpr float kTableLeft = -0.6f;
constexpr float kTableRight = 1.2f;
constexpr float kTableDepth = 0.12f;

// The profile starts and ends at radius 0, so the turned shape is closed at the bottom and the
// top. One mesh serves every candle.
std::shared_ptr<Mesh> PillarMesh() {
  static const std::shared_ptr<Mesh> mesh = [] {
    const std::vector<Vec2> profile = {{0.0f, 0.0f},    {0.058f, 0.0f}, {0.062f, 0.01f},
                                       {0.062f, 0.19f}, {0.055f, 0.2f}, {0.0f, 0.2f}};
    return meshes::Lathe(profile, 24, true);
  }();
  return mesh;
}

void Candle(Transform& holder, float x, float z) {
  GameObject& candle = Empty("Candle", &holder, Vec3(x, 0.0f, z));
  // Child 0: the look that takes the colour.
  Piece("Look", &candle.transform(), PillarMesh(),
        course_art::Wax(Color(0.5f, 0.5f, 0.5f, 1), 0.35f), Vec3(0.0f));
  static const std::shared_ptr<Mesh> wick = meshes::Cylinder(0.006f, 0.04f, 6);
  Piece("Wick", &candle.transform(), wick, Lit(Color(0.2f, 0.16f, 0.14f, 1), 0.1f),
        Vec3(0.0f, 0.215f, 0.0f));
  auto& control = candle.AddComponent<RunnerCandleCotrol>();
  // The flame sits at 0.23, the same height as kRunnerWickY, where the fire point goes; move the
  // two together.
  GameObject& flame = course_art::Flame(&candle.transform(), Vec3(0.0f, 0.23f, 0.0f), 0.07f);
  flame.SetActive(false);
  control.flame = Ref<GameObject>(flame);
}

void Table(Transform& root, float z0, float z1) {
  GameObject& table =
      Empty("Table", &root, Vec3((kTableLeft + kTableRight) * 0.5f, 0.0f, (z0 + z1) * 0.5f));
  // The scorch handler's downward ray accepts only objects with this tag.
  table.SetTag("ground");
  auto& box = table.AddComponent<BoxCollider>();
  box.size = Vec3(kTableRight - kTableLeft, kTableDepth, z1 - z0);
  // Lowering the box by half its depth puts the table top at y = 0: with a depth of 0.12 it spans
  // -0.12 to 0, and the candles stand on it.
  box.center = Vec3(0.0f, -kTableDepth * 0.5f, 0.0f);
  Piece("Top", &table.transform(), meshes::Box(Vec3(1.0f)),
        Lit(Color(0.86f, 0.66f, 0.50f, 1), 0.3f), Vec3(0.0f, -kTableDepth * 0.5f, 0.0f))
      .transform()
      .SetLocalScale(box.size);
  // A runner cloth down the middle of the table.
  Piece("Cloth", &table.transform(), meshes::Box(Vec3(1.0f)),
        Lit(Color(0.99f, 0.94f, 0.90f, 1), 0.2f),
        Vec3(RunnerLaneX(1) - table.transform().position().x, 0.001f, 0.0f))
      .transform()
      .SetLocalScale(Vec3(1.1f, 0.002f, z1 - z0));
}

void BuildCourse(GameObject& root, const RunnerCourseSpec& spec) {
  Transform& r = root.transform();
  GameObject& holder = Empty("Candles", &r, Vec3(0.0f));
  for (const RunnerRowSpec& row : spec.rows) {
    for (int lane = 0; lane < 3; ++lane) {
      // A mask of 3 has bits 0 and 1 set, so it puts candles in the left and middle lanes at the
      // same z.
      if (row.lanes & (1 << lane)) Candle(holder.transform(), RunnerLaneX(lane), row.z);
    }
  }
  // The table starts 2 before the origin and runs 4 past the finish, which leaves room for the end
  // poses.
  Table(r, -2.0f, spec.finishZ + 4.0f);
  GameObject& finish = Empty("Finish Line", &r, Vec3(0.0f, 0.0f, spec.finishZ));
  // Nine tiles 0.2 wide with centres from -0.5 to 1.1 cover the table exactly, from -0.6 to 1.2.
  for (int i = 0; i < 9; ++i) {
    Piece("Check", &finish.transform(), meshes::Box(Vec3(1.0f)),
          Lit(i % 2 == 0 ? Color(1, 1, 1, 1) : Color(0.3f, 0.24f, 0.28f, 1), 0.4f),
          Vec3(kTableLeft + 0.1f + 0.2f * static_cast<float>(i), 0.002f, 0.0f))
        .transform()
        .SetLocalScale(Vec3(0.2f, 0.003f, 0.12f));
  }
  auto& level = root.AddComponent<RunnerCandleLevel>();
  level.candleHolder = Ref<GameObject>(holder);
  level.finishLine = Ref<GameObject>(finish);
  level.EndLevelBurnerPos =
      Ref<GameObject>(Empty("End Level Burner Pos", &r, Vec3(1.6f, 1.6f, spec.finishZ + 1.8f)));
  GameObject& look = Empty("End Level Look", &r, Vec3(RunnerLaneX(1), 0.0f, spec.finishZ - 2.8f));
  GameObject& view = Empty("End Level Camera", &r, Vec3(RunnerLaneX(1), 1.7f, spec.finishZ - 0.2f));
  auto& cam = view.AddComponent<VirtualCamera>();
  cam.priority = 30;
  cam.lens.fieldOfView = 50.0f;
  cam.lookAt = Ref<GameObject>(look);
  view.SetActive(false);
  level.EndLevelCamPos = Ref<GameObject>(view);
}

// Each entry uses up one step, and a 0 leaves a gap without a row. z ends one step past the last
// entry: 14 entries from 2.0 at 0.7 put the last row at 11.1 and the finish at 2.0 + 9.8 + 0.8 =
// 12.6.
RunnerCourseSpec Course(std::string name, float start, float step, std::vector<int> rows) {
  RunnerCourseSpec spec;
  spec.name = std::move(name);
  float z = start;
  for (int lanes : rows) {
    if (lanes != 0) spec.rows.push_back(RunnerRowSpec{z, lanes});
    z += step;
  }
  spec.finishZ = z + 0.8f;
  return spec;
}

}  // namespace

float RunnerLaneX(int lane) {
  static constexpr std::array<float, 3> lanes = {-0.12f, 0.30f, 0.72f};
  // Out-of-range lanes are clamped to the outer ones, so -1 reads lane 0 and 7 reads lane 2.
  return lanes[static_cast<std::size_t>(lane < 0 ? 0 : lane > 2 ? 2 : lane)];
}

const Template& RunnerFirePointTemplate() {
  static const Template point("Fire Point", [](GameObject& root) {
    root.SetTag("SetFirePoint");
    // The position is local, so the point lands over the wick when its parent is a candle standing
    // on the table.
    root.transform().SetLocalPosition(Vec3(0.0f, kRunnerWickY, 0.0f));
    auto& sphere = root.AddComponent<SphereCollider>();
    sphere.radius = 0.03f;
    sphere.isTrigger = true;
  });
  return point;
}

const Template& RunnerScorchTemplate() {
  static const Template scorch("Scorch Mark", [](GameObject& root) {
    static const std::shared_ptr<Mesh> disc = meshes::Cylinder(0.035f, 0.001f, 16);
    static const std::shared_ptr<Material> soot = [] {
      auto m = Lit(Color(0.30f, 0.18f, 0.12f, 0.30f), 0.0f);
      // The colour's alpha of 0.30 needs the transparent mode to let the table show through.
      m->SetRenderMode(RenderMode::Transparent);
      return m;
    }();
    root.AddComponent<MeshFilter>().SetSharedMesh(disc);
    auto& r = root.AddComponent<MeshRenderer>();
    r.SetSharedMaterial(soot);
    r.castShadows = false;
  });
  return scorch;
}

const Template& MakeRunnerCourse(const RunnerCourseSpec& spec) {
  // A deque keeps its elements in place when it grows at the end, so references returned earlier
  // stay valid; a vector would move them. Nothing is removed or looked up, so a second call with
  // the same spec adds a second template.
  static std::deque<Template> made;
  // The spec is captured by value because the builder may run after the caller's copy is gone.
  return made.emplace_back(spec.name, [spec](GameObject& root) { BuildCourse(root, spec); });
}

const std::vector<RunnerCourseSpec>& RunnerCourseSpecs() {
  // Lanes: 1 left, 2 middle, 4 right; 3 and 6 are side-by-side pairs (aim between them).
  static const std::vector<RunnerCourseSpec> specs = {
      Course("Runner Course 1", 2.0f, 0.7f, {2, 2, 2, 1, 1, 2, 4, 4, 2, 2, 1, 2, 4, 2}),
      Course("Runner Course 2", 2.0f, 0.7f, {2, 4, 4, 2, 1, 1, 3, 0, 2, 4, 6, 0, 2, 1, 2, 4}),
      Course("Runner Course 3", 2.0f, 0.65f,
             {1, 2, 4, 2, 1, 3, 0, 6, 0, 4, 2, 1, 1, 2, 6, 0, 4, 2}),
      Course("Runner Course 4", 2.0f, 0.6f,
             {2, 1, 2, 4, 6, 0, 3, 0, 2, 2, 4, 2, 1, 3, 0, 2, 4, 4, 6, 0, 2}),
  };
  return specs;
}

const std::vector<const Template*>& RunnerCourses() {
  // Built once, in the order of the specs, so index i means the same course in both lists and
  // repeated calls add no more templates.
  static const std::vector<const Template*> courses = [] {
    std::vector<const Template*> list;
    for (const RunnerCourseSpec& spec : RunnerCourseSpecs())
      list.push_back(&MakeRunnerCourse(spec));
    return list;
  }();
  return courses;
}

}  // namespace cw
