#pragma once
// The OpenGL backend's implementation class (through libepoxy); only the gl/ sources include
// this. Its parts live in one file each: set-up and frames (gl_renderer.cpp), GPU copies of
// meshes, textures and render textures (gl_resources.cpp), material programs
// (gl_programs.cpp), camera passes (gl_passes.cpp), the shadow map (gl_shadows.cpp), the
// screen's linear-light buffer with its glow and tone map (gl_post.cpp) and the UI (gl_ui.cpp).
//
// Light adds up in linear space: material shaders light in linear light, apply exposure and
// the filmic tone map, and write to sRGB targets, which the hardware encodes (and blends in
// linear light). Passes for the screen draw into an sRGB scene buffer; before the UI (or at the
// end of the frame) the resolve pass smooths edges, adds the glow made from its bright parts
// and copies it to the screen. The UI is drawn over that in sRGB, as authored. (8-bit targets
// throughout: the software rasteriser reads and writes them several times faster than float
// ones.) At low quality the screen passes draw straight to the screen, each draw encoding.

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
  void SetOutput(const ScreenRect& viewport, int surfaceWidth, int surfaceHeight) override;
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
  std::uint64_t meshVerticesUploaded() const noexcept override { return meshVerticesUploaded_; }
  std::uint64_t drawCalls() const noexcept override { return drawCalls_; }
  std::uint64_t programBuilds() const noexcept override { return programBuilds_; }
  BackendFrameStats lastFrameStats() const override { return lastFrame_; }
  int PrepareMaterial(const Material& material, bool receivesShadows, bool denseMesh,
                      const RenderFeatures& features, const RenderSettingsState& settings) override;
  bool PrepareProgram(const ProgramKey& key) override;
  std::vector<ProgramKey> CompiledPrograms() const override { return compiledKeys_; }

 private:
  struct GpuMesh {
    std::weak_ptr<const Mesh> source;
    std::uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::size_t vertexCapacity = 0, indexCapacity = 0;
    std::size_t vertexCount = 0;  // vertices in the buffer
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
    // With antialiasing the passes draw here; the end of each pass averages into `color`.
    GLuint msFbo = 0, msColor = 0, msDepth = 0;
    int samples = 0;
    GLuint drawFbo() const { return msFbo != 0 ? msFbo : fbo; }
  };
  // What a draw asks of its material program, compiled in (the software rasteriser pays for
  // both sides of a branch, uniform or not). Per pass: tone mapping in the shader, sRGB
  // encoding in the shader (drawing straight to the screen), fog, the filmic curve, the shadow
  // filter's taps; per draw: the shadow lookup (a receiver lit by the shadowed light) and
  // lighting per vertex (a dense mesh).
  enum PassVariant : unsigned {
    kShadowed = 1,
    kToneMapHere = 2,
    kEncodeHere = 4,
    kVertexLit = 8,
    kFog = 16,
    kFilmic = 32,
    kShadowTaps4 = 64,
    kShadowTaps9 = 128,
  };
  struct MaterialProgram {
    std::uint64_t variantVersion = 0;
    std::uint64_t registryVersion = 0;
    bool vertexLighting = false;  // the material's shader has the per-vertex variant
    // The variants this material was drawn with; a handful at most (a pass kind or two, with
    // and without the shadow lookup).
    std::vector<std::pair<unsigned, GlProgram*>> programs;
  };

  GpuMesh* Mesh(const std::shared_ptr<const cw::Mesh>& mesh);
  GLuint Texture(const std::shared_ptr<Texture2D>& texture);
  GpuTarget* Target(const std::shared_ptr<RenderTexture>& target);
  GpuTarget* FindTarget(const RenderTexture& target);
  // Forgets every program when the shader registry changed since the last call.
  void SyncRegistry();
  GlProgram* ProgramFor(const cw::DrawItem& item, const CameraPass& pass);
  // The slot of the shadowed light among a draw's lights, -1 when it gets no shadow.
  int ShadowSlot(const cw::DrawItem& item) const;
  GlProgram* BuildVariant(const Material& material, unsigned passVariant);
  // The program of a key, compiled when it is not yet (`compiled` tells which).
  GlProgram* BuildProgram(const ProgramKey& key, bool* compiled = nullptr);
  unsigned PassVariantOf(const CameraPass& pass) const;
  // The bits of the shadow filter a shadowed draw adds.
  static unsigned ShadowTapBits(const RenderFeatures& features);

  struct ColorBuffer {
    GLuint fbo = 0, texture = 0;
    int width = 0, height = 0;
  };
  struct SceneBuffer {
    GLuint fbo = 0, color = 0, depth = 0;
    // With multisampling the passes draw here and the resolve pass first blits to `fbo`.
    GLuint msFbo = 0, msColor = 0, msDepth = 0;
    int width = 0, height = 0, samples = 0;
  };

  // gl_post.cpp
  bool InitPost(std::string* log);
  void ReleasePost();
  GLuint SceneFramebuffer(const RenderFeatures& features);
  // The share of the screen's resolution the scene buffer has.
  static float SceneScale(const RenderFeatures& features);
  void ResolveScene();
  void Bloom();
  static void EnsureColorBuffer(ColorBuffer& buffer, int width, int height);
  static void Release(ColorBuffer& buffer);
  void Release(SceneBuffer& buffer);
  void DrawFullscreen();
  // gl_shadows.cpp
  bool InitShadows(std::string* log);
  void ReleaseShadows();
  void DrawShadowMap(const CameraPass& pass);
  void RenderShadowMap(const CameraPass& pass, int size);
  void DrawShadowCasters(const CameraPass& pass, bool cutout);
  static std::uint64_t ShadowSignature(const CameraPass& pass, int size);
  void SetShadowUniforms(GlProgram& program, const cw::DrawItem& item);

  void BindTarget(const CameraPass& pass);
  // Averages an antialiased target's samples into its texture.
  void ResolveTarget(const RenderTexture& target);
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
  // The screen's place on the window surface; a surface size of 0 means the screen is all of it.
  ScreenRect output_;
  int surfaceWidth_ = 0;
  int surfaceHeight_ = 0;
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
  std::unique_ptr<GlProgram> brightProgram_;
  std::unique_ptr<GlProgram> blurProgram_;
  // Resolve programs by variant: bit 0 glow, bit 1 edge smoothing.
  std::array<std::unique_ptr<GlProgram>, 4> resolvePrograms_;
  // Samples the sRGB scene buffer as stored (0 without GL_EXT_texture_sRGB_decode: the resolve
  // pass encodes again).
  GLuint rawSampler_ = 0;
  std::unique_ptr<GlProgram> shadowProgram_;
  std::unique_ptr<GlProgram> shadowCutoutProgram_;
  GLuint emptyVao_ = 0;

  SceneBuffer scene_;
  // Glow levels at 1/4, 1/8 and 1/16 of the screen, two buffers each (blur in two steps).
  std::array<ColorBuffer, 6> bloom_{};
  bool sceneDirty_ = false;  // the scene buffer holds passes not yet resolved to the screen
  RenderFeatures sceneFeatures_;
  RenderSettingsState sceneSettings_;  // of the last pass into the scene buffer

  GLuint shadowFbo_ = 0, shadowMap_ = 0, noShadowMap_ = 0;
  int shadowSize_ = 0;
  // What the map in shadowMap_ was drawn from; a pass whose casters, their meshes and places
  // and the light's view all match draws nothing and uses it as it is.
  std::uint64_t shadowSignature_ = 0;
  bool shadowActive_ = false;  // the current pass has a shadow map
  unsigned passVariant_ = 0;   // of the current pass
  int shadowLight_ = -1;
  Mat4 shadowMatrix_{1.0f};  // world to map uv and depth
  Vec4 shadowParams_{0.0f};  // texel size, strength, taps, normal offset

  // A fence after each frame's commands; the next frame waits for it, so a run that is not
  // paced by the swap never queues more than a frame of work.
  GLsync frameFence_ = nullptr;

  // Reused between uploads and frames.
  std::vector<float> vertexScratch_;
  std::vector<UiVertex> uiVertices_;
  std::vector<std::uint32_t> uiIndices_;
  struct UiRange {
    std::size_t firstIndex = 0, indexCount = 0, baseVertex = 0;
  };
  std::vector<UiRange> uiRanges_;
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
  std::uint64_t meshVerticesUploaded_ = 0;
  std::uint64_t textureUploads_ = 0;
  std::uint64_t drawCalls_ = 0;
  std::uint64_t triangles_ = 0;
  std::uint64_t programBuilds_ = 0;
  // Counts at the start of the current frame, and what the last finished one took.
  std::uint64_t frameStartDraws_ = 0;
  std::uint64_t frameStartTriangles_ = 0;
  std::uint64_t programsAtLastFrame_ = 0;
  std::vector<ProgramKey> compiledKeys_;  // every program compiled, in order
  // Reused by every program look-up, so a draw of a compiled program allocates nothing.
  ProgramKey scratchKey_;
  std::string scratchDefines_;
  std::string scratchName_;  // programBuilds_ when the last frame ended
  BackendFrameStats lastFrame_;
};

}  // namespace cw
