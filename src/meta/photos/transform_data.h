#pragma once
// A transform's pose at one moment, kept to return to later.

#include "platform/base/mathf.h"
#include "platform/core/transform.h"

namespace cw {

struct TransformData {
  Vec3 position{0.0f};
  Vec3 localPosition{0.0f};
  Quat rotation = glm::identity<Quat>();
  Quat localRotation = glm::identity<Quat>();

  TransformData() = default;
  explicit TransformData(const Transform& t)
      : position(t.position()),
        localPosition(t.localPosition()),
        rotation(t.rotation()),
        localRotation(t.localRotation()) {}
};

}  // namespace cw
