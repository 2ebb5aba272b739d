#pragma once
// The lathe blank's shader "ShapingBlank": wax lit like the candles, coloured by the layer
// gradient by depth into the wax. Depth is measured from the blank's own outline at the pixel's
// angle about the axis (the "ThresholdByDegrees" array), so the layers show as bands wherever
// the blank is cut. With CW_LAYER_CYLINDER the depth comes from "_CurrentRadius" instead (the
// layered cylinder of the dipping step).

namespace cw {

inline constexpr const char* kShapingBlankShader = "ShapingBlank";
void RegisterShapingShaders();

}  // namespace cw
