/*
 * Plays whole levels through simulated pointer input. Start launches Play, which runs Level for
 * each game; Level awaits Dip, Carve, Smooth and Light in turn, and each of these waits until the
 * game is ready for it. Pointer work goes through Down, MoveTo and Up, which share pointer_ and
 * held_, so DragTo can let go and grip again in the middle of a drag. Level and its stages hold
 * the manager through a Ref and test it after waits, because the scene can go away in between.
 */
#include "candles/shaping/shaping_auto_player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "candles/shaping/chisel_controller.h"
#include "candles/shaping/chisel_creator.h"
#include "candles/shaping/drell_candle.h"
#include "candles/shaping/drell_end_state.h"
#include "candles/shaping/drell_fire_candle_state.h"
#include "candles/shaping/drell_game_manager.h"
#include "candles/shaping/drell_shaping_state.h"
#include "candles/shaping/drell_smoothness.h"
#include "candles/shaping/dripping_controller.h"
#include "candles/shaping/lighter_selection_listener.h"
#include "candles/shaping/mesh_modifier.h"
#include "candles/shaping/shaping_hud.h"
#include "candles/shaping/torch_controller.h"
#include "candles/shaping/world_ui_object.h"
#include "platform/base/log.h"
#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "waxmold/lighter_script.h"
#include "waxmold/plane_drag.h"

