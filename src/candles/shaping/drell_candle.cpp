/*
 * Keeps the stack of wax colours and derives the candle's look from it. Awake, AddColor, SetLayers
 * and ResetCandle change the stack and then call Apply, which rebuilds the gradient, bakes it for
 * each sampler and sets the cylinder radii. A new layerSize therefore shows only after the next
 * Apply. The blank's mesh, the spin, the shadows and the drips do not depend on the stack.
 */
#include "candles/shaping/drell_candle.h"

#include "candles/shaping/center_distance_to_surface.h"
#include "candles/shaping/cylinder_radius_controller.h"
#include "candles/shaping/layer_gradient.h"
#include "candles/shaping/mesh_modifier.h"
#include "candles/shaping/rotator.h"
#include "candles/shaping/shaping_catalogue.h"
#include "hud/color_data_provider.h"
#include "platform/base/log.h"
#include "platform/core/transform.h"
#include "platform/fx/effects.h"
#include "platform/mesh/mesh.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace cw {

CW_REGISTER_COMPONENT(Drell_Candle);

void GradientSampler::Apply(const Gradient& g) {
  gradient = g;
  // The texture is created on the first call and baked over in place after that.
  if (!texture) texture = CreateGradientTexture();
  BakeGradient(gradient, *texture);
  if (Renderer* r = renderer.get(); r != nullptr && r->sharedMaterial()) {
    r->sharedMaterial()->SetTexture(propertyName, texture);
  }
}

void Drell_Candle::Awake() {
  if (!meshModifier) meshModifier = Ref<MeshModifier>(GetComponentInChildren<MeshModifier>(true));
  if (auto catalogue = ColorDataProvider::ReadColorDataProvider()) {
    allColors = catalogue->colorData;
  } else {
    Debug::LogWarning("Drell_Candle: no colour catalogue; layers will be white", this);
  }
  colors.clear();
  Apply();
}

// The first entry wins if a type is listed twice; callers fall back to white when there is none.
std::optional<ColorData> Drell_Candle::CatalogueColor(ColorType type) const {
  for (const ColorData& c : allColors) {
    if (c.colorType == type) return c;
  }
  return std::nullopt;
}

// Nothing is changed on failure. The outline is not measured here: Drell_ChooseShapeState calls
// ApplyShape once the blank is configured.
bool Drell_Candle::SetShapeType(CandleShapingShapeType shapeType) {
  const CandleShapingMeshTypeData* entry = CandleShapingMeshTypeProvider::Instance().Get(shapeType);
  MeshModifier* blank = meshModifier.get();
  if (entry == nullptr || !entry->mesh || blank == nullptr) {
    Debug::LogError(
        "Drell_Candle: no blank mesh for the shape " + std::string(ShapeTypeName(shapeType)), this);
    return false;
  }
  // Without its own copy, changes to the blank's mesh would reach the provider's entry and every
  // later blank made from it.
  auto mesh = entry->mesh->Clone();
  mesh->MarkDynamic();
  if (auto* filter = blank->GetComponent<MeshFilter>()) filter->SetSharedMesh(mesh);
  if (auto* collider = blank->GetComponent<MeshCollider>()) collider->SetMesh(mesh);
  return true;
}

void Drell_Candle::SetRotatorSpeed(float speed) {
  for (Rotator* r : GetComponentsInChildren<Rotator>(true)) r->SetAim(Vec3(speed, 0.0f, 0.0f));
}

void Drell_Candle::SetShadowsActive(bool active) {
  for (auto& s : shadows) {
    if (GameObject* g = s.get()) g->SetActive(active);
  }
}

void Drell_Candle::AddColor(ColorType type) {
  std::optional<ColorData> c = CatalogueColor(type);
  if (!c) {
    Debug::LogWarning("Drell_Candle: the colour catalogue has no " + std::string(ToString(type)),
                      this);
    // An unknown colour still becomes a layer, so CollectedLayerSize() grows with each dip and the
    // dripping state can reach its target.
    c = ColorData{type, Color::white()};
  }
  colors.insert(colors.begin(), *c);
  Apply();
}

Gradient Drell_Candle::CreateGradient() const {
  return CreateLayerGradient(colors, layerSize);
}

void Drell_Candle::Apply() {
  const Gradient g = CreateGradient();
  for (GradientSampler& s : gradientSampler) s.Apply(g);
  // The lower limit of 1 keeps the division below valid for a layerSize of zero or less.
  const float size = static_cast<float>(layerSize < 1 ? 1 : layerSize);
  for (auto& c : cylinderRadiusController) {
    if (CylinderRadiusController* cyl = c.get()) {
      // With maxHeight 0.5 and layerSize 3, two layers give 0.5 * 2 / 3, about 0.33; the full
      // radius is reached at three.
      cyl->radius = maxHeight * (static_cast<float>(colors.size()) / size);
    }
  }
}

std::optional<ColorData> Drell_Candle::GetColorDataAtDistance(float d) const {
  return ColorDataAtDistance(colors, d);
}

GameObject* Drell_Candle::MakePhotoObject(Transform& target) const {
  const MeshModifier* blank = meshModifier.get();
  if (blank == nullptr || !blank->toCompareTop) return nullptr;
  GameObject& copy = Instantiate(blank->toCompareTop->gameObject(), &target);
  // Position and rotation are set in world space to match the target, while the local scale of 1
  // makes the copy follow the target's own scale.
  copy.transform().SetPositionAndRotation(target.position(), target.rotation());
  copy.transform().SetLocalScale(Vec3(1.0f));
  copy.SetActive(true);
  return &copy;
}

void Drell_Candle::DoDrippingParticle(ColorType type) {
  ParticleSystem* p = drippingParticle.get();
  if (p == nullptr) return;
  const std::optional<ColorData> c = CatalogueColor(type);
  const Color color = c ? c->color : Color::white();
  if (auto* r = p->GetComponent<ParticleSystemRenderer>()) r->material()->SetColor(color);
  p->main.startColor = MinMaxGradient{color, color};
  p->Play();
}

void Drell_Candle::ResetCandle() {
  colors.clear();
  Apply();
}

void Drell_Candle::SetLayers(const CandleLayersData& layers) {
  colors.clear();
  // The list runs from the oldest layer to the newest, and inserting at the front turns it round:
  // first, second, third is stored as third, second, first. Apply runs once, after the last layer.
  for (ColorType t : layers.colorTypes) {
    std::optional<ColorData> c = CatalogueColor(t);
    colors.insert(colors.begin(), c ? *c : ColorData{t, Color::white()});
  }
  Apply();
}

}  // namespace cw
