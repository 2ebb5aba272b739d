#pragma once
// "RenderCheck": a development scene with a camera, lights, fog, a sky and a few meshes of
// every render mode, for checking the renderer by eye (--scene RenderCheck --screenshot).

#include <string_view>

namespace cw::content {

inline constexpr std::string_view kRenderCheckScene = "RenderCheck";

void RegisterRenderCheck();

}  // namespace cw::content
