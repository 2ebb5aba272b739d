#pragma once
// The dream scenes a finished candle can be carried into, and the levels that dream.

#include <string>

namespace cw {

enum class DreamType { DinnerAtStage = 0, DinnerAtSunset = 1, ReadingFavoriteBook = 2 };

struct LoadDreamSceneData {
  int level = 0;  // the stored "Level" on which the dream happens
  DreamType dreamType = DreamType::DinnerAtStage;
  // "DreamDinnerAtStage", "DreamDinnerAtSunset", "DreamReadFavoriteBook"; empty (logged) for
  // any other value, so a bad entry makes no dream.
  std::string GetSceneName() const;
};

}  // namespace cw
