/*
 * Marks a candle as out and switches off its flame objects, skipping empty references.
 */
#include "bonus/blowing/blowable_candle.h"

namespace cw {

void BlowableCandle::PutOut() {
  IsPutOut = true;
  for (const Ref<GameObject>& flame : particleSystems) {
    if (flame) flame->SetActive(false);
  }
}

CW_REGISTER_COMPONENT(BlowableCandle);

}  // namespace cw
