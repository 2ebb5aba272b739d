#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/time.h"
#include "wax_fixture.h"
#include "waxmold/wax_meshes.h"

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
  EXPECT_FLOAT_EQ(d.FillValue(),
                  100.0f * static_cast<float>(finished) / static_cast<float>(d.vertexCount()));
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

// A lying candle of the shipped kind: a rounded slab 2 wide and 1 deep (world x and z).
const Silhouette& Slab() {
  static const Silhouette slab = [] {
    Silhouette s;
    s.AddRoundedRect(Vec2(0.0f), Vec2(2.0f, 1.0f), 0.2f);
    return s;
  }();
  return slab;
}

TEST_F(DeformerTest, WithAMarginTheSpotsKeepInsideTheOutlineOnTheFaceThatLooksUp) {
  struct Case {
    float margin;
    float deepestAllowed;  // signed distance to the outline (negative inside)
  };
  for (const Case c : {Case{0.0f, 0.0f}, Case{0.18f, -0.18f}, Case{0.3f, -0.3f}}) {
    MeshDeformerToObject& d = Cavity(Vec3(0.0f), content::CavityMesh(Slab()));
    d.distanceBetweenPoints = 0.1f;
    d.spotEdgeMargin = c.margin;
    Frames(1);
    const auto& spots = d.GetDecorationsPositions();
    ASSERT_GT(spots.size(), 3u) << c.margin;
    float outermost = -1e9f;
    for (const DecorationSpot& spot : spots) {
      outermost = std::max(outermost, Slab().Distance(Vec2(spot.position.x, spot.position.z)));
      if (c.margin > 0.0f) {
        EXPECT_GT(spot.normal.y, 0.85f) << "on the rim's curve";
      }
    }
    if (c.margin > 0.0f) {
      EXPECT_LE(outermost, c.deepestAllowed + 0.02f) << c.margin;
    } else {
      EXPECT_GT(outermost, -0.1f) << "without a margin, spots lie on the rim";
    }
    Destroy(&d.gameObject());
    Frames(1);
  }
}

// How far the highest shown vertex of the top face stands above the others near it: a spike.
float TallestSpike(const MeshDeformerToObject& d) {
  const auto& shown = d.mesh()->vertices();
  const auto& home = d.StartVertices();
  float tallest = 0.0f;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (home[i].y < content::kCavityHeight - 0.01f) continue;  // the flat top only
    float sum = 0.0f;
    int n = 0;
    for (std::size_t j = 0; j < shown.size(); ++j) {
      if (j == i || home[j].y < content::kCavityHeight - 0.01f) continue;
      const Vec2 apart(home[j].x - home[i].x, home[j].z - home[i].z);
      if (glm::length(apart) > 0.15f) continue;
      sum += shown[j].y;
      ++n;
    }
    if (n > 0) tallest = std::max(tallest, shown[i].y - sum / static_cast<float>(n));
  }
  return tallest;
}

TEST_F(DeformerTest, PouredWaxSwellsWithoutSpikesAndEndsOnTheTrueShape) {
  std::vector<float> spikes;
  for (bool smooth : {false, true}) {
    MeshDeformerToObject& d = Cavity(Vec3(0.0f), content::CavityMesh(Slab()));
    d.radius = 0.35f;
    d.strength = 6.0f;
    d.smoothPouredSurface = smooth;
    Frames(1);
    // A stream wandering over one end, as a player pours.
    for (int i = 0; i < 40; ++i) {
      const float a = static_cast<float>(i) * 0.7f;
      d.Deform(Vec3(-0.6f + 0.25f * std::cos(a), 0.0f, 0.2f * std::sin(a * 1.3f)));
      if (i % 4 == 3) Frames(1);
    }
    Frames(1);
    ASSERT_GT(d.NumberOfVerticesThatFinish(), 0);
    ASSERT_LT(d.FillValue(), 100.0f);
    spikes.push_back(TallestSpike(d));
    d.Autocomplete();
    Frames(12);
    for (std::size_t i = 0; i < d.vertexCount(); ++i) {
      ASSERT_EQ(d.mesh()->vertices()[i], d.StartVertices()[i]) << "vertex " << i;
    }
    Destroy(&d.gameObject());
    Frames(1);
  }
  EXPECT_GT(spikes[0], 0.3f) << "the raw rise stands in spikes";
  EXPECT_LT(spikes[1], spikes[0] * 0.5f) << "the shown wax is evened out";
}

}  // namespace
}  // namespace cw::test
