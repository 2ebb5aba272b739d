/*
 * Turns a camera's fields and its object's transform into pixel rectangles, matrices and
 * conversions between world, viewport and screen points. World points pass through the view and
 * projection matrices to viewport coordinates, then through the pixel rectangle to screen
 * coordinates; the reverse path undoes both steps. Camera lookups walk the scene's objects, and
 * drawing is handed to the render system of the current world.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/input.h"
#include "platform/core/pointer_ray.h"
#include "platform/core/screen.h"
#include "platform/render/render_system.h"
#include "platform/core/world.h"
#include "platform/render/render_system.h"

namespace cw {
namespace {

// The pointer's ray through the main camera: the first touch, else the mouse.
std::optional<PointerCast> MainCameraPointerRay() {
  Camera* camera = Camera::main();
  if (camera == nullptr) return std::nullopt;
  Vec2 pointer;
  if (Input::touchCount() > 0) {
    pointer = Input::GetTouch(0).position;
  } else {
    const Vec3 m = Input::mousePosition();
    pointer = Vec2(m.x, m.y);
  }
  // The far plane and culling mask travel with the ray so that a cast can be limited to the
  // distance and layers this camera draws.
  return PointerCast{camera->ScreenPointToRay(pointer), camera->farClipPlane, camera->cullingMask};
}

// Initialising this constant is what registers the provider: the comma expression makes the call
// and then yields true.
[[maybe_unused]] const bool kProvidesPointerRay =
    (PointerRay::SetProvider(&MainCameraPointerRay), true);

}  // namespace

namespace {
// Normalised camera rectangle clipped to the target.
Vec4 ClippedRect(Vec4 r) {
  // Corners are clamped rather than the size, so x -0.25 with width 0.5 becomes x 0 with width
  // 0.25. A negative width or height ends as 0.
  const float x0 = Clamp01(r.x);
  const float y0 = Clamp01(r.y);
  const float x1 = Clamp01(r.x + r.z);
  const float y1 = Clamp01(r.y + r.w);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

Camera* Camera::main() {
  // Asked several times a frame: the walk's storage is kept.
  static std::vector<Camera*> cameras;
  FindObjectsOfType(cameras);
  for (Camera* c : cameras) {
    if (c->enabled() && c->gameObject().CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  allCameras(out);
  return out;
}

void Camera::allCameras(std::vector<Camera*>& out) {
  FindObjectsOfType(out);
  std::erase_if(out, [](const Camera* c) { return !c->enabled(); });
  // Insertion sort: stable and without the buffer std::stable_sort takes.
  for (std::size_t i = 1; i < out.size(); ++i) {
    // The strict comparison leaves cameras of equal depth in the order they were found: depths 2,
    // 0, 0 only move the 2 to the end.
    Camera* c = out[i];
    std::size_t j = i;
    for (; j > 0 && out[j - 1]->depth > c->depth; --j) out[j] = out[j - 1];
    out[j] = c;
  }
}

int Camera::targetWidth() const {
  return targetTexture ? targetTexture->width() : std::max(1, Screen::width());
}
int Camera::targetHeight() const {
  return targetTexture ? targetTexture->height() : std::max(1, Screen::height());
}

int Camera::pixelWidth() const {
  // Half of a 1281-pixel target is 640.5 and rounds to 641. The minimum of 1 keeps aspect() and
  // ScreenToViewportPoint from dividing by zero.
  return std::max(1, static_cast<int>(std::lround(ClippedRect(rect).z * targetWidth())));
}
int Camera::pixelHeight() const {
  return std::max(1, static_cast<int>(std::lround(ClippedRect(rect).w * targetHeight())));
}

Vec4 Camera::pixelRect() const {
  const Vec4 r = ClippedRect(rect);
  return {std::round(r.x * static_cast<float>(targetWidth())),
          std::round(r.y * static_cast<float>(targetHeight())), static_cast<float>(pixelWidth()),
          static_cast<float>(pixelHeight())};
}

float Camera::aspect() const {
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // The object's scale is left out, so scaling a camera or its parent does not stretch the
  // picture.
  const Mat4 cameraToWorld =
      glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(cameraToWorld);
}

Mat4 Camera::projectionMatrix() const {
  // Both projections divide by far minus near: near 0.3 with far 0.1 is therefore drawn with far
  // 0.3001.
  const float n = std::max(nearClipPlane, 1e-5f);
  const float f = std::max(farClipPlane, n + 1e-4f);
  const float a = aspect();
  // Left-handed: view space looks along +Z, which maps into the depth range.
  if (orthographic) {
    const float h = orthographicSize;
    return glm::orthoLH_NO(-h * a, h * a, -h, h, n, f);
  }
  // ViewportToWorldPoint clamps the angle in the same way; the two must agree to stay inverses of
  // each other.
  const float fov = Clamp(fieldOfView, 1e-3f, 179.0f) * kDeg2Rad;
  return glm::perspectiveLH_NO(fov, a, n, f);
}

Mat4 Camera::viewProjectionMatrix() const {
  return projectionMatrix() * worldToCameraMatrix();
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec4 view = worldToCameraMatrix() * Vec4(world, 1.0f);
  const Vec4 clip = projectionMatrix() * view;
  float w = clip.w;
  // A point level with a perspective camera has w near 0; the substitute keeps its sign. The z
  // returned is view depth, not clip depth, because ViewportToWorldPoint expects that, and it is
  // negative behind the camera.
  if (std::fabs(w) < 1e-7f) w = w < 0.0f ? -1e-7f : 1e-7f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const float ndcX = viewport.x * 2.0f - 1.0f;
  const float ndcY = viewport.y * 2.0f - 1.0f;
  const float z = viewport.z;
  Vec3 view;
  if (orthographic) {
    view = {ndcX * orthographicSize * aspect(), ndcY * orthographicSize, z};
  } else {
    // With a 60 degree view, viewport y 1 at depth 10 gives tan(30) * 10, about 5.77 units above
    // the axis.
    const float halfHeight = std::tan(Clamp(fieldOfView, 1e-3f, 179.0f) * kDeg2Rad * 0.5f);
    view = {ndcX * halfHeight * aspect() * z, ndcY * halfHeight * z, z};
  }
  const Transform& t = transform();
  return t.position() + t.rotation() * view;
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  const Vec4 r = pixelRect();
  return {(screen.x - r.x) / r.z, (screen.y - r.y) / r.w, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  const Vec4 r = pixelRect();
  return {r.x + viewport.x * r.z, r.y + viewport.y * r.w, viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vec3 viewport) const {
  const Vec3 origin = ViewportToWorldPoint(Vec3(viewport.x, viewport.y, nearClipPlane));
  if (orthographic) return Ray(origin, transform().forward());
  return Ray(origin, origin - transform().position());
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::Render() {
  if (!World::HasCurrent()) return;
  World::Current().GetService<RenderSystem>().RenderCamera(*this);
}

}  // namespace cw
