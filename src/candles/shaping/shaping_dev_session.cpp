/*
 * Plays the part of the level cycle by recording what the game reports in counters and lists that
 * can be read back. NEXT reloads the shaping scene, provided a HUD exists when Start runs.
 */
#include "candles/shaping/shaping_dev_session.h"

#include "candles/shaping/shaping_hud.h"
#include "candles/shaping/shaping_scene.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"

namespace cw {

CW_REGISTER_COMPONENT(ShapingDevSession);

void ShapingDevSession::Start() {
  if (auto* hud = FindObjectOfType<ShapingHud>()) {
    hud->NextPressed.Add(this, [] { SceneManager::LoadScene(kCandleShapingScene); });
  }
}

void ShapingDevSession::Interstitial(const std::string& placement, std::function<void()> then) {
  placements_.push_back(placement);
  // The continuation runs before this call returns; an empty one is skipped, as calling it would
  // throw.
  if (then) then();
}

void ShapingDevSession::Win(const StarsUiData& stars, int coins) {
  ++wins_;
  stars_ = stars;
  coins_ = coins;
  Debug::Log("Shaping level won: " + std::to_string(stars.NumberOfStars) + " stars, " +
             std::to_string(coins) + " coins");
}

void ShapingDevSession::TakePicture(Vec3, Quat, float) {
  ++pictures_;
}

}  // namespace cw
