/*
 * Tints a wax pot from its colour type, tests pointer rays against its collider and switches its
 * liquid animation.
 */
#include "candles/shaping/world_ui_object.h"

#include "hud/color_data_provider.h"
#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace cw {

CW_REGISTER_COMPONENT(WorldUIObject);

void WorldUIObject::Awake() {
  // A collider assigned beforehand is kept; only an empty reference triggers the search.
  if (!collider) collider = Ref<Collider>(GetComponentInChildren<Collider>(true));
  SetColor();
}

bool WorldUIObject::GetHit(const Ray& ray) const {
  const Collider* c = collider.get();
  if (c == nullptr) return false;
  RaycastHit hit;
  // Colliders beyond 100 units along the ray don't count as hit.
  return c->Raycast(ray, hit, 100.0f);
}

void WorldUIObject::SetColor() {
  MeshRenderer* r = meshRenderer.get();
  if (r == nullptr) return;
  const std::optional<ColorData> c = ColorDataProvider::GetColor(colorType);
  // A colour type without data leaves the material as it was.
  if (!c) return;
  r->material()->SetColor(colorIdentifier, c->color);
}

void WorldUIObject::SetLiquid(bool on) {
  liquid_ = on;
  if (Animator* a = animator.get()) a->SetBool("liquidAnim", on);
}

}  // namespace cw
