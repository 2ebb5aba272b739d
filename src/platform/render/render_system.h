#pragma once
// The renderer of a world. In the Render stage of every frame it
//   1. clears the screen to black,
//   2. lets every enabled camera (Camera::allCameras(): depth order) draw to the screen or to
//      its render texture: it builds the camera's draw list on the CPU (renderers on active
//      objects whose layer the camera sees and whose bounds touch its frustum; up to two
//      directional and four point/spot lights per draw; sorted by render queue, opaque queues
//      front to back, transparent ones back to front by distance) and hands it to the backend,
//   3. asks the overlay sources (the UI, ad overlays) for their screen-space batches, in order,
//      and has the backend draw them over everything.
// The backend is the null one until the app sets another (SetBackend).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/world.h"
#include "platform/render/render_backend.h"
#include "platform/render/render_settings.h"
#include "platform/render/ui_draw.h"

namespace cw {

class Camera;
class Light;
class Renderer;
struct RenderPiece;

// Counts of the last frame, for tests and the benchmark.
struct RenderStats {
  int cameras = 0;
  std::size_t drawItems = 0;
  std::size_t culled = 0;
  std::size_t uiBatches = 0;
};

class RenderSystem final : public WorldService {
 public:
  using OverlaySource = std::function<void(UiDrawList&)>;

  RenderSystem();
  ~RenderSystem() override;

  // The app (or a test) installs the backend; without one the frame's draw
  // lists are still built and nothing is drawn.
  void SetBackend(std::unique_ptr<RenderBackend> backend);
  RenderBackend* backend() noexcept { return backend_.get(); }
  // Has the backend compile the programs of every renderer's materials under `root`, shown or
  // not, for the current quality and render settings (a level's flames and end-screen props
  // then draw without a compile in their first frame). Returns the programs compiled.
  int PreparePrograms(const GameObject& root);

  void OnStage(FrameStage stage) override;
  // One frame's drawing (what the Render stage does).
  void RenderFrame();
  // Draws one camera now into its target.
  void RenderCamera(Camera& camera);
  // The draw list of one camera as it would be drawn now.
  CameraPass BuildPass(Camera& camera);
  void BuildPass(Camera& camera, CameraPass& out);

  // Sources are asked in increasing `order` (then registration order) every frame, after the
  // cameras. Returns a handle for RemoveOverlaySource.
  int AddOverlaySource(OverlaySource source, int order = 0);
  void RemoveOverlaySource(int handle);

  RenderSettingsState& settings() noexcept { return settings_; }

  // A light of the pass with what choosing lights per draw needs.
  struct SceneLight {
    PassLight light;
    std::uint32_t mask;
    float strength;  // luminance of colour * intensity
  };
  const RenderStats& stats() const noexcept { return stats_; }

  // Screen size the cameras use: Screen's size (set by the window backend), at least 1.
  static int screenWidth();
  static int screenHeight();

 private:
  struct Overlay {
    int handle;
    int order;
    OverlaySource source;
  };

  // Opaque draws of the pass's renderers that cast the main light's shadow, before culling.
  void AddCasters(const Renderer& renderer, const RenderPiece& piece, const Bounds& bounds);

  // How far from the camera shadows reach.
  static constexpr float kShadowDistance = 30.0f;

  std::unique_ptr<RenderBackend> backend_;
  RenderSettingsState settings_;
  std::vector<Overlay> overlays_;
  std::vector<Overlay> overlaysRunning_;
  int nextOverlay_ = 1;
  RenderStats stats_;
  CameraPass pass_;  // reused between cameras and frames
  std::vector<DrawItem> shadowCandidates_;
  std::vector<SceneLight> sceneLights_;
  // Scene walks, kept so their storage is reused.
  std::vector<Camera*> cameras_;
  std::vector<Light*> lightComponents_;
  std::vector<Renderer*> renderers_;
  UiDrawList ui_;
};

}  // namespace cw
