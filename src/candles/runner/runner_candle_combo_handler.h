#pragma once
// Candles lit one after another make a combo; an unlit candle ends it, unless it stands in
// the same row as the last lit one.

#include "framework/patterns/singleton_t.h"

namespace cw {

class RunnerCandleCotrol;

class RunnerCandleComboHandler : public SingletonT<RunnerCandleComboHandler> {
  CW_COMPONENT(RunnerCandleComboHandler)

 public:
  RunnerCandleComboHandler() = default;
  RunnerCandleComboHandler(const RunnerCandleComboHandler&) = default;

  int combo = 0;
  Ref<RunnerCandleCotrol> lastCandle;
  float epsilon = 0.1f;  // candles closer than this along the course share a row

  void addCombo(RunnerCandleCotrol& candle);
  bool shouldSetToZero(const RunnerCandleCotrol& candle) const;
  void setZero(const RunnerCandleCotrol& candle);
  // The label of a combo: "X3" and up; empty below 3.
  static std::string Label(int combo);

 protected:
  void Awake() override { SetInstance(this); }
};

}  // namespace cw
