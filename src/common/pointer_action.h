#pragma once
// One pointer action of an automatic player for one frame, in screen pixels (origin
// bottom-left).

#include "platform/base/mathf.h"

namespace cw {

struct PointerAction {
  enum class Kind { Tap, Down, Move, Up };
  Kind kind = Kind::Tap;
  Vec2 position{0, 0};
};

}  // namespace cw
