/*
 * Builds the carving scene: a square candle in coloured layers, covered by four coats that curl
 * away as a knife comes down. The curl is computed in advance: Curled bends single points,
 * CoatPose makes a full set of vertices, and CarvingPeelMesh stores the stages as blend shapes.
 * CurlController turns one float into weights for those shapes, and each side's processor is given
 * that float to drive. BuildCarving puts the parts together with camera views, UI and game
 * manager, and runs when the registered scene is built.
 */
#include "content/bonus/carving_scene.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "bonus/bonus_autoplay.h"
#include "bonus/carving/carving_auto_player.h"
#include "bonus/carving/carving_candle.h"
#include "bonus/carving/carving_processor_mesh_renderer_item.h"
#include "bonus/carving/carving_processor_tap_guide_item.h"
#include "bonus/carving/carving_side_with_rotate_and_tool.h"
#include "bonus/carving/convert_mesh_in_the_end.h"
#include "bonus/carving/force_end_current_side_button_listener.h"
#include "bonus/carving/force_end_game.h"
#include "bonus/carving/rv_carving_game_manager.h"
#include "common/candle_flame.h"
#include "common/scene_kit.h"
#include "content/bonus/bonus_stage.h"
#include "content/bonus/bonus_ui.h"
#include "framework/camera/camera_controller.h"
#include "platform/anim/animator.h"
#include "platform/camrig/camrig.h"
#include "platform/core/scene.h"
#include "platform/mesh/mesh.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/render.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/tween/tween.h"
#include "services/uikit/ui_kit.h"

