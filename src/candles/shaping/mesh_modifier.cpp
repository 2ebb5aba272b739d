/*
 * Translates world-space tools into the blank's local space and drives the lathe rings with them.
 * ConfigureMesh has to run first: it builds the rings, and cutting, smoothing and painting do
 * nothing until it has set configured_. A cut or a torch frame then changes ring radii in
 * LatheRings, moves the vertices through ApplyEdited and colours particles by the layer each
 * touched ring has reached. Painting leaves the radii alone and writes vertex colours directly.
 */
#include "candles/shaping/mesh_modifier.h"

#include <algorithm>
#include <cmath>

#include "candles/shaping/chisel_controller.h"
#include "candles/shaping/drell_candle.h"
#include "candles/shaping/rotator.h"
#include "candles/shaping/torch_controller.h"
#include "framework/ui/animated_ui_element.h"
#include "framework/ui/ui_manager.h"
#include "platform/base/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/mesh/mesh.h"
#include "platform/render/renderer.h"

namespace cw {

CW_REGISTER_COMPONENT(MeshModifier);

namespace {

// Called on frame after frame of cutting or smoothing, so an element that is already showing is
// left alone.
void ShowElement(const char* id) {
  auto* element = qel::ui::UIManager::Instance().GetAnimatedUIElement(id);
  if (element != nullptr && !element->showing) element->Show();
}

}  // namespace

// References that were set beforehand are kept. The filter is resolved before the rotator because
// the rotator is looked up on the filter's object.
void MeshModifier::Awake() {
  if (!filter) filter = Ref<MeshFilter>(GetComponent<MeshFilter>());
  if (!renderer) renderer = Ref<MeshRenderer>(GetComponent<MeshRenderer>());
  if (!rotator && filter) rotator = Ref<Rotator>(filter->GetComponent<Rotator>());
  if (!candle) candle = Ref<Drell_Candle>(GetComponentInParent<Drell_Candle>());
}

std::shared_ptr<Mesh> MeshModifier::blankMesh() const {
  return filter ? filter->sharedMesh() : nullptr;
}

Vec3 MeshModifier::WorldScale() const {
  const Vec3 s = filter ? filter->transform().lossyScale() : Vec3(1.0f);
  // Callers divide by these values, so a near-zero scale becomes 1 and a mirrored one loses its
  // sign.
  auto safe = [](float v) { return std::abs(v) > 1e-6f ? std::abs(v) : 1.0f; };
  return {safe(s.x), safe(s.y), safe(s.z)};
}

Vec3 MeshModifier::BladeLocal(const GameObject& blade) const {
  return filter->transform().InverseTransformPoint(blade.transform().position());
}

float MeshModifier::AxisDistance(Vec3 bladeLocal) const {
  // The blank spins about its local x axis, so the blade's reach is its distance from that axis
  // (its local y alone would swing with the spin).
  const Vec3 p = renderer ? renderer->transform().position() : transform().position();
  // The pivot goes through the same inverse transform as the blade, which keeps the distance in
  // local units, comparable with ring radii.
  const Vec3 axis = filter->transform().InverseTransformPoint(p);
  return glm::length(Vec2(bladeLocal.y - axis.y, bladeLocal.z - axis.z));
}

void MeshModifier::ConfigureMesh(std::shared_ptr<Mesh> target, BlankLayout layout) {
  std::shared_ptr<Mesh> mesh = blankMesh();
  if (!mesh || mesh->vertexCount() == 0) {
    Debug::LogError("MeshModifier: the blank has no mesh to configure", this);
    return;
  }
  const Bounds local = mesh->bounds();
  const Vec3 size = local.size();
  // Half of a 101st of the length: a blank 2.02 long gets 0.01, so slices 0.02 apart stay separate
  // rings.
  const float tolerance = size.x / 101.0f * 0.5f;
  const float startRadius = size.y * 0.5f;
  lathe_.Build(*mesh, tolerance, startRadius, layout);
  // One colour per vertex has to exist before painting, since PaintRings skips indices beyond this
  // array.
  std::vector<Color> colors(mesh->vertexCount(), Color(1.0f, 0.6f, 0.0f, 1.0f));
  mesh->SetColors(std::move(colors));
  target_ = std::move(target);
  if (toCompare) toCompare->SetSharedMesh(target_);
  // Emptied first so that configuring without a target leaves no rings of the previous one.
  targetRing_.clear();
  if (target_) targetRing_ = LatheRings::BuildTargetRings(*target_, tolerance, targetMeshMargin);
  if (toCompareTop) {
    // The outline object shows the target's side silhouette as lines to carve to.
    std::vector<float> xs;
    std::vector<float> radii;
    for (const Ring& r : targetRing_) {
      xs.push_back(r.centerPos.x);
      radii.push_back(r.heighestDistance);
    }
    toCompareTop->SetSharedMesh(BuildTargetOutline(xs, radii, 0.03f));
  }
  // RecordPreSmoothRingRadiuses appends, so the list is emptied here for the new blank.
  preSmoothRingRadiuses_.clear();
  configured_ = true;
}

void MeshModifier::SetSculptMode() {
  if (toCompareTop) toCompareTop->gameObject().SetActive(true);
  if (rotator) rotator->SetAim(Vec3(sculptRotationSpeed, 0.0f, 0.0f));
}

void MeshModifier::SetPaintMode() {
  if (toCompareTop) toCompareTop->gameObject().SetActive(false);
  if (rotator) rotator->SetAim(Vec3(paintRotationSpeed, 0.0f, 0.0f));
}

void MeshModifier::RecordPreSmoothRingRadiuses() {
  for (const Ring& r : lathe_.rings()) preSmoothRingRadiuses_.push_back(r.Radius());
}

float MeshModifier::GetMatch() const {
  const std::shared_ptr<Mesh> mesh = blankMesh();
  if (!mesh || !target_) {
    Debug::LogWarning("MeshModifier: no blank or target to compare", this);
    return 0.0f;
  }
  return LatheRings::Match(*mesh, *target_);
}

std::optional<ColorData> MeshModifier::GetColorData(const Ring& ring) const {
  if (!candle) return std::nullopt;
  const float full = lathe_.startRadius();
  // A ring cut to 0.3 on a blank of full radius 0.4 gives 0.75. Before the lathe is built the full
  // radius is 0, and the distance falls back to 0 instead of dividing by it.
  const float d = full > 1e-6f ? ring.Radius() / full : 0.0f;
  return candle->GetColorDataAtDistance(d);
}

bool MeshModifier::EditRings(const GameObject& bladePos, float width, float height,
                             const AnimationCurve& shape) {
  std::shared_ptr<Mesh> mesh = blankMesh();
  if (!configured_ || !mesh) return false;
  const Vec3 b = BladeLocal(bladePos);
  const Vec3 scale = WorldScale();
  // World sizes are divided by the scale to match the rings: a width of 0.2 at scale 2 reaches
  // 0.05 to each side.
  const float half = width / scale.x * 0.5f;
  const float depth = AxisDistance(b);
  const float h = height / scale.y;
  const bool cut = lathe_.Cut(b.x, half, depth, h, shape);
  ChiselController* chisel = chiselController.get();
  // Once the blade is within allowedParticlesDistance of the axis, a cut still changes the mesh
  // but no longer plays particles or brings up the button.
  if (cut && depth > allowedParticlesDistance) {
    ShowElement("chiselOkButton");
    if (chisel != nullptr) {
      for (int i : lathe_.editableRings()) {
        if (auto color = GetColorData(lathe_.rings()[static_cast<std::size_t>(i)])) {
          chisel->PlayParticles(*color);
        }
      }
    }
  } else if (chisel != nullptr) {
    chisel->StopWoodParticles();
  }
  if (cut) lathe_.ApplyEdited(*mesh, false);
  return cut;
}

bool MeshModifier::Smooth(const GameObject& bladePos, float, float, const AnimationCurve&) {
  std::shared_ptr<Mesh> mesh = blankMesh();
  if (!configured_ || !mesh) return false;
  const Vec3 b = BladeLocal(bladePos);
  const Vec3 scale = WorldScale();
  const float brush = torchController ? torchController->brushHeight : 0.1f;
  // With the blade 0.5 from the axis, a brush of 0.1 and scale 1, only rings with a radius above
  // 0.4 melt.
  const float threshold = AxisDistance(b) - brush / scale.y;
  // A speed of 3 over a 0.02 s frame moves 6 % of the way. The clamp stops a very long frame from
  // overshooting the mean.
  const float t = std::clamp(smoothSpeed * Time::deltaTime(), 0.0f, 1.0f);
  const bool touched = lathe_.Smooth(b.x, 0.35f, threshold, t, smoothSharpness);
  if (!touched) return false;
  ShowElement("smoothnessOkButton");
  lathe_.ApplyEdited(*mesh, true);
  if (TorchController* torch = torchController.get()) {
    for (int i : lathe_.editableRings()) {
      if (auto color = GetColorData(lathe_.rings()[static_cast<std::size_t>(i)]))
        torch->PlayParticles(*color);
    }
  }
  return true;
}

void MeshModifier::PaintRings(float x, float y, float width, float height, Color color) {
  std::shared_ptr<Mesh> mesh = blankMesh();
  if (!configured_ || !mesh) return;
  const Vec3 p = renderer ? renderer->transform().position() : transform().position();
  bool any = false;
  std::span<Color> colors = mesh->mutableColors();
  for (const Ring& ring : lathe_.rings()) {
    const Vec3 c = filter->transform().TransformPoint(ring.centerPos);
    // The brush reaches up to its distance below the axis less its height: with the axis at 1, y
    // at 0.5 and height 0.2, rings with a radius above 0.3 are painted.
    if (std::abs(c.x - x) >= width * 0.5f || !(ring.Radius() > (p.y - y) - height)) continue;
    any = true;
    for (int i : ring.VerticesIndexes()) {
      if (static_cast<std::size_t>(i) < colors.size()) colors[static_cast<std::size_t>(i)] = color;
    }
  }
  if (ChiselController* chisel = chiselController.get()) {
    if (any) {
      chisel->PlayPaintParticles();
    } else {
      chisel->StopPaintParticles();
    }
  }
  // The colours were written straight into the mesh's array, so the change is marked once after
  // all rings are done.
  if (any) mesh->MarkModified();
}

}  // namespace cw
