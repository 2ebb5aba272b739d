#pragma once
// Slides the UI rectangle in from `startPosition` to the anchored position it had
// when created, and back out to `startPosition`.

#include "framework/ui/animation_base.h"

namespace cw {

class Qel_UIComponents_Animation_MoveAtOpenAnim : public Qel_UIComponents_AnimationBase {
  CW_COMPONENT(Qel_UIComponents_Animation_MoveAtOpenAnim)

 public:
  Qel_UIComponents_Animation_MoveAtOpenAnim() = default;
  Qel_UIComponents_Animation_MoveAtOpenAnim(const Qel_UIComponents_Animation_MoveAtOpenAnim&) =
      default;

  Vec2 startPosition{0.0f};
  Vec2 endPosition{0.0f};

  void SetActivateValues() override;
  void StartActivateAnimation() override;
  void StartDeactivateAnimation() override;

 protected:
  void Awake() override;
};

}  // namespace cw
