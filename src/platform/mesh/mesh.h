#pragma once
// CPU-side triangle meshes, shared (std::shared_ptr<Mesh>) between renderers and colliders.
//
// Layout: one vertex array per attribute (positions, normals, uv, colours) and one index buffer
// holding every submesh back to back; a submesh is a range of that buffer (one material each).
// Optional attributes are either empty or exactly vertexCount() long.
//
// Winding: for a triangle (a, b, c) of a front face, cross(b - a, c - a) points along the
// outward normal (counter-clockwise seen from outside in right-handed terms). The camera's
// view is left-handed (+Z forward), so on screen these faces turn clockwise and the GL
// backend takes clockwise as the front. Every builder and Combine keep this.
//
// Versioning: version() grows by one on every modification (every setter call, Recalculate*,
// Clear, blend-shape edits, MarkModified). A GPU backend remembers the version it uploaded and
// uploads again only when it changed, so any number of edits within a frame cost one upload.
// id() is process-unique and stable (backends key their buffer caches on it).
//
// Errors: setters that would leave the mesh inconsistent (an index past the vertex count, an
// attribute of the wrong length, a triangle list not a multiple of three, an unknown submesh)
// log an error, change nothing and return false.
//
// A Mesh is not thread-safe; edit it from one thread.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bounds.h"
#include "platform/base/mathf.h"

namespace cw {

// A range of the index buffer: indexCount indices (a multiple of 3) from indexStart.
struct SubMesh {
  std::uint32_t indexStart = 0;
  std::uint32_t indexCount = 0;
};

class Mesh;

// One piece of a Combine call.
struct CombineInstance {
  std::shared_ptr<const Mesh> mesh;  // null instances are skipped
  Mat4 transform{1.0f};              // applied to positions; normals get its inverse transpose
  int subMeshIndex = -1;             // -1 takes every submesh
};

class Mesh {
 public:
  Mesh();
  explicit Mesh(std::string name);
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;
  ~Mesh();

  static std::shared_ptr<Mesh> Create(std::string name = {});

  std::string name;

  std::uint64_t version() const noexcept { return version_; }
  std::uint64_t id() const noexcept { return id_; }
  // Hint for the GPU backend that this mesh is rewritten often (stream/dynamic buffers).
  void MarkDynamic() noexcept { dynamic_ = true; }
  bool isDynamic() const noexcept { return dynamic_; }

  // --- vertices -------------------------------------------------------------------------------

  std::size_t vertexCount() const noexcept { return vertices_.size(); }
  const std::vector<Vec3>& vertices() const noexcept { return vertices_; }
  const std::vector<Vec3>& normals() const noexcept { return normals_; }
  const std::vector<Vec2>& uv() const noexcept { return uv_; }
  const std::vector<Color>& colors() const noexcept { return colors_; }
  // Copies, for callers that want to edit and set back.
  std::vector<Vec3> GetVertices() const { return vertices_; }
  std::vector<Vec3> GetNormals() const { return normals_; }
  std::vector<Vec2> GetUVs() const { return uv_; }
  std::vector<Color> GetColors() const { return colors_; }

  // Replaces the positions and recalculates the bounds. When the count changes, non-empty
  // normals/uv/colours are cut or padded (zero normals and uv, white colours) and blend shapes
  // are dropped (their deltas no longer fit). Fails when the triangles use an index past the
  // new count.
  bool SetVertices(std::vector<Vec3> vertices);
  // Each of these takes either an empty array (removes the attribute) or vertexCount() items.
  bool SetNormals(std::vector<Vec3> normals);
  bool SetUVs(std::vector<Vec2> uv);
  bool SetColors(std::vector<Color> colors);
  // Every vertex the same colour.
  void SetColor(Color color);
  // For a mesh rebuilt whole every frame: takes the given attribute arrays (normals, uv and
  // colours each empty or vertices.size() long) and hands the mesh's old ones back through the
  // same references, so the caller refills storage that already has its capacity. The
  // triangles and blend shapes are removed (set the triangles again after). Fails, changing
  // nothing, when an attribute's length does not fit.
  bool SwapVertexData(std::vector<Vec3>& vertices, std::vector<Vec3>& normals,
                      std::vector<Vec2>& uv, std::vector<Color>& colors);

