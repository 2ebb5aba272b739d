#pragma once
// A pulse that draws the eye: on show the UI rectangle swells to 1.3 times its
// size and back, holds, and does it once more; on hide it returns to its size.

#include "framework/ui/animation_base.h"

namespace cw::qel::ui {

class AddScaleAnim : public AnimationBase {
  CW_COMPONENT(AddScaleAnim, "Qel_UIComponents_Animation_AddScaleAnim")

 public:
  AddScaleAnim() = default;
  AddScaleAnim(const AddScaleAnim&) = default;

  Vec2 startScale{0.0f};
  Vec2 endScale{0.0f};

  void SetActivateValues() override;
  void StartActivateAnimation() override;
  void StartDeactivateAnimation() override;

 protected:
  void Awake() override;
};

}  // namespace cw::qel::ui
