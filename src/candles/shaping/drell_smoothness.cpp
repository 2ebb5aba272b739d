/*
 * Runs the smoothing step: a frame after entry the blank goes into paint mode, the torch comes in
 * and the radii are recorded. OK or the skip key requests the lighting state once, and OnExit
 * withdraws the torch and stops the candle's rotation.
 */
#include "candles/shaping/drell_smoothness.h"

#include "candles/shaping/drell_candle.h"
#include "candles/shaping/drell_fire_candle_state.h"
#include "candles/shaping/drell_game_manager.h"
#include "candles/shaping/drell_shaping_state.h"
#include "candles/shaping/mesh_modifier.h"
#include "candles/shaping/shaping_hud.h"
#include "candles/shaping/shaping_session.h"
#include "candles/shaping/torch_controller.h"
#include "framework/ui/animated_ui_element.h"
#include "framework/ui/ui_manager.h"

namespace cw {

CW_REGISTER_COMPONENT(Drell_Smoothness);

void Drell_Smoothness::OnEnter() {
  StartRoutine(Enter());
}

Routine Drell_Smoothness::Enter() {
  // The references are read after this wait, so they are current when the setup uses them.
  co_await Wait::NextFrame();
  DrellGameManager* manager = drellGameManager.get();
  Drell_Candle* candle = DrellCandle.get();
  if (manager == nullptr || candle == nullptr) co_return;
  MeshModifier* blank = candle->meshModifier.get();
  if (blank != nullptr) blank->SetPaintMode();
  if (TorchController* torch = torchController.get()) {
    torch->SetIn();
    torch->IsCanMove = true;
  }
  // No wait lies between releasing the torch and this call, so the record is made before a later
  // frame can melt any wax.
  if (blank != nullptr) blank->RecordPreSmoothRingRadiuses();
  if (ShapingHud* hud = manager->hud.get()) hud->SetHint("Warm the wax smooth with the torch");
  ShowReferencePhoto(*manager);
  // Stays false if the manager or the candle was absent and the routine stopped early.
  ready_ = true;
}

void Drell_Smoothness::ConnectSignals() {
  if (DrellGameManager* m = drellGameManager.get()) {
    if (ShapingHud* hud = m->hud.get()) hud->SmoothnessOkPressed.Add(this, &Drell_Smoothness::OnOk);
  }
}

void Drell_Smoothness::DisconnectSignals() {
  if (DrellGameManager* m = drellGameManager.get()) {
    if (ShapingHud* hud = m->hud.get())
      hud->SmoothnessOkPressed.Remove(this, &Drell_Smoothness::OnOk);
  }
}

void Drell_Smoothness::OnOk() {
  // Blocks a second request while the two-second change to lighting is pending, as the button and
  // the skip key can both fire.
  if (leaving_) return;
  leaving_ = true;
  if (DrellGameManager* m = drellGameManager.get()) m->SetBehaviour<Drell_FireCandleState>(2.0f);
}

void Drell_Smoothness::Update() {
  if (SkipKeyPressed()) OnOk();
}

void Drell_Smoothness::OnExit() {
  if (TorchController* torch = torchController.get()) {
    torch->SetOut();
    torch->IsCanMove = false;
  }
  auto& ui = qel::ui::UIManager::Instance();
  if (auto* ok = ui.GetAnimatedUIElement("smoothnessOkButton")) ok->Hide();
  // The carving state shows this picture too but does not hide it on exit, so it stays up across
  // both steps and is put away here.
  if (auto* photo = ui.GetAnimatedUIElement("candleShapingReferencePhoto")) photo->Hide();
  if (Drell_Candle* candle = DrellCandle.get()) {
    candle->SetRotatorSpeed(0.0f);
    candle->SetShadowsActive(false);
  }
  if (DrellGameManager* m = drellGameManager.get()) {
    if (ShapingHud* hud = m->hud.get()) hud->SetHint("");
  }
  ShapingSession().Interstitial(std::string("Candle Carving ") + std::string(kClassName), nullptr);
}

}  // namespace cw
