/*
 * Finds a target by tag, either through FindWithTag or among the children of a given parent. Both
 * getters search again on each call and cache nothing.
 */
#include "framework/components/target_getter.h"

#include "framework/components/children_helper.h"

namespace cw::qel::target {

CW_REGISTER_COMPONENT(TargetGetterByTag);
CW_REGISTER_COMPONENT(TargetGetterTagWithChildren);

GameObject* TargetGetterByTag::GetTarget() const {
  return FindWithTag(targetTag);
}

GameObject* TargetGetterTagWithChildren::GetTarget() const {
  GameObject* root = parent.get();
  if (root == nullptr) return nullptr;
  return qel::utility::ChildrenHelper::GetChildWithTag(*root, targetTag);
}

}  // namespace cw::qel::target
