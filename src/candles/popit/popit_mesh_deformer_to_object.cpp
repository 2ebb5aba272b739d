#include "candles/popit/popit_mesh_deformer_to_object.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "candles/popit/form.h"
#include "platform/core/time.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "services/audio/vibration.h"
#include "waxmold/wax_level_seams.h"

namespace cw {

namespace {
constexpr float kPopitCoolTime = 2.0f;
}

// Flat against the bubble side: every vertex at the smallest z, a little below. The collider
// takes the mesh when the pour starts.
void PopitMeshDeformerToObject::InitTheMesh() {
  std::vector<Vec3>& vertices = WorkingVertices();
  if (vertices.empty()) return;
  float lowest = std::numeric_limits<float>::infinity();
  for (const Vec3& v : vertices) lowest = std::min(lowest, v.z);
  for (Vec3& v : vertices) v.z = lowest - 0.08f;
  MarkVerticesChanged();
  FlushMesh();
}

// The base spots, then one over every bubble of the toy. A bubble's place is taken in the
// toy's own space (its bubble body's parent): set down over the wax, the toy lies exactly where
// this cavity is, so that is this cavity's space too, wherever the toy is held right now. The
// spot sits on the wax face, a little inside it.
void PopitMeshDeformerToObject::CreateListOfPositionsForObjects() {
  MeshDeformerToObject::CreateListOfPositionsForObjects();
  const Transform* p = transform().parent();
  const Transform* gp = p != nullptr ? p->parent() : nullptr;
  const Transform* ggp = gp != nullptr ? gp->parent() : nullptr;
  if (ggp == nullptr) return;
  float top = -std::numeric_limits<float>::infinity();
  for (const Vec3& v : StartVertices()) top = std::max(top, v.z);
  if (!std::isfinite(top)) return;
  for (Form* form : ggp->gameObject().GetComponentsInChildren<Form>(true)) {
    const Transform* body = form->transform().parent();
    const Transform* toy = body != nullptr ? body->parent() : nullptr;
    if (toy == nullptr) continue;
    Vec3 local = toy->InverseTransformPoint(form->transform().position());
    local.z = top - 0.03f;
    GetDecorationsPositions().push_back({local, Vec3(0.0f, 0.0f, 1.0f)});
  }
}

void PopitMeshDeformerToObject::WaxCooling(std::function<void()> done) {
  Vibration::Instance().Light();
  auto* renderer = GetComponent<MeshRenderer>();
  if (renderer == nullptr) {
    if (done) done();
    return;
  }
  std::shared_ptr<Material> material = renderer->material();
  auto timer = std::make_shared<float>(0.0f);
  Tweens::To([material] { return material->GetFloat("_Density"); },
             [material](float v) { material->SetFloat("_Density", v); }, 6.0f, kPopitCoolTime)
      .SetTarget(this)
      .OnStart([] { LevelHud().ShowProgress(true); })
      .OnUpdate([timer] {
        *timer += Time::deltaTime() * 100.0f * 0.5f;
        LevelHud().SetProgress(std::min(*timer, 100.0f));
      })
      .OnComplete([done] {
        Vibration::Instance().Light();
        if (done) done();
        LevelHud().ShowProgress(false);
      });
}

void PopitMeshDeformerToObject::MakeTheWaxTransparentAtTheEdges() {
  auto* renderer = GetComponent<MeshRenderer>();
  if (renderer == nullptr) return;
  std::shared_ptr<Material> material = renderer->material();
  Tweens::To([material] { return material->GetFloat("_DepthFadeDist"); },
             [material](float v) { material->SetFloat("_DepthFadeDist", v); }, 0.09f, 2.0f)
      .SetTarget(this);
}

CW_REGISTER_COMPONENT(PopitMeshDeformerToObject);

}  // namespace cw
