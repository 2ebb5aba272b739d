#pragma once
// A lit candle of the blowing game's row, with the prize it stands for.

#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class Prize;

class BlowableCandle : public Component {
  CW_COMPONENT(BlowableCandle)

 public:
  BlowableCandle() = default;
  BlowableCandle(const BlowableCandle&) = default;

  std::vector<Ref<GameObject>> particleSystems;  // the flame's objects
  Ref<Prize> prize;
  bool IsPutOut = false;

  // Blown out: every flame object goes dark.
  void PutOut();
};

}  // namespace cw
