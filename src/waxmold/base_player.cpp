/*
 * Activates each object tagged FireLight before starting its spotlight, if it has one, and raises
 * CandleLit after the last.
 */
#include "waxmold/base_player.h"

#include "platform/render/light.h"
#include "platform/tween/tween.h"
#include "waxmold/enable_spotlight.h"

namespace cw {

void BasePlayer::AfterWeLightTheCandleLightsEffect() {
  for (GameObject* go : FindGameObjectsWithTag("FireLight")) {
    go->SetActive(true);
    if (auto* spot = go->GetComponent<EnableSpotlight>()) spot->StartLight();
  }
  CandleLit.Invoke();
}

}  // namespace cw
