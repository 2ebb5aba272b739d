/*
 * Builds the chosen firework under the fire spot, plays the spot's first child and sounds the
 * confetti.
 */
#include "common/course_firework.h"

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/fx/effects.h"
#include "services/audio/audio_manager.h"

namespace cw {

void SetOffCourseFirework(GameObject* fireSpot, const Template* firework) {
  if (fireSpot != nullptr) {
    if (firework != nullptr) firework->Instantiate(&fireSpot->transform());
    if (fireSpot->transform().childCount() > 0) {
      // Only a particle system on the child itself is played; one deeper down is not looked for.
      if (auto* ps = fireSpot->transform().GetChild(0).gameObject().GetComponent<ParticleSystem>())
        ps->Play();
    }
  }
  qel::audio::Manager::Instance().PlaySound(qel::audio::Manager::Sound::Confetti);
}

}  // namespace cw
