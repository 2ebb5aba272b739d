#pragma once
// The stands a finished candle can be shown on: one list for the stand bar (its
// option names, their unlock days and ad locks, the icons) and for the props that
// appear when a stand is picked, so an icon always shows the stand it brings.
// The stand type of entry i is i + 1.

#include <array>
#include <vector>

#include "platform/base/mathf.h"

namespace cw::content {

struct StandKind {
  enum class Shape {
    FootedPlate,  // a wide plate on a small foot
    Tray,         // a shallow tray, wider at the top
    Pedestal,     // a top on a thin stem over a base
    Dome,         // a round bowl with a flat top
    Coaster,      // a thick low disc with a white band
  };
  const char* name;  // the bar option's name (its stored unlock key follows from it)
  Color color;
  Shape shape;
  int unlockAtDay = 1;
  bool onlyAdsCanUnlock = false;
};

const std::array<StandKind, 10>& StandKinds();

// The side profile of a shape's prop: (radius, y) from the bottom of the axis up
// to the top (y = 0), in world units; the prop is this turned about Y.
std::vector<Vec2> StandProfile(StandKind::Shape shape);

}  // namespace cw::content
