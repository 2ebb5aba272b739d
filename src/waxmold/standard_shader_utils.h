#pragma once
// Switches a material between the standard blend set-ups, writing both the blend properties the
// wax material reads ("_SrcBlend", "_DstBlend", "_ZWrite", the alpha keywords, the queue) and
// the renderer's own render mode.

#include "platform/render/material.h"

namespace cw {

class StandardShaderUtils {
 public:
  enum class BlendMode { Opaque, Cutout, Fade, Transparent };
  static void ChangeRenderMode(Material& material, BlendMode mode);
};

}  // namespace cw
