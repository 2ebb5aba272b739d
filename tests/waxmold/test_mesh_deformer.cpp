#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/time.h"
#include "wax_fixture.h"

namespace cw::test {
namespace {

class DeformerTest : public WaxTest {};

TEST_F(DeformerTest, StartFlattensTheMeshAndTakesSpotsFromTheTrueShapesTopBand) {
  MeshDeformerToObject& d = Cavity({1.0f, 2.0f, 0.0f});
  Frames(1);
  for (const Vec3& v : d.vertices()) EXPECT_FLOAT_EQ(v.y, -0.01f);
  for (const Vec3& v : d.mesh()->vertices()) EXPECT_FLOAT_EQ(v.y, -0.01f);
  const auto& spots = d.GetDecorationsPositions();
  ASSERT_FALSE(spots.empty());
  for (std::size_t i = 0; i < spots.size(); ++i) {
    // The top sixth of the 1.5 tall shape, in world space.
    EXPECT_GT(d.transform().TransformPoint(spots[i].position).y, d.spotHeight());
    EXPECT_NEAR(d.spotHeight(), 2.0f + 1.5f - 1.5f / 6.0f, 1e-4f);
    // Each spot keeps its own normal (a top-cap spot points up).
    EXPECT_NEAR(glm::length(spots[i].normal), 1.0f, 1e-4f);
    for (std::size_t j = i + 1; j < spots.size(); ++j) {
      EXPECT_GE(glm::length(spots[i].position - spots[j].position), 0.3f);
    }
  }
}

TEST_F(DeformerTest, HitsRaiseNearVerticesReportTheStateBeforeAndFarHitsChangeNothing) {
  MeshDeformerToObject& d = Cavity();
  d.radius = 0.3f;
  Frames(1);
  CavityListener& l = CavityListener::On(d);
  const std::vector<float>& reports = l.reports;
  const std::vector<Vec3> before = d.vertices();
  d.Deform({5.0f, 0.0f, 5.0f});  // far from every vertex
  EXPECT_EQ(d.vertices(), before);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FLOAT_EQ(reports[0], 0.0f);
  // Straight over the centre vertices of the caps (d = 0): they rise by strength*dt*factor.
  d.Deform({0.0f, 0.0f, 0.0f});
  const float t = std::clamp(d.strength * Time::deltaTime() * d.strengthFactorOverTime, 0.0f, 1.0f);
  bool sawRise = false;
  for (std::size_t i = 0; i < before.size(); ++i) {
    const Vec3 home = d.StartVertices()[i];
    if (glm::length(Vec2(home.x, home.z)) > 1e-4f) continue;
    if (glm::length(home - before[i]) < d.AutoCompleteDistance) continue;
    sawRise = true;
    EXPECT_NEAR(d.vertices()[i].y, before[i].y + (home.y - before[i].y) * t, 1e-4f);
  }
  EXPECT_TRUE(sawRise);
  EXPECT_FLOAT_EQ(reports[1], 0.0f);
}

TEST_F(DeformerTest, FillIsAFloatShareAndFinishingVerticesGoHomeInAThirdOfASecond) {
  MeshDeformerToObject& d = Cavity();
  d.AutoCompleteDistance = 0.8f;  // the bottom cap and the low ring are already close enough
  Frames(1);
  d.Deform({0.0f, 0.0f, 0.0f});
  const int finished = d.NumberOfVerticesThatFinish();
  ASSERT_GT(finished, 0);
  EXPECT_FLOAT_EQ(d.FillValue(), 100.0f * static_cast<float>(finished) /
                                     static_cast<float>(d.vertexCount()));
  EXPECT_GT(d.runningFinishTweens(), 0);
  Frames(10);  // 0.33 s
  EXPECT_EQ(d.runningFinishTweens(), 0);
  int home = 0;
  for (std::size_t i = 0; i < d.vertexCount(); ++i) {
    if (glm::length(d.vertices()[i] - d.StartVertices()[i]) < 1e-5f) ++home;
  }
  EXPECT_GE(home, finished);
}

TEST_F(DeformerTest, TheMeshUploadsAtMostOncePerFrameWhateverTheTweenCount) {
  MeshDeformerToObject& d = Cavity();
  Frames(1);
  d.Autocomplete();  // one tween per vertex
  for (int f = 0; f < 12; ++f) {
    const std::uint64_t before = d.mesh()->version();
    Frames(1);
    // Normals and bounds are recomputed with the upload: a handful of bumps, never one per tween.
    EXPECT_LE(d.mesh()->version() - before, 3u) << "frame " << f;
  }
}

TEST_F(DeformerTest, TheFinishButtonRestoresEveryVertexEvenWithTheSwitchOffAndEndsOnce) {
  session->switches["autocomplete_sand"] = false;
  MeshDeformerToObject& d = Cavity();
  Frames(1);
  CavityListener& l = CavityListener::On(d);
  auto* collider = d.GetComponent<MeshCollider>();
  d.Autocomplete();
  d.Autocomplete();
  EXPECT_EQ(l.ends, 1);
  EXPECT_TRUE(d.finished());
  // The collider still has the flat sheet while the vertices travel...
  EXPECT_LT(collider->localBounds().size().y, 0.1f);
  Frames(12);
  for (std::size_t i = 0; i < d.vertexCount(); ++i) {
    EXPECT_NEAR(glm::length(d.vertices()[i] - d.StartVertices()[i]), 0.0f, 1e-5f);
  }
  // ...and takes the whole candle when the last tween has ended.
  EXPECT_NEAR(collider->localBounds().size().y, 1.5f, 1e-3f);
  // A finished cavity reports no more.
  const std::size_t reported = l.reports.size();
  d.Deform(Vec3(0.0f));
  EXPECT_EQ(l.reports.size(), reported);
}

TEST_F(DeformerTest, AFullCavityEndsByItselfOnlyWithTheSwitchOn) {
  for (bool on : {true, false}) {
    session->switches["autocomplete_sand"] = on;
    MeshDeformerToObject& d = Cavity();
    d.AutoCompleteDistance = 10.0f;  // every vertex finishes on the first hit
    Frames(1);
    d.Deform(Vec3(0.0f));
    EXPECT_FLOAT_EQ(d.FillValue(), 100.0f);
    EXPECT_FALSE(d.finished());
    d.Deform(Vec3(0.0f));
    EXPECT_EQ(d.finished(), on) << on;
    Destroy(&d.gameObject());
    Frames(1);
  }
}

TEST_F(DeformerTest, ACavityWithoutVerticesIsFullAndSurvivesEveryCall) {
  MeshDeformerToObject& d = Cavity(Vec3(0.0f), Mesh::Create("Nothing"));
  Frames(1);
  EXPECT_FLOAT_EQ(d.FillValue(), 100.0f);
  d.Deform(Vec3(0.0f));
  d.Autocomplete();
  EXPECT_TRUE(d.finished());
  EXPECT_TRUE(d.GetDecorationsPositions().empty());
  bool cooled = false;
  d.WaxCooling([&cooled] { cooled = true; });
  Frames(50);
  EXPECT_TRUE(cooled);
}

TEST_F(DeformerTest, CoolingDrivesTheWaxMaterialAndTheRoundBar) {
  MeshDeformerToObject& d = Cavity();
  Frames(1);
  bool done = false;
  d.WaxCooling([&done] { done = true; });
  Frames(20);
  EXPECT_FALSE(done);
  Frames(30);
  EXPECT_TRUE(done);
  auto material = d.GetComponent<MeshRenderer>()->material();
  EXPECT_FLOAT_EQ(material->GetFloat("_Density"), 5.0f);
  EXPECT_FLOAT_EQ(material->GetFloat("_DepthFadeDist"), 0.09f);
  EXPECT_NEAR(hud->progress, 100.0f, 4.0f);
  EXPECT_EQ(hud->calls.back(), "HideProgress");
  // The wax is drawn in the transparent, premultiplied set-up.
  EXPECT_EQ(material->renderMode(), RenderMode::Premultiply);
  EXPECT_TRUE(material->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
}

}  // namespace
}  // namespace cw::test
