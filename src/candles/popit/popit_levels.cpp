/*
 * Builds the object trees of the pop-it levels and of their manager as templates. BuildLevel puts
 * a PopItPlayer on the root first, then hands it to the builders, which hang their objects under
 * that root and store references to them in the player. The toy and the wax are made from the same
 * outline and meet at one shared pose, so their transforms have to be changed together. Meshes
 * that depend only on the toy type or a colour, and the templates themselves, sit in
 * function-local statics: they are made on first use and shared by later builds.
 */
#include "candles/popit/popit_levels.h"

#include <array>
#include <map>
#include <string>

#include "candles/popit/form.h"
#include "candles/popit/pop_it_player.h"
#include "candles/popit/popit_game_script.h"
#include "candles/popit/popit_mesh_deformer_to_object.h"
#include "candles/popit/popit_shapes.h"
#include "candles/popit/sub_mesh_deformer.h"
#include "common/confetti_burst.h"
#include "common/scene_kit.h"
#include "platform/camrig/camrig.h"
#include "platform/fx/effects.h"
#include "platform/fx/paint.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "waxmold/wax_level_parts.h"
#include "waxmold/wax_props.h"

namespace cw::content {
namespace {

using Step = PourWaxBase::sandStep;

// The toy lying on its bubbles: outline x to world -x, outline y to world +z, the open side
// (+Z) up.
Quat Lying() {
  // The columns are the images of the x, y and z axes. X is negated to keep the determinant at +1:
  // sending y to z and z to y alone would be a mirror, which no quaternion can hold.
  return glm::quat_cast(glm::mat3(Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 1, 0)));
}
// The candle standing, its wax face (+Z) towards the camera.
Quat Standing() {
  return glm::quat_cast(glm::mat3(Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, -1)));
}
// The toy held up, bubbles towards the camera, leaning back a little.
Quat Shown() {
  return glm::quat_cast(glm::mat3(Vec3(1, 0, 0), Vec3(0, 0.97f, 0.24f), Vec3(0, -0.24f, 0.97f)));
}

// Both the mold's SandPos and the wax cavity use this point with the Lying rotation. The wax takes
// its decoration spots from bubble positions in the toy's space, so moving only one of the two
// would shift those spots off the bubbles.
constexpr Vec3 kSandPos{0.0f, 0.3f, 0.0f};

GameObject& Pose(const std::string& name, Transform& parent, Vec3 position, Quat rotation) {
  GameObject& go = GameObject::Create(name, &parent);
  go.transform().SetPositionAndRotation(position, rotation);
  return go;
}

GameObject& VCam(const std::string& name, Transform& parent, Vec3 position, Vec3 lookAt,
                 int priority) {
  // The identity rotation is only a placeholder, since LookAt replaces it on the next line.
  GameObject& go = Pose(name, parent, position, glm::identity<Quat>());
  go.transform().LookAt(lookAt);
  auto& cam = go.AddComponent<VirtualCamera>();
  cam.priority = priority;
  cam.lens.fieldOfView = 50.0f;
  return go;
}

std::shared_ptr<Mesh> Cached(std::map<PopitType, std::shared_ptr<Mesh>>& cache, PopitType type,
                             std::shared_ptr<Mesh> (*make)(PopitType)) {
  // Indexing inserts an empty pointer for a type not seen before, and the reference lets the next
  // line fill that same entry. Later builds of the type get the same mesh object, so a change made
  // to it in place would show in all of them.
  auto& m = cache[type];
  if (!m) m = make(type);
  return m;
}

