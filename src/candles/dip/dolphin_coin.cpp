/*
 * Pays a coin's value into the bank once and then removes it, spinning it about y until that
 * happens.
 */
#include "candles/dip/dolphin_coin.h"

#include "candles/dip/dip_candle_coins_handler.h"
#include "platform/core/time.h"
#include "services/audio/vibration.h"

namespace cw {

bool DolphinCoin::Collect(DipCandleCoinsHandler& bank) {
  if (collected_) return false;
  collected_ = true;
  bank.coins += coinValue;
  Vibration::Instance().Light();
  if (GameObject* fx = effect.get()) {
    // Detached first, keeping its world position, so the effect outlives the coin and can run for
    // its second.
    fx->transform().SetParent(nullptr, true);
    fx->SetActive(true);
    Destroy(fx, 1.0f);
  }
  Destroy(&gameObject());
  return true;
}

void DolphinCoin::Update() {
  spin_ += 180.0f * Time::deltaTime();
  transform().SetLocalEulerAngles(Vec3(0.0f, spin_, 0.0f));
}

CW_REGISTER_COMPONENT(DolphinCoin);

}  // namespace cw
