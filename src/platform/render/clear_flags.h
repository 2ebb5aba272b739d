#pragma once
// How a camera starts its picture (shared by the Camera component and the render backends).

namespace cw {

enum class CameraClearFlags {
  Skybox,      // the sky (RenderSettings), then depth
  SolidColor,  // backgroundColor and depth
  DepthOnly,   // depth only: draws over what earlier cameras left
  Nothing,     // clears nothing
};

}  // namespace cw
