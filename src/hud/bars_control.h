#pragma once
// The HUD's front door: every progress bar, dots bar and choice bar a level
// uses, and the HUD's effects.

#include <optional>

#include "framework/patterns/singleton_t.h"
#include "hud/days_bar.h"
#include "hud/effects_control.h"
#include "hud/emojis_bar_control.h"
#include "hud/round_bar_control.h"
#include "hud/round_bar_control_with_stars_system.h"
#include "hud/ui_decorations_bar.h"
#include "hud/ui_dots_bar_control.h"
#include "hud/ui_fireworks_bar.h"
#include "hud/ui_lighter_bar.h"
#include "hud/ui_popit_bar.h"
#include "hud/ui_sand_bar.h"
#include "hud/ui_stand_choose_bar.h"
#include "hud/ui_wax_color_bar.h"

namespace cw {

class BarsControl final : public SingletonT<BarsControl> {
  CW_COMPONENT(BarsControl)

 public:
  enum class BarType {
    ProgressBar = 0,
    RunnerCandleBar = 1,
    ProgressBarWithStars = 2,
    DotsProgressBar = 3,
    WaxColorBar = 4
  };

  BarsControl() = default;
  BarsControl(const BarsControl&) = default;

  Ref<RoundBarControl> roundBar;
  Ref<RoundBarControl> runnerCandleBar;
  Ref<RoundBarControlWithStarsSystem> roundBarControlWithStarsSystem;
  Ref<UiDotsBarControl> uiDotsBarControl;
  Ref<qel::ui::DaysBar> daysBar;
  Ref<UiWaxColorBar> uiWaxColorBar;
  Ref<UiWaxColorBar> uiColorChoose;
  Ref<UiLighterBar> uiLighterBar;
  Ref<UiFireworksBar> uiFireworksBar;
  Ref<UiDecorationsBar> uiDecorationsBar;
  Ref<UiPopitBar> uiPopitBar;
  Ref<UiSandBar> uiSandBar;
  Ref<UIStandChooseBar> uiStandChooseBar;
  Ref<EmojisBarControl> emojisBar;
  Ref<EffectsControl> effectsControl;

  // Progress bars: show or hide, then reset to a maximum of 100 (flip on).
  void SetProgressBar(BarType type, bool shown);
  // The dots bar: append that many step dots.
  void SetProgressBar(BarType type, int dots);
  void SetValue(BarType type, float value);
  // The star count of the star bar; none for the other bars.
  std::optional<int> GetValue(BarType type) const;
  // Hides the progress bars and the wax colour bar.
  void Reset();

  UiDotsBarControl* GetUiDotsBarControl() const { return uiDotsBarControl.get(); }
  qel::ui::DaysBar* DaysBar() const { return daysBar.get(); }
  UiWaxColorBar* UIWaxColorBar() const { return uiWaxColorBar.get(); }
  UiWaxColorBar* UiColorChoose() const { return uiColorChoose.get(); }
  UiLighterBar* UILighterBar() const { return uiLighterBar.get(); }
  UiFireworksBar* UIFireworksBar() const { return uiFireworksBar.get(); }
  UiDecorationsBar* UIDecorationsBar() const { return uiDecorationsBar.get(); }
  UiPopitBar* UIPopitBar() const { return uiPopitBar.get(); }
  UiSandBar* UISandBar() const { return uiSandBar.get(); }
  UIStandChooseBar* GetUIStandChooseBar() const { return uiStandChooseBar.get(); }
  EmojisBarControl* EmojisBar() const { return emojisBar.get(); }
  EffectsControl* Effects() const { return effectsControl.get(); }

 protected:
  void Start() override { Reset(); }

 private:
  RoundBarControl* ProgressBarOf(BarType type) const;
};

}  // namespace cw
