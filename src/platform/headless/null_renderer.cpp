/*
 * Keeps the books of a renderer without drawing. Uploads are counted by comparing each resource's
 * version with the last one seen under its id, and each target remembers only its size and last
 * clear colour. ReadPixels turns that record back into a uniformly coloured image.
 */
#include "platform/headless/null_renderer.h"

#include <algorithm>
#include <cmath>

namespace cw {
namespace {
std::uint8_t ToByte(float v) {
  // Clamped before scaling, so out-of-range colours do not wrap around in the byte; 0.5 gives
  // 127.5 and rounds to 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

void NullRenderer::BeginFrame(int screenWidth, int screenHeight) {
  screen_.width = std::max(1, screenWidth);
  screen_.height = std::max(1, screenHeight);
  // The screen starts each frame black, while render textures keep their colour from frame to
  // frame.
  screen_.clear = Color::black();
}

void NullRenderer::UploadMesh(const std::shared_ptr<const Mesh>& mesh) {
  if (!mesh) return;
  // try_emplace leaves an existing entry alone, so a differing version means the mesh has changed
  // since its last upload. An unchanged mesh is not counted again.
  auto [it, added] = meshVersions_.try_emplace(mesh->id(), mesh->version());
  if (added || it->second != mesh->version()) {
    it->second = mesh->version();
    ++meshUploads_;
  }
}

void NullRenderer::UploadTexture(const std::shared_ptr<Texture2D>& texture) {
  if (!texture) return;
  auto [it, added] = textureVersions_.try_emplace(texture->id(), texture->version());
  if (added || it->second != texture->version()) {
    it->second = texture->version();
    ++textureUploads_;
  }
}

void NullRenderer::DrawPass(const CameraPass& pass) {
  ++passes_;
  Target* target = &screen_;
  if (pass.target) {
    // Creates the entry on first use. A texture whose first pass does not clear colour therefore
    // reads back black, not the transparent black of one never drawn into.
    target = &textures_[pass.target->id()];
    target->width = pass.target->width();
    target->height = pass.target->height();
  }
  switch (pass.clearFlags) {
    case CameraClearFlags::SolidColor:
      target->clear = pass.backgroundColor;
      break;
    case CameraClearFlags::Skybox:
      target->clear = pass.settings.skyMode == SkyMode::SolidColor ? pass.settings.skyColor
                                                                   : pass.settings.skyHorizonColor;
      break;
    // Nothing clears colour here, so the target keeps what an earlier pass gave it.
    case CameraClearFlags::DepthOnly:
    case CameraClearFlags::Nothing:
      break;
  }
  for (const DrawItem& item : pass.items) {
    UploadMesh(item.mesh);
    if (item.mainTexture) UploadTexture(item.mainTexture);
    ++draws_;
  }
}

void NullRenderer::DrawUi(const UiDrawList& list, int, int) {
  for (const UiBatch& b : list.batches) {
    if (b.texture) UploadTexture(b.texture);
  }
  uiBatches_ += list.batches.size();
}

bool NullRenderer::ReadPixels(const RenderTexture* texture, CapturedImage& out) {
  // A copy, so that the size adjustments below do not touch the stored target.
  Target target = screen_;
  if (texture != nullptr) {
    auto it = textures_.find(texture->id());
    // A render texture nothing drew into yet is transparent black.
    target = it != textures_.end() ? it->second : Target{1, 1, Color::clear()};
    target.width = texture->width();
    target.height = texture->height();
  }
  out.width = target.width;
  out.height = target.height;
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  const std::uint8_t px[4] = {ToByte(target.clear.r), ToByte(target.clear.g),
                              ToByte(target.clear.b), ToByte(target.clear.a)};
  for (std::size_t i = 0; i < out.rgba.size(); i += 4) std::copy(px, px + 4, out.rgba.begin() + i);
  return true;
}

}  // namespace cw
