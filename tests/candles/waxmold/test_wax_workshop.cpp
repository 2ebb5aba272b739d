// What the player sees in the pressed sand: the deepest imprint of every mold shows its own sand
// floor, with nothing of the workshop (tray, work table) cutting through it.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "candles/waxmold/wax_levels.h"
#include "platform/mesh/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "waxmold/wax_fixture.h"

namespace cw::test {
namespace {

class WaxWorkshopTest : public WaxTest {};

// Where the vertical line x = p.x, z = p.z crosses triangle (a, b, c), if it does.
std::optional<float> CrossingHeight(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
  const float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
  if (std::abs(d) < 1e-9f) return std::nullopt;  // a wall seen edge-on from above
  const float u = ((b.z - c.z) * (p.x - c.x) + (c.x - b.x) * (p.z - c.z)) / d;
  const float v = ((c.z - a.z) * (p.x - c.x) + (a.x - c.x) * (p.z - c.z)) / d;
  if (u < 0.0f || v < 0.0f || u + v > 1.0f) return std::nullopt;
  return u * a.y + v * b.y + (1.0f - u - v) * c.y;
}

// The surfaces of the mesh renderers under `root` (not the sand) crossing the line above `p`
// between the heights `low` and `high`.
std::vector<std::string> SurfacesBetween(GameObject& root, Vec3 p, float low, float high) {
  std::vector<std::string> found;
  for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>(true)) {
    // What is on show: not the wax of the cavities, not the tools still put away.
    if (r->gameObject().name().starts_with("Cavity") || !r->gameObject().activeInHierarchy()) {
      continue;
    }
    const auto* filter = r->GetComponent<MeshFilter>();
    if (filter == nullptr || !filter->sharedMesh()) continue;
    const Mesh& mesh = *filter->sharedMesh();
    const Mat4 toWorld = r->transform().localToWorldMatrix();
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
      const auto world = [&](std::size_t k) { return Vec3(toWorld * Vec4(v[t[k]], 1.0f)); };
      const std::optional<float> y = CrossingHeight(p, world(i), world(i + 1), world(i + 2));
      if (y && *y > low && *y < high) {
        found.push_back(r->gameObject().name());
        break;
      }
    }
  }
  return found;
}

TEST_F(WaxWorkshopTest, NothingButSandShowsInTheDeepestImprintOfEveryMold) {
  GameObject& manager = content::SandManager().Instantiate();
  for (int m = 0; m < kMoldTypeCount; ++m) {
    const auto type = static_cast<MoldType>(m);
    GameObject& level = content::WaxMoldLevel(type).Instantiate(&manager.transform());
    SkinnedMeshRenderer* sand = nullptr;
    for (SkinnedMeshRenderer* s : level.GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
      if (s->gameObject().name() == "Sand Surface") sand = s;
    }
    ASSERT_NE(sand, nullptr) << m;
    const Mesh& mesh = *sand->sharedMesh();
    const std::span<const Vec3> imprint = mesh.GetBlendShapeDeltaVertices(0);
    const Mat4 toWorld = sand->transform().localToWorldMatrix();
    int deep = 0;
    for (std::size_t i = 0; i < imprint.size(); ++i) {
      if (imprint[i].y > -1.0f) continue;  // only the imprint's floor
      if (++deep % 25 != 0) continue;
      const Vec3 floor = Vec3(toWorld * Vec4(mesh.vertices()[i] + imprint[i], 1.0f));
      // From just above the pressed floor up to where the untouched sand lies.
      EXPECT_EQ(SurfacesBetween(manager, floor, floor.y + 0.005f, -0.1f),
                std::vector<std::string>{})
          << "mold " << m << " at " << floor.x << ", " << floor.z;
    }
    EXPECT_GT(deep, 0) << "mold " << m << " presses an imprint";
    Destroy(level);
    Frames(1);
  }
}

}  // namespace
}  // namespace cw::test
