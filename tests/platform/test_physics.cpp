// Ray casts, overlap queries, closest points, triggers, the pointer-over hook and falling bodies.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/core/input.h"
#include "platform/mesh/mesh.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/physics/physics.h"
#include "support/expect_vec_near.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using test::ExpectVecNear;
using test::WorldTest;

// Makes a root object with the given world pose. Names matter to callers, since some tests find,
// compare or remove objects by them.
GameObject& Place(const std::string& name, Vec3 position, Vec3 euler = Vec3(0.0f),
                  Vec3 scale = Vec3(1.0f)) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetPosition(position);
  go.transform().SetEulerAngles(euler);
  go.transform().SetLocalScale(scale);
  return go;
}

using PhysicsTest = WorldTest;

// --- ray casts ---------------------------------------------------------------------------------

struct RayCase {
  std::string name;
  // A function rather than a finished object, so that a collider exists only during its own case
  // and cannot block another's ray. It must use one of the names b, s, c or m, because the cleanup
  // after each case looks for just those.
  std::function<void()> build;  // builds one collider
  Vec3 origin;
  Vec3 direction;
  bool hits;
  // Measured along the normalised direction and compared only when a hit is expected, so cases
  // that miss leave it at 0.
  float distance;
  Vec3 normal;  // zero: not checked
};

