#pragma once
// What the store's candle bubble shows for the next level: one of its authored preview sets
// (with an index into it) and the level's colours. Each level kind says which set is its own.

#include <vector>

namespace cw {

// The bubble's preview sets (StoreUiCandleBubble's lists), not level types: several kinds may
// share one.
enum class CandlePreviewSet { None, Mold, HotWater, Roll, Runner, Dip, Popit, Shaping };

struct CandlePreview {
  CandlePreviewSet set = CandlePreviewSet::None;
  int index = 0;
  // The first colour swatch is drawn white (the candle's own wax).
  bool firstSwatchWhite = false;
  // Colour-catalogue values, in request order.
  std::vector<int> colors;
};

}  // namespace cw
