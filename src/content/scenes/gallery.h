#pragma once
// "Gallery": a development scene that shows the presentation kit on one screen
// (lit procedural meshes under each shader mode, the UI widgets, fills in
// every method, text sizes, a mask and a canvas-group fade) and plays a sound
// when a button is clicked. It is the visual check of the renderer and the UI.

namespace cw::content {

inline constexpr const char* kGalleryScene = "Gallery";

void RegisterGalleryScene();

}  // namespace cw::content
