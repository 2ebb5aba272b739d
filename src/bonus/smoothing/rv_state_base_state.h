#pragma once
// The base of the smoothing game's states: they reach the game's manager.

#include "framework/state/behaviour_process.h"

namespace cw {

class RV_SmoothingGameManager;

class RVState_BaseState : public qel::state::BehaviourProcess {
 public:
  void InitState() override;
  RV_SmoothingGameManager* gameManager() const;

 protected:
  RVState_BaseState() = default;
  RVState_BaseState(const RVState_BaseState&) = default;
};

}  // namespace cw
