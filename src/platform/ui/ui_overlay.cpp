/*
 * Walks the laid out UI tree and appends its visible graphics to a draw list in visiting order.
 * Each graphic fills a shared scratch mesh in its own space, mesh effects alter it, and the node's
 * matrix and alpha are applied before it is copied into a batch. A graphic joins the latest batch
 * when texture and clip match, otherwise it opens a new one.
 */
#include "platform/ui/ui_overlay.h"

#include "platform/core/world.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_tree.h"

namespace cw {
namespace {

bool SameClip(const UiBatch& b, bool hasClip, const Rect& clip) {
  // A batch whose clip has no width or height stands for unclipped.
  if (!hasClip) return b.clip.z <= 0.0f || b.clip.w <= 0.0f;
  return b.clip == Vec4(clip.x, clip.y, clip.width, clip.height);
}

UiBatch& BatchFor(UiDrawList& list, std::size_t firstOwn, const UiMesh& mesh, bool hasClip,
                  const Rect& clip) {
  // Only the last batch is a candidate, since joining an earlier one would change the drawing
  // order. Textures A, B, A therefore take three batches.
  if (list.batches.size() > firstOwn) {
    UiBatch& last = list.batches.back();
    if (last.texture == mesh.texture && last.alphaOnlyTexture == mesh.alphaOnlyTexture &&
        SameClip(last, hasClip, clip)) {
      return last;
    }
  }
  UiBatch& b = list.AddBatch();
  b.texture = mesh.texture;
  b.alphaOnlyTexture = mesh.alphaOnlyTexture;
  if (hasClip) b.clip = Vec4(clip.x, clip.y, clip.width, clip.height);
  return b;
}

// Bounds of the mesh on screen, to skip what a mask hides completely.
Rect ScreenBounds(const UiMesh& mesh) {
  Vec2 lo(kInfinity), hi(-kInfinity);
  for (const UiVertex& v : mesh.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  return Rect::MinMax(lo, hi);
}

}  // namespace

void UiOverlay::BuildDrawList(UiDrawList& list) {
  if (!World::HasCurrent()) return;
  // Layout has to come before the visit, so that this frame's rects are the ones drawn.
  UiTree::Layout();
  // Batches already in the list belong to someone else: never append to them.
  const std::size_t firstOwn = list.batches.size();
  // Kept between frames so its storage is reused.
  static UiMesh mesh;
  UiTree::Visit([&](const UiNode& node) {
    if (node.alpha <= 0.0f) return;
    if (node.hasClip && node.clip.empty()) return;
    const Graphic* g = node.parts.graphic;
    if (g == nullptr) return;
    // Invisible hit areas (alpha 0) draw nothing.
    if (g->drawColor().a * node.alpha <= 0.0f && node.parts.effects.empty()) return;
    mesh.Clear();
    g->PopulateMesh(mesh, node.rect, node.pixelScale());
    if (mesh.empty()) return;
    // Effects run before the matrix, so their offsets are in the element's own units and rotate
    // and scale with it.
    node.parts.effects.ForEach([&](const UiMeshEffect* effect) { effect->ModifyMesh(mesh); });
    for (UiVertex& v : mesh.vertices) {
      const Vec4 p = node.matrix * Vec4(v.position.x, v.position.y, 0.0f, 1.0f);
      v.position = Vec2(p.x, p.y);
      v.color.a *= node.alpha;
    }
    // Tested after the transform because the clip is compared with screen positions.
    if (node.hasClip && !ScreenBounds(mesh).Overlaps(node.clip)) return;
    UiBatch& batch = BatchFor(list, firstOwn, mesh, node.hasClip, node.clip);
    // Taken before the vertices are appended. If the batch already holds 8 vertices, mesh indices
    // 0, 1, 2 become 8, 9, 10.
    const auto base = static_cast<std::uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    for (std::uint32_t index : mesh.indices) batch.indices.push_back(base + index);
  });
  mesh.Clear();
}

}  // namespace cw
