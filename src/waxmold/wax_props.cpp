/*
 * Builds the wax level's props from generated meshes and plain materials, and wires them to the
 * scripts that drive them. Builders that take a GameObject hang named children under it, and those
 * that also receive a script or manager store references to the finished parts there. Decoration
 * pieces, lighters, the wick flame and the stands are instead handed out as templates held in
 * function statics, so the pointers stay valid until the program ends. The lighter templates and
 * the lighter bar options read one table, which keeps their order and flame colours in step.
 */
#include "waxmold/wax_props.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/candle_flame.h"
#include "common/scene_kit.h"
#include "common/stand_kinds.h"
#include "platform/fx/paint.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "waxmold/bottle_wax_script.h"
#include "waxmold/fire.h"
#include "waxmold/hot_wax_script.h"
#include "waxmold/lighter_script.h"
#include "waxmold/sand_decoration_manager.h"
#include "waxmold/sand_decoration_part.h"
#include "waxmold/wax_meshes.h"

namespace cw::content {
namespace {

// Position and angles are set as local values after parenting, so a part's numbers are relative to
// its parent and follow it when the parent moves or turns.
GameObject& Child(const std::string& name, GameObject& parent, Vec3 local,
                  Vec3 euler = Vec3(0.0f)) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  go.transform().SetLocalPosition(local);
  go.transform().SetLocalEulerAngles(euler);
  return go;
}

// The bevel is a fixed 40% of the depth, so thin pieces keep proportionally rounded edges: a star
// 0.06 deep gets a bevel of 0.024.
std::shared_ptr<Mesh> Flat(const Silhouette& s, float depth) {
  auto m = meshes::Extrude(s, depth, depth * 0.4f, 2, 32);
  return m;
}

}  // namespace

// The texture is drawn once, on the first call, and then shared by every caller, so changing its
// pixels would change all the particles that use it.
std::shared_ptr<Texture2D> SoftDotTexture() {
  static const std::shared_ptr<Texture2D> dot = [] {
    constexpr int kSize = 32;
    auto t = std::make_shared<Texture2D>(kSize, kSize, Color(1, 1, 1, 0));
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Takes the pixel's centre and maps it to -1..1, so the dot is symmetric: x = 0 gives
        // -0.969 and x = 31 gives 0.969.
        const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
        const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Alpha stays at 1 up to d = 2/3 and falls to 0 at d = 1; d = 0.8 gives 0.6. Corners reach
        // d of about 1.37, where the clamp keeps alpha from going negative. The colour is white
        // even where alpha is 0, so filtering brings no dark fringe to the edge.
        t->SetPixel(x, y, Color(1, 1, 1, std::clamp((1.0f - d) * 3.0f, 0.0f, 1.0f)));
      }
    }
    t->name = "Soft Dot";
    t->Apply();
    return t;
  }();
  return dot;
}

// Does nothing when the object has no ParticleSystemRenderer, so call it after that component has
// been added.
void RoundParticles(GameObject& system) {
  if (auto* r = system.GetComponent<ParticleSystemRenderer>())
    r->material()->SetMainTexture(SoftDotTexture());
}

// The wick lies along local Z. The cord's quarter turn about X brings the cylinder's Y axis onto
// Z, and its 0.85 length ends at +-0.425, which is why the dark tip and the metal tab sit at
// +-0.42. The tab is not turned, so its disc lies flat in XZ.
void BuildWickLook(GameObject& wick) {
  GameObject& cord = Child("Cord", wick, Vec3(0.0f), {90.0f, 0.0f, 0.0f});
  AddLook(cord, meshes::Cylinder(0.035f, 0.85f, 10),
          LitMaterial(Color(0.97f, 0.95f, 0.9f, 1), 0.2f));
  GameObject& tip = Child("Tip", wick, {0.0f, 0.0f, 0.42f});
  AddLook(tip, meshes::Sphere(0.05f, 10, 8), LitMaterial(Color(0.15f, 0.12f, 0.1f, 1), 0.1f));
  GameObject& tab = Child("Tab", wick, {0.0f, 0.0f, -0.42f});
  AddLook(tab, meshes::Cylinder(0.1f, 0.03f, 16), LitMaterial(Color(0.75f, 0.76f, 0.8f, 1), 0.9f));
}

