/*
 * Plays the runner level by producing at most one pointer action per call. Next goes by the
 * level's phase: it taps the instruction away, then holds the pointer down and drags it towards
 * the x that TargetFlameX picks, and releases it in a later phase. down_, pointer_ and cooldown_
 * carry the gesture from one call to the next.
 */
#include "candles/runner/runner_auto_pilot.h"

#include <algorithm>
#include <cmath>

#include "candles/runner/runner_candle_cotrol.h"
#include "candles/runner/runner_candle_main.h"
#include "candles/runner/runner_candle_movement_control.h"
#include "hud/guide_script.h"
#include "platform/core/scene.h"

namespace cw {

std::optional<float> RunnerAutoPilot::TargetFlameX(const RunnerCandleMain& main) {
  const GameObject* burner = main.Player_.get();
  if (burner == nullptr) return std::nullopt;
  const float z = burner->transform().position().z;
  // The nearest row ahead that still has an unlit candle (a row: the candles of one z).
  float rowZ = kInfinity;
  for (const Ref<RunnerCandleCotrol>& ref : main.candles) {
    const RunnerCandleCotrol* c = ref.get();
    if (c == nullptr || c->isLit) continue;
    const float cz = c->transform().position().z;
    // A candle up to 0.08 behind the burner still counts, so a row isn't dropped while the flame
    // is passing it.
    if (cz + 0.08f < z) continue;
    rowZ = std::min(rowZ, cz);
  }
  if (rowZ == kInfinity) return std::nullopt;
  float sum = 0.0f;
  int n = 0;
  for (const Ref<RunnerCandleCotrol>& ref : main.candles) {
    const RunnerCandleCotrol* c = ref.get();
    if (c == nullptr || c->isLit || std::abs(c->transform().position().z - rowZ) > 0.05f) continue;
    sum += c->transform().position().x;
    ++n;
  }
  // n is at least 1, since the candle that set rowZ passes the same test. Unlit candles at x -0.4
  // and 0.2 give -0.1.
  return sum / static_cast<float>(n);
}

std::optional<PointerAction> RunnerAutoPilot::Next(Vec2 screenSize) {
  RunnerCandleMain* main = FindObjectOfType<RunnerCandleMain>();
  if (main == nullptr) return std::nullopt;
  if (cooldown_ > 0) --cooldown_;
  const Vec2 middle(screenSize.x * 0.5f, screenSize.y * 0.35f);
  switch (main->phase()) {
    case RunnerCandleMain::Phase::Instruction: {
      const GuideScript* guide = GuideScript::Instance();
      if (guide != nullptr && guide->InstructionsShown() && cooldown_ == 0) {
        // Holds off another tap until the tenth call from now, if the instruction is still shown.
        cooldown_ = 10;
        return PointerAction{PointerAction::Kind::Tap, middle};
      }
      return std::nullopt;
    }
    case RunnerCandleMain::Phase::Running: {
      if (!down_) {
        down_ = true;
        pointer_ = middle;
        return PointerAction{PointerAction::Kind::Down, pointer_};
      }
      const RunnerCandleMovementControl* move = main->movementControl.get();
      const GameObject* fire = main->BurnerFirePosition.get();
      const std::optional<float> target = TargetFlameX(*main);
      if (move == nullptr || fire == nullptr || !target || move->screenScale <= 0.0f) {
        return std::nullopt;
      }
      const float error = *target - fire->transform().position().x;
      if (std::abs(error) < 0.01f) return std::nullopt;
      // Dividing by screenScale turns a world distance into pixels: 0.3 at a scale of 0.01 asks
      // for 30, limited to maxStepPixels either way.
      const float step = std::clamp(error / move->screenScale, -maxStepPixels, maxStepPixels);
      pointer_.x = std::clamp(pointer_.x + step, 0.0f, screenSize.x);
      return PointerAction{PointerAction::Kind::Move, pointer_};
    }
    default:
      // Lets go once; later calls find down_ cleared and return nothing.
      if (down_) {
        down_ = false;
        return PointerAction{PointerAction::Kind::Up, pointer_};
      }
      return std::nullopt;
  }
}

}  // namespace cw
