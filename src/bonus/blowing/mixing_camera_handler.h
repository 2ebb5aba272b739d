#pragma once
// Cross-fades a mixing camera's children by one ratio: 0 is the first child, 1 the
// last, and between two neighbours the weights fall off linearly.

#include <functional>
#include <vector>

#include "platform/core/object.h"

namespace cw {

class MixingCameraHandler : public Component {
  CW_COMPONENT(MixingCameraHandler)

 public:
  MixingCameraHandler() = default;
  MixingCameraHandler(const MixingCameraHandler&) = default;

  float ratio = 0.0f;
  // When set, read into `ratio` every frame (a walk's progress, say).
  std::function<float()> ratioSource;

  // The weight of each of `children` cameras at `ratio`. One child takes all of it;
  // none gives an empty list.
  static std::vector<float> Weights(float ratio, std::size_t children);

 protected:
  void LateUpdate() override;
};

}  // namespace cw
