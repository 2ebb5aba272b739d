#include "candles/waxmold/wax_auto_player.h"

#include "candles/waxmold/sand_player_script.h"
#include "hud/bars_control.h"
#include "hud/ui_sand_bar.h"
#include "hud/ui_sand_choose.h"
#include "platform/base/log.h"
#include "platform/core/screen.h"
#include "services/publisher/ad_overlay.h"
#include "waxmold/wax_level_seams.h"

namespace cw {
namespace {

Vec2 FreeSpot() {
  return {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.62f};
}

// The molds the bar shows now that can be taken without an advertisement.
std::vector<int> FreeMoldsOnTheBar() {
  std::vector<int> free;
  BarsControl* bars = BarsControl::Instance();
  UiSandBar* bar = bars != nullptr ? bars->UISandBar() : nullptr;
  if (bar == nullptr) return free;
  for (UiSandChoose* option : bar->GetTheUiSelectObjectAllOption()) {
    if (option->gameObject().activeInHierarchy() && option->IsUnlocked()) {
      free.push_back(static_cast<int>(option->popitType));
    }
  }
  return free;
}

}  // namespace

// The level's own mold first. One locked behind a rewarded video that does not
// come (no fill, closed early) is given up after a few taps for a free mold of
// the bar, as a player would take one; the level is still won with it.
Routine WaxAutoPlayer::ChooseMold() {
  const auto hasPlayer = [] { return FindObjectOfType<SandPlayerScript>() != nullptr; };
  const int own = static_cast<int>(LevelSession().LevelMold());
  co_await StartRoutine(TapUntil(WaxHudTarget::MoldOption, own, hasPlayer, kTapsPerMold));
  while (!hasPlayer()) {
    // A rewarded unlock that is playing is waited out before the next try.
    while (VornAdOverlay::IsOpen()) co_await Wait::NextFrame();
    if (hasPlayer()) co_return;
    const std::vector<int> free = FreeMoldsOnTheBar();
    if (free.empty()) {
      co_await StartRoutine(TapUntil(WaxHudTarget::MoldOption, own, hasPlayer, kTapsPerMold));
      continue;
    }
    Debug::Log("Wax autoplay: the level's mold is not free; another one is taken");
    co_await StartRoutine(
        TapUntil(WaxHudTarget::MoldOption, free.front(), hasPlayer, kTapsPerMold));
  }
}

Routine WaxAutoPlayer::Play() {
  SetPhase("mold");
  SandPlayerScript* sand = nullptr;
  co_await StartRoutine(ChooseMold());
  sand = FindObjectOfType<SandPlayerScript>();
  Ref<SandPlayerScript> player(sand);
  SetPhase("sand offer");
  const auto pressAllowed = [player] { return !player || player->pressAllowed(); };
  co_await StartRoutine(TapUntil(WaxHudTarget::SandDecline, 0, pressAllowed));
  if (!player) co_return;
  SetPhase("press");
  co_await StartRoutine(PressMold(*player));
  if (!player) co_return;
  SetPhase("pour");
  co_await StartRoutine(Pour(*player));
  if (!player) co_return;
  SetPhase("wicks");
  co_await StartRoutine(PlaceWicks(*player));
  if (!player) co_return;
  SetPhase("decorations");
  co_await StartRoutine(Decorate(*player));
  if (!player) co_return;
  if (player->HasChooseStand()) {
    SetPhase("stand");
    co_await StartRoutine(ChooseStand(Ref<PourWaxBase>(player.get())));
    if (!player) co_return;
  }
  SetPhase("light");
  co_await StartRoutine(Light(*player));
  SetPhase("win");
  while (player && !player->won()) co_await Wait::NextFrame();
  SetPhase("done");
  Finish();
}

Routine WaxAutoPlayer::PressMold(PourWaxBase& base) {
  auto& player = static_cast<SandPlayerScript&>(base);
  Down(FreeSpot());
  while (player.needToCreateTheMold() && player.blendOne() < 100.0f) co_await Wait::NextFrame();
  Up();
  while (player.needToCreateTheMold()) co_await Wait::NextFrame();
}

CW_REGISTER_COMPONENT(WaxAutoPlayer);

}  // namespace cw
