/*
 * Flies a shaker to and from its play position and turns drag frames into shakes that release
 * pieces. CallWhenDrag starts a jump of `gfx`, whose completion runs Drop, and Drop casts a ray
 * down to choose between CreateNewDec and CreateDecorationForTemp. Flights and shakes share
 * `inAnimation_`, so a drag cannot start a shake while either runs. Pieces come from NewPiece, and
 * SandDecorationPart carries them on from there.
 */
#include "waxmold/sand_decoration_manager.h"

#include <algorithm>

#include "platform/base/random.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "services/audio/audio_manager.h"
#include "services/audio/vibration.h"
#include "waxmold/mesh_deformer_to_object.h"
#include "waxmold/sand_decoration_part.h"
#include "waxmold/wax_level_seams.h"

namespace cw {

void SandDecorationManager::Awake() {
  // The resting pose is taken in world space before SetOn moves the shaker, because SetOff flies
  // back to it.
  startPosition_ = transform().position();
  startRotation_ = transform().eulerAngles();
}

void SandDecorationManager::Update() {
  // CallWhenDrag refills this timer, so it runs out only after a pause in dragging, and the next
  // shake then starts from the slow duration again.
  timer -= Time::deltaTime();
  if (timer < 0.0f) {
    timer = 0.6f;
    GfxTimeAnimation = GfxTimeAnimationFactor;
  }
}

void SandDecorationManager::SetOn() {
  Tweens::Kill(transform());
  startAndEndAnimation_.Kill();
  if (!playPosition) return;
  const Vec3 target = playPosition->transform().position();
  Sequence seq = Tweens::NewSequence();
  seq.SetTarget(this);
  seq.AppendCallback([this] { inAnimation_ = true; });
  seq.Append(DOMoveY(transform(), target.y, 0.3f));
  seq.Append(DOMove(transform(), target, 0.4f));
  // The turn runs from 0.3 s to 1.0 s while the moves end at 0.7 s, so `inAnimation_` clears only
  // once the turn is done too.
  seq.Insert(0.3f, DORotate(transform(), playPosition->transform().eulerAngles(), 0.7f));
  seq.AppendCallback([this] { inAnimation_ = false; });
  startAndEndAnimation_ = seq;
}

void SandDecorationManager::SetOff() {
  Tweens::Kill(transform());
  startAndEndAnimation_.Kill();
  Sequence seq = Tweens::NewSequence();
  seq.SetTarget(this);
  seq.AppendCallback([this] { inAnimation_ = true; });
  const Vec3 here = transform().position();
  // The way back mirrors SetOn: sideways at the current height first, then down to the resting
  // place, with the turn ending together with the moves at 0.7 s.
  seq.Append(DOMove(transform(), Vec3(startPosition_.x, here.y, startPosition_.z), 0.3f));
  seq.Append(DOMove(transform(), startPosition_, 0.4f));
  seq.Insert(0.3f, DORotate(transform(), startRotation_, 0.4f));
  seq.AppendCallback([this] { inAnimation_ = false; });
  startAndEndAnimation_ = seq;
  if (sight) sight->SetActive(false);
}

void SandDecorationManager::CallWhenDrag() {
  timer = 0.6f;
  if (!inAnimation_ && gfx) {
    // From 0.4 s the first shake lasts 0.375 s, the second 0.35 s, and the tenth reaches the floor
    // of 0.15 s.
    GfxTimeAnimation = std::clamp(GfxTimeAnimation - 0.025f, 0.15f, 0.4f);
    // Held until Drop clears it, so the drag frames during a jump do not start a second one.
    inAnimation_ = true;
    Transform& g = gfx->transform();
    DOLocalJump(g, g.localPosition(), -0.05f, 1, GfxTimeAnimation)
        .SetEase(Ease::InQuad)
        .OnComplete([this] { Drop(); });
  }
  if (!raycastIndicator) return;
  const Vec3 from = raycastIndicator->transform().position();
  if (sight) {
    sight->transform().SetPosition(Vec3(from.x, yOffset, from.z));
    RaycastHit hit;
    const bool onCavity = Physics::Raycast(from, Vec3(0, -1, 0), hit) && hit.collider &&
                          hit.collider->GetComponent<MeshDeformerToObject>() != nullptr;
    // The sight first appears over a cavity; leaving the cavity afterwards only turns it red, and
    // CallWhenRelease or SetOff hides it.
    if (onCavity) sight->SetActive(true);
    if (auto* sprite = sight->GetComponentInChildren<SpriteRenderer>()) {
      sprite->color = onCavity ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1);
    }
  }
}

