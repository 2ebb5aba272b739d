/*
 * Checks the model that treats a turned candle as rings along the x axis, each with one radius.
 * Blank makes a mesh and RingsOf sorts its vertices into rings. Cut and Smooth take no mesh and
 * work on the ring radii; ApplyEdited then writes the edited rings into the vertices. Tests that
 * look at vertices therefore have to apply first, while those that read Radius do not. The last
 * tests compare whole meshes with Match and read a cross section through AnalyticOutline.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "candles/shaping/blank_mesh.h"
#include "candles/shaping/lathe_rings.h"
#include "platform/mesh/mesh.h"

namespace cw::test {
namespace {

// The shipped blank layout at the low resolution: 101 slices over x in [-3, 3], radius 1.
BlankMesh Blank(CandleShapingShapeType shape = CandleShapingShapeType::Circle, int segments = 128) {
  return BuildBlank(shape, segments, {6.0f, 1.0f, 101});
}

// The second argument comes to about 0.0297. The 101 slices have 100 gaps of 0.06 between them, so
// this is just under half a gap and vertices of neighbouring slices cannot fall into one ring.
LatheRings RingsOf(const BlankMesh& b) {
  LatheRings rings;
  rings.Build(*b.mesh, 6.0f / 101.0f * 0.5f, 1.0f, b.layout);
  return rings;
}

// Takes the largest distance from the x axis, not the mean, because the end rings also hold the
// disc centres, which lie on the axis and would pull a mean down.
float MaxRadial(const Mesh& mesh, const Ring& ring) {
  float r = 0.0f;
  for (int i : ring.VerticesIndexes()) {
    const Vec3 v = mesh.vertices()[static_cast<std::size_t>(i)];
    r = std::max(r, std::hypot(v.y, v.z));
  }
  return r;
}

// Blade profiles. kFlush is 0 along its whole length, so the depth passed with it has no effect: a
// cut to 0.6 with depth 0.1 leaves 0.6 everywhere. kSpike runs from 0 to -1, which leaves more wax
// the further a ring is from the blade's middle.
const AnimationCurve kFlush = AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
const AnimationCurve kSpike = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, -1.0f);

// A row has 129 vertices, one more than the 128 segments. The end rings hold three rows each, 387
// vertices, and the other 99 hold one, which makes 13545. The total must equal the mesh's own
// count, so that no vertex is left out of the rings.
TEST(LatheRings, OneRingPerSliceInOrderAlongTheAxisWithTheDiscsInTheEndRings) {
  const BlankMesh b = Blank();
  const LatheRings rings = RingsOf(b);
  ASSERT_EQ(rings.rings().size(), 101u);
  for (std::size_t i = 1; i < rings.rings().size(); ++i) {
    EXPECT_LT(rings.rings()[i - 1].centerPos.x, rings.rings()[i].centerPos.x);
  }
  // The end rings also hold the disc rows (centre and rim), the others one row each.
  EXPECT_EQ(rings.rings().front().VerticesIndexes().size(), 3u * 129u);
  EXPECT_EQ(rings.rings()[50].VerticesIndexes().size(), 129u);
  std::size_t total = 0;
  for (const Ring& r : rings.rings()) total += r.VerticesIndexes().size();
  EXPECT_EQ(total, b.mesh->vertexCount());
}

// With a single slice a ring has no neighbour, and with an empty mesh there is no ring at all. The
// first must still cut and write back its radius; the second must refuse both tools by returning
// false.
TEST(LatheRings, AMeshOfOneSliceOrNoneBuildsWithoutTouchingMissingRings) {
  auto flat = Mesh::Create();
  flat->SetVertices({{0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, -1.0f, 0.0f}});
  LatheRings one;
  one.Build(*flat, 0.01f, 1.0f);
  ASSERT_EQ(one.rings().size(), 1u);
  EXPECT_TRUE(one.Cut(0.0f, 0.5f, 0.4f, 0.0f, kFlush));
  one.ApplyEdited(*flat, false);
  EXPECT_NEAR(glm::length(flat->vertices()[0]), 0.4f, 1e-5f);

  auto empty = Mesh::Create();
  LatheRings none;
  none.Build(*empty, 0.01f, 1.0f);
  EXPECT_TRUE(none.rings().empty());
  EXPECT_FALSE(none.Cut(0.0f, 0.5f, 0.4f, 0.0f, kFlush));
  EXPECT_FALSE(none.Smooth(0.0f, 0.35f, 0.0f, 1.0f, 5));
}

// The second argument of Cut is half the blade's width: 0.3 reaches from -0.3 to 0.3 around its
// centre. Radii are checked first and the vertices after ApplyEdited, so a failure tells whether
// the cut or the write-back went wrong.
TEST(LatheRings, TheFlushBladeCutsEveryRingUnderItToOneRadiusAndNoOther) {
  const BlankMesh b = Blank();
  LatheRings rings = RingsOf(b);
  ASSERT_TRUE(rings.Cut(0.0f, 0.3f, 0.6f, 0.1f, kFlush));
  for (const Ring& r : rings.rings()) {
    const bool under = std::abs(r.centerPos.x) < 0.3f;
    EXPECT_FLOAT_EQ(r.Radius(), under ? 0.6f : 1.0f) << r.centerPos.x;
  }
  rings.ApplyEdited(*b.mesh, false);
  for (const Ring& r : rings.rings()) EXPECT_NEAR(MaxRadial(*b.mesh, r), r.Radius(), 1e-4f);
}

TEST(LatheRings, TheSpikeCutsANarrowGrooveDeepestUnderItsPoint) {
  const BlankMesh b = Blank();
  LatheRings rings = RingsOf(b);
  ASSERT_TRUE(rings.Cut(0.0f, 0.3f, 0.5f, 0.4f, kSpike));
  const auto [first, last] = rings.RangeUnder(0.0f, 0.3f);
  const int mid = (first + last) / 2;
  EXPECT_NEAR(rings.rings()[static_cast<std::size_t>(mid)].Radius(), 0.5f, 1e-5f);
  // Walks outward from the ring under the point. Each radius must be strictly larger than the one
  // before, which a flat-bottomed groove would fail.
  for (int i = mid + 1; i < last; ++i) {
    EXPECT_GT(rings.rings()[static_cast<std::size_t>(i)].Radius(),
              rings.rings()[static_cast<std::size_t>(i - 1)].Radius());
  }
}

TEST(LatheRings, ACutNeverRaisesARingNorGoesBelowTheAxisAndABladeOfNoWidthCutsNothing) {
  const BlankMesh b = Blank();
  LatheRings rings = RingsOf(b);
  rings.Cut(0.0f, 0.3f, 0.4f, 0.0f, kFlush);
  EXPECT_FALSE(rings.Cut(0.0f, 0.3f, 0.8f, 0.0f, kFlush));  // shallower: no change
  EXPECT_FLOAT_EQ(rings.rings()[50].Radius(), 0.4f);
  EXPECT_TRUE(rings.Cut(0.0f, 0.3f, -0.2f, 0.0f, kFlush));  // past the axis: stops at 0
  EXPECT_FLOAT_EQ(rings.rings()[50].Radius(), 0.0f);
  for (float width : {0.0f, -0.1f}) {
    EXPECT_FALSE(rings.Cut(1.0f, width, 0.1f, 0.0f, kFlush)) << width;
  }
  // The list describes the latest call only, so a cut that reaches nothing leaves it empty even
  // though earlier cuts had edited rings.
  EXPECT_TRUE(rings.editableRings().empty());
}

TEST(LatheRings, AVertexOffTheSliceCentreIsPutAtTheRadiusAroundTheAxis) {
  // The y-z direction alone is normalised: a vertex a little off the slice's x keeps its x and
  // lands exactly on the radius.
  std::vector<Vec3> v = {{0.02f, 0.0f, 1.0f}, {-0.02f, 1.0f, 0.0f}};
  const std::vector<Vec3> initial = v;
  Ring ring(Vec3(0.0f), 0.5f);
  ring.AddVertexIndex(0, v[0]);
  ring.AddVertexIndex(1, v[1]);
  ring.ApplyRingRadius(v, initial, false, 1.0f);
  for (std::size_t i = 0; i < v.size(); ++i) {
    EXPECT_FLOAT_EQ(v[i].x, initial[i].x);
    // The tight tolerance matters here: normalising all three coordinates would put these vertices
    // at about 0.4999, which is 0.0001 short and would fail.
    EXPECT_NEAR(std::hypot(v[i].y, v[i].z), 0.5f, 1e-6f);
  }
}

// The torch levels rings against their neighbours but may only take wax away, so every radius is
// compared with a copy made before. At least one must also drop clearly, or a torch that did
// nothing would pass.
TEST(LatheRings, TheTorchOnlyLowersAndLeavesTheFirstRingsButCountsThem) {
  const BlankMesh b = Blank();
  LatheRings rings = RingsOf(b);
  // A groove in the middle and high wax on both sides of it.
  rings.Cut(0.0f, 0.3f, 0.5f, 0.0f, kFlush);
  std::vector<float> before;
  for (const Ring& r : rings.rings()) before.push_back(r.Radius());
  ASSERT_TRUE(rings.Smooth(0.0f, 0.6f, 0.0f, 1.0f, 5));
  bool lowered = false;
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_LE(rings.rings()[i].Radius(), before[i] + 1e-6f);
    lowered = lowered || rings.rings()[i].Radius() < before[i] - 1e-4f;
  }
  EXPECT_TRUE(lowered);
  // At the left end: touched, never lowered.
  rings.Cut(-2.7f, 0.2f, 0.3f, 0.0f, kFlush);
  const float end0 = rings.rings()[0].Radius();
  ASSERT_TRUE(rings.Smooth(-3.0f, 0.2f, 0.0f, 1.0f, 5));
  EXPECT_EQ(rings.editableRings().front(), 0);
  EXPECT_FLOAT_EQ(rings.rings()[0].Radius(), end0);
}

// A star's vertices lie at different distances from the axis, so one radius for the ring does not
// describe them. Each vertex is compared with its own starting distance, because a valley could
// move outward while the ring as a whole got smaller.
TEST(LatheRings, SmoothingKeepsTheCrossSectionAndNeverPushesAValleyOutward) {
  const BlankMesh b = Blank(CandleShapingShapeType::Star, 256);
  LatheRings rings = RingsOf(b);
  const std::vector<Vec3> start = b.mesh->vertices();
  // Cut a neighbour region so the untouched star rings beside it have a lower mean.
  rings.Cut(0.6f, 0.3f, 0.5f, 0.0f, kFlush);
  rings.ApplyEdited(*b.mesh, false);
  // The torch reaches from -0.15 to 0.55 and the cut began at 0.3, so it covers both untouched
  // star rings and lowered ones.
  ASSERT_TRUE(rings.Smooth(0.2f, 0.35f, 0.0f, 1.0f, 5));
  rings.ApplyEdited(*b.mesh, true);
  for (int i : rings.editableRings()) {
    const Ring& ring = rings.rings()[static_cast<std::size_t>(i)];
    for (int k : ring.VerticesIndexes()) {
      const Vec3 before = start[static_cast<std::size_t>(k)];
      const Vec3 now = b.mesh->vertices()[static_cast<std::size_t>(k)];
      EXPECT_LE(std::hypot(now.y, now.z), std::hypot(before.y, before.z) + 1e-5f) << "vertex " << k;
    }
  }
}

// Match is 1 minus the mean distance between paired vertices. An exact copy gives 1, and a shift
// of 3 units takes it to about -2.
TEST(LatheRings, TheMatchIsOneForAnExactCutAndFallsWithDistance) {
  const BlankMesh b = Blank();
  auto profile = [](float u) { return 0.5f + 0.3f * std::sin(3.14159f * u); };
  const auto target = BuildTarget(b, profile);
  LatheRings rings = RingsOf(b);
  EXPECT_LT(LatheRings::Match(*b.mesh, *target), 0.9f);
  for (std::size_t i = 0; i < rings.rings().size(); ++i) {
    const float u = static_cast<float>(i) / 100.0f;
    // A half width of 0.001 is far below the 0.06 between slices, so each cut reaches one ring.
    // The profile stays between 0.5 and 0.8, under the starting radius of 1, so every cut does
    // lower its ring.
    rings.Cut(rings.rings()[i].centerPos.x, 1e-3f, profile(u), 0.0f, kFlush);
    // Applied inside the loop because the next Cut replaces the list of edited rings.
    rings.ApplyEdited(*b.mesh, false);
  }
  EXPECT_NEAR(LatheRings::Match(*b.mesh, *target), 1.0f, 1e-4f);
  // Far off (every vertex moved 3 units): the match goes negative, it is not clamped.
  auto far = b.mesh->Clone();
  std::vector<Vec3> v = far->GetVertices();
  for (Vec3& p : v) p.x += 3.0f;
  far->SetVertices(std::move(v));
  EXPECT_LT(LatheRings::Match(*far, *target), 0.0f);
}

// Every 32nd vertex is sampled. Distances of 0.5 and 0 over two samples average 0.25; dividing by
// 40 / 32 = 1 would have given 0.5.
TEST(LatheRings, TheMatchAveragesOverTheVerticesItSumsAndOnlyThoseBothMeshesHave) {
  // 40 vertices: samples at 0 and 32 (two), not 40 / 32 = 1.
  auto a = Mesh::Create();
  auto t = Mesh::Create();
  std::vector<Vec3> av(40, Vec3(0.0f));
  std::vector<Vec3> tv(40, Vec3(0.0f));
  tv[0] = Vec3(0.5f, 0.0f, 0.0f);
  a->SetVertices(av);
  t->SetVertices(tv);
  EXPECT_FLOAT_EQ(LatheRings::Match(*a, *t), 1.0f - 0.25f);
  // A target with more vertices than the blank is compared over the blank's only.
  std::vector<Vec3> bigger(100, Vec3(0.0f));
  // Index 64 would be a sample by the step of 32, but the blank ends at 40 vertices, so this
  // distant point must not count. A blank with no vertices matches nothing and gives 0.
  bigger[64] = Vec3(9.0f, 0.0f, 0.0f);
  t->SetVertices(bigger);
  EXPECT_FLOAT_EQ(LatheRings::Match(*a, *t), 1.0f);
  EXPECT_FLOAT_EQ(LatheRings::Match(*Mesh::Create(), *t), 0.0f);
}

TEST(LatheRings, TheAnalyticOutlineIsTheCrossSectionAtEveryDegree) {
  struct Case {
    CandleShapingShapeType shape;
    int segments;
  };
  for (const Case c :
       {Case{CandleShapingShapeType::Circle, 128}, Case{CandleShapingShapeType::Hexagon, 128},
        Case{CandleShapingShapeType::Gear, 256}}) {
    const BlankMesh b = Blank(c.shape, c.segments);
    const LatheRings rings = RingsOf(b);
    LatheRings::Outline out{};
    ASSERT_TRUE(rings.AnalyticOutline(*b.mesh, 0.0f, 0.0f, out));
    for (int deg = 0; deg < 360; deg += 7) {
      const float expected = CrossSection(c.shape, static_cast<float>(deg) * kDeg2Rad);
      // Between two vertices the surface is the chord: a little inside a convex section.
      EXPECT_NEAR(out[static_cast<std::size_t>(deg)], expected, 0.03f)
          << ShapeTypeName(c.shape) << " " << deg;
      // The gear is left out because its section is not convex: across a notch the chord between
      // two vertices can lie outside the true curve.
      if (c.shape != CandleShapingShapeType::Gear) {
        EXPECT_LE(out[static_cast<std::size_t>(deg)], expected + 1e-4f);
      }
    }
  }
}

}  // namespace
}  // namespace cw::test
