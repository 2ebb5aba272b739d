#pragma once
// The base of every bonus game's manager: a behaviour processor that knows the
// coordinator that started it and connects the scene's reward screen to the way
// back to the regular game.

#include "framework/state/behaviour_processor.h"
#include "platform/core/ref.h"

namespace cw {

class RVGamesCreator;
class RVEndLevelScreen;

class RVGameManagerBase : public qel::state::BehaviourProcessor {
 public:
  // The coordinator that started this game (empty when the scene was opened on its own).
  Ref<cw::RVGamesCreator> RVGamesCreator;

  // Connects the reward screen; false when the game had started already (it starts once).
  // Derived managers call this first and start their game only when it returned true.
  virtual bool StartRVGame();
  void EndRVGame();
  void EndRVLose();
  virtual void SubscribeEvents() {}
  virtual void UnsubscribeEvents() {}

  // The game is won: the coordinator reports it and brings up the reward screen; a scene
  // opened on its own brings the reward screen up itself.
  void Won();
  // Back to the regular game (or, for a scene opened on its own, the scene again).
  void ReturnToRegularGame();

  bool started() const noexcept { return started_; }
  RVEndLevelScreen* rewardScreen() const { return rewardScreen_.get(); }

 protected:
  RVGameManagerBase() = default;
  RVGameManagerBase(const RVGameManagerBase&) = default;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool started_ = false;
  bool returning_ = false;
  Ref<RVEndLevelScreen> rewardScreen_;
};

}  // namespace cw
