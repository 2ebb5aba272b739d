#pragma once
// One animated part of a carved side: the side's progress drives a float
// parameter of its animation controller, mapped from `from` to `to`.

#include <string>

#include "platform/core/ref.h"

namespace cw {

class Animator;

struct CarvingItem {
  Ref<Animator> animator;
  std::string blendName = "blendName";
  float from = 0.0f;
  float to = 1.0f;

  // Sets the parameter to from + clamp(ratio, 0, 1) x (to - from).
  void SetRatio(float ratio) const;
};

}  // namespace cw