const Template& PopParticle() {
  static const Template puff("PopitPuff", [](GameObject& root) {
    auto& ps = root.AddComponent<ParticleSystem>();
    ps.main.duration = 0.3f;
    ps.main.looping = false;
    ps.main.playOnAwake = false;
    ps.main.startLifetime = {0.35f, 0.55f};
    ps.main.startSpeed = {1.2f, 2.2f};
    ps.main.startSize = {0.06f, 0.12f};
    ps.main.startColor = {Color(1.0f, 1.0f, 1.0f, 0.9f), Color(1.0f, 0.9f, 0.95f, 0.9f)};
    ps.main.gravityModifier = 0.6f;
    ps.main.simulationSpace = ParticleSimulationSpace::World;
    // With no steady rate, the puff comes from the burst at time 0 alone, and it has to be played
    // explicitly because playOnAwake is off.
    ps.emission.rateOverTime = 0.0f;
    ps.emission.bursts = {{0.0f, 10, 1, 0.1f}};
    ps.shape.shapeType = ParticleShapeType::Sphere;
    ps.shape.radius = 0.1f;
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.end = Color(1.0f, 1.0f, 1.0f, 0.0f);
    RoundParticles(root);
  });
  return puff;
}

// The toy: plate and rim, and the bubbles under their deformer.
void BuildToy(GameObject& mold, PopItPlayer& player, PopitType type) {
  static std::map<PopitType, std::shared_ptr<Mesh>> plates, rims;
  const std::shared_ptr<Material> toy = LitMaterial(Color::white(), 0.55f);
  GameObject& plate = GameObject::Create("Plate", &mold.transform());
  // The plate's origin lies at z -0.27: the cavity's half depth of 0.22 plus half the plate's own
  // thickness of 0.1. The bubbles start another 0.05 further out, at -0.32.
  plate.transform().SetLocalPosition({0.0f, 0.0f, -kPopitHalfDepth - 0.05f});
  AddLook(plate, Cached(plates, type, &PopitPlateMesh), toy);
  GameObject& rim = GameObject::Create("Rim", &mold.transform());
  AddLook(rim, Cached(rims, type, &PopitRimMesh), toy);
  // Bubbles stand out of the plate's outer face; their body faces -Z of the toy.
  GameObject& body = GameObject::Create("Bubbles", &mold.transform());
  body.transform().SetLocalPosition({0.0f, 0.0f, -kPopitHalfDepth - 0.1f});
  // The half turn about Y makes the body's +Z the toy's -Z, so domes built to rise along +Z point
  // outwards. It also reverses x, which the bubble positions below make up for.
  body.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  // Seen through the plate's holes from behind too, so drawn on both sides.
  auto bubbleLook = LitMaterial(Color::white(), 0.55f);
  bubbleLook->SetCullMode(CullMode::Off);
  // This mesh stays empty until SubMeshDeformer::CombineMesh replaces it with the merged bubbles.
  AddLook(body, Mesh::Create("Popit Bubbles"), bubbleLook);
  static std::map<int, std::shared_ptr<Mesh>> domes;
  const std::vector<Vec2> bubbles = PopitBubbles(type);
  for (std::size_t i = 0; i < bubbles.size(); ++i) {
    const Vec2 b = bubbles[i];
    const Color c = PopitRainbow(type, b.y);
    // Packs the colour into one integer, eight bits a channel, so bubbles of one rainbow row share
    // a dome across all toys. The first row (1, 0.62, 0.72) gives 255, 158 and 183, hence 255 *
    // 65536 + 158 * 256 + 183 = 16752311.
    const int key = static_cast<int>(c.r * 255) * 65536 + static_cast<int>(c.g * 255) * 256 +
                    static_cast<int>(c.b * 255);
    auto& dome = domes[key];
    if (!dome) dome = PopitBubbleMesh(c);
    GameObject& bubble = GameObject::Create("Bubble " + std::to_string(i + 1), &body.transform());
    // X is negated against the body's half turn: a bubble at outline x 0.5 gets local x -0.5 and
    // ends at 0.5 in the toy again, right over its hole in the plate.
    bubble.transform().SetLocalPosition({-b.x, b.y, 0.0f});
    AddLook(bubble, dome, toy);
    auto& sphere = bubble.AddComponent<SphereCollider>();
    // A touch area of about 0.2 is slightly larger than the dome, yet neighbours 0.47 apart in a
    // row still do not overlap.
    sphere.radius = kBubbleRadius * 1.05f;
    sphere.center = Vec3(0.0f, 0.0f, kBubbleHeight * 0.5f);
    // The spheres stay triggers until SubMeshDeformer::SetColliders opens the toy for popping.
    sphere.isTrigger = true;
    bubble.AddComponent<Form>();
  }
  // The deformer goes on the body, the parent of the bubbles, because it gathers the Forms beneath
  // itself and merges their meshes into its own space.
  auto& deformer = body.AddComponent<SubMeshDeformer>();
  deformer.animDuration = 0.22f;
  deformer.animCurve = AnimationCurve({{0.0f, 0.0f}, {0.6f, 1.08f}, {1.0f, 1.0f}});
  player.subMeshDeformer = Ref<SubMeshDeformer>(deformer);
}

