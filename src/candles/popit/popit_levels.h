#pragma once
// The pop-it levels: one template per toy shape, and the pop-it manager ("PopitManager"),
// whose shape bar picks which one is built.

#include <vector>

#include "hud/popit_type.h"
#include "platform/core/scene.h"

namespace cw::content {

const Template& PopitLevel(PopitType type);
std::vector<const Template*> PopitLevelTemplates();
const Template& PopitManager();

}  // namespace cw::content
