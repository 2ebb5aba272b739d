/*
 * Plays a pop-it level from shape choice to win through the HUD and the pointer. Play awaits one
 * phase after another and tests its player reference again after the waits, since the level can
 * disappear meanwhile. Popping is handled here, while pouring, wicks, decorations, stand and
 * lighting use the inherited routines.
 */
#include "candles/popit/popit_auto_player.h"

#include <algorithm>

#include "candles/popit/form.h"
#include "candles/popit/pop_it_player.h"
#include "candles/popit/popit_game_script.h"
#include "candles/popit/sub_mesh_deformer.h"
#include "platform/render/camera.h"
#include "waxmold/wax_level_seams.h"

namespace cw {

Routine PopitAutoPlayer::Play() {
  SetPhase("shape");
  // A shape of 0 or more is taken as it is. Otherwise the level index is wrapped: with nine
  // shapes, index 11 picks 2, and a negative index picks 0.
  const int pick =
      shape >= 0 ? shape : std::max(0, LevelSession().LevelTemplateIndex()) % kPopitTypeCount;
  const auto hasPlayer = [] { return FindObjectOfType<PopItPlayer>() != nullptr; };
  co_await StartRoutine(TapUntil(WaxHudTarget::PopitOption, pick, hasPlayer));
  Ref<PopItPlayer> player(FindObjectOfType<PopItPlayer>());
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
  SetPhase("pop");
  co_await StartRoutine(PopBubbles(*player));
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

// Taps the bubbles not yet popped, nearest first, as a finger does.
Routine PopitAutoPlayer::PopBubbles(PopItPlayer& player) {
  const Ref<PopItPlayer> p(&player);
  while (p && !p->popping()) co_await Wait::NextFrame();
  Ref<SubMeshDeformer> bubbles = player.subMeshDeformer;
  int visits = 0;
  // The cap on visits ends the loop when bubbles refuse to pop, and the complete button then takes
  // over.
  while (p && p->popping() && bubbles && visits < 160) {
    Camera* cam = Camera::main();
    Form* next = nullptr;
    float best = 1e9f;
    for (Form* f : bubbles->Forms()) {
      if (f == nullptr || f->isPressed || cam == nullptr) continue;
      // Screen positions are worked out anew for each tap, because every pop moves the candle and
      // the distance is measured from where the pointer is now.
      const Vec3 s = cam->WorldToScreenPoint(f->transform().position());
      const float d = glm::length(Vec2(s.x, s.y) - pointer());
      if (d < best) best = d, next = f;
    }
    // Also taken when there is no camera, since the loop then skips all bubbles; cam is therefore
    // not null below.
    if (next == nullptr) break;
    const Vec3 s = cam->WorldToScreenPoint(next->transform().position());
    MoveTo(Vec2(s.x, s.y));
    co_await Wait::NextFrame();
    Down(Vec2(s.x, s.y));
    co_await Wait::NextFrame();
    Up();
    co_await Wait::NextFrame();
    ++visits;
  }
  // Whatever would not pop, the complete button does.
  const auto over = [p] { return !p || !p->popping(); };
  if (!over()) co_await StartRoutine(TapUntil(WaxHudTarget::CompleteButton, 0, over));
}

CW_REGISTER_COMPONENT(PopitAutoPlayer);

}  // namespace cw
