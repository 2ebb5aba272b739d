/*
 * Listens for the end of one side and bakes its skinned mesh into a separate object with a
 * collider and a body, which then falls away. No second piece is made while piece_ still holds the
 * first.
 */
#include "bonus/carving/convert_mesh_in_the_end.h"

#include <cmath>

#include "bonus/carving/carving_side_processor.h"
#include "framework/components/mesh_converter.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace cw {

void ConvertMeshInTheEnd::OnEnable() {
  if (carvingSideProcessor)
    carvingSideProcessor->OnEnded.Add(this, &ConvertMeshInTheEnd::OnCarvingEnded);
}

void ConvertMeshInTheEnd::Start() {
  OnEnable();  // the side may have been set after this was enabled
}

void ConvertMeshInTheEnd::OnDisable() {
  if (carvingSideProcessor)
    carvingSideProcessor->OnEnded.Remove(this, &ConvertMeshInTheEnd::OnCarvingEnded);
}

void ConvertMeshInTheEnd::OnCarvingEnded() {
  if (piece_ || !carvingSideProcessor || !targetMesh) return;
  // MakeEnd can end a side early: at progress 0.4 the difference is 0.6, and no piece drops.
  if (std::abs(carvingSideProcessor->CurrentProgress - 1.0f) > 0.01f) return;
  MeshRenderer& baked = qel::mesh::MeshConverter::ConvertToNormalMesh(*targetMesh, nullptr, true);
  GameObject& piece = baked.gameObject();
  // Detached, so the piece no longer moves with its old parent.
  piece.transform().SetParent(nullptr, true);
  auto& collider = piece.AddComponent<MeshCollider>();
  if (auto* filter = piece.GetComponent<MeshFilter>()) collider.SetMesh(filter->sharedMesh());
  auto& body = piece.AddComponent<Rigidbody>();
  // The default velocity lifts the piece slightly while pushing it along negative z.
  body.velocity = dropVelocity;
  // Nothing stops it: it falls off the table and goes.
  Destroy(&piece, pieceLifetime);
  piece_ = Ref<GameObject>(piece);
}

CW_REGISTER_COMPONENT(ConvertMeshInTheEnd);

}  // namespace cw
