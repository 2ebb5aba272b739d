#pragma once
// The root of every level's player object: the level identity, the number of step dots and the
// lights-on effect played when a candle is lit.

#include <optional>

#include "framework/events/callback_list.h"
#include "levelflow/level_marks.h"
#include "platform/core/object.h"
#include "waxmold/wax_types.h"

namespace cw {

class BasePlayer : public Component, public ILevelMarks {
 public:
  // Raised by the lights-on effect.
  static inline CallbackList<> CandleLit;

  MoldType moldType = MoldType::Dumbbell;
  SpecialLevels specialLevels = SpecialLevels::Default;
  int numberOfStepsInThisMinigame() const noexcept { return steps_; }
  // What the level catalogue reads of an authored level.
  MoldType levelMoldType() const override { return moldType; }
  SpecialLevels levelSpecialLevels() const override { return specialLevels; }

  virtual void TakeAPicture() = 0;
  // The world height of the finished candle's lowest point, where a stand goes under it;
  // nothing when the level cannot say.
  virtual std::optional<float> LowestCandleY() const { return std::nullopt; }
  // Switches on every light tagged "FireLight" (with its flicker) and the catalogue's end-level
  // lights (their light fades in from 0 over 1 s), then raises CandleLit.
  static void AfterWeLightTheCandleLightsEffect();

 protected:
  int steps_ = 5;

 private:
  static void FadeInEndLevelLights();
};

}  // namespace cw
