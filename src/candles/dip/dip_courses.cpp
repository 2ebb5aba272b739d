/*
 * Turns plain course specs into templates that build the playable objects. DipCourses wraps each
 * shipped spec through MakeDipCourse, and the resulting template runs BuildCourse on its root
 * object. BuildCourse walks the pools along z, lays floor around them, then adds the obstacles,
 * gate, candle stand and end camera, storing what the level needs on DipCandleLevelBase. Pools
 * have to be listed in ascending z, because each one starts the next strip of floor where it ends.
 */
#include "candles/dip/dip_courses.h"

#include <deque>
#include <memory>

#include "candles/dip/dip_candle_color_layer.h"
#include "candles/dip/dip_candle_level_base.h"
#include "candles/dip/dip_candle_movement_handler.h"
#include "candles/dip/dip_candle_obstacle.h"
#include "candles/dip/dolphin_coin.h"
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
using course_art::Pastel;
using course_art::Piece;

constexpr float kGroundDepth = 1.6f;
constexpr float kGroundLeft = -3.0f;
constexpr float kGroundRight = 6.0f;
const Color kFloorColor(0.96f, 0.86f, 0.80f, 1);
const Color kRimColor(0.99f, 0.96f, 0.90f, 1);

// One mesh serves all the boxes here; each piece gets its size from its local scale, so the mesh
// itself must stay a unit cube.
std::shared_ptr<Mesh> UnitBox() {
  static const std::shared_ptr<Mesh> box = meshes::Box(Vec3(1.0f));
  return box;
}

// A slab of floor whose top is at the course's ground height, from x0 to x1 and z0 to z1.
void Ground(Transform& parent, float x0, float x1, float z0, float z1) {
  // Skips strips with no or negative depth, as when the borders of two pools touch or overlap.
  if (z1 - z0 <= 1e-3f) return;
  GameObject& slab =
      Empty("Ground", &parent, Vec3((x0 + x1) * 0.5f, kDipGroundY, (z0 + z1) * 0.5f));
  slab.SetTag("ground");
  auto& box = slab.AddComponent<BoxCollider>();
  box.size = Vec3(x1 - x0, kGroundDepth, z1 - z0);
  // Lowered by half its depth so that the top is level with the object's origin: 1.6 deep and
  // centred at -0.8, it reaches from -1.6 up to 0.
  box.center = Vec3(0.0f, -kGroundDepth * 0.5f, 0.0f);
  GameObject& look = Piece("Floor", &slab.transform(), UnitBox(), Lit(kFloorColor, 0.25f),
                           Vec3(0.0f, -kGroundDepth * 0.5f, 0.0f));
  // The visible slab takes the collider's size, so what is seen and what is hit agree.
  look.transform().SetLocalScale(box.size);
}

void Rim(Transform& pool, float length) {
  // Child 0 of the pool: its border, one material for its four sides.
  GameObject& border = Empty("Border", &pool, Vec3(0.0f, 0.03f, 0.0f));
  auto material = Lit(kRimColor, 0.5f);
  const float w = kDipPoolWidth * 0.5f;
  // BuildCourse leaves the same 0.12 around each pool when it lays the floor; a change here needs
  // the same change there.
  const float t = 0.12f;
  // The sides overrun the pool by t at both ends to fill the corners, and the end pieces fit
  // between them. A pool 2.6 long gets sides of 2.84, centred at x = -0.81 and 0.81.
  Piece("Side", &border.transform(), UnitBox(), material, Vec3(-w - t * 0.5f, 0, 0))
      .transform()
      .SetLocalScale(Vec3(t, 0.07f, length + 2 * t));
  Piece("Side", &border.transform(), UnitBox(), material, Vec3(w + t * 0.5f, 0, 0))
      .transform()
      .SetLocalScale(Vec3(t, 0.07f, length + 2 * t));
  Piece("End", &border.transform(), UnitBox(), material, Vec3(0, 0, -length * 0.5f - t * 0.5f))
      .transform()
      .SetLocalScale(Vec3(kDipPoolWidth, 0.07f, t));
  Piece("End", &border.transform(), UnitBox(), material, Vec3(0, 0, length * 0.5f + t * 0.5f))
      .transform()
      .SetLocalScale(Vec3(kDipPoolWidth, 0.07f, t));
}

