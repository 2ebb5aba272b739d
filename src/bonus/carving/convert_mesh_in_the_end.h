#pragma once
// The piece one side cuts off: when that side is carved through, its curl is
// frozen into a plain mesh that drops away from the candle.

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class CarvingSideProcessor;
class SkinnedMeshRenderer;

class ConvertMeshInTheEnd : public Component {
  CW_COMPONENT(ConvertMeshInTheEnd)

 public:
  ConvertMeshInTheEnd() = default;
  ConvertMeshInTheEnd(const ConvertMeshInTheEnd&) = default;

  Ref<CarvingSideProcessor> carvingSideProcessor;
  Ref<SkinnedMeshRenderer> targetMesh;
  Vec3 dropVelocity{0.0f, 0.6f, -1.2f};  // world units per second, as it comes off
  float pieceLifetime = 2.0f;            // seconds the piece falls before it goes

  void OnCarvingEnded();
  GameObject* droppedPiece() const { return piece_.get(); }

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  Ref<GameObject> piece_;
};

}  // namespace cw
