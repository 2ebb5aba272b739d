#pragma once
// What the shaping game needs from the level session, as one narrow interface: a component of
// the scene implements it (the level cycle's session, or the development scene's); with none
// the game talks to a quiet stand-in (no ads, the win only logged), so it runs in a test on
// its own.

#include <functional>
#include <string>

#include "hud/stars_ui_data.h"
#include "platform/base/mathf.h"

namespace cw {

class ShapingLevelSession {
 public:
  virtual ~ShapingLevelSession() = default;

  virtual bool IsRvLevel() const = 0;
  // An interstitial placement; `then` (may be empty) runs once it is over.
  virtual void Interstitial(const std::string& placement, std::function<void()> then) = 0;
  // The level is won (called once).
  virtual void Win(const StarsUiData& stars, int coins) = 0;
  // The photo of the finished candle for the wall, from this camera pose.
  virtual void TakePicture(Vec3 position, Quat rotation, float fieldOfView) = 0;
};

ShapingLevelSession& ShapingSession();

}  // namespace cw
