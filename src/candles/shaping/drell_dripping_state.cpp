/*
 * Runs the dipping stage. Entry empties the candle, moves it and the carousel into place and
 * allows taps only once the carousel has arrived. Each AddColorLayer signal then adds one layer,
 * and the one that reaches the target count closes the carousel to taps and requests the shaping
 * state. Exit hands the clearing away to a delayed call that can run after the state has ended.
 */
#include "candles/shaping/drell_dripping_state.h"

#include "candles/shaping/candle_shaping_ui.h"
#include "candles/shaping/drell_candle.h"
#include "candles/shaping/drell_game_manager.h"
#include "candles/shaping/drell_shaping_state.h"
#include "candles/shaping/dripping_controller.h"
#include "candles/shaping/light_enabler.h"
#include "candles/shaping/shaping_hud.h"
#include "framework/ui/ui_manager.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace cw {

CW_REGISTER_COMPONENT(Drell_DrippingState);

namespace {
// Looked up at each use and null if the element is absent or of another type, so callers test the
// result.
CandleShapingUI* Strip() {
  return dynamic_cast<CandleShapingUI*>(
      qel::ui::UIManager::Instance().GetAnimatedUIElement("candleShapingUIDripping"));
}
}  // namespace

void Drell_DrippingState::OnEnter() {
  DrellGameManager* manager = drellGameManager.get();
  Drell_Candle* candle = DrellCandle.get();
  if (manager == nullptr || candle == nullptr || !manager->level) return;
  targetLayerSize = manager->level->TargetLayers();
  // Must come before ResetCandle, whose Apply uses layerSize for the gradient and the radius. With
  // a target of 4 and maxHeight 0.5, each dip adds 0.125 to the radius.
  candle->layerSize = targetLayerSize;
  candle->ResetCandle();
  candle->SetRotatorSpeed(0.0f);
  if (GameObject* p = manager->drippingPosition.get())
    DOMove(candle->transform(), p->transform().position(), 1.0f);
  if (LightEnabler* light = manager->drippingLight.get()) light->Activate();
  if (ShapingHud* hud = manager->hud.get()) hud->SetHint("Tap a pot to dip the candle");
  DrippingController* carousel = manager->drippingController.get();
  if (carousel == nullptr || !carousel->inPosition) return;
  const int layers = targetLayerSize;
  // The callback runs a second later, so it holds a Ref it can test and a copy of the layer count,
  // not the state itself.
  DOMove(carousel->transform(), carousel->inPosition->transform().position(), 1.0f)
      .OnComplete([carousel = Ref<DrippingController>(carousel), layers] {
        if (!carousel) return;
        carousel->CanTap = true;
        carousel->SetCandlePositions();
        if (CandleShapingUI* strip = Strip()) {
          strip->Show();
          strip->SetActive(layers);
        }
      });
}

void Drell_DrippingState::ConnectSignals() {
  if (DrellGameManager* m = drellGameManager.get()) {
    if (DrippingController* c = m->drippingController.get())
      c->AddColorLayer.Add(this, &Drell_DrippingState::OnLayer);
  }
}

// Finds the carousel through the manager again, so the manager must still hold the one that was
// connected.
void Drell_DrippingState::DisconnectSignals() {
  if (DrellGameManager* m = drellGameManager.get()) {
    if (DrippingController* c = m->drippingController.get())
      c->AddColorLayer.Remove(this, &Drell_DrippingState::OnLayer);
  }
}

void Drell_DrippingState::OnLayer(ColorType type) {
  Drell_Candle* candle = DrellCandle.get();
  DrellGameManager* manager = drellGameManager.get();
  if (candle == nullptr || manager == nullptr || leaving_) return;
  candle->AddColor(type);
  // Comes after AddColor because the strip is drawn from the candle's updated colours.
  if (CandleShapingUI* strip = Strip()) strip->SetLayers(candle->colors, true);
  if (candle->CollectedLayerSize() >= targetLayerSize) {
    // Signals can still arrive until the state changes; the flag makes OnLayer drop them, so no
    // extra layer is added and the shaping state is requested once.
    leaving_ = true;
    // No more dips from here on.
    if (DrippingController* c = manager->drippingController.get()) c->CanTap = false;
    manager->SetBehaviour<Drell_ShapingState>(1.75f);
  }
}

void Drell_DrippingState::OnExit() {
  DrellGameManager* manager = drellGameManager.get();
  if (manager == nullptr) return;
  DrippingController* carousel = manager->drippingController.get();
  if (carousel != nullptr) carousel->CanTap = false;
  if (ShapingHud* hud = manager->hud.get()) hud->SetHint("");
  // The strip, carousel and light stay for another second. The carousel and light are held by Ref
  // and tested, as either may be gone by then.
  Tweens::DelayedCall(
      1.0f,
      [carousel = Ref<DrippingController>(carousel), light = manager->drippingLight] {
        if (CandleShapingUI* strip = Strip()) strip->Hide();
        if (carousel && carousel->outPosition) {
          DOMove(carousel->transform(), carousel->outPosition->transform().position(), 1.0f);
        }
        if (light) light->Deactivate();
      },
      false);
}

}  // namespace cw
