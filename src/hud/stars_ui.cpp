/*
 * Plays the three score bars in one sequence. SetTheStars resets the bars, ends any earlier
 * sequence and chains one Fill tween per bar, each fed by a score that went through Clamped.
 */
#include "hud/stars_ui.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "hud/hud_feedback.h"
#include "platform/base/log.h"

namespace cw {

CW_REGISTER_COMPONENT(StarsUI);

float StarsUI::Clamped(float score) {
  // NaN is tested first because it fails both range comparisons and would pass through clamp
  // unchanged.
  if (std::isnan(score)) {
    Debug::LogWarning("StarsUI: a score that is not a number counts as 0");
    return 0.0f;
  }
  if (score < 0.0f || score > 100.0f) {
    Debug::LogWarning("StarsUI: a score outside 0..100 is clamped");
  }
  return std::clamp(score, 0.0f, 100.0f);
}

// The time follows the score at half a second per 100, so a score of 60 fills in 0.3 s.
Tween StarsUI::Fill(Ref<BarWithStarInTheEnd> bar, float value) {
  // The getter and setter run after Fill has returned, so they share the tweened value on the
  // heap.
  auto shown = std::make_shared<float>(0.0f);
  return Tweens::To([shown] { return *shown; },
                    [shown, bar](float v) {
                      *shown = v;
                      if (bar) bar->SetCurrentTime(v);
                    },
                    value, value * 0.5f / 100.0f)
      .SetTarget(*this)
      .OnComplete([value] {
        if (value >= 100.0f) HudSound(qel::audio::Manager::Sound::Star);
      });
}

void StarsUI::SetTheStars(const StarsUiData& data) {
  for (const Ref<BarWithStarInTheEnd>& bar : {Decorations, Creativity, Colors}) {
    if (bar) bar->InitTheBar(100.0f, true);
  }
  // A sequence left from an earlier call would go on writing to the same bars.
  sequence_.Kill();
  sequence_ = Tweens::NewSequence();
  sequence_.Append(Fill(Decorations, Clamped(data.Decorations)))
      .Append(Fill(Creativity, Clamped(data.Creativity)))
      .Append(Fill(Colors, Clamped(data.Colors)))
      .SetTarget(*this);
  if (data.NumberOfStars == 3) {
    // The component may be gone when the fills end, so the callback tests a Ref before using it as
    // the target.
    Ref<StarsUI> self(this);
    sequence_.OnComplete([self] {
      if (!self) return;
      Tweens::DelayedCall(0.5f, [] {
        HudSound(qel::audio::Manager::Sound::BigStar);
      }).SetTarget(*self);
    });
  }
}

}  // namespace cw
