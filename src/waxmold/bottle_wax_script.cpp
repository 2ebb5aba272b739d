/*
 * Turns presses into pours and colour choices into trips out and back. SetColor runs the trip and
 * ends by setting play_, which opens Update to input; Update then calls SetWaxingOn, FollowFinger
 * and SetWaxingOff as the finger goes down, moves and lifts; SetOff closes input and parks the
 * bottle. dragging_ marks a press being followed, while pouring_ turns true only once the tilt has
 * finished. The squeeze tween and the trip are kept in members so that a new one can kill the old,
 * and the model's own tweens are killed by target.
 */
#include "waxmold/bottle_wax_script.h"

#include <algorithm>
#include <cmath>

#include "framework/components/keep_object_in_screen_bounds.h"
#include "platform/core/input.h"
#include "platform/core/time.h"
#include "platform/fx/effects.h"
#include "platform/fx/paint.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "services/audio/audio_manager.h"
#include "services/audio/vibration.h"
#include "waxmold/mesh_deformer_to_object.h"
#include "waxmold/wax_level_seams.h"

namespace cw {

// AllObjec, when set, is moved and tilted as a whole in place of this object, so every pose here
// is read and written through this method.
Transform* BottleWaxScript::Model() const {
  return AllObjec ? &AllObjec->transform() : &transform();
}

void BottleWaxScript::OnEnable() {
  first_ = true;
  if (StartPos) {
    Model()->SetPosition(StartPos->transform().position());
    Model()->SetRotation(StartPos->transform().rotation());
  }
  // Weight 100 is the bottle at rest and 0 the fully squeezed one, so a pour runs the value down.
  SetSqueeze(100.0f);
}

void BottleWaxScript::OnDisable() {
  // A bottle put away mid-pour leaves nothing running behind it.
  pouring_ = false;
  dragging_ = false;
  if (waxParticles) waxParticles->Stop();
  StopFeedback();
  changeColorSequence_.Kill();
  squeezeTween_.Kill();
}

void BottleWaxScript::StopFeedback() {
  if (!Vibration::IsNull()) Vibration::Instance().StopCyclicVibration();
  if (qel::audio::Manager::HasInstance()) {
    qel::audio::Manager::Instance().PlaySoundLoop(qel::audio::Manager::Sound::WaxPouring, false);
  }
}

void BottleWaxScript::SetSqueeze(float weight) {
  squeeze_ = std::clamp(weight, 0.0f, 100.0f);
  if (auto* skinned = GetComponentInChildren<SkinnedMeshRenderer>()) {
    skinned->SetBlendShapeWeight(0, squeeze_);
  }
}

// The stream falls straight, so x and z are the nozzle's; the height hangs off the bottle, which
// keeps its y while dragged. With the default offset of -1, a bottle at y 3 has its surface at y
// 2.
Vec3 BottleWaxScript::landingPoint() const {
  const Vec3 nozzle = waxParticles ? waxParticles->transform().position() : Model()->position();
  return Vec3(nozzle.x, Model()->position().y + sightOffset_.y, nozzle.z);
}

void BottleWaxScript::ResetTheDragSystem() {
  drag_.Begin(Model()->position(), PlaneNormal.get(), planeY);
}

void BottleWaxScript::Update() {
  // The stream always falls straight down, however the bottle tilts.
  if (waxParticles)
    waxParticles->transform().SetRotation(glm::angleAxis(glm::pi<float>(), Vec3(1, 0, 0)));
  if (!play_) return;
  const bool down = Input::GetMouseButtonDown(0);
  const bool held = Input::GetMouseButton(0);
  // A finger already down when play_ turns true starts a pour as well. A press over the UI is
  // tested again each frame and starts one once it slides off.
  if (down || (held && !dragging_)) {
    if (PlaneDrag::IsPointerOverUIObject()) return;
    SetWaxingOn();
    ResetTheDragSystem();
    dragging_ = true;
  } else if (held && dragging_) {
    FollowFinger();
    UpdateSight();
  }
  if (Input::GetMouseButtonUp(0) && dragging_) {
    SetWaxingOff();
    dragging_ = false;
    drag_.End();
  }
}

// Cuts the camera ray with the level plane at the landing height: from y 10 to a surface at y 2
// with a direction y of -0.8, t is 10. A nearly level ray is refused because the division would
// explode, and a negative t because the plane then lies behind the ray's start.
std::optional<Vec3> BottleWaxScript::FingerOnSurface() const {
  Camera* cam = Camera::main();
  if (cam == nullptr) return std::nullopt;
  const Vec3 mouse = Input::mousePosition();
  const Ray ray = cam->ScreenPointToRay(Vec2(mouse.x, mouse.y));
  const float surfaceY = landingPoint().y;
  const float dy = ray.direction().y;
  if (std::abs(dy) < 1e-6f) return std::nullopt;
  const float t = (surfaceY - ray.origin().y) / dy;
  if (t < 0.0f) return std::nullopt;
  return ray.origin() + ray.direction() * t;
}

bool BottleWaxScript::OnScreen(Vec3 bottlePosition) const {
  return qel::movement::KeepObjectInScreenBounds::Instance().CheckIfTheObjectInScreenBounds(
      bottlePosition);
}

void BottleWaxScript::FollowFinger() {
  const std::optional<Vec3> finger = FingerOnSurface();
  if (!finger) return;
  Transform& model = *Model();
  const Vec3 now = model.position();
  // Where the bottle must be for its stream to land under the finger.
  const Vec3 landing = landingPoint();
  // The nozzle may sit away from the model's origin, so the model moves by the gap between finger
  // and landing point: finger x 2, landing x 1.5 and model x 1 give a goal x of 1.5.
  const Vec3 goal(now.x + finger->x - landing.x, now.y, now.z + finger->z - landing.z);
  // The exponential closes the same share of the gap in a given time at any frame rate. At rate 14
  // and a 1/60 s frame, k is about 0.21, so a fifth of the way is covered; k stays below 1, so the
  // goal is not overshot.
  const float k = 1.0f - std::exp(-followRate * std::max(0.0f, Time::deltaTime()));
  Vec3 next = now + (goal - now) * k;
  // The bottle stays on screen: past an edge it slides along it.
  if (!OnScreen(next)) {
    // The step along x alone is tried first, then along z; if both leave the screen, the bottle
    // stays put for this frame.
    const Vec3 alongX(next.x, now.y, now.z);
    const Vec3 alongZ(now.x, now.y, next.z);
    next = OnScreen(alongX) ? alongX : (OnScreen(alongZ) ? alongZ : now);
  }
  model.SetPosition(next);
}

void BottleWaxScript::UpdateSight() {
  if (!sight) return;
  // The ring is where the stream lands now.
  const Vec3 landing = landingPoint();
  sight->transform().SetPosition(landing);
  sight->SetActive(true);
  sightOnCavity_ = false;
  // The ray starts 3 units above the landing point and reaches 7 below it. All hits are looked at,
  // so a collider lying over the cavity does not hide it.
  const Ray down(landing + Vec3(0, 3.0f, 0), Vec3(0, -1, 0));
  for (const RaycastHit& hit : Physics::RaycastAll(down, 10.0f)) {
    const auto* cavity =
        hit.collider != nullptr ? hit.collider->GetComponent<MeshDeformerToObject>() : nullptr;
    if (cavity != nullptr && !cavity->finished()) sightOnCavity_ = true;
  }
  if (auto* sprite = sight->GetComponentInChildren<SpriteRenderer>()) {
    sprite->color = sightOnCavity_ ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1);
  }
  ShowAimOnHud(landing);
}

