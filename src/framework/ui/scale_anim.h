#pragma once
// Grows the UI rectangle from nothing to the size it had when created, and shrinks
// it back to nothing.

#include "framework/ui/animation_base.h"

namespace cw::qel::ui {

class ScaleAnim : public AnimationBase {
  CW_COMPONENT(ScaleAnim, "Qel_UIComponents_Animation_ScaleAnim")

 public:
  ScaleAnim() = default;
  ScaleAnim(const ScaleAnim&) = default;

  Vec2 endScale{0.0f};

  void SetActivateValues() override;
  void StartActivateAnimation() override;
  void StartDeactivateAnimation() override;

 protected:
  void Awake() override;
};

// A size tween of a UI rectangle (shared by the size animations).
Tween SizeDeltaTween(RectTransform& rect, Vec2 end, float duration);
// An anchored-position tween of a UI rectangle.
Tween AnchoredPositionTween(RectTransform& rect, Vec2 end, float duration);

}  // namespace cw::qel::ui