  // Direct access for hot loops: the size is fixed, write the values, then call MarkModified()
  // once (and RecalculateBounds() when positions moved outside the old bounds). Empty spans
  // when the attribute is absent.
  std::span<Vec3> mutableVertices() noexcept { return vertices_; }
  std::span<Vec3> mutableNormals() noexcept { return normals_; }
  std::span<Vec2> mutableUVs() noexcept { return uv_; }
  std::span<Color> mutableColors() noexcept { return colors_; }
  void MarkModified() noexcept { ++version_; }
  // A change to vertices [first, first + count) only (any of their attributes): bumps the
  // version like MarkModified, and lets a backend that already holds the mesh upload just those
  // vertices. Marks in a row, with no other change and no upload between them, widen one range.
  void MarkVerticesModified(std::size_t first, std::size_t count) noexcept;
  struct VertexRange {
    std::uint64_t sinceVersion = 0;  // every change after this version lies in the range
    std::size_t first = 0;
    std::size_t end = 0;
  };
  // The vertices changed since `sinceVersion`, when every change since then was a
  // MarkVerticesModified; nothing otherwise.
  std::optional<VertexRange> changedVertices() const noexcept;
  // A backend uploaded the mesh as it is now; later marks start a new range.
  void AcknowledgeUpload() const noexcept { acknowledgedVersion_ = version_; }

  // --- triangles and submeshes ------------------------------------------------------------------

  // Every submesh's indices back to back (the index buffer).
  const std::vector<std::uint32_t>& triangles() const noexcept { return indices_; }
  // One submesh's indices as a view into the index buffer (invalid after the next edit).
  // Empty for an unknown submesh.
  std::span<const std::uint32_t> triangles(int submesh) const noexcept;
  // Copy of one submesh's indices; empty for an unknown submesh.
  std::vector<std::uint32_t> GetTriangles(int submesh = 0) const;
  std::size_t triangleCount() const noexcept { return indices_.size() / 3; }

  // A new mesh has one empty submesh. Growing adds empty submeshes; shrinking drops the last
  // ones with their triangles. At least one submesh always remains.
  int subMeshCount() const noexcept { return static_cast<int>(subMeshes_.size()); }
  void SetSubMeshCount(int count);
  const std::vector<SubMesh>& subMeshes() const noexcept { return subMeshes_; }
  SubMesh GetSubMesh(int submesh) const noexcept;  // {0, 0} for an unknown submesh

  // Replaces one submesh's triangles (three indices each, all below vertexCount()).
  bool SetTriangles(std::span<const std::uint32_t> indices, int submesh = 0);
  // Same; for brace lists: mesh.SetTriangles({0, 1, 2}).
  bool SetTriangles(std::initializer_list<std::uint32_t> indices, int submesh = 0) {
    return SetTriangles(std::span<const std::uint32_t>(indices.begin(), indices.size()), submesh);
  }

  // --- derived data ---------------------------------------------------------------------------

  // Bounds of the positions (empty box at the origin for no vertices). Kept up to date by
  // SetVertices, Recalculate*, Combine and the builders; not by writes through mutableVertices.
  const Bounds& bounds() const noexcept { return bounds_; }
  void SetBounds(const Bounds& bounds);  // e.g. a fixed box around an animated mesh
  void RecalculateBounds();
  // Smooth normals: each vertex gets the area-weighted sum of the face normals of the
  // triangles that use it (over every submesh), normalised. Vertices used by no triangle, or
  // only by degenerate ones, get +Y. Vertices are not welded by position: split vertices keep
  // hard edges.
  void RecalculateNormals();

  // Removes all vertex data, triangles and blend shapes (back to one empty submesh). The name,
  // id and dynamic hint stay.
  void Clear();

  // Deep copy (blend shapes included) with a new id.
  std::shared_ptr<Mesh> Clone() const;

  // --- blend shapes ---------------------------------------------------------------------------

