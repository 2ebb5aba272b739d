#pragma once
// The base of the blowing game's states: they reach the game's manager and its
// character.

#include "framework/state/behaviour_process.h"

namespace cw {

class BlowingGameManager;
class PlayerController;

class BlowingGame_BaseState : public qel::state::BehaviourProcess {
 public:
  void InitState() override;
  virtual void OnBlowStarted() {}
  virtual void OnBlowEnded() {}

  BlowingGameManager* blowingGameManager() const;
  PlayerController* playerController() const;

 protected:
  BlowingGame_BaseState() = default;
  BlowingGame_BaseState(const BlowingGame_BaseState&) = default;
};

}  // namespace cw
