/*
 * Light turns a candle on when the flame reaches it, while Update reports it once to
 * RunnerCandleComboHandler as the burner draws level, so a candle lit after that moment does not
 * join the combo.
 */
#include "candles/runner/runner_candle_cotrol.h"

#include "candles/runner/runner_candle_combo_handler.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace cw {

void RunnerCandleCotrol::changeColor(Color color) {
  if (transform().childCount() == 0) return;
  if (auto* r = transform().GetChild(0).gameObject().GetComponent<Renderer>())
    r->material()->SetColor(color);
}

bool RunnerCandleCotrol::Light(Color color) {
  if (isLit) return false;
  isLit = true;
  changeColor(color);
  // The disabled fire point drops this candle from RunnerCandleLightningControl's overlap test.
  if (SphereCollider* point = firePoint.get()) point->SetEnabled(false);
  if (GameObject* f = flame.get()) f->SetActive(true);
  if (transform().childCount() > 0) {
    Transform& look = transform().GetChild(0);
    Tweens::Kill(look);
    look.SetLocalScale(Vec3(1.0f));
    DOPunchScale(look, Vec3(0.25f, 0.35f, 0.25f), 0.35f, 6, 0.8f);
  }
  return true;
}

void RunnerCandleCotrol::Update() {
  if (!shouldUpdate) return;
  GameObject* burner = Player_.get();
  if (burner == nullptr || burner->transform().position().z < transform().position().z) return;
  // Cleared before the handler is looked up, so the pass is used up even when there is none.
  shouldUpdate = false;
  RunnerCandleComboHandler* combo = RunnerCandleComboHandler::Instance();
  if (combo == nullptr) return;
  if (isLit) {
    combo->addCombo(*this);
  } else {
    combo->setZero(*this);
  }
}

CW_REGISTER_COMPONENT(RunnerCandleCotrol);

}  // namespace cw
