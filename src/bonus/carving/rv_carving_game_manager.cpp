/*
 * Times the game around the candle: StartRVGame subscribes to it and sets it going, and its
 * CarvingEnded comes back to EndCarving, which shows the result and schedules the win.
 */
#include "bonus/carving/rv_carving_game_manager.h"

#include "bonus/bonus_confetti.h"
#include "bonus/carving/carving_candle.h"
#include "framework/camera/camera_manager.h"
#include "platform/base/log.h"
#include "platform/tween/tween.h"

namespace cw {

bool RV_CarvingGameManager::StartRVGame() {
  if (!RVGameManagerBase::StartRVGame()) return false;
  if (!carvingCandle) {
    Debug::LogError("RV_CarvingGameManager: the scene has no carving candle", this);
    // The base game has started, so the answer stays true although nothing can be carved.
    return true;
  }
  SubscribeEvents();  // the candle may have been set after this was enabled
  Ref<CarvingCandle> candle = carvingCandle;
  // Holds a Ref, so a candle destroyed within the second is skipped.
  Tweens::DelayedCall(1.0f, [candle] {
    if (candle) candle->StartCarving();
  }).SetTarget(*this);
  return true;
}

void RV_CarvingGameManager::SubscribeEvents() {
  if (carvingCandle) carvingCandle->CarvingEnded.Add(this, &RV_CarvingGameManager::EndCarving);
}

void RV_CarvingGameManager::UnsubscribeEvents() {
  if (carvingCandle) carvingCandle->CarvingEnded.Remove(this, &RV_CarvingGameManager::EndCarving);
}

void RV_CarvingGameManager::EndCarving() {
  if (ended_) return;
  // Makes a repeated event harmless, and is what the automatic player waits for.
  ended_ = true;
  if (carvingCandle) carvingCandle->Light();
  auto& cameras = qel::camera::CameraManager::Instance();
  if (cameras.HasCamera("end")) cameras.ChangeCamera("end", 1.0f);
  // A fail level stays in the lit end view; the player leaves through the early-end button.
  if (isFail) return;
  Ref<RV_CarvingGameManager> self(this);
  Tweens::DelayedCall(1.0f, [self] {
    if (self) PlayConfetti(self->confetti.get());
  }).SetTarget(*this);
  // Both delays count from the end of carving, so the confetti has one second before the win.
  Tweens::DelayedCall(2.0f, [self] {
    if (self) self->Won();
  }).SetTarget(*this);
}

CW_REGISTER_COMPONENT(RV_CarvingGameManager);

}  // namespace cw
