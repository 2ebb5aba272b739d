#include "platform/render/shadow_fit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cw {
namespace {

struct LightBasis {
  Vec3 right, up, forward;
  Vec3 ToLight(Vec3 p) const { return {glm::dot(p, right), glm::dot(p, up), glm::dot(p, forward)}; }
};

LightBasis BasisFor(Vec3 direction) {
  LightBasis b;
  b.forward = glm::normalize(direction);
  const Vec3 up = std::abs(b.forward.y) < 0.99f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
  b.right = glm::normalize(glm::cross(up, b.forward));
  b.up = glm::cross(b.forward, b.right);
  return b;
}

// The camera frustum's box, its far end pulled in to maxDistance.
Bounds FrustumBox(const Mat4& viewProjection, float maxDistance) {
  const Mat4 inverse = glm::inverse(viewProjection);
  auto corner = [&inverse](float x, float y, float z) {
    const Vec4 p = inverse * Vec4(x, y, z, 1.0f);
    return Vec3(p) / p.w;
  };
  Bounds box;
  bool first = true;
  for (float x : {-1.0f, 1.0f}) {
    for (float y : {-1.0f, 1.0f}) {
      const Vec3 nearPoint = corner(x, y, -1.0f);
      Vec3 farPoint = corner(x, y, 1.0f);
      const Vec3 along = farPoint - nearPoint;
      const float length = glm::length(along);
      if (length > maxDistance) farPoint = nearPoint + along * (maxDistance / length);
      if (first) {
        box = Bounds::FromMinMax(nearPoint, nearPoint);
        first = false;
      }
      box.Encapsulate(nearPoint);
      box.Encapsulate(farPoint);
    }
  }
  return box;
}

void LightSpaceRange(const LightBasis& basis, const Bounds& b, Vec3& lo, Vec3& hi) {
  lo = Vec3(std::numeric_limits<float>::max());
  hi = Vec3(-std::numeric_limits<float>::max());
  const Vec3 mn = b.min(), mx = b.max();
  for (int i = 0; i < 8; ++i) {
    const Vec3 p((i & 1) != 0 ? mx.x : mn.x, (i & 2) != 0 ? mx.y : mn.y,
                 (i & 4) != 0 ? mx.z : mn.z);
    const Vec3 l = basis.ToLight(p);
    lo = glm::min(lo, l);
    hi = glm::max(hi, l);
  }
}

}  // namespace

bool FitShadow(const ShadowFitInput& in, std::vector<DrawItem>& candidates, PassShadow& out) {
  out.casters.clear();
  if (!in.anyReceiver || glm::length(in.lightDirection) < 1e-6f) return false;
  const Bounds frustum = FrustumBox(in.cameraViewProjection, in.maxDistance);
  const Vec3 lo = glm::max(frustum.min(), in.receivers.min());
  const Vec3 hi = glm::min(frustum.max(), in.receivers.max());
  if (lo.x > hi.x || lo.y > hi.y || lo.z > hi.z) return false;
  const Bounds fit = Bounds::FromMinMax(lo, hi);

  const LightBasis basis = BasisFor(in.lightDirection);
  Vec3 mapLo, mapHi;
  LightSpaceRange(basis, fit, mapLo, mapHi);
  // A little room at the sides so filtering at the border reads inside the map.
  const float margin = 0.02f * std::max(mapHi.x - mapLo.x, mapHi.y - mapLo.y) + 1e-3f;
  mapLo.x -= margin, mapLo.y -= margin;
  mapHi.x += margin, mapHi.y += margin;

  for (const DrawItem& c : candidates) {
    Vec3 cLo, cHi;
    LightSpaceRange(basis, c.worldBounds, cLo, cHi);
    // Beside the map, or wholly behind the receivers: no shadow of it can land on them.
    if (cHi.x < mapLo.x || cLo.x > mapHi.x || cHi.y < mapLo.y || cLo.y > mapHi.y) continue;
    if (cLo.z > mapHi.z) continue;
    mapLo.z = std::min(mapLo.z, cLo.z);
    out.casters.push_back(c);
  }
  if (out.casters.empty()) return false;
  mapLo.z -= 0.05f;
  mapHi.z += 0.05f;

  Mat4 view(1.0f);
  for (int i = 0; i < 3; ++i) {
    view[i][0] = basis.right[i];
    view[i][1] = basis.up[i];
    view[i][2] = basis.forward[i];
  }
  Mat4 ortho(1.0f);
  const Vec3 size = mapHi - mapLo;
  ortho[0][0] = 2.0f / size.x;
  ortho[1][1] = 2.0f / size.y;
  ortho[2][2] = 2.0f / size.z;
  ortho[3][0] = -(mapHi.x + mapLo.x) / size.x;
  ortho[3][1] = -(mapHi.y + mapLo.y) / size.y;
  ortho[3][2] = -(mapHi.z + mapLo.z) / size.z;
  out.lightViewProjection = ortho * view;
  out.texelWorldSize = std::max(size.x, size.y) / static_cast<float>(std::max(1, in.mapSize));
  return true;
}

}  // namespace cw
