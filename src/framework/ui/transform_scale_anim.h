#pragma once
// Scales the object from nothing to the local scale it had when created, and
// back to nothing.

#include "framework/ui/animation_base.h"

namespace cw::qel::ui {

class TransformScale : public AnimationBase {
  CW_COMPONENT(TransformScale, "Qel_UIComponents_Animation_TransformScale")

 public:
  TransformScale() = default;
  TransformScale(const TransformScale&) = default;

  Vec3 endScale{1.0f};

  void SetActivateValues() override;
  void StartActivateAnimation() override;
  void StartDeactivateAnimation() override;

 protected:
  void Awake() override;
};

}  // namespace cw::qel::ui