void Pool(Transform& holder, const DipPoolSpec& spec, int index) {
  GameObject& pool = Empty("Pool " + std::to_string(index), &holder, Vec3(0.0f, 0.0f, spec.z));
  pool.SetTag("pool");
  // Called before any other child is made, because the border has to be child 0.
  Rim(pool.transform(), spec.length);
  auto& box = pool.AddComponent<BoxCollider>();
  box.isTrigger = true;
  // Only the deep part counts as a dip: the candle must go well into the wax.
  constexpr float kDeepTop = -0.6f;
  // With the pool floor at -1.3 and the top at -0.6, the trigger is 0.7 high and centred at -0.95.
  // Its top lies 0.43 below the wax surface, so skimming the wax does not reach it.
  box.center = Vec3(0.0f, (kDipPoolFloorY + kDeepTop) * 0.5f, 0.0f);
  box.size = Vec3(kDipPoolWidth - 0.1f, kDeepTop - kDipPoolFloorY, spec.length);
  const Color color = Pastel(spec.color);
  auto wax = course_art::Wax(color, 0.7f);
  wax->SetColor("_DeepWaterColor", color);
  // Centred 0.03 below kDipWaxY because the sheet is 0.06 thick, which puts its top face exactly
  // at wax height.
  GameObject& surface =
      Piece("Wax", &pool.transform(), UnitBox(), wax, Vec3(0.0f, kDipWaxY - 0.03f, 0.0f));
  surface.transform().SetLocalScale(Vec3(kDipPoolWidth, 0.06f, spec.length));
  // Fills the space from the pool floor up to 0.1 below the wax height: from -1.3 to -0.27, under
  // the wax sheet.
  GameObject& basin = Piece("Basin", &pool.transform(), UnitBox(), Lit(color * 0.8f, 0.2f),
                            Vec3(0.0f, (kDipPoolFloorY + kDipWaxY - 0.1f) * 0.5f, 0.0f));
  basin.transform().SetLocalScale(
      Vec3(kDipPoolWidth + 0.02f, kDipWaxY - 0.1f - kDipPoolFloorY, spec.length + 0.02f));
  basin.GetComponent<MeshRenderer>()->castShadows = false;
  // Closes the far end from the pool floor up to ground level. The wall is 0.1 thick and set in by
  // 0.05, so its outer face is flush with the end of the pool.
  GameObject& wall = Empty("Far Wall", &pool.transform(),
                           Vec3(0.0f, kDipPoolFloorY * 0.5f, spec.length * 0.5f - 0.05f));
  wall.SetTag("poolWall");
  wall.SetLayer(DipCandleMovementHandler::kRayIgnoredLayer);
  wall.AddComponent<BoxCollider>().size = Vec3(kDipPoolWidth, -kDipPoolFloorY, 0.1f);
  auto& layer = pool.AddComponent<DipCandleColorLayer>();
  // Keeping the address is fine because the shell template is a static that lasts for the whole
  // run.
  layer.Layer.LayerTemplate = &DipShellTemplate();
  layer.WaterColor = Ref<GameObject>(surface);
  if (spec.coin) {
    GameObject& coin = Empty("Coin", &pool.transform(), Vec3(0.0f, 0.45f, 0.0f));
    auto& c = coin.AddComponent<DolphinCoin>();
    c.coinValue = 10;
    static const std::shared_ptr<Mesh> disc = meshes::Cylinder(0.2f, 0.05f, 24);
    auto gold = Lit(Color(1.0f, 0.80f, 0.30f, 1), 0.85f);
    gold->SetColor("_EmissionColor", Color(0.25f, 0.16f, 0.02f, 1));
    // Turned 90 degrees about z so the disc stands on its edge; the parent coin's spin about y
    // then shows its faces.
    Piece("Disc", &coin.transform(), disc, gold, Vec3(0.0f), Vec3(0.0f, 0.0f, 90.0f));
  }
}

void Obstacle(Transform& parent, float z, int index) {
  GameObject& go = Empty("Obstacle", &parent, Vec3(0.0f, kDipGroundY, z));
  go.SetTag("obstacle");
  go.SetLayer(DipCandleMovementHandler::kRayIgnoredLayer);
  auto& box = go.AddComponent<BoxCollider>();
  // Stands on the ground and is 0.8 high, just over the stack of three blocks, which ends at 0.78.
  box.size = Vec3(0.7f, 0.8f, 0.5f);
  box.center = Vec3(0.0f, 0.4f, 0.0f);
  go.AddComponent<DipCandleObstacle>();
  for (int i = 0; i < 3; ++i) {
    // Blocks sit 0.26 apart, equal to their height, so they touch. Going up they narrow from 0.6
    // to 0.52 to 0.44 and turn by 0, 12 and -24 degrees.
    GameObject& block =
        Piece("Block", &go.transform(), UnitBox(), course_art::Wax(Pastel(index + i + 2), 0.3f),
              Vec3(0.0f, 0.13f + 0.26f * static_cast<float>(i), 0.0f),
              Vec3(0.0f, 12.0f * static_cast<float>(i % 2 ? 1 : -1), 0.0f));
    block.transform().SetLocalScale(Vec3(0.6f - 0.08f * static_cast<float>(i), 0.26f, 0.42f));
  }
}

