/*
 * Builds the triangle meshes that graphics draw and adds shadow and outline copies to them. The
 * Add methods append vertices and index them relative to the current vertex count, so several
 * shapes can share one mesh. The effects append shifted copies of the whole mesh and then reorder
 * only the indices, which puts the copies underneath.
 */
#include "platform/ui/ui_graphic.h"

#include <algorithm>

#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_rect.h"

namespace cw {

CW_REGISTER_COMPONENT(Shadow);
CW_REGISTER_COMPONENT(Outline);

void UiMesh::Clear() {
  vertices.clear();
  indices.clear();
  texture.reset();
  alphaOnlyTexture = false;
}

std::uint32_t UiMesh::AddVertex(Vec2 position, Vec2 uv, Color color) {
  vertices.push_back({position, uv, color});
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

void UiMesh::AddQuad(const Vec2 (&p)[4], const Vec2 (&uv)[4], Color color) {
  const auto base = static_cast<std::uint32_t>(vertices.size());
  for (int i = 0; i < 4; ++i) vertices.push_back({p[i], uv[i], color});
  // Two triangles share the diagonal from the first corner to the third.
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UiMesh::AddRect(const Rect& r, Vec4 uv, Color color) {
  // An empty or inverted rect adds nothing.
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  const Vec2 p[4] = {
      {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  const Vec2 t[4] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
  AddQuad(p, t, color);
}

void UiMesh::AddFan(std::span<const Vec2> points, std::span<const Vec2> uvs, Color color) {
  // A polygon needs three points and one uv per point; otherwise the mesh is left untouched.
  if (points.size() < 3 || uvs.size() != points.size()) return;
  const auto base = static_cast<std::uint32_t>(vertices.size());
  for (std::size_t i = 0; i < points.size(); ++i) vertices.push_back({points[i], uvs[i], color});
  // Five points give three triangles: 0-1-2, 0-2-3 and 0-3-4.
  for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
    indices.insert(indices.end(), {base, base + i, base + i + 1});
  }
}

void Graphic::Awake() {
  RectTransform::Of(gameObject());
}

RectTransform& Graphic::rectTransform() const {
  return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
  return gameObject().GetComponentInParent<Canvas>(true);
}

// The counts are passed in because the mesh grows with each copy. Outline gives the original
// counts four times, so no copy is made from an earlier copy.
void Shadow::AddCopy(UiMesh& mesh, std::size_t vertexCount, std::size_t indexCount,
                     Vec2 offset) const {
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  for (std::size_t i = 0; i < vertexCount; ++i) {
    // Copied by value because push_back may reallocate the vector being read.
    UiVertex v = mesh.vertices[i];
    v.position += offset;
    const float a = useGraphicAlpha ? v.color.a : 1.0f;
    // With useGraphicAlpha, an effect alpha of 0.5 over a vertex alpha of 0.4 gives 0.2.
    v.color = Color(effectColor.r, effectColor.g, effectColor.b, effectColor.a * a);
    mesh.vertices.push_back(v);
  }
  for (std::size_t i = 0; i < indexCount; ++i) mesh.indices.push_back(mesh.indices[i] + base);
}

namespace {
// Moves the indices appended after the first `originalIndices` in front of the
// original ones, so the copies draw first (underneath).
void DrawCopiesFirst(UiMesh& mesh, std::size_t originalIndices) {
  // Vertices stay where they are, so the index values remain valid.
  std::rotate(mesh.indices.begin(),
              mesh.indices.begin() + static_cast<std::ptrdiff_t>(originalIndices),
              mesh.indices.end());
}
}  // namespace

void Shadow::ModifyMesh(UiMesh& mesh) const {
  if (!isActiveAndEnabled() || mesh.empty()) return;
  const std::size_t nv = mesh.vertices.size();
  const std::size_t ni = mesh.indices.size();
  AddCopy(mesh, nv, ni, effectDistance);
  DrawCopiesFirst(mesh, ni);
}

void Outline::ModifyMesh(UiMesh& mesh) const {
  if (!isActiveAndEnabled() || mesh.empty()) return;
  const std::size_t nv = mesh.vertices.size();
  const std::size_t ni = mesh.indices.size();
  const Vec2 d = effectDistance;
  // One offset per diagonal: a quad grows from 4 to 20 vertices and from 6 to 30 indices.
  for (const Vec2 offset : {Vec2(d.x, d.y), Vec2(d.x, -d.y), Vec2(-d.x, d.y), Vec2(-d.x, -d.y)}) {
    AddCopy(mesh, nv, ni, offset);
  }
  DrawCopiesFirst(mesh, ni);
}

}  // namespace cw
