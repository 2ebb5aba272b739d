#pragma once
// Cameras. A camera looks along its object's +Z with +Y up and +X to the right of the picture.
//
// Screen coordinates are pixels with the origin at the bottom-left of the screen (or of the
// camera's render texture); viewport coordinates run from (0,0) bottom-left to (1,1) top-right
// of the camera's rectangle. In both, z is the distance in world units in front of the camera,
// measured along its forward axis. All of this is pure maths and works without a GPU.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/mathf.h"
#include "platform/core/object.h"
#include "platform/render/clear_flags.h"
#include "platform/render/render_texture.h"

namespace cw {

class Camera : public Component {
  CW_COMPONENT(Camera)
 public:
  // Vertical field of view in degrees (perspective cameras).
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
  // Cameras draw in increasing depth; later ones draw over earlier ones.
  float depth = 0.0f;
  // Bit n set: objects on layer n are drawn.
  std::uint32_t cullingMask = kEverythingMask;
  // Draw into this texture instead of the screen.
  std::shared_ptr<RenderTexture> targetTexture;
  bool orthographic = false;
  // Half the height of the view, in world units (orthographic cameras).
  float orthographicSize = 5.0f;
  // Part of the screen or target drawn into: x, y, width, height, normalised.
  Vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};

  // The first enabled camera on an active object tagged "MainCamera"; nullptr when none.
  static Camera* main();
  // Enabled cameras on active objects, in drawing order (depth, then the order they were added).
  static std::vector<Camera*> allCameras();
  // The same into `out` (its storage reused).
  static void allCameras(std::vector<Camera*>& out);

  // Size of the camera's rectangle in pixels (at least 1).
  int pixelWidth() const;
  int pixelHeight() const;
  // The camera's rectangle in pixels of its target: x, y (bottom-left corner), width, height.
  Vec4 pixelRect() const;
  // Size of what the camera draws into: its target texture, or the screen.
  int targetWidth() const;
  int targetHeight() const;
  float aspect() const;

  Mat4 worldToCameraMatrix() const;
  Mat4 projectionMatrix() const;
  // projection * view.
  Mat4 viewProjectionMatrix() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  // A ray from the near plane through the point (z ignored).
  Ray ScreenPointToRay(Vec3 screen) const;
  Ray ScreenPointToRay(Vec2 screen) const { return ScreenPointToRay(Vec3(screen, 0.0f)); }
  Ray ViewportPointToRay(Vec3 viewport) const;

  // Draws this camera now, into its target, outside the frame's normal pass (photo captures).
  void Render();
};

}  // namespace cw