TEST_F(PhysicsTest, RayHitsEachColliderKindThroughItsTransform) {
  const std::vector<RayCase> cases = {
      {"box stretched along z",
       [] {
         // The unit box stretched by 4 reaches 2 to each side of z = 5, so its near face is at 3.
         Place("b", {0, 0, 5}, {}, {1, 1, 4}).AddComponent<BoxCollider>();
       },
       {0, 0, 0},
       {0, 0, 1},
       true,
       3.0f,
       {0, 0, -1}},
      {"box with offset centre and size",
       [] {
         // Centre and size are local: the box is centred at z = 5 + 1 = 6 with half depth 1, which
         // puts the near face at 5.
         auto& b = Place("b", {0, 0, 5}).AddComponent<BoxCollider>();
         b.center = {0, 0, 1};
         b.size = {1, 1, 2};
       },
       {0, 0, 0},
       {0, 0, 1},
       true,
       5.0f,
       {0, 0, -1}},
      {"box turned 45 degrees meets its edge",
       [] {
         // The ray meets a vertical edge half a diagonal from the centre, 0.7071 for a unit box.
         // Two faces meet there, so the normal is left unchecked.
         Place("b", {0, 0, 0}, {0, 45, 0}).AddComponent<BoxCollider>();
       },
       {-5, 0, 0},
       {1, 0, 0},
       true,
       5.0f - 0.70710678f,
       {}},
      {"box turned from below",
       [] {
         // The quarter turn about z stands the length of 3 upright, so the underside is at y =
         // -1.5 and 5 - 1.5 = 3.5.
         Place("b", {0, 0, 0}, {0, 0, 90}, {3, 1, 1}).AddComponent<BoxCollider>();
       },
       {0, -5, 0},
       {0, 1, 0},
       true,
       3.5f,
       {0, -1, 0}},
      {"ray from inside a box misses it",
       [] {
         Place("b", {0, 0, 0}).AddComponent<BoxCollider>();
       },
       {0, 0, 0},
       {0, 0, 1},
       false,
       0,
       {}},
      {"box behind the ray",
       [] {
         Place("b", {0, 0, -5}).AddComponent<BoxCollider>();
       },
       {0, 0, 0},
       {0, 0, 1},
       false,
       0,
       {}},
      {"sphere takes the largest scale",
       [] {
         // A sphere stays round under uneven scale: the radius is 0.5 * 3 = 1.5 in every
         // direction, giving 10 - 1.5 = 8.5 although z itself is not scaled.
         Place("s", {0, 0, 10}, {}, {1, 3, 1}).AddComponent<SphereCollider>();
       },
       {0, 0, 0},
       {0, 0, 1},
       true,
       8.5f,
       {0, 0, -1}},
      {"sphere passed beside",
       [] {
         Place("s", {2, 0, 10}).AddComponent<SphereCollider>();
       },
       {0, 0, 0},
       {0, 0, 1},
       false,
       0,
       {}},
      {"capsule along x turned onto z: its cap",
       [] {
         // Direction 0 lays the capsule along local x, which the turn brings onto world z. Its
         // default total length of 2 puts the cap at 5 - 1 = 4.
         auto& c = Place("c", {0, 0, 5}, {0, 90, 0}).AddComponent<CapsuleCollider>();
         c.direction = 0;
       },
       {0, 0, 0},
       {0, 0, 1},
       true,
       4.0f,
       {0, 0, -1}},
      {"capsule along x turned onto z: its side",
       [] {
         // At z = 5.2 the ray meets the straight part, which extends 0.5 either side of the
         // centre, so the distance is 5 minus the radius of 0.5.
         auto& c = Place("c", {0, 0, 5}, {0, 90, 0}).AddComponent<CapsuleCollider>();
         c.direction = 0;
       },
       {5, 0, 5.2f},
       {-1, 0, 0},
       true,
       4.5f,
       {1, 0, 0}},
      {"upright capsule widened by scale",
       [] {
         // Scaling across the axis widens the radius to 0.5 * 2 = 1, hence 5 - 1 = 4.
         Place("c", {0, 0, 0}, {}, {2, 1, 2}).AddComponent<CapsuleCollider>();
       },
       {0, 0, -5},
       {0, 0, 1},
       true,
       4.0f,
       {0, 0, -1}},
      {"mesh box scaled",
       [] {
         // Half an edge, 0.5, doubled by the scale is 1, so the near face is at 4.
         Place("m", {0, 0, 5}, {}, {2, 2, 2})
             .AddComponent<MeshCollider>()
             .SetMesh(meshes::Box(Vec3(1.0f)));
       },
       {0, 0, 0},
       {0, 0, 1},
       true,
       4.0f,
       {0, 0, -1}},
      {"mesh box rotated, from the side",
       [] {
         // The side of length 4 is turned from z onto x, leaving a half length of 2 and a distance
         // of 5 - 2 = 3.
         Place("m", {0, 0, 0}, {0, 90, 0}, {1, 1, 4})
             .AddComponent<MeshCollider>()
             .SetMesh(meshes::Box(Vec3(1.0f)));
       },
       {-5, 0, 0},
       {1, 0, 0},
       true,
       3.0f,
       {-1, 0, 0}},
      {"mirrored mesh box still hit from outside",
       [] {
         // A negative scale reverses the winding of the triangles. Since meshes are hit from one
         // side only, the cast has to allow for that or the outer face would be skipped as a back
         // face.
         Place("m", {0, 0, 5}, {}, {-1, 1, 1})
             .AddComponent<MeshCollider>()
             .SetMesh(meshes::Box(Vec3(1.0f)));
       },
       {0, 0, 0},
       {0, 0, 1},
       true,
       4.5f,
       {0, 0, -1}},
      {"mesh is one-sided: from inside it is not hit",
       [] {
         // The ray meets the inner side of the far wall, which counts as a back face.
         Place("m", {0, 0, 0}).AddComponent<MeshCollider>().SetMesh(meshes::Box(Vec3(1.0f)));
       },
       {0, 0, 0},
       {0, 0, 1},
       false,
       0,
       {}},
  };
  for (const RayCase& c : cases) {
    c.build();
    RaycastHit hit;
    const bool hits = Physics::Raycast(Ray(c.origin, c.direction), hit);
    EXPECT_EQ(hits, c.hits) << c.name;
    if (hits && c.hits) {
      EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
      // The expected point is rebuilt from origin, direction and distance, so a correct distance
      // with a wrong hit point still fails.
      ExpectVecNear(c.origin + Normalize(c.direction) * c.distance, hit.point, 1e-4f, c.name);
      if (c.normal != Vec3(0.0f)) ExpectVecNear(c.normal, hit.normal, 1e-4f, c.name);
      ASSERT_NE(hit.collider, nullptr) << c.name;
      // The collider's own cast agrees with the world's.
      RaycastHit own;
      EXPECT_TRUE(hit.collider->Raycast(Ray(c.origin, c.direction), own, kInfinity)) << c.name;
      EXPECT_NEAR(own.distance, hit.distance, 1e-5f) << c.name;
    }
    // Clear the world for the next case.
    for (GameObject* go :
         {FindGameObject("b"), FindGameObject("s"), FindGameObject("c"), FindGameObject("m")}) {
      // A case creates one object, so the other names come back null and are skipped.
      if (go != nullptr) Destroy(go);
    }
    // Lets the end of the frame free the object, so the next case starts in an empty world and can
    // reuse the name.
    Frames(1);
  }
}

