/*
 * Writes a complete blend set-up for the chosen mode: factors, depth writing, keywords, render
 * mode and queue. Since every case sets all of them, the result does not depend on the mode the
 * material had before.
 */
#include "waxmold/standard_shader_utils.h"

namespace cw {

void StandardShaderUtils::ChangeRenderMode(Material& m, BlendMode mode) {
  // Touches all three keywords on each call, so one left on by the previous mode is switched off.
  auto keywords = [&m](bool test, bool blend, bool premultiply) {
    test ? m.EnableKeyword("_ALPHATEST_ON") : m.DisableKeyword("_ALPHATEST_ON");
    blend ? m.EnableKeyword("_ALPHABLEND_ON") : m.DisableKeyword("_ALPHABLEND_ON");
    premultiply ? m.EnableKeyword("_ALPHAPREMULTIPLY_ON") : m.DisableKeyword("_ALPHAPREMULTIPLY_ON");
  };
  switch (mode) {
    case BlendMode::Opaque:
      m.SetInt("_SrcBlend", 1);
      m.SetInt("_DstBlend", 0);
      m.SetInt("_ZWrite", 1);
      keywords(false, false, false);
      m.SetRenderMode(RenderMode::Opaque);
      m.SetRenderQueue(-1);
      break;
    // Blends and writes depth as Opaque does; the alpha test keyword, render mode and queue set it
    // apart.
    case BlendMode::Cutout:
      m.SetInt("_SrcBlend", 1);
      m.SetInt("_DstBlend", 0);
      m.SetInt("_ZWrite", 1);
      keywords(true, false, false);
      m.SetRenderMode(RenderMode::Cutout);
      m.SetRenderQueue(2450);
      break;
    case BlendMode::Fade:
      m.SetInt("_SrcBlend", 5);
      m.SetInt("_DstBlend", 10);
      m.SetInt("_ZWrite", 0);
      keywords(false, true, false);
      m.SetRenderMode(RenderMode::Transparent);
      m.SetRenderQueue(3000);
      break;
    // Shares the destination factor, depth setting and queue with Fade, but differs in source
    // factor, keyword and render mode.
    case BlendMode::Transparent:
      m.SetInt("_SrcBlend", 1);
      m.SetInt("_DstBlend", 10);
      m.SetInt("_ZWrite", 0);
      keywords(false, false, true);
      m.SetRenderMode(RenderMode::Premultiply);
      m.SetRenderQueue(3000);
      break;
  }
}

}  // namespace cw
