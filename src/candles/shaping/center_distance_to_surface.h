#pragma once
// The blank's cross-section outline for its shader: the distance from the axis to the surface
// at every whole degree, as the material float array "ThresholdByDegrees" (always 360 values),
// with the shader keyword of the ray plane. The shader turns each pixel's distance from the
// axis into a depth into the wax, so the layers show as bands where the blank is cut.

#include "candles/shaping/lathe_rings.h"
#include "platform/core/object.h"

namespace cw {

class CenterDistanceToSurface : public Component {
  CW_COMPONENT(CenterDistanceToSurface)
 public:
  CenterDistanceToSurface() = default;
  CenterDistanceToSurface(const CenterDistanceToSurface&) = default;

  float castOffset = 0.05f;
  bool applyOnUpdate = false;
  float offset = 0.0f;
  // 0: rays in the x-z plane, 1: x-y, 2: y-z (about the x axis).
  int rayAlongAxis = 2;

  // Measures the outline (from the blank's rings when it has them, else by ray casts against
  // its own mesh collider) and hands it to the material.
  void ApplyShape();
  void SetUpdateApply();
  const LatheRings::Outline& outline() const noexcept { return outline_; }

  // The outline by 360 ray casts against the object's mesh collider, in local units; a ray
  // that misses keeps the previous ray's distance (0 before the first hit). False without a
  // collider or when every ray missed.
  bool CastOutline(LatheRings::Outline& out) const;

 protected:
  void Update() override;

 private:
  void ApplyKeywords() const;

  LatheRings::Outline outline_{};
  float lastUpdateApply_ = -1000.0f;
};

}  // namespace cw
