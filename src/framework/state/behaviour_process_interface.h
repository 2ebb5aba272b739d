#pragma once
// The operations the behaviour processor calls on a state.

namespace cw {

class Qel_StateSystem_BehaviourProcessor;

class Qel_StateSystem_IBehaviourProcess {
 public:
  virtual ~Qel_StateSystem_IBehaviourProcess() = default;
  virtual void InitState() = 0;
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
  virtual void ConnectSignals() = 0;
  virtual void DisconnectSignals() = 0;
  virtual void SetProcessor(Qel_StateSystem_BehaviourProcessor* behaviourProcessor) = 0;
};

}  // namespace cw
