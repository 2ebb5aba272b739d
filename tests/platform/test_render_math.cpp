// Camera maths, visibility, light choice and draw order: everything the renderer works out on
// the CPU, checked without a GPU.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/render.h"
#include "platform/render/render_quality.h"
#include "support/expect_vec_near.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using test::ExpectVecNear;
using test::WorldTest;

// The constructor fixes the screen at 540 by 960 before a test body runs, so the expected pixel
// numbers below can be constants: the centre is (270, 480) and the width to height ratio is 540 /
// 960 = 0.5625.
class RenderMathTest : public WorldTest {
 protected:
  RenderMathTest() { Screen::SetSize(540, 960); }

  Camera& MakeCamera(Vec3 position, Vec3 lookAt, const std::string& name = "Camera") {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    go.transform().LookAt(lookAt);
    return go.AddComponent<Camera>();
  }

  // The renderers share one cube mesh and differ in position and material. Give the material the
  // same name as the object, because the draw lists are compared by material name.
  MeshRenderer& MakeMesh(const std::string& name, Vec3 position,
                         std::shared_ptr<Material> material) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    go.AddComponent<MeshFilter>().SetSharedMesh(cube_);
    MeshRenderer& r = go.AddComponent<MeshRenderer>();
    r.SetSharedMaterial(std::move(material));
    return r;
  }

  // Builds a new pass on every call, so a change to the camera, a layer or a sorting order shows
  // up in the next call. The names come back in the order the pass would draw them.
  std::vector<std::string> DrawOrder(Camera& camera) {
    const CameraPass pass = world().GetService<RenderSystem>().BuildPass(camera);
    std::vector<std::string> names;
    for (const DrawItem& item : pass.items) names.push_back(item.material->name);
    return names;
  }

  std::shared_ptr<Mesh> cube_ = meshes::Box(Vec3(1.0f));
};

std::shared_ptr<Material> Named(const std::string& name, RenderMode mode = RenderMode::Opaque) {
  auto m = Material::Create("Standard");
  m->name = name;
  m->SetRenderMode(mode);
  return m;
}

// --- camera maths ---------------------------------------------------------------------------

TEST_F(RenderMathTest, ScreenAxesFollowTheCameraRightAndUp) {
  // The camera looks along +Z: +X is to the right of the picture, +Y up, nothing mirrored.
  Camera& camera = MakeCamera(Vec3(0, 0, 0), Vec3(0, 0, 1));
  // The x and y results are pixels and z is the distance in front of the camera, so a point 5
  // units straight ahead gives 540 / 2, 960 / 2 and 5.
  const Vec3 centre = camera.WorldToScreenPoint(Vec3(0, 0, 5));
  ExpectVecNear(Vec3(270, 480, 5), centre, 1e-3f, "straight ahead");
  EXPECT_GT(camera.WorldToScreenPoint(Vec3(1, 0, 5)).x, 270.0f);
  EXPECT_GT(camera.WorldToScreenPoint(Vec3(0, 1, 5)).y, 480.0f);
  // Turned round to look along -Z, world +X is now on the left.
  Camera& back = MakeCamera(Vec3(0, 0, 10), Vec3(0, 0, 0), "Back");
  EXPECT_LT(back.WorldToScreenPoint(Vec3(1, 0, 5)).x, 270.0f);
  // The camera stands at z = 10 and looks towards smaller z, so a point at z = 5 has depth 10 - 5
  // = 5. Depth is positive in front of the camera whichever way it faces.
  EXPECT_NEAR(back.WorldToScreenPoint(Vec3(1, 0, 5)).z, 5.0f, 1e-4f);
}

