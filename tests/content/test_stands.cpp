// The stand bar and the stand props come from one list: every icon shows the colour and the
// shape of the stand that appears when it is picked.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "waxmold/wax_props.h"
#include "common/stand_kinds.h"
#include "content/hud/hud_icons.h"
#include "content/hud/hud_options.h"
#include "platform/render/renderer.h"
#include "support/world_fixture.h"

namespace cw::test {
namespace {

float Distance(Color a, Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Width over height of the icon's pixels painted in `color`.
float IconAspect(const Sprite& sprite, Color color) {
  const Vec4 r = sprite.pixelRect();
  int x0 = std::numeric_limits<int>::max(), y0 = x0, x1 = -1, y1 = -1;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.w); ++y) {
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.z); ++x) {
      const Color p = sprite.texture->GetPixel(x, y);
      if (p.a < 0.9f || Distance(p, color) > 0.08f) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return 0.0f;
  return static_cast<float>(x1 - x0 + 1) / static_cast<float>(y1 - y0 + 1);
}

class StandTest : public WorldTest {};

TEST_F(StandTest, EveryIconShowsTheColourAndShapeOfItsProp) {
  const std::vector<StandData> props = content::StandList();
  const auto& options = content::StandOptions();
  ASSERT_EQ(props.size(), options.size());
  std::vector<float> iconAspects, propAspects;
  std::vector<content::StandKind::Shape> shapes;
  for (std::size_t i = 0; i < props.size(); ++i) {
    SCOPED_TRACE(props[i].name);
    // The same stand at the same place in the bar and in the level.
    EXPECT_EQ(options[i].value, props[i].standType);
    EXPECT_EQ(options[i].name, props[i].name);
    // The prop's colour, as drawn.
    ASSERT_NE(props[i].standTemplate, nullptr);
    GameObject& prop = props[i].standTemplate->Instantiate();
    MeshRenderer* look = prop.GetComponentInChildren<MeshRenderer>();
    MeshFilter* mesh = prop.GetComponentInChildren<MeshFilter>();
    ASSERT_NE(look, nullptr);
    ASSERT_NE(mesh, nullptr);
    const Color propColor = look->sharedMaterial()->GetColor("_Color");
    const std::shared_ptr<Sprite>& icon = content::HudIcons::Stand(props[i].standType);
    ASSERT_TRUE(icon && icon->texture);
    const float iconAspect = IconAspect(*icon, propColor);
    EXPECT_GT(iconAspect, 0.0f) << "the icon has no pixel of the prop's colour";
    const Vec3 size = mesh->sharedMesh()->bounds().size();
    iconAspects.push_back(iconAspect);
    propAspects.push_back(size.x / size.y / content::HudIcons::kStandIconStretch);
    shapes.push_back(content::StandKinds()[i].shape);
    Destroy(&prop);
  }
  // Each icon is shaped like its own prop (drawn twice as tall), more than like any prop of
  // another shape.
  for (std::size_t i = 0; i < props.size(); ++i) {
    SCOPED_TRACE(props[i].name);
    const float own = std::abs(std::log(iconAspects[i] / propAspects[i]));
    EXPECT_LT(own, 0.45f) << "icon " << iconAspects[i] << " prop " << propAspects[i];
    for (std::size_t j = 0; j < props.size(); ++j) {
      if (shapes[j] == shapes[i]) continue;
      EXPECT_LT(own, std::abs(std::log(iconAspects[i] / propAspects[j])) + 0.05f)
          << "looks more like " << props[j].name;
    }
  }
}

}  // namespace
}  // namespace cw::test