namespace cw {

CW_REGISTER_COMPONENT(ShapingAutoPlayer);

namespace {

constexpr float kMargin = 40.0f;
const Vec3 kTowardCamera{0.0f, 0.0f, -1.0f};

Vec2 ScreenCentre() {
  return {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f};
}

bool OnScreen(Vec2 p) {
  // The low-y edge keeps four margins, 160 pixels, against 40 on the other three sides.
  return p.x > kMargin && p.y > kMargin * 4.0f &&
         p.x < static_cast<float>(Screen::width()) - kMargin &&
         p.y < static_cast<float>(Screen::height()) - kMargin;
}

// Gives null when another state is running, so it doubles as the test for which state the game is
// in.
template <class State>
State* Current(DrellGameManager& m) {
  return dynamic_cast<State*>(m.CurrentBehaviour());
}

}  // namespace

void ShapingAutoPlayer::Start() {
  StartRoutine(Play());
}

void ShapingAutoPlayer::SetPhase(const char* phase) {
  phase_ = phase;
  Debug::Log(std::string("Shaping autoplay: ") + phase + " at " + std::to_string(Time::time()) +
             " s");
}

// Kind 0 presses, 1 moves and anything else releases. When output is set it receives the events
// instead of the injector.
void ShapingAutoPlayer::Emit(int kind, Vec2 p) {
  if (output) {
    output(kind, p);
    return;
  }
  if (kind == 0) {
    // Moved first, so the pointer is already at p when the press arrives.
    InputInjector::PointerMove(p);
    InputInjector::PointerDown(0, p);
  } else if (kind == 1) {
    InputInjector::PointerMove(p);
  } else {
    InputInjector::PointerUp(0, p);
  }
}

void ShapingAutoPlayer::Down(Vec2 p) {
  pointer_ = p;
  Emit(0, p);
  held_ = true;
}

void ShapingAutoPlayer::MoveTo(Vec2 p) {
  pointer_ = p;
  Emit(1, p);
}

void ShapingAutoPlayer::Up() {
  // Emits nothing unless a press is open, so it can be called at any time.
  if (held_) Emit(2, pointer_);
  held_ = false;
}

// The two-frame gaps let code that polls input once a frame see both the press and the release.
Routine ShapingAutoPlayer::Tap(Vec2 p) {
  Down(p);
  co_await Wait::Frames(2);
  Up();
  co_await Wait::Frames(2);
}

Routine ShapingAutoPlayer::Play() {
  SetPhase("waiting for the game");
  while (true) {
    DrellGameManager* manager = DrellGameManager::Instance.get();
    if (manager == nullptr) {
      co_await Wait::NextFrame();
      continue;
    }
    co_await StartRoutine(Level(*manager));
    ++played_;
    if (played_ >= levels) break;
    ShapingHud* hud = manager->hud.get();
    std::optional<Vec2> next =
        hud != nullptr ? hud->ScreenPoint(ShapingHudTarget::Next) : std::nullopt;
    // Without a Next button to tap, the run ends early and still counts as done.
    if (!next) break;
    co_await Wait::Seconds(1.0f);
    co_await StartRoutine(Tap(*next));
    // The scene reloads; wait for the new game.
    for (int i = 0; i < 10; ++i) co_await Wait::NextFrame();
  }
  SetPhase("done");
  done_ = true;
}

Routine ShapingAutoPlayer::Level(DrellGameManager& manager) {
  // The reference may dangle after any wait, so from here on the manager is reached through m.
  Ref<DrellGameManager> m(manager);
  co_await StartRoutine(Dip(manager));
  if (!m) co_return;
  co_await StartRoutine(Carve(*m));
  if (!m) co_return;
  co_await StartRoutine(Smooth(*m));
  if (!m) co_return;
  co_await StartRoutine(Light(*m));
  if (!m) co_return;
  SetPhase("end");
  // Waits at most 300 frames for the win; the accuracy below is recorded either way if the game
  // has set one.
  for (int i = 0; i < 300 && m &&
                  !(Current<Drell_EndState>(*m) != nullptr && Current<Drell_EndState>(*m)->won());
       ++i) {
    co_await Wait::NextFrame();
  }
  if (m && m->accuracy) {
    accuracies_.push_back(*m->accuracy);
    Debug::Log("Shaping autoplay: level accuracy " + std::to_string(*m->accuracy));
  }
}

Routine ShapingAutoPlayer::Dip(DrellGameManager& manager) {
  SetPhase("dipping");
  Ref<DrellGameManager> m(manager);
  int pick = 0;
  // The guard counts passes, most simply one-frame waits, so a carousel that never becomes ready
  // cannot hold the routine forever.
  for (int guard = 0; guard < 3000 && m; ++guard) {
    if (Current<Drell_ShapingState>(*m) != nullptr) co_return;
    DrippingController* carousel = m->drippingController.get();
    Camera* cam = Camera::main();
    if (carousel == nullptr || cam == nullptr || !carousel->CanTap || carousel->busy()) {
      co_await Wait::NextFrame();
      continue;
    }
    // Pots in view, nearest the middle first; take them in turn for a striped candle.
    std::vector<std::pair<float, WorldUIObject*>> visible;
    for (auto& ref : carousel->worldUIObjects) {
      WorldUIObject* pot = ref.get();
      if (pot == nullptr) continue;
      const Vec3 s = cam->WorldToScreenPoint(pot->transform().position());
      // Points behind the camera can also project inside the screen, hence the depth test.
      if (s.z > 0.0f && OnScreen(Vec2(s.x, s.y)))
        visible.emplace_back(std::abs(s.x - ScreenCentre().x), pot);
    }
    if (visible.empty()) {
      co_await Wait::NextFrame();
      continue;
    }
    // Compares distances only; the default pair order would go on to compare pointers on a tie.
    std::sort(visible.begin(), visible.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // With three pots in view the picks run 0, 1, 2, 0. The list is rebuilt before each pick, so
    // the index counts from the middle as it is now.
    WorldUIObject* pot = visible[static_cast<std::size_t>(pick) % visible.size()].second;
    ++pick;
    const Vec3 s = cam->WorldToScreenPoint(pot->transform().position());
    co_await StartRoutine(Tap(Vec2(s.x, s.y)));
    // Gives the dip up to 120 frames to finish before another pot is considered.
    for (int i = 0; i < 120 && m && m->drippingController && (m->drippingController->busy()); ++i) {
      co_await Wait::NextFrame();
    }
  }
}

// Steers by feedback: each pass measures where the object is, turns the remaining way into a
// pointer offset and moves by at most maxStep, so errors do not add up. It ends within 0.002 of
// the goal, when the object or camera is gone, or after maxFrames passes; callers cannot assume
// the goal was reached.
Routine ShapingAutoPlayer::DragTo(std::function<std::optional<Vec3>()> moved, Vec3 goal,
                                  std::function<float()> factor, float maxStep, int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    Camera* cam = Camera::main();
    const std::optional<Vec3> now = moved();
    if (cam == nullptr || !now) co_return;
    Vec3 delta = goal - *now;
    // Depth is dropped because the drag happens in a plane facing the camera.
    delta.z = 0.0f;
    if (glm::length(delta) < 0.002f) co_return;
    if (glm::length(delta) > maxStep) delta = glm::normalize(delta) * maxStep;
    const std::optional<Vec3> hit = PlaneDrag::PointerOnPlane(*now, kTowardCamera);
    if (!hit) co_return;
    // The factor is the share of pointer travel that reaches the object. At 0.5 a step of 0.02
    // needs 0.04 of pointer travel; the floor of 0.05 limits the boost to 20 times.
    const float f = std::max(factor(), 0.05f);
    const Vec3 a = cam->WorldToScreenPoint(*hit);
    const Vec3 b = cam->WorldToScreenPoint(*hit + delta / f);
    // Only the difference of the two projections is used, so the pointer need not sit on the
    // object it drags.
    const Vec2 next = pointer_ + Vec2(b.x - a.x, b.y - a.y);
    if (!held_ || !OnScreen(next)) {
      // Let go and take hold again in the middle: the first held frame only grips.
      Up();
      co_await Wait::NextFrame();
      Down(Vec2(ScreenCentre().x, static_cast<float>(Screen::height()) * 0.45f));
      co_await Wait::Frames(2);
      continue;
    }
    MoveTo(next);
    co_await Wait::NextFrame();
  }
}

Routine ShapingAutoPlayer::Carve(DrellGameManager& manager) {
  SetPhase("carving");
  Ref<DrellGameManager> m(manager);
  // This wait has no frame limit; it ends when the state is ready or the manager is gone.
  while (m && !(Current<Drell_ShapingState>(*m) != nullptr &&
                Current<Drell_ShapingState>(*m)->ready())) {
    co_await Wait::NextFrame();
  }
  if (!m) co_return;
  ShapingHud* hud = m->hud.get();
  ChiselController* chisel = m->chiselCreator ? m->chiselCreator->chiselController.get() : nullptr;
  MeshModifier* blank = m->candle ? m->candle->meshModifier.get() : nullptr;
  if (hud == nullptr || chisel == nullptr || blank == nullptr) co_return;
  Ref<ChiselController> tool(*chisel);
  Ref<MeshModifier> blankRef(*blank);
  co_await Wait::Seconds(0.6f);
  if (auto p = hud->ScreenPoint(ShapingHudTarget::Chisel, static_cast<int>(ChiselType::Spike))) {
    co_await StartRoutine(Tap(*p));
  }
  co_await Wait::Seconds(0.6f);
  // An empty result makes DragTo stop once the tool or its blade is destroyed.
  auto blade = [tool]() -> std::optional<Vec3> {
    if (!tool || !tool->chiselBlade) return std::nullopt;
    return tool->chiselBlade->transform().position();
  };
  auto friction = [tool]() {
    if (!tool) return 1.0f;
    // A friction of 0.3 leaves 0.7 of the pointer's travel to the blade.
    return 1.0f - std::clamp(tool->frictionSpeedCalculator.targetValue * tool->frictionMultiplier,
                             0.0f, 1.0f);
  };
  Down(Vec2(ScreenCentre().x, static_cast<float>(Screen::height()) * 0.45f));
  co_await Wait::Frames(2);
  // Along the candle from left to right, the blade held at the target radius of each slice.
  const Transform& bt = blankRef->transform();
  const float axis = bt.position().y;
  const float scale = bt.lossyScale().y;
  // Copied by value, so the loop over the slices stays valid across the waits even if the blank is
  // configured again.
  const std::vector<Ring> target = blankRef->targetRing();
  // Start below the first slice, clear of the wax.
  if (!target.empty()) {
    const Vec3 first = bt.TransformPoint(target.front().centerPos);
    co_await StartRoutine(DragTo(blade, Vec3(first.x, axis - 0.75f, 0.0f), friction, 0.06f, 200));
  }
  for (std::size_t i = 0; i < target.size() && blankRef; ++i) {
    const Vec3 c = bt.TransformPoint(target[i].centerPos);
    // The outermost vertex distance in world units becomes the depth below the axis: 0.3 at scale
    // 2 puts the blade 0.6 under it.
    const float r = target[i].heighestDistance * scale;
    // At most 40 steps of 0.02 per slice, then it goes on to the next one whether or not this
    // depth was reached.
    co_await StartRoutine(DragTo(blade, Vec3(c.x, axis - r, 0.0f), friction, 0.02f, 40));
  }
  // Backs the blade away below the last slice before letting go.
  if (!target.empty()) {
    const Vec3 last = bt.TransformPoint(target.back().centerPos);
    co_await StartRoutine(DragTo(blade, Vec3(last.x, axis - 0.8f, 0.0f), friction, 0.04f, 120));
  }
  Up();
  co_await Wait::Seconds(0.4f);
  // Taps again after ten frames while the shaping state lasts, so a tap that came too early is
  // repeated.
  for (int i = 0; i < 300 && m && Current<Drell_ShapingState>(*m) != nullptr; ++i) {
    if (auto ok = hud->ScreenPoint(ShapingHudTarget::ChiselOk)) {
      co_await StartRoutine(Tap(*ok));
      co_await Wait::Frames(10);
    } else {
      co_await Wait::NextFrame();
    }
  }
}

Routine ShapingAutoPlayer::Smooth(DrellGameManager& manager) {
  SetPhase("smoothing");
  Ref<DrellGameManager> m(manager);
  while (m &&
         !(Current<Drell_Smoothness>(*m) != nullptr && Current<Drell_Smoothness>(*m)->ready())) {
    co_await Wait::NextFrame();
  }
  if (!m || !m->torchController || !m->candle || !m->candle->meshModifier) co_return;
  Ref<TorchController> torch = m->torchController;
  Ref<MeshModifier> blank = m->candle->meshModifier;
  ShapingHud* hud = m->hud.get();
  co_await Wait::Seconds(0.7f);
  auto flame = [torch]() -> std::optional<Vec3> {
    if (!torch || !torch->chiselBlade) return std::nullopt;
    return torch->chiselBlade->transform().position();
  };
  auto factor = [torch]() {
    if (!torch) return 1.0f;
    return 1.0f - std::clamp(torch->frictionSpeedCalculator.targetValue * torch->frictionMultiplier,
                             0.0f, 1.0f);
  };
  // Warm the very end of the candle, where the wax is never pulled down, just enough for the
  // torch to count as used.
  const Transform& bt = blank->transform();
  const float axis = bt.position().y;
  // The blank is read only up to the next wait; the drags below use the copied numbers.
  const std::vector<Ring>& rings = blank->lathe().rings();
  const Vec3 endX =
      rings.empty() ? Vec3(-1.45f, 0.0f, 0.0f) : bt.TransformPoint(rings.front().centerPos);
  // An empty lathe falls back to fixed numbers, so there is still a goal to drag to.
  const float radius = rings.empty() ? 0.3f : rings.front().Radius() * bt.lossyScale().y;
  Down(Vec2(ScreenCentre().x, static_cast<float>(Screen::height()) * 0.45f));
  co_await Wait::Frames(2);
  // Three moves: near the wax, slowly up to it, then well away. With the axis at 1 and a radius of
  // 0.4 the flame goes to heights 0.3, 0.54 and 0.
  co_await StartRoutine(
      DragTo(flame, Vec3(endX.x + 0.02f, axis - radius - 0.3f, 0.0f), factor, 0.05f, 200));
  co_await StartRoutine(
      DragTo(flame, Vec3(endX.x + 0.02f, axis - radius - 0.06f, 0.0f), factor, 0.01f, 120));
  co_await Wait::Frames(5);
  co_await StartRoutine(
      DragTo(flame, Vec3(endX.x + 0.02f, axis - radius - 0.6f, 0.0f), factor, 0.05f, 120));
  Up();
  for (int i = 0; i < 300 && m && Current<Drell_Smoothness>(*m) != nullptr; ++i) {
    if (auto ok =
            hud != nullptr ? hud->ScreenPoint(ShapingHudTarget::SmoothnessOk) : std::nullopt) {
      co_await StartRoutine(Tap(*ok));
      co_await Wait::Frames(10);
    } else {
      co_await Wait::NextFrame();
    }
  }
}

Routine ShapingAutoPlayer::Light(DrellGameManager& manager) {
  SetPhase("lighting");
  Ref<DrellGameManager> m(manager);
  while (m && !(Current<Drell_FireCandleState>(*m) != nullptr &&
                Current<Drell_FireCandleState>(*m)->barShown())) {
    co_await Wait::NextFrame();
  }
  if (!m) co_return;
  ShapingHud* hud = m->hud.get();
  co_await Wait::Seconds(0.5f);
  // The count of finished levels picks the lighter: 0, 1, 2, then 0 again.
  if (auto p = hud != nullptr ? hud->ScreenPoint(ShapingHudTarget::Lighter, played_ % 3)
                              : std::nullopt) {
    co_await StartRoutine(Tap(*p));
  }
  auto* listener = FindObjectOfType<LighterSelectionListener>();
  if (listener == nullptr) co_return;
  Ref<LighterSelectionListener> l(*listener);
  // The lighter flies to its pose and lights up.
  for (int i = 0; i < 120 && l && !(l->lighterScript && l->lighterScript->play()); ++i)
    co_await Wait::NextFrame();
  if (!l || !l->lighterScript) co_return;
  // Read after the wait, because picking a lighter replaces the listener's lighterScript.
  Ref<LighterScript> lighter = l->lighterScript;
  auto flame = [lighter]() -> std::optional<Vec3> {
    if (!lighter || !lighter->firePos) return std::nullopt;
    return lighter->firePos->transform().position();
  };
  GameObject* fire = nullptr;
  // With several tagged objects the last one found is used.
  for (GameObject* go : FindGameObjectsWithTag("SetFirePoint")) fire = go;
  if (fire == nullptr) co_return;
  const Vec3 goal = fire->transform().position();
  Down(Vec2(ScreenCentre().x, static_cast<float>(Screen::height()) * 0.45f));
  co_await Wait::Frames(2);
  // A drag can run out of frames short of the wick, so up to four are tried, each followed by a
  // short hold in which the state may change.
  for (int attempt = 0; attempt < 4 && m && Current<Drell_FireCandleState>(*m) != nullptr;
       ++attempt) {
    co_await StartRoutine(DragTo(
        flame, Vec3(goal.x, goal.y, 0.0f), [] { return 1.0f; }, 0.05f, 150));
    co_await Wait::Frames(10);
  }
  Up();
}

}  // namespace cw
