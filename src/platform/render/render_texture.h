#pragma once
// An off-screen colour + depth target a camera can draw into (photos, previews). The pixels
// live on the GPU; RenderCapture reads them back. A render texture can also be sampled by a
// material (Material::SetTexture).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace cw {

class RenderTexture {
 public:
  // Sizes below 1 are raised to 1. depthBits is 0 (no depth buffer), 16 or 24.
  RenderTexture(int width, int height, int depthBits = 24);
  static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 24);

  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int width() const noexcept { return width_; }
  int height() const noexcept { return height_; }
  int depth() const noexcept { return depthBits_; }
  // Changes the size; the contents are lost (the backend makes new storage).
  void Resize(int width, int height);

  // Samples per pixel of what cameras draw into it: 1 (none), 2, 4 or 8 (others are rounded
  // down to one of these). The samples are averaged once at the end of each camera's pass, so a
  // texture drawn now and then (a photo) gets smooth edges at next to no cost. Changing it
  // loses the contents, like a resize.
  static constexpr int kDefaultAntiAliasing = 4;
  int antiAliasing() const noexcept { return antiAliasing_; }
  void SetAntiAliasing(int samples);

  std::string name;
  FilterMode filterMode = FilterMode::Bilinear;

  // Process-unique id and a version bumped on every size change (backends key their targets on
  // both).
  std::uint64_t id() const noexcept { return id_; }
  std::uint64_t version() const noexcept { return version_; }

 private:
  int width_;
  int height_;
  int depthBits_;
  int antiAliasing_ = kDefaultAntiAliasing;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
};

}  // namespace cw
