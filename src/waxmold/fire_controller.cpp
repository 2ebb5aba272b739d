/*
 * Lights only the Fire children of the asked type, while putting out reaches every Fire child
 * whatever its type.
 */
#include "waxmold/fire_controller.h"

namespace cw {

void FireController::Light(FireType type) {
  for (Fire* fire : GetComponentsInChildren<Fire>(true)) {
    if (fire->fireType == type) fire->Light();
  }
}

void FireController::PutOut() {
  for (Fire* fire : GetComponentsInChildren<Fire>(true)) fire->PutOut();
}

CW_REGISTER_COMPONENT(FireController);

}  // namespace cw
