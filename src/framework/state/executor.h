#pragma once
// A component with one action, run by its subclass at a chosen moment.

#include "platform/core/object.h"

namespace cw {

class Qel_Execute_Executor : public Component {
 public:
  virtual void Execute() {}

 protected:
  Qel_Execute_Executor() = default;
  Qel_Execute_Executor(const Qel_Execute_Executor&) = default;
};

}  // namespace cw
