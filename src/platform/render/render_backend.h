#pragma once
// What the render system hands a backend each frame, and the backend interface. The render
// system does the scene work on the CPU (visibility, layers, light choice, sorting); a backend
// only uploads, draws and reads back. Two backends exist: OpenGL (gl/) and a null one
// (headless/) that draws nothing.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bounds.h"
#include "platform/core/window.h"
#include "platform/mesh/mesh.h"
#include "platform/render/clear_flags.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/render_capture.h"
#include "platform/render/render_quality.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_texture.h"
#include "platform/render/ui_draw.h"

namespace cw {

// Lights a single draw can use: two directional and four point or spot lights.
inline constexpr int kMaxDirectionalLightsPerDraw = 2;
inline constexpr int kMaxLocalLightsPerDraw = 4;
inline constexpr int kMaxLightsPerDraw = kMaxDirectionalLightsPerDraw + kMaxLocalLightsPerDraw;

struct PassLight {
  LightType type = LightType::Directional;
  Vec3 position{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};  // where the light shines (directional, spot)
  Color color = Color::white();      // linear colour times intensity
  float range = 10.0f;
  float spotAngle = 30.0f;  // full cone, degrees
};

// A material program as the backend compiled it: the shader, the render mode, the material's
// keywords and the backend's own variant bits (what the pass and the draw compiled in). Kept
// in the warm-up list (warmup_list.h) so a later start compiles it before the game needs it.
struct ProgramKey {
  std::string shader;
  RenderMode mode = RenderMode::Opaque;
  std::vector<std::string> keywords;
  unsigned variant = 0;
  bool operator==(const ProgramKey&) const = default;
};

// One submesh drawn with one material.
struct DrawItem {
  std::shared_ptr<const Mesh> mesh;
  int submesh = 0;
  const Material* material = nullptr;  // valid while the pass is drawn
  Mat4 objectToWorld{1.0f};
  Color tint = Color::white();
  std::shared_ptr<Texture2D> mainTexture;  // replaces the material's "_MainTex" when set
  int queue = RenderQueue::Geometry;
  int sortingOrder = 0;
  float distance = 0.0f;    // from the camera to the bounds centre (view depth for orthographic)
  std::uint32_t order = 0;  // position in the scene walk (ties)
  Bounds worldBounds;
  std::array<std::uint8_t, kMaxLightsPerDraw> lights{};  // indices into CameraPass::lights
  std::uint8_t lightCount = 0;
  bool receiveShadows = true;
};

// The main directional light's shadow for one pass: a depth map seen from the light, fitted
// around what the camera sees of the shadow receivers and the casters in front of them.
struct PassShadow {
  bool enabled = false;
  int light = -1;  // index into CameraPass::lights
  // World to the light's clip space (x, y, z in -1..1 inside the map).
  Mat4 lightViewProjection{1.0f};
  // World units one map texel covers (for the normal offset against acne).
  float texelWorldSize = 0.01f;
  std::vector<DrawItem> casters;  // opaque draws inside the light's box
};

// Everything one camera draws.
struct CameraPass {
  std::shared_ptr<RenderTexture> target;  // nullptr: the screen
  int targetWidth = 1;
  int targetHeight = 1;
  // Pixels of the target drawn into: x, y (bottom-left), width, height.
  std::array<int, 4> viewport{0, 0, 1, 1};
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  Mat4 viewProjection{1.0f};
  Vec3 cameraPosition{0.0f};
  bool orthographic = false;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor = Color::black();
  RenderSettingsState settings;
  float time = 0.0f;
  std::vector<PassLight> lights;
  std::vector<DrawItem> items;  // in drawing order
  std::size_t culled = 0;       // renderers left out by the frustum
  RenderFeatures features;      // the quality level's switches
  PassShadow shadow;
};

// What the last finished frame cost the backend (for the frame statistics).
struct BackendFrameStats {
  std::uint64_t drawCalls = 0;  // scene, shadow and UI draws
  std::uint64_t triangles = 0;
  double gpuWaitMs = 0.0;              // waiting at the end of the frame for the GPU's earlier work
  std::uint64_t programsCompiled = 0;  // material programs the driver compiled in the frame
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual std::string_view name() const = 0;

  // Where the game's screen sits on the window's surface (a portrait screen on a wider window
  // is centred, with a backdrop at the sides). Until called, the screen is the whole surface.
  virtual void SetOutput(const ScreenRect& viewport, int surfaceWidth, int surfaceHeight) {
    (void)viewport, (void)surfaceWidth, (void)surfaceHeight;
  }
  // Start of a frame: the screen (width x height pixels) is cleared to black.
  virtual void BeginFrame(int screenWidth, int screenHeight) = 0;
  // Makes the GPU copy of a mesh or texture current (only when its version changed). DrawPass
  // calls these itself; calling them earlier moves the cost out of the frame.
  virtual void UploadMesh(const std::shared_ptr<const Mesh>& mesh) = 0;
  virtual void UploadTexture(const std::shared_ptr<Texture2D>& texture) = 0;
  // Clears the pass's target as its camera asks and draws its items in order.
  virtual void DrawPass(const CameraPass& pass) = 0;
  // Draws UI batches over the screen, in order, alpha blended, clipped to their rectangles.
  virtual void DrawUi(const UiDrawList& list, int screenWidth, int screenHeight) = 0;
  // After the last pass and the UI: the picture is finished (a backend may wait here so that
  // it never runs more than a frame ahead of the GPU).
  virtual void EndFrame() = 0;
  // Reads back a render texture (nullptr: the screen) into `out`, top row first. False when
  // there is nothing to read.
  virtual bool ReadPixels(const RenderTexture* target, CapturedImage& out) = 0;
  // Compiles ahead of time the programs `material` will be drawn with under these features and
  // settings (screen and render-texture passes; with the shadow lookup when it receives shadows,
  // without it for passes that have none; per vertex when it is on a dense mesh), so its first
  // draw does not wait for the compiler. Returns how many programs were compiled.
  virtual int PrepareMaterial(const Material& material, bool receivesShadows, bool denseMesh,
                              const RenderFeatures& features, const RenderSettingsState& settings) {
    (void)material, (void)receivesShadows, (void)denseMesh, (void)features, (void)settings;
    return 0;
  }
  // Compiles the program `key` names now unless it is compiled already; true when this call
  // compiled it. A backend that draws nothing compiles nothing.
  virtual bool PrepareProgram(const ProgramKey& key) {
    (void)key;
    return false;
  }
  // Every material program compiled so far, in the order they were compiled.
  virtual std::vector<ProgramKey> CompiledPrograms() const { return {}; }
  // Counts of the last frame EndFrame finished (zeros for a backend that draws nothing).
  virtual BackendFrameStats lastFrameStats() const { return {}; }
};

}  // namespace cw
