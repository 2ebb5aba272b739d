/*
 * Forwards each request of the shaping game to the static LevelServices calls and keeps no state
 * of its own, so the continuation of an ad placement runs when that service decides, not here.
 */
#include "candles/shaping/shaping_game_session.h"

#include "levelflow/level_services.h"

namespace cw {

CW_REGISTER_COMPONENT(ShapingGameSession);

bool ShapingGameSession::IsRvLevel() const {
  return LevelServices::IsVipLevel();
}

void ShapingGameSession::Interstitial(const std::string& placement, std::function<void()> then) {
  LevelServices::Interstitial(placement, std::move(then));
}

void ShapingGameSession::Win(const StarsUiData& stars, int coins) {
  LevelServices::Win(stars, coins);
}

void ShapingGameSession::TakePicture(Vec3 position, Quat rotation, float fieldOfView) {
  LevelServices::PosePhoto("CandleShaping", position, rotation, fieldOfView);
}

}  // namespace cw
