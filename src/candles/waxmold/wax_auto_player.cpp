#include "candles/waxmold/wax_auto_player.h"

#include "candles/waxmold/sand_player_script.h"
#include "platform/core/screen.h"
#include "waxmold/wax_level_seams.h"

namespace cw {
namespace {

Vec2 FreeSpot() {
  return {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.62f};
}

}  // namespace

Routine WaxAutoPlayer::Play() {
  SetPhase("mold");
  SandPlayerScript* sand = nullptr;
  const auto hasPlayer = [] { return FindObjectOfType<SandPlayerScript>() != nullptr; };
  co_await StartRoutine(
      TapUntil(WaxHudTarget::MoldOption, static_cast<int>(LevelSession().LevelMold()), hasPlayer));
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
    const auto standDone = [player] {
      return !player || player->currentStep() != PourWaxBase::sandStep::ChooseStand;
    };
    while (!LevelHud().ScreenPoint(WaxHudTarget::StandOk, 0)) co_await Wait::NextFrame();
    co_await StartRoutine(TapUntil(WaxHudTarget::StandOk, 0, standDone));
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
