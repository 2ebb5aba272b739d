/*
 * Plays the game through the pointer alone, as a routine that advances once a frame. It waits for
 * the smoothing state, presses at the screen centre and converts the wanted tool position into a
 * pointer offset. When the state changes or the game goes away, it releases the pointer and runs
 * the reward collection.
 */
#include "bonus/smoothing/smoothing_auto_player.h"

#include <algorithm>
#include <cmath>

#include "bonus/smoothing/candle_move_system.h"
#include "bonus/smoothing/rv_smoothing_game_manager.h"
#include "bonus/smoothing/rv_state_smoothing_game_smoothing.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/render/renderer.h"

namespace cw {

Routine SmoothingAutoPlayer::Play() {
  Ref<RV_SmoothingGameManager> game(gameObject().GetComponent<RV_SmoothingGameManager>());
  // Also true when the game is gone, so the wait below ends instead of hanging; the sweep loop
  // therefore tests the game separately.
  auto smoothing = [&game] {
    return !game ||
           dynamic_cast<RVState_SmoothingGame_Smoothing*>(game->CurrentBehaviour()) != nullptr;
  };
  co_await Wait::Until(smoothing);
  if (!game || !game->candleMoveSystem || !game->candleTransform || !game->meshTransform) co_return;
  Ref<CandleMoveSystem> control = game->candleMoveSystem;
  const Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  // Screen pixels per world unit of the drag.
  const Vec2 perUnit(screen.x / control->xMoveSpeed, screen.y / control->yMoveSpeed);
  pointer_.Down(screen * 0.5f);
  co_await Wait::Frames(1);
  // The tool's position after the press is the zero point for all later offsets.
  const Vec3 start = game->candleTransform->transform().position();
  // Up and down the side slowly enough that every band turns past the tool at least once.
  constexpr float kSweepSpeed = 0.3f;  // units per second
  float height = 0.0f;
  float direction = 1.0f;
  while (game && smoothing()) {
    // Read again each frame, so the target follows the renderer's present bounds.
    const Bounds box = game->meshTransform->GetComponent<Renderer>()->bounds();
    const float x = box.max().x - 0.03f;
    const float low = box.min().y + 0.12f;
    const float high = box.max().y - 0.12f;
    height += direction * kSweepSpeed * Time::deltaTime();
    // The direction is set, not flipped, so overshooting an end for several frames cannot make it
    // jitter; the clamp below keeps the target within the range.
    if (height > high - low) direction = -1.0f;
    if (height < 0.0f) direction = 1.0f;
    const float y = low + std::clamp(height, 0.0f, high - low);
    // Offsets are measured from the start, not added up. With a width of 1080 and xMoveSpeed 4, a
    // unit is 270 pixels, so 0.5 units right is 135 pixels.
    const Vec2 offset((x - start.x) * perUnit.x, (y - start.y) * perUnit.y);
    pointer_.MoveTo(screen * 0.5f + offset);
    co_await Wait::Frames(1);
  }
  pointer_.Up();
  co_await Wait::Frames(1);
  co_await StartRoutine(CollectReward(pointer_, Ref<RVGameManagerBase>(game.get())));
  done_ = true;
}

CW_REGISTER_COMPONENT(SmoothingAutoPlayer);

}  // namespace cw
