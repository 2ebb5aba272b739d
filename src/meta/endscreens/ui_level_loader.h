#pragma once
// The loader screens shown from chosen levels on, and their small stored record.

#include <string>
#include <utility>
#include <vector>

#include "meta/endscreens/bottle_screen.h"
#include "platform/core/object.h"

namespace cw {

struct UiLevelLoaderData {
  int indexLoader = 0;
  int OldPercentage = 0;

  static constexpr const char* kKey = "UiLevelLoaderData";
  // The stored record; a fresh one when it is absent or cannot be read.
  static UiLevelLoaderData Load();
  // A write that fails is logged.
  void Save() const;
};

class UiLevelLoader : public Component {
  CW_COMPONENT(UiLevelLoader)

 public:
  UiLevelLoader() = default;
  UiLevelLoader(const UiLevelLoader&) = default;

  std::vector<Ref<BottleScreen>> LoaderScreens;
  // (first level the screen shows from, second number of the range)
  std::vector<std::pair<int, int>> RangeOfLevelsForScreenLoader;
  UiLevelLoaderData data;

  // Shows the next loader screen, its bar full, when its level has come; true when it did.
  bool CheckAndSet(int currentLevel);

 protected:
  void Awake() override;
};

}  // namespace cw
