#pragma once
// Marks the prize that stands behind a candle of the blowing game.

#include "platform/core/object.h"

namespace cw {

class Prize : public Component {
  CW_COMPONENT(Prize)

 public:
  Prize() = default;
  Prize(const Prize&) = default;
};

}  // namespace cw
