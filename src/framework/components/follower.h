#pragma once
// A follower whose target is set on the object itself.

#include "framework/components/follower_base.h"

namespace cw::qel::follow {

class Follower : public FollowerBase {
  CW_COMPONENT(Follower, "Qel_Follow_Follower")

 public:
  // Taken as the target on the first frame.
  Ref<GameObject> target;

  Follower() = default;
  Follower(const Follower&) = default;

 protected:
  void Start() override { SetTarget(target.get()); }
};

}  // namespace cw::qel::follow