TEST_F(PhysicsTest, ColliderFollowsItsObjectEveryQuery) {
  GameObject& go = Place("b", {0, 0, 5});
  go.AddComponent<BoxCollider>();
  const Ray ray({0, 0, 0}, {0, 0, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  // The near face is half a unit in front of the centre: 5 - 0.5 here and 8 - 0.5 after the move.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
  go.transform().SetPosition({0, 0, 8});  // no frame in between
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_NEAR(hit.distance, 7.5f, 1e-5f);
  go.transform().SetPosition({3, 0, 8});
  // At x = 3 the box spans 2.5 to 3.5, clear of a ray along x = 0.
  EXPECT_FALSE(Physics::Raycast(ray, hit));
}

TEST_F(PhysicsTest, MaxDistanceLayerMaskAndInactiveColliders) {
  GameObject& go = Place("b", {0, 0, 3.5f});
  go.SetLayer(8);
  BoxCollider& box = go.AddComponent<BoxCollider>();
  const Ray ray({0, 0, 0}, {0, 0, 1});
  RaycastHit hit;
  // The near face is at 3.5 - 0.5 = 3, so a limit of 2.9 stops short of it and 3.1 reaches it.
  EXPECT_FALSE(Physics::Raycast(ray, hit, 2.9f));
  EXPECT_TRUE(Physics::Raycast(ray, hit, 3.1f));
  EXPECT_TRUE(Physics::Raycast(ray, kInfinity, 1u << 8));
  EXPECT_FALSE(Physics::Raycast(ray, kInfinity, ~(1u << 8)));
  EXPECT_FALSE(Physics::Raycast(ray, kInfinity, 0u));
  // A layer outside the 32 is on no mask: no wrapping onto layer 1, not even for everything.
  go.SetLayer(33);
  // 33 modulo 32 is 1, so a shift that wrapped round would match exactly this mask.
  EXPECT_FALSE(Physics::Raycast(ray, kInfinity, 1u << 1));
  EXPECT_FALSE(Physics::Raycast(ray));
  EXPECT_FALSE(Physics::CheckSphere({0, 0, 3.5f}, 1.0f));
  go.SetLayer(8);

  box.SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(ray));
  box.SetEnabled(true);
  go.SetActive(false);
  EXPECT_FALSE(Physics::Raycast(ray));
  go.SetActive(true);
  // A success between the failures shows that switching back on really restores the collider, and
  // that the next miss is due to Destroy.
  EXPECT_TRUE(Physics::Raycast(ray));
  Destroy(&box);  // reads as gone at once
  EXPECT_FALSE(Physics::Raycast(ray));
  Frames(1);
  EXPECT_FALSE(Physics::Raycast(ray));
  // Queries ignore the collider as soon as it is destroyed; the count is read after a frame, once
  // it has been freed.
  EXPECT_EQ(Physics::world().colliderCount(), 0u);
}

TEST_F(PhysicsTest, DeformedMeshIsHitWhereItMovedOnceRefreshed) {
  // Cells are 4 / 20 = 0.2 wide and vertex (10, 10) sits at the origin, which the bump further
  // down relies on.
  auto grid = meshes::PlaneGrid(4.0f, 4.0f, 20, 20);
  MeshCollider& collider = Place("m", {0, 0, 0}).AddComponent<MeshCollider>();
  collider.SetMesh(grid);
  const Ray down({0.3f, 10, 0.7f}, {0, -1, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(down, hit));
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-5f);
  EXPECT_GE(hit.triangleIndex, 0);
  EXPECT_LT(hit.triangleIndex, static_cast<int>(grid->triangleCount()));

  // This edits the shared mesh in place. Even after MarkModified, the collider goes on answering
  // from the positions it copied earlier, until Refresh is called.
  for (Vec3& v : grid->mutableVertices()) v.y += 0.5f;
  grid->MarkModified();
  ASSERT_TRUE(Physics::Raycast(down, hit));
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-5f) << "the collider keeps its copy until refreshed";

  collider.Refresh();
  ASSERT_TRUE(Physics::Raycast(down, hit));
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-5f);

  // A bump under one spot only moves the hit there; SetMesh with the same mesh refreshes too.
  auto verts = grid->GetVertices();
  verts[meshes::GridIndex(10, 10, 20)].y = 2.0f;
  grid->SetVertices(verts);
  // The pointer is the one already set, so SetMesh must not return early on an equal mesh, or the
  // bump would be missed.
  collider.SetMesh(grid);
  ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0}), hit));
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
  ASSERT_TRUE(Physics::Raycast(Ray({0.1f, 10, 0}, {0, -1, 0}), hit));  // half a cell off: slope
  // Halfway between the peak at 2.0 and its neighbour at 0.5 the surface is at (2.0 + 0.5) / 2 =
  // 1.25.
  EXPECT_NEAR(hit.point.y, 1.25f, 1e-4f);
  ASSERT_TRUE(Physics::Raycast(down, hit));
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-5f);

  // New topology (fewer vertices than the collider's copy) rebuilds safely.
  collider.SetMesh(meshes::PlaneGrid(1.0f, 1.0f, 2, 2));
  // 2 x 2 cells of two triangles each. The new plane reaches only 0.5 from its centre, so the
  // earlier ray at z = 0.7 now misses.
  EXPECT_EQ(collider.triangleCount(), 8u);
  EXPECT_FALSE(Physics::Raycast(down, hit));
  ASSERT_TRUE(Physics::Raycast(Ray({0.1f, 10, 0.1f}, {0, -1, 0}), hit));
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-5f);

  // A null mesh is allowed and leaves a collider that nothing can hit.
  collider.SetMesh(nullptr);
  EXPECT_FALSE(Physics::Raycast(Ray({0.1f, 10, 0.1f}, {0, -1, 0})));
}