namespace cw::content {
namespace {

constexpr float kHalf = 0.5f;    // half the candle's width
constexpr float kCoat = 0.08f;   // the outer coat's thickness
constexpr float kFoot = 0.12f;   // the plate's top
constexpr float kHeight = 2.0f;  // of the candle body
constexpr int kRows = 48;        // rows of the coat along the height
// CarvingPeelMesh and CurlController must use the same count, since clip k addresses the mesh's
// shape k - 1 by index.
constexpr int kShapes = 8;       // curl stages of one side
constexpr float kCurlRadius = 0.16f;
// The controller's parameter and the carving item of each side are matched by this name, so both
// take it from here.
constexpr const char* kCarveParameter = "Carve";

// The dipped layers under the coat, bottom to top.
const Color kLayers[] = {{0.98f, 0.36f, 0.42f, 1}, {1.0f, 0.62f, 0.30f, 1},
                         {1.0f, 0.86f, 0.34f, 1},  {0.56f, 0.84f, 0.44f, 1},
                         {0.36f, 0.72f, 0.92f, 1}, {0.58f, 0.50f, 0.90f, 1},
                         {0.92f, 0.52f, 0.82f, 1}, {0.99f, 0.93f, 0.86f, 1}};
const Color kCoatColor(0.78f, 0.10f, 0.22f, 1);

// The coat's cross-section corners (x, depth under the surface: 0 outside, kCoat inside),
// each face with its own two vertices so the edges stay crisp.
struct Corner {
  float x, depth;
};
// Corners 0-1, 2-3, 4-5 and 6-7 are the outer, right, inner and left faces. CarvingPeelMesh relies
// on these pairs and on eight corners a row, so a change here needs new index arithmetic there.
constexpr Corner kRing[] = {{-kHalf, 0},    {kHalf, 0},      {kHalf, 0},      {kHalf, kCoat},
                            {kHalf, kCoat}, {-kHalf, kCoat}, {-kHalf, kCoat}, {-kHalf, 0}};

// A point of the coat with the knife at `knifeY`: below it the coat lies flat; above it,
// the coat rolls outward in a widening spiral, the length above the knife wound up.
Vec3 Curled(float x, float y, float depth, float knifeY) {
  const float front = -kHalf;  // the face's outer plane (z)
  if (y <= knifeY) return {x, y, front + depth};
  const float s = y - knifeY;
  // The length above the knife becomes an angle by dividing by the curl's middle radius, 0.16 +
  // 0.04 = 0.2. A point 0.2 above the knife turns by 1 radian; with the knife at the foot, the top
  // edge, 2.0 above, turns by 10, a little over one and a half turns.
  const float theta = s / (kCurlRadius + kCoat * 0.5f);
  const float rho = kCurlRadius + kCoat - depth + 0.012f * theta;
  const float centre = kCurlRadius + kCoat;  // outward from the inner face
  const float outward = centre - rho * std::cos(theta);
  return {x, knifeY + rho * std::sin(theta), front + kCoat - outward};
}

std::vector<Vec3> CoatPose(float knifeY) {
  std::vector<Vec3> v;
  v.reserve(static_cast<std::size_t>((kRows + 1) * 8));
  // Both ends are included, so 48 rows need 49 rings, or 392 vertices. The order is the same for
  // any knife height, which lets CarvingPeelMesh subtract poses vertex by vertex.
  for (int j = 0; j <= kRows; ++j) {
    const float y = kFoot + kHeight * static_cast<float>(j) / kRows;
    for (const Corner& c : kRing) v.push_back(Curled(c.x, y, c.depth, knifeY));
  }
  return v;
}

std::shared_ptr<Mesh> CurlMesh(const std::vector<Vec3>& pose, const std::vector<std::uint32_t>& t) {
  auto mesh = Mesh::Create();
  mesh->SetVertices(pose);
  mesh->SetTriangles(t);
  mesh->RecalculateNormals();
  return mesh;
}

}  // namespace

std::shared_ptr<Mesh> CarvingPeelMesh(int shapes) {
  std::vector<std::uint32_t> tris;
  for (int j = 0; j < kRows; ++j) {
    for (std::uint32_t f = 0; f < 4; ++f) {
      // Each quad joins a face's two corners in ring j to the same two in ring j + 1, eight
      // vertices on. For j = 1 and f = 2 that gives a = 12, b = 13, c = 20 and d = 21.
      const auto a = static_cast<std::uint32_t>(j * 8) + f * 2;
      const std::uint32_t b = a + 1, c = a + 8, d = a + 9;
      // Faces wound so the outside (towards -z and out of the sides) is the front.
      tris.insert(tris.end(), {a, c, b, b, c, d});
    }
  }
  // With the knife above the top edge every point takes Curled's flat branch, which gives the
  // uncut coat that the shapes are measured from.
  const std::vector<Vec3> flat = CoatPose(kFoot + kHeight + 1.0f);
  auto mesh = CurlMesh(flat, tris);
  const std::vector<Vec3> flatNormals = mesh->normals();
  for (int k = 1; k <= shapes; ++k) {
    // The knife height falls in equal steps: with 8 shapes, k = 1 puts it at 1.87 and k = 8 at
    // 0.12, the foot, where the whole coat is rolled up.
    const float knifeY = kFoot + kHeight * (1.0f - static_cast<float>(k) / shapes);
    const std::vector<Vec3> pose = CoatPose(knifeY);
    auto shaped = CurlMesh(pose, tris);
    std::vector<Vec3> dv(pose.size()), dn(pose.size());
    for (std::size_t i = 0; i < pose.size(); ++i) {
      // Shapes hold differences from the flat coat, so one shape at full weight gives exactly its
      // pose and all weights at zero give the flat coat. Normals get the same treatment, so the
      // shading follows the curl.
      dv[i] = pose[i] - flat[i];
      dn[i] = shaped->normals()[i] - flatNormals[i];
    }
    mesh->AddBlendShapeFrame("Curl" + std::to_string(k), std::move(dv), std::move(dn));
  }
  return mesh;
}

namespace {

// The coat's curl driven by one float: clip k holds shape k at full weight.
std::shared_ptr<const AnimatorController> CurlController() {
  std::vector<BlendChild> children;
  // Clip 0 leaves all shapes at zero, the flat coat, and the children sit at thresholds k / 8. A
  // value of 0.3125 lies halfway between clips 2 (0.25) and 3 (0.375), so shapes 2 and 3 get 50
  // each. Every clip writes every shape, zeros included, so a stage that has been passed fades out
  // again.
  for (int k = 0; k <= kShapes; ++k) {
    auto clip = AnimationClip::Create("Curl " + std::to_string(k), 1.0f, false);
    for (int s = 0; s < kShapes; ++s) {
      clip->SetBlendShapeWeight("", s,
                                AnimationCurve::Constant(0.0f, 1.0f, s + 1 == k ? 100.0f : 0.0f));
    }
    children.push_back({static_cast<float>(k) / kShapes, clip});
  }
  AnimatorControllerBuilder builder("Carving Curl");
  builder.Float(kCarveParameter, 0.0f);
  builder.BlendTree("Carve", kCarveParameter, std::move(children));
  return builder.Build();
}

void AddView(const std::string& code, Vec3 position, Vec3 lookAt, int priority) {
  GameObject& go = GameObject::Create("Cam " + code);
  go.transform().SetPosition(position);
  // LookAt works from the current position, so the position has to be set first.
  go.transform().LookAt(lookAt);
  auto& vc = go.AddComponent<VirtualCamera>();
  vc.lens.fieldOfView = 46.0f;
  vc.priority = priority;
  auto& controller = go.AddComponent<qel::camera::CameraController>();
  controller.useString = true;
  controller.cameraCodeAsString = code;
  controller.priority = priority;
}

GameObject& BuildCore(Transform& candle) {
  GameObject& core = GameObject::Create("Layers", &candle);
  const float inner = kHalf - kCoat;
  const int n = static_cast<int>(std::size(kLayers));
  // Eight slices of 0.25 fill the body's height, the first centred at 0.12 + 0.125 = 0.245. Their
  // sides lie where the inner face of the coat is, so they come into view as it peels.
  const float layer = kHeight / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    GameObject& slice = GameObject::Create("Layer " + std::to_string(i + 1), &core.transform());
    slice.transform().SetLocalPosition(
        {0.0f, kFoot + layer * (static_cast<float>(i) + 0.5f), 0.0f});
    AddLook(slice, meshes::Box(Vec3(inner * 2.0f, layer, inner * 2.0f)),
            WaxMaterial(kLayers[i], 0.4f));
  }
  // The top, the wick and the flame lit at the end.
  GameObject& wick = GameObject::Create("Wick", &candle);
  wick.transform().SetLocalPosition({0.0f, kFoot + kHeight + 0.07f, 0.0f});
  AddLook(wick, meshes::Cylinder(0.025f, 0.14f, 8), LitMaterial(Color(0.15f, 0.12f, 0.1f), 0.1f));
  return core;
}

GameObject& BuildKnife() {
  // The root has no mesh of its own: blade, edge and handle are children, so moving the root
  // carries the whole knife.
  GameObject& knife = GameObject::Create("Knife");
  GameObject& blade = GameObject::Create("Blade", &knife.transform());
  blade.transform().SetLocalPosition({0.1f, 0.0f, 0.0f});
  AddLook(blade, meshes::Box(Vec3(1.1f, 0.09f, 0.02f)),
          LitMaterial(Color(0.86f, 0.88f, 0.92f), 0.95f));
  GameObject& edge = GameObject::Create("Edge", &knife.transform());
  edge.transform().SetLocalPosition({0.1f, -0.05f, 0.0f});
  AddLook(edge, meshes::Box(Vec3(1.1f, 0.015f, 0.025f)), LitMaterial(Color(1, 1, 1), 1.0f));
  GameObject& handle = GameObject::Create("Handle", &knife.transform());
  handle.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1)));
  handle.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
  AddLook(handle, meshes::Capsule(0.07f, 0.7f, 16), LitMaterial(Color(0.52f, 0.33f, 0.2f), 0.3f));
  return knife;
}

