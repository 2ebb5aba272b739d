#pragma once
// The OpenGL backend's implementation class (through libepoxy); only the gl/ sources include
// this. Its parts live in one file each: set-up and frames (gl_renderer.cpp), GPU copies of
// meshes, textures and render textures (gl_resources.cpp), material programs
// (gl_programs.cpp), camera passes (gl_passes.cpp) and the UI (gl_ui.cpp).

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gl/gl_backend.h"
#include "platform/gl/gl_program.h"

namespace cw {

class GlRenderer final : public GlBackend {
 public:
  GlRenderer() = default;
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;
  bool Init(std::string* error);

  std::string_view name() const override { return "opengl"; }
  void BeginFrame(int screenWidth, int screenHeight) override;
  void UploadMesh(const std::shared_ptr<const Mesh>& mesh) override;
  void UploadTexture(const std::shared_ptr<Texture2D>& texture) override;
  void DrawPass(const CameraPass& pass) override;
  void DrawUi(const UiDrawList& list, int screenWidth, int screenHeight) override;
  void EndFrame() override;
  bool ReadPixels(const RenderTexture* target, CapturedImage& out) override;

  const std::string& description() const noexcept override { return description_; }
  std::uint64_t meshUploads() const noexcept override { return meshUploads_; }
  std::uint64_t textureUploads() const noexcept override { return textureUploads_; }
  std::uint64_t drawCalls() const noexcept override { return drawCalls_; }

 private:
  struct GpuMesh {
    std::weak_ptr<const Mesh> source;
    std::uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::size_t vertexCapacity = 0, indexCapacity = 0;
  };
  struct GpuTexture {
    std::weak_ptr<Texture2D> source;
    std::uint64_t version = 0;
    GLuint id = 0;
  };
  struct GpuTarget {
    std::weak_ptr<RenderTexture> source;
    std::uint64_t version = 0;
    int width = 0, height = 0;
    GLuint fbo = 0, color = 0, depth = 0;
  };
  struct MaterialProgram {
    std::uint64_t variantVersion = 0;
    std::uint64_t registryVersion = 0;
    GlProgram* program = nullptr;
  };

  GpuMesh* Mesh(const std::shared_ptr<const cw::Mesh>& mesh);
  GLuint Texture(const std::shared_ptr<Texture2D>& texture);
  GpuTarget* Target(const std::shared_ptr<RenderTexture>& target);
  GpuTarget* FindTarget(const RenderTexture& target);
  GlProgram* ProgramFor(const Material& material);
  GlProgram* BuildVariant(const Material& material);

  void BindTarget(const CameraPass& pass);
  void Clear(const CameraPass& pass);
  void DrawSky(const CameraPass& pass);
  void DrawItem(const CameraPass& pass, const cw::DrawItem& item);
  void SetPassUniforms(GlProgram& program, const CameraPass& pass);
  void SetMaterialUniforms(GlProgram& program, const cw::DrawItem& item, const CameraPass& pass);
  void SetLights(GlProgram& program, const CameraPass& pass, const cw::DrawItem& item);
  void ApplyState(RenderMode mode, CullMode cull);
  void BindTexture(int unit, GLuint texture);
  void CollectGarbage();
  // Deletes an entry's GL objects and zeroes their names.
  static void Release(GpuMesh& mesh);
  static void Release(GpuTexture& texture);
  static void Release(GpuTarget& target);

  std::string description_;
  int screenWidth_ = 1;
  int screenHeight_ = 1;
  std::uint64_t passSerial_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t registryVersion_ = 0;

  std::unordered_map<std::uint64_t, GpuMesh> meshes_;
  std::unordered_map<std::uint64_t, GpuTexture> textures_;
  std::unordered_map<std::uint64_t, GpuTarget> targets_;
  // Programs by shader name, render mode and keywords.
  std::map<std::string, std::unique_ptr<GlProgram>> programs_;
  std::map<std::string, std::string> failedPrograms_;  // key -> compiler log (logged once)
  std::unordered_map<std::uint64_t, MaterialProgram> materialPrograms_;
  std::unique_ptr<GlProgram> errorProgram_;
  std::unique_ptr<GlProgram> skyProgram_;
  std::unique_ptr<GlProgram> uiProgram_;
  GLuint emptyVao_ = 0;
  struct UiBuffers {
    GLuint vao = 0, vbo = 0, ibo = 0;
  };
  std::array<UiBuffers, 3> ui_{};
  std::size_t uiNext_ = 0;
  GLuint whiteTexture_ = 0;
  std::vector<GLuint> boundTextures_;
  const RenderTexture* currentTarget_ = nullptr;
  // What the draws of the current pass last set (invalid at the start of each pass).
  bool stateValid_ = false;
  RenderMode stateMode_ = RenderMode::Opaque;
  CullMode stateCull_ = CullMode::Back;
  GlProgram* currentProgram_ = nullptr;
  std::vector<std::uint8_t> readBuffer_;

  std::uint64_t meshUploads_ = 0;
  std::uint64_t textureUploads_ = 0;
  std::uint64_t drawCalls_ = 0;
};

}  // namespace cw
