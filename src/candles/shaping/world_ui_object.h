#pragma once
// A wax pot of the dipping carousel: its colour type, the collider the pointer ray is tested
// against, and the "liquidAnim" flag of its animation.

#include <string>

#include "hud/color_type.h"
#include "platform/base/geometry.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class Animator;
class Collider;
class MeshRenderer;

class WorldUIObject : public Component {
  CW_COMPONENT(WorldUIObject)
 public:
  WorldUIObject() = default;
  WorldUIObject(const WorldUIObject&) = default;

  Ref<Collider> collider;
  ColorType colorType = ColorType::White;
  Ref<MeshRenderer> meshRenderer;
  Ref<Animator> animator;
  std::string colorIdentifier = "_Color";

  bool GetHit(const Ray& ray) const;
  void SetColor();
  // The wax in the pot ripples while the candle is dipped.
  void SetLiquid(bool on);
  bool liquid() const noexcept { return liquid_; }

 protected:
  void Awake() override;

 private:
  bool liquid_ = false;
};

}  // namespace cw
