#pragma once
// Base of every state run by a behaviour processor. A state is a component on
// its own object under the processor; it is built fresh on every visit, so it
// keeps no data between visits. Set-up goes in InitState / OnEnter,
// subscriptions in ConnectSignals (undone in DisconnectSignals).

#include "framework/state/behaviour_process_interface.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw::qel::state {

class BehaviourProcess : public Component, public IBehaviourProcess {
 public:
  void SetProcessor(qel::state::BehaviourProcessor* behaviourProcessor) override;
  void InitState() override {}
  void OnEnter() override {}
  void OnExit() override {}
  void ConnectSignals() override {}
  void DisconnectSignals() override {}

  // The processor that owns this state (nullptr before it was set, or once the
  // processor is gone).
  qel::state::BehaviourProcessor* BehaviourProcessor() const;

 protected:
  BehaviourProcess() = default;
  BehaviourProcess(const BehaviourProcess&) = default;

  // Disconnects the state's signals. Derived classes that override it call the base.
  void OnDisable() override;

 private:
  Ref<qel::state::BehaviourProcessor> behaviourProcessor_;
};

}  // namespace cw::qel::state