// Four thin bars round the front face.
std::shared_ptr<Mesh> SideFrameMesh() {
  constexpr float w = 0.035f;
  const float h = kHeight * 0.5f;
  std::vector<CombineInstance> parts;
  // The cross bars are longer by one bar width, so they fill the corners where they meet the
  // uprights. The frame is centred on its origin and has to be placed at the body's mid-height.
  auto across = meshes::Box(Vec3(kHalf * 2.0f + w, w, 0.004f));
  auto along = meshes::Box(Vec3(w, kHeight + w, 0.004f));
  parts.push_back({across, glm::translate(Mat4(1.0f), Vec3(0.0f, h, 0.0f)), -1});
  parts.push_back({across, glm::translate(Mat4(1.0f), Vec3(0.0f, -h, 0.0f)), -1});
  parts.push_back({along, glm::translate(Mat4(1.0f), Vec3(kHalf, 0.0f, 0.0f)), -1});
  parts.push_back({along, glm::translate(Mat4(1.0f), Vec3(-kHalf, 0.0f, 0.0f)), -1});
  return Mesh::Combine(parts);
}

GameObject& Point(const char* name, Vec3 p) {
  GameObject& o = GameObject::Create(name);
  o.transform().SetPosition(p);
  return o;
}

GameObject& BuildHand(Transform& canvas) {
  using namespace uikit;
  RectTransform& hand =
      Box("Hold Guide", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 150}, {150, -60});
  AddImage(hand, UiSprites::Circle(), Color(1, 1, 1, 0.55f));
  AddLabel(Fill("Hold", hand.transform()), "HOLD", 40, kInk, TextAnchor::MiddleCenter, true);
  // The pulse repeats without end, so it needs no restart when the guide is shown again.
  DOScale(hand.transform(), 1.15f, 0.45f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
  hand.gameObject().SetActive(false);
  return hand.gameObject();
}

