#pragma once
// One decoration piece. Dropped near a free spot of a cavity it takes a spot within snapDistance
// horizontally (in spot order, each one nearer than the one before), uses it up and settles on
// the candle's surface; otherwise it falls and is destroyed.

#include "platform/base/mathf.h"
#include "platform/core/object.h"

namespace cw {

class Collider;
class MeshDeformerToObject;

class SandDecorationPart : public Component {
  CW_COMPONENT(SandDecorationPart)
 public:
  Vec3 meshSize{0.0f};
  float snapDistance = 0.05f;

  // The spot for a landing point: a world position and the surface direction there.
  bool GetPositionAndRotation(Vec3 point, MeshDeformerToObject& cavity, const Collider* collider,
                              Vec3& position, Vec3& direction);
  bool CheckIfHit(Vec3 point, const Collider* collider, MeshDeformerToObject& cavity);
  void MoveDownAndDestroy(Vec3 point, Transform* hitObject, float destroyDelay = 0.0f);

 protected:
  void Awake() override;
};

}  // namespace cw
