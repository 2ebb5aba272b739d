/*
 * Connects the level session to the HUD: level data goes in as a HudLevel record, and commands for
 * the start screen, day dots, options panel and choice bars are passed on to the HUD's components.
 * Those components are looked up when needed rather than kept, so with the HUD absent the commands
 * do nothing and the queries give null, false or day 1. Only the two colour-bar adapters are kept
 * between calls.
 */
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

// Null covers both a missing GuideScript and one with no start screen set, so callers need a
// single check.
ButtonInstructions* Instructions() {
  GuideScript* guide = GuideScript::Instance();
  return guide != nullptr ? guide->buttonInstructions.get() : nullptr;
}

qel::ui::DaysBar* Days() {
  BarsControl* bars = BarsControl::Instance();
  return bars != nullptr ? bars->DaysBar() : nullptr;
}

// A wax colour bar of the HUD as the level record sees it: the colour of each option in bar
// order, and moving one to the front. Gone with the HUD, it offers no options.
class WaxColorChoiceBar final : public ColorChoiceBar {
 public:
  explicit WaxColorChoiceBar(UiWaxColorBar* bar) : bar_(bar) {}
  std::vector<int> optionColors() const override {
    // The list is read afresh on each call because moving an option changes the order. A position
    // in it is the index MoveOptionToFront expects, good only until the next move.
    std::vector<int> colors;
    if (!bar_) return colors;
    for (const UiWaxColor* option : bar_->GetTheUiSelectObjectAllOption()) {
      colors.push_back(static_cast<int>(option->colorType));
    }
    return colors;
  }
  void MoveOptionToFront(int optionIndex) override {
    if (bar_) bar_->SwitchOptionPosition(0, optionIndex);
  }

 private:
  // Held as a Ref so that both methods can tell when the bar is gone.
  Ref<UiWaxColorBar> bar_;
};

// Creates the adapter on first use and stores it in the caller's member, which keeps the raw
// pointer returned by waxColorBar() or secondColorBar() alive after the call. A null bar gives
// null and leaves the stored adapter alone.
std::shared_ptr<ColorChoiceBar> ChoiceBarOf(std::shared_ptr<ColorChoiceBar>& kept,
                                            UiWaxColorBar* bar) {
  if (bar == nullptr) return nullptr;
  if (!kept) kept = std::make_shared<WaxColorChoiceBar>(bar);
  return kept;
}

Button* Live(const Ref<Button>& button) {
  return button && button->IsInteractable() ? button.get() : nullptr;
}

}  // namespace

// The GameManager is looked up when the skip happens, not when the handler is added; if there is
// none at that moment, the skip does nothing.
void HudSessionPort::Start() {
  if (ButtonInstructions* start = Instructions()) {
    start->onSkipLevel.Add(this, [] {
      if (GameManager* gm = GameManager::instance.get()) gm->Skip();
    });
  }
}

// Builds a fresh record each time, so no colours carry over from the previous level. Without a
// GameManager it uses level 0 and day 1; without a level kind the button label and choice timing
// keep HudLevel's defaults.
void HudSessionPort::SetLevel(const LevelData& level) {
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
}

// The level is set first because the start screen is given the record read back from HudSession.
// With no start screen, onStart is dropped without being called.
void HudSessionPort::SetInstruction(const LevelData& level, std::function<void()> onStart) {
  SetLevel(level);
  const HudLevel* hud = HudSession::Current();
  if (ButtonInstructions* start = Instructions(); start != nullptr && hud != nullptr) {
    start->SetInstruction(*hud, std::move(onStart));
  }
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

// Returns the first button that can be pressed, trying the ordinary pair before the rewarded pair,
// or null if none can.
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

// The dots are set up for the level first, so that the current step is marked on the right row.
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

ColorChoiceBar* HudSessionPort::waxColorBar() {
  BarsControl* bars = BarsControl::Instance();
  return ChoiceBarOf(waxColors_, bars != nullptr ? bars->UIWaxColorBar() : nullptr).get();
}

ColorChoiceBar* HudSessionPort::secondColorBar() {
  BarsControl* bars = BarsControl::Instance();
  return ChoiceBarOf(secondColors_, bars != nullptr ? bars->UiColorChoose() : nullptr).get();
}

// Finds the first option with this mold and switches it with position 0: found at index 2, it
// calls SwitchOptionPosition(0, 2). It returns at once, as the local list no longer matches the
// bar's order. A mold that is not on the bar changes nothing.
void HudSessionPort::MoveMoldToFront(MoldType mold) {
  BarsControl* bars = BarsControl::Instance();
  UiSandBar* bar = bars != nullptr ? bars->UISandBar() : nullptr;
  if (bar == nullptr) return;
  const std::vector<UiSandChoose*> options = bar->GetTheUiSelectObjectAllOption();
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (options[i]->popitType == mold) {
      bar->SwitchOptionPosition(0, static_cast<int>(i));
      return;
    }
  }
}

CW_REGISTER_COMPONENT(HudSessionPort);

}  // namespace cw::content
