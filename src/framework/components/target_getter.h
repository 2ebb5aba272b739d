#pragma once
// Finds the object something should follow or aim at.

#include <string>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw::qel::target {

class TargetGetter : public Component {
 public:
  // The target, or nullptr when none is found.
  virtual GameObject* GetTarget() const = 0;

 protected:
  TargetGetter() = default;
  TargetGetter(const TargetGetter&) = default;
};

// The first active object with `targetTag`.
class TargetGetterByTag : public TargetGetter {
  CW_COMPONENT(TargetGetterByTag, "Qel_TargetSystem_TargetGetterByTag")

 public:
  std::string targetTag;

  TargetGetterByTag() = default;
  TargetGetterByTag(const TargetGetterByTag&) = default;
  GameObject* GetTarget() const override;
};

// The first descendant of `parent` (depth first) with `targetTag`.
class TargetGetterTagWithChildren : public TargetGetter {
  CW_COMPONENT(TargetGetterTagWithChildren, "Qel_TargetSystem_TargetGetterTagWithChildren")

 public:
  Ref<GameObject> parent;
  std::string targetTag;

  TargetGetterTagWithChildren() = default;
  TargetGetterTagWithChildren(const TargetGetterTagWithChildren&) = default;
  GameObject* GetTarget() const override;
};

}  // namespace cw::qel::target
