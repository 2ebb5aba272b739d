/*
 * Measures boot time on the steady clock, which changes to the system time cannot disturb.
 * ObserveFrame is polled after each step and marks a stage the first time it sees it, using one
 * flag per stage. Once the interactive time is set, further calls return true at once.
 */
#include "app/boot_timer.h"

#include <chrono>
#include <cstdio>

#include "app/autoplay/auto_player.h"
#include "levelflow/game_manager.h"
#include "platform/core/scene.h"
#include "platform/ui/ui.h"
#include "services/remote/remote_config_helper.h"

namespace cw::app {
namespace {
using Clock = std::chrono::steady_clock;
Clock::time_point gStart = Clock::now();
bool gVerbose = false;
bool gFirstFrame = false;
bool gRemote = false;
bool gGame = false;
// Negative means not reached yet; ObserveFrame also uses the sign to tell whether its work is
// over.
double gInteractive = -1.0;

bool StartScreenReady() {
  return StartButtonOnScreen() != nullptr;
}
}  // namespace

void BootTimer::Start() {
  gStart = Clock::now();
}

double BootTimer::Elapsed() {
  return std::chrono::duration<double>(Clock::now() - gStart).count();
}

void BootTimer::SetVerbose(bool verbose) {
  gVerbose = verbose;
}

double BootTimer::interactiveAt() {
  return gInteractive;
}

void BootTimer::Mark(const std::string& stage) {
  if (gVerbose) std::fprintf(stderr, "boot: %s at %.3f s\n", stage.c_str(), Elapsed());
}

bool BootTimer::ObserveFrame() {
  if (gInteractive >= 0.0) return true;
  if (!gFirstFrame) {
    gFirstFrame = true;
    Mark("first frame");
  }
  if (!gRemote && RemoteConfigHelper::IsRemoteReady()) {
    gRemote = true;
    Mark("remote configuration ready");
  }
  GameManager* gm = GameManager::instance.get();
  if (!gGame && gm != nullptr) {
    gGame = true;
    Mark("main scene loaded");
  }
  // Level data must exist first. Then a running level, a pressable start button or a level that is
  // not playable ends the wait; the last case has no button to wait for.
  if (gm != nullptr && gm->currentLevelData &&
      (gm->levelStarted() || StartScreenReady() || !gm->currentLevelData->playable)) {
    gInteractive = Elapsed();
    Mark("first interactive frame");
    return true;
  }
  return false;
}

}  // namespace cw::app