TEST_F(PhysicsTest, NonFiniteVerticesDoNotBreakTheMeshTree) {
  auto grid = meshes::PlaneGrid(4.0f, 4.0f, 40, 40);
  auto verts = grid->GetVertices();
  // Spoils every seventh vertex with NaN and one more with an infinite x. Comparisons with NaN are
  // false, so bounds or sorting that trust their input could lose good triangles along with the
  // bad.
  for (std::size_t i = 0; i < verts.size(); i += 7) verts[i].y = std::nanf("");
  verts[3].x = kInfinity;
  grid->SetVertices(verts);
  MeshCollider& collider = Place("m", {0, 0, 0}).AddComponent<MeshCollider>();
  collider.SetMesh(grid);
  // Triangles with broken corners still count, so triangle indices keep matching the mesh.
  EXPECT_EQ(collider.triangleCount(), grid->triangleCount());
  int hits = 0;
  for (int i = 0; i < 50; ++i) {
    // Runs from x = -1.9 to about 1.87, so all 50 rays stay above the 4 x 4 plane.
    const float x = -1.9f + 0.077f * static_cast<float>(i);
    hits += Physics::Raycast(Ray({x, 5, 0.31f}, {0, -1, 0})) ? 1 : 0;
  }
  EXPECT_GT(hits, 0);  // the intact triangles are still found
  // The sphere is far below the plane. A NaN distance must not pass for a touch.
  EXPECT_FALSE(Physics::CheckSphere({0, -5, 0}, 0.5f));
}

TEST_F(PhysicsTest, RaycastAllIsSortedByDistanceOneHitPerCollider) {
  // Placed out of distance order on purpose, so returning colliders in creation order would fail.
  Place("far", {0, 0, 9}).AddComponent<SphereCollider>();
  Place("near", {0, 0, 3}).AddComponent<BoxCollider>();
  Place("mid", {0, 0, 6}).AddComponent<MeshCollider>().SetMesh(meshes::Sphere(0.5f));
  Place("aside", {5, 0, 6}).AddComponent<SphereCollider>();
  const auto hits = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
  std::vector<std::string> names;
  for (const RaycastHit& h : hits) names.push_back(h.collider->gameObject().name());
  EXPECT_EQ(names, (std::vector<std::string>{"near", "mid", "far"}));
  // The surfaces start at about 2.5, 5.5 and 8.5, so a limit of 7 keeps the first two.
  EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 7.0f).size(), 2u);
}

