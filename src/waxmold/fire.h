#pragma once
// A typed flame on a fire position (each lighter lights its own kind) and the fire position
// that groups them.

#include "platform/core/object.h"

namespace cw {

enum class FireType { Type1 = 0, Type2 = 1, Type3 = 2, Type4 = 3 };

class Fire : public Component {
  CW_COMPONENT(Fire)
 public:
  FireType fireType = FireType::Type1;
  void Light();
  void PutOut();
};

}  // namespace cw
