#pragma once
// One side of the carved candle. While the finger is down its progress rises;
// the progress drives the side's carving items (the cut's blend parameters).
// At full progress the side ends, once.

#include <vector>

#include "bonus/carving/carving_item.h"
#include "framework/events/callback_list.h"
#include "framework/input/input_handler.h"
#include "framework/ui/speed_calculator.h"

namespace cw {

class CarvingSideProcessor : public qel::input::InputHandler {
  CW_COMPONENT(CarvingSideProcessor)

 public:
  CarvingSideProcessor() = default;
  CarvingSideProcessor(const CarvingSideProcessor&) = default;

  qel::SpeedCalculator speedCalculator;
  std::vector<CarvingItem> carvingItems;
  float CurrentProgress = 0.0f;
  float carvingSpeed = 1.0f;  // target progress per second of holding
  CallbackList<> OnEnded;
  bool IsPlaying = false;
  bool Clicked = false;

  // Seconds before the side can be played.
  virtual float Initialize();
  void OnTap() override;
  void OnTapHold() override;
  void OnTapUp() override;
  void HandleTapHold();
  void EndIfEnded();
  // Ends the side: its items are told, play stops, OnEnded is raised. Once.
  void MakeEnd();
  void SetAllItemsToRatio(float ratio) const;

  float CurrentValue() const noexcept { return speedCalculator.CurrentValue(); }
  float TargetValue() const noexcept { return speedCalculator.targetValue; }
  bool ended() const noexcept { return _isEndedBefore; }
  // Whether this side carries the knife.
  virtual bool hasTool() const noexcept { return false; }

 protected:
  void Update() override;
  // The base frame while playing: hold, calculator, items, end check.
  virtual void PlayFrame();

 private:
  bool _isEndedBefore = false;
};

}  // namespace cw