void FinishGate(Transform& parent, GameObject& finish) {
  static const std::shared_ptr<Mesh> post = meshes::Cylinder(0.08f, 2.6f, 16);
  auto white = Lit(Color(1, 1, 1, 1), 0.5f);
  Piece("Post", &finish.transform(), post, white, Vec3(-1.2f, 1.3f, 0.0f));
  Piece("Post", &finish.transform(), post, white, Vec3(1.2f, 1.3f, 0.0f));
  auto dark = Lit(Color(0.32f, 0.24f, 0.30f, 1), 0.4f);
  for (int i = 0; i < 8; ++i) {
    for (int row = 0; row < 2; ++row) {
      // Adding column and row alternates the colours both ways. Eight squares 0.3 wide, centred
      // from -1.05 to 1.05, fill the 2.4 between the post centres.
      const bool light = (i + row) % 2 == 0;
      Piece(
          "Check", &finish.transform(), UnitBox(), light ? white : dark,
          Vec3(-1.05f + 0.3f * static_cast<float>(i), 2.45f + 0.2f * static_cast<float>(row), 0.0f))
          .transform()
          .SetLocalScale(Vec3(0.3f, 0.2f, 0.05f));
    }
  }
  (void)parent;
}

void BuildCourse(GameObject& root, const DipCourseSpec& spec) {
  auto& base = root.AddComponent<DipCandleLevelBase>();
  // Mixes 35 percent of the pastel into a light base; with red between 0 and 1, the result lies
  // between 0.65 and 1.
  for (int g : spec.gradient)
    base.gradient.push_back(Pastel(g) * 0.35f + Color(0.65f, 0.62f, 0.6f, 0.65f));
  Transform& r = root.transform();
  GameObject& holder = Empty("Pools", &r, Vec3(0.0f));
  int index = 0;
  // Where the next strip of floor begins. It starts behind the origin, so there is ground under
  // and behind the candle's starting place.
  float z = -12.0f;
  for (const DipPoolSpec& pool : spec.pools) {
    Pool(holder.transform(), pool, index++);
    // Near and far include the border. For a pool at 8 that is 2.6 long they are 6.58 and 9.42:
    // full-width floor runs up to 6.58, two side slabs pass the pool outside x = -0.87 and 0.87,
    // and the next strip starts at 9.42.
    const float near = pool.z - pool.length * 0.5f - 0.12f;
    const float far = pool.z + pool.length * 0.5f + 0.12f;
    Ground(r, kGroundLeft, kGroundRight, z, near);
    Ground(r, kGroundLeft, -kDipPoolWidth * 0.5f - 0.12f, near, far);
    Ground(r, kDipPoolWidth * 0.5f + 0.12f, kGroundRight, near, far);
    z = far;
  }
  // The floor runs 12 past the finish so that the candle stand, 3.6 past it, has ground beneath.
  const float end = spec.finishZ + 12.0f;
  Ground(r, kGroundLeft, kGroundRight, z, end);
  // Restarted so that obstacle colours count from the first obstacle and do not depend on the
  // number of pools.
  index = 0;
  for (float o : spec.obstacles) Obstacle(r, o, index++);
  GameObject& finish = Empty("Finish Line", &r, Vec3(0.0f, kDipGroundY, spec.finishZ));
  FinishGate(r, finish);
  base.FinishLine = Ref<GameObject>(finish);

  const Vec3 standAt(0.0f, kDipGroundY, spec.finishZ + 3.6f);
  // Pairs of radius and height. The outline starts and ends at radius 0, which closes the stand at
  // the bottom and the top.
  const std::vector<Vec2> plinth = {{0.0f, 0.0f},  {0.62f, 0.0f},  {0.62f, 0.08f}, {0.5f, 0.14f},
                                    {0.46f, 0.5f}, {0.58f, 0.56f}, {0.58f, 0.62f}, {0.0f, 0.62f}};
  Piece("Candle Stand", &r, meshes::Lathe(plinth, 32, true),
        Lit(Color(0.99f, 0.93f, 0.86f, 1), 0.55f), standAt);
  GameObject& spot = Empty("Candle Pos", &r, standAt + Vec3(0.0f, 0.9f, 0.0f));
  base.CandlePos.emplace_back(spot);
  GameObject& look = Empty("Candle Look", &r, standAt + Vec3(0.0f, 1.9f, 0.0f));
  GameObject& view = Empty("End Level Camera", &r, standAt + Vec3(3.4f, 3.0f, -4.2f));
  auto& cam = view.AddComponent<VirtualCamera>();
  // Above the follow camera's 10, so this view outranks it once activated; it is switched off
  // below until then.
  cam.priority = 30;
  cam.lens.fieldOfView = 38.0f;
  cam.lookAt = Ref<GameObject>(look);
  view.SetActive(false);
  base.EndLevelCameraPos = Ref<GameObject>(view);
}

}  // namespace

