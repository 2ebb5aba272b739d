#include "platform/render/world_mesh.h"

namespace cw {

WorldMesh& WorldMesh::operator=(const WorldMesh& other) {
  if (this != &other) {
    name_ = other.name_;
    mesh_.reset();
  }
  return *this;
}

void WorldMesh::Write(Geometry geometry, RenderPiece& out) {
  if (!mesh_) {
    mesh_ = Mesh::Create(name_);
    mesh_->MarkDynamic();
  }
  mesh_->Clear();
  mesh_->SetVertices(std::move(geometry.vertices));
  mesh_->SetNormals(std::move(geometry.normals));
  mesh_->SetUVs(std::move(geometry.uv));
  mesh_->SetColors(std::move(geometry.colors));
  mesh_->SetTriangles(geometry.indices);
  out.mesh = mesh_;
  out.objectToWorld = Mat4(1.0f);
}

bool WorldMesh::Piece(RenderPiece& out) const {
  if (!mesh_ || mesh_->vertexCount() == 0) return false;
  out.mesh = mesh_;
  out.objectToWorld = Mat4(1.0f);
  return true;
}

}  // namespace cw
