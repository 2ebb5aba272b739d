#pragma once
// The headless render backend: draws nothing, but keeps track of what it was given, so that a
// run without a GPU does all the scene work (cameras, culling, sorting, lights, UI lists) and
// tests can look at it. Reading back a render texture (or the screen) gives its size filled
// with the colour it was last cleared to (sky colours give the horizon colour).

#include <cstdint>
#include <unordered_map>

#include "platform/render/render_backend.h"

namespace cw {

class NullRenderer final : public RenderBackend {
 public:
  std::string_view name() const override { return "null"; }
  void BeginFrame(int screenWidth, int screenHeight) override;
  void UploadMesh(const std::shared_ptr<const Mesh>& mesh) override;
  void UploadTexture(const std::shared_ptr<Texture2D>& texture) override;
  void DrawPass(const CameraPass& pass) override;
  void DrawUi(const UiDrawList& list, int screenWidth, int screenHeight) override;
  void EndFrame() override {}
  bool ReadPixels(const RenderTexture* target, CapturedImage& out) override;

  // Totals since creation.
  std::uint64_t passes() const noexcept { return passes_; }
  std::uint64_t draws() const noexcept { return draws_; }
  std::uint64_t meshUploads() const noexcept { return meshUploads_; }
  std::uint64_t textureUploads() const noexcept { return textureUploads_; }
  std::uint64_t uiBatches() const noexcept { return uiBatches_; }

 private:
  struct Target {
    int width = 1;
    int height = 1;
    Color clear = Color::black();
  };
  Target screen_;
  std::unordered_map<std::uint64_t, Target> textures_;
  std::unordered_map<std::uint64_t, std::uint64_t> meshVersions_;
  std::unordered_map<std::uint64_t, std::uint64_t> textureVersions_;
  std::uint64_t passes_ = 0;
  std::uint64_t draws_ = 0;
  std::uint64_t meshUploads_ = 0;
  std::uint64_t textureUploads_ = 0;
  std::uint64_t uiBatches_ = 0;
};

}  // namespace cw
