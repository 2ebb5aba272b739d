/*
 * Keeps a queue of timed positions, oldest in front, and turns it into a camera-facing strip.
 * LateUpdate() feeds the queue; GetRenderPiece() copies it to line_, may append the live position,
 * and rebuilds strip_ for the given view. The bounds come from the strip written last, not from
 * the queue.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>
#include <vector>

#include "platform/core/time.h"

namespace cw {

TrailRenderer::TrailRenderer() {
  SetSharedMaterial(DefaultMaterial());
}

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other),
      time(other.time),
      widthMultiplier(other.widthMultiplier),
      startWidth(other.startWidth),
      endWidth(other.endWidth),
      startColor(other.startColor),
      endColor(other.endColor),
      minVertexDistance(other.minVertexDistance),
      emitting(other.emitting) {}

std::shared_ptr<Material> TrailRenderer::DefaultMaterial() {
  static const std::shared_ptr<Material> material = [] {
    auto m = Material::Create("Particle");
    m->SetRenderMode(RenderMode::Transparent);
    m->name = "Trail-Default";
    return m;
  }();
  return material;
}

void TrailRenderer::Clear() {
  points_.clear();
}

Vec3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vec3(0.0f);
  return points_[static_cast<std::size_t>(index)].position;
}

// Points are appended in time order, so checking the front is enough; one exactly `time` seconds
// old still stays.
void TrailRenderer::DropExpired(float now) {
  while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
}

void TrailRenderer::LateUpdate() {
  const float now = Time::time();
  DropExpired(now);
  if (!emitting) return;
  const Vec3 p = transform().position();
  if (points_.empty() || glm::distance(points_.back().position, p) >= minVertexDistance) {
    points_.push_back({p, now});
  }
}

bool TrailRenderer::GetRenderPiece(const RenderView& view, RenderPiece& out) {
  const float now = Time::time();
  DropExpired(now);
  // The recorded points, oldest first, then the object itself as the head.
  std::vector<Point>& line = line_;
  line.assign(points_.begin(), points_.end());
  const Vec3 head = transform().position();
  // The live head closes the gap that minVertexDistance leaves behind the object. A head on top of
  // the last point would only add a segment without direction.
  if (emitting && (line.empty() || glm::distance(line.back().position, head) > 1e-5f)) {
    line.push_back({head, now});
  }
  // Also guards the divisions by time and by n - 1 below.
  if (line.size() < 2 || time <= 0.0f) return false;

  const std::size_t n = line.size();
  WorldMesh::Geometry& g = strip_.scratch();
  g.vertices.resize(n * 2);
  g.normals.resize(n * 2);
  g.uv.resize(n * 2);
  g.colors.resize(n * 2);
  g.indices.clear();
  g.indices.reserve((n - 1) * 6);
  auto& [vertices, normals, uv, colors, indices] = g;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec3 p = line[i].position;
    // The direction at a point runs from its previous to its next neighbour; an end point stands
    // in for the neighbour it lacks.
    const Vec3 prev = line[i == 0 ? 0 : i - 1].position;
    const Vec3 next = line[i + 1 < n ? i + 1 : n - 1].position;
    const Vec3 toCamera =
        view.orthographic ? -view.cameraForward : Normalize(view.cameraPosition - p);
    Vec3 side = Normalize(glm::cross(next - prev, toCamera));
    // The cross product vanishes where the strip runs straight at the camera; a fixed side still
    // gives it width.
    if (side == Vec3(0.0f)) side = Vec3(1.0f, 0.0f, 0.0f);
    // 0 at the head, 1 at the tail.
    const float age = Clamp01((now - line[i].time) / time);
    // With time 5, widths 1 to 0 and multiplier 1, a point 2 s old has age 0.4 and width 0.6, so
    // its vertices lie 0.3 to either side.
    const float width = widthMultiplier * Lerp(startWidth, endWidth, age);
    const Color c = Lerp(startColor, endColor, age);
    const float u = static_cast<float>(i) / static_cast<float>(n - 1);
    vertices[i * 2] = p - side * (width * 0.5f);
    vertices[i * 2 + 1] = p + side * (width * 0.5f);
    normals[i * 2] = normals[i * 2 + 1] = toCamera;
    uv[i * 2] = {u, 0.0f};
    uv[i * 2 + 1] = {u, 1.0f};
    colors[i * 2] = colors[i * 2 + 1] = c;
    if (i + 1 < n) {
      // Point i owns vertices 2i and 2i + 1; for i = 1 the triangles are 2, 3, 5 and 2, 5, 4.
      const auto a = static_cast<std::uint32_t>(i * 2);
      indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
  }
  strip_.Write(out);
  return true;
}

bool TrailRenderer::GetBoundsPiece(RenderPiece& out) const {
  return strip_.Piece(out);
}

}  // namespace cw
