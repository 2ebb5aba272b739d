#pragma once
// What the UI hands the renderer each frame: screen-space quads, in drawing
// order, in window pixels with the origin bottom-left. The UI toolkit builds
// the list (layout, fills, text glyphs, masks); a render backend only draws it.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/mathf.h"
#include "platform/render/texture.h"

namespace cw {

struct UiVertex {
  Vec2 position;  // window pixels, origin bottom-left
  Vec2 uv;
  Color color;
};

// One batch: triangles sharing a texture and a clip rectangle.
struct UiBatch {
  std::shared_ptr<Texture2D> texture;  // nullptr: plain colour
  bool alphaOnlyTexture = false;       // font atlas: the texture's alpha tints the colour
  Vec4 clip{0, 0, 0, 0};               // x, y, w, h in pixels; zero size = no clip
  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;
};

struct UiDrawList {
  std::vector<UiBatch> batches;
  // Empties the list; the batches' storage is kept for the next frame's AddBatch.
  void Clear() {
    for (UiBatch& b : batches) {
      b.texture.reset();
      b.alphaOnlyTexture = false;
      b.clip = Vec4(0.0f);
      b.vertices.clear();
      b.indices.clear();
      spare_.push_back(std::move(b));
    }
    batches.clear();
  }
  // A new empty batch at the end (made from a kept one when there is one).
  UiBatch& AddBatch() {
    if (spare_.empty()) return batches.emplace_back();
    batches.push_back(std::move(spare_.back()));
    spare_.pop_back();
    return batches.back();
  }

 private:
  std::vector<UiBatch> spare_;
};

}  // namespace cw
