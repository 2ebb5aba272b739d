#pragma once
// What a wax pool gives a candle dipped into it: one shell of its colour.

#include "platform/base/mathf.h"
#include "platform/core/object.h"

namespace cw {

class Template;

struct DipCandleLayerData {
  // One shell: a mesh on its root and a (disabled) capsule collider giving its radius.
  const Template* LayerTemplate = nullptr;
  Color color = Color::white();
};

class DipCandleLayer : public Component {
 public:
  DipCandleLayerData Layer;
  bool alreadyAdded = false;

  // A new shell of `raduis` (world units) around the candle axis.
  virtual GameObject* getLayer(float raduis) = 0;
  // The size of the last shell made, zero before the first.
  virtual Vec3 getLayerSize() const = 0;

 protected:
  DipCandleLayer() = default;
  DipCandleLayer(const DipCandleLayer&) = default;
};

}  // namespace cw
