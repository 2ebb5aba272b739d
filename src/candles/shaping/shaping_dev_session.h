#pragma once
// The level session of the standalone shaping scene: no ads (every placement goes straight on),
// wins are counted and logged, and NEXT plays the next level.

#include <string>
#include <vector>

#include "candles/shaping/shaping_session.h"
#include "platform/core/object.h"

namespace cw {

class ShapingDevSession : public Component, public ShapingLevelSession {
  CW_COMPONENT(ShapingDevSession)
 public:
  ShapingDevSession() = default;
  ShapingDevSession(const ShapingDevSession&) = delete;

  bool rv = false;

  bool IsRvLevel() const override { return rv; }
  void Interstitial(const std::string& placement, std::function<void()> then) override;
  void Win(const StarsUiData& stars, int coins) override;
  void TakePicture(Vec3 position, Quat rotation, float fieldOfView) override;

  int wins() const noexcept { return wins_; }
  const StarsUiData& lastStars() const noexcept { return stars_; }
  int lastCoins() const noexcept { return coins_; }
  const std::vector<std::string>& placements() const noexcept { return placements_; }
  int pictures() const noexcept { return pictures_; }

 protected:
  void Start() override;

 private:
  int wins_ = 0;
  int coins_ = 0;
  int pictures_ = 0;
  StarsUiData stars_;
  std::vector<std::string> placements_;
};

}  // namespace cw
