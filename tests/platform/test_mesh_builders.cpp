/*
 * Checks mesh builders by measuring the geometry they return instead of comparing it with stored
 * vertex lists. Small helpers each reduce a mesh to one number: edge faults after welding, signed
 * volume, or triangles that disagree with their normals. ExpectWellFormed covers the array sizes,
 * normal lengths and winding; tests of closed shapes add the edge and volume checks, which belong
 * together because a volume means little for an open surface. The silhouette tests check 2D
 * distances and outlines, and the extrusion tests then hold meshes against the bounds and areas of
 * such silhouettes.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/mesh/mesh.h"
#include "platform/mesh/mesh_builders.h"

namespace cw {
namespace {

using meshes::Extrude;

// Merges vertices at the same position (hard edges and uv seams split them) and checks the
// surface is closed and consistently wound: every directed edge is used exactly once and its
// reverse exactly once. Returns the number of faulty edges (0 for a closed surface).
int OpenOrTwistedEdges(const Mesh& mesh) {
  // Positions are compared exactly, with no tolerance, so a builder must repeat the very same
  // floats along a seam. A copy that is off by one rounding step gets its own id and shows up as
  // an open edge. 0.0 and -0.0 do weld, since neither is less than the other.
  std::map<std::array<float, 3>, std::uint32_t> welded;
  std::vector<std::uint32_t> id(mesh.vertexCount());
  for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
    const Vec3 p = mesh.vertices()[i];
    id[i] =
        welded
            .emplace(std::array<float, 3>{p.x, p.y, p.z}, static_cast<std::uint32_t>(welded.size()))
            .first->second;
  }
  std::map<std::pair<std::uint32_t, std::uint32_t>, int> directed;
  const auto& t = mesh.triangles();
  for (std::size_t i = 0; i < t.size(); i += 3) {
    const std::uint32_t a = id[t[i]], b = id[t[i + 1]], c = id[t[i + 2]];
    // The -1 cannot be mistaken for a count, and it still fails the callers' comparison with 0.
    if (a == b || b == c || a == c) return -1;  // collapsed triangle
    ++directed[{a, b}];
    ++directed[{b, c}];
    ++directed[{c, a}];
  }
  int faulty = 0;
  for (const auto& [edge, count] : directed) {
    const auto reverse = directed.find({edge.second, edge.first});
    // Faults are counted per directed edge. Taking one triangle out of a closed mesh gives 3,
    // because each neighbour's edge loses its reverse.
    if (count != 1 || reverse == directed.end() || reverse->second != 1) ++faulty;
  }
  return faulty;
}

// Signed volume by the divergence theorem: positive when the faces point outward.
float SignedVolume(const Mesh& mesh) {
  const auto& v = mesh.vertices();
  const auto& t = mesh.triangles();
  float volume = 0.0f;
  for (std::size_t i = 0; i < t.size(); i += 3) {
    // Each term is the signed volume of the tetrahedron between the origin and one triangle. The
    // parts outside the body cancel only on a closed surface; on an open one the sum depends on
    // where the origin lies.
    volume += glm::dot(v[t[i]], glm::cross(v[t[i + 1]], v[t[i + 2]])) / 6.0f;
  }
  return volume;
}

// Every non-degenerate triangle's winding agrees with its vertices' normals.
int TrianglesAgainstNormals(const Mesh& mesh) {
  const auto& v = mesh.vertices();
  const auto& n = mesh.normals();
  const auto& t = mesh.triangles();
  int bad = 0;
  for (std::size_t i = 0; i < t.size(); i += 3) {
    const Vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    // The cross product's length is twice the triangle's area. Slivers this small have no
    // dependable direction, so they are skipped.
    if (glm::length(face) < 1e-9f) continue;
    const Vec3 avg = n[t[i]] + n[t[i + 1]] + n[t[i + 2]];
    if (glm::dot(face, avg) <= 0.0f) ++bad;
  }
  return bad;
}

// ASSERT_NEAR needs a void function and returns only from this helper: the first bad normal skips
// the winding check, while the calling test carries on.
void ExpectWellFormed(const Mesh& mesh) {
  EXPECT_GT(mesh.triangleCount(), 0u);
  EXPECT_EQ(mesh.vertexCount(), mesh.normals().size());
  EXPECT_EQ(mesh.vertexCount(), mesh.uv().size());
  for (const Vec3& n : mesh.normals()) ASSERT_NEAR(1.0f, glm::length(n), 1e-4f);
  EXPECT_EQ(0, TrianglesAgainstNormals(mesh));
}

// --- primitives -------------------------------------------------------------------------------

TEST(MeshBuilders, ClosedPrimitivesFaceOutward) {
  // Points are (radius, height). Both ends are off the axis, so the surface is closed only if the
  // lathe adds a cap at each end.
  const Vec2 vase[] = {{0.3f, 0}, {0.5f, 0.4f}, {0.2f, 1.0f}, {0.25f, 1.2f}};
  struct Case {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    float volume;  // expected, approximately
    // A fraction of the volume, not an absolute amount: 0.03 on the sphere's 0.524 allows about
    // 0.016. Flat facets cut inside the curved surface, hence the looser values for round shapes.
    float tolerance;
  };
  // A capsule's height includes its round ends: radius 0.5 and height 2 leave a cylinder of length
  // 1 plus one full sphere, about 1.309. Height 0.2 is less than the diameter, and the expected
  // volume is then that of the sphere alone.
  const Case cases[] = {
      {"box", meshes::Box(Vec3(1, 2, 3)), 6.0f, 1e-4f},
      {"sphere", meshes::Sphere(0.5f, 32, 16), 4.0f / 3.0f * kPi * 0.125f, 0.03f},
      {"cylinder", meshes::Cylinder(0.5f, 2.0f, 48, true), kPi * 0.25f * 2.0f, 0.01f},
      {"capsule", meshes::Capsule(0.5f, 2.0f, 32), kPi * 0.25f * 1.0f + 4.0f / 3.0f * kPi * 0.125f,
       0.03f},
      {"sphere-like capsule", meshes::Capsule(0.5f, 0.2f, 16), 4.0f / 3.0f * kPi * 0.125f, 0.1f},
      {"torus", meshes::Torus(1.0f, 0.25f, 48, 24), 2.0f * kPi * kPi * 1.0f * 0.0625f, 0.02f},
      {"capped lathe", meshes::Lathe(vase, 24, true), 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectWellFormed(*c.mesh);
    EXPECT_EQ(0, OpenOrTwistedEdges(*c.mesh));
    const float volume = SignedVolume(*c.mesh);
    EXPECT_GT(volume, 0.0f);
    // The vase has no expected volume (0), so only its sign is checked.
    if (c.volume > 0.0f) {
      EXPECT_NEAR(c.volume, volume, c.volume * c.tolerance);
    }
  }
}

TEST(MeshBuilders, BoxAndSphereNormalsPointOutward) {
  auto box = meshes::Box(Vec3(2, 4, 6));
  // Six faces with four corners each; corners are not shared because the three faces meeting there
  // need different normals.
  EXPECT_EQ(24u, box->vertexCount());
  EXPECT_TRUE(BoundsEquals(Bounds(Vec3(0), Vec3(2, 4, 6)), box->bounds()));
  for (std::size_t i = 0; i < box->vertexCount(); ++i) {
    // Dividing by the half extents turns each corner into (±1, ±1, ±1), so the dot product with an
    // axis normal is 1 only when that normal points outward through a face the corner lies on.
    const Vec3 p = box->vertices()[i] / Vec3(1, 2, 3);
    const Vec3 n = box->normals()[i];
    EXPECT_FLOAT_EQ(1.0f, glm::dot(p, n));  // the face the vertex is on
  }

  auto sphere = meshes::Sphere(2.0f, 24, 12);
  // 12 stacks need 13 rows, and 24 slices need 25 columns because the uv seam repeats the first
  // one.
  EXPECT_EQ(13u * 25u, sphere->vertexCount());
  EXPECT_TRUE(BoundsEquals(Bounds(Vec3(0), Vec3(4)), sphere->bounds()));
  for (std::size_t i = 0; i < sphere->vertexCount(); ++i) {
    const Vec3 p = sphere->vertices()[i];
    ASSERT_NEAR(2.0f, glm::length(p), 1e-4f);
    ASSERT_GT(glm::dot(sphere->normals()[i], p / 2.0f), 0.9999f);
  }
}

TEST(MeshBuilders, SphereTrianglesAreCounterClockwiseFromOutside) {
  auto sphere = meshes::Sphere(1.0f, 16, 8);
  const auto& v = sphere->vertices();
  const auto& t = sphere->triangles();
  for (std::size_t i = 0; i < t.size(); i += 3) {
    const Vec3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
    const Vec3 face = glm::cross(b - a, c - a);
    ASSERT_GT(glm::length(face), 1e-6f) << "degenerate triangle " << i / 3;
    // The sphere is centred on the origin, so a triangle's centroid serves as its outward
    // direction, independent of the stored normals.
    ASSERT_GT(glm::dot(face, (a + b + c) / 3.0f), 0.0f) << "triangle " << i / 3;
  }
}

TEST(MeshBuilders, PlaneGridLayout) {
  auto grid = meshes::PlaneGrid(4.0f, 2.0f, 4, 2);
  // 4 x 2 cells have 5 x 3 corners and two triangles per cell.
  EXPECT_EQ(15u, grid->vertexCount());
  EXPECT_EQ(16u, grid->triangleCount());
  EXPECT_EQ(Vec3(-2, 0, -1), grid->vertices()[meshes::GridIndex(0, 0, 4)]);
  // Column 3 of 4 lies at x = -2 + 3 = 1 and row 2 of 2 at z = -1 + 2 = 1, which gives the uv
  // (3/4, 2/2) checked next.
  EXPECT_EQ(Vec3(1, 0, 1), grid->vertices()[meshes::GridIndex(3, 2, 4)]);
  EXPECT_EQ(Vec2(0.75f, 1.0f), grid->uv()[meshes::GridIndex(3, 2, 4)]);
  ExpectWellFormed(*grid);
  EXPECT_EQ(Vec3(0, 1, 0), grid->normals()[7]);
}

// --- lathe ------------------------------------------------------------------------------------

float RadiusAt(const Mesh& mesh, std::size_t row, int segments, int j) {
  // A row holds segments + 1 vertices, the last repeating the first at the uv seam. With 20
  // segments, row 3 and j = 5 give index 3 * 21 + 5 = 68.
  const Vec3 p =
      mesh.vertices()[row * static_cast<std::size_t>(segments + 1) + static_cast<std::size_t>(j)];
  return glm::length(Vec2(p.x, p.z));
}

TEST(MeshBuilders, LatheFollowsTheProfile) {
  const Vec2 profile[] = {{0.5f, 0.0f}, {0.4f, 1.0f}, {0.4f, 1.0f}, {0.1f, 1.5f}};
  auto mesh = meshes::Lathe(profile, 20, false);
  // The repeated profile point keeps its own row, so there are four rows although only two bands
  // of triangles join them.
  EXPECT_EQ(4u * 21u, mesh->vertexCount());
  EXPECT_EQ(2u * 20u * 2u, mesh->triangleCount());  // no band between the repeated points
  // 0 and 20 are the two sides of the seam.
  for (int j : {0, 5, 13, 20}) {
    SCOPED_TRACE(j);
    EXPECT_NEAR(0.5f, RadiusAt(*mesh, 0, 20, j), 1e-5f);
    EXPECT_NEAR(0.4f, RadiusAt(*mesh, 1, 20, j), 1e-5f);
    EXPECT_NEAR(0.1f, RadiusAt(*mesh, 3, 20, j), 1e-5f);
  }
  EXPECT_FLOAT_EQ(1.5f, mesh->vertices()[3 * 21].y);
  EXPECT_EQ(mesh->vertices()[0], mesh->vertices()[20]);  // uv seam
  EXPECT_FLOAT_EQ(1.0f, mesh->uv()[20].x);
  // The repeated point is a crease: its two copies take the normals of their own sides.
  EXPECT_GT(mesh->normals()[2 * 21].y, mesh->normals()[1 * 21].y + 0.3f);
  ExpectWellFormed(*mesh);

  // Caps close the ends that are off the axis (a cone tip needs none).
  const Vec2 cone[] = {{0.5f, 0.0f}, {0.0f, 1.0f}};
  auto capped = meshes::Lathe(cone, 12, true);
  // Two side rows of 13 plus 13 vertices for the bottom cap. The tip has radius 0 and gets no cap.
  EXPECT_EQ(2u * 13u + 13u, capped->vertexCount());
  // The tip row's 13 vertices share one position and weld into one; a triangle left between two of
  // them would make this -1.
  EXPECT_EQ(0, OpenOrTwistedEdges(*capped));
  EXPECT_GT(SignedVolume(*capped), 0.0f);
}

TEST(MeshBuilders, LatheRadiusScaleFlutes) {
  const Vec2 profile[] = {{1.0f, 0.0f}, {1.0f, 2.0f}};
  // Four crests around the turn, the same at every height. With 16 segments a step is pi/8, so j =
  // 2 is a groove (0.9) and j = 4 the next crest (1.1).
  auto flute = [](float theta, float y) { return 1.0f + 0.1f * std::cos(4.0f * theta) + 0.0f * y; };
  auto mesh = meshes::Lathe(profile, 16, true, flute);
  EXPECT_NEAR(1.1f, RadiusAt(*mesh, 0, 16, 0), 1e-5f);  // theta 0
  EXPECT_NEAR(0.9f, RadiusAt(*mesh, 1, 16, 2), 1e-5f);  // theta pi/4
  EXPECT_NEAR(1.1f, RadiusAt(*mesh, 1, 16, 4), 1e-5f);  // theta pi/2
  // theta = 0 faces +Z, increasing towards +X.
  EXPECT_GT(mesh->vertices()[0].z, 1.0f);
  EXPECT_GT(mesh->vertices()[1].x, 0.0f);
  ExpectWellFormed(*mesh);
  EXPECT_EQ(0, OpenOrTwistedEdges(*mesh));
  EXPECT_GT(SignedVolume(*mesh), 0.0f);
  // On a flute's crest the normal points straight out.
  const Vec3 n = mesh->normals()[4];
  // Vertex 4 is at theta pi/2, which faces +X. The radius has no slope at a crest, so the normal
  // has no sideways part.
  EXPECT_NEAR(1.0f, n.x, 1e-3f);

  // Log records are discarded while the one-point profile is tried, then the earlier sink is put
  // back. The result is an empty mesh, not a null pointer.
  const auto previous = Debug::SetSink([](const LogRecord&) {});
  EXPECT_EQ(0u, meshes::Lathe(std::span<const Vec2>(profile, 1), 16)->vertexCount());
  Debug::SetSink(previous);
}

// --- silhouettes and extrusion ----------------------------------------------------------------

float LoopArea(const std::vector<Vec2>& loop) {
  float area = 0.0f;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    // The modulo joins the last point back to the first. The sum is positive for a
    // counter-clockwise loop and negative for a clockwise one.
    const Vec2 a = loop[i], b = loop[(i + 1) % loop.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

TEST(Silhouette, DistanceAndOutline) {
  Silhouette s;
  s.AddCircle({0, 0}, 1.0f).AddRoundedRect({2, 0}, {2, 1}, 0.25f, 90.0f);
  EXPECT_NEAR(-1.0f, s.Distance({0, 0}), 1e-6f);
  EXPECT_NEAR(1.0f, s.Distance({0, 2}), 1e-6f);
  // The nearest shape decides: this point is 1 outside the circle but 0.5 inside the rectangle, so
  // the union gives -0.5.
  EXPECT_NEAR(-0.5f, s.Distance({2, 0}), 1e-6f);  // turned: 1 wide, 2 tall
  EXPECT_NEAR(0.5f, s.Distance({3, 0}), 1e-6f);
  EXPECT_TRUE(s.Contains({2, 0.9f}));
  EXPECT_EQ(Vec2(-1, -1), s.min());
  EXPECT_TRUE(VecEquals(Vec2(2.5f, 1.0f), s.max()));

  // A ring of four capsules: one outer loop (counter-clockwise) and one hole (clockwise).
  Silhouette ring;
  ring.AddCapsule({-1, -1}, {1, -1}, 0.2f).AddCapsule({1, -1}, {1, 1}, 0.2f);
  ring.AddCapsule({1, 1}, {-1, 1}, 0.2f).AddCapsule({-1, 1}, {-1, -1}, 0.2f);
  const auto loops = ring.Outline(64);
  ASSERT_EQ(2u, loops.size());
  const float a0 = LoopArea(loops[0]), a1 = LoopArea(loops[1]);
  // Sorting by signed area avoids relying on the order in which the loops come out.
  const float outer = std::max(a0, a1), hole = std::min(a0, a1);
  // A square of side 2.4 less its four rounded corners, about 5.73. The hole is a plain square of
  // side 1.6, negative because it runs clockwise.
  EXPECT_NEAR(2.4f * 2.4f - (4 - kPi) * 0.04f, outer, 0.05f);
  EXPECT_NEAR(-1.6f * 1.6f, hole, 0.05f);

  // A disc cut out of a rectangle, whichever order: a hole whatever is added after it.
  Silhouette plate;
  plate.CutCircle({0.5f, 0}, 0.3f).AddRoundedRect({0, 0}, {3, 2}, 0.0f);
  EXPECT_NEAR(0.3f, plate.Distance({0.5f, 0}), 1e-6f);
  // The point is 0.5 inside the plate's top edge but only 0.2 from the hole's rim, and the nearer
  // boundary counts.
  EXPECT_NEAR(-0.2f, plate.Distance({0.5f, 0.5f}), 1e-6f);
  EXPECT_FALSE(plate.Contains({0.6f, 0.1f}));
  EXPECT_TRUE(plate.Contains({-1.0f, 0.0f}));
  EXPECT_EQ(Vec2(-1.5f, -1.0f), plate.min());
  EXPECT_EQ(2u, plate.Outline(64).size());
}

TEST(Extrude, ClosedAndMatchingTheSilhouette) {
  Silhouette ring;
  ring.AddCapsule({-1, -1}, {1, -1}, 0.3f).AddCapsule({1, -1}, {1, 1}, 0.3f);
  ring.AddCapsule({1, 1}, {-1, 1}, 0.3f).AddCapsule({-1, 1}, {-1, -1}, 0.3f);
  Silhouette blob;
  blob.AddCircle({0, 0}, 1.0f).AddRoundedRect({1.2f, 0.3f}, {1.5f, 0.8f}, 0.2f, 30.0f);
  blob.AddPolygon({{-1.5f, -1.5f}, {-0.2f, -1.2f}, {-1.0f, 0.0f}});
  struct Case {
    const char* name;
    Silhouette shape;
    float bevel;
    float area;   // of the silhouette, 0 when not checked
    float cells;  // bounds tolerance in grid cells (sharp tips come out cut)
  };
  // An area is given only without a bevel, because a bevel removes material and area times depth
  // would no longer be the volume. The ring's is 6.76 - 1.96 - 0.077, about 4.72.
  const Case cases[] = {
      {"circle", Silhouette().AddCircle({0.5f, -0.25f}, 1.0f), 0.0f, kPi, 0.5f},
      {"bevelled circle", Silhouette().AddCircle({0.5f, -0.25f}, 1.0f), 0.2f, 0.0f, 0.5f},
      {"star", Silhouette::Star(5, 1.0f, 0.45f), 0.0f, 0.0f, 2.0f},
      {"bevelled star", Silhouette::Star(5, 1.0f, 0.45f), 0.1f, 0.0f, 2.0f},
      {"heart", Silhouette::Heart(2.0f), 0.0f, 0.0f, 1.0f},
      {"bevelled heart", Silhouette::Heart(2.0f), 0.15f, 0.0f, 1.0f},
      {"ring with a hole", ring, 0.0f, 2.6f * 2.6f - 1.4f * 1.4f - (4 - kPi) * 0.09f, 0.5f},
      {"bevelled ring", ring, 0.1f, 0.0f, 0.5f},
      {"union of mixed shapes", blob, 0.1f, 0.0f, 1.0f},
      {"plate with a cut hole",
       Silhouette().AddRoundedRect({0, 0}, {3, 2}, 0.2f).CutCircle({0.5f, 0.0f}, 0.5f), 0.0f,
       6.0f - (4 - kPi) * 0.04f - kPi * 0.25f, 0.5f},
      {"bevelled plate with cut holes",
       Silhouette()
           .AddRoundedRect({0, 0}, {3, 2}, 0.2f)
           .CutCircle({-0.6f, 0}, 0.4f)
           .CutCircle({0.6f, 0}, 0.4f),
       0.1f, 0.0f, 0.5f},
  };
  const float depth = 0.5f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mesh = Extrude(c.shape, depth, c.bevel, 3, 64);
    ExpectWellFormed(*mesh);
    EXPECT_EQ(0, OpenOrTwistedEdges(*mesh));
    const float volume = SignedVolume(*mesh);
    EXPECT_GT(volume, 0.0f);
    if (c.area > 0.0f) {
      EXPECT_NEAR(c.area * depth, volume, c.area * depth * 0.01f);
    }

    const Vec2 lo = c.shape.min(), hi = c.shape.max();
    // One grid cell is the longer side over 64, the resolution passed to Extrude above; the two
    // must change together. For the circle, half a cell is 0.5 * 2 / 64, about 0.016.
    const float tolerance = c.cells * std::max(hi.x - lo.x, hi.y - lo.y) / 64.0f;
    const Bounds& b = mesh->bounds();
    EXPECT_NEAR(lo.x, b.min().x, tolerance);
    EXPECT_NEAR(lo.y, b.min().y, tolerance);
    EXPECT_NEAR(hi.x, b.max().x, tolerance);
    EXPECT_NEAR(hi.y, b.max().y, tolerance);
    EXPECT_FLOAT_EQ(-depth * 0.5f, b.min().z);
    EXPECT_FLOAT_EQ(depth * 0.5f, b.max().z);
  }
}

TEST(Extrude, BevelRoundsTheFrontEdge) {
  const float r = 0.2f;
  auto mesh = Extrude(Silhouette().AddCircle({0, 0}, 1.0f), 1.0f, r, 4, 96);
  // Front-face vertices stay inside the inset circle; the rim reaches the full radius only
  // below the bevel.
  float frontReach = 0.0f, rimTop = -1.0f;
  for (const Vec3& p : mesh->vertices()) {
    const float reach = glm::length(Vec2(p));
    // The exact comparison picks out the front face, at half the depth of 1.
    if (p.z == 0.5f) frontReach = std::max(frontReach, reach);
    if (reach > 0.999f) rimTop = std::max(rimTop, p.z);
  }
  EXPECT_NEAR(1.0f - r, frontReach, 0.01f);
  EXPECT_NEAR(0.5f - r, rimTop, 1e-5f);
  // Halfway round the bevel the surface is 45 degrees out of the face.
  bool sawMiddle = false;
  for (std::size_t i = 0; i < mesh->vertexCount(); ++i) {
    const Vec3 p = mesh->vertices()[i];
    // At 45 degrees z is 0.5 - 0.2 + 0.141 = 0.441, and the expected radius is 0.8 + 0.141 =
    // 0.941.
    if (std::fabs(p.z - (0.5f - r + r * std::cos(kPi / 4))) < 1e-5f) {
      sawMiddle = true;
      EXPECT_NEAR(std::cos(kPi / 4), mesh->normals()[i].z, 0.02f);
      EXPECT_NEAR(1.0f - r + r * std::sin(kPi / 4), glm::length(Vec2(p)), 0.01f);
    }
  }
  // Without this the test would pass even if no vertex lay at that height and the loop had
  // compared nothing.
  EXPECT_TRUE(sawMiddle);
}

TEST(Extrude, OversizedBevelShrinksButStaysClosed) {
  // A thin neck between two discs: a bevel wider than the neck would split the face in two.
  Silhouette dumbbell;
  // The neck is 0.2 wide, so an inset of more than 0.1 from both sides would close it, and the
  // bevel asked for below is 0.5.
  dumbbell.AddCircle({-1, 0}, 0.6f).AddCircle({1, 0}, 0.6f).AddCapsule({-1, 0}, {1, 0}, 0.1f);
  auto mesh = Extrude(dumbbell, 2.0f, 0.5f, 3, 64);
  EXPECT_EQ(0, OpenOrTwistedEdges(*mesh));
  EXPECT_GT(SignedVolume(*mesh), 0.0f);
  ExpectWellFormed(*mesh);

  // A bevel deeper than half the depth is limited to it.
  auto thin = Extrude(Silhouette().AddCircle({0, 0}, 1.0f), 0.2f, 0.5f, 3, 48);
  EXPECT_EQ(0, OpenOrTwistedEdges(*thin));
  // Half of the 0.2 depth: the bevel of 0.5 must not push the front face outward.
  EXPECT_FLOAT_EQ(0.1f, thin->bounds().max().z);

  // No shape at all and a circle of radius 0 both give a mesh without vertices, which can still be
  // dereferenced.
  EXPECT_EQ(0u, Extrude(Silhouette(), 1.0f)->vertexCount());
  EXPECT_EQ(0u, Extrude(Silhouette().AddCircle({0, 0}, 0.0f), 1.0f)->vertexCount());
}

}  // namespace
}  // namespace cw
