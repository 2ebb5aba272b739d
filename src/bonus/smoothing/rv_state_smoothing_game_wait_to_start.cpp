/*
 * Plays the opening as a chain of tweens, each started by the completion of the one before. The
 * parent slides to the origin in the first second; in the next the rotation speed climbs to 360
 * while the tool slides to x = 2. Then the tool's control is enabled and the smoothing state takes
 * over. Update turns and refreshes the mesh throughout.
 */
#include "bonus/smoothing/rv_state_smoothing_game_wait_to_start.h"

#include "bonus/smoothing/candle_move_system.h"
#include "bonus/smoothing/rv_smoothing_game_manager.h"
#include "bonus/smoothing/rv_state_smoothing_game_smoothing.h"
#include "platform/tween/tween.h"

namespace cw {

void RVState_SmoothingGame_WaitToStart::OnEnter() {
  RV_SmoothingGameManager* gm = gameManager();
  if (gm == nullptr) return;
  gm->InitializeValues();
  // Control stays off until the tool has arrived, because the tweens below place it.
  if (gm->candleMoveSystem) gm->candleMoveSystem->SetEnabled(false);
  Ref<RV_SmoothingGameManager> game(gm);
  DOMove(gm->parentTransform->transform(), Vec3(0.0f), 1.0f)
      .SetEase(Ease::Linear)
      .OnComplete([game] {
        // Each callback runs later, so it tests the Ref again before using the manager.
        if (!game || !game->candleTransform) return;
        Tweens::To([game] { return game ? game->rotateSpeed : 0.0f; },
                   [game](float v) {
                     if (game) game->rotateSpeed = v;
                   },
                   360.0f, 1.0f)
            .SetTarget(*game);
        Transform& tool = game->candleTransform->transform();
        DOMove(tool, Vec3(2.0f, tool.position().y, 0.0f), 1.0f)
            .SetEase(Ease::OutBack)
            .OnComplete([game] {
              if (!game) return;
              if (game->candleMoveSystem) game->candleMoveSystem->SetEnabled(true);
              game->SetBehaviour<RVState_SmoothingGame_Smoothing>();
            });
      });
}

void RVState_SmoothingGame_WaitToStart::Update() {
  if (RV_SmoothingGameManager* gm = gameManager()) {
    gm->RotateMesh();
    gm->UpdateMesh();
  }
}

CW_REGISTER_COMPONENT(RVState_SmoothingGame_WaitToStart);

}  // namespace cw
