#include "framework/components/target_getter.h"

#include "framework/components/children_helper.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_TargetSystem_TargetGetterByTag);
CW_REGISTER_COMPONENT(Qel_TargetSystem_TargetGetterTagWithChildren);

GameObject* Qel_TargetSystem_TargetGetterByTag::GetTarget() const {
  return FindWithTag(targetTag);
}

GameObject* Qel_TargetSystem_TargetGetterTagWithChildren::GetTarget() const {
  GameObject* root = parent.get();
  if (root == nullptr) return nullptr;
  return Qel_Utility_ChildrenHelper::GetChildWithTag(*root, targetTag);
}

}  // namespace cw
