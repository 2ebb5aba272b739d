/*
 * Fills a UI rectangle with a flat triangle list, and builds two such lists: a candle silhouette
 * and a chisel blade. A list holds three points per triangle in its own units, and PopulateMesh
 * maps the box from min to max onto the rectangle. The box therefore has to suit the list: a
 * candle silhouette runs from -3 to 3 in x, well beyond the default box of -1 to 1.
 */
#include "candles/shaping/shaping_icon.h"

#include <algorithm>
#include <cmath>

namespace cw {

CW_REGISTER_COMPONENT(ShapingIcon);

void ShapingIcon::PopulateMesh(UiMesh& mesh, const Rect& rect, float) const {
  mesh.Clear();
  const Vec2 size = max - min;
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  // The smaller ratio keeps the proportions, and 0.92 leaves a margin. A 2 x 2 box in a 100 x 50
  // rectangle gets min(50, 25) * 0.92 = 23 per unit.
  const float scale = std::min(rect.width / size.x, rect.height / size.y) * 0.92f;
  const Vec2 centre(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f);
  const Vec2 mid = (min + max) * 0.5f;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    for (std::size_t k = 0; k < 3; ++k) {
      const Vec2 p = centre + (triangles[i + k] - mid) * scale;
      mesh.indices.push_back(mesh.AddVertex(p, Vec2(0.5f), drawColor()));
    }
  }
}

std::vector<Vec2> ProfileTriangles(const std::vector<float>& profile) {
  std::vector<Vec2> out;
  if (profile.size() < 2) return out;
  const float n = static_cast<float>(profile.size() - 1);
  for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
    const float x0 = -3.0f + 6.0f * static_cast<float>(i) / n;
    const float x1 = -3.0f + 6.0f * static_cast<float>(i + 1) / n;
    const float r0 = profile[i];
    const float r1 = profile[i + 1];
    // Two triangles form the strip between neighbouring samples, mirrored about y = 0. With three
    // samples the first strip spans x from -3 to 0.
    out.insert(out.end(), {Vec2(x0, -r0), Vec2(x1, -r1), Vec2(x1, r1), Vec2(x0, -r0), Vec2(x1, r1),
                           Vec2(x0, r0)});
  }
  return out;
}

std::vector<Vec2> BladeTriangles(ChiselType type) {
  // A handle below and the blade on top; the blade's top edge is its profile.
  std::vector<Vec2> out = {Vec2(-0.18f, -1.0f), Vec2(0.18f, -1.0f), Vec2(0.18f, 0.0f),
                           Vec2(-0.18f, -1.0f), Vec2(0.18f, 0.0f),  Vec2(-0.18f, 0.0f)};
  switch (type) {
    case ChiselType::Flush:
      out.insert(out.end(), {Vec2(-0.7f, 0.0f), Vec2(0.7f, 0.0f), Vec2(0.7f, 0.6f),
                             Vec2(-0.7f, 0.0f), Vec2(0.7f, 0.6f), Vec2(-0.7f, 0.6f)});
      break;
    case ChiselType::Spike:
      out.insert(out.end(), {Vec2(-0.6f, 0.0f), Vec2(0.6f, 0.0f), Vec2(0.0f, 1.0f)});
      break;
    case ChiselType::Round: {
      // Half an ellipse as a fan around the origin, reaching 0.65 to each side and 0.9 up.
      constexpr int kSteps = 16;
      for (int i = 0; i < kSteps; ++i) {
        const float a0 = 3.14159265f * static_cast<float>(i) / kSteps;
        const float a1 = 3.14159265f * static_cast<float>(i + 1) / kSteps;
        out.insert(out.end(), {Vec2(0.0f, 0.0f), Vec2(0.65f * std::cos(a1), 0.9f * std::sin(a1)),
                               Vec2(0.65f * std::cos(a0), 0.9f * std::sin(a0))});
      }
      break;
    }
    case ChiselType::None:
      break;
  }
  return out;
}

}  // namespace cw
