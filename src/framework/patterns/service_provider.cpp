/*
 * Takes a snapshot of the scenes' services when the provider is constructed and answers look-ups
 * from it. A service that appears later is not found until Initialize builds a new snapshot.
 */
#include "framework/patterns/service_provider.h"

#include <stdexcept>

namespace cw {

std::unique_ptr<ServiceProvider>& ServiceProvider::InstanceSlot() {
  static std::unique_ptr<ServiceProvider> instance;
  return instance;
}

ServiceProvider::ServiceProvider() {
  for (Service* service : FindObjectsOfType<Service>()) {
    std::string name = service->GetServiceName();
    if (services_.find(name) != services_.end()) {
      throw std::runtime_error("ServiceProvider: a service named " + name + " is registered twice");
    }
    services_.emplace(std::move(name), Ref<Service>(service));
  }
}

ServiceProvider& ServiceProvider::Singleton() {
  auto& slot = InstanceSlot();
  // If the constructor throws, reset is never reached and the slot stays empty, so the next call
  // searches the scenes again.
  if (!slot) slot.reset(new ServiceProvider());
  return *slot;
}

ServiceProvider& ServiceProvider::Initialize() {
  // Destroys the old provider first, so references obtained earlier from Singleton() are invalid
  // after this.
  InstanceSlot().reset();
  return Singleton();
}

Service* ServiceProvider::Find(std::string_view name) const {
  auto it = services_.find(name);
  if (it == services_.end()) {
    throw std::out_of_range("ServiceProvider: no service named " + std::string(name));
  }
  return it->second.get();
}

}  // namespace cw