// --- overlap queries and closest points ----------------------------------------------------------

TEST_F(PhysicsTest, OverlapSphereFindsTouchingCollidersOnly) {
  Place("box", {0, 0, 0}, {0, 45, 0}).AddComponent<BoxCollider>();
  Place("ball", {3, 0, 0}).AddComponent<SphereCollider>();
  auto& cap = Place("pill", {0, 0, 4}).AddComponent<CapsuleCollider>();
  cap.isTrigger = true;  // queries see triggers
  // A hollow mesh: a query inside it touches no triangle.
  Place("shell", {0, 0, -6}).AddComponent<MeshCollider>().SetMesh(meshes::Sphere(1.0f, 24, 16));
  GameObject& hidden = Place("hidden", {3, 0, 0});
  hidden.SetLayer(3);
  hidden.AddComponent<SphereCollider>();

  // Turns the result into names in the order returned. The comparisons are ordered, so they also
  // expect colliders in the order they were placed.
  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->gameObject().name());
    return out;
  };
  using Names = std::vector<std::string>;
  // The turned box reaches 0.707 along x; the ball starts at 2.5.
  EXPECT_EQ(names(Physics::OverlapSphere({1.6f, 0, 0}, 0.95f)), (Names{"box", "ball", "hidden"}));
  // From x = 1.6 the box edge is 1.6 - 0.707 = 0.893 away and the balls 2.5 - 1.6 = 0.9. A radius
  // of 0.95 touches them all, 0.8 none.
  EXPECT_EQ(names(Physics::OverlapSphere({1.6f, 0, 0}, 0.8f)), Names{});
  // The mask keeps every layer but 3, which removes hidden although it occupies the same place as
  // ball.
  EXPECT_EQ(names(Physics::OverlapSphere({1.6f, 0, 0}, 0.95f, ~(1u << 3))), (Names{"box", "ball"}));
  // The side of the capsule is at x = 0.5, a gap of 0.1 from the query centre.
  EXPECT_EQ(names(Physics::OverlapSphere({0.6f, 0, 4}, 0.2f)), Names{"pill"});
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, -6}, 0.5f)), Names{});
  // The shell's wall is near z = -7, so this query touches it from within, whereas the one above
  // stays about 0.5 clear.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, -6.9f}, 0.2f)), Names{"shell"});
  EXPECT_TRUE(Physics::CheckSphere({0, 1.15f, 4}, 0.2f));  // the top cap ends at y = 1
  // The gap to the cap is 0.8 here, against 0.15 in the check above.
  EXPECT_FALSE(Physics::CheckSphere({0, 1.8f, 4}, 0.2f));
}

TEST_F(PhysicsTest, ClosestPointOnEachKind) {
  BoxCollider& box = Place("box", {0, 0, 0}, {0, 90, 0}, {2, 1, 1}).AddComponent<BoxCollider>();
  SphereCollider& ball = Place("ball", {5, 0, 0}).AddComponent<SphereCollider>();
  CapsuleCollider& pill = Place("pill", {0, 5, 0}).AddComponent<CapsuleCollider>();
  MeshCollider& mold = Place("mold", {0, 0, 9}, {0, 30, 0}).AddComponent<MeshCollider>();
  mold.SetMesh(meshes::Sphere(1.0f));

  // The box's long local x now runs along world z.
  ExpectVecNear({0, 0, 1}, Physics::ClosestPoint(box, {0, 0, 5}), 1e-5f, "box end");
  // In the world the box reaches 0.5 along x and y and 1 along z, so each coordinate is clamped on
  // its own: (3, 3, 0) becomes (0.5, 0.5, 0).
  ExpectVecNear({0.5f, 0.5f, 0}, Physics::ClosestPoint(box, {3, 3, 0}), 1e-5f, "box corner");
  // A point inside the box is returned unchanged, not pushed out to the nearest face.
  ExpectVecNear({0.1f, 0.1f, 0.2f}, Physics::ClosestPoint(box, {0.1f, 0.1f, 0.2f}), 1e-6f,
                "inside");
  ExpectVecNear({5, 0, 0.5f}, Physics::ClosestPoint(ball, {5, 0, 3}), 1e-5f, "sphere");
  // y = 5.3 lies on the straight part, from 4.5 to 5.5, so the nearest point is level with the
  // query.
  ExpectVecNear({0.5f, 5.3f, 0}, Physics::ClosestPoint(pill, {2, 5.3f, 0}), 1e-5f, "capsule side");
  ExpectVecNear({0, 4, 0}, Physics::ClosestPoint(pill, {0, 0, 0}), 1e-5f, "capsule cap");
  // The lowest point of the mesh, asked from far below.
  const Vec3 lowest = Physics::ClosestPoint(mold, {0, -100, 9});
  // The sphere mesh has a vertex at its pole, so the bottom is exactly one radius down, and a turn
  // about y leaves it in place.
  EXPECT_NEAR(lowest.y, -1.0f, 1e-4f);
  EXPECT_NEAR(lowest.x, 0.0f, 1e-4f);
}

