/*
 * Plays the wax level by itself with one simulated finger. Each step is a coroutine that waits for
 * a control or tool to be ready, presses, steers, and lifts the finger again. Steering is a
 * feedback loop: every frame it measures how far the tool is from its goal and shifts the finger
 * by a limited part of that, because tools follow the finger's movement and not its place. All
 * steps share pointer_ and held_, so a step has to release the finger before the next control is
 * tapped.
 */
#include "waxmold/pour_wax_auto_player.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/fx/effects.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "waxmold/bottle_wax_script.h"
#include "waxmold/lighter_script.h"
#include "waxmold/mesh_deformer_to_object.h"
#include "waxmold/plane_drag.h"
#include "waxmold/pour_wax_base.h"
#include "waxmold/sand_decoration_manager.h"
#include "waxmold/sand_game_decoration.h"
#include "waxmold/wax_level_seams.h"
#include "waxmold/wick_script.h"

namespace cw {
namespace {

// Shortens a vector to `max` and keeps its direction: (60, 80) with a limit of 30 becomes (18,
// 24). Shorter vectors pass unchanged.
Vec2 Clamp(Vec2 v, float max) {
  const float l = glm::length(v);
  return l > max && l > 0.0f ? v / l * max : v;
}

// The place where each grip begins: on a 1080 x 1920 screen it is (540, 1190.4), far enough from
// the borders to leave room for a long drag.
Vec2 FreeSpot() {
  return {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.62f};
}

// A world point of wax still to fill, or nothing when every cavity is full.
std::optional<Vec3> UnfilledPoint(PourWaxBase& player) {
  // Finished cavities ignore further wax, and a cavity without vertices offers nothing to aim at,
  // so both are left out.
  std::vector<MeshDeformerToObject*> open;
  for (MeshDeformerToObject* c : player.MeshDeformersToObjects()) {
    if (!c->finished() && c->vertexCount() > 0) open.push_back(c);
  }
  if (open.empty()) return std::nullopt;
  // Least filled cavity first.
  std::sort(open.begin(), open.end(),
            [](auto* a, auto* b) { return a->FillValue() < b->FillValue(); });
  MeshDeformerToObject* c = open.front();
  const auto& now = c->vertices();
  const auto& home = c->StartVertices();
  const float snap = c->AutoCompleteDistance;
  // Samples vertices at random instead of scanning them, which spreads the pour over the cavity.
  // The number of tries is bounded because nearly all vertices may already be home.
  for (int tries = 0; tries < 200; ++tries) {
    const std::size_t i = static_cast<std::size_t>(Random::Range(0, static_cast<int>(now.size())));
    if (glm::length(home[i] - now[i]) < snap) continue;
    // Aim where the stream lands on this cavity near that vertex (its edge may overhang a gap).
    const Vec3 p = c->transform().TransformPoint(home[i]);
    // Tries the vertex itself first, then eight directions 45 degrees apart at 0.15 and at 0.3, so
    // at most 17 rays per vertex. A ray counts only if the first thing it meets from above is this
    // cavity.
    for (float reach : {0.0f, 0.15f, 0.3f}) {
      for (int k = 0; k < (reach > 0.0f ? 8 : 1); ++k) {
        const float a = static_cast<float>(k) * 0.785398f;
        const Vec3 q = p + Vec3(std::cos(a), 0.0f, std::sin(a)) * reach;
        RaycastHit hit;
        if (Physics::Raycast(Vec3(q.x, q.y + 20.0f, q.z), Vec3(0, -1, 0), hit) && hit.collider &&
            hit.collider->GetComponent<MeshDeformerToObject>() == c) {
          return q;
        }
      }
    }
  }
  // Reached when the sampling finds no usable vertex, for example when all have snapped but the
  // cavity has not ended. Aiming at its origin keeps the wax flowing, and one more hit may be what
  // ends it.
  return c->transform().position();
}

}  // namespace

void PourWaxAutoPlayer::Start() {
  StartRoutine(Play());
}

void PourWaxAutoPlayer::SetPhase(const char* phase) {
  phase_ = phase;
  Debug::LogDebug(std::string("Wax autoplay: ") + phase + " at " + std::to_string(Time::time()) +
                  " s");
}

// A set `output` receives the events in place of the input system, not in addition to it.
// Otherwise a press is preceded by a move, so the pointer is already at its place when the button
// goes down.
void PourWaxAutoPlayer::Emit(WaxPointerEvent::Kind kind, Vec2 p) {
  if (output) {
    output(WaxPointerEvent{kind, p});
    return;
  }
  switch (kind) {
    case WaxPointerEvent::Kind::Down:
      InputInjector::PointerMove(p);
      InputInjector::PointerDown(0, p);
      break;
    case WaxPointerEvent::Kind::Move:
      InputInjector::PointerMove(p);
      break;
    case WaxPointerEvent::Kind::Up:
      InputInjector::PointerUp(0, p);
      break;
  }
}

void PourWaxAutoPlayer::Down(Vec2 p) {
  pointer_ = p;
  Emit(WaxPointerEvent::Kind::Down, p);
  held_ = true;
}

// Keeps the finger 2 pixels inside the screen. That is well within the 40 pixel border of
// NearEdge, so a finger pushed against the side is noticed and regripped.
void PourWaxAutoPlayer::MoveTo(Vec2 p) {
  p.x = std::clamp(p.x, 2.0f, static_cast<float>(Screen::width()) - 2.0f);
  p.y = std::clamp(p.y, 2.0f, static_cast<float>(Screen::height()) - 2.0f);
  pointer_ = p;
  Emit(WaxPointerEvent::Kind::Move, p);
}

void PourWaxAutoPlayer::Up() {
  // Does nothing when no finger is down, so steps may call it at their end without tracking how
  // they got there.
  if (held_) Emit(WaxPointerEvent::Kind::Up, pointer_);
  held_ = false;
}

// Moves the finger so that its hit on the plane shifts by `delta` in world units, cut to maxStep:
// a delta 0.4 long with a limit of 0.15 keeps its direction and shrinks to 0.15. Without a camera
// or a hit the finger stays where it is.
void PourWaxAutoPlayer::StepOnPlane(Vec3 planePoint, Vec3 normal, Vec3 delta, float maxStep) {
  Camera* cam = Camera::main();
  if (cam == nullptr) return;
  const std::optional<Vec3> hit = PlaneDrag::PointerOnPlane(planePoint, normal);
  if (!hit) return;
  const float l = glm::length(delta);
  if (l > maxStep) delta = delta / l * maxStep;
  const Vec3 screen = cam->WorldToScreenPoint(*hit + delta);
  // Correct for the raised ray origin by moving by the screen difference.
  const Vec3 now = cam->WorldToScreenPoint(*hit);
  MoveTo(pointer_ + Vec2(screen.x - now.x, screen.y - now.y));
}

bool PourWaxAutoPlayer::NearEdge() const {
  const float margin = 40.0f;
  return pointer_.x < margin || pointer_.y < margin ||
         pointer_.x > static_cast<float>(Screen::width()) - margin ||
         pointer_.y > static_cast<float>(Screen::height()) - margin;
}

Routine PourWaxAutoPlayer::Regrip() {
  // Lift the finger and put it down again in the middle: the tools follow the finger's
  // movement, not its place.
  Up();
  // Release and press fall in different frames, so the tool sees one drag end and another begin.
  // The first frame of a new drag moves nothing, so the jump to the middle does not drag the tool
  // along.
  co_await Wait::Frames(2);
  Down(FreeSpot());
  co_await Wait::Frames(2);
}

Routine PourWaxAutoPlayer::Tap(Vec2 point) {
  Down(point);
  co_await Wait::NextFrame();
  Up();
  co_await Wait::NextFrame();
}

// Runs until `done` holds or maxTaps is used up; zero or less means no limit. Only real taps
// count, so waiting for a control that is not shown goes on for as long as `done` is false.
Routine PourWaxAutoPlayer::TapUntil(WaxHudTarget target, int key, std::function<bool()> done,
                                    int maxTaps) {
  // A control pops in with a short scale animation: let it settle, then tap it; tap again
  // while whatever it should start has not started.
  int taps = 0;
  while (!done() && (maxTaps <= 0 || taps < maxTaps)) {
    if (LevelHud().ScreenPoint(target, key)) {
      co_await Wait::Frames(12);
      // Asks for the position again, because the control may have moved or gone during the 12
      // frames.
      if (std::optional<Vec2> p = LevelHud().ScreenPoint(target, key)) {
        ++taps;
        co_await StartRoutine(Tap(*p));
        // Gives the tap up to 20 frames to take effect before another one, so a slow reaction is
        // not answered with a second tap.
        for (int i = 0; i < 20 && !done(); ++i) co_await Wait::NextFrame();
        continue;
      }
    }
    co_await Wait::NextFrame();
  }
}

// One steering step, comparing the landing point of the wax with the gap on screen. Every path
// waits at least one frame, which the loops in Pour rely on to let the game advance.
Routine PourWaxAutoPlayer::SteerPour(BottleWaxScript& bottle, Vec3 gap) {
  Camera* cam = Camera::main();
  if (cam == nullptr) {
    co_await Wait::NextFrame();
    co_return;
  }
  const Vec3 landingScreen = cam->WorldToScreenPoint(bottle.landingPoint());
  const Vec3 gapScreen = cam->WorldToScreenPoint(gap);
  const Vec2 landing(landingScreen.x, landingScreen.y);
  const Vec2 want = Vec2(gapScreen.x, gapScreen.y) - landing;
  // The wax did not follow the finger for a while (the bottle is held back): lift and regrip.
  const bool fingerMoving = glm::length(want) > 12.0f;
  // Counts successive steps in which the goal is over 12 pixels away but the landing point moved
  // by less than 0.5. The ninth such step in a row leads to a regrip; a single step with movement
  // starts the count again.
  stuckFrames_ = fingerMoving && glm::length(landing - lastLanding_) < 0.5f ? stuckFrames_ + 1 : 0;
  lastLanding_ = landing;
  if (NearEdge() || stuckFrames_ > 8) {
    stuckFrames_ = 0;
    co_await StartRoutine(Regrip());
    ++pourDrags_;
    co_return;
  }
  // About 900 pixels a second at 30 frames a second, as a finger sliding over a phone.
  MoveTo(pointer_ + Clamp(want, 30.0f));
  co_await Wait::NextFrame();
}

Routine PourWaxAutoPlayer::Pour(PourWaxBase& player) {
  while (!player.bottleWax || !player.bottleWax->gameObject().activeInHierarchy()) {
    co_await Wait::NextFrame();
  }
  // Falls back from the requested colours to the catalogue and then to one default colour, so the
  // list is never empty and the division by k below is valid.
  std::vector<WaxColor> colors = LevelSession().RequestedColors();
  if (colors.empty()) colors = LevelSession().ColorCatalogue();
  if (colors.empty()) colors.push_back(WaxColor{});
  BottleWaxScript& bottle = *player.bottleWax;
  const float k = static_cast<float>(colors.size());
  for (std::size_t ci = 0; ci < colors.size(); ++ci) {
    // The predicate outlives single frames, so it holds a Ref and treats a vanished bottle as
    // done; otherwise the tapping would never stop.
    const Ref<BottleWaxScript> b(&bottle);
    const auto chosen = [b] { return !b || b->play(); };
    // The bottle leaves and comes back with the new colour; wait until it has gone.
    while (bottle.play()) {
      if (auto p = LevelHud().ScreenPoint(WaxHudTarget::ColorOption, colors[ci].colorType)) {
        co_await Wait::Frames(12);
        co_await StartRoutine(Tap(*p));
      }
      co_await Wait::NextFrame();
    }
    co_await StartRoutine(TapUntil(WaxHudTarget::ColorOption, colors[ci].colorType, chosen));
    Down(FreeSpot());
    ++pourDrags_;
    // Shares the first 88% of the fill among the colours: with three, the changes come at about
    // 29.3 and 58.7. The last one gets 101, which the fill cannot reach, so it pours until the
    // finish button shows or nothing is left to fill.
    const float until =
        ci + 1 == colors.size() ? 101.0f : (static_cast<float>(ci) + 1.0f) / k * 88.0f;
    std::optional<Vec3> target;
    int aimed = 0;
    while (player.progress() < until && !LevelHud().ScreenPoint(WaxHudTarget::FinishButton, 0)) {
      // Keeps one target for about a dozen steps. A new random point in every frame would make the
      // finger jitter without getting anywhere.
      if (!target || ++aimed > 12) {
        target = UnfilledPoint(player);
        aimed = 0;
      }
      if (!target) break;
      if (!bottle.dragging()) {
        co_await Wait::NextFrame();
        continue;
      }
      co_await StartRoutine(SteerPour(bottle, *target));
    }
    Up();
    co_await Wait::NextFrame();
  }
  while (!LevelHud().ScreenPoint(WaxHudTarget::FinishButton, 0)) {
    // Keep pouring until the fill passes the finish mark.
    if (!held_) {
      Down(FreeSpot());
      ++pourDrags_;
    }
    if (std::optional<Vec3> t = UnfilledPoint(player); t && bottle.dragging()) {
      co_await StartRoutine(SteerPour(bottle, *t));
    } else {
      co_await Wait::NextFrame();
    }
  }
  Up();
  Debug::LogDebug("Wax autoplay: the pour took " + std::to_string(pourDrags_) + " drags");
  co_await Wait::NextFrame();
  const auto allDone = [&player] {
    for (MeshDeformerToObject* c : player.MeshDeformersToObjects()) {
      if (!c->finished()) return false;
    }
    return true;
  };
  co_await StartRoutine(TapUntil(WaxHudTarget::FinishButton, 0, allDone));
}

Routine PourWaxAutoPlayer::PlaceWicks(PourWaxBase& player) {
  for (WickScript* w : player.Wicks()) {
    // The wick can be destroyed during any wait, so each loop checks the Ref again before using
    // it.
    Ref<WickScript> wick(w);
    while (wick && !wick->useDrag() && !wick->placed()) co_await Wait::NextFrame();
    if (!wick) co_return;
    GameObject* marker = wick->Marker();
    Down(FreeSpot());
    int frames = 0;
    // Dragging stops as soon as the wick no longer accepts it, or after 600 rounds. The wait after
    // the release has no such limit and ends only when the wick is placed or gone.
    while (wick && wick->useDrag() && marker != nullptr && ++frames < 600) {
      if (NearEdge()) {
        co_await StartRoutine(Regrip());
        continue;
      }
      const Vec3 to = marker->transform().position() - wick->transform().position();
      StepOnPlane(wick->transform().position(), Vec3(0, 1, 0), Vec3(to.x, 0.0f, to.z), 0.15f);
      co_await Wait::NextFrame();
    }
    Up();
    while (wick && !wick->placed()) co_await Wait::NextFrame();
  }
}

Routine PourWaxAutoPlayer::Decorate(PourWaxBase& player) {
  if (LevelSession().CurrentLevel() <= 0 || !player.decorationScript) co_return;
  SandGameDecoration& tool = *player.decorationScript;
  const int kind = static_cast<int>(DecorationType::Stars);
  const Ref<SandGameDecoration> t(&tool);
  const auto picked = [t] { return !t || t->active() != nullptr; };
  co_await StartRoutine(TapUntil(WaxHudTarget::DecorationOption, kind, picked));
  while (tool.active() == nullptr || tool.active()->inAnimation()) co_await Wait::NextFrame();
  int offered = 0;
  for (MeshDeformerToObject* c : player.MeshDeformersToObjects()) {
    offered += static_cast<int>(c->GetDecorationsPositions().size());
  }
  Down(FreeSpot());
  for (int frame = 0; frame < 600; ++frame) {
    int left = 0;
    MeshDeformerToObject* withSpots = nullptr;
    for (MeshDeformerToObject* c : player.MeshDeformersToObjects()) {
      left += static_cast<int>(c->GetDecorationsPositions().size());
      if (!c->GetDecorationsPositions().empty() && withSpots == nullptr) withSpots = c;
    }
    // Decorating stops once a little over a quarter of the spots are used: of 40 offered, when 12
    // are gone. Without any spots the loop ends in its first round.
    if (withSpots == nullptr || (offered > 0 && offered - left > offered / 4 + 1)) break;
    if (NearEdge()) {
      co_await StartRoutine(Regrip());
      continue;
    }
    // The shaker in hand is the one active now: the bar may swap it (its automatic pick).
    SandDecorationManager* shaker = tool.active();
    if (shaker == nullptr) {
      co_await Wait::NextFrame();
      continue;
    }
    const auto& spots = withSpots->GetDecorationsPositions();
    // Moves on to another spot every 20 frames, so one that cannot be reached does not hold up the
    // rest. The list shrinks while it is used, hence the modulo with its present size, which is
    // not zero here.
    const Vec3 spot = withSpots->transform().TransformPoint(
        spots[static_cast<std::size_t>(frame / 20) % spots.size()].position);
    // Steers the indicator over the spot where there is one, since it may sit away from the
    // shaker's own origin.
    const Vec3 from = shaker->raycastIndicator ? shaker->raycastIndicator->transform().position()
                                               : shaker->transform().position();
    const Vec3 plane =
        tool.StartPos ? tool.StartPos->transform().position() : shaker->transform().position();
    StepOnPlane(plane, Vec3(0, 1, 0), Vec3(spot.x - from.x, 0.0f, spot.z - from.z), 0.1f);
    co_await Wait::NextFrame();
  }
  Up();
  const auto ended = [t] { return !t || !t->playing(); };
  co_await StartRoutine(TapUntil(WaxHudTarget::DecorationFinish, 0, ended));
}

// Takes the Ref by value so that it lives as long as the coroutine. A vanished player counts as
// done, which ends both the wait and the tapping.
Routine PourWaxAutoPlayer::ChooseStand(Ref<PourWaxBase> player) {
  const auto standDone = [player] {
    return !player || player->currentStep() != PourWaxBase::sandStep::ChooseStand;
  };
  while (player && !LevelHud().ScreenPoint(WaxHudTarget::StandOk, 0)) co_await Wait::NextFrame();
  co_await StartRoutine(TapUntil(WaxHudTarget::StandOk, 0, standDone));
}

Routine PourWaxAutoPlayer::Light(PourWaxBase& player) {
  const Ref<PourWaxBase> p(&player);
  const auto lit = [p] { return !p || (p->lighterScript && p->lighterScript->play()); };
  // Tapping ends when the option disappears, not when the lighter is ready. The lighter needs
  // longer, and waiting for it in TapUntil could tap the option again in the meantime.
  const auto chosen = [] { return !LevelHud().ScreenPoint(WaxHudTarget::LighterOption, 0); };
  while (!LevelHud().ScreenPoint(WaxHudTarget::LighterOption, 0)) co_await Wait::NextFrame();
  co_await StartRoutine(TapUntil(WaxHudTarget::LighterOption, 0, chosen));
  while (!lit()) co_await Wait::NextFrame();
  Ref<LighterScript> lighter = player.lighterScript;
  Down(FreeSpot());
  co_await Wait::NextFrame();
  for (int frame = 0; frame < 1800 && lighter && lighter->play(); ++frame) {
    Camera* cam = Camera::main();
    Collider* target = nullptr;
    // Searches afresh each frame for the first enabled collider with the tag. Once a position is
    // disabled or loses its tag, the next one becomes the goal, and with none left the loop ends.
    for (MeshDeformerToObject* c : player.MeshDeformersToObjects()) {
      if (!c->FirePosHolder) continue;
      for (Collider* f : c->FirePosHolder->GetComponentsInChildren<Collider>()) {
        if (f->enabled() && f->gameObject().CompareTag("SetFirePoint")) {
          target = f;
          break;
        }
      }
      if (target != nullptr) break;
    }
    if (target == nullptr || cam == nullptr || !lighter->firePos) break;
    if (NearEdge()) {
      co_await StartRoutine(Regrip());
      continue;
    }
    const Vec3 want = cam->WorldToScreenPoint(target->transform().position());
    const Vec3 have = cam->WorldToScreenPoint(lighter->firePos->transform().position());
    // Works purely in screen space: the finger moves by the gap between flame point and target, at
    // most 18 pixels a frame. Depth and the offset between finger and flame need no handling, as
    // the gap is measured again each time.
    MoveTo(pointer_ + Clamp(Vec2(want.x - have.x, want.y - have.y), 18.0f));
    co_await Wait::NextFrame();
  }
  Up();
}

}  // namespace cw