// Gets the ring's size in pixels by projecting a second point, one sight radius to the camera's
// right: centre (400, 300) and edge (440, 300) give 40. An empty aim clears the HUD, which happens
// without a camera, without a known colour type, or with the point not in front of the camera.
void BottleWaxScript::ShowAimOnHud(Vec3 landing) {
  Camera* camera = Camera::main();
  if (camera == nullptr || colorType < 0) {
    LevelHud().ShowPourAim(std::nullopt);
    return;
  }
  const Vec3 centre = camera->WorldToScreenPoint(landing);
  const Vec3 edge =
      camera->WorldToScreenPoint(landing + camera->transform().right() * kSightRadius);
  if (centre.z <= 0.0f) {
    LevelHud().ShowPourAim(std::nullopt);
    return;
  }
  LevelHud().ShowPourAim(PourAim{Vec2(centre.x, centre.y),
                                 glm::length(Vec2(edge.x, edge.y) - Vec2(centre.x, centre.y)),
                                 colorType, color_});
}

void BottleWaxScript::HideSight() {
  if (sight) sight->SetActive(false);
  LevelHud().ShowPourAim(std::nullopt);
}

void BottleWaxScript::SetWaxingOn() {
  LevelHud().HideGuide();
  StopFeedback();
  Tweens::Kill(*Model());
  squeezeTween_.Kill();
  // The time shrinks with the squeeze still to go, which keeps the speed constant: from 50, a
  // rotateDuration of 0.3 gives 0.15 s.
  const float start = squeeze_;
  squeezeTween_ = Tweens::To([this] { return squeeze_; }, [this](float w) { SetSqueeze(w); }, 0.0f,
                             rotateDuration * (start / 100.0f))
                      .SetEase(Ease::Linear)
                      .SetTarget(this);
  // Wax, sound and vibration wait for the tilt to finish. SetWaxingOff kills this rotation, so a
  // tap shorter than rotateDuration pours nothing.
  DOLocalRotate(*Model(), Vec3(60.0f, 180.0f, 0.0f), rotateDuration)
      .SetEase(Ease::Linear)
      .OnComplete([this] {
        Vibration::Instance().PlayCyclicVibration(rotateDuration * 0.8f);
        qel::audio::Manager::Instance().PlaySoundLoop(qel::audio::Manager::Sound::WaxPouring, true);
        pouring_ = true;
        if (waxParticles) waxParticles->Play();
      });
}

