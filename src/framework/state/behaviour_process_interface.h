#pragma once
// The operations the behaviour processor calls on a state.

namespace cw::qel::state {

class BehaviourProcessor;

class IBehaviourProcess {
 public:
  virtual ~IBehaviourProcess() = default;
  virtual void InitState() = 0;
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
  virtual void ConnectSignals() = 0;
  virtual void DisconnectSignals() = 0;
  virtual void SetProcessor(BehaviourProcessor* behaviourProcessor) = 0;
};

}  // namespace cw::qel::state
