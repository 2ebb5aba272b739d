#pragma once
// A percentage label that counts up to its target: the smoothed value, rounded half to even,
// followed by "%".

#include "framework/ui/speed_calculator.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class Text;

class TextCounter : public Component {
  CW_COMPONENT(TextCounter)
 public:
  TextCounter() = default;
  TextCounter(const TextCounter&) = default;

  Ref<Text> text;
  qel::SpeedCalculator speedCalculator;

 protected:
  void Update() override;
};

}  // namespace cw
