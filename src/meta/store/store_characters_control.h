#pragma once
// The customer at the shop counter: the next regular character on every visit (wrapping round
// the list), or the VIP guest on a VIP level.

#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace cw {

class StoreCharactersControl : public Component {
  CW_COMPONENT(StoreCharactersControl)
 public:
  static constexpr const char* kCharacterIndexKey = "chracterIndex";
  static constexpr const char* kLastShownKey = "LastShowedCharacterIndexNo";

  std::vector<Ref<GameObject>> characters;
  std::vector<Ref<GameObject>> rvCharacters;
  // Set by the level flow when the coming level is a VIP level; rvLevelIndex picks the guest.
  bool isVipLevel = false;
  int rvLevelIndex = 0;

  // Index of the character shown now, -1 when none is.
  int shownIndex() const noexcept { return _shownIndex; }

 protected:
  void Start() override;

 private:
  Routine ShowCharacter();
  void Pick();

  int _shownIndex = -1;
};

}  // namespace cw
