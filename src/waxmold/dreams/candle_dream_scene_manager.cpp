/*
 * Receives the travelling candle, then waits for it to be lit before changing the view. Start
 * launches a routine that looks for lighters every frame until lighted_ is set; the first lighter
 * to finish triggers OnLighted, which drops the subscriptions, raises the camera and sets the
 * emoji action.
 */
#include "waxmold/dreams/candle_dream_scene_manager.h"

#include "hud/bars_control.h"
#include "platform/camrig/camrig.h"
#include "waxmold/dreams/candle_dream_scene_changer.h"
#include "waxmold/lighter_script.h"

namespace cw {

void CandleDreamSceneManager::Awake() {
  // Held at 0 so that other cameras can win until SetToCandle raises it to 1000.
  if (startCamera) startCamera->priority = 0;
}

void CandleDreamSceneManager::Start() {
  StartRoutine(SubscribeLighters());
}

void CandleDreamSceneManager::OnDestroy() {
  Unsubscribe();
}

void CandleDreamSceneManager::SetFarPlaneToCamera(float farPlane) {
  // The true argument takes in inactive cameras too, so one enabled later already has this far
  // plane.
  for (VirtualCamera* camera : FindObjectsOfType<VirtualCamera>(true))
    camera->lens.farClipPlane = farPlane;
}

void CandleDreamSceneManager::SetCandleToPosition(GameObject& moved) {
  if (candlePosition) {
    moved.transform().SetPosition(candlePosition->transform().position());
    moved.transform().SetRotation(candlePosition->transform().rotation());
  }
  CandleDreamSceneChanger::RemoveFromDontDestroyOnLoad(moved);
}

void CandleDreamSceneManager::SetToCandle() {
  if (startCamera) startCamera->priority = 1000;
}

void CandleDreamSceneManager::SubscribeLighter(LighterScript& lighter) {
  // The routine offers the same lighter again every frame; without this check OnLighted would be
  // added each time.
  for (const Ref<LighterScript>& known : lighters_) {
    if (known.get() == &lighter) return;
  }
  lighter.LightingEnded.Add(this, &CandleDreamSceneManager::OnLighted);
  lighters_.emplace_back(lighter);
}

Routine CandleDreamSceneManager::SubscribeLighters() {
  co_await Wait::Seconds(0.2f);
  // The player picks the lighter in the dream itself: every lighter that appears is heard.
  while (!lighted_) {
    for (LighterScript* lighter : FindObjectsOfType<LighterScript>()) SubscribeLighter(*lighter);
    co_await Wait::Frames(1);
  }
}

void CandleDreamSceneManager::Unsubscribe() {
  for (const Ref<LighterScript>& lighter : lighters_) {
    if (lighter) lighter->LightingEnded.Remove(this, &CandleDreamSceneManager::OnLighted);
  }
  lighters_.clear();
}

void CandleDreamSceneManager::OnLighted() {
  // Only the first lighter counts; the flag also ends the polling loop.
  if (lighted_) return;
  lighted_ = true;
  Unsubscribe();
  SetToCandle();
  if (BarsControl* bars = BarsControl::Instance()) {
    if (EmojisBarControl* emojis = bars->EmojisBar()) emojis->SetAction(selectedEmoji);
  }
}

CW_REGISTER_COMPONENT(CandleDreamSceneManager);

}  // namespace cw
