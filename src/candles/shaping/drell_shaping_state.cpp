/*
 * Runs the carving step. Enter swaps the dipped layers for the carvable blank, moves candle and
 * camera into place over two seconds and only then releases the chisel. The OK button and the skip
 * key both go through OnOk, which requests smoothing once, and OnExit puts away the tools and
 * locks the chisel again.
 */
#include "candles/shaping/drell_shaping_state.h"

#include "candles/shaping/chisel_controller.h"
#include "candles/shaping/chisel_creator.h"
#include "candles/shaping/cylinder_radius_controller.h"
#include "candles/shaping/drell_candle.h"
#include "candles/shaping/drell_game_manager.h"
#include "candles/shaping/drell_smoothness.h"
#include "candles/shaping/mesh_modifier.h"
#include "candles/shaping/shaping_hud.h"
#include "candles/shaping/shaping_session.h"
#include "framework/camera/camera_manager.h"
#include "framework/ui/animated_ui_element.h"
#include "framework/ui/ui_manager.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace cw {

CW_REGISTER_COMPONENT(Drell_ShapingState);

void ShowReferencePhoto(DrellGameManager&) {
  if (auto* photo =
          qel::ui::UIManager::Instance().GetAnimatedUIElement("candleShapingReferencePhoto"))
    photo->Show();
}

void Drell_ShapingState::OnEnter() {
  StartRoutine(Enter());
}

// Works in two stages of one second each: the candle and its parent move first, then the camera
// changes. Sculpt mode, the tool bar and the chisel follow the second wait. Without a manager or a
// candle it stops at once and ready_ stays false.
Routine Drell_ShapingState::Enter() {
  DrellGameManager* manager = drellGameManager.get();
  Drell_Candle* candle = DrellCandle.get();
  if (manager == nullptr || candle == nullptr) co_return;
  candle->SetRotatorSpeed(0.0f);
  // Shadows are off while the parts are swapped and moved, and come back on just before the chisel
  // is released.
  candle->SetShadowsActive(false);
  // The layered wax gives way to the blank that carries the same layers.
  for (auto& c : candle->cylinderRadiusController) {
    if (c) c->gameObject().SetActive(false);
  }
  if (Transform* core = candle->transform().Find("Core")) core->gameObject().SetActive(false);
  if (MeshModifier* blank = candle->meshModifier.get()) blank->gameObject().SetActive(true);
  if (GameObject* carve = manager->candleCarvePosition.get()) {
    DOLocalMove(candle->transform(), carve->transform().localPosition(), 1.0f);
  }
  // The candle's parent is moved and turned as well as the candle. The candle's own move and turn
  // are therefore local ones, which keep their meaning while the parent is travelling; a
  // world-space goal would compete with the parent's motion.
  if (GameObject* items = manager->candleItemsCarvePosition.get();
      items != nullptr && candle->transform().parent()) {
    Transform& parent = *candle->transform().parent();
    DOMove(parent, items->transform().position(), 1.0f);
    DORotateQuaternion(parent, items->transform().rotation(), 1.0f);
  }
  // Removes the candle's own rotation, so its final orientation comes from the parent alone.
  DOLocalRotateQuaternion(candle->transform(), glm::identity<Quat>(), 1.0f);
  co_await Wait::Seconds(1.0f);
  qel::camera::CameraManager::Instance().ChangeCamera(std::string("shaping"), 1.0f);
  co_await Wait::Seconds(1.0f);
  if (MeshModifier* blank = candle->meshModifier.get()) blank->SetSculptMode();
  // Stays null when there is no creator or the creator has no controller; the rest of the setup
  // still runs.
  ChiselController* chisel = nullptr;
  if (ChiselCreator* creator = chiselCreator.get()) {
    chisel = creator->chiselController.get();
    if (chisel != nullptr) chisel->SetSculptMode();
    creator->ChangeTo(ChiselType::Flush);
  }
  if (auto* bar = qel::ui::UIManager::Instance().GetAnimatedUIElement("toolsChooseBar"))
    bar->Show();
  candle->SetShadowsActive(true);
  // Permission to move is given last, after both waits and the mode changes, so no cut is allowed
  // while the candle is still travelling. OnExit takes it back.
  if (chisel != nullptr) chisel->IsCanMove = true;
  if (ShapingHud* hud = manager->hud.get()) hud->SetHint("Drag the chisel up into the candle");
  ShowReferencePhoto(*manager);
  // Reached only when the whole sequence has run, so ready() tells a finished entry from one still
  // in progress.
  ready_ = true;
}

void Drell_ShapingState::ConnectSignals() {
  if (DrellGameManager* m = drellGameManager.get()) {
    if (ShapingHud* hud = m->hud.get()) hud->ChiselOkPressed.Add(this, &Drell_ShapingState::OnOk);
  }
}

void Drell_ShapingState::DisconnectSignals() {
  if (DrellGameManager* m = drellGameManager.get()) {
    if (ShapingHud* hud = m->hud.get())
      hud->ChiselOkPressed.Remove(this, &Drell_ShapingState::OnOk);
  }
}

void Drell_ShapingState::OnOk() {
  // The skip key is polled each frame and the button may be pressed during the transition; only
  // the first call asks for the next state.
  if (leaving_) return;
  leaving_ = true;
  if (DrellGameManager* m = drellGameManager.get()) m->SetBehaviour<Drell_Smoothness>(1.0f);
}

void Drell_ShapingState::Update() {
  if (SkipKeyPressed()) OnOk();
}

void Drell_ShapingState::OnExit() {
  auto& ui = qel::ui::UIManager::Instance();
  if (auto* bar = ui.GetAnimatedUIElement("toolsChooseBar")) bar->Hide();
  if (auto* ok = ui.GetAnimatedUIElement("chiselOkButton")) ok->Hide();
  if (ChiselCreator* creator = chiselCreator.get()) {
    creator->SetOut();
    if (ChiselController* chisel = creator->chiselController.get()) chisel->IsCanMove = false;
  }
  if (Drell_Candle* candle = DrellCandle.get()) candle->SetShadowsActive(false);
  if (DrellGameManager* m = drellGameManager.get()) {
    if (ShapingHud* hud = m->hud.get()) hud->SetHint("");
  }
  // No callback is passed, so leaving the state does not wait for the interstitial.
  ShapingSession().Interstitial(std::string("Candle Carving ") + std::string(kClassName), nullptr);
}

}  // namespace cw
