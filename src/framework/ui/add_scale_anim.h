#pragma once
// A pulse that draws the eye: on show the UI rectangle swells to 1.3 times its
// size and back, holds, and does it once more; on hide it returns to its size.

#include "framework/ui/animation_base.h"

namespace cw {

class Qel_UIComponents_Animation_AddScaleAnim : public Qel_UIComponents_AnimationBase {
  CW_COMPONENT(Qel_UIComponents_Animation_AddScaleAnim)

 public:
  Qel_UIComponents_Animation_AddScaleAnim() = default;
  Qel_UIComponents_Animation_AddScaleAnim(const Qel_UIComponents_Animation_AddScaleAnim&) = default;

  Vec2 startScale{0.0f};
  Vec2 endScale{0.0f};

  void SetActivateValues() override;
  void StartActivateAnimation() override;
  void StartDeactivateAnimation() override;

 protected:
  void Awake() override;
};

}  // namespace cw