// --- triggers ------------------------------------------------------------------------------

// Records the trigger calls it receives as "Enter other", one string per call.
class TriggerLog : public Component, public TriggerListener {
  CW_COMPONENT(TriggerLog)
 public:
  // Has to be set before the first trigger call, because Add dereferences it without a check.
  // Listen does so right after adding the component.
  std::vector<std::string>* log = nullptr;
  std::string who;
  void OnTriggerEnter(Collider& other) override { Add("Enter", other); }
  void OnTriggerStay(Collider& other) override { Add("Stay", other); }
  void OnTriggerExit(Collider& other) override { Add("Exit", other); }

 private:
  void Add(const char* what, Collider& other) {
    log->push_back(who + " " + what + " " + other.gameObject().name());
  }
};

// A trigger box spanning -1 to 1 on each axis and a ball of radius 0.5 parked at x = 5, both with
// listeners. Only the ball has a Rigidbody, which is enough for both sides to be told.
class TriggerTest : public WorldTest {
 protected:
  TriggerTest() {
    GameObject& z = Place("zone", {0, 0, 0});
    zone_ = &z.AddComponent<BoxCollider>();
    zone_->size = Vec3(2.0f);
    zone_->isTrigger = true;
    Listen(z, "zone");
    GameObject& b = Place("ball", {5, 0, 0});
    ball_ = &b.AddComponent<SphereCollider>();
    body_ = &b.AddComponent<Rigidbody>();
    // Kinematic, so gravity leaves the ball alone and it stays where MoveBall puts it between
    // frames.
    body_->isKinematic = true;
    Listen(b, "ball");
  }

  void Listen(GameObject& go, std::string who) {
    TriggerLog& l = go.AddComponent<TriggerLog>();
    l.log = &log_;
    l.who = std::move(who);
  }
  // Runs one frame and returns the calls made in it.
  std::vector<std::string> Frame() {
    // Clearing first drops whatever was logged since the last frame, so the result holds this
    // frame's calls alone. It is returned as a copy.
    log_.clear();
    Frames(1);
    return log_;
  }
  void MoveBall(Vec3 p) { ball_->transform().SetPosition(p); }

  using Calls = std::vector<std::string>;
  std::vector<std::string> log_;
  BoxCollider* zone_ = nullptr;
  SphereCollider* ball_ = nullptr;
  Rigidbody* body_ = nullptr;
};

TEST_F(TriggerTest, EnterStayExitAcrossFrames) {
  EXPECT_EQ(Frame(), Calls{});
  MoveBall({1.4f, 0, 0});  // the sphere's edge reaches x = 0.9 < 1
  EXPECT_EQ(Frame(), (Calls{"zone Enter ball", "ball Enter zone"}));
  EXPECT_EQ(Frame(), (Calls{"zone Stay ball", "ball Stay zone"}));
  EXPECT_EQ(Frame(), (Calls{"zone Stay ball", "ball Stay zone"}));
  // The edge of the ball is now at 1.6 - 0.5 = 1.1, outside the zone's face at 1.
  MoveBall({1.6f, 0, 0});
  EXPECT_EQ(Frame(), (Calls{"zone Exit ball", "ball Exit zone"}));
  EXPECT_EQ(Frame(), Calls{});
  // Turned 45 degrees, the zone's corner reaches x = 1.41.
  zone_->transform().SetEulerAngles({0, 45, 0});
  // The edge is at 1.35: short of the turned corner at 1.41, but beyond the face at 1, so testing
  // an unturned box would miss this overlap.
  MoveBall({1.85f, 0, 0});
  EXPECT_EQ(Frame(), (Calls{"zone Enter ball", "ball Enter zone"}));
}

