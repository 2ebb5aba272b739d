#include "framework/components/follower_with_target.h"

#include "platform/base/log.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_Follow_FollowerWithTarget);

void Qel_Follow_FollowerWithTarget::Start() {
  if (!targetGetter)
    targetGetter =
        Ref<Qel_TargetSystem_TargetGetter>(GetComponent<Qel_TargetSystem_TargetGetter>());
  Qel_TargetSystem_TargetGetter* getter = targetGetter.get();
  if (getter == nullptr) {
    Debug::LogWarning("Follower has no target getter", this);
    return;
  }
  SetTarget(getter->GetTarget());
}

}  // namespace cw
