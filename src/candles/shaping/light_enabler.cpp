/*
 * Fades a light between dark and its recorded intensity with one-second tweens, and switches its
 * object off once a fade-out completes.
 */
#include "candles/shaping/light_enabler.h"

#include "platform/render/light.h"
#include "platform/render/render_tweens.h"

namespace cw {

CW_REGISTER_COMPONENT(LightEnabler);

void LightEnabler::Awake() {
  if (!light) light = Ref<Light>(GetComponent<Light>());
  if (Light* l = light.get()) startIntensity = l->intensity;
}

void LightEnabler::Activate() {
  Light* l = light.get();
  if (l == nullptr) return;
  l->gameObject().SetActive(true);
  // Starts from 0 so the tween always climbs the full way.
  l->intensity = 0.0f;
  DOIntensity(*l, startIntensity, 1.0f);
}

void LightEnabler::Deactivate() {
  Light* l = light.get();
  if (l == nullptr) return;
  // The callback tests a Ref because the light may be destroyed during the fade.
  DOIntensity(*l, 0.0f, 1.0f).OnComplete([ref = Ref<Light>(l)] {
    if (ref) ref->gameObject().SetActive(false);
  });
}

}  // namespace cw
