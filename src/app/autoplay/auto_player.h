#pragma once
// The automatic player: plays the level cycle through injected pointer input
// only, as a person would: taps the start button, plays each level through its
// type's player, passes the end screens and the ads, and goes on. It reports
// one JSON line per level and a summary.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/level_players.h"
#include "platform/core/ref.h"

namespace cw {
class Button;
class GameManager;
}  // namespace cw

namespace cw::app {

// The start screen's button when it can be pressed, or nullptr.
Button* StartButtonOnScreen();

struct AutoPlayOptions {
  std::uint64_t levels = 10;
  // Game time a level may take from its start to its win.
  double levelBudgetSeconds = 120.0;  // play time, advertisements left out
  // Game time the whole boot may take before the first level starts.
  double bootBudgetSeconds = 30.0;
  // Frames between two taps, so screens can settle as they would for a person.
  int tapCooldownFrames = 6;
  std::string screenshotDir;  // empty: none
  // Writes a PNG of the current frame (drawn runs only).
  std::function<bool(const std::string& path)> capture;
};

struct LevelReport {
  int number = 0;
  std::string type;
  bool vip = false;
  int stars = 0;
  int coins = 0;
  std::uint64_t frames = 0;
  double seconds = 0.0;
  bool finished = false;
  // The bonus game played after the level, "declined", or empty when none was offered.
  std::string bonus;
  // The dream scene the level was won in, or empty.
  std::string dream;
  std::string ToJson() const;
};

class AutoPlayer {
 public:
  explicit AutoPlayer(AutoPlayOptions options);
  ~AutoPlayer();

  // Around every World::Step: queue this frame's input, then look at the result.
  void BeforeFrame();
  void AfterFrame();

  bool done() const noexcept { return done_; }
  int exitCode() const noexcept { return exitCode_; }
  const std::vector<LevelReport>& reports() const noexcept { return reports_; }
  std::string SummaryJson() const;
  // Each line the player prints (levels, summary, failures); stdout by default.
  std::function<void(const std::string&)> out;

 private:
  struct Session;
  void Fail(const std::string& why);
  void Emit(const std::string& line);
  void ObserveSession();
  void FinishReport(int moneyNow);
  std::optional<PointerAction> Decide();
  std::optional<PointerAction> TapButton(Button& button);
  std::optional<PointerAction> AnswerBonusOffer(GameManager* gm);
  void Apply(const PointerAction& action);
  void Screenshot();

  AutoPlayOptions options_;
  std::unique_ptr<Session> session_;
  std::vector<LevelReport> reports_;
  std::optional<LevelReport> pending_;  // won, coins not yet final
  std::uint64_t frame_ = 0;
  std::uint64_t lastTap_ = 0;
  std::optional<Vec2> release_;
  bool stepTaken_ = false;
  int stepIndex_ = 0;
  bool done_ = false;
  int exitCode_ = 0;
};

}  // namespace cw::app
