#pragma once
// Turns the canvases into the draw list the renderer puts over the 3D cameras.
//
// The renderer takes it through its overlay-source callback, once per drawn frame (the
// engine's service list connects it when a world is built, platform/engine/engine_services.h):
//   renderSystem.AddOverlaySource(&UiOverlay::BuildDrawList);
// Each call lays the UI out and appends this frame's batches (it does not clear
// the list). Consecutive graphics that share a texture and a clip rect share a
// batch; drawing order is kept.

#include "platform/render/ui_draw.h"

namespace cw {

class UiOverlay {
 public:
  static void BuildDrawList(UiDrawList& list);
};

}  // namespace cw
