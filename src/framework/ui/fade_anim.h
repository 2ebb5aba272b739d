#pragma once
// Fades the object's canvas group in (alpha 0 -> 1) and out (1 -> 0).

#include "framework/ui/animation_base.h"
#include "platform/ui/ui_canvas.h"

namespace cw::qel::ui {

class FadeAnim : public AnimationBase {
  CW_COMPONENT(FadeAnim, "Qel_UIComponents_Animation_FadeAnim")

 public:
  FadeAnim() = default;
  // A copy looks its own canvas group up again.
  FadeAnim(const FadeAnim& other) : AnimationBase(other) {}

  void SetActivateValues() override;
  void StartActivateAnimation() override;
  void SetDeactivateValues() override;
  void StartDeactivateAnimation() override;

 private:
  // The object's canvas group, looked up on first use; nullptr (logged once) without one.
  CanvasGroup* group();
  void FadeTo(float alpha);

  Ref<CanvasGroup> canvasGroup_;
  bool warned_ = false;
};

}  // namespace cw::qel::ui
