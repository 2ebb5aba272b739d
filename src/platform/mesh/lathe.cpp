/*
 * Sweeps a profile of (radius, y) points round the Y axis into a mesh. Both public overloads share
 * one routine and differ only in whether a radius scale is passed. It first computes a ring of
 * positions per profile point, then takes normals from differences between neighbouring positions,
 * so a deformed surface gets matching normals. Vertices, side bands and optional caps are
 * collected in a Builder, which yields the mesh.
 */
#include "platform/mesh/lathe.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/log.h"
#include "platform/mesh/mesh_build.h"

namespace cw::meshes {
namespace detail {
namespace {

bool SamePoint(Vec2 a, Vec2 b) {
  return glm::length(a - b) < 1e-6f;
}

}  // namespace

std::shared_ptr<Mesh> LatheImpl(std::span<const Vec2> rawProfile, int segments, bool capped,
                                const LatheRadiusScale* radiusScale, const char* name) {
  if (rawProfile.size() < 2) {
    Debug::LogError("Lathe: the profile needs at least two points");
    return Mesh::Create(name);
  }
  segments = std::max(segments, 3);
  std::vector<Vec2> profile(rawProfile.begin(), rawProfile.end());
  for (Vec2& p : profile) p.x = NonNegative(p.x);
  const int rows = static_cast<int>(profile.size());
  // One column more than there are angle steps: the last repeats the positions of column 0 with u
  // = 1 instead of 0, so the texture doesn't run backwards over the final band.
  const int cols = segments + 1;

  std::vector<float> sinT(static_cast<std::size_t>(segments)), cosT(sinT.size());
  for (int j = 0; j < segments; ++j) {
    const float theta = kTwoPi * static_cast<float>(j) / static_cast<float>(segments);
    sinT[static_cast<std::size_t>(j)] = std::sin(theta);
    cosT[static_cast<std::size_t>(j)] = std::cos(theta);
  }
  auto radiusAt = [&](int i, int j) {
    float r = profile[static_cast<std::size_t>(i)].x;
    // An empty std::function would throw when called, so it counts as no scale.
    if (radiusScale != nullptr && *radiusScale) {
      const float theta = kTwoPi * static_cast<float>(j) / static_cast<float>(segments);
      r *= NonNegative((*radiusScale)(theta, profile[static_cast<std::size_t>(i)].y));
    }
    return r;
  };
  // Ring positions without the seam column.
  std::vector<Vec3> ring(static_cast<std::size_t>(rows * segments));
  // Wraps j both ways, so the normals can ask for the column before the first: with 32 segments,
  // -1 reads column 31 and 32 reads column 0.
  auto at = [&](int i, int j) -> Vec3& {
    return ring[static_cast<std::size_t>(i * segments + ((j % segments) + segments) % segments)];
  };
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < segments; ++j) {
      const float r = radiusAt(i, j);
      at(i, j) = Vec3(r * sinT[static_cast<std::size_t>(j)], profile[static_cast<std::size_t>(i)].y,
                      r * cosT[static_cast<std::size_t>(j)]);
    }
  }

  // v along the profile's length.
  std::vector<float> along(profile.size(), 0.0f);
  for (std::size_t i = 1; i < profile.size(); ++i) {
    along[i] = along[i - 1] + glm::length(profile[i] - profile[i - 1]);
  }
  const float total = along.back();

