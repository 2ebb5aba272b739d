#include "waxmold/wax_color_blend_handler.h"

#include "platform/core/time.h"
#include "platform/render/material.h"

namespace cw {

void WaxColorBlendHandler::Init(Color color, std::shared_ptr<Material> material) {
  material_ = std::move(material);
  setColor(color);
}

void WaxColorBlendHandler::setColor(Color color) {
  next_ = color;
  acc_ = 0.0f;  // a new colour blends afresh
}

void WaxColorBlendHandler::updateColor() {
  if (!material_ || acc_ >= 0.5f) return;
  const float step = blendSpeed * Time::deltaTime();
  acc_ += step;
  if (acc_ >= 0.5f) {
    material_->SetColor(next_);  // the blend ends on the colour itself
    return;
  }
  material_->SetColor(Lerp(material_->color(), next_, Clamp01(step)));
}

CW_REGISTER_COMPONENT(WaxColorBlendHandler);

}  // namespace cw