TEST_F(TriggerTest, DisablingDestroyingAndRuleChangesEndTheOverlap) {
  MoveBall({0, 0, 0});
  EXPECT_EQ(Frame().size(), 2u);

  // Only the collider is switched off. The ball's object stays active, so its listener still hears
  // the exit.
  ball_->SetEnabled(false);
  EXPECT_EQ(Frame(), (Calls{"zone Exit ball", "ball Exit zone"}));
  EXPECT_EQ(Frame(), Calls{});
  ball_->SetEnabled(true);
  EXPECT_EQ(Frame(), (Calls{"zone Enter ball", "ball Enter zone"}));

  zone_->gameObject().SetActive(false);
  EXPECT_EQ(Frame(), (Calls{"ball Exit zone"}));  // listeners on inactive objects hear nothing
  zone_->gameObject().SetActive(true);
  EXPECT_EQ(Frame(), (Calls{"zone Enter ball", "ball Enter zone"}));

  zone_->isTrigger = false;  // two solid colliders report nothing
  EXPECT_EQ(Frame(), (Calls{"zone Exit ball", "ball Exit zone"}));
  zone_->isTrigger = true;
  // Becoming a trigger again starts a fresh overlap with two Enter calls, which the removal of the
  // body below then ends.
  EXPECT_EQ(Frame().size(), 2u);

  Destroy(body_);  // no Rigidbody on either side: no reports
  EXPECT_EQ(Frame(), (Calls{"zone Exit ball", "ball Exit zone"}));
  EXPECT_EQ(Frame(), Calls{});
  // The pair has to be forgotten as well as silent, or a stale entry would keep pointing at these
  // colliders.
  EXPECT_EQ(Physics::world().triggerPairCount(), 0u);
}

TEST_F(TriggerTest, DestroyedColliderExitsOnceWhetherBeforeOrAfterThePass) {
  MoveBall({0, 0, 0});
  Frame();
  // The second frame moves the pair on from Enter to Stay, so the exit ends a settled overlap.
  Frame();
  // Destroyed during the frame, before the Physics stage: the pass reports the exit.
  Destroy(&ball_->gameObject());
  // One call only: the ball's own listener was destroyed with its object.
  EXPECT_EQ(Frame(), (Calls{"zone Exit ball"}));
  EXPECT_EQ(Frame(), Calls{});

  // Destroyed after the pass (here: freed without another pass): exit from the destruction.
  GameObject& b2 = Place("ball2", {0.5f, 0, 0});
  b2.AddComponent<SphereCollider>();
  // Without gravity this non-kinematic body stays inside the zone. The object has no listener, so
  // just the zone's side is logged.
  b2.AddComponent<Rigidbody>().useGravity = false;
  EXPECT_EQ(Frame(), (Calls{"zone Enter ball2"}));
  // Cleared by hand because the next calls are expected outside Frame, which would otherwise do
  // it.
  log_.clear();
  Destroy(&b2);
  // Frees the object without a physics pass, so the exit has to come from the destruction itself.
  // The empty frame afterwards shows that the next pass does not repeat it.
  world().FlushDestroyed();
  EXPECT_EQ(log_, (Calls{"zone Exit ball2"}));
  EXPECT_EQ(Frame(), Calls{});
}

TEST_F(TriggerTest, BodyOnAParentHearsItsChildColliders) {
  GameObject& cart = Place("cart", {0, 5, 0});
  cart.AddComponent<Rigidbody>().isKinematic = true;
  Listen(cart, "cart");
  GameObject& wheel = GameObject::Create("wheel", &cart.transform());
  // 5 - 4.5 puts the wheel at y = 0.5, overlapping the zone, while the cart itself has no
  // collider.
  wheel.transform().SetLocalPosition({0, -4.5f, 0});
  wheel.AddComponent<SphereCollider>();
  const Calls calls = Frame();
  // The zone is told of the collider it met, the wheel, while the call for the other side goes to
  // the object holding the body, the cart.
  EXPECT_EQ(calls, (Calls{"zone Enter wheel", "cart Enter zone"}));

  // Colliders without a body on either side never report.
  Destroy(&cart);
  // Uses up the exit calls caused by removing the cart, so they cannot appear in the next check.
  Frame();
  GameObject& rock = Place("rock", {0, 0, 0});
  rock.AddComponent<SphereCollider>();
  // The rock is well inside the zone, but neither has a Rigidbody.
  EXPECT_EQ(Frame(), Calls{});
}

