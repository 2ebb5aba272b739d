// Wax painting: which vertices a hit reaches (world space, through the surface's transform), the
// falloff, the per-instance mesh copy, frozen surfaces, one upload per frame, coverage, the grid
// following edited positions, and particles painting what they hit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/fx/effects.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/fx/paint.h"
#include "platform/render/renderer.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using test::WorldTest;
using PaintTest = WorldTest;
using meshes::GridIndex;

constexpr int kSeg = 10;  // 11 x 11 vertices, 0.1 apart on a 1 x 1 plane

// Borrowed pointers to one test surface. The world owns the objects, so these are good only until
// the object is destroyed and freed.
struct Surface {
  GameObject* go;
  MeshFilter* filter;
  PaintableSurface* surface;
};

// The mesh is set on the filter before PaintableSurface is added, so the component can find it
// however early it looks. Passing the same mesh twice gives two surfaces that share it.
Surface MakeSurface(std::shared_ptr<Mesh> mesh, const std::string& name = "surface") {
  GameObject& go = GameObject::Create(name);
  auto& filter = go.AddComponent<MeshFilter>();
  filter.SetSharedMesh(std::move(mesh));
  go.AddComponent<MeshRenderer>();
  auto& surface = go.AddComponent<PaintableSurface>();
  return {&go, &filter, &surface};
}

// Compares a colour snapshot with a later state; differing vertex counts mean unequal rather than
// a read past the end.
bool SameColors(const std::vector<Color>& a, const std::vector<Color>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!ColorEquals(a[i], b[i])) return false;
  }
  return true;
}

// Meant for a white surface painted red, which lowers green and blue. Paint that lowers red alone
// would go unnoticed.
bool Touched(Color c) {
  return c.g < 1.0f || c.b < 1.0f;
}

TEST_F(PaintTest, HitChangesExactlyTheVerticesWithinTheWorldRadius) {
  struct Case {
    std::string name;
    Vec3 position;
    Vec3 euler;
    Vec3 scale;
    Vec3 hit;
  };
  // The transforms are chosen so that local and world distance differ. In the x stretch, the hit
  // (0.3, 0, 0.1) falls on local vertex (0.1, 0.1). Its neighbours along x are 0.3 away in the
  // world and stay out of a 0.25 brush, while those along z at 0.1 and 0.2 are reached, five
  // vertices in all.
  const std::vector<Case> cases = {
      {"identity", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}},
      {"moved, off-centre hit", {3, 1, -2}, {0, 0, 0}, {1, 1, 1}, {3.12f, 1.0f, -2.23f}},
      {"stood up (rotated)", {0, 0, 0}, {90, 0, 0}, {1, 1, 1}, {0.1f, 0.2f, 0.0f}},
      {"stretched along x", {0, 0, 0}, {0, 0, 0}, {3, 1, 1}, {0.3f, 0, 0.1f}},
      {"rotated and scaled", {1, 0, 0}, {0, 45, 30}, {2, 2, 0.5f}, {1.2f, 0.1f, 0.0f}},
  };
  const float radius = 0.25f;
  for (const auto& c : cases) {
    Surface s = MakeSurface(meshes::PlaneGrid(1, 1, kSeg, kSeg), c.name);
    s.go->transform().SetPosition(c.position);
    s.go->transform().SetEulerAngles(c.euler);
    s.go->transform().SetLocalScale(c.scale);
    // Project the hit onto the surface so every case reaches some vertices.
    const Vec3 local = s.go->transform().InverseTransformPoint(c.hit);
    // The grid lies at local y = 0, so dropping the local y puts the hit in the plane whatever the
    // rotation.
    const Vec3 hit = s.go->transform().TransformPoint({local.x, 0.0f, local.z});

    ASSERT_TRUE(s.surface->PaintAt(hit, radius, Color::red(), 0.0f)) << c.name;
    const auto mesh = s.surface->paintedMesh();
    const auto& colors = mesh->colors();
    int inside = 0;
    for (std::size_t i = 0; i < mesh->vertexCount(); ++i) {
      const Vec3 world = s.go->transform().TransformPoint(mesh->vertices()[i]);
      const float d = glm::distance(world, hit);
      // Vertices within 1e-4 of the rim are left unchecked, since rounding in the transforms could
      // place them on either side.
      if (d < radius - 1e-4f) {
        ++inside;
        EXPECT_TRUE(Touched(colors[i])) << c.name << " vertex " << i << " at " << d;
      } else if (d > radius + 1e-4f) {
        EXPECT_TRUE(ColorEquals(colors[i], Color::white())) << c.name << " vertex " << i;
      }
    }
    // Without this a brush that reached no vertex would let the loop pass having tested nothing on
    // the inside.
    EXPECT_GT(inside, 0) << c.name;
  }
}

