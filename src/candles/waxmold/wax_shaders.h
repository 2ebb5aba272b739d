#pragma once
// The wax look of the candles and the glow of a lit candle.
//
//   "Wax"        lit, soft and a little translucent while liquid: "_Color" (times the painted
//                vertex colour), "_Density" (0 liquid .. 5 cooled: glossier and brighter while
//                liquid, matte and solid once cooled) and "_DepthFadeDist" (the soft edge: the
//                rim seen edge-on fades by this much; the view angle stands in for scene depth).
//   "CandleGlow" the wax of a burning candle: warm light rising from "_GlowPos" (world, xyz)
//                over "_High" units.

namespace cw::content {

void RegisterWaxShaders();

}  // namespace cw::content
