#pragma once
// A follower that asks a target getter for its target on its first frame.

#include "framework/components/follower_base.h"
#include "framework/components/target_getter.h"

namespace cw {

class Qel_Follow_FollowerWithTarget : public Qel_Follow_FollowerBase {
  CW_COMPONENT(Qel_Follow_FollowerWithTarget)

 public:
  // Asked once, on the first frame; the getter on this object when unset.
  Ref<Qel_TargetSystem_TargetGetter> targetGetter;

  Qel_Follow_FollowerWithTarget() = default;
  Qel_Follow_FollowerWithTarget(const Qel_Follow_FollowerWithTarget&) = default;

 protected:
  void Start() override;
};

}  // namespace cw
