#include "content/hud/hud_session_port.h"

#include "hud/bars_control.h"
#include "hud/button_instructions.h"
#include "hud/days_bar.h"
#include "hud/guide_script.h"
#include "hud/hud_level.h"
#include "levelflow/game_manager.h"
#include "levelflow/level_kind.h"
#include "meta/options/options_panel.h"
#include "platform/ui/ui.h"

namespace cw::content {
namespace {

ButtonInstructions* Instructions() {
  GuideScript* guide = GuideScript::Instance();
  return guide != nullptr ? guide->buttonInstructions.get() : nullptr;
}

qel::ui::DaysBar* Days() {
  BarsControl* bars = BarsControl::Instance();
  return bars != nullptr ? bars->DaysBar() : nullptr;
}

Button* Live(const Ref<Button>& button) {
  return button && button->IsInteractable() ? button.get() : nullptr;
}

}  // namespace

void HudSessionPort::Start() {
  if (ButtonInstructions* start = Instructions()) {
    start->onSkipLevel.Add(this, [] {
      if (GameManager* gm = GameManager::instance.get()) gm->Skip();
    });
  }
}

void HudSessionPort::SetInstruction(const LevelData& level, std::function<void()> onStart) {
  GameManager* gm = GameManager::instance.get();
  HudLevel hud;
  hud.currentLevel = gm != nullptr ? gm->CurrentLevel : 0;
  hud.dayNumber = gm != nullptr ? gm->currentDayNumber : 1;
  hud.levelTypeName = LevelTypeName(level.levelType);
  if (const LevelKind* kind = level.Kind()) {
    hud.startButtonLabel = kind->startButtonLabel;
    hud.choiceTiming = kind->choiceTiming;
  }
  hud.isVip = level.IsVipLevel();
  hud.numberOfColors = level.numberOfColors;
  for (const LevelColorData& c : level.waxColor) {
    hud.requestedColors.push_back(static_cast<ColorType>(c.colorData));
  }
  HudSession::Set(hud);
  if (ButtonInstructions* start = Instructions()) start->SetInstruction(hud, std::move(onStart));
}

void HudSessionPort::SetStartScreen(bool on) {
  ButtonInstructions* start = Instructions();
  if (start == nullptr) return;
  if (on) {
    start->SetOn();
  } else {
    start->SetOff();
  }
}

Button* HudSessionPort::StartButton() {
  ButtonInstructions* start = Instructions();
  if (start == nullptr) return nullptr;
  for (const Ref<Button>* b : {&start->startButton, &start->AllScreenStartButton,
                               &start->rvStartButton, &start->rvAllScreenStartButton}) {
    if (Button* live = Live(*b)) return live;
  }
  return nullptr;
}

int HudSessionPort::DayNumber(int levelIndex) {
  qel::ui::DaysBar* days = Days();
  return days != nullptr ? days->GetTheDayNumber(levelIndex) : 1;
}

bool HudSessionPort::IsEndOfTheDay(int levelIndex) {
  qel::ui::DaysBar* days = Days();
  return days != nullptr && days->IsEndOfTheDay(levelIndex);
}

void HudSessionPort::ShowDay(int levelIndex) {
  if (qel::ui::DaysBar* days = Days()) {
    days->InitTheDotsBar(levelIndex);
    days->SetTheCurrentStep(levelIndex);
  }
}

void HudSessionPort::SetDaysBar(bool on) {
  qel::ui::DaysBar* days = Days();
  if (days == nullptr) return;
  if (on) {
    days->SetOn();
  } else {
    days->SetOff();
  }
}

// The panel's own object is off while hidden: look among the inactive ones too.
void HudSessionPort::HideOptionsPanel() {
  if (auto* options = FindObjectOfType<qel::ui::OptionsPanel>(true)) options->Hide();
}

void HudSessionPort::ShowOptionsPanel() {
  if (auto* options = FindObjectOfType<qel::ui::OptionsPanel>(true)) options->Show();
}

void HudSessionPort::ShowNoAdsGuide() {
  if (GuideScript* guide = GuideScript::Instance()) {
    guide->SetGuide(GuideScript::TypeOfGuide::NoAds, std::function<void()>{});
  }
}

CW_REGISTER_COMPONENT(HudSessionPort);

}  // namespace cw::content
