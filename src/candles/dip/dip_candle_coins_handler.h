#pragma once
// The coins picked up on a dip course; they are paid out with the win.

#include "framework/patterns/singleton_t.h"

namespace cw {

class DipCandleCoinsHandler : public SingletonT<DipCandleCoinsHandler> {
  CW_COMPONENT(DipCandleCoinsHandler)

 public:
  DipCandleCoinsHandler() = default;
  DipCandleCoinsHandler(const DipCandleCoinsHandler&) = default;

  int coins = 0;

 protected:
  void Awake() override { SetInstance(this); }
};

}  // namespace cw
