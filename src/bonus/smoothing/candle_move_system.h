#pragma once
// The drag control of the smoothing game's heat tool: the tool follows the
// finger's movement from where it went down, within its x and y ranges.

#include "platform/base/mathf.h"
#include "platform/core/object.h"

namespace cw {

class CandleMoveSystem : public Component {
  CW_COMPONENT(CandleMoveSystem)

 public:
  CandleMoveSystem() = default;
  CandleMoveSystem(const CandleMoveSystem&) = default;

  float xMoveSpeed = 4.0f;  // world units across the whole screen width
  float yMoveSpeed = 4.0f;  // world units across the whole screen height
  Vec2 minMaxX{0.6f, 2.2f};
  Vec2 minMaxY{0.3f, 2.6f};

  void ManageControl();
  bool clicked() const noexcept { return clicked_; }

 protected:
  void Update() override { ManageControl(); }

 private:
  Vec3 pressedPos_{0.0f};
  Vec3 actualPos_{0.0f};
  Vec3 initialPos_{0.0f};
  bool clicked_ = false;
};

}  // namespace cw
