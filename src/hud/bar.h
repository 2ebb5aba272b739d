#pragma once
// A straight fill bar.

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_image.h"

namespace cw {

struct ShootBarData {
  static constexpr float MaxValue = 1.0f;
  float MaxValueOfTime = 1.0f;
  // The shown fraction, 0..1.
  float CurrentValue = 0.0f;
  // True: the fill grows with the value; false: it shrinks as the value grows.
  bool flip = false;
};

class Bar : public Component {
  CW_COMPONENT(Bar)

 public:
  Bar() = default;
  Bar(const Bar&) = default;

  Ref<Image> FullBarImage;
  ShootBarData data;

  virtual void InitTheBar(float MaxValue, bool flip);
  virtual void SetCurrentTime(float t);
};

}  // namespace cw
