/*
 * Activates the root before starting its particle systems, so it is already switched on when they
 * play.
 */
#include "bonus/bonus_confetti.h"

#include "platform/core/object.h"
#include "platform/fx/effects.h"

namespace cw {

void PlayConfetti(GameObject* root) {
  if (root == nullptr) return;
  root->SetActive(true);
  for (ParticleSystem* p : root->GetComponentsInChildren<ParticleSystem>()) p->Play(false);
}

}  // namespace cw
