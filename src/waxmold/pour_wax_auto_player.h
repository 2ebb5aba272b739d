#pragma once
// The hands of the automatic players of the poured-wax levels. They play only through injected
// pointer input, as a person with a mouse would: pour each requested colour steering the bottle
// over wax still to fill until the finish button shows and tap it, drag each wick onto its
// marker, shake decorations over free spots and finish, pick a lighter and pass the flame over
// every fire position. They read the level's state only to decide where to point. Each level
// kind plays its own whole level (Play) from these steps.

#include <functional>

#include "platform/base/mathf.h"
#include "platform/core/object.h"
#include "waxmold/wax_level_seams.h"

namespace cw {

class BottleWaxScript;

class PourWaxBase;

// One pointer event of the automatic player.
struct WaxPointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Move;
  Vec2 position{0.0f};
};

class PourWaxAutoPlayer : public Component {
 public:
  PourWaxAutoPlayer() = default;
  PourWaxAutoPlayer(const PourWaxAutoPlayer&) = default;

  // Where its pointer events go; empty: straight into this frame's input queue.
  std::function<void(const WaxPointerEvent&)> output;

  // The phase it is in, for the log and the tests.
  const char* phase() const noexcept { return phase_; }
  bool done() const noexcept { return done_; }

 protected:
  void Start() override;

  // The whole level.
  virtual Routine Play() = 0;
  Routine Tap(Vec2 point);
  Routine Regrip();
  bool NearEdge() const;
  // Taps the target until `done`; at most `maxTaps` taps when it is above 0.
  Routine TapUntil(WaxHudTarget target, int key, std::function<bool()> done, int maxTaps = 0);
  Routine Pour(PourWaxBase& player);
  Routine PlaceWicks(PourWaxBase& player);
  Routine Decorate(PourWaxBase& player);
  // Taps the stand bar's OK once it shows, until the level leaves its stand step.
  Routine ChooseStand(Ref<PourWaxBase> player);
  Routine Light(PourWaxBase& player);
  void SetPhase(const char* phase);
  void Down(Vec2 p);
  void MoveTo(Vec2 p);
  void Up();
  void Emit(WaxPointerEvent::Kind kind, Vec2 p);
  // Moves the pointer so that its hit on a horizontal plane at `planeY` shifts by `delta`.
  void StepOnPlane(Vec3 planePoint, Vec3 normal, Vec3 delta, float maxStep);
  // One frame of a player's hand on the bottle: it looks at where the wax lands and at the
  // gap to fill, and moves the finger by what lies between them (no faster than a hand).
  // A finger at the edge of the screen, or one that moves while the wax stays put, is
  // lifted and put down again (a new drag).
  Routine SteerPour(BottleWaxScript& bottle, Vec3 gap);
  void Finish() { done_ = true; }
  Vec2 pointer() const noexcept { return pointer_; }
  bool held() const noexcept { return held_; }

 private:
  Vec2 pointer_{270.0f, 480.0f};
  bool held_ = false;
  const char* phase_ = "start";
  bool done_ = false;
  int pourDrags_ = 0;    // presses during the pour step
  int stuckFrames_ = 0;  // frames the finger moved and the landing point did not
  Vec2 lastLanding_{0.0f};
};

}  // namespace cw