void BottleWaxScript::SetWaxingOff() {
  HideSight();
  StopFeedback();
  pouring_ = false;
  if (waxParticles) waxParticles->Stop();
  Tweens::Kill(*Model());
  squeezeTween_.Kill();
  // Relaxing runs at twice the speed of squeezing: from 40, the remaining 60 take 0.3 * 0.6 * 0.5
  // = 0.09 s.
  const float start = squeeze_;
  squeezeTween_ = Tweens::To([this] { return squeeze_; }, [this](float w) { SetSqueeze(w); },
                             100.0f, rotateDuration * ((100.0f - start) / 100.0f) * 0.5f)
                      .SetEase(Ease::Linear)
                      .SetTarget(this);
  DOLocalRotate(*Model(), Vec3(0.0f, 180.0f, 0.0f), rotateDuration).SetEase(Ease::Linear);
}

void BottleWaxScript::SetColor(Color color) {
  if (dragging_) {
    SetWaxingOff();
    dragging_ = false;
    drag_.End();
  }
  Tweens::Kill(*Model());
  changeColorSequence_.Kill();
  color_ = color;
  // The order of the steps matters: input closes before the bottle leaves, the wax changes at the
  // parking pose, and input opens only after the return. If StartPos or ToPos is unset, that move
  // drops out and the callbacks still run.
  Sequence seq = Tweens::NewSequence();
  seq.SetTarget(this);
  seq.AppendCallback([this] {
    HideSight();
    play_ = false;
    if (paintSphere) paintSphere->SetEnabled(false);
  });
  if (StartPos) seq.Append(DOMove(*Model(), StartPos->transform().position(), 0.4f));
  seq.AppendCallback([this, color] {
    if (paintSphere) paintSphere->SetColor(color);
    if (Wax) {
      if (auto* r = Wax->GetComponent<Renderer>()) r->sharedMaterial()->SetColor("_Color", color);
    }
    if (waxParticles) {
      waxParticles->main.startColor = {color, color};
      if (auto* r = waxParticles->GetComponent<Renderer>()) {
        r->sharedMaterial()->SetColor("_Color", color);
      }
    }
  });
  if (ToPos) seq.Append(DOMove(*Model(), ToPos->transform().position(), 0.4f));
  seq.AppendCallback([this] {
    // Measured once per enabling, while the sight still has its authored place. Later UpdateSight
    // puts the sight at landingPoint, which is itself built from this offset.
    if (first_ && sight) {
      first_ = false;
      sightOffset_ = sight->transform().position() - Model()->position();
    }
    const Transform& guide = guidePosition ? guidePosition->transform() : *Model();
    if (Camera* cam = Camera::main()) {
      const Vec3 p = cam->WorldToScreenPoint(guide.position());
      LevelHud().ShowGuide(WaxGuide::DotsHandSwipeLeft, Vec2(p.x, p.y));
    }
    if (paintSphere) paintSphere->SetEnabled(true);
    play_ = true;
    ResetTheDragSystem();
  });
  changeColorSequence_ = seq;
}

void BottleWaxScript::SetOff() {
  // The sequence goes first, since its last callback would set play_ again.
  changeColorSequence_.Kill();
  play_ = false;
  HideSight();
  if (paintSphere) paintSphere->SetEnabled(false);
  LevelHud().HideColorBar();
  SetWaxingOff();
  dragging_ = false;
  LevelHud().ShowProgress(false);
  Sequence seq = Tweens::NewSequence();
  seq.SetTarget(this);
  // The pause outlasts the default 0.3 s tilt back, so the bottle is upright before it leaves.
  seq.AppendInterval(0.8f);
  if (StartPos) seq.Append(DOMove(*Model(), StartPos->transform().position(), 0.8f));
  // The Ref is tested when the callback runs, as the bottle may have been destroyed by then.
  seq.AppendCallback([self = Ref<BottleWaxScript>(this)] {
    if (self) self->gameObject().SetActive(false);
  });
  changeColorSequence_ = seq;
}

CW_REGISTER_COMPONENT(BottleWaxScript);

}  // namespace cw
