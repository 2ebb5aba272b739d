#pragma once
// A follower that asks a target getter for its target on its first frame.

#include "framework/components/follower_base.h"
#include "framework/components/target_getter.h"

namespace cw::qel::follow {

class FollowerWithTarget : public FollowerBase {
  CW_COMPONENT(FollowerWithTarget, "Qel_Follow_FollowerWithTarget")

 public:
  // Asked once, on the first frame; the getter on this object when unset.
  Ref<qel::target::TargetGetter> targetGetter;

  FollowerWithTarget() = default;
  FollowerWithTarget(const FollowerWithTarget&) = default;

 protected:
  void Start() override;
};

}  // namespace cw::qel::follow
