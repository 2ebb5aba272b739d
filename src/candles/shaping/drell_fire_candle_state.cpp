/*
 * Runs the lighting step: the candle moves to the fire pose while a spotlight fades up, then the
 * lighter bar appears. A picked lighter is brought to the wick, and its LightingEnded signal leads
 * to the end state. The signal and the skip key share one exit, OnLightingEnded, which leaving_
 * lets through once.
 */
#include "candles/shaping/drell_fire_candle_state.h"

#include "candles/shaping/drell_candle.h"
#include "candles/shaping/drell_end_state.h"
#include "candles/shaping/drell_game_manager.h"
#include "candles/shaping/lighter_selection_listener.h"
#include "candles/shaping/shaping_hud.h"
#include "framework/camera/camera_manager.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/render_tweens.h"
#include "platform/tween/tween.h"
#include "waxmold/base_player.h"
#include "waxmold/lighter_script.h"

namespace cw {

CW_REGISTER_COMPONENT(Drell_FireCandleState);

void Drell_FireCandleState::InitState() {
  DrellBaseState::InitState();
  listener_ = Ref<LighterSelectionListener>(FindObjectOfType<LighterSelectionListener>());
}

void Drell_FireCandleState::OnEnter() {
  DrellGameManager* manager = drellGameManager.get();
  if (manager == nullptr) return;
  StartRoutine(Enter());
  if (Light* spot = manager->fireSpotLight.get()) {
    // The light's own intensity is the goal of the fade, so it has to be read before it is set to
    // 0; read afterwards, the light would fade from 0 to 0.
    const float full = spot->intensity;
    spot->gameObject().SetActive(true);
    spot->intensity = 0.0f;
    DOIntensity(*spot, full, 1.5f);
  }
  qel::camera::CameraManager::Instance().ChangeCamera(std::string("lighterCamera"), 1.0f);
}

Routine Drell_FireCandleState::Enter() {
  DrellGameManager* manager = drellGameManager.get();
  Drell_Candle* candle = DrellCandle.get();
  if (manager == nullptr || candle == nullptr) co_return;
  if (GameObject* pose = manager->candleFirePosition.get()) {
    DOMove(candle->transform(), pose->transform().position(), 1.0f);
    DORotateQuaternion(candle->transform(), pose->transform().rotation(), 1.0f);
  }
  // Matches the one-second move and turn, so the bar comes up when the candle has arrived.
  co_await Wait::Seconds(1.0f);
  // The manager is fetched again because it may have been destroyed during the wait.
  if ((manager = drellGameManager.get()) == nullptr) co_return;
  if (ShapingHud* hud = manager->hud.get()) {
    hud->ShowLighterBar(true);
    hud->SetHint("Pick a lighter and light the wick");
  }
  barShown_ = true;
}

void Drell_FireCandleState::ConnectSignals() {
  if (LighterSelectionListener* l = listener_.get())
    l->LighterSelected.Add(this, &Drell_FireCandleState::OnLighter);
}

void Drell_FireCandleState::DisconnectSignals() {
  if (LighterSelectionListener* l = listener_.get())
    l->LighterSelected.Remove(this, &Drell_FireCandleState::OnLighter);
  // LightingEnded is connected in OnLighter, not in ConnectSignals, but it has to be released here
  // with the rest.
  if (LighterScript* lighter = lighter_.get())
    lighter->LightingEnded.Remove(this, &Drell_FireCandleState::OnLightingEnded);
}

void Drell_FireCandleState::OnLighter(LighterScript* lighter) {
  if (lighter == nullptr || leaving_) return;
  // A lighter picked earlier is disconnected first, so only the latest one can end the state.
  if (LighterScript* old = lighter_.get())
    old->LightingEnded.Remove(this, &Drell_FireCandleState::OnLightingEnded);
  lighter_ = Ref<LighterScript>(lighter);
  lighter->SetLighterToLightPosition(1, 0.8f, true);
  lighter->LightingEnded.Add(this, &Drell_FireCandleState::OnLightingEnded);
  if (DrellGameManager* m = drellGameManager.get()) {
    if (ShapingHud* hud = m->hud.get()) {
      hud->ShowLighterBar(false);
      hud->SetHint("Pass the flame over the wick");
    }
  }
}

void Drell_FireCandleState::OnLightingEnded() {
  if (leaving_) return;
  // Set before anything else, since the skip key and the lighter's signal can both arrive here and
  // a second pass would request the end state again.
  leaving_ = true;
  // With the skip key no lighter may have been picked yet; the slide out of view, 3 units to the
  // camera's right, is then left out.
  if (LighterScript* lighter = lighter_.get()) {
    if (Camera* cam = Camera::main()) {
      DOMove(lighter->transform(),
             lighter->transform().position() + cam->transform().right() * 3.0f, 1.0f);
    }
  }
  DrellGameManager* m = drellGameManager.get();
  if (m != nullptr) {
    if (ShapingHud* hud = m->hud.get()) {
      hud->ShowLighterBar(false);
      hud->SetHint("");
    }
  }
  BasePlayer::AfterWeLightTheCandleLightsEffect();
  if (m != nullptr) m->SetBehaviour<Drell_EndState>(1.0f);
}

void Drell_FireCandleState::Update() {
  if (SkipKeyPressed()) OnLightingEnded();
}

}  // namespace cw
