#pragma once
// A fire position offering typed flames: its Fire children.

#include "platform/core/object.h"
#include "waxmold/fire.h"

namespace cw {

class FireController : public Component {
  CW_COMPONENT(FireController)
 public:
  // Every Fire below of that type starts.
  void Light(FireType type);
  void PutOut();
};

}  // namespace cw
