/*
 * Takes a wick through its turn: `Start` parks it and caches the marker's collider, `Init` tweens
 * it to the drag pose, `Update` moves it with the pointer and looks for the marker, and
 * `DropCheck` snaps it on and reports it. `useDrag_` is the gate between these steps: it is off
 * during both tweens, so pointer and tween do not move the wick at the same time.
 */
#include "waxmold/wick_script.h"

#include "platform/core/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "services/audio/vibration.h"
#include "waxmold/wax_level_seams.h"

namespace cw {

// Copies the authored fields only. Listeners, the cached collider and the drag flags start fresh,
// so a copy does not call the original's listeners. A new authored field has to be added here by
// hand.
WickScript::WickScript(const WickScript& other)
    : Component(other),
      StartPos(other.StartPos),
      InitPos(other.InitPos),
      PlaneNormal(other.PlaneNormal),
      planeY(other.planeY),
      meshDeformer(other.meshDeformer) {}

GameObject* WickScript::Marker() const {
  Transform* parent = transform().parent();
  if (parent == nullptr || parent->childCount() < 2) return nullptr;
  return &parent->GetChild(1).gameObject();
}

void WickScript::Start() {
  if (GetComponent<BoxCollider>() == nullptr) gameObject().AddComponent<BoxCollider>();
  if (StartPos) {
    transform().SetPosition(StartPos->transform().position());
    transform().SetRotation(StartPos->transform().rotation());
  }
  if (GameObject* marker = Marker()) wickPos_ = Ref<Collider>(marker->GetComponent<Collider>());
}

void WickScript::Init() {
  gameObject().SetActive(true);
  if (!InitPos) return;
  useDrag_ = false;
  DOMove(transform(), InitPos->transform().position(), 0.8f);
  // Both tweens last 0.8 s, so the end of the rotation stands for the end of the move as well.
  DORotateQuaternion(transform(), InitPos->transform().rotation(), 0.8f).OnComplete([this] {
    useDrag_ = true;
    if (Camera* cam = Camera::main()) {
      const Vec3 p = cam->WorldToScreenPoint(transform().position());
      LevelHud().ShowGuide(WaxGuide::DotsHandSwipeRight, Vec2(p.x, p.y));
    }
  });
  if (PlaneNormal) PlaneNormal->SetActive(true);
}

void WickScript::done() {
  if (GameObject* marker = Marker()) marker->SetActive(false);
}

// The ray starts at the box centre and runs away from the camera, so the marker has to lie behind
// the wick. With the camera at z = -10 and the centre at z = 0, a marker at z = 2 can be hit and
// one at z = -2 cannot. Only the marker's own collider is tested, so other objects do not block
// it.
bool WickScript::RayHitsMarker(RaycastHit* hit) const {
  Camera* cam = Camera::main();
  auto* box = GetComponent<BoxCollider>();
  if (cam == nullptr || box == nullptr || !wickPos_) return false;
  const Vec3 from = transform().TransformPoint(box->center);
  RaycastHit local;
  const bool ok = wickPos_->Raycast(Ray(from, from - cam->transform().position()), local, 1000.0f);
  if (ok && hit != nullptr) *hit = local;
  return ok;
}

void WickScript::SetMarkerColor(Color color) {
  if (!green_) return;
  if (auto* sprite = green_->GetComponentInChildren<SpriteRenderer>()) sprite->color = color;
}

void WickScript::Update() {
  if (!useDrag_) return;
  if (Input::GetMouseButtonDown(0)) {
    if (PlaneNormal) PlaneNormal->SetActive(true);
    drag_.Begin(transform().position(), PlaneNormal.get(), planeY);
  }
  if (!Input::GetMouseButton(0)) return;
  // A press that began while dragging was off had its button-down frame skipped above, so the drag
  // starts here instead.
  if (!drag_.active()) drag_.Begin(transform().position(), PlaneNormal.get(), planeY);
  if (std::optional<Vec3> next = drag_.Drag(transform().position())) transform().SetPosition(*next);
  RaycastHit hit;
  if (RayHitsMarker(&hit) && hit.collider != nullptr &&
      hit.collider->gameObject().name() == "Wick Pos") {
    green_ = Ref<GameObject>(hit.collider->gameObject());
    SetMarkerColor(Color(0, 1, 0, 1));
    // The ray hits on each frame the wick is over the marker; the flag keeps one check pending
    // instead of one per frame.
    if (!dropScheduled_) {
      dropScheduled_ = true;
      Tweens::DelayedCall(0.1f, [this] {
        dropScheduled_ = false;
        DropCheck();
      }).SetTarget(this);
    }
  } else if (green_) {
    SetMarkerColor(Color::white());
    green_.reset();
  }
}

// Runs 0.1 s after the hit and casts again, because the wick may have left the marker meanwhile;
// in that case it stays draggable.
void WickScript::DropCheck() {
  if (!useDrag_) return;
  if (PlaneNormal) PlaneNormal->SetActive(false);
  RaycastHit hit;
  if (!RayHitsMarker(&hit)) return;
  GameObject& target = hit.collider->gameObject();
  // Cleared before the tweens start: `Update` and a later `DropCheck` then return early, so the
  // snap and its report happen once.
  useDrag_ = false;
  done();
  Vibration::Instance().Light();
  LevelHud().HideGuide();
  DOMove(transform(), target.transform().position(), 0.8f);
  DORotateQuaternion(transform(), target.transform().rotation(), 0.8f).OnComplete([this] {
    Tweens::DelayedCall(0.5f, [this] {
      // Set before the event, so listeners that ask `placed()` already get true. This comes 0.8 +
      // 0.5 = 1.3 s after the snap began.
      placed_ = true;
      OnFinishEvent();
      if (PlaneNormal) PlaneNormal->SetActive(false);
      for (Collider* c : gameObject().GetComponents<Collider>()) c->SetEnabled(false);
      SetEnabled(false);
    }).SetTarget(this);
  });
}

CW_REGISTER_COMPONENT(WickScript);

}  // namespace cw
