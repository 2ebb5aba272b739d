/*
 * Plays the melting game through a simulated pointer. It waits until the torch accepts taps,
 * presses on it, drags it in a cosine sweep until the candle has melted or tapping is switched
 * off, then releases and collects the reward.
 */
#include "bonus/melting/melting_auto_player.h"

#include <algorithm>
#include <cmath>

#include "bonus/melting/melting_candle.h"
#include "bonus/melting/melting_game_manager.h"
#include "bonus/melting/melting_torch_controller.h"
#include "platform/core/time.h"
#include "platform/render/renderer.h"

namespace cw {

Routine MeltingAutoPlayer::Play() {
  Ref<MeltingGameManager> manager(gameObject().GetComponent<MeltingGameManager>());
  if (!manager) co_return;
  // A vanished manager also ends the wait; the check after it then leaves the routine.
  auto ready = [&manager] { return !manager || (manager->torch && manager->torch->canTap); };
  co_await Wait::Until(ready);
  if (!manager || !manager->torch || !manager->melitngCandle) co_return;
  Ref<Melting_TorchController> torch = manager->torch;
  Ref<MeltingCandle> candle = manager->melitngCandle;
  pointer_.Down(ScreenPointOf(torch->transform().position()));
  co_await Wait::Frames(1);
  float phase = 0.0f;
  while (torch && candle && !candle->hasMelted() && torch->canTap) {
    // Sweep between the bottom of the reach and the candle's top as it is now.
    const float top = candle->gameObject().GetComponent<Renderer>()->bounds().max().y;
    const float low = torch->clampYMovement.x + 0.05f;
    // The upper limit follows the slumping candle but not below low, where the sweep shrinks to a
    // point.
    const float high = std::clamp(top - 0.1f, low, torch->clampYMovement.y - 0.05f);
    phase += Time::deltaTime() * 0.9f;
    // Phase 0 gives wave 0, the high end, and phase 1 gives wave 1, the low end; at 0.9 per second
    // a full cycle takes about 2.2 s.
    const float wave = 0.5f - 0.5f * std::cos(phase * 3.14159f);
    const float wanted = high + (low - high) * wave;
    const Vec3 at = torch->transform().position();
    const Vec2 from = ScreenPointOf(at);
    const Vec2 to = ScreenPointOf(Vec3(at.x, wanted, at.z));
    Vec2 step = to - from;
    const float length = glm::length(step);
    // A longer step is shortened in its own direction: 100 is scaled by 0.4 to 40.
    if (length > 40.0f) step *= 40.0f / length;
    pointer_.MoveTo(pointer_.position() + step);
    co_await Wait::Frames(1);
  }
  pointer_.Up();
  co_await Wait::Frames(1);
  co_await StartRoutine(CollectReward(pointer_, Ref<RVGameManagerBase>(manager.get())));
  done_ = true;
}

CW_REGISTER_COMPONENT(MeltingAutoPlayer);

}  // namespace cw
