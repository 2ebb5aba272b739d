#pragma once
// The props seen behind the start screen. They make way for the level once it has started.

#include "platform/core/object.h"

namespace cw::content {

class StartBackdrop : public Component {
  CW_COMPONENT(StartBackdrop)
 public:
  StartBackdrop() = default;
  StartBackdrop(const StartBackdrop&) = default;

 protected:
  void Update() override;
};

}  // namespace cw::content
