#pragma once
// Finds the object something should follow or aim at.

#include <string>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class Qel_TargetSystem_TargetGetter : public Component {
 public:
  // The target, or nullptr when none is found.
  virtual GameObject* GetTarget() const = 0;

 protected:
  Qel_TargetSystem_TargetGetter() = default;
  Qel_TargetSystem_TargetGetter(const Qel_TargetSystem_TargetGetter&) = default;
};

// The first active object with `targetTag`.
class Qel_TargetSystem_TargetGetterByTag : public Qel_TargetSystem_TargetGetter {
  CW_COMPONENT(Qel_TargetSystem_TargetGetterByTag)

 public:
  std::string targetTag;

  Qel_TargetSystem_TargetGetterByTag() = default;
  Qel_TargetSystem_TargetGetterByTag(const Qel_TargetSystem_TargetGetterByTag&) = default;
  GameObject* GetTarget() const override;
};

// The first descendant of `parent` (depth first) with `targetTag`.
class Qel_TargetSystem_TargetGetterTagWithChildren : public Qel_TargetSystem_TargetGetter {
  CW_COMPONENT(Qel_TargetSystem_TargetGetterTagWithChildren)

 public:
  Ref<GameObject> parent;
  std::string targetTag;

  Qel_TargetSystem_TargetGetterTagWithChildren() = default;
  Qel_TargetSystem_TargetGetterTagWithChildren(
      const Qel_TargetSystem_TargetGetterTagWithChildren&) = default;
  GameObject* GetTarget() const override;
};

}  // namespace cw
