#include "platform/render/world_mesh.h"

namespace cw {

WorldMesh& WorldMesh::operator=(const WorldMesh& other) {
  if (this != &other) {
    name_ = other.name_;
    mesh_.reset();
  }
  return *this;
}

void WorldMesh::Write(RenderPiece& out) {
  if (!mesh_) {
    mesh_ = Mesh::Create(name_);
    mesh_->MarkDynamic();
  }
  Geometry& g = scratch_;
  // The mesh takes the filled arrays and gives back last frame's, capacity and all.
  if (!mesh_->SwapVertexData(g.vertices, g.normals, g.uv, g.colors)) mesh_->Clear();
  mesh_->SetTriangles(g.indices);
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