TEST_F(RenderMathTest, VerticalFieldOfViewSpansTheScreenHeight) {
  Camera& camera = MakeCamera(Vec3(0, 0, 0), Vec3(0, 0, 1));
  camera.fieldOfView = 90.0f;  // at distance d the view is 2d high
  // Half of 90 degrees has a tangent of 1, so at distance 4 the view reaches 4 units up and 4
  // down. Those edges are 1 and 0 in viewport coordinates.
  EXPECT_NEAR(camera.WorldToViewportPoint(Vec3(0, 4, 4)).y, 1.0f, 1e-4f);
  EXPECT_NEAR(camera.WorldToViewportPoint(Vec3(0, -4, 4)).y, 0.0f, 1e-4f);
  // Portrait 540x960: the half width at distance 4 is 4 * 540 / 960.
  EXPECT_NEAR(camera.WorldToViewportPoint(Vec3(4.0f * 540 / 960, 0, 4)).x, 1.0f, 1e-4f);
  EXPECT_EQ(camera.pixelWidth(), 540);
  EXPECT_EQ(camera.pixelHeight(), 960);
}

TEST_F(RenderMathTest, ScreenAndWorldRoundTrip) {
  struct Case {
    const char* name;
    bool orthographic;
    Vec4 rect;
    std::shared_ptr<RenderTexture> target;
  };
  const Case cases[] = {
      {"perspective", false, {0, 0, 1, 1}, nullptr},
      {"orthographic", true, {0, 0, 1, 1}, nullptr},
      {"perspective in a sub-rectangle", false, {0.25f, 0.5f, 0.5f, 0.5f}, nullptr},
      {"orthographic into a texture", true, {0, 0, 1, 1}, RenderTexture::Create(256, 128)},
  };
  // One camera serves all cases. Every case writes all the fields that differ between cases, so no
  // setting carries over from the case before.
  Camera& camera = MakeCamera(Vec3(1, 2, -6), Vec3(0, 0.5f, 0));
  // All four points lie in front of the camera, which the check on the sign of the ray distance
  // below depends on.
  const Vec3 points[] = {{0, 0, 0}, {1.5f, -0.5f, 2}, {-2, 3, 1}, {0.3f, 0.2f, -3}};
  for (const Case& c : cases) {
    camera.orthographic = c.orthographic;
    camera.orthographicSize = 3.0f;
    camera.rect = c.rect;
    camera.targetTexture = c.target;
    for (const Vec3& p : points) {
      const Vec3 screen = camera.WorldToScreenPoint(p);
      ExpectVecNear(p, camera.ScreenToWorldPoint(screen), 1e-3f, c.name);
      const Vec3 viewport = camera.WorldToViewportPoint(p);
      ExpectVecNear(p, camera.ViewportToWorldPoint(viewport), 1e-3f, c.name);
      // The ray through the screen point passes through the world point, at distance z.
      const Ray ray = camera.ScreenPointToRay(screen);
      // Projecting the offset onto the unit direction gives the spot on the ray's line nearest to
      // p. That spot equals p only when the line really passes through it, so the next check fails
      // for a ray that is merely close.
      const float along = glm::dot(p - ray.origin(), ray.direction());
      ExpectVecNear(p, ray.GetPoint(along), 1e-3f, c.name);
      // A negative value would mean that the point lies behind the ray's origin, which the
      // position check alone would let through.
      EXPECT_GT(along, 0.0f) << c.name;
    }
  }
}

TEST_F(RenderMathTest, ScreenPointToRayStartsOnTheNearPlane) {
  Camera& camera = MakeCamera(Vec3(0, 0, -5), Vec3(0, 0, 0));
  camera.nearClipPlane = 0.5f;
  const Ray centre = camera.ScreenPointToRay(Vec2(270, 480));
  // The camera is at z = -5 and looks along +Z, so a near plane 0.5 away puts the origin at -5 +
  // 0.5 = -4.5 and not at the camera itself.
  ExpectVecNear(Vec3(0, 0, -4.5f), centre.origin(), 1e-4f, "origin");
  ExpectVecNear(Vec3(0, 0, 1), centre.direction(), 1e-4f, "direction");
  // Picking the ground: a ray through the lower half of the screen meets y = 0 in front.
  Camera& high = MakeCamera(Vec3(0, 3, -5), Vec3(0, 0, 0), "High");
  float enter = 0.0f;
  ASSERT_TRUE(Plane(Vec3(0, 1, 0), 0.0f).Raycast(high.ScreenPointToRay(Vec2(270, 480)), enter));
  // The camera looks at the world origin, so the ray through the screen centre must meet the
  // ground exactly there.
  ExpectVecNear(Vec3(0, 0, 0), high.ScreenPointToRay(Vec2(270, 480)).GetPoint(enter), 1e-3f, "hit");
}

