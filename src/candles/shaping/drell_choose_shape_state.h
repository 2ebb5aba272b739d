#pragma once
// The first state: the level's cross-section goes onto the blank and its target is set up.

#include "candles/shaping/drell_base_state.h"

namespace cw {

class Drell_ChooseShapeState : public DrellBaseState {
  CW_COMPONENT(Drell_ChooseShapeState)
 public:
  Drell_ChooseShapeState() = default;
  Drell_ChooseShapeState(const Drell_ChooseShapeState&) = default;
  void OnEnter() override;
  void OnExit() override;
};

}  // namespace cw