TEST_F(PaintTest, ScaleIsMeasuredInTheWorldAndFalloffFadesOutward) {
  Surface s = MakeSurface(meshes::PlaneGrid(1, 1, kSeg, kSeg));
  // Asks the surface again on each read, so no reference is held across Clear or a further stroke
  // that might replace the colours.
  const auto& colors = [&]() -> const std::vector<Color>& {
    return s.surface->paintedMesh()->colors();
  };
  // Unscaled: vertices at 0, 0.1 and 0.2 from the centre are inside a 0.25 brush, 0.3 is not.
  ASSERT_TRUE(s.surface->PaintAt({0, 0, 0}, 0.25f, Color::black(), 0.0f));
  // Index (5, 5) is the centre of the 11 x 11 grid, and (6, 5), (7, 5) and (8, 5) step outward by
  // 0.1. Black on white means a lower red value is more paint.
  const float c0 = colors()[GridIndex(5, 5, kSeg)].r;
  const float c1 = colors()[GridIndex(6, 5, kSeg)].r;
  const float c2 = colors()[GridIndex(7, 5, kSeg)].r;
  EXPECT_LT(c0, c1);
  EXPECT_LT(c1, c2);
  EXPECT_LT(c2, 1.0f);
  EXPECT_FLOAT_EQ(colors()[GridIndex(8, 5, kSeg)].r, 1.0f);
  EXPECT_FLOAT_EQ(c0, 0.0f);  // full strength at the centre

  // Twice as large: the vertex 0.1 away locally is 0.2 away in the world and 0.2 locally is out.
  s.surface->Clear(Color::white());
  s.go->transform().SetLocalScale({2, 2, 2});
  ASSERT_TRUE(s.surface->PaintAt({0, 0, 0}, 0.25f, Color::black(), 0.0f));
  EXPECT_LT(colors()[GridIndex(6, 5, kSeg)].r, 1.0f);
  // This vertex was darkened by the first stroke, so it reads 1 only because Clear came in
  // between.
  EXPECT_FLOAT_EQ(colors()[GridIndex(7, 5, kSeg)].r, 1.0f);

  // Hard brush: full colour out to hardness * radius.
  s.surface->Clear(Color::white());
  s.go->transform().SetLocalScale({1, 1, 1});
  ASSERT_TRUE(s.surface->PaintAt({0, 0, 0}, 0.25f, Color::black(), 0.9f));
  // The full-strength core ends at 0.9 * 0.25 = 0.225, and this vertex at 0.2 lies within it.
  EXPECT_FLOAT_EQ(colors()[GridIndex(7, 5, kSeg)].r, 0.0f);

  // A hit well away from the surface changes nothing.
  EXPECT_FALSE(s.surface->PaintAt({0, 0.3f, 0}, 0.25f, Color::red()));
  // The hit above this one hovers 0.3 over the centre, beyond the 0.25 radius, so height counts as
  // distance too. False means that no vertex was reached.
  EXPECT_FALSE(s.surface->PaintAt({50, 0, 0}, 0.25f, Color::red()));
}

