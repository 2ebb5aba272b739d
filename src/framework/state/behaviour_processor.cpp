#include "framework/state/behaviour_processor.h"

#include "platform/base/log.h"
#include "platform/base/mathf.h"
#include "platform/core/transform.h"

namespace cw::qel::state {

CW_REGISTER_COMPONENT(BehaviourProcessor);

namespace {
// Delays at or below this start the new state in the same frame.
constexpr float kMinimumDelay = 0.0001f;
}  // namespace

void BehaviourProcessor::SetBehaviour(std::string_view className, float delay) {
  std::unique_ptr<Component> created = ComponentRegistry::Create(className);
  auto* state = dynamic_cast<BehaviourProcess*>(created.get());
  if (state == nullptr) {
    Debug::LogError(
        "No behaviour state class is registered under the name " + std::string(className), this);
    return;
  }
  created.release();
  StartChange(std::string(className), std::unique_ptr<BehaviourProcess>(state), delay);
}

void BehaviourProcessor::SetBehaviour(std::type_index type, float delay) {
  const std::string_view name = ComponentRegistry::NameOf(type);
  if (name.empty()) {
    Debug::LogError(std::string("Behaviour state class is not registered: ") + type.name(), this);
    return;
  }
  SetBehaviour(name, delay);
}

void BehaviourProcessor::StartChange(std::string className, std::unique_ptr<BehaviourProcess> state,
                                     float delay) {
  StartRoutine(ChangeBehaviour(std::move(className), std::move(state), delay));
}

Routine BehaviourProcessor::ChangeBehaviour(std::string className,
                                            std::unique_ptr<BehaviourProcess> state, float delay) {
  ExitCurrent();
  if (delay > kMinimumDelay) co_await Wait::Seconds(delay);

  GameObject& object = GameObject::Create(std::move(className), &transform());
  object.transform().SetLocalPosition(Vec3(0.0f));
  object.transform().SetLocalRotation(glm::identity<Quat>());
  auto& added = static_cast<BehaviourProcess&>(object.AddComponentInstance(std::move(state)));

  currentBehaviour_ = Ref<BehaviourProcess>(added);
  // A state may move on from inside its own hooks; once it is no longer current
  // the remaining hooks are not called on it (its signals would never be
  // disconnected again).
  auto stillCurrent = [this, &added] { return currentBehaviour_.get() == &added; };
  added.SetProcessor(this);
  if (!stillCurrent()) co_return;
  added.InitState();
  if (!stillCurrent()) co_return;
  added.OnEnter();
  if (!stillCurrent()) co_return;
  added.ConnectSignals();
}

void BehaviourProcessor::ExitCurrent() {
  BehaviourProcess* current = currentBehaviour_.get();
  if (current == nullptr) return;
  // Cleared first, so that a change requested from OnExit does not exit it twice.
  currentBehaviour_.reset();
  current->OnExit();
  current->DisconnectSignals();
  Destroy(&current->gameObject());
}

void BehaviourProcessor::OnDisable() {
  ExitCurrent();
}

}  // namespace cw::qel::state
