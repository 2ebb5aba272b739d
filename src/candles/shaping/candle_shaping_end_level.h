#pragma once
// The shaping game's end card: how closely the carving matched its target, counted up as a
// percentage.

#include "framework/ui/animated_ui_element.h"
#include "platform/core/ref.h"

namespace cw {

class TextCounter;

class CandleShapingEndLevel : public qel::ui::AnimatedUIElement {
  CW_COMPONENT(CandleShapingEndLevel)
 public:
  CandleShapingEndLevel() = default;
  CandleShapingEndLevel(const CandleShapingEndLevel&) = default;

  Ref<TextCounter> textCounter;

  // The counter aims at ratio * 100 (the match is not clamped; the card shows 0..100).
  void SetAccuracy(float ratio);
  float accuracy() const noexcept { return accuracy_; }

 private:
  float accuracy_ = 0.0f;
};

}  // namespace cw
