/*
 * Spreads one ratio as weights over the children of the mixing camera on the same object. Each
 * late update first refreshes the ratio from its source, if one is set.
 */
#include "bonus/blowing/mixing_camera_handler.h"

#include <algorithm>
#include <cmath>

#include "platform/camrig/camrig.h"

namespace cw {

std::vector<float> MixingCameraHandler::Weights(float ratio, std::size_t children) {
  std::vector<float> weights(children, 0.0f);
  // With a single child the spacing 1 / (n - 1) does not exist: that child is the view.
  if (children == 1) weights[0] = 1.0f;
  if (children < 2) return weights;
  const float spacing = 1.0f / static_cast<float>(children - 1);
  for (std::size_t i = 0; i < children; ++i) {
    // The distance to child i, measured in spacings. Three children stand at 0, 0.5 and 1, so a
    // ratio of 0.25 gives weights 0.5, 0.5 and 0. Within 0..1 the weights add up to 1.
    const float d = std::abs(ratio - static_cast<float>(i) * spacing) / spacing;
    weights[i] = 1.0f - std::min(d, 1.0f);
  }
  return weights;
}

void MixingCameraHandler::LateUpdate() {
  if (ratioSource) ratio = ratioSource();
  auto* mixing = gameObject().GetComponent<MixingCamera>();
  if (mixing == nullptr) return;
  const std::vector<VirtualCamera*> children = mixing->ChildCameras();
  const std::vector<float> weights = Weights(ratio, children.size());
  for (std::size_t i = 0; i < children.size(); ++i) mixing->SetWeight(i, weights[i]);
}

CW_REGISTER_COMPONENT(MixingCameraHandler);

}  // namespace cw