void SandDecorationManager::CallWhenRelease() {
  if (sight) sight->SetActive(false);
}

void SandDecorationManager::Drop() {
  ++shakes_;
  Vibration::Instance().Rigid();
  qel::audio::Manager::Instance().PlaySound(qel::audio::Manager::Sound::DecorationsShake);
  RaycastHit hit;
  if (raycastIndicator &&
      Physics::Raycast(raycastIndicator->transform().position(), Vec3(0, -1, 0), hit) &&
      hit.collider != nullptr) {
    if (auto* cavity = hit.collider->GetComponent<MeshDeformerToObject>()) {
      CreateNewDec(hit, *cavity);
    } else {
      CreateDecorationForTemp(hit);
    }
  }
  // Every shake counts for the check-list, wherever its pieces went.
  LevelHud().CheckListUsed(type);
  // Cleared even when the ray met nothing, otherwise no later drag could start a shake.
  inAnimation_ = false;
}

int SandDecorationManager::PieceCount() const {
  // Never more pieces than there are places to spawn them.
  const int n = static_cast<int>(spawnPositions.size());
  // The upper bound is exclusive, as the template pick in NewPiece relies on: six spawn positions
  // give 4 or 5 pieces, while three give 3.
  return n > 4 ? Random::Range(4, n) : n;
}

// Needs a non-empty template list, which both callers check first, and an `index` below the number
// of spawn positions. A piece whose spawn position is null stays where Instantiate put it.
GameObject& SandDecorationManager::NewPiece(int index) {
  const Template* tmpl = decorationData.templates[static_cast<std::size_t>(
      Random::Range(0, static_cast<int>(decorationData.templates.size())))];
  GameObject& piece = tmpl->Instantiate(&transform());
  Vec3 euler = piece.transform().eulerAngles();
  euler.x = 180.0f;
  piece.transform().SetEulerAngles(euler);
  if (const GameObject* at = spawnPositions[static_cast<std::size_t>(index)].get()) {
    piece.transform().SetPosition(at->transform().position());
  }
  return piece;
}

int SandDecorationManager::CreateNewDec(const RaycastHit& hit, MeshDeformerToObject& cavity) {
  if (decorationData.templates.empty()) return 0;
  int stuck = 0;
  // A piece that sticks uses up a spot of the cavity, so the list is looked at again before each
  // piece and the loop ends once it is empty.
  for (int index = 0; index < PieceCount() && !cavity.GetDecorationsPositions().empty(); ++index) {
    // Scatters the landing points over a square around the hit: with a radius of 0.1, up to 0.1
    // either way in x and z.
    const Vec3 offset(Random::Range(-radius, radius), 0.0f, Random::Range(-radius, radius));
    GameObject& piece = NewPiece(index);
    SandDecorationPart* part = piece.GetComponent<SandDecorationPart>();
    if (part == nullptr) part = &piece.AddComponent<SandDecorationPart>();
    part->snapDistance = snapDistance;
    if (part->CheckIfHit(hit.point + offset, hit.collider, cavity)) {
      ++stuck;
    } else {
      part->MoveDownAndDestroy(hit.point,
                               hit.collider != nullptr ? &hit.collider->transform() : nullptr);
    }
  }
  return stuck;
}

void SandDecorationManager::CreateDecorationForTemp(const RaycastHit& hit) {
  if (decorationData.templates.empty()) return;
  for (int index = 0; index < PieceCount(); ++index) {
    GameObject& piece = NewPiece(index);
    // Detached with its world pose kept, so the falling piece does not follow the shaker as it is
    // dragged on.
    piece.transform().SetParent(nullptr, true);
    SandDecorationPart* part = piece.GetComponent<SandDecorationPart>();
    if (part == nullptr) part = &piece.AddComponent<SandDecorationPart>();
    part->MoveDownAndDestroy(hit.point, nullptr, 4.0f);
  }
}

CW_REGISTER_COMPONENT(SandDecorationManager);

}  // namespace cw
