/*
 * Keeps a running count of lit candles for RunnerCandleCotrol, which calls addCombo or setZero as
 * the burner passes each candle.
 */
#include "candles/runner/runner_candle_combo_handler.h"

#include <cmath>
#include <string>

#include "candles/runner/runner_candle_cotrol.h"

namespace cw {

void RunnerCandleComboHandler::addCombo(RunnerCandleCotrol& candle) {
  lastCandle = Ref<RunnerCandleCotrol>(candle);
  ++combo;
}

// With no lit candle yet the answer is true. With epsilon 0.1, a missed candle at z 2.05 beside
// one lit at 2.0 keeps the combo.
bool RunnerCandleComboHandler::shouldSetToZero(const RunnerCandleCotrol& candle) const {
  const RunnerCandleCotrol* last = lastCandle.get();
  if (last == nullptr) return true;
  return std::abs(last->transform().position().z - candle.transform().position().z) >= epsilon;
}

void RunnerCandleComboHandler::setZero(const RunnerCandleCotrol& candle) {
  if (shouldSetToZero(candle)) combo = 0;
}

std::string RunnerCandleComboHandler::Label(int combo) {
  return combo > 2 ? "X" + std::to_string(combo) : std::string();
}

CW_REGISTER_COMPONENT(RunnerCandleComboHandler);

}  // namespace cw
