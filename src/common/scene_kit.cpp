/*
 * Makes lit and wax materials and gives objects a mesh to draw. WaxMaterial builds on LitMaterial,
 * and AddMeshObject creates a root object and hands it to AddLook.
 */
#include "common/scene_kit.h"

#include "platform/mesh/mesh.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace cw::content {

std::shared_ptr<Material> LitMaterial(Color color, float gloss, RenderMode mode) {
  auto m = Material::Create("Standard");
  m->SetColor(color);
  m->SetFloat("_Glossiness", gloss);
  m->SetRenderMode(mode);
  return m;
}

std::shared_ptr<Material> WaxMaterial(Color color, float gloss) {
  // Wax is fixed to opaque; the warm look comes from the shading values below and not from
  // blending.
  auto m = LitMaterial(color, gloss, RenderMode::Opaque);
  m->EnableKeyword("CW_WAX");
  m->SetFloat("_Wrap", 0.5f);
  m->SetColor("_SubsurfaceColor", Color(1.0f, 0.75f, 0.55f));
  m->SetColor("_RimColor", Color(0.55f, 0.45f, 0.38f));
  m->SetFloat("_RimPower", 3.0f);
  return m;
}

// Adds new components on each call without looking for existing ones, so it is meant for an object
// that has no look yet.
void AddLook(GameObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
  object.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
  object.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
}

GameObject& AddMeshObject(const std::string& name, std::shared_ptr<Mesh> mesh,
                          std::shared_ptr<Material> material, Vec3 position) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetPosition(position);
  AddLook(go, std::move(mesh), std::move(material));
  return go;
}

}  // namespace cw::content
