#include "platform/render/render_settings.h"

#include <algorithm>

#include "platform/render/render_system.h"
#include "platform/core/world.h"

namespace cw {
namespace {
RenderSettingsState Read() {
  if (!World::HasCurrent()) return {};
  return World::Current().GetService<RenderSystem>().settings();
}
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

RenderSettingsState RenderSettings::state() {
  return Read();
}
void RenderSettings::SetState(const RenderSettingsState& state) {
  Write([&state](RenderSettingsState& s) {
    s = state;
    s.fogDensity = std::max(0.0f, s.fogDensity);
  });
}

}  // namespace cw
