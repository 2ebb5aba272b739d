#pragma once
// What every choice bar offers: its options in bar order, with the day each
// becomes free and whether only an advertisement can free it.

#include <string>
#include <vector>

#include "common/mold_type.h"
#include "hud/color_type.h"
#include "hud/decoration_type.h"
#include "hud/popit_type.h"
#include "hud/stand_type.h"

namespace cw {
class Template;
}

namespace cw::content {

template <class T>
struct OptionRecipe {
  T value;
  std::string name;  // the option object's name (its unlock key follows from it)
  int unlockAtDay = 1;
  bool onlyAdsCanUnlock = false;
};

// Colour options are all free (they share one unlock key).
const std::vector<ColorType>& WaxColorOptions();
const std::vector<ColorType>& HotWaterColorOptions();
const std::vector<OptionRecipe<MoldType>>& MoldOptions();
const std::vector<OptionRecipe<PopitType>>& PopitOptions();
const std::vector<OptionRecipe<DecorationType>>& DecorationOptions();
const std::vector<OptionRecipe<const Template*>>& LighterOptions();
const std::vector<OptionRecipe<const Template*>>& FireworkOptions();
const std::vector<OptionRecipe<StandType>>& StandOptions();

// The lighters and fireworks the bars offer (simple procedural looks a level
// may replace with its own).
const Template& LighterTemplate(int index);
const Template& FireworkTemplate(int index);

}  // namespace cw::content
