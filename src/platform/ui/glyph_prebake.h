#pragma once
// Put in a scene that shows text later (end screens, pop-ups): when the scene is built, the
// glyphs of every text in the loaded scenes, shown or not, are baked at the sizes they will be
// drawn at, so the frame that first shows one bakes nothing.

#include "platform/core/object.h"

namespace cw {

class GlyphPrebake final : public Component {
  CW_COMPONENT(GlyphPrebake)

 protected:
  void Awake() override;
};

}  // namespace cw
