/*
 * Gives static access to the lighting and atmosphere values held by the current world's render
 * system. Getters go through Read, which copies the whole state, and setters go through Write,
 * which changes the live state in place. RenderSystem::BuildPass copies that state into each
 * camera pass, so a change shows from the next pass built. Range limits are applied on the way in,
 * so readers of values set here need not check them again.
 */
#include "platform/render/render_settings.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/render/render_system.h"

namespace cw {
namespace {
// Returns a copy, or the defaults when there is no world. Code that needs several values can call
// state() once instead of paying for a copy per getter.
RenderSettingsState Read() {
  if (!World::HasCurrent()) return {};
  return World::Current().GetService<RenderSystem>().settings();
}
// Runs the change at once, before returning, so callers may capture their own locals and
// parameters by reference.
template <class F>
void Write(F&& change) {
  if (!World::HasCurrent()) return;
  change(World::Current().GetService<RenderSystem>().settings());
}
}  // namespace

bool RenderSettings::fog() {
  return Read().fog;
}
void RenderSettings::SetFog(bool on) {
  Write([on](RenderSettingsState& s) { s.fog = on; });
}
Color RenderSettings::fogColor() {
  return Read().fogColor;
}
void RenderSettings::SetFogColor(Color c) {
  Write([c](RenderSettingsState& s) { s.fogColor = c; });
}
float RenderSettings::fogDensity() {
  return Read().fogDensity;
}
void RenderSettings::SetFogDensity(float density) {
  Write([density](RenderSettingsState& s) { s.fogDensity = std::max(0.0f, density); });
}
Color RenderSettings::ambientLight() {
  return Read().ambientLight;
}
void RenderSettings::SetAmbientLight(Color c) {
  Write([c](RenderSettingsState& s) { s.ambientLight = c; });
}
SkyMode RenderSettings::skyMode() {
  return Read().skyMode;
}
void RenderSettings::SetSkyMode(SkyMode mode) {
  Write([mode](RenderSettingsState& s) { s.skyMode = mode; });
}
Color RenderSettings::skyColor() {
  return Read().skyColor;
}
void RenderSettings::SetSkyColor(Color c) {
  Write([c](RenderSettingsState& s) { s.skyColor = c; });
}
void RenderSettings::SetSkyGradient(Color top, Color horizon, Color bottom) {
  // The mode changes together with the colours, so a sky that was SolidColor shows the gradient
  // without a separate SetSkyMode call.
  Write([&](RenderSettingsState& s) {
    s.skyTopColor = top;
    s.skyHorizonColor = horizon;
    s.skyBottomColor = bottom;
    s.skyMode = SkyMode::Gradient;
  });
}
Color RenderSettings::skyTopColor() {
  return Read().skyTopColor;
}
Color RenderSettings::skyHorizonColor() {
  return Read().skyHorizonColor;
}
Color RenderSettings::skyBottomColor() {
  return Read().skyBottomColor;
}

ToneMapping RenderSettings::toneMapping() {
  return Read().toneMapping;
}
void RenderSettings::SetToneMapping(ToneMapping mapping) {
  Write([mapping](RenderSettingsState& s) { s.toneMapping = mapping; });
}
float RenderSettings::exposure() {
  return Read().exposure;
}
void RenderSettings::SetExposure(float exposure) {
  Write([exposure](RenderSettingsState& s) { s.exposure = std::max(0.0f, exposure); });
}
float RenderSettings::bloomThreshold() {
  return Read().bloomThreshold;
}
float RenderSettings::bloomIntensity() {
  return Read().bloomIntensity;
}
void RenderSettings::SetBloom(float threshold, float intensity) {
  // Only the lower end is limited: a threshold of 2 is stored as 2, while -1 becomes 0.
  Write([=](RenderSettingsState& s) {
    s.bloomThreshold = std::max(0.0f, threshold);
    s.bloomIntensity = std::max(0.0f, intensity);
  });
}
float RenderSettings::shadowStrength() {
  return Read().shadowStrength;
}
void RenderSettings::SetShadowStrength(float strength) {
  // At 0 BuildPass skips the shadow work altogether, not just the darkening.
  Write([strength](RenderSettingsState& s) { s.shadowStrength = Clamp(strength, 0.0f, 1.0f); });
}

RenderSettingsState RenderSettings::state() {
  return Read();
}
void RenderSettings::SetState(const RenderSettingsState& state) {
  // The whole state is copied first and then limited in place with the same ranges as the single
  // setters, so this route cannot store a value they would refuse. A new setting with a limit
  // needs it here too.
  Write([&state](RenderSettingsState& s) {
    s = state;
    s.fogDensity = std::max(0.0f, s.fogDensity);
    s.exposure = std::max(0.0f, s.exposure);
    s.bloomThreshold = std::max(0.0f, s.bloomThreshold);
    s.bloomIntensity = std::max(0.0f, s.bloomIntensity);
    s.shadowStrength = Clamp(s.shadowStrength, 0.0f, 1.0f);
  });
}

}  // namespace cw
