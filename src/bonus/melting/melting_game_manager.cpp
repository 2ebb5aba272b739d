/*
 * Runs the melting game from the torch's entrance to the win. StartRVGame listens to the candle
 * and moves the torch in; the end of melting stops the torch and blinks the guide line, after
 * which Leave moves torch and candle out and calls Won. The steps are chained by tween callbacks,
 * which test their Ref before use because the object may be gone by then.
 */
#include "bonus/melting/melting_game_manager.h"

#include <utility>

#include "bonus/bonus_confetti.h"
#include "bonus/dotted_line_animator.h"
#include "bonus/melting/melting_candle.h"
#include "bonus/melting/melting_torch_controller.h"
#include "framework/components/rotator_object.h"
#include "platform/base/log.h"
#include "platform/fx/effects.h"
#include "platform/tween/tween.h"

namespace cw {

bool MeltingGameManager::StartRVGame() {
  if (!RVGameManagerBase::StartRVGame()) return false;
  if (!melitngCandle || !torch || !torchPivot || !torchInPosition) {
    Debug::LogError("MeltingGameManager: the scene lacks the candle or the torch", this);
    return true;
  }
  melitngCandle->MeltingEnded.Add(this, &MeltingGameManager::OnMeltingEnded);
  // Taps stay off until the entrance tween completes, so the player cannot drag a torch that is
  // still arriving.
  torch->canTap = false;
  Ref<Melting_TorchController> t = torch;
  SetTorch(torchInPosition->transform(), 1.0f, [t] {
    if (t) t->canTap = true;
  });
  return true;
}

void MeltingGameManager::SetTorch(Transform& pos, float duration,
                                  std::function<void()> onComplete) {
  if (!torchPivot) return;
  DOMove(torchPivot->transform(), pos.position(), duration)
      .SetEase(Ease::InOutSine)
      .OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
      });
}

void MeltingGameManager::OnMeltingEnded() {
  // A fail level overflows; the way out is the early-end button.
  if (!melitngCandle || melitngCandle->IsFailed || leaving_) return;
  leaving_ = true;
  if (auto* rotator =
          melitngCandle->gameObject().GetComponentInParent<qel::movement::RotatorObject>()) {
    rotator->stop = true;
  }
  melitngCandle->MeltingEnded.Remove(this, &MeltingGameManager::OnMeltingEnded);
  if (torch) {
    // Puts out a flame the player may still be holding; clearing canTap then keeps a new tap from
    // lighting it.
    torch->StopTorch();
    torch->canTap = false;
  }
  Ref<MeltingGameManager> self(this);
  auto next = [self] {
    if (!self) return;
    // The zero delay hands Leave to the tween system, so it does not run inside the blink routine
    // or the candle's event.
    Tweens::DelayedCall(0.0f, [self] {
      if (self) self->Leave();
    }).SetTarget(*self);
  };
  if (dottedLineAnimator) {
    dottedLineAnimator->MakeBlinkAnim(2, next, true);
  } else {
    next();
  }
}

// Torch and candle leave side by side, each in 1 s. Won follows 1.5 s after the candle's arrival,
// about 2.5 s in all; with no parent or out position for the candle, the first second drops out.
void MeltingGameManager::Leave() {
  if (torchPivot && torchOutPosition) {
    Ref<GameObject> pivot = torchPivot;
    SetTorch(torchOutPosition->transform(), 1.0f, [pivot] {
      if (pivot) pivot->SetActive(false);
    });
  }
  Ref<MeltingGameManager> self(this);
  auto arrived = [self] {
    if (!self) return;
    PlayConfetti(self->confetti.get());
    if (self->lightParticle) self->lightParticle->Play();
    Tweens::DelayedCall(1.5f, [self] {
      if (self) self->Won();
    }).SetTarget(*self);
  };
  Transform* candleParent = melitngCandle ? melitngCandle->transform().parent() : nullptr;
  if (candleParent != nullptr && candleOutPosition) {
    DOMove(*candleParent, candleOutPosition->transform().position(), 1.0f)
        .SetEase(Ease::InOutSine)
        .OnComplete(arrived);
  } else {
    arrived();
  }
}

CW_REGISTER_COMPONENT(MeltingGameManager);

}  // namespace cw
