/*
 * Holds the size, depth and sample count of an off-screen target and raises a version when its
 * size or sample count really changes, so whoever caches storage for it can tell that the storage
 * is stale.
 */
#include "platform/render/render_texture.h"

#include <algorithm>
#include <atomic>

namespace cw {
namespace {
std::uint64_t NextRenderTextureId() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1);
}
int ValidDepth(int bits) {
  // Rounds up to the next supported depth: 1 gives 16, 17 gives 24, and 32 is capped at 24.
  if (bits <= 0) return 0;
  return bits <= 16 ? 16 : 24;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      depthBits_(ValidDepth(depthBits)),
      id_(NextRenderTextureId()) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depthBits) {
  return std::make_shared<RenderTexture>(width, height, depthBits);
}

void RenderTexture::Resize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  ++version_;
}

void RenderTexture::SetAntiAliasing(int samples) {
  int valid = 1;
  // Keeps the largest step not above the request: 6 passes 2 and 4, so it gives 4; 0 gives 1.
  for (int s : {2, 4, 8}) {
    if (samples >= s) valid = s;
  }
  if (valid == antiAliasing_) return;
  antiAliasing_ = valid;
  ++version_;
}

}  // namespace cw
