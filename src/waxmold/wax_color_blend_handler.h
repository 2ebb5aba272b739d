#pragma once
// Blends a material's "_Color" towards a target colour over a short time (0.5 / blendSpeed
// seconds). Every new target starts a new blend, and the blend ends exactly on the target.

#include <memory>

#include "platform/base/mathf.h"
#include "platform/core/object.h"

namespace cw {

class Material;

class WaxColorBlendHandler : public Component {
  CW_COMPONENT(WaxColorBlendHandler)
 public:
  float blendSpeed = 5.0f;

  void Init(Color color, std::shared_ptr<Material> material);
  void setColor(Color color);
  // One step of the blend (called every frame by Update).
  void updateColor();
  Color nextColor() const noexcept { return next_; }
  bool blending() const noexcept { return acc_ < 0.5f; }

 protected:
  void Update() override { updateColor(); }

 private:
  std::shared_ptr<Material> material_;
  Color next_ = Color::white();
  float acc_ = 0.5f;
};

}  // namespace cw
