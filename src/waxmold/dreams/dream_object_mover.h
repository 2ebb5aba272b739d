#pragma once
// Marks an object that travels with the finished candle into its dream scene,
// and the objects that are hidden before it goes (the workshop around it).

#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class IDreamObjectMover {
 public:
  virtual ~IDreamObjectMover() = default;
  virtual Transform& GetMoveObject() = 0;
};

class DreamObjectMover : public Component, public IDreamObjectMover {
  CW_COMPONENT(DreamObjectMover)

 public:
  DreamObjectMover() = default;
  DreamObjectMover(const DreamObjectMover&) = default;

  std::vector<Ref<GameObject>> objectsToHide;
  // Where the candle stands among what travels; the group is placed by it (none: this object).
  Ref<GameObject> anchor;

  Transform& GetMoveObject() override { return transform(); }
};

}  // namespace cw