// Adds a MeshFilter and no renderer: the object carries the normal as data. The three corners lie
// in XZ whatever the normal is, so the direction has to be read from the stored normals and not
// worked out from the positions.
void AddPlaneNormal(GameObject& object, Vec3 normal) {
  auto mesh = Mesh::Create("Plane Normal");
  mesh->SetVertices({Vec3(0.0f), Vec3(0.01f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 0.01f)});
  mesh->SetNormals({normal, normal, normal});
  object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
}

std::shared_ptr<Mesh> TrayMesh(float size) {
  // Half the outer width. The walls are 0.25 thick and centred 0.125 inside it, so the clear
  // opening is exactly `size`: for size 6, h is 3.25 and each wall runs from 3 to 3.25.
  const float h = size * 0.5f + 0.25f;
  std::vector<CombineInstance> parts;
  // The walls go from the floor (its underside at -1.25) to 0.5 above the tray's origin, so the
  // tray is one deep box: the imprint of a mold goes almost down to its floor.
  constexpr float kWallHeight = 1.75f;
  // Comes to -0.375; half the height, 0.875, to either side gives the top at 0.5 and the underside
  // at -1.25.
  constexpr float kWallCentre = 0.5f - kWallHeight * 0.5f;
  // Both pairs of walls run the full outer width and overlap in the corners, so no corner is left
  // open.
  auto side = meshes::Box({size + 0.5f, kWallHeight, 0.25f});
  auto end = meshes::Box({0.25f, kWallHeight, size + 0.5f});
  parts.push_back({side, glm::translate(Mat4(1.0f), Vec3(0.0f, kWallCentre, h - 0.125f))});
  parts.push_back({side, glm::translate(Mat4(1.0f), Vec3(0.0f, kWallCentre, -h + 0.125f))});
  parts.push_back({end, glm::translate(Mat4(1.0f), Vec3(h - 0.125f, kWallCentre, 0.0f))});
  parts.push_back({end, glm::translate(Mat4(1.0f), Vec3(-h + 0.125f, kWallCentre, 0.0f))});
  // Centred at -1.2 and 0.1 thick, the floor shares the walls' underside at -1.25 and has its
  // upper face at -1.15. Change it together with kWallHeight.
  parts.push_back({meshes::Box({size + 0.5f, 0.1f, size + 0.5f}),
                   glm::translate(Mat4(1.0f), Vec3(0.0f, -1.2f, 0.0f))});
  return Mesh::Combine(parts);
}

