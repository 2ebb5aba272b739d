#include "waxmold/hot_wax_script.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/fx/paint.h"
#include "waxmold/mesh_deformer_to_object.h"

namespace cw {

void HotWaxScript::Awake() {
  if (auto* painter = GetComponent<SpherePainter>()) radius_ = painter->radius();
}

void HotWaxScript::OnParticleCollision(GameObject& other) {
  auto* cavity = other.GetComponent<MeshDeformerToObject>();
  auto* stream = GetComponent<ParticleSystem>();
  if (cavity == nullptr || stream == nullptr) return;
  // A view of this frame's events (no copy): only the first hit is used.
  const ParticleCollisionEvents events = stream->CollisionEventsWith(other);
  if (events.empty()) return;
  ++hits_;
  const Vec3 hit = events.begin()->intersection;
  cavity->Deform(hit);
  if (auto* painter = GetComponent<SpherePainter>()) {
    painter->SetRadius(std::min(painter->radius() + 0.01f, radius_ * 2.0f));
    // The stream lands on the cavity's floor; the rising wax above it takes the colour too.
    if (auto* surface = other.GetComponent<PaintableSurface>(); surface && surface->enabled()) {
      surface->Paint(*painter, hit + Vec3(0.0f, painter->radius(), 0.0f));
    }
  }
  timer_ = 0.3f;
}

void HotWaxScript::Update() {
  timer_ -= Time::deltaTime();
  if (timer_ < 0.0f) {
    timer_ = 0.3f;
    if (auto* painter = GetComponent<SpherePainter>()) painter->SetRadius(radius_);
  }
}

CW_REGISTER_COMPONENT(HotWaxScript);

}  // namespace cw
