#pragma once
// Base of every state run by a behaviour processor. A state is a component on
// its own object under the processor; it is built fresh on every visit, so it
// keeps no data between visits. Set-up goes in InitState / OnEnter,
// subscriptions in ConnectSignals (undone in DisconnectSignals).

#include "framework/state/behaviour_process_interface.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class Qel_StateSystem_BehaviourProcess : public Component,
                                         public Qel_StateSystem_IBehaviourProcess {
 public:
  void SetProcessor(Qel_StateSystem_BehaviourProcessor* behaviourProcessor) override;
  void InitState() override {}
  void OnEnter() override {}
  void OnExit() override {}
  void ConnectSignals() override {}
  void DisconnectSignals() override {}

  // The processor that owns this state (nullptr before it was set, or once the
  // processor is gone).
  Qel_StateSystem_BehaviourProcessor* BehaviourProcessor() const;

 protected:
  Qel_StateSystem_BehaviourProcess() = default;
  Qel_StateSystem_BehaviourProcess(const Qel_StateSystem_BehaviourProcess&) = default;

  // Disconnects the state's signals. Derived classes that override it call the base.
  void OnDisable() override;

 private:
  Ref<Qel_StateSystem_BehaviourProcessor> behaviourProcessor_;
};

}  // namespace cw
