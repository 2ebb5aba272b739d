// The camera brain: picks the live virtual camera, blends between views and drives the Camera.

#include <algorithm>

#include "platform/camrig/camrig.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"

namespace cw {

CW_REGISTER_COMPONENT(CameraBrain);

namespace {

// Smooth in and out: zero speed at both ends, exactly halfway at the middle.
float EaseInOut(float t) {
  // Clamping keeps the cubic from turning back outside [0,1]. For t = 0.25 it gives 0.0625 * 2.5 =
  // 0.15625.
  t = Clamp01(t);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

// --- blends -----------------------------------------------------------------------------

void CameraBrain::AddCustomBlend(std::string from, std::string to, BlendDefinition blend) {
  customBlends_.push_back({std::move(from), std::move(to), blend});
}

// Settles the choice in one pass: an exact pair returns at once, while wildcard entries are only
// remembered, because an exact pair may still follow later in the list. Within each kind the
// earliest entry wins, so adding a duplicate does not override the first.
BlendDefinition CameraBrain::BlendFor(std::string_view from, std::string_view to) const {
  const CustomBlend* anyToMe = nullptr;
  const CustomBlend* meToAny = nullptr;
  const CustomBlend* anyToAny = nullptr;
  for (const CustomBlend& b : customBlends_) {
    const bool fromAny = b.from == kAnyCamera;
    const bool toAny = b.to == kAnyCamera;
    if (b.from == from && b.to == to && !fromAny && !toAny) return b.blend;
    if (fromAny && !toAny && b.to == to && anyToMe == nullptr) anyToMe = &b;
    if (!fromAny && toAny && b.from == from && meToAny == nullptr) meToAny = &b;
    if (fromAny && toAny && anyToAny == nullptr) anyToAny = &b;
  }
  if (anyToMe != nullptr) return anyToMe->blend;
  if (meToAny != nullptr) return meToAny->blend;
  if (anyToAny != nullptr) return anyToAny->blend;
  return defaultBlend_;
}

// --- hooks ------------------------------------------------------------------------------

std::size_t CameraBrain::AddPostBodyHook(PostBodyHook hook) {
  // Ids count up from 1 and are not reused, so removing with an old id cannot hit a newer hook.
  const std::size_t id = nextHookId_++;
  hooks_.emplace_back(id, std::move(hook));
  return id;
}

void CameraBrain::RemovePostBodyHook(std::size_t id) {
  std::erase_if(hooks_, [id](const auto& entry) { return entry.first == id; });
}

void CameraBrain::RunPostBodyHooks(VirtualCamera& camera, Vec3& position) const {
  // A copy, so a hook may add or remove hooks.
  const auto hooks = hooks_;
  for (const auto& entry : hooks) {
    // Calling an empty std::function would throw. Hooks run in the order added, each seeing the
    // position as the previous one left it.
    if (entry.second) entry.second(camera, position);
  }
}

// --- frame ------------------------------------------------------------------------------

void CameraBrain::OnEnable() {
  // Runs on every enable; Register ignores a brain it already holds.
  CameraRig::Current().Register(*this);
}

VirtualCamera* CameraBrain::PickLive() {
  static std::vector<VirtualCamera*> cameras;  // reused between frames
  FindObjectsOfType(cameras);
  VirtualCamera* best = nullptr;
  for (VirtualCamera* c : cameras) {
    // Children of a mixing camera are skipped because their view reaches the screen through the
    // parent's blend.
    if (!c->enabled() || !c->IsTopLevel()) continue;
    if (best == nullptr || VirtualCamera::Outranks(*c, *best)) best = c;
  }
  return best;
}

void CameraBrain::ManualUpdate(float deltaTime) {
  VirtualCamera* pick = PickLive();
  if (pick == nullptr) {
    // Nothing to show: the Camera keeps its last pose.
    live_.reset();
    // hasOutput_ stays set, so a camera that appears later can blend in from the last pose shown
    // instead of cutting.
    blending_ = false;
    return;
  }
  VirtualCamera* previous = live_.get();
  if (pick != previous) {
    // With no previous camera the name is empty, so normally only entries with "*" on the from
    // side, or the default, apply.
    const std::string fromName = previous != nullptr ? previous->cameraName() : std::string();
    const BlendDefinition blend = BlendFor(fromName, pick->cameraName());
    // Before the first output there is no view to blend from, so the first camera is shown at once
    // whatever blend is configured.
    if (!hasOutput_ || blend.IsCut()) {
      blending_ = false;
    } else {
      // While a blend runs, the previous camera is that blend's target and not yet what is shown;
      // starting from its state would make the picture jump.
      if (blending_ || previous == nullptr) {
        // Interrupted blend (or a vanished camera): blend on from what is on screen now.
        blendFrom_.reset();
        blendFromState_ = output_;
      } else {
        // Holding the camera itself lets the starting view keep moving during the blend; the
        // copied state stands in if it goes away.
        blendFrom_ = Ref<VirtualCamera>(previous);
        blendFromState_ = previous->state();
      }
      blending_ = true;
      blendElapsed_ = 0.0f;
      blendDuration_ = blend.time;
      blendVia_ = blend.via;
    }
    live_ = Ref<VirtualCamera>(pick);
  }

  // Evaluated every frame, during blends too, so a blend heads for where the target is now. live_
  // is already updated, so post-body hooks that ask for the active camera get the new one.
  const CameraState target = pick->Evaluate(this);
  if (blending_) {
    blendElapsed_ += deltaTime;
    // Cuts, including blends with time <= 0, never set blending_, so the division below has a
    // positive duration.
    if (blendElapsed_ >= blendDuration_) {
      blending_ = false;
      blendFrom_.reset();
      output_ = target;
    } else {
      VirtualCamera* from = blendFrom_.get();
      // If the outgoing camera is destroyed or disabled midway, blendFromState_ keeps its last
      // evaluated view and the blend carries on from there.
      if (from != nullptr && from->IsLive()) blendFromState_ = from->Evaluate(this);
      // With a duration of 2 s and 0.5 s elapsed, the ratio 0.25 is eased to about 0.156.
      const float t = EaseInOut(blendElapsed_ / blendDuration_);
      output_ = blendVia_ ? CurveState(blendFromState_, target, *blendVia_, t)
                          : LerpState(blendFromState_, target, t);
    }
  } else {
    output_ = target;
  }
  hasOutput_ = true;
  DriveCamera();
}

void CameraBrain::DriveCamera() {
  // The transform is moved even when the object has no Camera; only the lens values need one.
  transform().SetPositionAndRotation(output_.position, output_.rotation);
  if (Camera* camera = GetComponent<Camera>()) {
    camera->fieldOfView = output_.lens.fieldOfView;
    camera->farClipPlane = output_.lens.farClipPlane;
  }
}

// --- rig service ------------------------------------------------------------------------

CameraRig& CameraRig::Current() {
  return World::Current().GetService<CameraRig>();
}

void CameraRig::Register(CameraBrain& brain) {
  // Clears references to brains that no longer exist, so the list does not grow as brains come and
  // go.
  std::erase_if(brains_, [](const Ref<CameraBrain>& b) { return !b; });
  for (const Ref<CameraBrain>& b : brains_) {
    if (b.get() == &brain) return;
  }
  brains_.emplace_back(brain);
}

void CameraRig::OnStage(FrameStage stage) {
  if (stage != FrameStage::LateUpdate) return;
  std::erase_if(brains_, [](const Ref<CameraBrain>& b) { return !b; });
  // A copy, so a brain may register another meanwhile.
  updating_.assign(brains_.begin(), brains_.end());
  for (const Ref<CameraBrain>& ref : updating_) {
    CameraBrain* brain = ref.get();
    // Checked at each turn because an earlier brain's update may have destroyed or disabled this
    // one. Disabled brains stay registered and resume once enabled.
    if (brain == nullptr || !brain->isActiveAndEnabled()) continue;
    brain->ManualUpdate(brain->ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
  }
}

}  // namespace cw