// Builds body, wax filling, cap and stream under one shifted child and gives the script its
// references to the wax, the particles and the painter. The stream's +1.95 cancels the shift of
// -1.95, so the nozzle stays at the origin of `bottleModel`; change both numbers together.
void BuildBottleLook(GameObject& bottleModel, BottleWaxScript& script) {
  bottleModel.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  // The bottle turns about its nozzle, so the stream stays where the finger steers it.
  GameObject& model = Child("Shape", bottleModel, {0.0f, -1.95f, 0.0f});
  GameObject& body = Child("Body", model, Vec3(0.0f));
  // The bottle mesh carries the squeeze as a blend shape, so it goes into a skinned renderer and
  // not through AddLook like the rigid parts.
  auto& skinned = body.AddComponent<SkinnedMeshRenderer>();
  skinned.SetSharedMesh(BottleMesh());
  auto plastic = LitMaterial(Color(0.95f, 0.97f, 1.0f, 0.45f), 0.9f, RenderMode::Transparent);
  skinned.SetSharedMaterial(plastic);
  GameObject& wax = Child("Wax", model, {0.0f, 0.05f, 0.0f});
  // Slightly narrower than the body, 0.4 to 0.41 against 0.46 at the widest, and raised by 0.05,
  // so at rest the wax stays inside the clear wall. Its top ends at 0.85, below the shoulder that
  // starts at 1.0.
  const std::vector<Vec2> inside = {{0.0f, 0.0f}, {0.4f, 0.0f}, {0.41f, 0.8f}, {0.0f, 0.8f}};
  AddLook(wax, meshes::Lathe(inside, 24, true), LitMaterial(Color::white(), 0.6f));
  script.Wax = Ref<GameObject>(wax);
  GameObject& cap = Child("Cap", model, {0.0f, 1.62f, 0.0f});
  AddLook(cap, meshes::Cylinder(0.17f, 0.12f, 16), LitMaterial(Color(0.95f, 0.4f, 0.45f, 1), 0.6f));
  GameObject& stream = Child("Stream", model, {0.0f, 1.95f, 0.0f});
  auto& ps = stream.AddComponent<ParticleSystem>();
  ps.main.looping = true;
  // The stream is silent until something plays it; looping then keeps it running until it is
  // stopped.
  ps.main.playOnAwake = false;
  ps.main.startLifetime = 1.4f;
  ps.main.startSpeed = {2.5f, 3.0f};
  ps.main.startSize = {0.1f, 0.16f};
  ps.main.gravityModifier = 0.6f;
  // In world space, drops already poured keep falling where they are when the bottle moves on,
  // instead of being dragged along with it.
  ps.main.simulationSpace = ParticleSimulationSpace::World;
  // At 90 particles a second living 1.4 seconds, about 126 are alive at once, so the cap leaves
  // room. Raising the rate or the lifetime must keep their product under 300, or emission will be
  // held back.
  ps.main.maxParticles = 300;
  ps.emission.rateOverTime = 90.0f;
  ps.shape.shapeType = ParticleShapeType::Cone;
  ps.shape.angle = 2.0f;
  ps.shape.radius = 0.04f;
  ps.collision.enabled = true;
  // A drop ends at its first hit, so it neither bounces nor piles up.
  ps.collision.mode = ParticleCollisionMode::Kill;
  auto& renderer = stream.AddComponent<ParticleSystemRenderer>();
  renderer.SetRenderMode(ParticleRenderMode::Alpha);
  // Has to follow the renderer's creation above, since RoundParticles looks that component up.
  RoundParticles(stream);
  auto& painter = stream.AddComponent<SpherePainter>();
  painter.SetRadius(0.55f);
  painter.SetHardness(0.6f);
  stream.AddComponent<HotWaxScript>();
  script.waxParticles = Ref<ParticleSystem>(ps);
  script.paintSphere = Ref<SpherePainter>(painter);
}

// --- decorations ------------------------------------------------------------------------

Color DecorationColor(DecorationType type) {
  switch (type) {
    case DecorationType::Emojis:
      return {1.0f, 0.84f, 0.2f, 1};
    case DecorationType::Butterfly:
      return {0.45f, 0.7f, 1.0f, 1};
    case DecorationType::Flowers:
      return {1.0f, 0.5f, 0.7f, 1};
    case DecorationType::Gummy:
      return {0.95f, 0.3f, 0.3f, 1};
    case DecorationType::Stars:
      return {1.0f, 0.9f, 0.35f, 1};
  }
  // Reached only by a value outside the five cases. With no default label, compilers that check
  // switches over enums can point out a newly added kind.
  return Color::white();
}

