// Quality levels (stored as a setting) and the fitting of the main light's shadow map.

#include <gtest/gtest.h>

#include "platform/io/settings.h"
#include "platform/render/render_quality.h"
#include "platform/render/shadow_fit.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

class RenderQualityTest : public test::WorldTest {
 protected:
  void TearDown() override { RenderQuality::SetLevel(QualityLevel::Medium); }
};

TEST_F(RenderQualityTest, LevelsParseStoreAndSwitchTheirFeatures) {
  const struct {
    const char* name;
    QualityLevel level;
  } cases[] = {
      {"low", QualityLevel::Low}, {"medium", QualityLevel::Medium}, {"high", QualityLevel::High}};
  for (const auto& c : cases) {
    ASSERT_EQ(RenderQuality::Parse(c.name), c.level) << c.name;
    EXPECT_STREQ(RenderQuality::Name(c.level), c.name);
  }
  EXPECT_FALSE(RenderQuality::Parse("ultra"));
  EXPECT_FALSE(RenderQuality::Parse("LOW"));

  const RenderFeatures low = RenderQuality::FeaturesFor(QualityLevel::Low);
  const RenderFeatures high = RenderQuality::FeaturesFor(QualityLevel::High);
  EXPECT_FALSE(low.sceneBuffer || low.shadows || low.bloom || low.fxaa || low.msaaSamples > 0);
  EXPECT_TRUE(high.sceneBuffer && high.shadows && high.bloom &&
              (high.fxaa || high.msaaSamples > 0));
  EXPECT_GT(high.shadowMapSize, RenderQuality::FeaturesFor(QualityLevel::Medium).shadowMapSize);

  RenderQuality::SetLevel(QualityLevel::High, true);
  RenderQuality::SetLevel(QualityLevel::Low);  // not stored
  RenderQuality::LoadStored();
  EXPECT_EQ(RenderQuality::level(), QualityLevel::High);
  EXPECT_EQ(RenderQuality::features().shadowMapSize, high.shadowMapSize);

  // A value the game cannot read is reported and medium is used; the stored value is kept.
  PlayerPrefs::SetString(RenderQuality::kSettingKey, "ultra");
  RenderQuality::LoadStored();
  EXPECT_EQ(RenderQuality::level(), QualityLevel::Medium);
  EXPECT_TRUE(Logged(LogLevel::Warning, "ultra"));
  EXPECT_EQ(PlayerPrefs::GetString(RenderQuality::kSettingKey), "ultra");
}

DrawItem Box(Vec3 center, Vec3 size) {
  DrawItem item;
  item.worldBounds = Bounds(center, size);
  return item;
}

// Where a world point lands in the map (x, y, depth all 0..1 inside).
Vec3 InMap(const PassShadow& s, Vec3 p) {
  const Vec4 c = s.lightViewProjection * Vec4(p, 1.0f);
  return Vec3(c) * 0.5f + 0.5f;
}

TEST(ShadowFit, CoversTheSeenReceiversAndKeepsTheCastersThatReachThem) {
  // A camera above a 20 x 20 floor, looking down at its middle; the sun straight above.
  const Mat4 view = glm::lookAt(Vec3(0, 10, 0), Vec3(0), Vec3(0, 0, 1));
  const Mat4 projection = glm::perspective(glm::radians(40.0f), 1.0f, 0.3f, 100.0f);
  ShadowFitInput in;
  in.lightDirection = Vec3(0.0f, -1.0f, 0.0f);
  in.cameraViewProjection = projection * view;
  in.receivers = Bounds(Vec3(0), Vec3(20.0f, 0.1f, 20.0f));
  in.anyReceiver = true;
  std::vector<DrawItem> candidates = {
      Box(Vec3(0, 1, 0), Vec3(1)),   // over the middle
      Box(Vec3(0, 30, 0), Vec3(1)),  // far above, behind the camera: still casts
      Box(Vec3(40, 1, 0), Vec3(1)),  // beside the floor: dropped
      Box(Vec3(0, -5, 0), Vec3(1)),  // under the floor: dropped
  };
  PassShadow shadow;
  ASSERT_TRUE(FitShadow(in, candidates, shadow));
  ASSERT_EQ(shadow.casters.size(), 2u);
  EXPECT_EQ(shadow.casters[1].worldBounds.center.y, 30.0f);
  for (const Vec3 p : {Vec3(0, 0, 0), Vec3(0, 30.4f, 0)}) {
    const Vec3 m = InMap(shadow, p);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GT(m[i], 0.0f) << i;
      EXPECT_LT(m[i], 1.0f) << i;
    }
  }
  // Fitted to what the camera sees (about 7 units across at 10 away), not the whole floor.
  const float seen = 2.0f * 10.0f * std::tan(glm::radians(20.0f));
  EXPECT_LT(shadow.texelWorldSize * static_cast<float>(in.mapSize), seen * 1.3f);
  EXPECT_GT(shadow.texelWorldSize * static_cast<float>(in.mapSize), seen * 0.9f);

  // Nothing receives, or no caster reaches: no map.
  in.anyReceiver = false;
  EXPECT_FALSE(FitShadow(in, candidates, shadow));
  in.anyReceiver = true;
  std::vector<DrawItem> beside = {Box(Vec3(40, 1, 0), Vec3(1))};
  EXPECT_FALSE(FitShadow(in, beside, shadow));
  EXPECT_TRUE(shadow.casters.empty());
}

}  // namespace
}  // namespace cw
