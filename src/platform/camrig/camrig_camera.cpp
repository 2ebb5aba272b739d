// Virtual cameras and the mixing camera.

#include <algorithm>

#include "platform/camrig/camrig.h"

namespace cw {

CW_REGISTER_COMPONENT(VirtualCamera);
CW_REGISTER_COMPONENT(MixingCamera);

// t is not clamped, so a value outside 0 to 1 extrapolates past either end. Position, rotation,
// field of view and far clip plane are blended; anything else in the result keeps its default.
CameraState LerpState(const CameraState& from, const CameraState& to, float t) {
  CameraState out;
  out.position = LerpUnclamped(from.position, to.position, t);
  out.rotation = SlerpUnclamped(from.rotation, to.rotation, t);
  out.lens.fieldOfView = LerpUnclamped(from.lens.fieldOfView, to.lens.fieldOfView, t);
  out.lens.farClipPlane = LerpUnclamped(from.lens.farClipPlane, to.lens.farClipPlane, t);
  return out;
}

// Moves the position along a quadratic Bezier curve with `via` as its control point; rotation and
// lens stay as LerpState blended them. At t = 0.5 the weights are 0.25, 0.5 and 0.25, so the path
// bends towards `via` without generally reaching it.
CameraState CurveState(const CameraState& from, const CameraState& to, const Vec3& via, float t) {
  CameraState out = LerpState(from, to, t);
  const float u = 1.0f - t;
  out.position = from.position * (u * u) + via * (2.0f * u * t) + to.position * (t * t);
  return out;
}

// --- VirtualCamera ----------------------------------------------------------------------

void VirtualCamera::OnEnable() {
  // Taken anew on each enable; Outranks uses it to break ties between equal priorities.
  activationStamp_ = CameraRig::Current().NextActivationStamp();
}

// The walk starts at the parent, so a MixingCamera on this same object does not count, while one
// on an ancestor at any depth does.
bool VirtualCamera::IsTopLevel() const {
  for (GameObject* p = gameObject().parent(); p != nullptr; p = p->parent()) {
    if (p->GetComponent<MixingCamera>() != nullptr) return false;
  }
  return true;
}

CameraState VirtualCamera::BodyAndAim(const CameraBrain* brain) {
  CameraState s;
  Transform& t = transform();
  s.position = t.position();
  if (GameObject* target = follow.get()) s.position = target->transform().position() + followOffset;
  // Runs before the aim step, so the look direction below starts from the position the hooks
  // leave.
  if (brain != nullptr) brain->RunPostBodyHooks(*this, s.position);
  if (s.position != t.position()) t.SetPosition(s.position);
  s.rotation = t.rotation();
  if (GameObject* target = lookAt.get()) {
    const Vec3 direction = target->transform().position() - s.position;
    // This is a squared length: a target within about 1e-5 units gives no usable direction, so the
    // transform's present rotation is kept.
    if (glm::dot(direction, direction) > 1e-10f) {
      s.rotation = LookRotation(direction);
      t.SetRotation(s.rotation);
    }
  }
  s.lens = lens;
  return s;
}

CameraState VirtualCamera::Evaluate(const CameraBrain* brain) {
  CameraState s = BodyAndAim(brain);
  // Noise changes only the returned state. The transform was already written in BodyAndAim, so
  // shake does not build up in it from frame to frame.
  if (const CameraNoise* n = noise(); n != nullptr && n->enabled()) n->Apply(s);
  state_ = s;
  return s;
}

bool VirtualCamera::Outranks(const VirtualCamera& a, const VirtualCamera& b) {
  if (a.priority != b.priority) return a.priority > b.priority;
  return a.activationStamp_ > b.activationStamp_;
}

std::vector<VirtualCamera*> VirtualCamera::AllByPriority(bool includeInactive) {
  std::vector<VirtualCamera*> all;
  for (VirtualCamera* c : FindObjectsOfType<VirtualCamera>(includeInactive)) {
    // FindObjectsOfType filters by active object only, so a disabled camera on an active object
    // has to be dropped here.
    if (includeInactive || c->enabled()) all.push_back(c);
  }
  std::stable_sort(all.begin(), all.end(),
                   [](const VirtualCamera* a, const VirtualCamera* b) { return Outranks(*a, *b); });
  return all;
}

// --- MixingCamera -----------------------------------------------------------------------

std::vector<VirtualCamera*> MixingCamera::ChildCameras() const {
  std::vector<VirtualCamera*> out;
  const GameObject& self = gameObject();
  // Looks at direct children only. A child without a camera takes no place in the result, so
  // SetWeight's index counts cameras, not siblings.
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    if (VirtualCamera* c = self.childAt(i).GetComponent<VirtualCamera>()) out.push_back(c);
  }
  return out;
}

void MixingCamera::SetWeight(const VirtualCamera& child, float weight) {
  // Entries whose camera was destroyed hold an empty Ref and are dropped before the search.
  std::erase_if(weights_, [](const Entry& e) { return !e.camera; });
  const float w = std::max(weight, 0.0f);
  for (Entry& e : weights_) {
    if (e.camera.get() == &child) {
      e.weight = w;
      return;
    }
  }
  weights_.push_back({Ref<VirtualCamera>(const_cast<VirtualCamera*>(&child)), w});
}

void MixingCamera::SetWeight(std::size_t childIndex, float weight) {
  const std::vector<VirtualCamera*> children = ChildCameras();
  if (childIndex < children.size()) SetWeight(*children[childIndex], weight);
}

// A child whose weight was never set reads as 0 and so takes no part in the mix.
float MixingCamera::weight(const VirtualCamera& child) const {
  for (const Entry& e : weights_) {
    if (e.camera.get() == &child) return e.weight;
  }
  return 0.0f;
}

CameraState MixingCamera::Evaluate(const CameraBrain* brain) {
  CameraState mixed;
  float total = 0.0f;
  for (VirtualCamera* child : ChildCameras()) {
    const float w = weight(*child);
    if (w <= 0.0f || !child->IsLive()) continue;
    const CameraState s = child->Evaluate(brain);
    total += w;
    // True for the first contributing child, since 0 + w is exactly w. With weights 1, 1, 2 the
    // later factors are 1/2 and 2/4, which leaves shares of 0.25, 0.25 and 0.5.
    if (total == w) {
      mixed = s;
    } else {
      // Running weighted mean: the new child takes its share of the total so far.
      mixed = LerpState(mixed, s, w / total);
    }
  }
  // With no live, weighted child this behaves as an ordinary camera, own noise included.
  if (total <= 0.0f) return VirtualCamera::Evaluate(brain);
  if (const CameraNoise* n = noise(); n != nullptr && n->enabled()) n->Apply(mixed);
  state_ = mixed;
  return mixed;
}

}  // namespace cw
