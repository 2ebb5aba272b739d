#pragma once
// Keeps its object level with a travelling target along the course (z only), so a camera
// following it glides forward without bobbing up and down with the candle.

#include "platform/core/object.h"

namespace cw {

class CourseCameraRail : public Component {
  CW_COMPONENT(CourseCameraRail)

 public:
  CourseCameraRail() = default;
  CourseCameraRail(const CourseCameraRail&) = default;

  Ref<GameObject> target;
  // Stops following once the target is past this z (the end of the course).
  float stopZ = kInfinity;

 protected:
  void LateUpdate() override;
};

}  // namespace cw
