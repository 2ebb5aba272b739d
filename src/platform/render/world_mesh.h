#pragma once
// A mesh a renderer rebuilds in world space every time it draws (particle quads,
// trail strips): written whole each frame and handed out with no transform. A
// copy (a cloned renderer) starts without one, so two renderers never share it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/mesh/mesh.h"
#include "platform/render/renderer.h"

namespace cw {

class WorldMesh {
 public:
  struct Geometry {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
  };

  explicit WorldMesh(std::string name) : name_(std::move(name)) {}
  WorldMesh(const WorldMesh& other) : name_(other.name_) {}
  WorldMesh& operator=(const WorldMesh& other);

  // Storage to fill for the next Write, kept between frames: its arrays hold stale contents
  // of any length, so size every one of them (an empty normals, uv or colours array leaves
  // that attribute out).
  Geometry& scratch() noexcept { return scratch_; }
  // Replaces the mesh's contents with the scratch geometry and makes it the piece to draw.
  void Write(RenderPiece& out);
  // The last mesh written, for bounds; false before the first write or when it is empty.
  bool Piece(RenderPiece& out) const;

 private:
  std::string name_;
  std::shared_ptr<Mesh> mesh_;
  Geometry scratch_;
};

}  // namespace cw
