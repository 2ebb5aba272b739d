/*
 * Orders the scene's candles by distance once, then each frame walks the character forward and
 * lets its breath put them out in that order. The timing state steers through DoTapTimingMovement,
 * which only sets the wanted speed; Update does the moving and HandleBlowing the blowing.
 * _nextCandle links them: every candle before it is out or gone, and CurrentPrize looks one back
 * from it.
 */
#include "bonus/blowing/player_controller.h"

#include <algorithm>
#include <limits>

#include "bonus/blowing/blowable_candle.h"
#include "bonus/blowing/prize.h"
#include "platform/core/time.h"

namespace cw {

void PlayerController::Start() {
  CollectCandles();
}

void PlayerController::CollectCandles() {
  // Collecting again would reorder the row under _nextCandle and the indices already handed out.
  if (collected_) return;
  collected_ = true;
  std::vector<BlowableCandle*> left = FindObjectsOfType<BlowableCandle>();
  const Vec3 at = transform().position();
  blowableCandles.clear();
  // Takes the nearest remaining candle each round, measured from where the character stands now.
  while (!left.empty()) {
    std::size_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < left.size(); ++i) {
      const float d = glm::distance(left[i]->transform().position(), at);
      if (d < bestDistance) {  // the first of equals wins
        bestDistance = d;
        best = i;
      }
    }
    blowableCandles.emplace_back(*left[best]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
  }
}

void PlayerController::Update() {
  speedCalculator.targetValue = currentSpeedRatio;
  speedCalculator.Step();
  if (_distanceTravelled < totalLength) {
    // A negative speed counts as zero, and the step is cut to what is left: with 9.5 of 10 units
    // walked it is at most 0.5.
    const float step =
        std::min(maxSpeed * std::max(0.0f, speedCalculator.CurrentValue()) * Time::deltaTime(),
                 totalLength - _distanceTravelled);
    transform().SetPosition(transform().position() + transform().forward() * step);
    _distanceTravelled += step;
  }
  HandleBlowing();
}

Vec3 PlayerController::GetPutOutPosition() const {
  return transform().position() + transform().forward() * blowOffset;
}

// Handles at most one candle a call and never skips ahead to a later one; a candle that is gone
// uses up a call too.
void PlayerController::HandleBlowing() {
  if (_nextCandle >= static_cast<int>(blowableCandles.size())) return;
  BlowableCandle* next = blowableCandles[static_cast<std::size_t>(_nextCandle)].get();
  if (next == nullptr) {
    ++_nextCandle;
    return;
  }
  // Points from the candle to the breath. With the breath 0.1 past the candle it runs along the
  // facing and the dot product is positive; 0.1 short of it, negative. The length test avoids
  // dividing by zero.
  const Vec3 towards = GetPutOutPosition() - next->transform().position();
  const float length = glm::length(towards);
  // Reached when the breath is on it or has passed it.
  const bool reached =
      length < 0.00001f || glm::dot(towards / length, transform().forward()) > 0.0f;
  if (!reached) return;
  next->PutOut();
  ++_nextCandle;
}

int PlayerController::GetMoveTarget(float ratio) const {
  if (blowableCandles.empty()) return -1;
  // Without a start object the point is measured from the character itself, and without an end
  // object the span is zero.
  const Vec3 start = startPosition ? startPosition->transform().position() : transform().position();
  const Vec3 end = endPosition ? endPosition->transform().position() : start;
  // With a span of 8, a ratio of 0.25 lies 2 units along; of candles at 1, 2.5 and 4 units the
  // second is nearest, so the result is 1.
  const Vec3 point = start + transform().forward() * glm::distance(start, end) * ratio;
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < blowableCandles.size(); ++i) {
    if (!blowableCandles[i]) continue;
    const float d = glm::distance(blowableCandles[i]->transform().position(), point);
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

bool PlayerController::DoTapTimingMovement(float ratio) {
  const int target = GetMoveTarget(ratio);
  // A target of -1 is tested first, so it never becomes an index; with no candle to reach the walk
  // is over at once.
  const bool targetOut = target < 0 || blowableCandles[static_cast<std::size_t>(target)]->IsPutOut;
  // A target past the end of the walk would keep the game waiting for ever: the walk is over
  // where it stops.
  if (targetOut || walkedOut()) {
    currentSpeedRatio = 0.0f;
    return true;
  }
  currentSpeedRatio = 1.0f;
  return false;
}

Prize* PlayerController::CurrentPrize() const {
  if (blowableCandles.empty()) return nullptr;
  // With _nextCandle at 3 this is index 2; at 0 the clamp turns -1 into the first candle.
  const int out = std::clamp(_nextCandle - 1, 0, static_cast<int>(blowableCandles.size()) - 1);
  const BlowableCandle* candle = blowableCandles[static_cast<std::size_t>(out)].get();
  return candle != nullptr ? candle->prize.get() : nullptr;
}

float PlayerController::walkedRatio() const noexcept {
  // A walk without length counts as finished, which also avoids dividing by zero.
  return totalLength > 0.0f ? std::clamp(_distanceTravelled / totalLength, 0.0f, 1.0f) : 1.0f;
}

CW_REGISTER_COMPONENT(PlayerController);

}  // namespace cw
