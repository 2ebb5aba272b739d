#pragma once
// The candle carved side by side: it plays its sides in order, carries the knife
// from one knife side to the next, and raises CarvingEnded after the last one.

#include <vector>

#include "framework/events/callback_list.h"
#include "framework/input/input_handler.h"
#include "platform/core/ref.h"

namespace cw {

class CarvingSideProcessor;
class ParticleSystem;

class CarvingCandle : public qel::input::InputHandler {
  CW_COMPONENT(CarvingCandle)

 public:
  CarvingCandle() = default;
  CarvingCandle(const CarvingCandle&) = default;

  std::vector<Ref<CarvingSideProcessor>> carvingSideProcessors;
  Ref<CarvingSideProcessor> CurrentSide;
  int CurrentCarvingIndex = 0;
  bool CanTap = true;
  Ref<GameObject> knifeOutPosition;
  CallbackList<> CarvingEnded;
  Ref<GameObject> fireParticle;  // the candle's flame, lit at the end
  Ref<GameObject> knife;

  void OnStartGame() { StartCarving(); }
  // Plays side CurrentCarvingIndex. With no side left to play, carving is over.
  void StartCarving();
  void OnEnded();
  void HandleNextSide();
  void Light();

  bool carvingOver() const noexcept { return over_; }

 private:
  // The seconds the knife takes to reach where it goes after the current side.
  float MoveKnifeOn(const CarvingSideProcessor& side);
  CarvingSideProcessor* SideAt(int index) const;
  void EndCarving();

  bool over_ = false;
};

}  // namespace cw