// The arguments are distance, radius and hardness; the result is the paint strength from 0 to 1.
TEST_F(PaintTest, FalloffCurve) {
  EXPECT_FLOAT_EQ(PaintFalloff(0.0f, 1.0f, 0.0f), 1.0f);
  EXPECT_FLOAT_EQ(PaintFalloff(0.5f, 1.0f, 0.0f), 0.5f);
  // Hardness 0.5 gives a full-strength core out to 0.5, so 0.4 is not faded at all.
  EXPECT_FLOAT_EQ(PaintFalloff(0.4f, 1.0f, 0.5f), 1.0f);
  EXPECT_FLOAT_EQ(PaintFalloff(1.0f, 1.0f, 1.0f), 0.0f);  // the rim itself is outside
  // A zero radius has to give plain 0, not the result of a division by it.
  EXPECT_FLOAT_EQ(PaintFalloff(0.1f, 0.0f, 0.5f), 0.0f);
  // Only the direction of the fade is fixed here, so the shape of the curve beyond the core may
  // change.
  EXPECT_GT(PaintFalloff(0.6f, 1.0f, 0.5f), PaintFalloff(0.8f, 1.0f, 0.5f));
}

TEST_F(PaintTest, PaintsAPerInstanceCopyAndLeavesTheSharedMeshAlone) {
  auto shared = meshes::PlaneGrid(1, 1, kSeg, kSeg);
  // A plain auto makes a copy, so this snapshot cannot change along with the mesh.
  const auto before = shared->GetColors();
  const auto version = shared->version();
  Surface a = MakeSurface(shared, "a");
  Surface b = MakeSurface(shared, "b");
  // The collider gives the original mesh one more user, next to surface b, that painting a must
  // not disturb.
  auto& collider = a.go->AddComponent<MeshCollider>();
  collider.SetMesh(shared);

  ASSERT_TRUE(a.surface->PaintAt({0, 0, 0}, 0.3f, Color::red()));
  Frames(1);
  EXPECT_TRUE(SameColors(shared->GetColors(), before));
  // An unchanged version means the other users of the mesh see no edit to react to.
  EXPECT_EQ(shared->version(), version);
  EXPECT_NE(a.filter->sharedMesh(), shared);
  EXPECT_EQ(a.filter->sharedMesh(), a.surface->paintedMesh());
  EXPECT_EQ(b.filter->sharedMesh(), shared);
  EXPECT_FLOAT_EQ(b.surface->CoverageOf(Color::red()), 0.0f);
  // The default brush leaves blended vertices, so a tolerance of 0.5 per channel is used to count
  // those that are mostly red.
  EXPECT_GT(a.surface->CoverageOf(Color::red(), 0.5f), 0.0f);
}

TEST_F(PaintTest, FrozenSurfaceAndDisabledPainterChangeNothing) {
  Surface s = MakeSurface(meshes::PlaneGrid(1, 1, kSeg, kSeg));
  GameObject& brushGo = GameObject::Create("brush");
  auto& painter = brushGo.AddComponent<SpherePainter>();
  painter.SetColor(Color::blue());
  painter.SetRadius(0.3f);
  const auto before = s.surface->paintedMesh()->GetColors();

  // Each block switches off one thing and restores it before the next: surface component, its
  // object, then the painter. Every refusal therefore has a single possible cause.
  s.surface->SetEnabled(false);
  EXPECT_FALSE(s.surface->Paint(painter, {0, 0, 0}));
  EXPECT_FALSE(s.surface->PaintAt({0, 0, 0}, 0.3f, Color::red()));
  s.surface->SetEnabled(true);
  s.go->SetActive(false);
  EXPECT_FALSE(s.surface->PaintAt({0, 0, 0}, 0.3f, Color::red()));
  s.go->SetActive(true);
  painter.SetEnabled(false);
  EXPECT_FALSE(s.surface->Paint(painter, {0, 0, 0}));
  EXPECT_TRUE(SameColors(s.surface->paintedMesh()->GetColors(), before));

  painter.SetEnabled(true);
  // With everything on again the same call succeeds, which shows that the refusals came from the
  // switches and not from a brush that misses.
  EXPECT_TRUE(s.surface->Paint(painter, {0, 0, 0}));
  EXPECT_TRUE(
      ColorEquals(s.surface->paintedMesh()->colors()[GridIndex(5, 5, kSeg)], Color::blue()));
}

