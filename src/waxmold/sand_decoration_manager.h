#pragma once
// One decoration shaker. Brought in when its kind is chosen; every drag frame it may start a
// shake (each a little faster, down to 0.15 s; 0.6 s without dragging restores 0.4 s) and each
// shake drops a handful of pieces straight down: over a cavity they look for free spots,
// elsewhere they fall away.

#include <vector>

#include "platform/base/mathf.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "platform/tween/tween.h"
#include "waxmold/wax_types.h"

namespace cw {

class Collider;
class MeshDeformerToObject;
struct RaycastHit;

struct DecorationData {
  std::vector<const Template*> templates;
};

class SandDecorationManager : public Component {
  CW_COMPONENT(SandDecorationManager)
 public:
  DecorationType type = DecorationType::Stars;
  DecorationData decorationData;
  float yOffset = 5.7f;
  float timer = 0.6f;
  Ref<GameObject> raycastIndicator;
  Ref<GameObject> sight;
  float radius = 0.1f;
  float snapDistance = 0.05f;
  Ref<GameObject> gfx;
  float GfxTimeAnimation = 0.4f;
  float GfxTimeAnimationFactor = 0.4f;
  std::vector<Ref<GameObject>> spawnPositions;
  Ref<GameObject> playPosition;

  void SetOn();
  void SetOff();
  void CallWhenStartClick() { SetOn(); }
  void CallWhenDrag();
  void CallWhenRelease();
  // The pieces of one shake over a cavity; returns how many stuck.
  int CreateNewDec(const RaycastHit& hit, MeshDeformerToObject& cavity);
  void CreateDecorationForTemp(const RaycastHit& hit);
  bool inAnimation() const noexcept { return inAnimation_; }
  int shakes() const noexcept { return shakes_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  int PieceCount() const;
  GameObject& NewPiece(int index);
  void Drop();

  Sequence startAndEndAnimation_;
  Vec3 startPosition_{0.0f};
  Vec3 startRotation_{0.0f};
  bool inAnimation_ = false;
  int shakes_ = 0;
};

}  // namespace cw
