/*
 * Flies the lighter to its pose, lets the player drag it, lights what its flame point covers and
 * sends it home. SetLighterToLightPosition stores the number of wicks and may call SetLightOn on
 * arrival, which sets play_ and so opens Update to input. Update hands each fire position it finds
 * to LightAt, which counts numOfFires down. At zero LightAt clears play_ and starts the return
 * sequence, whose last step deactivates the object.
 */
#include "waxmold/lighter_script.h"

#include "platform/core/input.h"
#include "platform/fx/effects.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "services/audio/audio_manager.h"
#include "waxmold/enable_spotlight.h"
#include "waxmold/fire_controller.h"
#include "waxmold/wax_level_seams.h"

namespace cw {

// A copy shares the settings but starts with no listeners, no drag and play_ false, so it has to
// be switched on by itself.
LighterScript::LighterScript(const LighterScript& other)
    : Component(other),
      ToPos(other.ToPos),
      firePos(other.firePos),
      StartPos(other.StartPos),
      IdleRot(other.IdleRot),
      FireRot(other.FireRot),
      PlaneNormal(other.PlaneNormal),
      planeY(other.planeY),
      numOfFires(other.numOfFires),
      fireEffect(other.fireEffect) {}

void LighterScript::Awake() {
  StartPos = transform().position();
  if (!fireEffect) fireEffect = Ref<ParticleSystem>(GetComponentInChildren<ParticleSystem>(true));
  if (fireEffect) fireEffect->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  if (qel::audio::Manager::HasInstance()) {
    qel::audio::Manager::Instance().PlaySoundLoop(qel::audio::Manager::Sound::LighterOn, false);
  }
}

void LighterScript::OnDestroy() { Tweens::Kill(transform()); }

void LighterScript::SetLighterToLightPosition(int numOfWicks, float movementDuration,
                                              bool setLightsOnEnd) {
  // The count is stored even when ToPos is missing; in that case nothing moves and SetLightOn is
  // not called from here.
  numOfFires = static_cast<float>(numOfWicks);
  if (!ToPos) return;
  DOMove(transform(), ToPos->transform().position(), movementDuration).OnComplete([this, setLightsOnEnd] {
    if (setLightsOnEnd) SetLightOn();
  });
  // The turn takes 0.8 s whatever movementDuration is, so with a shorter move the flame can come
  // on while the lighter is still turning.
  DORotateQuaternion(transform(), ToPos->transform().rotation(), 0.8f);
}

void LighterScript::SetLightOn() {
  play_ = true;
  LevelHud().ShowGuide(WaxGuide::HandInfinity, Vec2(0.0f));
  if (fireEffect) fireEffect->Play();
  qel::audio::Manager::Instance().PlaySound(qel::audio::Manager::Sound::LighterSet);
  Tweens::DelayedCall(0.3f, [] {
    qel::audio::Manager::Instance().PlaySoundLoop(qel::audio::Manager::Sound::LighterOn, true);
  }).SetTarget(this);
}

void LighterScript::SetOffLighter() {
  play_ = false;
  gameObject().SetActive(false);
}

void LighterScript::SetPauseLighter() {
  if (fireEffect) fireEffect->Stop();
  qel::audio::Manager::Instance().PlaySoundLoop(qel::audio::Manager::Sound::LighterOn, false);
}

void LighterScript::SetLighterValues(LighterScript& other) const {
  other.transform().SetPosition(transform().position());
  // The parking place travels too, so the new lighter returns where the old one rested.
  other.StartPos = StartPos;
  other.ToPos = ToPos;
  other.PlaneNormal = PlaneNormal;
  other.IdleRot = IdleRot;
  other.FireRot = FireRot;
}

void LighterScript::Update() {
  // CanLight is static, so clearing it blocks input for every lighter at once.
  if (!CanLight || !play_) return;
  if (Input::GetMouseButtonDown(0)) {
    // A tween still running on the transform would fight the drag over position and rotation.
    Tweens::Kill(transform());
    DORotate(transform(), IdleRot, 0.5f).SetEase(Ease::Linear);
    drag_.Begin(transform().position(), PlaneNormal.get(), planeY);
  }
  if (Input::GetMouseButton(0)) {
    // If the finger was already down when play_ was set, the press branch above was skipped, so
    // the drag begins here.
    if (!drag_.active()) drag_.Begin(transform().position(), PlaneNormal.get(), planeY);
    if (std::optional<Vec3> next = drag_.Drag(transform().position())) {
      transform().SetPosition(*next);
    }
    Camera* cam = Camera::main();
    if (cam != nullptr && firePos) {
      const Vec3 screen = cam->WorldToScreenPoint(firePos->transform().position());
      // The ray runs from the camera through the flame point's place on the screen, so a fire
      // position counts as reached when the flame covers it in the view, even at another depth.
      for (const RaycastHit& hit : Physics::RaycastAll(cam->ScreenPointToRay(Vec2(screen.x, screen.y)))) {
        if (hit.collider == nullptr || !hit.collider->gameObject().CompareTag("SetFirePoint")) continue;
        LightAt(hit.collider->gameObject());
        // At most one fire position is lit per frame.
        break;
      }
    }
  }
  // LightAt may have cleared play_ above; checking it again keeps this branch from killing the
  // tweens of the return trip.
  if (Input::GetMouseButtonUp(0) && play_) {
    Tweens::Kill(transform());
    DORotate(transform(), FireRot, 0.5f).SetEase(Ease::Linear);
  }
}

void LighterScript::LightAt(GameObject& target) {
  numOfFires -= 1.0f;
  SetTargetFire(target);
  // With its collider off, the position is not hit by the next frame's ray and cannot be counted
  // twice.
  if (auto* c = target.GetComponent<Collider>()) c->SetEnabled(false);
  if (auto* spot = target.GetComponentInChildren<EnableSpotlight>(true)) spot->StartLight();
  // With two wicks the first call leaves 1 and the second leaves 0, which ends the step.
  // LightingEnded then fires before the onFinishEvent of that last position.
  if (numOfFires <= 0.0f) {
    play_ = false;
    LightingEnded.Invoke();
    LevelHud().HideGuide();
    Tweens::Kill(transform());
    Sequence seq = Tweens::NewSequence();
    seq.SetTarget(this);
    seq.AppendCallback([this] { SetPauseLighter(); });
    // With ToPos set, the way back takes 0.8 s to the lighting pose, with the 0.5 s turn
    // alongside, and 1.5 s to StartPos, so the lighter is switched off after 2.3 s.
    if (ToPos) seq.Append(DOMove(transform(), ToPos->transform().position(), 0.8f));
    seq.Join(DORotate(transform(), FireRot, 0.5f).SetEase(Ease::Linear));
    seq.Append(DOMove(transform(), StartPos, 1.5f));
    seq.AppendCallback([this] {
      SetOffLighter();
      qel::audio::Manager::Instance().PlaySoundLoop(qel::audio::Manager::Sound::BurningCandle, true);
    });
  }
  OnFinishEvent(&target);
}

void LighterScript::SetTargetFire(GameObject& target) {
  auto* controller = target.GetComponentInChildren<FireController>(true);
  auto* fire = GetComponentInChildren<Fire>(true);
  // A typed flame on the target is preferred; if either side lacks one, the lighter's own flame is
  // cloned instead.
  if (controller != nullptr && fire != nullptr) {
    controller->Light(fire->fireType);
    return;
  }
  // The placeholder flame marks where the real one burns; without one the flame sits on the
  // fire position itself.
  Vec3 offset(0.0f);
  if (auto* placeholder = target.GetComponentInChildren<ParticleSystem>(true)) {
    placeholder->Stop();
    offset = placeholder->transform().localPosition();
  }
  if (!fireEffect) return;
  Transform* flameParent = fireEffect->transform().parent();
  // A separate flame parent is cloned whole, along with whatever else it holds. When the parent is
  // the lighter itself only the effect is cloned, since otherwise the entire lighter would be
  // copied onto the candle.
  const GameObject& flameObject = flameParent != nullptr && flameParent != &transform()
                                      ? flameParent->gameObject()
                                      : fireEffect->gameObject();
  GameObject& copy = Instantiate(flameObject, &target.transform());
  copy.transform().SetLocalPosition(offset);
  copy.transform().SetLocalRotation(glm::identity<Quat>());
  copy.SetActive(true);
  if (auto* ps = copy.GetComponentInChildren<ParticleSystem>(true)) ps->Play();
}

CW_REGISTER_COMPONENT(LighterScript);

}  // namespace cw
