/*
 * Lighting a candle switches the tagged lights on at once and starts the end-level light's fade
 * before the event goes out, so listeners find the effect already running.
 */
#include "waxmold/base_player.h"

#include "levelflow/game_assets.h"
#include "platform/render/light.h"
#include "platform/render/render_tweens.h"
#include "platform/tween/tween.h"
#include "waxmold/enable_spotlight.h"

namespace cw {

void BasePlayer::AfterWeLightTheCandleLightsEffect() {
  for (GameObject* go : FindGameObjectsWithTag("FireLight")) {
    go->SetActive(true);
    if (auto* spot = go->GetComponent<EnableSpotlight>()) spot->StartLight();
  }
  FadeInEndLevelLights();
  CandleLit.Invoke();
}

void BasePlayer::FadeInEndLevelLights() {
  GameAssets* assets = GameAssets::IsNull() ? nullptr : GameAssets::Instance();
  GameObject* lights = assets != nullptr ? assets->endLevelFireCandleLights.get() : nullptr;
  if (lights == nullptr) return;
  lights->SetActive(true);
  // The light that fades is on the second child; a group with fewer children shows without a fade.
  if (lights->transform().childCount() < 2) return;
  Light* light = lights->transform().GetChild(1).gameObject().GetComponent<Light>();
  if (light == nullptr) return;
  // Lit again while the light still fades in: the fade ends first, so its full value is kept.
  Tweens::Complete(*light);
  // The intensity must be read before it is zeroed: at 0.8 the tween runs from 0 to 0.8.
  const float target = light->intensity;
  light->intensity = 0.0f;
  DOIntensity(*light, target, 1.0f).SetTarget(*light);
}

}  // namespace cw
