#include "platform/render/shadow_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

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

// dot(xyz, p) + w >= 0 inside; `count` of them used.
struct Planes {
  std::array<Vec4, 6> plane{};
  int count = 0;
};
// Ends of the clipped edges (12 edges each way, two ends each).
struct Points {
  std::array<Vec3, 48> point{};
  int count = 0;
  void Add(Vec3 p) { point[static_cast<std::size_t>(count++)] = p; }
};

// The camera frustum's corners, its far end pulled in to maxDistance (near 4, then far 4).
std::array<Vec3, 8> FrustumCorners(const Mat4& viewProjection, float maxDistance) {
  const Mat4 inverse = glm::inverse(viewProjection);
  auto corner = [&inverse](float x, float y, float z) {
    const Vec4 p = inverse * Vec4(x, y, z, 1.0f);
    return Vec3(p) / p.w;
  };
  std::array<Vec3, 8> out{};
  int i = 0;
  for (float y : {-1.0f, 1.0f}) {
    for (float x : {-1.0f, 1.0f}) {
      const Vec3 nearPoint = corner(x, y, -1.0f);
      Vec3 farPoint = corner(x, y, 1.0f);
      const Vec3 along = farPoint - nearPoint;
      const float length = glm::length(along);
      if (length > maxDistance) farPoint = nearPoint + along * (maxDistance / length);
      out[static_cast<std::size_t>(i)] = nearPoint;
      out[static_cast<std::size_t>(i + 4)] = farPoint;
      ++i;
    }
  }
  return out;
}

// Planes of a convex hexahedron given as near 4 + far 4 corners (x then y order), inside
// found from its centre.
Planes HexPlanes(const std::array<Vec3, 8>& c) {
  Vec3 centre(0.0f);
  for (const Vec3& p : c) centre += p / 8.0f;
  const int faces[6][3] = {{0, 1, 2}, {4, 6, 5}, {0, 4, 1}, {2, 3, 6}, {0, 2, 4}, {1, 5, 3}};
  Planes planes;
  for (const auto& f : faces) {
    Vec3 n = glm::cross(c[f[1]] - c[f[0]], c[f[2]] - c[f[0]]);
    const float len = glm::length(n);
    if (len < 1e-12f) continue;
    n /= len;
    float d = -glm::dot(n, c[f[0]]);
    if (glm::dot(n, centre) + d < 0.0f) {
      n = -n;
      d = -d;
    }
    planes.plane[static_cast<std::size_t>(planes.count++)] = Vec4(n, d);
  }
  return planes;
}

std::array<Vec3, 8> BoxCorners(const Bounds& b) {
  const Vec3 mn = b.min(), mx = b.max();
  std::array<Vec3, 8> out{};
  for (int i = 0; i < 8; ++i) {
    out[static_cast<std::size_t>(i)] =
        Vec3((i & 1) != 0 ? mx.x : mn.x, (i & 2) != 0 ? mx.y : mn.y, (i & 4) != 0 ? mx.z : mn.z);
  }
  // Near 4 (z min) then far 4 (z max), each in x then y order: the HexPlanes layout.
  return out;
}

// Clips segment a-b to the planes; adds what is left to `points`.
void ClipSegment(Vec3 a, Vec3 b, const Planes& planes, Points& points) {
  float t0 = 0.0f, t1 = 1.0f;
  const Vec3 d = b - a;
  for (int i = 0; i < planes.count; ++i) {
    const Vec4& p = planes.plane[static_cast<std::size_t>(i)];
    const Vec3 n(p);
    const float da = glm::dot(n, a) + p.w;
    const float dd = glm::dot(n, d);
    if (std::abs(dd) < 1e-12f) {
      if (da < 0.0f) return;
      continue;
    }
    const float t = -da / dd;
    if (dd > 0.0f) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return;
  }
  points.Add(a + d * t0);
  points.Add(a + d * t1);
}

// The corners of the part of the frustum inside the box: its edges clipped by the other.
Points Overlap(const std::array<Vec3, 8>& frustum, const std::array<Vec3, 8>& box) {
  static constexpr int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                        {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  const Planes frustumPlanes = HexPlanes(frustum);
  const Planes boxPlanes = HexPlanes(box);
  Points points;
  for (const auto& e : kEdges) {
    ClipSegment(frustum[e[0]], frustum[e[1]], boxPlanes, points);
    ClipSegment(box[e[0]], box[e[1]], frustumPlanes, points);
  }
  return points;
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
  // A flat receiver (a floor) still needs a box with some height for the clipping.
  Bounds receivers = in.receivers;
  receivers.extents = glm::max(receivers.extents, Vec3(1e-3f));
  const Points seen =
      Overlap(FrustumCorners(in.cameraViewProjection, in.maxDistance), BoxCorners(receivers));
  if (seen.count == 0) return false;

  const LightBasis basis = BasisFor(in.lightDirection);
  Vec3 mapLo(std::numeric_limits<float>::max());
  Vec3 mapHi(-std::numeric_limits<float>::max());
  for (int i = 0; i < seen.count; ++i) {
    const Vec3 l = basis.ToLight(seen.point[static_cast<std::size_t>(i)]);
    mapLo = glm::min(mapLo, l);
    mapHi = glm::max(mapHi, l);
  }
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
