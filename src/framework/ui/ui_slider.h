#pragma once
// What the smoothed slider drives: a slider control's value and its maximum. Our
// UI toolkit has no slider control yet; a slider component implements this.

namespace cw {

class IUiSlider {
 public:
  virtual ~IUiSlider() = default;
  virtual float value() const = 0;
  virtual void SetValue(float value) = 0;
  virtual float maxValue() const = 0;
};

}  // namespace cw