  // Adds a shape of per-vertex offsets reached at weight 100. deltaVertices must have
  // vertexCount() items; deltaNormals is empty (the shape leaves normals alone) or the same
  // size. Fails for an empty or already used name. Returns the new shape's index or -1.
  int AddBlendShapeFrame(std::string shapeName, std::vector<Vec3> deltaVertices,
                         std::vector<Vec3> deltaNormals = {});
  int blendShapeCount() const noexcept { return static_cast<int>(blendShapes_.size()); }
  // Index of the named shape, -1 when there is none.
  int GetBlendShapeIndex(std::string_view shapeName) const noexcept;
  // Name of a shape; empty for an unknown index.
  const std::string& GetBlendShapeName(int index) const noexcept;
  std::span<const Vec3> GetBlendShapeDeltaVertices(int index) const noexcept;
  std::span<const Vec3> GetBlendShapeDeltaNormals(int index) const noexcept;
  void ClearBlendShapes();

  // A static copy of the morphed pose (see ApplyBlendShapes), without blend shapes.
  std::shared_ptr<Mesh> Bake(std::span<const float> weights0to100) const;

  // --- combining ------------------------------------------------------------------------------

  // Merges the instances into a new mesh: positions through each transform, normals through
  // its inverse transpose (renormalised), triangles of mirroring transforms (negative
  // determinant) re-wound so they still face outward. mergeSubMeshes puts everything in one
  // submesh; otherwise each (instance, submesh) becomes a submesh in order. Attributes present
  // in some instances only are filled in for the others (recalculated normals, zero uv, white
  // colours). Blend shapes are not carried over. Instances with a null mesh or an unknown
  // submesh are skipped with a warning.
  static std::shared_ptr<Mesh> Combine(std::span<const CombineInstance> instances,
                                       bool mergeSubMeshes = true);

 private:
  friend void ApplyBlendShapes(const Mesh& base, std::span<const float> weights0to100, Mesh& out);

  struct BlendShape {
    std::string name;
    std::vector<Vec3> deltaVertices;
    std::vector<Vec3> deltaNormals;  // empty when the shape leaves normals alone
  };

  bool IndicesFit(std::span<const std::uint32_t> indices, std::size_t count) const;
  void CopyFrom(const Mesh& other, bool withBlendShapes);
  void ResizeAttributes(std::size_t count);

  std::vector<Vec3> vertices_;
  std::vector<Vec3> normals_;
  std::vector<Vec2> uv_;
  std::vector<Color> colors_;
  std::vector<std::uint32_t> indices_;
  std::vector<SubMesh> subMeshes_{SubMesh{}};
  std::vector<BlendShape> blendShapes_;
  Bounds bounds_;
  std::uint64_t version_ = 1;
  std::uint64_t id_;
  // The run of MarkVerticesModified marks: the version before it, the version after its last
  // mark, and the range; the version a backend last acknowledged.
  std::uint64_t rangeSince_ = 0;
  std::uint64_t rangeVersion_ = 0;
  std::size_t rangeFirst_ = 0;
  std::size_t rangeEnd_ = 0;
  mutable std::uint64_t acknowledgedVersion_ = 0;
  bool dynamic_ = false;
  // Which base mesh (id, version) `out` last received the full copy from in ApplyBlendShapes,
  // and out's version after that morph; while all three hold, later morphs only rewrite
  // positions and normals.
  std::uint64_t morphBaseId_ = 0;
  std::uint64_t morphBaseVersion_ = 0;
  std::uint64_t morphOutVersion_ = 0;
};

// CPU morph: out = base + sum(weight / 100 * delta) per vertex; normals get the weighted
// normal deltas and are renormalised. weights[i] drives shape i (the weight range is 0..100,
// values outside it extrapolate; missing weights count as 0, extra ones and non-finite ones are
// ignored). The first call for a base (or after the base changed) copies the base's triangles,
// uv and colours into `out`; later calls only rewrite positions and normals (and out's bounds),
// then bump out's version once. `out` keeps its own name, gets no blend shapes and is marked
// dynamic. out must not be base.
void ApplyBlendShapes(const Mesh& base, std::span<const float> weights0to100, Mesh& out);

}  // namespace cw
