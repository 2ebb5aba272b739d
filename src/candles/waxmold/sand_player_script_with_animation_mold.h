#pragma once
// A sand-mold level whose mold is animated instead of moved: holding plays the mold's press
// animation down into the sand, then `timer` seconds of holding deepen the imprint to 100;
// releasing plays the animation back and keeps the time already pressed. When the imprint is
// complete the wax camera takes over, the animation plays back and the mold is lifted away.

#include <functional>

#include "candles/waxmold/sand_player_script.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace cw {

class Animator;

class SandPlayerScriptWithAnimationMold : public SandPlayerScript {
  CW_COMPONENT(SandPlayerScriptWithAnimationMold)
 public:
  // The press animation's length, and the seconds one normalised unit of it takes.
  float sandAnimationTime = 1.0f;
  float endAnimationTime = 1.0f;
  // Seconds of pressing still needed once the mold is down.
  float timer = 2.0f;
  Ref<GameObject> waxCamPos;

  Animator* moldAnimationControl() const { return moldAnimationControl_.get(); }

 protected:
  void SetTheMoldToStartPos() override;
  void CreateMoldFunc() override;
  void MoveToSand() override;

 private:
  Routine CreateRoutine();
  Routine ReturnRoutine(std::function<void()> then);
  Routine ImprintRoutine();
  float NormalizedTime() const;
  void StopRoutines(bool imprintToo);
  void Finish();

  Ref<Animator> moldAnimationControl_;
  RoutineHandle create_;
  RoutineHandle return_;
  RoutineHandle imprint_;
  bool finished_ = false;
};

}  // namespace cw
