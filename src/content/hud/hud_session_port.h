#pragma once
// The in-level HUD (start screen, day dots, guides) as the session
// controller's port.

#include "levelflow/session_hud.h"

namespace cw::content {

class HudSessionPort : public SessionHudPort {
  CW_COMPONENT(HudSessionPort)

 public:
  HudSessionPort() = default;
  HudSessionPort(const HudSessionPort&) = default;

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

 protected:
  void Start() override;
};

}  // namespace cw::content
