#pragma once
// What every choice bar offers whatever its value type.

#include "platform/core/transform.h"

namespace cw {

class IUIChooseBarControl {
 public:
  virtual Transform& GetTransform() = 0;

 protected:
  ~IUIChooseBarControl() = default;
};

}  // namespace cw