// --- pointer ---------------------------------------------------------------------------------

class PointerCounter : public Component, public PointerOverListener {
  CW_COMPONENT(PointerCounter)
 public:
  int count = 0;
  void OnPointerOver() override { ++count; }
};

TEST_F(PhysicsTest, PointerOverCallsTheNearestColliderUnderThePointer) {
  // A 400 x 400 screen puts (200, 200) at the centre, so the pointer ray runs along the z axis
  // through both objects.
  Screen::SetSize(400, 400);
  GameObject& cam = Place("cam", {0, 0, -10});
  cam.SetTag("MainCamera");
  cam.AddComponent<Camera>();
  GameObject& front = Place("front", {0, 0, 0});
  front.AddComponent<SphereCollider>();
  PointerCounter& frontCount = front.AddComponent<PointerCounter>();
  GameObject& back = Place("back", {0, 0, 3});
  back.AddComponent<BoxCollider>();
  PointerCounter& backCount = back.AddComponent<PointerCounter>();

  InputInjector::PointerMove({200, 200});
  Frames(3);
  // One call per frame while the pointer rests there, not just one on arrival. The object behind
  // gets none because the sphere in front blocks it.
  EXPECT_EQ(frontCount.count, 3);
  EXPECT_EQ(backCount.count, 0);
  InputInjector::PointerMove({5, 5});
  Frames(2);
  EXPECT_EQ(frontCount.count, 3);
  // The mouse still rests at (5, 5), away from both objects, so the fourth count can come only
  // from the touch.
  InputInjector::TouchBegin(0, {200, 200});  // a touch wins over the mouse
  Frames(1);
  EXPECT_EQ(frontCount.count, 4);
  // Injected input is not tied to the fixture's objects, so the touch and pointer position are
  // cleared before another test runs.
  InputInjector::Reset();
}

// --- bodies ------------------------------------------------------------------------------------

TEST_F(PhysicsTest, RigidbodyFallsTheIntegratedDistance) {
  GameObject& go = Place("drop", {0, 10, 0});
  Rigidbody& body = go.AddComponent<Rigidbody>();
  GameObject& held = Place("held", {0, 10, 0});
  // The control for gravity: it starts at the same height, but a kinematic body must not move at
  // all.
  held.AddComponent<Rigidbody>().isKinematic = true;
  GameObject& drifting = Place("drift", {0, 0, 0});
  Rigidbody& drift = drifting.AddComponent<Rigidbody>();
  drift.useGravity = false;
  drift.velocity = {1, 0, 0};

  const int n = 30;
  Frames(n);
  const float dt = world().time().deltaTime;
  ASSERT_GT(dt, 0.0f);
  // Velocity first, then position: y drops g * dt^2 * n (n + 1) / 2.
  const float fall = 9.81f * dt * dt * n * (n + 1) / 2.0f;
  // With steps of 1/30 s the fall is 9.81 * 465 / 900, about 5.07, against 4.905 for continuous
  // motion. The tolerance of 1e-3 therefore tells this integration order from others.
  EXPECT_NEAR(go.transform().position().y, 10.0f - fall, 1e-3f);
  EXPECT_NEAR(body.velocity.y, -9.81f * dt * n, 1e-3f);
  EXPECT_NEAR(held.transform().position().y, 10.0f, 1e-6f);
  // Without gravity the velocity stays as set, so after n steps the body has moved exactly dt * n
  // along x.
  EXPECT_NEAR(drifting.transform().position().x, dt * n, 1e-4f);

  Destroy(&body);
  // One frame lets the destroyed body be freed before the resting height is read.
  Frames(1);
  const float y = go.transform().position().y;
  Frames(5);
  // Compared exactly, since nothing may write to the position any more; even a tiny leftover step
  // would show.
  EXPECT_EQ(go.transform().position().y, y);
  EXPECT_EQ(go.GetComponent<Rigidbody>(), nullptr);
}

}  // namespace
}  // namespace cw
