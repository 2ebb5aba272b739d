/*
 * Gives a pool its colour and its edges, and builds the shell a candle takes from it. ReadColor
 * copies the wax surface's colour into Layer.color; getLayer tints a fresh copy of the template
 * with it, scales it and keeps it in currLayer, which getLayerSize then measures. The colour has
 * to be read before a shell is made, which Awake sees to.
 */
#include "candles/dip/dip_candle_color_layer.h"

#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace cw {

// Any missing link (surface, renderer, material, property) leaves Layer.color as it was.
void DipCandleColorLayer::ReadColor() {
  GameObject* water = WaterColor.get();
  Renderer* r = water != nullptr ? water->GetComponent<Renderer>() : nullptr;
  std::shared_ptr<Material> m = r != nullptr ? r->sharedMaterial() : nullptr;
  if (m && m->HasProperty("_DeepWaterColor")) Layer.color = m->GetColor("_DeepWaterColor");
}

// Setting playerEnteredThePool here is what stops StepCourse from counting the pool as missed;
// without a template the flag stays unset.
GameObject* DipCandleColorLayer::getLayer(float raduis) {
  if (Layer.LayerTemplate == nullptr) {
    Debug::LogWarning("DipCandleColorLayer: the pool has no shell template", this);
    return nullptr;
  }
  GameObject& shell = Layer.LayerTemplate->Instantiate();
  if (auto* r = shell.GetComponentInChildren<Renderer>()) r->material()->SetColor(Layer.color);
  float templateRadius = 0.5f;
  if (auto* capsule = shell.GetComponent<CapsuleCollider>(); capsule != nullptr) {
    templateRadius = capsule->radius;
  }
  if (templateRadius <= 1e-6f) {
    Debug::LogWarning("DipCandleColorLayer: the shell template has no radius; 0.5 is used", this);
    templateRadius = 0.5f;
  }
  // x and z take the radius ratio: 0.75 asked of a 0.5 template gives a scale of 1.5. The height
  // is not affected by the radius.
  const float s = raduis / templateRadius;
  shell.transform().SetLocalScale(Vec3(s, shellHeight, s));
  playerEnteredThePool = true;
  currLayer = Ref<GameObject>(shell);
  return &shell;
}

Vec3 DipCandleColorLayer::getLayerSize() const {
  GameObject* shell = currLayer.get();
  Renderer* r = shell != nullptr ? shell->GetComponentInChildren<Renderer>() : nullptr;
  return r != nullptr ? r->bounds().size() : Vec3(0.0f);
}

BoxCollider* DipCandleColorLayer::box() const {
  return GetComponent<BoxCollider>();
}

// The box is taken as centred on the pool: at z 10 with a length of 4 the edges are 8 and 12.
// Without a box both edges fall on the pool's own z.
float DipCandleColorLayer::nearEdgeZ() const {
  const BoxCollider* b = box();
  const float half = b != nullptr ? b->bounds().size().z * 0.5f : 0.0f;
  return transform().position().z - half;
}

float DipCandleColorLayer::farEdgeZ() const {
  const BoxCollider* b = box();
  const float half = b != nullptr ? b->bounds().size().z * 0.5f : 0.0f;
  return transform().position().z + half;
}

void DipCandleColorLayer::SetBorderColor(Color color) {
  if (transform().childCount() == 0) return;
  GameObject& border = transform().GetChild(0).gameObject();
  if (auto* r = border.GetComponentInChildren<Renderer>()) {
    if (std::shared_ptr<Material> m = r->sharedMaterial()) m->SetColor(color);
  }
}

CW_REGISTER_COMPONENT(DipCandleColorLayer);

}  // namespace cw
