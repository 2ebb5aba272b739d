#pragma once
// The "Blowing" bonus scene: a little character walks along a row of lit
// candles, each with a gift behind it, blowing them out up to the one the timing
// bar picked.

namespace cw::content {

void RegisterBlowingScene();

}  // namespace cw::content
