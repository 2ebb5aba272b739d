#pragma once
// The colour of a course as it is travelled: walls, floors, the sky behind and the fog
// blend from the first colour at the start to the last at the finish.

#include <vector>

#include "platform/base/curve.h"
#include "platform/core/object.h"

namespace cw {

class RollCandleGradientHandler : public Component {
  CW_COMPONENT(RollCandleGradientHandler)

 public:
  RollCandleGradientHandler() = default;
  RollCandleGradientHandler(const RollCandleGradientHandler&) = default;

  std::vector<Ref<GameObject>> Floors;
  std::vector<Ref<GameObject>> Walls;
  std::vector<Color> GradientColor;

  // One key per colour, evenly spaced over 0..1 (a single colour holds over the whole course).
  void GradientInit();
  // The course colour at t (clamped to 0..1) onto the walls, floors, camera and fog.
  void evaluate(float t);
  Color ColorAt(float t) const { return gradient_.Evaluate(t); }
  const Gradient& gradient() const noexcept { return gradient_; }

  // The keys of `colors` spread over 0..1; white for an empty list.
  static Gradient Build(const std::vector<Color>& colors);

 private:
  static void Tint(const Ref<GameObject>& object, Color color);
  Gradient gradient_;
};

}  // namespace cw
