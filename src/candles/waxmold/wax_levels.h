#pragma once
// The authored wax-mold level: one level template per mold, the sand manager that picks among
// them, and the lighters, stands and decoration pieces they use.

#include <vector>

#include "platform/core/scene.h"
#include "waxmold/wax_types.h"

namespace cw::content {

// The level template of a mold ("WaxLevel" + mold name).
const Template& WaxMoldLevel(MoldType type);
// Every level template, in MoldType order.
std::vector<const Template*> WaxMoldLevels();
// The VIP levels (marked RV), for the VIP container of the level catalogue.
std::vector<const Template*> WaxMoldVipLevels();
// The sand manager ("SandManager"): the mold choice and the chosen level.
const Template& SandManager();

}  // namespace cw::content
