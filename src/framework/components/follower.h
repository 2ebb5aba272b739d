#pragma once
// A follower whose target is set on the object itself.

#include "framework/components/follower_base.h"

namespace cw {

class Qel_Follow_Follower : public Qel_Follow_FollowerBase {
  CW_COMPONENT(Qel_Follow_Follower)

 public:
  // Taken as the target on the first frame.
  Ref<GameObject> target;

  Qel_Follow_Follower() = default;
  Qel_Follow_Follower(const Qel_Follow_Follower&) = default;

 protected:
  void Start() override { SetTarget(target.get()); }
};

}  // namespace cw
