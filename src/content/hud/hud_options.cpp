/*
 * Holds the choice bars' contents as lists built on first use and kept for the rest of the run, so
 * references to them can be held. Lighters and fireworks are templates whose builder functions
 * assemble an object under a given root, and their option lists store pointers into those template
 * arrays. Stand options are generated from StandKinds, the list the stand icons also walk, so an
 * added stand reaches both. The remaining lists are written out by hand, and their order is the
 * order in the bar.
 */
#include "content/hud/hud_options.h"

#include <array>

#include "common/candle_flame.h"
#include "common/confetti_burst.h"
#include "common/scene_kit.h"
#include "common/stand_kinds.h"
#include "platform/core/scene.h"
#include "platform/fx/effects.h"
#include "platform/mesh/mesh_builders.h"

namespace cw::content {
namespace {

// --- lighters: a body, a metal head and a flame at its tip ----------------------
struct LighterLook {
  const char* name;
  Color body;
  // Full width, height and depth; the builder halves the height to find the top.
  Vec3 bodySize;
  float headHeight;
};
constexpr std::array<LighterLook, 4> kLighters = {{
    {"LighterClassic", Color(0.93f, 0.45f, 0.47f), Vec3(0.22f, 0.5f, 0.1f), 0.12f},
    {"LighterTorch", Color(0.45f, 0.70f, 0.93f), Vec3(0.16f, 0.7f, 0.16f), 0.16f},
    {"LighterMatch", Color(0.97f, 0.88f, 0.70f), Vec3(0.05f, 0.6f, 0.05f), 0.06f},
    {"LighterWand", Color(0.70f, 0.58f, 0.90f), Vec3(0.08f, 0.9f, 0.08f), 0.1f},
}};

// Stacks the parts upwards from a body centred on the root. For the classic lighter the body's top
// is at 0.25, the head's centre at 0.25 + 0.06 = 0.31 and the flame at 0.25 + 0.12 + 0.02 = 0.39,
// just clear of the head.
void BuildLighter(GameObject& root, const LighterLook& look) {
  GameObject& body = GameObject::Create("Body", &root.transform());
  AddLook(body, meshes::Box(look.bodySize), LitMaterial(look.body, 0.6f));
  GameObject& head = GameObject::Create("Head", &root.transform());
  head.transform().SetLocalPosition(Vec3(0, look.bodySize.y * 0.5f + look.headHeight * 0.5f, 0));
  // A radius of 0.45 of the width keeps the head slightly narrower than the body: 0.198 across on
  // a body of 0.22.
  AddLook(head, meshes::Cylinder(look.bodySize.x * 0.45f, look.headHeight, 16, true),
          LitMaterial(Color(0.8f, 0.82f, 0.86f), 0.9f));
  GameObject& flame = GameObject::Create("Flame", &root.transform());
  flame.transform().SetLocalPosition(Vec3(0, look.bodySize.y * 0.5f + look.headHeight + 0.02f, 0));
  AddCandleFlame(flame);
  flame.SetActive(false);  // lit by the level
}

// The array is static because LighterOptions keeps the addresses of its elements. In each row the
// name and the builder must use the same index.
const std::array<Template, 4>& Lighters() {
  static const std::array<Template, 4> templates = {
      Template(kLighters[0].name, [](GameObject& r) { BuildLighter(r, kLighters[0]); }),
      Template(kLighters[1].name, [](GameObject& r) { BuildLighter(r, kLighters[1]); }),
      Template(kLighters[2].name, [](GameObject& r) { BuildLighter(r, kLighters[2]); }),
      Template(kLighters[3].name, [](GameObject& r) { BuildLighter(r, kLighters[3]); }),
  };
  return templates;
}

// --- fireworks: confetti bursts of three sizes ---------------------------------
void BuildFirework(GameObject& root, float size, float speed) {
  ParticleSystem& burst = AddConfettiBurst(root);
  burst.main.playOnAwake = false;
  burst.main.startSize = size;
  burst.main.startSpeed = speed;
}

const std::array<Template, 3>& Fireworks() {
  static const std::array<Template, 3> templates = {
      Template("FireworksConfetti", [](GameObject& r) { BuildFirework(r, 0.08f, 4.0f); }),
      Template("FireworksSparkle", [](GameObject& r) { BuildFirework(r, 0.05f, 6.0f); }),
      Template("FireworksRocket", [](GameObject& r) { BuildFirework(r, 0.12f, 8.0f); }),
  };
  return templates;
}

}  // namespace

const Template& LighterTemplate(int index) {
  // An index past the end wraps round, so 5 gives template 1. HudIcons::Lighter clamps instead, so
  // a template and its icon are sure to match only for 0 to 3.
  return Lighters()[static_cast<std::size_t>(index) % Lighters().size()];
}

const Template& FireworkTemplate(int index) {
  // Wraps at three. A negative index turns into a huge unsigned number first, so -1 gives template
  // 0 and not the last one.
  return Fireworks()[static_cast<std::size_t>(index) % Fireworks().size()];
}

// The 18 entries are plain colours without a day or an advertisement flag, unlike the recipes
// below.
const std::vector<ColorType>& WaxColorOptions() {
  static const std::vector<ColorType> colors = {
      ColorType::Pink,   ColorType::Blue,    ColorType::Yellow,   ColorType::Green,
      ColorType::Purple, ColorType::Orange,  ColorType::Red,      ColorType::GreenBlue,
      ColorType::White,  ColorType::Purple2, ColorType::DarkBlue, ColorType::Brown,
      ColorType::Black,  ColorType::Purple3, ColorType::Set1_1,   ColorType::Set1_2,
      ColorType::Set1_3, ColorType::Set1_4};
  return colors;
}

// Pink, Blue and Yellow are in the wax list too, so a colour alone does not tell which bar it came
// from.
const std::vector<ColorType>& HotWaterColorOptions() {
  static const std::vector<ColorType> colors = {
      ColorType::Set2_1, ColorType::Set2_2, ColorType::Set2_3, ColorType::Set2_4,
      ColorType::Set3_1, ColorType::Set3_2, ColorType::Set3_3, ColorType::Set3_4,
      ColorType::Set3_5, ColorType::Set4_1, ColorType::Set4_2, ColorType::Set4_3,
      ColorType::Set4_4, ColorType::Pink,   ColorType::Blue,   ColorType::Yellow};
  return colors;
}

// An entry that stops after the name takes the defaults, day 1 and no advertisement. Covid opens
// on day 2, while Squid carries day 1 with the flag set, so the day does not free it. Since the
// unlock key follows from the name, renaming an entry changes its key.
const std::vector<OptionRecipe<MoldType>>& MoldOptions() {
  static const std::vector<OptionRecipe<MoldType>> options = {
      {MoldType::Dumbbell, "Dumbbell"}, {MoldType::Fries, "Fries"},
      {MoldType::AmongAs, "AmongAs"},   {MoldType::Like, "Like"},
      {MoldType::Knife, "Knife"},       {MoldType::Covid, "Covid", 2},
      {MoldType::Coke, "Coke", 2},      {MoldType::Ok, "Ok", 3},
      {MoldType::Phone, "Phone", 3},    {MoldType::Smoke, "Smoke", 4},
      {MoldType::Wood, "Wood", 5},      {MoldType::Squid, "Squid", 1, true},
      {MoldType::Fennix, "Fennix", 6},  {MoldType::Volverine, "Volverine", 7},
      {MoldType::Quorl, "Quorl", 8},    {MoldType::PinePhone, "PinePhone", 1, true},
  };
  return options;
}

// The name need not match the enumerator: PineappleFinal is listed as "Pineapple" and Mickey as
// "Mouse", and the unlock key follows the listed name.
const std::vector<OptionRecipe<PopitType>>& PopitOptions() {
  static const std::vector<OptionRecipe<PopitType>> options = {
      {PopitType::Heart, "Heart"},
      {PopitType::IceCream, "IceCream"},
      {PopitType::JuiceCan, "JuiceCan"},
      {PopitType::Owl, "Owl", 2},
      {PopitType::PineappleFinal, "Pineapple", 3},
      {PopitType::Duck, "Duck", 4},
      {PopitType::Popsicle, "Popsicle", 5},
      {PopitType::Mickey, "Mouse", 1, true},
      {PopitType::Unicorn, "Unicorn", 1, true},
  };
  return options;
}

const std::vector<OptionRecipe<DecorationType>>& DecorationOptions() {
  static const std::vector<OptionRecipe<DecorationType>> options = {
      {DecorationType::Emojis, "Emojis"},        {DecorationType::Flowers, "Flowers"},
      {DecorationType::Stars, "Stars"},          {DecorationType::Butterfly, "Butterfly", 3},
      {DecorationType::Gummy, "Gummy", 1, true},
  };
  return options;
}

// Bar order differs from template order: the match, template 2, comes before the torch, template
// 1, so that the two free lighters stand first. A position in this list is therefore not a
// template index.
const std::vector<OptionRecipe<const Template*>>& LighterOptions() {
  static const std::vector<OptionRecipe<const Template*>> options = {
      {&LighterTemplate(0), "Classic"},
      {&LighterTemplate(2), "Match"},
      {&LighterTemplate(1), "Torch", 4},
      {&LighterTemplate(3), "Wand", 1, true},
  };
  return options;
}

// Here bar position and template index agree.
const std::vector<OptionRecipe<const Template*>>& FireworkOptions() {
  static const std::vector<OptionRecipe<const Template*>> options = {
      {&FireworkTemplate(0), "Confetti"},
      {&FireworkTemplate(1), "Sparkle", 3},
      {&FireworkTemplate(2), "Rocket", 1, true},
  };
  return options;
}

const std::vector<OptionRecipe<StandType>>& StandOptions() {
  // The stands' one list: the props follow it too.
  static const std::vector<OptionRecipe<StandType>> options = [] {
    std::vector<OptionRecipe<StandType>> out;
    // Types are handed out by counting up from Stand1, so the third kind gets Stand1 + 2. This
    // needs consecutive enum values and no more kinds than the enum has stands. Inserting a kind
    // in the middle shifts the type of all those after it.
    int type = static_cast<int>(StandType::Stand1);
    for (const StandKind& k : StandKinds()) {
      out.push_back({static_cast<StandType>(type++), k.name, k.unlockAtDay, k.onlyAdsCanUnlock});
    }
    return out;
  }();
  return options;
}

}  // namespace cw::content