namespace {

// Builds one piece under `root`. Variant 0 has the plain colour of its kind, any other is blended
// 45% towards violet: a star's (1, 0.9, 0.35) becomes about (0.82, 0.63, 0.64).
void PieceLook(GameObject& root, DecorationType type, int variant) {
  root.AddComponent<SandDecorationPart>();
  const Color tint = variant == 0 ? DecorationColor(type)
                                  : Lerp(DecorationColor(type), Color(0.6f, 0.3f, 1.0f, 1), 0.45f);
  // The silhouettes are drawn in XY; the quarter turn lays them in XZ, with their thickness along
  // Y.
  GameObject& look = Child("Look", root, Vec3(0.0f), {90.0f, 0.0f, 0.0f});
  switch (type) {
    case DecorationType::Stars:
      AddLook(look, Flat(Silhouette::Star(5, 0.17f, 0.08f), 0.06f), LitMaterial(tint, 0.8f));
      break;
    case DecorationType::Flowers: {
      Silhouette s;
      for (int i = 0; i < 5; ++i) {
        // 1.2566 is a fifth of a full turn in radians. Neighbouring petal centres are about 0.106
        // apart, less than two radii of 0.07, so the petals merge into one outline. They leave a
        // small gap in the middle, which the centre sphere covers.
        const float a = static_cast<float>(i) * 1.2566f;
        s.AddCircle(Vec2(std::cos(a), std::sin(a)) * 0.09f, 0.07f);
      }
      AddLook(look, Flat(s, 0.05f), LitMaterial(tint, 0.5f));
      GameObject& centre = Child("Centre", root, {0.0f, 0.03f, 0.0f});
      AddLook(centre, meshes::Sphere(0.055f, 12, 8),
              LitMaterial(Color(1.0f, 0.85f, 0.3f, 1), 0.6f));
      break;
    }
    case DecorationType::Butterfly: {
      Silhouette s;
      s.AddCircle({-0.09f, 0.05f}, 0.08f);
      s.AddCircle({0.09f, 0.05f}, 0.08f);
      s.AddCircle({-0.07f, -0.07f}, 0.055f);
      s.AddCircle({0.07f, -0.07f}, 0.055f);
      // The wing circles stop 0.01 and 0.015 short of the middle line; the capsule's radius of
      // 0.022 bridges that and joins both sides into one piece.
      s.AddCapsule({0.0f, -0.1f}, {0.0f, 0.1f}, 0.022f);
      AddLook(look, Flat(s, 0.04f), LitMaterial(tint, 0.6f));
      break;
    }
    case DecorationType::Gummy: {
      Silhouette s;
      s.AddRoundedRect({0.0f, -0.03f}, {0.17f, 0.2f}, 0.08f);
      s.AddCircle({0.0f, 0.11f}, 0.075f);
      s.AddCircle({-0.06f, 0.17f}, 0.03f);
      s.AddCircle({0.06f, 0.17f}, 0.03f);
      auto m = LitMaterial(Color(tint.r, tint.g, tint.b, 0.85f), 0.9f, RenderMode::Transparent);
      AddLook(look, Flat(s, 0.08f), m);
      break;
    }
    // Made of solids instead of a silhouette. Flattened to 0.45, the face sphere is about 0.059
    // high, and at the eyes its surface lies near 0.052, so eyes centred at 0.05 stand about half
    // out of it.
    case DecorationType::Emojis: {
      GameObject& face = Child("Face", root, Vec3(0.0f));
      face.transform().SetLocalScale({1.0f, 0.45f, 1.0f});
      AddLook(face, meshes::Sphere(0.13f, 16, 10), LitMaterial(Color(1.0f, 0.84f, 0.2f, 1), 0.7f));
      for (int e = -1; e <= 1; e += 2) {
        GameObject& eye = Child("Eye", root, {0.045f * static_cast<float>(e), 0.05f, 0.04f});
        AddLook(eye, meshes::Sphere(0.022f, 8, 6), LitMaterial(Color(0.2f, 0.12f, 0.1f, 1), 0.3f));
      }
      GameObject& smile = Child("Smile", root, {0.0f, 0.05f, -0.05f}, {0.0f, 90.0f, 0.0f});
      // Scale acts before the turn, so the stretched local Z ends up across the face along X, and
      // the 0.3 flattens the capsule's height.
      smile.transform().SetLocalScale({0.5f, 0.3f, 1.2f});
      AddLook(smile, meshes::Capsule(0.025f, 0.12f, 8),
              LitMaterial(Color(0.5f, 0.15f, 0.1f, 1), 0.3f));
      (void)look;
      break;
    }
  }
}

}  // namespace

// Returns the two variants of a kind, variant 0 first. The table is built once, so repeated calls
// give the same pointers. `type` indexes it directly and must be one of the declared kinds; a new
// kind needs its own row here.
std::vector<const Template*> DecorationPieces(DecorationType type) {
  static std::array<std::array<Template, 2>, kDecorationTypeCount> pieces = [] {
    auto make = [](int k, int v) {
      const auto t = static_cast<DecorationType>(k);
      // The lambda copies the kind and the variant, because it is run after `make` has returned.
      return Template(
          std::string("Decoration ") + std::string(DecorationTypeName(t)) + std::to_string(v),
          [t, v](GameObject& root) { PieceLook(root, t, v); });
    };
    return std::array<std::array<Template, 2>, kDecorationTypeCount>{{{make(0, 0), make(0, 1)},
                                                                      {make(1, 0), make(1, 1)},
                                                                      {make(2, 0), make(2, 1)},
                                                                      {make(3, 0), make(3, 1)},
                                                                      {make(4, 0), make(4, 1)}}};
  }();
  const int k = static_cast<int>(type);
  return {&pieces[static_cast<std::size_t>(k)][0], &pieces[static_cast<std::size_t>(k)][1]};
}

