#pragma once
// The OpenGL 3.3 core render backend (through libepoxy). Needs a current context (the SDL
// window makes one). GPU copies of meshes, textures and render textures are made on first use
// and made again only when the CPU object's version changed; copies of objects that were freed
// are released a little later.

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gl/gl_program.h"
#include "platform/render/render_backend.h"

namespace cw {

class GlBackend final : public RenderBackend {
 public:
  // nullptr, with `error` set, when no OpenGL 3.3 context is current.
  static std::unique_ptr<GlBackend> Create(std::string* error);
  ~GlBackend() override;
  GlBackend(const GlBackend&) = delete;
  GlBackend& operator=(const GlBackend&) = delete;

  std::string_view name() const override { return "opengl"; }
  void BeginFrame(int screenWidth, int screenHeight) override;
  void UploadMesh(const std::shared_ptr<const Mesh>& mesh) override;
  void UploadTexture(const std::shared_ptr<Texture2D>& texture) override;
  void DrawPass(const CameraPass& pass) override;
  void DrawUi(const UiDrawList& list, int screenWidth, int screenHeight) override;
  void EndFrame() override;
  bool ReadPixels(const RenderTexture* target, CapturedImage& out) override;

  // "OpenGL 4.5 (Core Profile) Mesa ... / llvmpipe ..." for logs.
  const std::string& description() const noexcept { return description_; }
  // Counts since creation (tests check that unchanged meshes are not uploaded again).
  std::uint64_t meshUploads() const noexcept { return meshUploads_; }
  std::uint64_t textureUploads() const noexcept { return textureUploads_; }
  std::uint64_t drawCalls() const noexcept { return drawCalls_; }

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

  GlBackend() = default;
  bool Init(std::string* error);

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