TEST(PlaneTest, Raycast) {
  struct Case {
    const char* name;
    Ray ray;
    bool hits;
    float enter;
  };
  // This plane is given by a normal and a point on it, and is the level y = 2. From y = 5 straight
  // down the hit is 3 away. The slanted ray drops 2 units at 45 degrees, so it travels 2 *
  // sqrt(2), which holds because the ray's direction has been normalised.
  const Plane ground(Vec3(0, 1, 0), Vec3(0, 2, 0));
  const Case cases[] = {
      {"straight down", Ray({0, 5, 0}, {0, -1, 0}), true, 3.0f},
      {"slanted", Ray({0, 4, 0}, {1, -1, 0}), true, 2.0f * std::sqrt(2.0f)},
      {"from below", Ray({0, 0, 0}, {0, 1, 0}), true, 2.0f},
      {"parallel", Ray({0, 5, 0}, {1, 0, 0}), false, 0.0f},
      {"pointing away", Ray({0, 5, 0}, {0, 1, 0}), false, -3.0f},
  };
  for (const Case& c : cases) {
    // The start value matches no expected result, which proves that Raycast writes the distance on
    // a miss too: 0 for a parallel ray and the negative distance, -3, for a plane behind the ray.
    float enter = 99.0f;
    EXPECT_EQ(ground.Raycast(c.ray, enter), c.hits) << c.name;
    EXPECT_NEAR(enter, c.enter, 1e-4f) << c.name;
  }
  EXPECT_NEAR(ground.GetDistanceToPoint(Vec3(3, 5, 1)), 3.0f, 1e-5f);
  // The order of the three points sets the side the normal faces. Here the cross product of the
  // edges (1, 0, 0) and (0, 0, 1) is (0, -1, 0), so the normal points down.
  EXPECT_NEAR(Plane(Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, 1)).normal().y, -1.0f, 1e-5f);
}

TEST_F(RenderMathTest, MainCameraIsTheFirstEnabledTaggedOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& untagged = MakeCamera(Vec3(0), Vec3(0, 0, 1), "Untagged");
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& first = MakeCamera(Vec3(0), Vec3(0, 0, 1), "First");
  first.gameObject().SetTag("MainCamera");
  Camera& second = MakeCamera(Vec3(0), Vec3(0, 0, 1), "Second");
  second.gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), &first);
  // A disabled component and an inactive object both take a camera out of the search, so the role
  // passes to the second tagged camera and then to none.
  first.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &second);
  second.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // With the first camera disabled and the second inactive, the untagged one is all that remains
  // in the list. Lacking the tag keeps it from being main, not from being listed.
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{&untagged});
}

// --- visibility -------------------------------------------------------------------------------