// Jar, cap and filling hang under `gfx`, while the mouth and the spawn points hang under the
// shaker itself, so hiding or moving the jar alone leaves them in place. Spawn points are
// appended, so a second call with the same manager would leave it with sixteen.
void BuildShakerLook(GameObject& shaker, SandDecorationManager& manager, DecorationType type) {
  GameObject& gfx = Child("Jar", shaker, Vec3(0.0f));
  const std::vector<Vec2> jar = {{0.0f, -0.45f}, {0.28f, -0.45f}, {0.3f, -0.4f}, {0.3f, 0.3f},
                                 {0.24f, 0.38f}, {0.24f, 0.45f},  {0.0f, 0.45f}};
  AddLook(gfx, meshes::Lathe(jar, 24, true),
          LitMaterial(Color(0.92f, 0.96f, 1.0f, 0.5f), 0.9f, RenderMode::Transparent));
  GameObject& cap = Child("Cap", gfx, {0.0f, 0.5f, 0.0f});
  AddLook(cap, meshes::Cylinder(0.26f, 0.1f, 24), LitMaterial(DecorationColor(type), 0.7f));
  GameObject& inside = Child("Filling", gfx, {0.0f, -0.2f, 0.0f});
  AddLook(inside, meshes::Cylinder(0.25f, 0.45f, 20), LitMaterial(DecorationColor(type), 0.4f));
  manager.gfx = Ref<GameObject>(gfx);
  GameObject& mouth = Child("Mouth", shaker, {0.0f, 0.6f, 0.0f});
  manager.raycastIndicator = Ref<GameObject>(mouth);
  for (int i = 0; i < 8; ++i) {
    // 0.785 is about an eighth of a turn, so the eight points form an even ring of radius 0.14. At
    // 0.62 they lie above the cap, whose top is at 0.55.
    const float a = static_cast<float>(i) * 0.785f;
    GameObject& spawn = Child("Spawn " + std::to_string(i), shaker,
                              {std::cos(a) * 0.14f, 0.62f, std::sin(a) * 0.14f});
    manager.spawnPositions.emplace_back(spawn);
  }
}

// --- lighters -----------------------------------------------------------------------------

namespace {

struct LighterKind {
  const char* name;
  Color body;
  Color flame;
  FireType fire;
};

// Entry i here is entry i of both LighterTemplates and WaxLighterOptions. The options loop picks
// up a new row by itself, but the templates name their indices by hand and have to be extended
// too.
constexpr std::array<LighterKind, 4> kLighters = {{
    {"Classic", {0.9f, 0.25f, 0.3f, 1}, {1.0f, 0.55f, 0.15f, 1}, FireType::Type1},
    {"Ocean", {0.2f, 0.5f, 0.95f, 1}, {0.35f, 0.65f, 1.0f, 1}, FireType::Type2},
    {"Jungle", {0.25f, 0.75f, 0.4f, 1}, {0.4f, 1.0f, 0.45f, 1}, FireType::Type3},
    {"Royal", {0.6f, 0.35f, 0.9f, 1}, {0.95f, 0.4f, 1.0f, 1}, FireType::Type4},
}};

// The rod reaches from -0.3 to 0.4 and the flame holder sits 0.05 above its end. The flame is
// created first and then adjusted, because AddCandleFlame supplies the particle system that the
// settings below change.
void BuildLighter(GameObject& root, const LighterKind& kind) {
  auto& script = root.AddComponent<LighterScript>();
  // A long candle lighter held upright: the flame comes out of the top of its rod.
  GameObject& body = Child("Body", root, {0.0f, -0.75f, 0.0f});
  AddLook(body, meshes::Capsule(0.16f, 1.0f, 16), LitMaterial(kind.body, 0.7f));
  GameObject& trigger = Child("Trigger", root, {0.0f, -0.55f, -0.16f});
  AddLook(trigger, meshes::Box({0.1f, 0.26f, 0.1f}),
          LitMaterial(Color(0.95f, 0.95f, 0.97f, 1), 0.6f));
  GameObject& rod = Child("Rod", root, {0.0f, 0.05f, 0.0f});
  AddLook(rod, meshes::Cylinder(0.055f, 0.7f, 12),
          LitMaterial(Color(0.8f, 0.82f, 0.86f, 1), 0.95f));
  GameObject& flameHolder = Child("Flame", root, {0.0f, 0.45f, 0.0f});
  auto& ps = AddCandleFlame(flameHolder);
  ps.main.startSize = {0.14f, 0.24f};
  ps.main.startSpeed = {0.5f, 0.8f};
  // Each flame ranges from its own colour to halfway towards pale yellow; Classic goes from (1,
  // 0.55, 0.15) to (1, 0.775, 0.475).
  ps.main.startColor = {kind.flame, Lerp(kind.flame, Color(1, 1, 0.8f, 1), 0.5f)};
  // A new lighter starts unlit; its flame burns once the particle system is played.
  ps.main.playOnAwake = false;
  flameHolder.AddComponent<Fire>().fireType = kind.fire;
  RoundParticles(flameHolder);
  if (auto* r = flameHolder.GetComponent<ParticleSystemRenderer>())
    r->SetRenderMode(ParticleRenderMode::Alpha);
  script.fireEffect = Ref<ParticleSystem>(ps);
  script.firePos = Ref<GameObject>(flameHolder);
  // The two poses differ only in an 18 degree lean about Z.
  script.IdleRot = Vec3(0.0f, 0.0f, 18.0f);
  script.FireRot = Vec3(0.0f, 0.0f, 0.0f);
}

}  // namespace

