#pragma once
// A component with one action, run by its subclass at a chosen moment.

#include "platform/core/object.h"

namespace cw::qel::execute {

class Executor : public Component {
 public:
  virtual void Execute() {}

 protected:
  Executor() = default;
  Executor(const Executor&) = default;
};

}  // namespace cw::qel::execute
