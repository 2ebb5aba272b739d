#pragma once
// Freezes a skinned mesh's current pose into a plain mesh object that replaces it.

#include "platform/core/object.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace cw::qel::mesh {

class MeshConverter {
 public:
  // Bakes the pose into a new mesh on a copy of `templateObject` (placed at the skinned object's
  // position and rotation, under its parent, its mesh filter and renderer reused or added) or,
  // without a template, on a new object with the skinned object's parent, pose and name. Copies
  // the renderer's enabled state, its materials (shared or per-instance) and the tag, then
  // deactivates the skinned object. Returns the new renderer.
  static MeshRenderer& ConvertToNormalMesh(SkinnedMeshRenderer& skinned,
                                           const GameObject* templateObject,
                                           bool useSharedMaterial);
};

}  // namespace cw::qel::mesh
