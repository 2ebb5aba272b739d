/*
 * Replaces the hue of both ends of a system's start colour through a trip to HSV and back.
 */
#include "common/particle_hue.h"

#include "platform/fx/effects.h"

namespace cw {
namespace {

Color WithHue(Color c, float hue) {
  float h = 0, s = 0, v = 0;
  RGBToHSV(c, h, s, v);
  Color out = HSVToRGB(hue, s, v);
  // HSV carries no alpha, so it is copied over separately.
  out.a = c.a;
  return out;
}

}  // namespace

void TakeHue(ParticleSystem& system, Color from) {
  float hue = 0, s = 0, v = 0;
  RGBToHSV(from, hue, s, v);
  MinMaxGradient& start = system.main.startColor;
  start.colorMin = WithHue(start.colorMin, hue);
  start.colorMax = WithHue(start.colorMax, hue);
}

}  // namespace cw