TEST_F(PaintTest, ManyHitsInAFrameBumpTheVersionOnce) {
  Surface s = MakeSurface(meshes::PlaneGrid(1, 1, kSeg, kSeg));
  const auto mesh = s.surface->paintedMesh();
  // Lets any upload left from setup happen first, so that start is a settled value.
  Frames(1);
  const auto start = mesh->version();
  // The 50 strokes run from x = -0.5 to 0.48 and overlap, so many vertices are written repeatedly
  // within one frame.
  for (int i = 0; i < 50; ++i) {
    s.surface->PaintAt({-0.5f + 0.02f * static_cast<float>(i), 0, 0}, 0.2f, Color::red());
  }
  EXPECT_EQ(mesh->version(), start);  // colours are written, the upload waits for the frame
  EXPECT_TRUE(s.surface->hasPendingChanges());
  Frames(1);
  EXPECT_EQ(mesh->version(), start + 1);
  Frames(2);
  EXPECT_EQ(mesh->version(), start + 1);  // nothing painted, nothing to upload

  s.surface->PaintAt({0, 0, 0}, 0.2f, Color::blue());
  // Flush uploads without waiting for the frame and leaves nothing pending, so the following frame
  // must not bump the version a second time.
  s.surface->Flush();
  EXPECT_EQ(mesh->version(), start + 2);
  Frames(1);
  EXPECT_EQ(mesh->version(), start + 2);
}

TEST_F(PaintTest, CoverageTracksTheFill) {
  Surface s = MakeSurface(meshes::PlaneGrid(1, 1, kSeg, kSeg));
  const float total = static_cast<float>((kSeg + 1) * (kSeg + 1));
  s.surface->Clear(Color::white());
  EXPECT_FLOAT_EQ(s.surface->CoverageOf(Color::white()), 1.0f);
  EXPECT_FLOAT_EQ(s.surface->CoverageOf(Color::red()), 0.0f);
  // A hard 0.15 brush at the centre reaches the centre and its 8 neighbours.
  s.surface->PaintAt({0, 0, 0}, 0.15f, Color::red(), 1.0f);
  // Diagonal neighbours are about 0.141 away and fall inside 0.15, while the next vertices out are
  // at 0.2. That makes 9 of 121.
  EXPECT_FLOAT_EQ(s.surface->CoverageOf(Color::red()), 9.0f / total);
  EXPECT_FLOAT_EQ(s.surface->CoverageOf(Color::white()), (total - 9.0f) / total);
  // Tolerance is per channel: white is 1.0 away from red on green and blue.
  EXPECT_FLOAT_EQ(s.surface->CoverageOf(Color::red(), 1.0f), 1.0f);
  s.surface->Clear(Color::green());
  EXPECT_FLOAT_EQ(s.surface->CoverageOf(Color::green()), 1.0f);

  // An object without a MeshFilter has no vertices: coverage is 0 rather than 0 divided by 0, and
  // painting reports that nothing was reached.
  GameObject& bare = GameObject::Create("bare");
  auto& noMesh = bare.AddComponent<PaintableSurface>();
  EXPECT_FLOAT_EQ(noMesh.CoverageOf(Color::white()), 0.0f);
  EXPECT_FALSE(noMesh.PaintAt({0, 0, 0}, 1.0f, Color::red()));
}

