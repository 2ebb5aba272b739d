/*
 * Bakes the skinned mesh into a new mesh, puts it on a made object under the same parent, carries
 * the renderer settings over and switches the source off last.
 */
#include "framework/components/mesh_converter.h"

#include <memory>

namespace cw::qel::mesh {
namespace {

template <class T>
T& GetOrAdd(GameObject& object) {
  // Reusing a component the template already carries avoids adding a second one of the same type.
  if (T* existing = object.GetComponent<T>()) return *existing;
  return object.AddComponent<T>();
}

}  // namespace

MeshRenderer& MeshConverter::ConvertToNormalMesh(SkinnedMeshRenderer& skinned,
                                                 const GameObject* templateObject,
                                                 bool useSharedMaterial) {
  GameObject& source = skinned.gameObject();
  Transform& from = source.transform();
  Transform* parent = from.parent();

  auto mesh = std::make_shared<Mesh>();
  skinned.BakeMesh(*mesh);
  if (skinned.sharedMesh()) mesh->name = skinned.sharedMesh()->name;

  GameObject& made = templateObject != nullptr ? Instantiate(*templateObject, parent)
                                               : GameObject::Create(source.name(), parent);
  made.transform().SetPositionAndRotation(from.position(), from.rotation());

  GetOrAdd<MeshFilter>(made).SetSharedMesh(mesh);
  MeshRenderer& renderer = GetOrAdd<MeshRenderer>(made);
  renderer.SetEnabled(skinned.enabled());
  // Without useSharedMaterial the list holds the skinned renderer's own materials, yet it is still
  // installed as the new renderer's shared list.
  renderer.SetSharedMaterials(useSharedMaterial ? skinned.sharedMaterials() : skinned.materials());
  made.SetTag(source.tag());

  // The source is only deactivated, not destroyed, so the caller's reference to the skinned
  // renderer is not ended here.
  source.SetActive(false);
  return renderer;
}

}  // namespace cw::qel::mesh
