#pragma once
// A state machine that runs one state at a time. Each state is a component
// built on its own child object when the machine enters it and destroyed when it
// leaves it.
//
// SetBehaviour runs the change as a routine on the processor: the current state
// is exited (OnExit, DisconnectSignals, its object destroyed); after `delay`
// seconds of game time (at once for 0) the new state's object is built under the
// processor and the new state gets SetProcessor, InitState, OnEnter and
// ConnectSignals, in that order. Disabling the processor exits and destroys the
// current state.
//
// A change requested while a delayed change is still waiting does not cancel
// it: both complete and the later-built state is left current.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "framework/state/behaviour_process.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace cw::qel::state {

class BehaviourProcessor : public Component {
  CW_COMPONENT(BehaviourProcessor, "Qel_StateSystem_BehaviourProcessor")

 public:
  BehaviourProcessor() = default;

  // The current state, or nullptr.
  BehaviourProcess* CurrentBehaviour() const { return currentBehaviour_.get(); }

  template <class T>
  requires std::is_base_of_v<BehaviourProcess, T>
  void SetBehaviour(float delay = 0.0f) {
    StartChange(std::string(T::kClassName), std::make_unique<T>(), delay);
  }
  // A state class registered by name (CW_REGISTER_COMPONENT). A name that is not
  // registered, or not a state class, is logged and changes nothing.
  void SetBehaviour(std::string_view className, float delay = 0.0f);
  // A registered state class by type.
  void SetBehaviour(std::type_index type, float delay = 0.0f);

 protected:
  BehaviourProcessor(const BehaviourProcessor&) = default;

  // Exits and destroys the current state. Derived classes that override it call the base.
  void OnDisable() override;

 private:
  void StartChange(std::string className, std::unique_ptr<BehaviourProcess> state, float delay);
  Routine ChangeBehaviour(std::string className, std::unique_ptr<BehaviourProcess> state,
                          float delay);
  void ExitCurrent();

  Ref<BehaviourProcess> currentBehaviour_;
};

}  // namespace cw::qel::state