  Builder b;
  for (int i = 0; i < rows; ++i) {
    // A crease copy only looks to its own side. For (1, 0), (1, 1), (1, 1), (0, 1) row 1 takes its
    // slope from the wall below and points sideways, while row 2 takes it from the lid and points
    // up.
    const bool hasPrev = i > 0 && !SamePoint(profile[static_cast<std::size_t>(i - 1)],
                                             profile[static_cast<std::size_t>(i)]);
    const bool hasNext = i + 1 < rows && !SamePoint(profile[static_cast<std::size_t>(i)],
                                                    profile[static_cast<std::size_t>(i + 1)]);
    const int prev = hasPrev ? i - 1 : i;
    const int next = hasNext ? i + 1 : i;
    const float dr =
        profile[static_cast<std::size_t>(next)].x - profile[static_cast<std::size_t>(prev)].x;
    // Used where the cross product vanishes, as on the axis, where the whole ring is one point. A
    // profile that widens there is a bottom, so the normal points down; otherwise it points up.
    const Vec3 axisNormal(0.0f, dr > 0.0f ? -1.0f : 1.0f, 0.0f);
    const float v = total > 0.0f ? along[static_cast<std::size_t>(i)] / total
                                 : static_cast<float>(i) / static_cast<float>(rows - 1);
    for (int j = 0; j < cols; ++j) {
      const Vec3 tu = at(i, j + 1) - at(i, j - 1);
      const Vec3 tv = at(next, j) - at(prev, j);
      Vec3 n = glm::cross(tu, tv);
      const float len = glm::length(n);
      n = len > 1e-12f ? n / len : axisNormal;
      b.Add(at(i, j), n, Vec2(static_cast<float>(j) / static_cast<float>(segments), v));
    }
  }
  auto index = [cols](int i, int j) { return static_cast<std::uint32_t>(i * cols + j); };
  for (int i = 0; i + 1 < rows; ++i) {
    const Vec2 lo = profile[static_cast<std::size_t>(i)];
    const Vec2 hi = profile[static_cast<std::size_t>(i + 1)];
    if (SamePoint(lo, hi)) continue;  // crease: no band between the two copies
    for (int j = 0; j < segments; ++j) {
      const std::uint32_t a = index(i, j), bb = index(i, j + 1), c = index(i + 1, j + 1),
                          d = index(i + 1, j);
      // On the axis a ring is one point, so the triangle with two corners there would be
      // degenerate and is left out.
      if (lo.x > 0.0f) b.Triangle(a, bb, c);
      if (hi.x > 0.0f) b.Triangle(a, c, d);
    }
  }

  if (capped) {
    auto cap = [&](int i, float facing) {
      if (profile[static_cast<std::size_t>(i)].x <= 0.0f) return;
      float reach = 0.0f;
      for (int j = 0; j < segments; ++j)
        reach = std::max(reach, glm::length(Vec2(at(i, j).x, at(i, j).z)));
      if (reach <= 0.0f) return;
      const Vec3 n(0.0f, facing, 0.0f);
      const float y = profile[static_cast<std::size_t>(i)].y;
      auto planar = [reach](Vec3 p) {
        return Vec2(0.5f + p.x / (2.0f * reach), 0.5f + p.z / (2.0f * reach));
      };
      const std::uint32_t centre = b.Add(Vec3(0.0f, y, 0.0f), n, Vec2(0.5f));
      // The rim gets its own vertices because the cap's normal differs from the side's. The count
      // is read after the centre is added, so rim point j is first + j.
      const std::uint32_t first = static_cast<std::uint32_t>(b.positions.size());
      for (int j = 0; j < segments; ++j) b.Add(at(i, j), n, planar(at(i, j)));
      for (int j = 0; j < segments; ++j) {
        const std::uint32_t p = first + static_cast<std::uint32_t>(j);
        const std::uint32_t q = first + static_cast<std::uint32_t>((j + 1) % segments);
        if (facing > 0.0f) {
          b.Triangle(centre, p, q);
        } else {
          b.Triangle(centre, q, p);
        }
      }
    };
    // Row 0 faces down whichever way the profile runs, so with a top-to-bottom profile the caps
    // face inwards like the side.
    cap(0, -1.0f);
    cap(rows - 1, 1.0f);
  }
  return b.Finish(name);
}

}  // namespace detail

using detail::LatheImpl;

std::shared_ptr<Mesh> Lathe(std::span<const Vec2> profile, int segments, bool capped) {
  return LatheImpl(profile, segments, capped, nullptr, "Lathe");
}

std::shared_ptr<Mesh> Lathe(std::span<const Vec2> profile, int segments, bool capped,
                            const LatheRadiusScale& radiusScale) {
  return LatheImpl(profile, segments, capped, &radiusScale, "Lathe");
}

}  // namespace cw::meshes
