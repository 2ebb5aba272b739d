#include "framework/state/behaviour_process.h"

#include "framework/state/behaviour_processor.h"

namespace cw {

void Qel_StateSystem_BehaviourProcess::SetProcessor(
    Qel_StateSystem_BehaviourProcessor* behaviourProcessor) {
  behaviourProcessor_ = Ref<Qel_StateSystem_BehaviourProcessor>(behaviourProcessor);
}

Qel_StateSystem_BehaviourProcessor* Qel_StateSystem_BehaviourProcess::BehaviourProcessor() const {
  return behaviourProcessor_.get();
}

void Qel_StateSystem_BehaviourProcess::OnDisable() {
  DisconnectSignals();
}

}  // namespace cw
