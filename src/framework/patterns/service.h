#pragma once
// A component registered by name in the service provider.

#include <string>

#include "platform/core/object.h"

namespace cw {

class Service : public Component {
 public:
  // The run-time class name of the component.
  virtual std::string GetServiceName() const { return std::string(ClassName()); }

 protected:
  Service() = default;
  Service(const Service&) = default;
};

}  // namespace cw
