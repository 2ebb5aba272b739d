/*
 * Turns pointer input into the candle's sinking and bending. DipInHotWater lowers the candle until
 * OnTriggerEnter recognises the water and starts the splash, whose end fires onDipedEvent. Shape
 * then runs once per frame: the variant adds drag to the P values, ClampValues limits them against
 * the previous frame, the variant writes them as blend weights, and the tops follow. Both stages
 * share oldPosMouse as the pointer's last position, so it has to be refreshed at the end of each
 * frame's input.
 */
#include "candles/hotwater/hot_water_candle_base.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "candles/hotwater/clamp_calculator.h"
#include "platform/core/input.h"
#include "platform/core/time.h"
#include "platform/mesh/mesh.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/tween/tween.h"
#include "services/audio/audio_manager.h"
#include "services/audio/vibration.h"
#include "waxmold/wax_level_seams.h"

namespace cw {

void HotWaterCandleBase::Start() {
  TakeRenderers();
}

void HotWaterCandleBase::TakeRenderers() {
  // Emptied first so that a second call does not list the same renderers twice; RendererAt's
  // indexes refer to this list.
  skinnedsMeshRenderer.clear();
  for (SkinnedMeshRenderer* r : gameObject().GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
    skinnedsMeshRenderer.emplace_back(r);
  }
}

void HotWaterCandleBase::OnDestroy() {
  // The cyclic vibration runs outside this object, so a candle destroyed in mid-drag has to stop
  // it.
  VibrationOff();
}

SkinnedMeshRenderer* HotWaterCandleBase::RendererAt(int index) const {
  if (index < 0 || index >= static_cast<int>(skinnedsMeshRenderer.size())) return nullptr;
  return skinnedsMeshRenderer[static_cast<std::size_t>(index)].get();
}

void HotWaterCandleBase::FollowTheTops() {
  // Top i belongs to renderer i; the loop ends with the shorter list.
  for (std::size_t i = 0; i < tops.size() && i < skinnedsMeshRenderer.size(); ++i) {
    SkinnedMeshRenderer* r = skinnedsMeshRenderer[i].get();
    GameObject* top = tops[i].get();
    const std::shared_ptr<Mesh> mesh = r != nullptr ? r->sharedMesh() : nullptr;
    if (top == nullptr || !mesh || mesh->vertexCount() == 0) continue;
    const std::vector<Vec3>& v = mesh->vertices();
    // The highest vertex is sought in the unbent mesh, so the top stays fixed to the same vertex
    // whatever the bends do. On a tie the first one wins.
    std::size_t highest = 0;
    for (std::size_t k = 1; k < v.size(); ++k) {
      if (v[k].y > v[highest].y) highest = k;
    }
    Vec3 p = v[highest];
    for (int shape = 0; shape < mesh->blendShapeCount(); ++shape) {
      // Weights run to 100, so a weight of 70 adds 0.7 of the vertex's delta.
      const float w = r->GetBlendShapeWeight(shape) / 100.0f;
      const std::span<const Vec3> delta = mesh->GetBlendShapeDeltaVertices(shape);
      if (w != 0.0f && highest < delta.size()) p += delta[highest] * w;
    }
    const Transform& column = r->transform();
    top->transform().SetPosition(column.TransformPoint(p));
  }
}

std::vector<std::vector<Vec2>> HotWaterCandleBase::TargetOutline(int rows) {
  rows = std::max(rows, 2);
  // The live values are saved because SetBlendNumbers reads these same fields; they are swapped
  // for the targets only while the meshes are baked.
  const float kept[4] = {P1Collider, P2Collider, P3Collider, P4Collider};
  P1Collider = hotWaterCandleData.Target(1);
  P2Collider = hotWaterCandleData.Target(2);
  P3Collider = hotWaterCandleData.Target(3);
  P4Collider = hotWaterCandleData.Target(4);
  SetBlendNumbers();
  std::vector<std::vector<Vec2>> outline;
  const std::shared_ptr<Mesh> pose = Mesh::Create("Target Pose");
  for (SkinnedMeshRenderer* r : GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
    r->BakeMesh(*pose);
    std::vector<Vec3> local;
    local.reserve(pose->vertices().size());
    float low = 1e9f, high = -1e9f;
    for (const Vec3& v : pose->vertices()) {
      local.push_back(transform().InverseTransformPoint(r->transform().TransformPoint(v)));
      low = std::min(low, local.back().y);
      high = std::max(high, local.back().y);
    }
    // A column without vertices or without height gets no outline (the row formula divides by the
    // height), so the result can hold fewer entries than there are renderers.
    if (local.empty() || high <= low) continue;
    std::vector<float> left(static_cast<std::size_t>(rows), 1e9f);
    std::vector<float> right(static_cast<std::size_t>(rows), -1e9f);
    for (const Vec3& v : local) {
      // Rounds to the nearest row: with 5 rows over a height of 4, a vertex 1.3 above the foot
      // gives 1.8 and lands in row 1.
      const int row =
          std::clamp(static_cast<int>((v.y - low) / (high - low) * (rows - 1) + 0.5f), 0, rows - 1);
      left[static_cast<std::size_t>(row)] = std::min(left[static_cast<std::size_t>(row)], v.x);
      right[static_cast<std::size_t>(row)] = std::max(right[static_cast<std::size_t>(row)], v.x);
    }
    std::vector<Vec2> edges;
    for (int i = 0; i < rows; ++i) {
      const float y = low + (high - low) * static_cast<float>(i) / static_cast<float>(rows - 1);
      // A row that no vertex fell into still has left at 1e9 and right at -1e9, and is left out.
      if (left[static_cast<std::size_t>(i)] <= right[static_cast<std::size_t>(i)])
        edges.emplace_back(left[static_cast<std::size_t>(i)], y);
    }
    // The right edge is walked from the top down, so the points follow the left edge as one
    // continuous loop.
    for (int i = rows - 1; i >= 0; --i) {
      const float y = low + (high - low) * static_cast<float>(i) / static_cast<float>(rows - 1);
      if (left[static_cast<std::size_t>(i)] <= right[static_cast<std::size_t>(i)])
        edges.emplace_back(right[static_cast<std::size_t>(i)], y);
    }
    outline.push_back(std::move(edges));
  }
  P1Collider = kept[0];
  P2Collider = kept[1];
  P3Collider = kept[2];
  P4Collider = kept[3];
  // Restoring the fields is not enough: the renderers still carry the target weights until they
  // are written again.
  SetBlendNumbers();
  return outline;
}

float HotWaterCandleBase::Value(int n) const {
  // Any n outside 1 to 3 reads the fourth value; Done does the same.
  return n == 1 ? P1Collider : n == 2 ? P2Collider : n == 3 ? P3Collider : P4Collider;
}

bool HotWaterCandleBase::Done(int n) const {
  return n == 1 ? P1Done : n == 2 ? P2Done : n == 3 ? P3Done : P4Done;
}

void HotWaterCandleBase::DipInHotWater(float YFactor) {
  const bool down = Input::GetMouseButton(0) || Input::touchCount() > 0;
  if (!down || !dip) return;
  const Vec3 pointer = Input::mousePosition();
  // A fresh press starts from where the finger is, not from where the last drag ended.
  if (Input::GetMouseButtonDown(0)) oldPosMouse = pointer;
  if (pointer.y < oldPosMouse.y) {
    pushed_ = true;
    Vec3 p = transform().position();
    // Sinking depends on time, not on drag length: a YFactor of 1.6 and a frame of 0.02 s lower
    // the candle by 0.032.
    p.y = std::max(lowestDipY, p.y - Time::deltaTime() * YFactor);
    transform().SetPosition(p);
  }
  oldPosMouse = pointer;
}

void HotWaterCandleBase::OnTriggerEnter(Collider& other) {
  // Only the water, only once, and only once the player pushes the candle down (not while it
  // is carried over the pot).
  if (diped_ || !pushed_ || !dip || !water || water.get() != &other) return;
  // Set before the tween starts, so another contact during the 0.7 s splash cannot start a second
  // one.
  diped_ = true;
  dip = false;
  qel::audio::Manager::Instance().PlaySound(qel::audio::Manager::Sound::Splash);
  // The tween may finish after the candle is destroyed, so its callback holds a Ref and tests it.
  const Ref<HotWaterCandleBase> self(this);
  DOLocalMoveY(transform(), splashLocalY, 0.7f).OnComplete([self] {
    if (self) self->onDipedEvent.Invoke();
  });
}

float HotWaterCandleBase::DragPixels() const {
  return std::fabs(oldPosMouse.x - Input::mousePosition().x);
}
bool HotWaterCandleBase::DragRight() const {
  return Input::mousePosition().x > oldPosMouse.x;
}
bool HotWaterCandleBase::DragLeft() const {
  return Input::mousePosition().x < oldPosMouse.x;
}

bool HotWaterCandleBase::OverPad(int index) const {
  if (index < 0 || index >= static_cast<int>(ClicksPads.size())) return false;
  const Collider* pad = ClicksPads[static_cast<std::size_t>(index)].get();
  Camera* cam = Camera::main();
  if (pad == nullptr || cam == nullptr) return false;
  RaycastHit hit;
  // Only this pad's collider is tested, so other colliders in front of it do not block the drag.
  return pad->Raycast(cam->ScreenPointToRay(Input::mousePosition()), hit, 1000.0f);
}

// The gain is per pixel moved on the fixed step, so a drag of the same length bends as much
// at any frame rate.
float HotWaterCandleBase::DragGain() const {
  // For example, 10 pixels at a blendSpeed of 2.5 and a fixed step of 0.02 s add 0.5.
  return DragPixels() * blendSpeed * Time::fixedDeltaTime();
}

void HotWaterCandleBase::GuideAtPad(int index, bool right) const {
  if (index < 0 || index >= static_cast<int>(ClicksPads.size())) return;
  const Collider* pad = ClicksPads[static_cast<std::size_t>(index)].get();
  Camera* cam = Camera::main();
  if (pad == nullptr || cam == nullptr) return;
  const Vec3 s = cam->WorldToScreenPoint(pad->transform().position());
  LevelHud().ShowGuide(right ? WaxGuide::DotsHandSwipeRight : WaxGuide::DotsHandSwipeLeft,
                       Vec2(s.x, s.y));
}

void HotWaterCandleBase::VibrationOn() {
  if (AddVib) return;
  AddVib = true;
  Vibration::Instance().PlayCyclicVibration(0.2f);
}

void HotWaterCandleBase::VibrationOff() {
  if (!AddVib) return;
  AddVib = false;
  Vibration::Instance().StopCyclicVibration();
}

void HotWaterCandleBase::ClampValues() {
  const float dt = Time::deltaTime();
  const HotWaterCandleData& d = hotWaterCandleData;
  // A value with target 0 that no drag touches stays at 0 and is done at once, so unused values do
  // not hold Shape back.
  P1Collider = ClampCalculator(P1ColliderPrev, d.p1, P1Collider, dt, P1Done);
  P2Collider = ClampCalculator(P2ColliderPrev, d.p2, P2Collider, dt, P2Done);
  P3Collider = ClampCalculator(P3ColliderPrev, d.p3, P3Collider, dt, P3Done);
  P4Collider = ClampCalculator(P4ColliderPrev, d.p4, P4Collider, dt, P4Done);
}

bool HotWaterCandleBase::Shape() {
  if (Input::GetMouseButton(0)) {
    // Without this the distance between the last release and the new press would count as drag.
    if (Input::GetMouseButtonDown(0)) oldPosMouse = Input::mousePosition();
    CalculeteTheUserInput();
    VibrationOn();
    oldPosMouse = Input::mousePosition();
  } else {
    VibrationOff();
    SetBlendNumbers();
    if (NeedGuide) {
      GuideTimer -= Time::deltaTime();
      // With no finger down, the hand is requested again every 0.8 s.
      if (GuideTimer < 0.0f) {
        GuideTimer = 0.8f;
        SetGuid();
      }
    }
  }
  // Runs with or without a finger, so the pull goes on after release. It must come before the Prev
  // copies below, which are its reference for the next frame.
  ClampValues();
  SetBlendNumbers();
  FollowTheTops();
  P1ColliderPrev = P1Collider;
  P2ColliderPrev = P2Collider;
  P3ColliderPrev = P3Collider;
  P4ColliderPrev = P4Collider;
  if (!(P1Done && P2Done && P3Done && P4Done)) return false;
  VibrationOff();
  NeedGuide = false;
  LevelHud().HideGuide();
  return true;
}

}  // namespace cw
