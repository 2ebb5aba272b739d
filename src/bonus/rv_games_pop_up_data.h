#pragma once
// What the bonus-game offer shows for each game: title, description and the
// frames of its animated preview.

#include <memory>
#include <string>
#include <vector>

#include "bonus/rv_game_type.h"
#include "platform/render/texture.h"

namespace cw {

struct RVGamePopUpData {
  RVGameType rvGameType = RVGameType::None;
  std::string title;
  std::string description;
  std::vector<std::shared_ptr<Sprite>> gifSprites;
};

struct RVGamesPopUpData {
  std::vector<RVGamePopUpData> rvGamePopUpData;
  // The first entry of that game, or nullptr.
  const RVGamePopUpData* Get(RVGameType type) const;
};

}  // namespace cw
