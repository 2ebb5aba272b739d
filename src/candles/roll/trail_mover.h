#pragma once
// One speed line: it slides along the course and puts itself away when its time is up.

#include "platform/core/object.h"

namespace cw {

class TrailMover : public Component {
  CW_COMPONENT(TrailMover)

 public:
  TrailMover() = default;
  TrailMover(const TrailMover&) = default;

  float speed = 0.0f;
  float life = 0.0f;  // seconds left; the line is put away at 0

 protected:
  void Update() override;
};

}  // namespace cw
