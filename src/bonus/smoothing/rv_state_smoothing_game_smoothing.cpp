/*
 * Runs the interactive part of the game between OnEnter and OnExit, which switch the looped sound
 * and the vibration on and off as a pair. Each Update refreshes the mesh, smooths around the tool
 * and then turns the mesh, so a frame's smoothing reaches UpdateMesh on the next frame. Once the
 * manager reports enough smoothness, control passes to the completed state.
 */
#include "bonus/smoothing/rv_state_smoothing_game_smoothing.h"

#include <cmath>

#include "bonus/smoothing/rv_smoothing_game_manager.h"
#include "bonus/smoothing/rv_state_smoothing_game_completed.h"
#include "platform/core/time.h"
#include "platform/fx/effects.h"
#include "services/audio/audio_manager.h"
#include "services/audio/vibration.h"

namespace cw {

void RVState_SmoothingGame_Smoothing::OnEnter() {
  Vibration::Instance().PlayCyclicVibration(0.2f);
  qel::audio::Manager::Instance().PlaySoundLoop(qel::audio::Manager::Sound::LighterGasOn, true);
}

void RVState_SmoothingGame_Smoothing::OnExit() {
  Vibration::Instance().StopCyclicVibration();
  qel::audio::Manager::Instance().PlaySoundLoop(qel::audio::Manager::Sound::LighterGasOn, false);
}

void RVState_SmoothingGame_Smoothing::Update() {
  RV_SmoothingGameManager* gm = gameManager();
  if (gm == nullptr) return;
  gm->UpdateMesh();
  SmoothSurfaceRadiusAndControlIt();
  gm->RotateMesh();
}

int RVState_SmoothingGame_Smoothing::TakeDrips(float deltaTime, float rate) {
  // At rate 20 and a frame of 0.08 s the timer gains 1.6: one drip is returned and 0.6 stays. The
  // next such frame makes 2.2 and returns two.
  particleTimer += deltaTime * rate;
  const float whole = std::floor(particleTimer);
  particleTimer -= whole;
  return static_cast<int>(whole);
}

void RVState_SmoothingGame_Smoothing::SmoothSurfaceRadiusAndControlIt() {
  RV_SmoothingGameManager* gm = gameManager();
  if (gm == nullptr || completed_ || !gm->candleTransform || !gm->meshTransform) return;
  const Transform& mesh = gm->meshTransform->transform();
  // The vertices are kept in mesh space, so the tool's world position is brought there first.
  const Vec3 local = mesh.InverseTransformPoint(gm->candleTransform->transform().position());
  const RV_SmoothingGameManager::Reach reach = gm->SmoothAround(local, Time::deltaTime());
  // The closest index is used only when the reach found something.
  if (reach.any && gm->pfx_Dripping) {
    Transform& drip = gm->pfx_Dripping->transform();
    const Vec3 at =
        mesh.TransformPoint(gm->currentVertices[static_cast<std::size_t>(reach.closest)]);
    drip.SetPosition(at + gm->dripOffset);
    const int drips = TakeDrips(Time::deltaTime(), static_cast<float>(gm->drippingParticleRate));
    if (drips > 0) gm->pfx_Dripping->Emit(drips);
  }
  if (gm->IsSmoothEnough()) {
    // Set before the switch, so a further call returns early and cannot switch again.
    completed_ = true;
    gm->SetBehaviour<RVState_SmoothingGame_Completed>();
  }
}

CW_REGISTER_COMPONENT(RVState_SmoothingGame_Smoothing);

}  // namespace cw
