/*
 * Measures the distance from the axis to the surface in one-degree steps and passes the array to
 * the material. ApplyShape prefers the blank's analytic outline and falls back to ray casts
 * against the mesh collider. Update repeats this while applyOnUpdate is set, or for one second
 * after SetUpdateApply.
 */
#include "candles/shaping/center_distance_to_surface.h"

#include <cmath>

#include "candles/shaping/mesh_modifier.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace cw {

CW_REGISTER_COMPONENT(CenterDistanceToSurface);

namespace {

Vec3 LocalDirection(int axis, float s, float c) {
  switch (axis) {
    case 0:
      return {s, 0.0f, c};
    case 1:
      return {s, c, 0.0f};
    default:
      // The default turns around x from +z towards +y, the same way as CrossSection's theta.
      return {0.0f, s, c};
  }
}
}  // namespace

void CenterDistanceToSurface::ApplyKeywords() const {
  auto* r = GetComponent<MeshRenderer>();
  if (r == nullptr || !r->sharedMaterial()) return;
  Material& m = *r->sharedMaterial();
  const char* names[3] = {"_DecideUp_Y", "_DecideUp_X", "_DecideUp_Z"};
  // Values other than 1 and 2 count as 0, so exactly one of the three keywords ends up enabled.
  const int on = rayAlongAxis == 2 ? 2 : (rayAlongAxis == 1 ? 1 : 0);
  for (int i = 0; i < 3; ++i) {
    if (i == on) {
      m.EnableKeyword(names[i]);
    } else {
      m.DisableKeyword(names[i]);
    }
  }
}

bool CenterDistanceToSurface::CastOutline(LatheRings::Outline& out) const {
  auto* collider = GetComponent<MeshCollider>();
  if (collider == nullptr) return false;
  const Transform& t = transform();
  const Vec3 position = t.position();
  const Vec3 scale = t.lossyScale();
  // A scale near zero falls back to 1, since the hit distance is divided by it.
  const float unit = std::abs(scale.y) > 1e-6f ? std::abs(scale.y) : 1.0f;
  bool any = false;
  float last = 0.0f;
  for (int i = 0; i < LatheRings::kOutlineRays; ++i) {
    const float a = static_cast<float>(i) * kPi / 180.0f;
    const Vec3 d = glm::normalize(
        t.TransformDirection(LocalDirection(rayAlongAxis, std::sin(a), std::cos(a))));
    // Rays start two local units out and point inward, so they meet the outer side first. At scale
    // 0.5 a hit 0.45 from the centre is stored as 0.9 plus offset.
    const Vec3 origin = position + t.right() * (castOffset * unit) + d * (2.0f * unit);
    RaycastHit hit;
    if (collider->Raycast(Ray(origin, -d), hit, 100.0f)) {
      const Vec3 along = hit.point - (position + t.right() * (castOffset * unit));
      last = glm::length(along) / unit + offset;
      any = true;
    }
    // A miss repeats the last measured distance; misses before the first hit store 0.
    out[static_cast<std::size_t>(i)] = last;
  }
  return any;
}

void CenterDistanceToSurface::ApplyShape() {
  ApplyKeywords();
  bool measured = false;
  auto* blank = GetComponent<MeshModifier>();
  if (blank != nullptr && blank->configured() && rayAlongAxis == 2 && blank->blankMesh()) {
    measured = blank->lathe().AnalyticOutline(*blank->blankMesh(), 0.0f, offset, outline_);
  }
  if (!measured) measured = CastOutline(outline_);
  // When neither way gives an outline, the material keeps the array it had.
  if (!measured) return;
  auto* r = GetComponent<MeshRenderer>();
  if (r != nullptr && r->sharedMaterial())
    r->sharedMaterial()->SetFloatArray("ThresholdByDegrees", outline_);
}

void CenterDistanceToSurface::SetUpdateApply() {
  lastUpdateApply_ = Time::time();
}

void CenterDistanceToSurface::Update() {
  if (applyOnUpdate || Time::time() - lastUpdateApply_ < 1.0f) ApplyShape();
}

}  // namespace cw