TEST_F(PaintTest, GridFollowsEditedPositions) {
  Surface s = MakeSurface(meshes::PlaneGrid(1, 1, kSeg, kSeg));
  // Painting once before the edit matters, because any vertex lookup built for this stroke is out
  // of date after the move.
  ASSERT_TRUE(s.surface->PaintAt({0, 0, 0}, 0.15f, Color::red(), 1.0f));
  Frames(1);
  auto mesh = s.surface->paintedMesh();
  std::vector<Vec3> moved = mesh->GetVertices();
  for (Vec3& v : moved) v.x += 5.0f;
  ASSERT_TRUE(mesh->SetVertices(std::move(moved)));
  // The old spot is empty now. A lookup still holding the former positions would find vertices
  // here and miss them at x = 5.
  EXPECT_FALSE(s.surface->PaintAt({0, 0, 0}, 0.15f, Color::blue(), 1.0f));
  ASSERT_TRUE(s.surface->PaintAt({5, 0, 0}, 0.15f, Color::blue(), 1.0f));
  // Moving the vertices keeps their indices, so (5, 5) is still the centre vertex.
  EXPECT_TRUE(ColorEquals(mesh->colors()[GridIndex(5, 5, kSeg)], Color::blue()));
}

TEST_F(PaintTest, ParticlesWithAPainterPaintWhatTheyHit) {
  struct Case {
    std::string name;
    bool withPainter;
  };
  // The run without a painter is the control: the same collision has to leave the wax white.
  for (const Case& c : std::vector<Case>{{"painter", true}, {"no painter", false}}) {
    auto mesh = meshes::PlaneGrid(1, 1, kSeg, kSeg);
    Surface s = MakeSurface(mesh, "wax " + c.name);
    s.go->AddComponent<MeshCollider>().SetMesh(mesh);

    GameObject& emitter = GameObject::Create("emitter " + c.name);
    // x = 0.2 is grid column 7, so the particle lands exactly on vertex (7, 5).
    emitter.transform().SetPosition({0.2f, 1, 0});
    auto& ps = emitter.AddComponent<ParticleSystem>();
    ps.main.playOnAwake = false;
    // With a lifetime of 100 s the particle cannot expire within the loop, so a count of 0 has to
    // come from the collision. No start speed, shape or emission rate leaves one particle falling
    // straight down.
    ps.main.startLifetime = 100.0f;
    ps.main.startSpeed = 0.0f;
    ps.main.duration = 100.0f;
    ps.main.simulationSpace = ParticleSimulationSpace::World;
    ps.main.gravityModifier = 1.0f;
    ps.emission.rateOverTime = 0.0f;
    ps.shape.enabled = false;
    ps.useAutoRandomSeed = false;
    ps.collision.enabled = true;
    if (c.withPainter) {
      auto& painter = emitter.AddComponent<SpherePainter>();
      painter.SetColor(Color::red());
      painter.SetRadius(0.15f);
      painter.SetHardness(1.0f);
    }
    ps.Emit(1);
    // Falling 1 unit takes roughly 0.45 s, about 14 frames at 30 fps; the limit of 30 keeps a miss
    // from looping forever.
    for (int i = 0; i < 30 && ps.particleCount() > 0; ++i) Frames(1);
    ASSERT_EQ(ps.particleCount(), 0) << c.name << ": the particle never hit";
    Frames(1);

    const auto& colors = s.surface->paintedMesh()->colors();
    if (c.withPainter) {
      EXPECT_TRUE(ColorEquals(colors[GridIndex(7, 5, kSeg)], Color::red())) << c.name;
      // The centre is 0.2 from the impact, outside the 0.15 brush.
      EXPECT_TRUE(ColorEquals(colors[GridIndex(5, 5, kSeg)], Color::white())) << c.name;
      EXPECT_FLOAT_EQ(s.surface->CoverageOf(Color::red()), 9.0f / 121.0f) << c.name;
    } else {
      EXPECT_FLOAT_EQ(s.surface->CoverageOf(Color::white()), 1.0f) << c.name;
    }
    // The next case builds at the same place, so a leftover collider could catch its particle.
    Destroy(s.go);
    Destroy(emitter);
    Frames(1);
  }
}

}  // namespace
}  // namespace cw
