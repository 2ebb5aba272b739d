#pragma once
// What the end screens and the store ask of the running level session, as a port: the
// session controller installs the look-up, so nothing here includes the level flow. Without
// a session (tests of one screen, the shop scene) every answer is the neutral one.

#include <functional>
#include <string>

#include "meta/endscreens/end_screen_family.h"

namespace cw {

struct UnlockItemsDataHolder;

class MetaSession {
 public:
  virtual ~MetaSession() = default;

  // The 0-based level counter of the running level.
  virtual int RunningLevel() const = 0;
  virtual int CurrentDayNumber() const = 0;
  virtual bool IsVipLevel() const = 0;
  virtual std::string EndLevelTitle() const = 0;
  virtual EndScreenFamily EndScreen() const = 0;
  // Is the running level the last of its day.
  virtual bool IsEndOfTheDay() const = 0;
  // The options button (and its panel) off during the end screens, back with the next level.
  virtual void HideOptionsPanel() = 0;
  virtual void ShowOptionsPanel() = 0;
  // The unlock screen's data of the chosen level order; nullptr when there is none.
  virtual const UnlockItemsDataHolder* UnlockItems() const = 0;
  // Ends the level: an interstitial at `placement`, then the main scene again.
  virtual void Reload(const std::string& placement) = 0;

  // The running session, or nullptr.
  static MetaSession* Get() { return finder_ ? finder_() : nullptr; }
  static void SetFinder(std::function<MetaSession*()> finder) { finder_ = std::move(finder); }

 private:
  static inline std::function<MetaSession*()> finder_;
};

}  // namespace cw
