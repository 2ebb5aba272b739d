/*
 * Keeps the ratio as given but limits the counter's target: 1.2 stays 1.2, while the counter aims
 * at 100.
 */
#include "candles/shaping/candle_shaping_end_level.h"

#include <algorithm>

#include "candles/shaping/text_counter.h"

namespace cw {

CW_REGISTER_COMPONENT(CandleShapingEndLevel);

void CandleShapingEndLevel::SetAccuracy(float ratio) {
  accuracy_ = ratio;
  if (TextCounter* c = textCounter.get()) {
    c->speedCalculator.targetValue = std::clamp(ratio * 100.0f, 0.0f, 100.0f);
  }
}

}  // namespace cw