void BuildCarving() {
  Camera& camera = BuildBonusRoom(Vec3(0.0f, 2.3f, -5.2f), Vec3(0.0f, 1.15f, 0.0f), 46.0f);
  camera.gameObject().AddComponent<CameraBrain>().SetDefaultBlendTime(1.0f);
  // The first view a step above the rest: a chosen view rises to 10 + the number of views.
  AddView("carving", {0.0f, 2.3f, -5.2f}, {0.0f, 1.15f, 0.0f}, 11);
  AddView("end", {1.6f, 2.9f, -3.6f}, {0.0f, 1.5f, 0.0f}, 10);
  BonusUi ui = BuildBonusUi("CARVE IT!", "HOLD TO CARVE\nLET GO TO REST THE KNIFE");

  GameObject& plate = GameObject::Create("Plate");
  plate.transform().SetPosition({0.0f, kFoot * 0.5f, 0.0f});
  AddLook(plate, meshes::Cylinder(1.05f, kFoot, 48), LitMaterial(Color(0.93f, 0.91f, 0.88f), 0.7f));

  GameObject& candleObject = GameObject::Create("Carving Candle");
  auto& candle = candleObject.AddComponent<CarvingCandle>();
  BuildCore(candleObject.transform());
  GameObject& flame = GameObject::Create("Candle Flame", &candleObject.transform());
  flame.transform().SetLocalPosition({0.0f, kFoot + kHeight + 0.14f, 0.0f});
  BuildWickFlame(flame, 0.5f);
  flame.SetActive(false);
  candle.fireParticle = Ref<GameObject>(flame);

  GameObject& knife = BuildKnife();
  // Both ends of the stroke lie 0.03 in front of the face at z = -0.5, so the knife passes along
  // the coat without cutting into it.
  const Vec3 knifeTop(0.0f, kFoot + kHeight + 0.02f, -kHalf - 0.03f);
  const Vec3 knifeBottom(0.0f, kFoot + 0.03f, -kHalf - 0.03f);
  knife.transform().SetPosition(knifeTop + Vec3(2.6f, 0.6f, 0.0f));
  candle.knife = Ref<GameObject>(knife);
  candle.knifeOutPosition =
      Ref<GameObject>(Point("Knife Out", knifeBottom + Vec3(3.0f, 0.2f, 0.0f)));
  GameObject& start = Point("Knife Start", knifeTop);
  GameObject& end = Point("Knife End", knifeBottom);

  // One mesh and one controller serve all four sides. Each side has its own renderer and animator,
  // so the sides still curl independently.
  auto peel = CarvingPeelMesh(kShapes);
  auto curl = CurlController();
  GameObject& hand = BuildHand(*ui.playScreen);
  for (int i = 0; i < 4; ++i) {
    // The side is turned by -yaw and the candle's target is +yaw, so the two cancel and the side
    // being carved faces -z, where the knife moves. Side 2 sits at -90 degrees and comes to the
    // front when the candle turns to 90.
    const float yaw = 90.0f * static_cast<float>(i);
    GameObject& side =
        GameObject::Create("Side " + std::to_string(i + 1), &candleObject.transform());
    side.transform().SetLocalEulerAngles({0.0f, -yaw, 0.0f});
    GameObject& coat = GameObject::Create("Coat", &side.transform());
    auto& skinned = coat.AddComponent<SkinnedMeshRenderer>();
    skinned.SetSharedMesh(peel);
    skinned.SetSharedMaterial(WaxMaterial(kCoatColor, 0.5f));
    auto& animator = coat.AddComponent<Animator>();
    animator.SetController(curl);
    auto& processor = side.AddComponent<CarvingSideWithRotateAndTool>();
    processor.candle = Ref<GameObject>(candleObject);
    processor.targetRotation = yaw;
    processor.tool = Ref<GameObject>(knife);
    processor.toolStartPosition = Ref<GameObject>(start);
    processor.toolEndPosition = Ref<GameObject>(end);
    processor.carvingSpeed = 0.45f;
    processor.speedCalculator.smoothTime = 0.15f;
    // The range 0 to 1 matches the blend tree's first and last thresholds, from flat coat to fully
    // rolled.
    processor.carvingItems.push_back({Ref<Animator>(animator), kCarveParameter, 0.0f, 1.0f});
    // A light frame round the side being carved, shown while it is carved.
    GameObject& frame = GameObject::Create("Side Frame", &side.transform());
    frame.transform().SetLocalPosition({0.0f, kFoot + kHeight * 0.5f, -kHalf - 0.01f});
    // Starts with an alpha of 0, so the frame cannot be seen until something raises it; that is
    // why the material is transparent.
    AddLook(frame, SideFrameMesh(),
            LitMaterial(Color(1, 1, 1, 0.0f), 0.0f, RenderMode::Transparent));
    frame.AddComponent<CarvingProcessorMeshRendererItem>();
    GameObject& guide = GameObject::Create("Hold Guide", &side.transform());
    // All four sides point to the same hand on the play screen, so hiding it for one side hides it
    // for all.
    guide.AddComponent<CarvingProcessorTapGuideItem>().guide = Ref<GameObject>(hand);
    auto& drop = side.AddComponent<ConvertMeshInTheEnd>();
    drop.carvingSideProcessor = Ref<CarvingSideProcessor>(processor);
    drop.targetMesh = Ref<SkinnedMeshRenderer>(skinned);
    candle.carvingSideProcessors.emplace_back(processor);
  }
#ifndef NDEBUG
  candleObject.AddComponent<ForceEndCurrentSideButtonListener>();
  candleObject.AddComponent<ForceEndGame>();
#endif

  GameObject& managerObject = GameObject::Create("Carving Game");
  auto& game = managerObject.AddComponent<RV_CarvingGameManager>();
  game.carvingCandle = Ref<CarvingCandle>(candle);
  // Only the variable's presence counts; even CW_CARVING_FAIL=0 sets the flag.
  game.isFail = std::getenv("CW_CARVING_FAIL") != nullptr;
  game.confetti = Ref<GameObject>(BuildBonusConfetti(Vec3(0.0f, 2.6f, -0.4f)));
  if (BonusAutoplay::WantedHere()) managerObject.AddComponent<CarvingAutoPlayer>();
}

}  // namespace

void RegisterCarvingScene() {
  SceneManager::RegisterScene("CarvingSwipe", [] { BuildCarving(); });
}

}  // namespace cw::content
