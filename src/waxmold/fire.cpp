/*
 * Plays or stops the particle system on its own object, if there is one.
 */
#include "waxmold/fire.h"

#include "platform/fx/effects.h"

namespace cw {

void Fire::Light() {
  if (auto* ps = GetComponent<ParticleSystem>()) ps->Play();
}

void Fire::PutOut() {
  if (auto* ps = GetComponent<ParticleSystem>()) ps->Stop();
}

CW_REGISTER_COMPONENT(Fire);

}  // namespace cw
