#pragma once
// What the session controller and the end screens ask of the in-level HUD: the
// start screen, the day dots, the options panel, the no-ads guide and the
// choice bars that a new level reorders. The HUD provides one component that
// implements it; the main scene holds exactly one.

#include <functional>
#include <vector>

#include "levelflow/level_types.h"
#include "platform/core/object.h"

namespace cw {

class Button;
class LevelData;

// A choice bar of colours whose options the level record reorders.
class ColorChoiceBar {
 public:
  virtual ~ColorChoiceBar() = default;
  // The colour each option shows, in bar order.
  virtual std::vector<int> optionColors() const = 0;
  virtual void MoveOptionToFront(int optionIndex) = 0;
};

class SessionHudPort : public Component {
 public:
  // What the HUD knows of the level (type, number, day, colours): told for every level, the
  // first one too, before anything of it is shown.
  virtual void SetLevel(const LevelData& level) { (void)level; }
  // Start screen: `onStart` runs once when the player starts the level.
  virtual void SetInstruction(const LevelData& level, std::function<void()> onStart) = 0;
  virtual void SetStartScreen(bool on) = 0;
  // The button that starts the level while the start screen is up (the
  // automatic player presses it); nullptr when there is none.
  virtual Button* StartButton() { return nullptr; }

  // Day dots (the answer for a bar is fixed by its first query).
  virtual int DayNumber(int levelIndex) = 0;
  virtual bool IsEndOfTheDay(int levelIndex) = 0;
  virtual void ShowDay(int levelIndex) = 0;
  virtual void SetDaysBar(bool on) = 0;

  virtual void HideOptionsPanel() {}
  virtual void ShowOptionsPanel() {}
  virtual void ShowNoAdsGuide() {}

  // The bars a new level reorders; nullptr when this HUD has none.
  virtual ColorChoiceBar* waxColorBar() { return nullptr; }
  virtual ColorChoiceBar* secondColorBar() { return nullptr; }
  virtual void MoveMoldToFront(MoldType) {}

  // The HUD of the loaded scenes, or nullptr.
  static SessionHudPort* Find() { return FindObjectOfType<SessionHudPort>(); }
};

}  // namespace cw
