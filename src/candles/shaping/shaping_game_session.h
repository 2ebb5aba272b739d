#pragma once
// The shaping game's session inside the level cycle: ads, the photo pose and the win go to the
// running session controller.

#include "candles/shaping/shaping_session.h"
#include "platform/core/object.h"

namespace cw {

class ShapingGameSession : public Component, public ShapingLevelSession {
  CW_COMPONENT(ShapingGameSession)
 public:
  ShapingGameSession() = default;
  ShapingGameSession(const ShapingGameSession&) = delete;

  bool IsRvLevel() const override;
  void Interstitial(const std::string& placement, std::function<void()> then) override;
  void Win(const StarsUiData& stars, int coins) override;
  void TakePicture(Vec3 position, Quat rotation, float fieldOfView) override;
};

}  // namespace cw
