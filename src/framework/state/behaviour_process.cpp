/*
 * Holds the link back to the processor and ties signal disconnection to disabling.
 */
#include "framework/state/behaviour_process.h"

#include "framework/state/behaviour_processor.h"

namespace cw::qel::state {

void BehaviourProcess::SetProcessor(qel::state::BehaviourProcessor* behaviourProcessor) {
  behaviourProcessor_ = Ref<qel::state::BehaviourProcessor>(behaviourProcessor);
}

qel::state::BehaviourProcessor* BehaviourProcess::BehaviourProcessor() const {
  return behaviourProcessor_.get();
}

// May run besides the processor's own DisconnectSignals call, so overrides must tolerate repeats.
void BehaviourProcess::OnDisable() {
  DisconnectSignals();
}

}  // namespace cw::qel::state
