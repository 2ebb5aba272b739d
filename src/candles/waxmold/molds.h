#pragma once
// The sixteen molds: each a 2D silhouette (one per cavity, x right and y up, about three units
// across), where its wicks go, the colours its level may ask for and whether a stand is chosen.

#include <vector>

#include "platform/mesh/mesh_builders.h"
#include "waxmold/wax_types.h"

namespace cw::content {

struct CavityRecipe {
  Silhouette shape;
  Vec2 offset{0.0f};        // of the cavity's centre in the mold
  std::vector<Vec2> wicks;  // wick spots on the cavity (its own coordinates), near its top
};

struct MoldRecipe {
  MoldType type = MoldType::Dumbbell;
  std::vector<CavityRecipe> cavities;
  std::vector<int> colors;  // candidate colour types
  int numberOfColors = 1;
  bool chooseStand = false;
  Color stampColor{0.3f, 0.7f, 0.95f, 1.0f};
};

const MoldRecipe& Mold(MoldType type);

// The colour catalogue of the wax colour bar.
std::vector<WaxColor> WaxColorCatalogue();

}  // namespace cw::content
