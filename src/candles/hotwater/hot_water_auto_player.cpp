/*
 * Plays a hot-water level by producing pointer input and watching the game state. Play runs its
 * phases in order as coroutines; most of them wait for Player to reach a certain gameStep before
 * they press, move and lift the pointer. Bend reads the candle's Drives and passes each to Stroke,
 * so those entries have to agree with the variant's own input code. Objects are held as Ref and
 * tested again after waits, because a level can be destroyed while a routine is suspended.
 */
#include "candles/hotwater/hot_water_auto_player.h"

#include <algorithm>

#include "candles/hotwater/hot_water_candle_base.h"
#include "candles/hotwater/player.h"
#include "platform/core/screen.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "waxmold/lighter_script.h"
#include "waxmold/wax_level_seams.h"

namespace cw {
namespace {

using hotwater::Player;

Vec2 ScreenOf(Vec3 world) {
  Camera* cam = Camera::main();
  if (cam == nullptr) return Vec2(0.0f);
  const Vec3 s = cam->WorldToScreenPoint(world);
  return Vec2(s.x, s.y);
}

float Width() {
  return static_cast<float>(Screen::width());
}
float Height() {
  return static_cast<float>(Screen::height());
}

// Close enough that the bend finishes by itself.
bool WillFinish(const HotWaterCandleBase& candle, int n) {
  const float target = candle.hotWaterCandleData.Target(n);
  const float value = candle.Value(n);
  // The 0.6 share lies inside the 0.7 at which ClampCalculator starts to pull, so letting go here
  // is enough. For a target of 70, strokes stop once the value is above 28, while the pull has
  // already worked since 21.
  return candle.Done(n) || (target > 0.0f && std::abs(value - target) < 0.6f * target);
}

}  // namespace

Routine HotWaterAutoPlayer::Play() {
  SetPhase("colour");
  while (FindObjectOfType<Player>() == nullptr) co_await Wait::NextFrame();
  Ref<Player> player(FindObjectOfType<Player>());
  const std::vector<WaxColor> wanted = LevelSession().RequestedColors();
  const int colour = wanted.empty() ? 0 : wanted.front().colorType;
  while (player && player->gameStep != GameStep::Color) co_await Wait::NextFrame();
  // A vanished player also counts as picked; otherwise the tapping would have no end after the
  // level is gone.
  const auto picked = [player] { return !player || player->gameStep != GameStep::Color; };
  co_await StartRoutine(TapUntil(WaxHudTarget::SecondColorOption, colour, picked));
  if (!player) co_return;
  SetPhase("dip");
  co_await StartRoutine(Dip(*player));
  if (!player) co_return;
  SetPhase("bend");
  co_await StartRoutine(Bend(*player));
  if (!player) co_return;
  if (player->chooseStand) {
    SetPhase("stand");
    const auto standDone = [player] { return !player || player->gameStep != GameStep::Stand; };
    while (player && !LevelHud().ScreenPoint(WaxHudTarget::StandOk, 0)) co_await Wait::NextFrame();
    co_await StartRoutine(TapUntil(WaxHudTarget::StandOk, 0, standDone));
    if (!player) co_return;
  }
  SetPhase("light");
  co_await StartRoutine(LightTheWick(*player));
  SetPhase("win");
  while (player && !player->won()) co_await Wait::NextFrame();
  SetPhase("done");
  Finish();
}

Routine HotWaterAutoPlayer::Dip(Player& player) {
  const Ref<Player> p(&player);
  while (p && p->gameStep != GameStep::HotWater) co_await Wait::NextFrame();
  if (!p || !p->Candle) co_return;
  const Ref<HotWaterCandleBase> candle = p->Candle;
  co_await Wait::Frames(10);
  Down(Vec2(Width() * 0.5f, Height() * 0.8f));
  co_await Wait::NextFrame();
  while (candle && !candle->diped()) {
    // Below 15 % of the height there is little room left to drag, so the pointer is lifted and
    // pressed again at 80 %.
    if (pointer().y < Height() * 0.15f) {
      Up();
      co_await Wait::Frames(2);
      Down(Vec2(Width() * 0.5f, Height() * 0.8f));
      co_await Wait::NextFrame();
      continue;
    }
    // The 14 pixels do not set the sinking speed: DipInHotWater only asks whether the pointer went
    // down and moves the candle by time.
    MoveTo(pointer() + Vec2(0.0f, -14.0f));
    co_await Wait::NextFrame();
  }
  Up();
}

Routine HotWaterAutoPlayer::Stroke(HotWaterCandleBase& candle, const BendDrive& drive) {
  // Used when the drive names no pad (pad -1) or the pad is absent: a point 1.5 above the candle's
  // origin.
  Vec2 centre = ScreenOf(candle.transform().position() + Vec3(0.0f, 1.5f, 0.0f));
  if (drive.pad >= 0 && drive.pad < static_cast<int>(candle.ClicksPads.size()) &&
      candle.ClicksPads[static_cast<std::size_t>(drive.pad)]) {
    const Collider& pad = *candle.ClicksPads[static_cast<std::size_t>(drive.pad)];
    centre = ScreenOf(pad.transform().position());
  }
  const float dir = drive.right ? 1.0f : -1.0f;
  // The stroke starts 90 pixels before the centre. With 18 moves of 10 pixels it ends at most 90
  // pixels past it, so it crosses the pad evenly.
  Down(centre - Vec2(dir * 90.0f, 0.0f));
  co_await Wait::NextFrame();
  const Ref<HotWaterCandleBase> c(&candle);
  for (int i = 0; i < 18 && c && !WillFinish(*c, drive.value); ++i) {
    MoveTo(pointer() + Vec2(dir * 10.0f, 0.0f));
    co_await Wait::NextFrame();
  }
  Up();
  co_await Wait::Frames(2);
}

Routine HotWaterAutoPlayer::Bend(Player& player) {
  const Ref<Player> p(&player);
  while (p && p->gameStep != GameStep::Shape) co_await Wait::NextFrame();
  if (!p || !p->Candle) co_return;
  const Ref<HotWaterCandleBase> candle = p->Candle;
  for (const BendDrive& drive : candle->Drives()) {
    // One stroke may not be enough, so strokes repeat until the value is near its target or the
    // game leaves the Shape step.
    while (candle && p && p->gameStep == GameStep::Shape && !WillFinish(*candle, drive.value)) {
      co_await StartRoutine(Stroke(*candle, drive));
    }
  }
  // The pull finishes the last bends; the level moves on by itself.
  while (p && p->gameStep != GameStep::Lighter && p->gameStep != GameStep::Stand)
    co_await Wait::NextFrame();
}

Routine HotWaterAutoPlayer::LightTheWick(Player& player) {
  const Ref<Player> p(&player);
  const auto chosen = [] { return !LevelHud().ScreenPoint(WaxHudTarget::LighterOption, 0); };
  while (!LevelHud().ScreenPoint(WaxHudTarget::LighterOption, 0)) co_await Wait::NextFrame();
  co_await StartRoutine(TapUntil(WaxHudTarget::LighterOption, 0, chosen));
  const auto ready = [p] { return !p || (p->lighterScript && p->lighterScript->play()); };
  while (!ready()) co_await Wait::NextFrame();
  if (!p || !p->Candle) co_return;
  Ref<LighterScript> lighter = p->lighterScript;
  Down(Vec2(Width() * 0.5f, Height() * 0.62f));
  co_await Wait::NextFrame();
  // The frame limit ends the search even if the wick cannot be reached.
  for (int frame = 0; frame < 1800 && lighter && lighter->play() && p && p->Candle; ++frame) {
    Collider* target = nullptr;
    // Looked up anew each frame, so a fire point whose collider has been disabled drops out and
    // the next one becomes the target.
    for (Collider* f : p->Candle->gameObject().GetComponentsInChildren<Collider>()) {
      if (f->enabled() && f->gameObject().CompareTag("SetFirePoint")) {
        target = f;
        break;
      }
    }
    if (target == nullptr || !lighter->firePos) break;
    if (NearEdge()) {
      co_await StartRoutine(Regrip());
      continue;
    }
    const Vec2 want = ScreenOf(target->transform().position());
    const Vec2 have = ScreenOf(lighter->firePos->transform().position());
    Vec2 step = want - have;
    const float l = glm::length(step);
    // Steps are capped at 18 pixels: an error of 60 gives a move of 18, an error of 10 is covered
    // whole.
    if (l > 18.0f) step = step / l * 18.0f;
    // The pointer moves by the flame's remaining error, not to the wick itself, because the flame
    // need not sit under the finger.
    MoveTo(pointer() + step);
    co_await Wait::NextFrame();
  }
  Up();
}

CW_REGISTER_COMPONENT(HotWaterAutoPlayer);

}  // namespace cw