void BuildMold(GameObject& root, PopItPlayer& player, PopitType type) {
  // The poses hang under their own object and not under the mold, so they stay put while the mold
  // travels between them.
  GameObject& poses = GameObject::Create("Mold Poses", &root.transform());
  player.StartPos =
      Ref<GameObject>(Pose("StartPos", poses.transform(), {0.0f, 7.0f, 3.0f}, Lying()));
  player.Display =
      Ref<GameObject>(Pose("Display", poses.transform(), {0.0f, 2.2f, -1.2f}, Shown()));
  player.SandPos = Ref<GameObject>(Pose("SandPos", poses.transform(), kSandPos, Lying()));
  player.EndPosAfterMold =
      Ref<GameObject>(Pose("EndPosAfterMold", poses.transform(), {7.5f, 2.2f, 1.0f}, Shown()));
  // The mold begins exactly at StartPos, so the two sets of numbers have to stay equal.
  GameObject& mold = Pose("Mold", root.transform(), {0.0f, 7.0f, 3.0f}, Lying());
  player.Mold = Ref<GameObject>(mold);
  BuildToy(mold, player, type);
}

void BuildCavity(GameObject& root, PopItPlayer& player, PopitType type) {
  static std::map<PopitType, std::shared_ptr<Mesh>> cavities;
  GameObject& holder = GameObject::Create("Cavities", &root.transform());
  player.MeshDeformersHolder = Ref<GameObject>(holder);
  GameObject& wicks = GameObject::Create("Wicks", &root.transform());
  player.WicksHolder = Ref<GameObject>(wicks);
  // The depth in the tree matters. The deformer looks for Forms under its third ancestor, which is
  // the object the level root is built under; without such an object it makes no bubble spots.
  GameObject& cavity = Pose("Cavity 1", holder.transform(), kSandPos, Lying());
  auto wax = Material::Create("Wax");
  wax->SetColor(Color(1.0f, 0.98f, 0.95f, 1.0f));
  AddLook(cavity, Cached(cavities, type, &PopitCavityMesh), wax);
  cavity.AddComponent<MeshCollider>();
  cavity.AddComponent<PaintableSurface>();
  auto& deformer = cavity.AddComponent<PopitMeshDeformerToObject>();
  deformer.radius = 0.42f;
  deformer.strength = 6.0f;
  deformer.distanceBetweenPoints = 0.22f;
  deformer.AutoCompleteDistance = 0.12f;
  GameObject& fires = GameObject::Create("FirePosHolder", &cavity.transform());
  deformer.FirePosHolder = Ref<GameObject>(fires);
  // The wick on the wax face, a little above the toy's middle, pointing to its top.
  const Silhouette outline = PopitOutline(type);
  // The height is 55% of the way up the outline: a toy reaching from -1.5 to 1.5 gets y 0.15.
  const float y = outline.min().y + (outline.max().y - outline.min().y) * 0.55f;
  // The added 0.02 is along world y, which is the cavity's +Z while it lies. With the level root
  // at the origin the wick starts at height 0.3 + 0.22 + 0.02 = 0.54.
  const Vec3 spot =
      cavity.transform().TransformPoint(Vec3(0.0f, y, kPopitHalfDepth)) + Vec3(0.0f, 0.02f, 0.0f);
  BuildWick(wicks.transform(), cavity, fires.transform(), spot, 1, 1, spot.y + 0.33f);
  // Standing for the lighting: the bottom of the toy on the table.
  const Vec3 standing(0.0f, 0.35f - outline.min().y, -0.8f);
  GameObject& display = Pose("Display 1", root.transform(), standing, Standing());
  // One object serves as both the display position and the candle position, so moving it moves
  // both.
  player.PosForDisplayTheCandle.emplace_back(display);
  player.CandlePos.emplace_back(display);
}

