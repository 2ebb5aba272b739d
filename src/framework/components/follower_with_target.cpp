/*
 * Resolves the target once in Start and hands it to the base class, which does the moving. Without
 * a getter it logs a warning and sets no target.
 */
#include "framework/components/follower_with_target.h"

#include "platform/base/log.h"

namespace cw::qel::follow {

CW_REGISTER_COMPONENT(FollowerWithTarget);

void FollowerWithTarget::Start() {
  if (!targetGetter)
    targetGetter = Ref<qel::target::TargetGetter>(GetComponent<qel::target::TargetGetter>());
  qel::target::TargetGetter* getter = targetGetter.get();
  if (getter == nullptr) {
    Debug::LogWarning("Follower has no target getter", this);
    return;
  }
  // A null result is passed on too, and the getter is not asked again here.
  SetTarget(getter->GetTarget());
}

}  // namespace cw::qel::follow
