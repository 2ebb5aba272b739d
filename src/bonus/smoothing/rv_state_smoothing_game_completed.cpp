/*
 * On entry the effects start, the tool's control goes off, the tool slides away and a delayed call
 * to Won is booked. Until that call, every Update smooths the whole surface and refreshes the
 * mesh.
 */
#include "bonus/smoothing/rv_state_smoothing_game_completed.h"

#include "bonus/smoothing/candle_move_system.h"
#include "bonus/smoothing/rv_smoothing_game_manager.h"
#include "platform/core/time.h"
#include "platform/fx/effects.h"
#include "platform/tween/tween.h"

namespace cw {

void RVState_SmoothingGame_Completed::OnEnter() {
  RV_SmoothingGameManager* gm = gameManager();
  if (gm == nullptr) return;
  if (gm->pfx_Completed) gm->pfx_Completed->Play();
  if (gm->pfx_CandleFlame) {
    gm->pfx_CandleFlame->gameObject().SetActive(true);
    gm->pfx_CandleFlame->Play();
  }
  if (gm->candleMoveSystem) gm->candleMoveSystem->SetEnabled(false);
  if (gm->candleTransform) {
    Transform& tool = gm->candleTransform->transform();
    // The target takes the tool's present y, so only x and z travel.
    DOMove(tool, Vec3(6.0f, tool.position().y, 0.0f), 1.0f).SetEase(Ease::InBack);
  }
  // The manager may be gone when the two seconds are over, so the call holds a Ref and tests it.
  Ref<RV_SmoothingGameManager> game(gm);
  Tweens::DelayedCall(2.0f, [game] {
    if (game) game->Won();
  }).SetTarget(*gm);
}

void RVState_SmoothingGame_Completed::Update() {
  if (RV_SmoothingGameManager* gm = gameManager()) {
    gm->SmoothAll(Time::deltaTime() * 15.0f);
    gm->UpdateMesh();
  }
}

CW_REGISTER_COMPONENT(RVState_SmoothingGame_Completed);

}  // namespace cw
