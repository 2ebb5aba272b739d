/*
 * Flies the smoothing torch in and out, with its gas sound looping in between, and turns contact
 * with the blank into smoothing.
 */
#include "candles/shaping/torch_controller.h"

#include "candles/shaping/mesh_modifier.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "services/audio/audio_manager.h"

namespace cw {

CW_REGISTER_COMPONENT(TorchController);

void TorchController::SetIn() {
  gameObject().SetActive(true);
  if (GameObject* p = gamePoint.get())
    DOMove(transform(), p->transform().position(), movementTimeToGetInAndOut);
  qel::audio::Manager::Instance().PlaySoundLoop(qel::audio::Manager::Sound::LighterGasOn, true);
}

void TorchController::SetOut() {
  // The loop stops as the flight out begins, not when it ends.
  qel::audio::Manager::Instance().PlaySoundLoop(qel::audio::Manager::Sound::LighterGasOn, false);
  GameObject* p = spawnPoint.get();
  if (p == nullptr) {
    gameObject().SetActive(false);
    return;
  }
  DOMove(transform(), p->transform().position(), movementTimeToGetInAndOut)
      .OnComplete([self = Ref<GameObject>(gameObject())] {
        // Hidden only on arrival, so the flight stays visible; the Ref guards against the object
        // being destroyed meanwhile.
        if (self) self->SetActive(false);
      });
}

void TorchController::HandleTriggerStay(MeshModifier& blank) {
  if (paintMode) {
    ChiselController::HandleTriggerStay(blank);
    return;
  }
  const bool touched = blank.Smooth(*chiselBlade, chiselWidth, chiselHeight, burnerShape);
  // Latches on the first real contact; later misses don't clear it.
  if (touched) finishButtonHasAppeared = true;
  Contact(touched);
}

}  // namespace cw
