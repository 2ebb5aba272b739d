#pragma once
// The button that leaves a bonus game early, back to the regular game.

#include "platform/core/object.h"

namespace cw {

class RVEndGameButton : public Component {
  CW_COMPONENT(RVEndGameButton)

 public:
  RVEndGameButton() = default;
  RVEndGameButton(const RVEndGameButton&) = default;

  void OnClick();
};

}  // namespace cw
