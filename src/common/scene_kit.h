#pragma once
// Small helpers the authored scenes share: lit materials and mesh objects.

#include <memory>
#include <string>

#include "platform/base/mathf.h"
#include "platform/core/object.h"
#include "platform/render/shader.h"

namespace cw {
class Material;
class Mesh;
}  // namespace cw

namespace cw::content {

// A material of the lit standard shader.
// The standard shader with its wax options on: soft wrapped light, a warm glow through thin
// wax near a flame and a gentle rim.
std::shared_ptr<Material> WaxMaterial(Color color, float gloss = 0.35f);
std::shared_ptr<Material> LitMaterial(Color color, float gloss = 0.5f,
                                      RenderMode mode = RenderMode::Opaque);
// Gives `object` a mesh filter and a mesh renderer.
void AddLook(GameObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
// A new root object at `position` that draws `mesh` with `material`.
GameObject& AddMeshObject(const std::string& name, std::shared_ptr<Mesh> mesh,
                          std::shared_ptr<Material> material, Vec3 position);

}  // namespace cw::content
