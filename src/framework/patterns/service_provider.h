#pragma once
// Registry of the `Service` components of the loaded scenes, by service name.
// Built on first use from what the scenes hold at that moment; `Initialize`
// rebuilds it.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/patterns/service.h"
#include "platform/core/ref.h"

namespace cw {

class ServiceProvider {
 public:
  // The provider, built on first use. Throws std::runtime_error naming the
  // service when two services share a name (the provider is then not kept).
  static ServiceProvider& Singleton();
  // Drops the provider and builds a fresh one from the scenes.
  static ServiceProvider& Initialize();

  // The service registered under T's class name, or nullptr when it was destroyed
  // or is not a T. Throws std::out_of_range for a name that was never registered.
  template <class T>
  static T* GetService() {
    return dynamic_cast<T*>(Singleton().Find(T::kClassName));
  }

  std::size_t serviceCount() const noexcept { return services_.size(); }

 private:
  ServiceProvider();
  Service* Find(std::string_view name) const;

  static std::unique_ptr<ServiceProvider>& InstanceSlot();

  std::map<std::string, Ref<Service>, std::less<>> services_;
};

}  // namespace cw
