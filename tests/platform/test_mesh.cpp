/*
 * Checks bounding boxes, mesh editing, blend shapes and mesh combining against small shapes whose
 * results can be worked out by hand. Many mesh tests start from Quad(), edit it, then read back
 * its arrays, bounds and version. The version ties the parts together: an accepted edit moves it
 * by one, and a morph target is refreshed in full when its base or the target itself has been
 * edited since the last morph. Rejected edits must leave the mesh as it was and log one message,
 * which LogCapture counts by replacing the log sink while it is in scope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/bounds.h"
#include "platform/base/geometry.h"
#include "platform/base/log.h"
#include "platform/mesh/mesh.h"
#include "support/expect_vec_near.h"

namespace cw {
namespace {

using test::ExpectVecNear;

// Collects errors so rejected edits can be checked (and stay off stderr).
class LogCapture {
 public:
  // The sink holds a pointer to this object, so the object must not be copied or moved while it is
  // installed. Info records are skipped, which lets tests compare exact message counts.
  LogCapture() {
    previous_ = Debug::SetSink([this](const LogRecord& r) {
      if (r.level != LogLevel::Info) messages.push_back(r.message);
    });
  }
  // The destructor body runs before the members are destroyed, so the sink is gone before messages
  // is. Nested captures must end in reverse order, as scopes do.
  ~LogCapture() { Debug::SetSink(previous_); }
  std::vector<std::string> messages;

 private:
  Debug::Sink previous_;
};

// A unit quad in the XY plane facing +Z, two triangles.
std::shared_ptr<Mesh> Quad() {
  auto mesh = Mesh::Create("quad");
  // Vertices go in first because SetTriangles rejects indices beyond the vertex count, and normals
  // come after the triangles they are computed from. The corners run counter-clockwise seen from
  // +Z: (1,0,0) x (1,1,0) = (0,0,1).
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  mesh->RecalculateNormals();
  mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  return mesh;
}

// Derives the normal from the winding alone, ignoring the stored normals, so the two can be
// compared. The triangle needs some area, as the cross product of a degenerate one is zero.
Vec3 FaceNormal(const Mesh& mesh, std::size_t triangle) {
  const auto& v = mesh.vertices();
  const auto& t = mesh.triangles();
  const Vec3 a = v[t[triangle * 3]], b = v[t[triangle * 3 + 1]], c = v[t[triangle * 3 + 2]];
  return Normalize(glm::cross(b - a, c - a));
}

// --- Bounds -----------------------------------------------------------------------------------

TEST(Bounds, ContainmentGrowthAndDistances) {
  // The arguments are centre and full size, so each side lies half the size from the centre: x
  // runs 1 - 1 to 1 + 1, y 0 to 4, z 0 to 6.
  Bounds b(Vec3(1, 2, 3), Vec3(2, 4, 6));
  ExpectVecNear(Vec3(0, 0, 0), b.min());
  ExpectVecNear(Vec3(2, 4, 6), b.max());
  EXPECT_TRUE(b.Contains(Vec3(2, 4, 6)));  // surface counts
  EXPECT_FALSE(b.Contains(Vec3(2.01f, 4, 6)));

  // Only the sides the point lies beyond move: x min to -1 and y max to 5. z = 3 is already
  // inside.
  b.Encapsulate(Vec3(-1, 5, 3));
  ExpectVecNear(Vec3(-1, 0, 0), b.min());
  ExpectVecNear(Vec3(2, 5, 6), b.max());

  EXPECT_TRUE(b.Intersects(Bounds(Vec3(3, 1, 1), Vec3(2, 2, 2))));  // touching at x = 2
  // This box starts at x = 3.5 - 1 = 2.5, leaving a gap of 0.5.
  EXPECT_FALSE(b.Intersects(Bounds(Vec3(3.5f, 1, 1), Vec3(2, 2, 2))));
  // Each axis is clamped on its own, so (10, 10, 3) becomes (2, 5, 3) and a point inside comes
  // back unchanged. The squared distance below follows from the same point: 8 * 8 + 5 * 5 + 0.
  ExpectVecNear(Vec3(2, 5, 3), b.ClosestPoint(Vec3(10, 10, 3)));
  ExpectVecNear(Vec3(1, 1, 1), b.ClosestPoint(Vec3(1, 1, 1)));
  EXPECT_FLOAT_EQ(64.0f + 25.0f, b.SqrDistance(Vec3(10, 10, 3)));

  // Negative sizes and swapped corners still give a proper box.
  const Bounds flipped = Bounds::FromMinMax(Vec3(1, 1, 1), Vec3(-1, -1, -1));
  ExpectVecNear(Vec3(1, 1, 1), flipped.extents);
  ExpectVecNear(Vec3(1, 1, 1), Bounds(Vec3(0), Vec3(-2, -2, -2)).extents);
}

TEST(Bounds, RayAndTransform) {
  const Bounds b(Vec3(0), Vec3(2, 2, 2));
  float d = -1.0f;
  // The near face is at z = -1, four units from the origin of the ray at z = -5.
  EXPECT_TRUE(b.IntersectRay(Ray(Vec3(0, 0, -5), Vec3(0, 0, 1)), d));
  EXPECT_FLOAT_EQ(4.0f, d);
  EXPECT_TRUE(b.IntersectRay(Ray(Vec3(0), Vec3(1, 0, 0)), d));
  EXPECT_FLOAT_EQ(0.0f, d);                                           // from inside
  EXPECT_FALSE(b.IntersectRay(Ray(Vec3(0, 0, -5), Vec3(0, 0, -1))));  // pointing away
  EXPECT_FALSE(b.IntersectRay(Ray(Vec3(0, 3, -5), Vec3(0, 0, 1))));   // parallel, outside

  // 45 degrees about Y and a move: the box's corners reach sqrt(2) along X and Z.
  const Mat4 m =
      glm::translate(Mat4(1.0f), Vec3(5, 0, 0)) * glm::mat4_cast(AngleAxis(45, {0, 1, 0}));
  // The result is an axis-aligned box around the turned corners, so it can be larger than the
  // shape: the half width becomes cos 45 + sin 45 = 1.414, while y stays 1.
  const Bounds t = b.Transformed(m);
  ExpectVecNear(Vec3(5, 0, 0), t.center);
  ExpectVecNear(Vec3(std::sqrt(2.0f), 1, std::sqrt(2.0f)), t.extents);
}

// --- data and validation ----------------------------------------------------------------------

TEST(Mesh, BoundsFollowEdits) {
  auto mesh = Quad();
  ExpectVecNear(Vec3(0.5f, 0.5f, 0), mesh->bounds().center);
  ExpectVecNear(Vec3(0.5f, 0.5f, 0), mesh->bounds().extents);

  // SetVertices refreshes the bounds by itself, unlike the direct writes below.
  mesh->SetVertices({{-2, 0, 0}, {1, 0, 0}, {1, 3, 0}, {0, 1, 1}});
  ExpectVecNear(Vec3(-2, 0, 0), mesh->bounds().min());
  ExpectVecNear(Vec3(1, 3, 1), mesh->bounds().max());

  // Writes through the span leave the bounds alone until asked.
  mesh->mutableVertices()[0] = Vec3(-10, 0, 0);
  // Announces the write by moving the version, but does not rescan the vertices. Code that writes
  // through the span has to ask for new bounds separately.
  mesh->MarkModified();
  ExpectVecNear(Vec3(-2, 0, 0), mesh->bounds().min());
  mesh->RecalculateBounds();
  ExpectVecNear(Vec3(-10, 0, 0), mesh->bounds().min());

  mesh->Clear();
  EXPECT_EQ(0u, mesh->vertexCount());
  ExpectVecNear(Vec3(0), mesh->bounds().size());
}

TEST(Mesh, VersionMovesOncePerModification) {
  auto mesh = Quad();
  auto other = Quad();
  // The edits run in this order on one mesh and depend on it: a blend shape is added before the
  // shapes are cleared, and Clear comes last because the four-entry arrays need the four vertices.
  const std::vector<std::pair<const char*, std::function<void()>>> edits = {
      {"SetVertices", [&] { mesh->SetVertices(mesh->GetVertices()); }},
      {"SetNormals", [&] { mesh->SetNormals(mesh->GetNormals()); }},
      {"SetUVs", [&] { mesh->SetUVs({}); }},
      {"SetColors", [&] { mesh->SetColors(std::vector<Color>(4, Color::red())); }},
      {"SetColor", [&] { mesh->SetColor(Color::blue()); }},
      {"SetTriangles",
       [&] {
         mesh->SetTriangles({0, 1, 2});
       }},
      {"SetSubMeshCount", [&] { mesh->SetSubMeshCount(2); }},
      {"SetBounds", [&] { mesh->SetBounds(Bounds(Vec3(0), Vec3(9))); }},
      {"RecalculateBounds", [&] { mesh->RecalculateBounds(); }},
      {"RecalculateNormals", [&] { mesh->RecalculateNormals(); }},
      {"MarkModified", [&] { mesh->MarkModified(); }},
      {"AddBlendShapeFrame",
       [&] { mesh->AddBlendShapeFrame("up", std::vector<Vec3>(4, Vec3(0, 1, 0))); }},
      {"ClearBlendShapes", [&] { mesh->ClearBlendShapes(); }},
      {"Clear", [&] { mesh->Clear(); }},
  };
  for (const auto& [what, edit] : edits) {
    SCOPED_TRACE(what);
    const auto before = mesh->version();
    edit();
    // Exactly one step, even for setters that also refresh the bounds, and even when the data set
    // is the same as before.
    EXPECT_EQ(before + 1, mesh->version());
  }

  // Reads and rejected edits leave it alone.
  LogCapture log;
  const auto before = other->version();
  (void)other->GetVertices();
  (void)other->bounds();
  (void)other->GetTriangles(0);
  EXPECT_FALSE(other->SetTriangles({0, 1, 7}));
  EXPECT_EQ(before, other->version());
}

TEST(Mesh, MarksInARowWidenOneChangedRangeUntilAnUploadOrAnotherEdit) {
  auto mesh = Quad();
  // Quad() was built by whole-mesh edits, so there is no partial range to offer.
  EXPECT_FALSE(mesh->changedVertices().has_value());
  const auto start = mesh->version();
  // The ranges [2, 3) and [0, 1) join into [0, 3), which also covers the untouched vertex 1.
  // sinceVersion stays at the version before the first mark, so a copy made at that version needs
  // just this range to catch up.
  mesh->MarkVerticesModified(2, 1);
  mesh->MarkVerticesModified(0, 1);
  ASSERT_TRUE(mesh->changedVertices().has_value());
  EXPECT_EQ(mesh->version(), start + 2);
  EXPECT_EQ(mesh->changedVertices()->sinceVersion, start);
  EXPECT_EQ(mesh->changedVertices()->first, 0u);
  EXPECT_EQ(mesh->changedVertices()->end, 3u);
  // After an upload the next mark starts a range of its own.
  mesh->AcknowledgeUpload();
  // 3 + 9 would end at 12, but the quad has four vertices, so end becomes 4. The upload did not
  // move the version, hence start + 2 as the new base of the range.
  mesh->MarkVerticesModified(3, 9);  // clipped to the vertices there are
  EXPECT_EQ(mesh->changedVertices()->sinceVersion, start + 2);
  EXPECT_EQ(mesh->changedVertices()->first, 3u);
  EXPECT_EQ(mesh->changedVertices()->end, 4u);
  // Any other edit means the whole mesh may have changed.
  mesh->MarkModified();
  EXPECT_FALSE(mesh->changedVertices().has_value());
}

TEST(Mesh, RejectsInconsistentData) {
  LogCapture log;
  auto mesh = Quad();
  const auto triangles = mesh->GetTriangles();
  struct Case {
    const char* what;
    // Returns whether the edit was accepted. AddBlendShapeFrame returns an index instead, so its
    // cases compare with zero.
    std::function<bool()> edit;
  };
  const Case cases[] = {
      {"index past the vertices",
       [&] {
         return mesh->SetTriangles({0, 1, 4});
       }},
      {"partial triangle",
       [&] {
         return mesh->SetTriangles({0, 1});
       }},
      {"unknown submesh",
       [&] {
         return mesh->SetTriangles({0, 1, 2}, 1);
       }},
      {"negative submesh",
       [&] {
         return mesh->SetTriangles({0, 1, 2}, -1);
       }},
      {"short normals",
       [&] {
         return mesh->SetNormals({{0, 0, 1}});
       }},
      {"long uv", [&] { return mesh->SetUVs(std::vector<Vec2>(5)); }},
      {"short colours", [&] { return mesh->SetColors({Color::red()}); }},
      {"vertices the triangles overrun",
       [&] {
         // The triangles still use indices 2 and 3, so cutting down to two vertices is refused.
         // The triangles have to be reduced before the vertices.
         return mesh->SetVertices({{0, 0, 0}, {1, 0, 0}});
       }},
      {"blend shape of the wrong size",
       [&] { return mesh->AddBlendShapeFrame("x", std::vector<Vec3>(3)) >= 0; }},
      {"blend shape normals of the wrong size",
       [&] {
         return mesh->AddBlendShapeFrame("x", std::vector<Vec3>(4), std::vector<Vec3>(2)) >= 0;
       }},
      {"unnamed blend shape",
       [&] { return mesh->AddBlendShapeFrame("", std::vector<Vec3>(4)) >= 0; }},
  };
  // The cases share one mesh, so an edit that failed halfway would also spoil the cases after it.
  // Each rejection must log once and leave counts and indices alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t logged = log.messages.size();
    EXPECT_FALSE(c.edit());
    EXPECT_EQ(logged + 1, log.messages.size());
    EXPECT_EQ(4u, mesh->vertexCount());
    EXPECT_EQ(triangles, mesh->GetTriangles());
    EXPECT_EQ(4u, mesh->normals().size());
    EXPECT_EQ(4u, mesh->uv().size());
  }
  // Index 0 shows that none of the rejected frames above left a shape behind. It is also a valid
  // result, so failure is -1 and must not be tested as zero.
  ASSERT_EQ(0, mesh->AddBlendShapeFrame("x", std::vector<Vec3>(4)));
  EXPECT_EQ(-1, mesh->AddBlendShapeFrame("x", std::vector<Vec3>(4)));  // name taken
}

TEST(Mesh, VertexCountChangeResizesAttributesAndDropsBlendShapes) {
  LogCapture log;
  auto mesh = Quad();
  mesh->SetColor(Color::red());
  mesh->AddBlendShapeFrame("up", std::vector<Vec3>(4, Vec3(0, 1, 0)));
  // The index list still fits five vertices, so this is accepted. Per-vertex arrays grow to match,
  // with white for the new colour, but deltas stored for four vertices cannot fit and the shape is
  // dropped with one message.
  ASSERT_TRUE(mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 2, 2}}));
  EXPECT_EQ(5u, mesh->normals().size());
  EXPECT_EQ(5u, mesh->uv().size());
  ASSERT_EQ(5u, mesh->colors().size());
  EXPECT_TRUE(ColorEquals(Color::red(), mesh->colors()[3]));
  EXPECT_TRUE(ColorEquals(Color::white(), mesh->colors()[4]));
  EXPECT_EQ(0, mesh->blendShapeCount());
  EXPECT_EQ(1u, log.messages.size());
}

TEST(Mesh, SubMeshesShareOneIndexBuffer) {
  auto mesh = Quad();
  mesh->SetSubMeshCount(3);
  // Submeshes may be filled in any order; the shared buffer is laid out by submesh number, not by
  // the order of the calls.
  ASSERT_TRUE(mesh->SetTriangles({1, 2, 3, 3, 2, 1}, 2));
  ASSERT_TRUE(mesh->SetTriangles({0, 2, 3}, 1));
  ASSERT_TRUE(mesh->SetTriangles({0, 1, 2}, 0));  // shrinks the first, the rest move down

  EXPECT_EQ((std::vector<std::uint32_t>{0, 1, 2}), mesh->GetTriangles(0));
  EXPECT_EQ((std::vector<std::uint32_t>{0, 2, 3}), mesh->GetTriangles(1));
  EXPECT_EQ((std::vector<std::uint32_t>{1, 2, 3, 3, 2, 1}), mesh->GetTriangles(2));
  EXPECT_EQ((std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 1, 2, 3, 3, 2, 1}), mesh->triangles());
  // The start of submesh 2 moves with the ones before it: 6 at first, 9 once submesh 1 holds three
  // indices, and 6 again when submesh 0 shrinks from six to three. A stored indexStart is stale
  // after such an edit.
  EXPECT_EQ(6u, mesh->GetSubMesh(2).indexStart);
  EXPECT_TRUE(mesh->GetTriangles(3).empty());

  // Dropping a submesh drops its indices as well, here the last six of twelve.
  mesh->SetSubMeshCount(2);
  EXPECT_EQ(6u, mesh->triangles().size());
  mesh->SetSubMeshCount(0);  // at least one stays
  EXPECT_EQ(1, mesh->subMeshCount());
  EXPECT_EQ((std::vector<std::uint32_t>{0, 1, 2}), mesh->triangles());
}

TEST(Mesh, RecalculateNormalsWeighsByArea) {
  // Vertex 0 is shared by a large triangle facing +Z and a small one facing +X.
  auto mesh = Mesh::Create();
  mesh->SetVertices({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {0, 0, -1}, {0, 1, 0}, {9, 9, 9}});
  mesh->SetTriangles({0, 1, 2, 0, 3, 4});
  mesh->RecalculateNormals();
  const auto& n = mesh->normals();
  // The weighted sum is 8 * (0,0,1) + 0.5 * (1,0,0). Equal weights would tilt the normal by 45
  // degrees and let the small triangle count as much as the large one.
  ExpectVecNear(Normalize(Vec3(0.5f, 0, 8)), n[0]);  // areas 8 and 0.5
  ExpectVecNear(Vec3(0, 0, 1), n[1]);
  ExpectVecNear(Vec3(1, 0, 0), n[3]);
  // No triangle contributes here, so the sum is zero and has no direction to normalise; +Y is the
  // fallback.
  ExpectVecNear(Vec3(0, 1, 0), n[5]);  // unused vertex
}

TEST(Mesh, CloneIsIndependent) {
  auto mesh = Quad();
  mesh->SetSubMeshCount(2);
  mesh->SetTriangles({2, 1, 0}, 1);
  mesh->AddBlendShapeFrame("up", std::vector<Vec3>(4, Vec3(0, 1, 0)));
  auto copy = mesh->Clone();
  EXPECT_NE(mesh->id(), copy->id());
  EXPECT_EQ(mesh->triangles(), copy->triangles());
  EXPECT_EQ(2, copy->subMeshCount());
  EXPECT_EQ(0, copy->GetBlendShapeIndex("up"));
  // Writing through the copy's span shows that the vertex arrays are not shared.
  copy->mutableVertices()[0] = Vec3(5, 5, 5);
  ExpectVecNear(Vec3(0), mesh->vertices()[0]);
}

// --- blend shapes -----------------------------------------------------------------------------

std::shared_ptr<Mesh> MorphableQuad() {
  auto mesh = Quad();
  // "lift" raises vertex 2 by 2; "tilt" moves vertex 0 and turns its normal towards +X.
  std::vector<Vec3> lift(4, Vec3(0)), tilt(4, Vec3(0)), tiltNormals(4, Vec3(0));
  // Delta arrays hold one entry per vertex, zero where nothing moves.
  lift[2] = Vec3(0, 0, 2);
  tilt[0] = Vec3(-1, 0, 0);
  // A difference, not a normal: added at full weight to (0,0,1) it gives (1,0,0).
  tiltNormals[0] = Vec3(1, 0, -1);
  // The indices returned here fix the order of the weights in the tests below: lift first, then
  // tilt.
  EXPECT_EQ(0, mesh->AddBlendShapeFrame("lift", lift));
  EXPECT_EQ(1, mesh->AddBlendShapeFrame("tilt", tilt, tiltNormals));
  return mesh;
}

TEST(BlendShapes, WeightsScaleTheDeltas) {
  auto base = MorphableQuad();
  EXPECT_EQ(2, base->blendShapeCount());
  EXPECT_EQ(1, base->GetBlendShapeIndex("tilt"));
  EXPECT_EQ(-1, base->GetBlendShapeIndex("nope"));
  EXPECT_EQ("lift", base->GetBlendShapeName(0));

  struct Case {
    float lift, tilt;
    Vec3 v2, v0, n0;
  };
  // Weights are percentages, so 50 raises vertex 2 by half of 2. In the last case the normal is
  // (0,0,1) + 0.5 * (1,0,-1) = (0.5, 0, 0.5), which is shorter than one and must be normalised.
  const Case cases[] = {
      {0, 0, {1, 1, 0}, {0, 0, 0}, {0, 0, 1}},
      {50, 0, {1, 1, 1}, {0, 0, 0}, {0, 0, 1}},
      {100, 0, {1, 1, 2}, {0, 0, 0}, {0, 0, 1}},
      {0, 100, {1, 1, 0}, {-1, 0, 0}, {1, 0, 0}},                 // (0,0,1) + (1,0,-1)
      {100, 50, {1, 1, 2}, {-0.5f, 0, 0}, Normalize({1, 0, 1})},  // renormalised
  };
  // One target serves all cases, so each morph must start from the base and not add to the pose
  // before it.
  Mesh out;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lift << "/" << c.tilt);
    const float weights[] = {c.lift, c.tilt};
    ApplyBlendShapes(*base, weights, out);
    ASSERT_EQ(4u, out.vertexCount());
    ExpectVecNear(c.v2, out.vertices()[2]);
    ExpectVecNear(c.v0, out.vertices()[0]);
    ExpectVecNear(c.n0, out.normals()[0]);
    // "lift" has no normal deltas, so this normal stays +Z although its vertex moves; morphing
    // does not recompute normals from the triangles.
    ExpectVecNear(Vec3(0, 0, 1), out.normals()[2]);
    EXPECT_EQ(base->triangles(), out.triangles());
    // The bounds follow the pose: a lift of 50 gives a top of 2 * 50 / 100 = 1.
    EXPECT_EQ(c.lift > 0 ? 2.0f * c.lift / 100.0f : 0.0f, out.bounds().max().z);
  }
  // The base is untouched.
  ExpectVecNear(Vec3(1, 1, 0), base->vertices()[2]);
  EXPECT_EQ(0, out.blendShapeCount());
}

TEST(BlendShapes, MissingAndBadWeightsCountAsZero) {
  auto base = MorphableQuad();
  Mesh out;
  const float one[] = {100};
  // The mesh has two shapes but gets one weight, so "tilt" stays at rest.
  ApplyBlendShapes(*base, one, out);
  ExpectVecNear(Vec3(1, 1, 2), out.vertices()[2]);
  ExpectVecNear(Vec3(0, 0, 0), out.vertices()[0]);

  // The first two entries belong to real shapes and are not finite, so they count as zero and no
  // NaN reaches the vertices. The other two have no shape and are ignored.
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(), kInfinity, 100, 100};
  ApplyBlendShapes(*base, bad, out);
  ExpectVecNear(Vec3(1, 1, 0), out.vertices()[2]);
  ExpectVecNear(Vec3(0, 0, 1), out.normals()[0]);
}

TEST(BlendShapes, RepeatedMorphsRewriteOnlyThePose) {
  auto base = MorphableQuad();
  Mesh out("pose");
  const float w1[] = {100, 100};
  ApplyBlendShapes(*base, w1, out);
  const auto after1 = out.version();
  const float w2[] = {0, 0};
  ApplyBlendShapes(*base, w2, out);
  // Positions, normals and bounds change together under one version step.
  EXPECT_EQ(after1 + 1, out.version());            // one bump per morph: one upload
  ExpectVecNear(Vec3(0, 0, 1), out.normals()[0]);  // normals from the earlier pose restored
  ExpectVecNear(Vec3(0, 0, 0), out.vertices()[0]);
  EXPECT_EQ("pose", out.name);

  // A change to the base (or to out itself) brings the whole base across again.
  base->SetUVs({{9, 9}, {9, 9}, {9, 9}, {9, 9}});
  ApplyBlendShapes(*base, w2, out);
  EXPECT_EQ(Vec2(9, 9), out.uv()[0]);
  // Edits made to the target do not last: the next morph notices them and copies the base's
  // triangles back.
  out.SetTriangles({0, 1, 2});
  ApplyBlendShapes(*base, w2, out);
  EXPECT_EQ(base->triangles(), out.triangles());

  LogCapture log;
  // Using the base as its own target is refused with one message, and its vertices stay in the
  // rest pose.
  ApplyBlendShapes(*base, w1, *base);  // morphing in place would compound
  EXPECT_EQ(1u, log.messages.size());
  ExpectVecNear(Vec3(1, 1, 0), base->vertices()[2]);
}

TEST(BlendShapes, BakeGivesAStaticCopy) {
  auto base = MorphableQuad();
  const float weights[] = {100, 0};
  // The weights are fixed into the vertices, so the copy needs no shapes of its own, and its
  // bounds fit the lifted corner.
  auto baked = base->Bake(weights);
  EXPECT_NE(base->id(), baked->id());
  EXPECT_EQ(0, baked->blendShapeCount());
  ExpectVecNear(Vec3(1, 1, 2), baked->vertices()[2]);
  ExpectVecNear(Vec3(1, 1, 2), baked->bounds().max());
  EXPECT_EQ(base->uv(), baked->uv());
}

// --- Combine ----------------------------------------------------------------------------------

TEST(Combine, TransformsPositionsAndNormals) {
  auto quad = Quad();
  // Second copy: stretched along X, turned 90 degrees about Y, moved up.
  const Mat4 turn = glm::translate(Mat4(1.0f), Vec3(0, 5, 0)) *
                    glm::mat4_cast(AngleAxis(90, {0, 1, 0})) *
                    glm::scale(Mat4(1.0f), Vec3(3, 1, 1));
  // Matrices apply from right to left, so `turn` scales first, then rotates, then moves. Another
  // order would stretch the copy along a different axis or turn it about a different point.
  const CombineInstance parts[] = {{quad, Mat4(1.0f)}, {quad, turn}};
  auto combined = Mesh::Combine(parts);
  ASSERT_EQ(8u, combined->vertexCount());
  ASSERT_EQ(12u, combined->triangles().size());
  EXPECT_EQ(1, combined->subMeshCount());
  ExpectVecNear(Vec3(1, 1, 0), combined->vertices()[2]);
  ExpectVecNear(Vec3(0, 6, -3), combined->vertices()[6]);  // (1,1,0) -> (3,1,0) -> turned, up
  ExpectVecNear(Vec3(1, 0, 0), combined->normals()[6]);    // +Z turned to +X
  EXPECT_EQ(4u, combined->triangles()[6]);                 // indices rebased
  // The box spans both copies: the first covers x and y from 0 to 1, the second lies at x = 0 with
  // y from 5 to 6 and z from -3 to 0.
  ExpectVecNear(Vec3(0, 0, -3), combined->bounds().min());
  ExpectVecNear(Vec3(1, 6, 0), combined->bounds().max());
  EXPECT_EQ(8u, combined->uv().size());
}

TEST(Combine, NonUniformScaleKeepsNormalsPerpendicular) {
  // A slanted quad; squashing it must tilt its normal by the inverse transpose.
  auto mesh = Mesh::Create();
  mesh->SetVertices({{0, 0, 0}, {1, 1, 0}, {1, 1, 1}});
  mesh->SetTriangles({0, 1, 2});
  mesh->RecalculateNormals();
  const CombineInstance parts[] = {{mesh, glm::scale(Mat4(1.0f), Vec3(1, 4, 1))}};
  auto combined = Mesh::Combine(parts);
  // The original normal lies along (1,-1,0) and the scaled edge is (1,4,0). Scaling the normal
  // like a position gives (1,-4,0), whose dot product with the edge is -15; the inverse transpose
  // gives (1,-0.25,0) and zero.
  const Vec3 edge = combined->vertices()[1] - combined->vertices()[0];
  EXPECT_NEAR(0.0f, glm::dot(edge, combined->normals()[0]), 1e-5f);
  EXPECT_NEAR(1.0f, glm::length(combined->normals()[0]), 1e-5f);
}

TEST(Combine, MirroredInstancesStayOutward) {
  auto quad = Quad();
  // A scale with one negative axis reverses the winding as seen from the front, so Combine has to
  // swap the index order of such parts.
  const CombineInstance parts[] = {{quad, glm::scale(Mat4(1.0f), Vec3(1, 1, -1))},
                                   {quad, glm::scale(Mat4(1.0f), Vec3(-1, 1, 1))}};
  auto combined = Mesh::Combine(parts);
  for (std::size_t t = 0; t < combined->triangleCount(); ++t) {
    SCOPED_TRACE(t);
    const Vec3 n = combined->normals()[combined->triangles()[t * 3]];
    // The winding and the stored normal must point the same way; if only one of them were
    // mirrored, the dot product would be near -1.
    EXPECT_GT(glm::dot(FaceNormal(*combined, t), n), 0.99f);
  }
  // A quad facing +Z mirrored in Z faces -Z; mirrored in X it still faces +Z.
  ExpectVecNear(Vec3(0, 0, -1), combined->normals()[0]);
  ExpectVecNear(Vec3(0, 0, 1), combined->normals()[4]);
}

TEST(Combine, SubMeshSelectionAndSeparation) {
  LogCapture log;
  auto two = Quad();
  // The second submesh must exist before triangles can be set on it.
  two->SetSubMeshCount(2);
  two->SetTriangles({0, 1, 2}, 0);
  two->SetTriangles({0, 2, 3}, 1);
  auto plain = Mesh::Create();
  plain->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  plain->SetTriangles({0, 1, 2});  // no normals or uv: filled in
  plain->SetColor(Color::red());

  const CombineInstance parts[] = {
      {two, Mat4(1.0f), 1},   // only the second submesh: vertices 0, 2, 3
      {nullptr, Mat4(1.0f)},  // skipped
      {two, Mat4(1.0f), 5},   // skipped
      {plain, glm::translate(Mat4(1.0f), Vec3(0, 0, 1))},
      {two, Mat4(1.0f)},  // both submeshes
  };
  auto separate = Mesh::Combine(parts, false);
  // One message for the null mesh and one for submesh 5, which `two` does not have. Bad parts are
  // left out and the rest still combine.
  EXPECT_EQ(2u, log.messages.size());
  // One submesh from the first part, one from `plain` and two from the last part.
  EXPECT_EQ(4, separate->subMeshCount());
  // The first part brings only the three vertices its submesh uses, renumbered from 0, 2, 3 to 0,
  // 1, 2. The last part brings its four vertices once for both submeshes, so its second triangle
  // 0, 2, 3 becomes 6, 8, 9.
  EXPECT_EQ(3u + 3u + 4u, separate->vertexCount());
  EXPECT_EQ((std::vector<std::uint32_t>{0, 1, 2}), separate->GetTriangles(0));
  EXPECT_EQ((std::vector<std::uint32_t>{3, 4, 5}), separate->GetTriangles(1));
  EXPECT_EQ((std::vector<std::uint32_t>{6, 7, 8}), separate->GetTriangles(2));
  EXPECT_EQ((std::vector<std::uint32_t>{6, 8, 9}), separate->GetTriangles(3));
  ExpectVecNear(Vec3(0, 0, 1), separate->normals()[3]);  // recalculated for `plain`
  EXPECT_EQ(Vec2(0, 0), separate->uv()[4]);
  // One coloured part is enough to give the result colours; vertices from parts without them are
  // filled with white.
  ASSERT_EQ(10u, separate->colors().size());
  EXPECT_TRUE(ColorEquals(Color::white(), separate->colors()[0]));
  EXPECT_TRUE(ColorEquals(Color::red(), separate->colors()[3]));

  auto merged = Mesh::Combine(parts, true);
  EXPECT_EQ(1, merged->subMeshCount());
  // Merging removes the submesh boundaries but keeps the same index order.
  EXPECT_EQ(separate->triangles(), merged->triangles());

  // An empty list still yields a mesh, with the one submesh a mesh keeps at minimum, so the result
  // can be used without a null check.
  auto empty = Mesh::Combine({});
  EXPECT_EQ(0u, empty->vertexCount());
  EXPECT_EQ(1, empty->subMeshCount());
}

}  // namespace
}  // namespace cw
