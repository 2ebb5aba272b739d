#pragma once
// The in-level HUD (start screen, day dots, guides) as the session
// controller's port.

#include <memory>

#include "levelflow/session_hud.h"

namespace cw::content {

class HudSessionPort : public SessionHudPort {
  CW_COMPONENT(HudSessionPort)

 public:
  HudSessionPort() = default;
  HudSessionPort(const HudSessionPort&) = default;

  void SetLevel(const LevelData& level) override;
  void SetInstruction(const LevelData& level, std::function<void()> onStart) override;
  void SetStartScreen(bool on) override;
  Button* StartButton() override;
  int DayNumber(int levelIndex) override;
  bool IsEndOfTheDay(int levelIndex) override;
  void ShowDay(int levelIndex) override;
  void SetDaysBar(bool on) override;
  void HideOptionsPanel() override;
  void ShowOptionsPanel() override;
  void ShowNoAdsGuide() override;
  // The HUD's two colour bars and its mold bar, as the level record reorders them.
  ColorChoiceBar* waxColorBar() override;
  ColorChoiceBar* secondColorBar() override;
  void MoveMoldToFront(MoldType mold) override;

 protected:
  void Start() override;

 private:
  std::shared_ptr<ColorChoiceBar> waxColors_;
  std::shared_ptr<ColorChoiceBar> secondColors_;
};

}  // namespace cw::content