TEST_F(RenderMathTest, FrustumAndLayersDecideWhatIsDrawn) {
  Camera& camera = MakeCamera(Vec3(0, 0, -10), Vec3(0, 0, 0));
  // From z = -10 the far plane lies at z = 40, which leaves the mesh at z = 60 outside.
  camera.farClipPlane = 50.0f;
  MakeMesh("InView", Vec3(0, 0, 0), Named("InView"));
  MakeMesh("Behind", Vec3(0, 0, -20), Named("Behind"));
  MakeMesh("FarLeft", Vec3(-40, 0, 0), Named("FarLeft"));
  MakeMesh("BeyondFar", Vec3(0, 0, 60), Named("BeyondFar"));
  // Its centre is outside the view, but its box reaches in.
  MeshRenderer& edge = MakeMesh("Edge", Vec3(0, 0, 0), Named("Edge"));
  edge.transform().SetLocalScale(Vec3(40, 1, 1));
  edge.transform().SetPosition(Vec3(-20, 0, 0));
  MeshRenderer& ui = MakeMesh("OtherLayer", Vec3(0, 1, 0), Named("OtherLayer"));
  ui.gameObject().SetLayer(5);
  MeshRenderer& off = MakeMesh("Disabled", Vec3(0, -1, 0), Named("Disabled"));
  off.SetEnabled(false);
  MakeMesh("Inactive", Vec3(1, 0, 0), Named("Inactive")).gameObject().SetActive(false);

  CameraPass pass = world().GetService<RenderSystem>().BuildPass(camera);
  std::vector<std::string> drawn;
  for (const DrawItem& item : pass.items) drawn.push_back(item.material->name);
  // This test is about which meshes are drawn, so sorting by name keeps it independent of the draw
  // order.
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<std::string>{"Edge", "InView", "OtherLayer"}));
  // The count covers the meshes the frustum rejects: Behind, FarLeft and BeyondFar. The disabled
  // and inactive renderers are left out of it.
  EXPECT_EQ(pass.culled, 3u);

  camera.cullingMask = ~(1u << 5);
  EXPECT_EQ(DrawOrder(camera).size(), 2u);
  camera.cullingMask = 1u << 5;
  EXPECT_EQ(DrawOrder(camera), std::vector<std::string>{"OtherLayer"});
  // A layer outside the 32 is on no mask (it does not wrap round onto layer 1).
  ui.gameObject().SetLayer(33);
  camera.cullingMask = 1u << 1;
  EXPECT_TRUE(DrawOrder(camera).empty());
  // Even the full mask does not bring back the mesh on layer 33, so Edge and InView are the two
  // that remain.
  camera.cullingMask = kEverythingMask;
  EXPECT_EQ(DrawOrder(camera).size(), 2u);
}

TEST_F(RenderMathTest, SubmeshesDrawWithTheirOwnMaterials) {
  Camera& camera = MakeCamera(Vec3(0, 0, -10), Vec3(0, 0, 0));
  auto twoPart = Mesh::Combine(
      std::vector<CombineInstance>{{cube_, Mat4(1.0f), -1}, {cube_, Mat4(1.0f), -1}}, false);
  ASSERT_EQ(twoPart->subMeshCount(), 2);
  GameObject& go = GameObject::Create("TwoPart");
  go.AddComponent<MeshFilter>().SetSharedMesh(twoPart);
  MeshRenderer& r = go.AddComponent<MeshRenderer>();
  r.SetSharedMaterials({Named("Body"), Named("Wick")});
  const CameraPass pass = world().GetService<RenderSystem>().BuildPass(camera);
  ASSERT_EQ(pass.items.size(), 2u);
  // The indices 0 and 1 add up to 1 in either order, so the test does not fix which part is drawn
  // first.
  EXPECT_EQ(pass.items[0].submesh + pass.items[1].submesh, 1);
  // One material for two submeshes: only the first is drawn.
  r.SetSharedMaterials({Named("Body")});
  EXPECT_EQ(DrawOrder(camera), std::vector<std::string>{"Body"});
}

// --- draw order -------------------------------------------------------------------------------

TEST_F(RenderMathTest, QueuesThenOpaqueFrontToBackThenTransparentBackToFront) {
  Camera& camera = MakeCamera(Vec3(0, 0, -10), Vec3(0, 0, 0));
  MakeMesh("GlassFar", Vec3(0, 0, 8), Named("GlassFar", RenderMode::Transparent));
  MakeMesh("WaxFar", Vec3(0, 0, 6), Named("WaxFar"));
  MakeMesh("GlassNear", Vec3(0, 0, -4), Named("GlassNear", RenderMode::Transparent));
  MakeMesh("WaxNear", Vec3(0, 0, -3), Named("WaxNear"));
  MakeMesh("Leaf", Vec3(0, 0, -6), Named("Leaf", RenderMode::Cutout));
  auto late = Named("LateOpaque");
  // At 3 units this is the mesh nearest to the camera, yet it is drawn last, because the queue is
  // compared before distance. Leaf shows the same: it is 4 units away but follows WaxNear at 7 and
  // WaxFar at 16.
  late->SetRenderQueue(3500);
  MakeMesh("LateOpaque", Vec3(0, 0, -7), late);
  EXPECT_EQ(DrawOrder(camera), (std::vector<std::string>{"WaxNear", "WaxFar", "Leaf", "GlassFar",
                                                         "GlassNear", "LateOpaque"}));

  // Sorting order beats distance among transparent draws of one queue.
  GameObject* glassNear = FindGameObject("GlassNear");
  // The lower sorting order moves the near glass ahead of the far one, but it still follows the
  // opaque and cutout draws.
  glassNear->GetComponent<MeshRenderer>()->sortingOrder = -1;
  EXPECT_EQ(DrawOrder(camera), (std::vector<std::string>{"WaxNear", "WaxFar", "Leaf", "GlassNear",
                                                         "GlassFar", "LateOpaque"}));
}

