#pragma once
// The automatic player of a wax-mold level. It plays only through injected pointer input, as a
// person with a mouse would: it picks the level's mold, declines the sand offer, holds to press,
// pours each requested colour steering the bottle over wax still to fill until the finish
// button shows and taps it, drags each wick onto its marker, shakes decorations over free spots
// and finishes, confirms the stand, picks a lighter and passes the flame over every fire
// position. It reads the level's state only to decide where to point.

#include <functional>

#include "platform/base/mathf.h"
#include "platform/core/object.h"
#include "waxmold/wax_level_seams.h"

namespace cw {

class PourWaxBase;

// One pointer event of the automatic player.
struct WaxPointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Move;
  Vec2 position{0.0f};
};

class WaxAutoPlayer : public Component {
  CW_COMPONENT(WaxAutoPlayer)
 public:
  WaxAutoPlayer() = default;
  WaxAutoPlayer(const WaxAutoPlayer&) = default;

  // Where its pointer events go; empty: straight into this frame's input queue.
  std::function<void(const WaxPointerEvent&)> output;

  // The phase it is in, for the log and the tests.
  const char* phase() const noexcept { return phase_; }
  bool done() const noexcept { return done_; }

 protected:
  void Start() override;

 private:
  Routine Play();
  Routine Tap(Vec2 point);
  Routine Regrip();
  bool NearEdge() const;
  // Taps the target until `done`; at most `maxTaps` taps when it is above 0.
  Routine TapUntil(WaxHudTarget target, int key, std::function<bool()> done, int maxTaps = 0);
  Routine ChooseMold();
  // Taps on a mold before another one of the bar is taken.
  static constexpr int kTapsPerMold = 3;
  Routine PressMold(PourWaxBase& player);
  Routine Pour(PourWaxBase& player);
  Routine PlaceWicks(PourWaxBase& player);
  Routine Decorate(PourWaxBase& player);
  Routine Light(PourWaxBase& player);
  void SetPhase(const char* phase);
  void Down(Vec2 p);
  void MoveTo(Vec2 p);
  void Up();
  void Emit(WaxPointerEvent::Kind kind, Vec2 p);
  // Moves the pointer so that its hit on a horizontal plane at `planeY` shifts by `delta`.
  void StepOnPlane(Vec3 planePoint, Vec3 normal, Vec3 delta, float maxStep);

  Vec2 pointer_{270.0f, 480.0f};
  bool held_ = false;
  const char* phase_ = "start";
  bool done_ = false;
};

}  // namespace cw