const Template& DipShellTemplate() {
  static const Template shell("Dip Shell", [](GameObject& root) {
    const std::vector<Vec2> cup = {{0.0f, 0.0f},  {0.3f, 0.02f}, {0.46f, 0.09f}, {0.5f, 0.22f},
                                   {0.5f, 0.97f}, {0.47f, 1.0f}, {0.0f, 1.0f}};
    // Static inside the builder, so the shells share one mesh however many are made.
    static const std::shared_ptr<Mesh> mesh = meshes::Lathe(cup, 32, true);
    root.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    root.AddComponent<MeshRenderer>().SetSharedMaterial(course_art::Wax(Color::white(), 0.45f));
    auto& capsule = root.AddComponent<CapsuleCollider>();
    // Matches the widest radius of the cup profile; keep the two equal.
    capsule.radius = 0.5f;
    capsule.SetEnabled(false);  // gives the shell's radius; the candle is not a physics body
  });
  return shell;
}

const Template& MakeDipCourse(const DipCourseSpec& spec) {
  // A deque keeps references to its elements valid when more are added at the end, and DipCourses
  // stores their addresses; a vector could move them. Each call adds another template, even for a
  // spec seen before. The lambda copies the spec because building may happen after the caller's is
  // gone.
  static std::deque<Template> made;
  return made.emplace_back(spec.name, [spec](GameObject& root) { BuildCourse(root, spec); });
}

const std::vector<DipCourseSpec>& DipCourseSpecs() {
  // Pools 2.4-2.8 long with at least 2.4 of floor between them; obstacles sit in the middle
  // of a gap, where a careful player has already lifted the candle.
  static const std::vector<DipCourseSpec> specs = [] {
    std::vector<DipCourseSpec> list;
    // Colours repeat when there are fewer than pools. Neither zs nor colors may be empty, because
    // of the modulo and zs.back(). The finish lies 6 past the centre of the last pool: 26 for the
    // first course.
    const auto course = [&list](std::string name, std::vector<float> zs, std::vector<int> colors,
                                std::vector<float> obstacles, std::vector<int> gradient) {
      DipCourseSpec s;
      s.name = std::move(name);
      for (std::size_t i = 0; i < zs.size(); ++i) {
        s.pools.push_back(DipPoolSpec{zs[i], 2.6f, colors[i % colors.size()], true});
      }
      s.obstacles = std::move(obstacles);
      s.gradient = std::move(gradient);
      s.finishZ = zs.back() + 6.0f;
      list.push_back(std::move(s));
    };
    course("Dip Course 1", {8.0f, 14.0f, 20.0f}, {0, 1, 2}, {}, {3, 0});
    // The obstacle at 16.25 is halfway between the pool centres at 13.5 and 19.
    course("Dip Course 2", {8.0f, 13.5f, 19.0f, 24.5f}, {4, 0, 5, 1}, {16.25f}, {7, 2});
    course("Dip Course 3", {8.0f, 13.0f, 18.0f, 24.0f, 29.0f}, {2, 3, 6, 1, 5}, {10.5f, 21.0f},
           {0, 3, 5});
    course("Dip Course 4", {8.0f, 13.0f, 18.0f, 23.0f, 28.0f, 33.0f}, {1, 4, 2, 0, 3, 7},
           {15.5f, 25.5f}, {4, 2});
    course("Dip Course 5", {8.0f, 12.8f, 17.6f, 22.4f, 27.2f, 32.0f, 36.8f}, {5, 0, 7, 2, 6, 4, 1},
           {10.4f, 20.0f, 29.6f}, {5, 0, 2});
    return list;
  }();
  return specs;
}

// Keeps the order of the specs, so an index here is also the index into DipCourseSpecs.
const std::vector<const Template*>& DipCourses() {
  static const std::vector<const Template*> courses = [] {
    std::vector<const Template*> list;
    for (const DipCourseSpec& spec : DipCourseSpecs()) list.push_back(&MakeDipCourse(spec));
    return list;
  }();
  return courses;
}

}  // namespace cw