std::vector<const Template*> LighterTemplates() {
  static const std::array<Template, 4> templates = {
      Template("Lighter Classic", [](GameObject& r) { BuildLighter(r, kLighters[0]); }),
      Template("Lighter Ocean", [](GameObject& r) { BuildLighter(r, kLighters[1]); }),
      Template("Lighter Jungle", [](GameObject& r) { BuildLighter(r, kLighters[2]); }),
      Template("Lighter Royal", [](GameObject& r) { BuildLighter(r, kLighters[3]); }),
  };
  return {&templates[0], &templates[1], &templates[2], &templates[3]};
}

// Shows the flame's colour, not the body's, so the bar matches what the lighter burns with.
std::vector<WaxBarOption> WaxLighterOptions() {
  std::vector<WaxBarOption> out;
  for (const LighterKind& k : kLighters) out.push_back({k.name, k.flame, false});
  return out;
}

// One template made on the first call; callers may keep its address.
const Template& WickFlame() {
  static const Template flame("Wick Flame", [](GameObject& root) { BuildWickFlame(root); });
  return flame;
}

// --- stands -------------------------------------------------------------------------------
// The props of the stand bar's one list (common/stand_kinds.h): the shape and the colour the
// bar's icon shows.

std::vector<StandData> StandList() {
  // Filled once and never resized afterwards, which keeps the `&templates[i]` handed out below
  // valid.
  static const std::vector<Template> templates = [] {
    std::vector<Template> out;
    for (const StandKind& k : StandKinds()) {
      // The builder runs long after this loop, so it keeps a pointer to the list entry and not a
      // reference to a loop variable. StandKinds() must therefore return a list that outlives the
      // templates.
      const StandKind* kind = &k;
      out.emplace_back(std::string("Stand ") + k.name, [kind](GameObject& root) {
        GameObject& look = GameObject::Create("Look", &root.transform());
        AddLook(look, meshes::Lathe(StandProfile(kind->shape), 40, true),
                LitMaterial(kind->color, 0.75f));
        if (kind->shape == StandKind::Shape::Coaster) {
          // The white band round the coaster, as on its icon.
          GameObject& band = GameObject::Create("Band", &look.transform());
          band.transform().SetLocalPosition({0.0f, -0.14f, 0.0f});
          AddLook(band, meshes::Torus(1.32f, 0.05f, 40, 8),
                  LitMaterial(Color(1.0f, 1.0f, 1.0f, 1.0f), 0.8f));
        }
      });
    }
    return out;
  }();
  std::vector<StandData> out;
  for (std::size_t i = 0; i < templates.size(); ++i) {
    const StandKind& k = StandKinds()[i];
    // The bar locks stands by day and by ad; every stand it lets the player pick is shown.
    out.push_back({static_cast<StandType>(i + 1), &templates[i], k.name, k.color, 0});
  }
  return out;
}

}  // namespace cw::content
