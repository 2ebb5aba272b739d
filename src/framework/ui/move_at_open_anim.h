#pragma once
// Slides the UI rectangle in from `startPosition` to the anchored position it had
// when created, and back out to `startPosition`.

#include "framework/ui/animation_base.h"

namespace cw::qel::ui {

class MoveAtOpenAnim : public AnimationBase {
  CW_COMPONENT(MoveAtOpenAnim, "Qel_UIComponents_Animation_MoveAtOpenAnim")

 public:
  MoveAtOpenAnim() = default;
  MoveAtOpenAnim(const MoveAtOpenAnim&) = default;

  Vec2 startPosition{0.0f};
  Vec2 endPosition{0.0f};

  void SetActivateValues() override;
  void StartActivateAnimation() override;
  void StartDeactivateAnimation() override;

 protected:
  void Awake() override;
};

}  // namespace cw::qel::ui