// --- lights -------------------------------------------------------------------------------------

TEST_F(RenderMathTest, EachDrawGetsTheStrongestLightsThatReachIt) {
  Camera& camera = MakeCamera(Vec3(0, 0, -10), Vec3(0, 0, 0));
  MakeMesh("Target", Vec3(0, 0, 0), Named("Target"));
  // Returns the light by reference so that a call can go on to change its mask or switch it off.
  auto light = [](const std::string& name, LightType type, Vec3 position, float intensity,
                  float range = 10.0f) -> Light& {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    Light& l = go.AddComponent<Light>();
    l.type = type;
    l.intensity = intensity;
    l.range = range;
    return l;
  };
  light("SunWeak", LightType::Directional, Vec3(0), 0.2f);
  light("SunStrong", LightType::Directional, Vec3(0), 1.0f);
  light("SunMiddle", LightType::Directional, Vec3(0), 0.5f);
  for (int i = 0; i < 5; ++i) {
    // The points stand at x = 2 to 6 with equal intensity, so distance alone ranks them, and the
    // one at x = 6 is the one to drop out.
    light("Point" + std::to_string(i), LightType::Point, Vec3(2.0f + i, 0, 0), 1.0f);
  }
  // The next three lights are far brighter than the rest, so one of them would be chosen if its
  // range, its mask or its enabled state were ignored.
  light("OutOfRange", LightType::Point, Vec3(0, 30, 0), 100.0f, 5.0f);
  light("Masked", LightType::Spot, Vec3(0, 2, 0), 50.0f).cullingMask = 1u << 3;
  light("Off", LightType::Point, Vec3(1, 0, 0), 50.0f).SetEnabled(false);

  const CameraPass pass = world().GetService<RenderSystem>().BuildPass(camera);
  ASSERT_EQ(pass.items.size(), 1u);
  const DrawItem& item = pass.items[0];
  ASSERT_EQ(item.lightCount, kMaxLightsPerDraw);
  std::vector<float> chosen;
  for (int i = 0; i < item.lightCount; ++i) {
    const PassLight& l = pass.lights[item.lights[static_cast<std::size_t>(i)]];
    // A draw stores indices into the pass's light list. Suns are recorded as negative brightness
    // and points as their x position, so one list of floats shows both the kind and the order.
    chosen.push_back(l.type == LightType::Directional ? -l.color.r : l.position.x);
  }
  // The two strongest suns, then the four nearest points (equal intensity).
  EXPECT_EQ(chosen, (std::vector<float>{-1.0f, -0.5f, 2.0f, 3.0f, 4.0f, 5.0f}));

  // Low quality keeps the two strongest points.
  RenderQuality::SetLevel(QualityLevel::Low);
  const CameraPass low = world().GetService<RenderSystem>().BuildPass(camera);
  // The level is shared state, so it goes back to Medium before the assertions, which could
  // otherwise leave the test early with Low still set.
  RenderQuality::SetLevel(QualityLevel::Medium);
  ASSERT_EQ(low.items.size(), 1u);
  ASSERT_EQ(low.items[0].lightCount, 4);
  // Of the four lights kept, slots 2 and 3 hold the points at x = 2 and x = 3, the two nearest.
  EXPECT_EQ(low.lights[low.items[0].lights[2]].position.x, 2.0f);
  EXPECT_EQ(low.lights[low.items[0].lights[3]].position.x, 3.0f);
}

}  // namespace
}  // namespace cw