void BuildLevel(GameObject& root, PopitType type) {
  auto& player = root.AddComponent<PopItPlayer>();
  player.type = type;
  player.sandSteps = {Step::Init,        Step::PourWax,          Step::PutTheWick,
                      Step::Decorations, Step::WaxCooling,       Step::StepBeforeSetOnFire,
                      Step::ChooseStand, Step::SetTheWickOnFire, Step::Fire};
  player.particleTemplate = &PopParticle();
  player.particlePositionOffset = Vec3(0.0f, 0.0f, -0.25f);
  VCam("Cam Pour", root.transform(), {0.0f, 7.4f, -7.4f}, {0.0f, -0.6f, 0.6f}, 10);
  BuildCavity(root, player, type);
  BuildMold(root, player, type);
  BuildBottle(root, player);
  BuildDecorations(root, player);
  // The popped candle is shown on a stand of the player's choice.
  BuildLightingRig(root, player, true);
}

std::array<Template, kPopitTypeCount> MakeLevels() {
  auto make = [](int i) {
    const auto type = static_cast<PopitType>(i);
    // The type is captured by value because the builder lambda outlives this call.
    return Template("PopitLevel" + std::string(ToString(type)),
                    [type](GameObject& root) { BuildLevel(root, type); });
  };
  // The position in this list is the enum value that Index looks up, so the entries must stay in
  // enum order and match kPopitTypeCount.
  return {make(0), make(1), make(2), make(3), make(4), make(5), make(6), make(7), make(8)};
}

const std::array<Template, kPopitTypeCount>& Levels() {
  // The array lives until the program ends, so the references and pointers handed out below stay
  // valid.
  static const std::array<Template, kPopitTypeCount> levels = MakeLevels();
  return levels;
}

std::size_t Index(PopitType type) {
  // A value outside the enum's range, such as -1 or kPopitTypeCount itself, selects the first
  // level and never reads past the array.
  const int i = static_cast<int>(type);
  return static_cast<std::size_t>(i >= 0 && i < kPopitTypeCount ? i : 0);
}

void BuildManager(GameObject& root) {
  auto& script = root.AddComponent<PopitGameScript>();
  for (int i = 0; i < kPopitTypeCount; ++i) {
    const auto type = static_cast<PopitType>(i);
    script.popitLevels.push_back({type, &PopitLevel(type)});
  }
  GameObject& cam =
      VCam("Cam First", root.transform(), {0.0f, 4.0f, -9.0f}, {0.0f, 1.6f, 0.0f}, 15);
  // The camera is created inactive, with priority 15 against the 10 of the level's pour camera.
  cam.SetActive(false);
  script.camFirstPosition = Ref<GameObject>(cam);
  // The workshop the level stands in: the work table and the wall behind it.
  GameObject& room = GameObject::Create("Workshop", &root.transform());
  GameObject& table = GameObject::Create("Work Table", &room.transform());
  table.transform().SetPosition({0.0f, -0.7f, 2.0f});
  AddLook(table, meshes::Box({26.0f, 0.6f, 22.0f}),
          LitMaterial(Color(0.98f, 0.72f, 0.6f, 1), 0.2f));
  GameObject& wall = GameObject::Create("Back Wall", &room.transform());
  wall.transform().SetPosition({0.0f, 4.0f, 9.0f});
  AddLook(wall, meshes::Box({30.0f, 12.0f, 0.4f}),
          LitMaterial(Color(0.98f, 0.85f, 0.76f, 1), 0.1f));
}

}  // namespace

const Template& PopitLevel(PopitType type) {
  return Levels()[Index(type)];
}

std::vector<const Template*> PopitLevelTemplates() {
  std::vector<const Template*> out;
  for (const Template& t : Levels()) out.push_back(&t);
  return out;
}

const Template& PopitManager() {
  static const Template manager("PopitManager", [](GameObject& root) { BuildManager(root); });
  return manager;
}

}  // namespace cw::content
