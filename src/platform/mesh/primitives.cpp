/*
 * Builds basic solid and flat meshes in two ways. Box, torus and grid write vertices and index
 * triples straight into a Builder, then call Finish. Sphere, cylinder and capsule describe a 2D
 * profile of (distance from the Y axis, height) from bottom to top and hand it to LatheImpl.
 * Sphere and capsule then replace the lathe's normals with ones worked out from the vertex
 * positions.
 */
#include "platform/mesh/primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/mesh/mesh_build.h"

namespace cw::meshes {

using detail::Builder;
using detail::LatheImpl;
using detail::NonNegative;

std::shared_ptr<Mesh> Box(Vec3 size) {
  const Vec3 half(NonNegative(size.x) * 0.5f, NonNegative(size.y) * 0.5f,
                  NonNegative(size.z) * 0.5f);
  struct Face {
    Vec3 n, u, v;  // cross(u, v) == n
  };
  // The cross(u, v) == n rule fixes the winding of both triangles below, so a new or edited row
  // must keep it or its face turns inside out.
  const Face faces[] = {
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
  };
  Builder b;
  for (const Face& f : faces) {
    const std::uint32_t first = static_cast<std::uint32_t>(b.positions.size());
    const float su[] = {-1, 1, 1, -1};
    const float sv[] = {-1, -1, 1, 1};
    for (int k = 0; k < 4; ++k) {
      // Corners are built on a cube from -1 to 1 and then scaled per axis. For size (2, 4, 6),
      // half is (1, 2, 3), and corner k = 0 of the +X face is (1, -1, 1) * half = (1, -2, 3). The
      // normal is not scaled, so it stays unit length even for a zero size.
      b.Add((f.n + f.u * su[k] + f.v * sv[k]) * half, f.n,
            Vec2((su[k] + 1.0f) * 0.5f, (sv[k] + 1.0f) * 0.5f));
    }
    b.Triangle(first, first + 1, first + 2);
    b.Triangle(first, first + 2, first + 3);
  }
  return b.Finish("Box");
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
  radius = NonNegative(radius);
  rings = std::max(rings, 2);
  std::vector<Vec2> profile;
  for (int i = 0; i <= rings; ++i) {
    const float phi = -kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(rings);
    // The poles get exact coordinates because cos of a rounded half pi is not exactly zero. With
    // rings = 2 the profile is (0, -radius), (radius, 0), (0, radius).
    const bool pole = i == 0 || i == rings;
    profile.emplace_back(pole ? 0.0f : radius * std::cos(phi),
                         i == 0 ? -radius : (i == rings ? radius : radius * std::sin(phi)));
  }
  auto mesh = LatheImpl(profile, segments, false, nullptr, "Sphere");
  // On a sphere around the origin, position / radius is the exact unit normal. Radius zero would
  // divide by zero, so the lathe's normals are kept then.
  if (radius > 0.0f) {
    auto normals = mesh->GetNormals();
    for (std::size_t i = 0; i < normals.size(); ++i) normals[i] = mesh->vertices()[i] / radius;
    mesh->SetNormals(std::move(normals));
  }
  return mesh;
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments, bool capped) {
  radius = NonNegative(radius);
  const float h = NonNegative(height) * 0.5f;
  // Two points make one straight wall, listed bottom first like the other profiles here.
  const Vec2 profile[] = {{radius, -h}, {radius, h}};
  return LatheImpl(profile, segments, capped, nullptr, "Cylinder");
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments) {
  radius = NonNegative(radius);
  // Half the length of the straight part: radius 0.5 and height 2 give 0.5. It stops at zero, so a
  // height below 2 * radius yields a sphere.
  const float c = std::max(NonNegative(height) * 0.5f - radius, 0.0f);
  const int k = std::max(2, std::max(segments, 3) / 4);
  std::vector<Vec2> profile;
  for (int t = 0; t <= k; ++t) {
    const float phi = -kPi * 0.5f + kPi * 0.5f * static_cast<float>(t) / static_cast<float>(k);
    profile.emplace_back(t == 0 ? 0.0f : radius * std::cos(phi),
                         t == k ? -c : -c + radius * std::sin(phi));
  }
  // With no straight part, the upper equator equals the last point of the lower hemisphere, so t =
  // 0 is skipped to avoid a duplicate profile point.
  for (int t = (c > 0.0f ? 0 : 1); t <= k; ++t) {
    const float phi = kPi * 0.5f * static_cast<float>(t) / static_cast<float>(k);
    profile.emplace_back(t == k ? 0.0f : radius * std::cos(phi),
                         t == 0 ? c : c + radius * std::sin(phi));
  }
  auto mesh = LatheImpl(profile, segments, false, nullptr, "Capsule");
  auto normals = mesh->GetNormals();
  for (std::size_t i = 0; i < normals.size(); ++i) {
    const Vec3 p = mesh->vertices()[i];
    // The normal points away from the nearest point of the axis segment from -c to c: horizontal
    // along the wall, radial on the hemispheres. The clamp needs c >= 0, which holds from above. A
    // zero result leaves the lathe's normal in place.
    const Vec3 n = Normalize(p - Vec3(0.0f, std::clamp(p.y, -c, c), 0.0f));
    if (n != Vec3(0.0f)) normals[i] = n;
  }
  mesh->SetNormals(std::move(normals));
  return mesh;
}

std::shared_ptr<Mesh> Torus(float majorRadius, float minorRadius, int segments, int sides) {
  const float big = NonNegative(majorRadius);
  const float small = NonNegative(minorRadius);
  segments = std::max(segments, 3);
  sides = std::max(sides, 3);
  Builder b;
  for (int i = 0; i <= segments; ++i) {
    // The modulo makes the last column reuse angle 0, so the seam closes on identical positions
    // while u still reaches 1. The sides do the same for v.
    const float a = kTwoPi * static_cast<float>(i % segments) / static_cast<float>(segments);
    const Vec3 d(std::sin(a), 0.0f, std::cos(a));
    for (int j = 0; j <= sides; ++j) {
      const float t = kTwoPi * static_cast<float>(j % sides) / static_cast<float>(sides);
      // d is a horizontal unit vector, so mixing it with up by cos and sin gives a unit normal
      // with no extra normalizing.
      const Vec3 n = d * std::cos(t) + Vec3(0.0f, std::sin(t), 0.0f);
      b.Add(d * big + n * small, n,
            Vec2(static_cast<float>(i) / static_cast<float>(segments),
                 static_cast<float>(j) / static_cast<float>(sides)));
    }
  }
  const auto cols = static_cast<std::uint32_t>(sides + 1);
  for (int i = 0; i < segments; ++i) {
    for (int j = 0; j < sides; ++j) {
      // Vertices lie in runs of sides + 1. With 16 sides, i = 1 and j = 2 give a = 19, its
      // neighbour on the next run 36, and c = 37.
      const std::uint32_t a = static_cast<std::uint32_t>(i) * cols + static_cast<std::uint32_t>(j);
      const std::uint32_t c = a + cols + 1;
      b.Triangle(a, a + cols, c);
      b.Triangle(a, c, a + 1);
    }
  }
  return b.Finish("Torus");
}

std::shared_ptr<Mesh> PlaneGrid(float width, float depth, int xSegments, int zSegments) {
  const float w = NonNegative(width), d = NonNegative(depth);
  // At least one cell per axis also keeps the uv divisions below away from zero.
  xSegments = std::max(xSegments, 1);
  zSegments = std::max(zSegments, 1);
  Builder b;
  // The z loop must stay outside the x loop, since GridIndex expects whole rows of x.
  for (int z = 0; z <= zSegments; ++z) {
    for (int x = 0; x <= xSegments; ++x) {
      const float u = static_cast<float>(x) / static_cast<float>(xSegments);
      const float v = static_cast<float>(z) / static_cast<float>(zSegments);
      b.Add(Vec3((u - 0.5f) * w, 0.0f, (v - 0.5f) * d), Vec3(0.0f, 1.0f, 0.0f), Vec2(u, v));
    }
  }
  for (int z = 0; z < zSegments; ++z) {
    for (int x = 0; x < xSegments; ++x) {
      const std::uint32_t a = GridIndex(x, z, xSegments), bb = GridIndex(x + 1, z, xSegments),
                          c = GridIndex(x + 1, z + 1, xSegments),
                          dd = GridIndex(x, z + 1, xSegments);
      // Going to +Z before +X makes the faces point up. With xSegments = 10, the first cell uses
      // 0, 11, 12 and then 0, 12, 1.
      b.Triangle(a, dd, c);
      b.Triangle(a, c, bb);
    }
  }
  return b.Finish("Grid");
}

}  // namespace cw::meshes
