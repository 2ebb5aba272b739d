/*
 * Turns a pointer passing over a bubble into a single pop. Pop checks the collider and isPressed,
 * then OnPressEvent tells the listeners before it gives the tap, the sound and the puff.
 */
#include "candles/popit/form.h"

#include "candles/popit/pop_it_player.h"
#include "platform/fx/effects.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "services/audio/audio_manager.h"
#include "services/audio/vibration.h"

namespace cw {

void Form::Awake() {
  meshFilter = Ref<MeshFilter>(GetComponent<MeshFilter>());
}

bool Form::poppable() const {
  const auto* sphere = GetComponent<SphereCollider>();
  return sphere != nullptr && !sphere->isTrigger;
}

void Form::Pop() {
  if (!poppable()) return;
  if (!isPressed) OnPressEvent();
  // Set after the event, so listeners still see this bubble as unpressed while they run.
  isPressed = true;
}

void Form::OnPressEvent() {
  onPressEvent.Invoke();
  Vibration::Instance().Light();
  qel::audio::Manager::Instance().PlaySound(qel::audio::Manager::Sound::Popit);
  MakePopParticle();
}

void Form::MakePopParticle() {
  PopItPlayer* player = PopitPlayer.get();
  // The player is filled in by PopItPlayer::InitForms; without it the pop still counts but makes
  // no puff.
  if (player == nullptr || player->particleTemplate == nullptr) return;
  GameObject& puff = player->particleTemplate->Instantiate(
      transform().position() + player->particlePositionOffset, glm::identity<Quat>());
  if (auto* ps = puff.GetComponentInChildren<ParticleSystem>()) ps->Play();
  Destroy(&puff, 5.0f);
}

CW_REGISTER_COMPONENT(Form);

}  // namespace cw
