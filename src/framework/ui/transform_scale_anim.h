#pragma once
// Scales the object from nothing to the local scale it had when created, and
// back to nothing.

#include "framework/ui/animation_base.h"

namespace cw {

class Qel_UIComponents_Animation_TransformScale : public Qel_UIComponents_AnimationBase {
  CW_COMPONENT(Qel_UIComponents_Animation_TransformScale)

 public:
  Qel_UIComponents_Animation_TransformScale() = default;
  Qel_UIComponents_Animation_TransformScale(const Qel_UIComponents_Animation_TransformScale&) =
      default;

  Vec3 endScale{1.0f};

  void SetActivateValues() override;
  void StartActivateAnimation() override;
  void StartDeactivateAnimation() override;

 protected:
  void Awake() override;
};

}  // namespace cw
