/*
 * Finds a dropped piece its resting place on a cavity, or lets it fall. CheckIfHit asks
 * GetPositionAndRotation for a spot and, when there is one, attaches the piece and glides it
 * there. When it returns false the piece is left untouched, and the caller sends it to
 * MoveDownAndDestroy. The spot list belongs to the cavity and is edited in place, so all pieces
 * draw from the same supply.
 */
#include "waxmold/sand_decoration_part.h"

#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "waxmold/mesh_deformer_to_object.h"

namespace cw {

void SandDecorationPart::Awake() {
  // The piece's own mesh comes before a child's; without either, `meshSize` stays zero.
  MeshFilter* filter = GetComponent<MeshFilter>();
  if (filter == nullptr) filter = GetComponentInChildren<MeshFilter>(true);
  if (filter != nullptr && filter->sharedMesh()) meshSize = filter->sharedMesh()->bounds().size();
}

// `position` and `direction` are written only when a spot is found, so they mean nothing after a
// false return.
bool SandDecorationPart::GetPositionAndRotation(Vec3 point, MeshDeformerToObject& cavity,
                                                const Collider* collider, Vec3& position,
                                                Vec3& direction) {
  std::vector<DecorationSpot>& spots = cavity.GetDecorationsPositions();
  if (spots.empty()) return false;
  const Transform& t = cavity.transform();
  // A spot within snapDistance (horizontally) that is nearer than the best so far takes over;
  // the first spot is the yardstick before any is chosen.
  int chosen = -1;
  Vec3 best = t.TransformPoint(spots.front().position);
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const Vec3 w = t.TransformPoint(spots[i].position);
    const float f = glm::length(Vec2(point.x - w.x, point.z - w.z));
    if (f < snapDistance && f < glm::length(point - best)) {
      chosen = static_cast<int>(i);
      best = w;
    }
  }
  if (chosen < 0) return false;
  // Copied before the erase, which would leave a reference pointing at another spot or past the
  // end. Erasing keeps two pieces from taking the same spot.
  const DecorationSpot spot = spots[static_cast<std::size_t>(chosen)];
  spots.erase(spots.begin() + chosen);
  const Vec3 w = t.TransformPoint(spot.position);
  // The spots lie on the face the player sees, so the surface is found from above.
  direction = glm::normalize(t.TransformDirection(spot.normal));
  RaycastHit hit;
  // The ray starts 100 units above the spot; if it misses or there is no collider, the spot's own
  // normal stands.
  if (collider != nullptr &&
      collider->Raycast(Ray(w + Vec3(0, 100, 0), Vec3(0, -1, 0)), hit, 1000.0f)) {
    direction = hit.normal;
  }
  // A zero normal becomes NaN when normalised, and NaN fails this comparison, so it ends as the
  // zero vector that CheckIfHit turns into an identity rotation.
  direction = glm::length(direction) > 1e-5f ? glm::normalize(direction) : Vec3(0.0f);
  // Sinks the piece slightly along the surface direction: with the normal straight up, a spot at
  // height 1.0 gives 0.998.
  position = w - direction * 0.002f;
  return true;
}

bool SandDecorationPart::CheckIfHit(Vec3 point, const Collider* collider,
                                    MeshDeformerToObject& cavity) {
  Vec3 position, direction;
  if (!GetPositionAndRotation(point, cavity, collider, position, direction)) return false;
  // Attached before the tweens start, with the world pose kept, so the piece glides from where it
  // was released.
  transform().SetParent(&cavity.transform(), true);
  const Quat rotation = glm::length(direction) > 0.0f ? FromToRotation(Vec3(0, 1, 0), direction)
                                                      : glm::identity<Quat>();
  DOMove(transform(), position, 0.8f);
  DORotateQuaternion(transform(), rotation, 0.5f);
  return true;
}

void SandDecorationPart::MoveDownAndDestroy(Vec3 point, Transform* hitObject, float destroyDelay) {
  if (hitObject != nullptr) transform().SetParent(hitObject, true);
  Sequence seq = Tweens::NewSequence();
  seq.SetTarget(transform());
  // Half a second down to the hit height, then another half to sink 0.1 below it. `destroyDelay`
  // counts from there, so a delay of 4 removes the piece about 5 s after the drop.
  seq.Append(DOMoveY(transform(), point.y, 0.5f));
  seq.Append(DOMoveY(transform(), point.y - 0.1f, 0.5f));
  seq.AppendCallback([self = Ref<GameObject>(gameObject()), destroyDelay] {
    if (self) Destroy(self.get(), destroyDelay);
  });
}

CW_REGISTER_COMPONENT(SandDecorationPart);

}  // namespace cw
