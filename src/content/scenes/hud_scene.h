#pragma once
// "Hud": a development scene that plays the in-level HUD on its own: the day
// and step dots, the progress and star bars filling, every choice bar sliding
// in (with locked, ad-locked and selected options), the guide hand, the text
// prompt, the end screen's star result with its sounds and confetti, and the
// start screen in its regular and VIP forms. It loops every 45 seconds.

namespace cw::content {

inline constexpr const char* kHudScene = "Hud";

void RegisterHudScene();

}  // namespace cw::content
