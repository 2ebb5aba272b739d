/*
 * Turns a list of colours into a gradient and paints the course with its value at a given
 * progress. GradientInit has to run after GradientColor is filled and before evaluate, and again
 * if the list changes, because evaluate reads only the built gradient.
 */
#include "common/roll_candle_gradient_handler.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"

namespace cw {

Gradient RollCandleGradientHandler::Build(const std::vector<Color>& colors) {
  std::vector<GradientColorKey> keys;
  std::vector<GradientAlphaKey> alphas;
  const std::size_t n = colors.size();
  keys.reserve(n);
  alphas.reserve(n);
  // Three colours land at 0, 0.5 and 1; the alpha keys share those places and stay opaque.
  for (std::size_t i = 0; i < n; ++i) {
    // One colour has no spacing to divide by: it stands at the start and holds.
    const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
    keys.push_back(GradientColorKey{colors[i], t});
    alphas.push_back(GradientAlphaKey{1.0f, t});
  }
  Gradient g;
  g.SetKeys(std::move(keys), std::move(alphas));
  return g;
}

void RollCandleGradientHandler::GradientInit() {
  gradient_ = Build(GradientColor);
}

void RollCandleGradientHandler::Tint(const Ref<GameObject>& object, Color color) {
  GameObject* go = object.get();
  if (go == nullptr) return;
  if (auto* r = go->GetComponent<Renderer>()) {
    // This changes the shared material itself, so everything else drawn with it takes the colour
    // too. Missing objects, renderers and materials are passed over.
    if (std::shared_ptr<Material> m = r->sharedMaterial()) m->SetColor(color);
  }
}

void RollCandleGradientHandler::evaluate(float t) {
  const Color c = gradient_.Evaluate(std::clamp(t, 0.0f, 1.0f));
  for (const Ref<GameObject>& wall : Walls) Tint(wall, c);
  for (const Ref<GameObject>& floor : Floors) Tint(floor, c);
  if (Camera* camera = Camera::main()) camera->backgroundColor = c;
  RenderSettings::SetFogColor(c);
}

CW_REGISTER_COMPONENT(RollCandleGradientHandler);

}  // namespace cw
