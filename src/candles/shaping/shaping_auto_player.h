#pragma once
// The automatic player of the shaping game. It plays through injected pointer input only, as a
// person with a mouse would: it taps pots until the candle has its layers, picks the spike
// chisel and drags it along the candle, holding the blade at the target's radius at each
// slice, taps OK, brushes the torch against the end of the candle, taps OK, picks a lighter
// and passes its flame over the wick. It reads the scene only to decide where to point.

#include <functional>
#include <optional>

#include "platform/base/mathf.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace cw {

class ChiselController;
class DrellGameManager;
class GameObject;

class ShapingAutoPlayer : public Component {
  CW_COMPONENT(ShapingAutoPlayer)
 public:
  ShapingAutoPlayer() = default;
  ShapingAutoPlayer(const ShapingAutoPlayer&) = default;

  // Levels to play before stopping (NEXT is tapped in between when the end card offers it).
  int levels = 1;
  // Where the pointer events go; empty: straight into this frame's input queue.
  std::function<void(int kind, Vec2 position)> output;  // kind: 0 down, 1 move, 2 up

  const char* phase() const noexcept { return phase_; }
  bool done() const noexcept { return done_; }
  int levelsPlayed() const noexcept { return played_; }
  // The accuracy of each finished level (0..1, the carving match).
  const std::vector<float>& accuracies() const noexcept { return accuracies_; }

 protected:
  void Start() override;

 private:
  Routine Play();
  Routine Level(DrellGameManager& manager);
  Routine Dip(DrellGameManager& manager);
  Routine Carve(DrellGameManager& manager);
  Routine Smooth(DrellGameManager& manager);
  Routine Light(DrellGameManager& manager);
  Routine Tap(Vec2 p);
  // Drags so that `moved` (a point carried by the drag) reaches `goal` on the plane through
  // it facing the camera, `factor` of the pointer's movement reaching it; gives up after
  // `maxFrames`.
  Routine DragTo(std::function<std::optional<Vec3>()> moved, Vec3 goal,
                 std::function<float()> factor, float maxStep, int maxFrames);
  void Emit(int kind, Vec2 p);
  void Down(Vec2 p);
  void MoveTo(Vec2 p);
  void Up();
  void SetPhase(const char* phase);

  Vec2 pointer_{270.0f, 480.0f};
  bool held_ = false;
  const char* phase_ = "start";
  bool done_ = false;
  int played_ = 0;
  std::vector<float> accuracies_;
};

}  // namespace cw
