/*
 * Stores an indexed triangle mesh and the operations that edit, morph and merge it. Vertex
 * attributes are parallel arrays, and one index array holds the triangles of the submeshes back to
 * back, each submesh being a start and a count. The setters check their input before they change
 * anything, so a refused call logs an error and leaves the mesh as it was. Accepted edits raise
 * version_, and both the changed-vertex range and the blend shape output compare it to tell
 * whether what they recorded still holds. Triangles are checked against the current vertices, so a
 * new mesh needs its vertices first and its triangles second.
 */
#include "platform/mesh/mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/base/log.h"

namespace cw {
namespace {

// Ids start at 1, so a morphBaseId_ of 0 matches no mesh. The counter is atomic, so meshes created
// on different threads still get distinct ids.
std::atomic<std::uint64_t> gNextMeshId{1};

// Stands in where a normal has no usable length, so that nothing divides by zero.
constexpr Vec3 kDefaultNormal{0.0f, 1.0f, 0.0f};

void Fail(const Mesh& mesh, const std::string& what) {
  Debug::LogError("Mesh '" + mesh.name + "': " + what);
}

// A per-vertex attribute is empty (dropped) or one value per vertex.
template <class T>
bool FitsVertices(const Mesh& mesh, const std::vector<T>& values, const char* setter,
                  const char* noun) {
  // Must run before the new values are stored, as the other methods index attributes by vertex
  // number without checking again.
  if (values.empty() || values.size() == mesh.vertexCount()) return true;
  Fail(mesh, std::string(setter) + ": " + std::to_string(values.size()) + " " + noun + " for " +
                 std::to_string(mesh.vertexCount()) + " vertices");
  return false;
}

// Starts from the first point and not from zero, so a mesh away from the origin does not get a box
// stretched to reach it. No points give a default Bounds.
Bounds BoundsOf(std::span<const Vec3> points) {
  if (points.empty()) return Bounds();
  Vec3 lo = points[0];
  Vec3 hi = points[0];
  for (const Vec3& p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Bounds::FromMinMax(lo, hi);
}

// Area-weighted smooth normals (the cross product's length is twice the triangle's area).
// Fills `normals` (its storage reused).
void SmoothNormalsInto(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices,
                       std::vector<Vec3>& normals) {
  // The sums below need a zero start; assign also clears what a reused vector held.
  normals.assign(vertices.size(), Vec3(0.0f));
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
    const Vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    // The cross product is added unnormalised, so a large triangle pulls the shared normal more
    // than a small one. Vertices duplicated at one position are summed apart, which keeps hard
    // edges hard.
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vec3& n : normals) {
    const float len = glm::length(n);
    // A vertex used by no triangle, or only by degenerate ones, has a near-zero sum and takes the
    // default normal, as does a sum that overflowed or became NaN.
    n = len > 1e-20f && std::isfinite(len) ? n / len : kDefaultNormal;
  }
}

std::vector<Vec3> SmoothNormals(std::span<const Vec3> vertices,
                                std::span<const std::uint32_t> indices) {
  std::vector<Vec3> normals;
  SmoothNormalsInto(vertices, indices, normals);
  return normals;
}

// Inverse transpose of the linear part up to a positive factor; defined for singular matrices
// too (normals of a flattened mesh then come out zero rather than NaN).
glm::mat3 NormalMatrix(const Mat4& m) {
  const glm::mat3 l(m);
  glm::mat3 cof(glm::cross(l[1], l[2]), glm::cross(l[2], l[0]), glm::cross(l[0], l[1]));
  // A mirroring transform has a negative determinant, which would turn the normals inside out; the
  // sign change cancels that.
  if (glm::determinant(l) < 0.0f) cof = -cof;
  return cof;
}

}  // namespace

Mesh::Mesh() : id_(gNextMeshId.fetch_add(1)) {}
Mesh::Mesh(std::string meshName) : name(std::move(meshName)), id_(gNextMeshId.fetch_add(1)) {}
Mesh::~Mesh() = default;

std::shared_ptr<Mesh> Mesh::Create(std::string meshName) {
  return std::make_shared<Mesh>(std::move(meshName));
}

// --- vertices -------------------------------------------------------------------------------

bool Mesh::IndicesFit(std::span<const std::uint32_t> indices, std::size_t count) const {
  for (std::uint32_t i : indices) {
    if (i >= count) return false;
  }
  return true;
}

// Keeps present attributes at one value per vertex when the count changes. Absent ones stay
// absent; added vertices get zero normals, zero uv and white until the caller sets them.
void Mesh::ResizeAttributes(std::size_t count) {
  if (!normals_.empty()) normals_.resize(count, Vec3(0.0f));
  if (!uv_.empty()) uv_.resize(count, Vec2(0.0f));
  if (!colors_.empty()) colors_.resize(count, Color::white());
}

bool Mesh::SetVertices(std::vector<Vec3> vertices) {
  if (vertices.size() > std::numeric_limits<std::uint32_t>::max()) {
    Fail(*this, "too many vertices for 32-bit indices");
    return false;
  }
  // Shrinking below an index in use would leave triangles reading past the array, so the call is
  // refused. To shrink, first set triangles that fit the smaller count.
  if (!IndicesFit(indices_, vertices.size())) {
    Fail(*this, "SetVertices: the triangles use vertices past the new count " +
                    std::to_string(vertices.size()) + "; set the triangles first");
    return false;
  }
  // With an unchanged count the attributes and blend shapes still line up and are kept. Blend
  // shape deltas are stored per vertex, so another count makes them meaningless.
  if (vertices.size() != vertices_.size()) {
    ResizeAttributes(vertices.size());
    if (!blendShapes_.empty()) {
      Debug::LogWarning("Mesh '" + name + "': vertex count changed, blend shapes dropped");
      blendShapes_.clear();
    }
  }
  vertices_ = std::move(vertices);
  // Replaces bounds given earlier through SetBounds.
  bounds_ = BoundsOf(vertices_);
  ++version_;
  return true;
}

bool Mesh::SetNormals(std::vector<Vec3> normals) {
  if (!FitsVertices(*this, normals, "SetNormals", "normals")) return false;
  normals_ = std::move(normals);
  ++version_;
  return true;
}

bool Mesh::SetUVs(std::vector<Vec2> uv) {
  if (!FitsVertices(*this, uv, "SetUVs", "uv")) return false;
  uv_ = std::move(uv);
  ++version_;
  return true;
}

bool Mesh::SetColors(std::vector<Color> colors) {
  if (!FitsVertices(*this, colors, "SetColors", "colours")) return false;
  colors_ = std::move(colors);
  ++version_;
  return true;
}

// Exchanges the arrays instead of copying them: the caller gets the old contents back and can
// refill that storage for the next call. Triangles are dropped, so they have to be set again after
// each swap.
bool Mesh::SwapVertexData(std::vector<Vec3>& vertices, std::vector<Vec3>& normals,
                          std::vector<Vec2>& uv, std::vector<Color>& colors) {
  if (vertices.size() > std::numeric_limits<std::uint32_t>::max()) {
    Fail(*this, "too many vertices for 32-bit indices");
    return false;
  }
  const std::size_t n = vertices.size();
  if ((!normals.empty() && normals.size() != n) || (!uv.empty() && uv.size() != n) ||
      (!colors.empty() && colors.size() != n)) {
    Fail(*this,
         "SwapVertexData: an attribute's length is not the vertex count " + std::to_string(n));
    return false;
  }
  indices_.clear();
  // Leaves one empty submesh, as the old index ranges point into the array just cleared.
  subMeshes_.resize(1);
  subMeshes_[0] = SubMesh{};
  if (!blendShapes_.empty()) blendShapes_.clear();
  // Forgets the blend shape base, so the next ApplyBlendShapes into this mesh starts from a full
  // copy.
  morphBaseId_ = 0;
  morphBaseVersion_ = 0;
  vertices_.swap(vertices);
  normals_.swap(normals);
  uv_.swap(uv);
  colors_.swap(colors);
  bounds_ = BoundsOf(vertices_);
  ++version_;
  return true;
}

void Mesh::SetColor(Color color) {
  colors_.assign(vertices_.size(), color);
  ++version_;
}

// --- triangles ------------------------------------------------------------------------------

std::span<const std::uint32_t> Mesh::triangles(int submesh) const noexcept {
  if (submesh < 0 || submesh >= subMeshCount()) return {};
  const SubMesh& s = subMeshes_[static_cast<std::size_t>(submesh)];
  // A view into indices_, not a copy: changing the triangles can invalidate it. GetTriangles gives
  // a copy that outlives such edits.
  return std::span<const std::uint32_t>(indices_).subspan(s.indexStart, s.indexCount);
}

std::vector<std::uint32_t> Mesh::GetTriangles(int submesh) const {
  const auto view = triangles(submesh);
  return std::vector<std::uint32_t>(view.begin(), view.end());
}

SubMesh Mesh::GetSubMesh(int submesh) const noexcept {
  if (submesh < 0 || submesh >= subMeshCount()) return {};
  return subMeshes_[static_cast<std::size_t>(submesh)];
}

void Mesh::SetSubMeshCount(int count) {
  count = std::max(count, 1);
  const auto wanted = static_cast<std::size_t>(count);
  if (wanted < subMeshes_.size()) {
    // Submeshes lie back to back in order, so cutting at the start of the first dropped one
    // removes exactly the dropped triangles. With starts 0, 6 and 9, going down to one submesh
    // keeps 6 indices.
    indices_.resize(subMeshes_[wanted].indexStart);
    subMeshes_.resize(wanted);
  } else {
    while (subMeshes_.size() < wanted) {
      // A new submesh is empty and starts at the end of the indices, which keeps the ranges
      // contiguous for SetTriangles to grow later.
      subMeshes_.push_back(SubMesh{static_cast<std::uint32_t>(indices_.size()), 0});
    }
  }
  ++version_;
}

bool Mesh::SetTriangles(std::span<const std::uint32_t> indices, int submesh) {
  if (submesh < 0 || submesh >= subMeshCount()) {
    Fail(*this, "SetTriangles: no submesh " + std::to_string(submesh) + " (count " +
                    std::to_string(subMeshCount()) + ")");
    return false;
  }
  if (indices.size() % 3 != 0) {
    Fail(*this, "SetTriangles: " + std::to_string(indices.size()) +
                    " indices is not a whole number of triangles");
    return false;
  }
  if (!IndicesFit(indices, vertices_.size())) {
    Fail(*this,
         "SetTriangles: an index is past the vertex count " + std::to_string(vertices_.size()));
    return false;
  }
  // Counts the total after the replacement: the submesh's old indices leave before the new ones
  // come in. Starts and counts are 32-bit, so the total has to fit.
  if (indices_.size() - triangles(submesh).size() + indices.size() >
      std::numeric_limits<std::uint32_t>::max()) {
    Fail(*this, "SetTriangles: too many indices");
    return false;
  }
  SubMesh& target = subMeshes_[static_cast<std::size_t>(submesh)];
  const auto begin = indices_.begin() + target.indexStart;
  indices_.erase(begin, begin + target.indexCount);
  indices_.insert(indices_.begin() + target.indexStart, indices.begin(), indices.end());
  const auto newCount = static_cast<std::uint32_t>(indices.size());
  // Signed, because a shorter list moves the later submeshes down. With submeshes of 6, 3 and 3
  // indices, giving the first one 12 makes the shift +6 and moves the later starts from 6 and 9 to
  // 12 and 15.
  const std::int64_t shift = static_cast<std::int64_t>(newCount) - target.indexCount;
  target.indexCount = newCount;
  for (std::size_t s = static_cast<std::size_t>(submesh) + 1; s < subMeshes_.size(); ++s) {
    subMeshes_[s].indexStart = static_cast<std::uint32_t>(subMeshes_[s].indexStart + shift);
  }
  ++version_;
  return true;
}

// --- derived data ---------------------------------------------------------------------------

void Mesh::SetBounds(const Bounds& bounds) {
  // Holds only until a call that recomputes the bounds from the vertices, such as SetVertices.
  bounds_ = bounds;
  ++version_;
}

void Mesh::RecalculateBounds() {
  bounds_ = BoundsOf(vertices_);
  ++version_;
}

// Records which vertices were changed in place, so a reader can refresh only those. Bounds and
// normals are not recomputed here.
void Mesh::MarkVerticesModified(std::size_t first, std::size_t count) noexcept {
  const std::size_t n = vertices_.size();
  first = std::min(first, n);
  const std::size_t end = std::min(n, first + count);
  // The range grows only if the last change was also a marked one and nobody has acknowledged it
  // yet; otherwise a new range starts at the current version.
  const bool continues = rangeVersion_ == version_ && acknowledgedVersion_ < version_;
  if (continues) {
    // The union is one span and may cover untouched vertices: marking 10 to 15 and then 2 to 5
    // (ends excluded) gives 2 to 15.
    rangeFirst_ = std::min(rangeFirst_, first);
    rangeEnd_ = std::max(rangeEnd_, end);
  } else {
    rangeSince_ = version_;
    rangeFirst_ = first;
    rangeEnd_ = end;
  }
  ++version_;
  // Taken after the increment, so any other edit, which raises version_ alone, makes the range
  // stale.
  rangeVersion_ = version_;
}

std::optional<Mesh::VertexRange> Mesh::changedVertices() const noexcept {
  // No range means that something other than marked vertices changed, or that nothing was ever
  // marked; a reader then has to treat the whole mesh as changed. Otherwise the range covers the
  // changes made since version rangeSince_.
  if (rangeVersion_ != version_ || rangeVersion_ == 0) return std::nullopt;
  return VertexRange{rangeSince_, rangeFirst_, rangeEnd_};
}

void Mesh::RecalculateNormals() {
  // Runs over the triangles of all submeshes together, so normals are smooth across submesh
  // borders where vertices are shared.
  SmoothNormalsInto(vertices_, indices_, normals_);
  ++version_;
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  indices_.clear();
  subMeshes_.assign(1, SubMesh{});
  blendShapes_.clear();
  bounds_ = Bounds();
  morphBaseId_ = 0;
  morphBaseVersion_ = 0;
  ++version_;
}

// Copies the contents but not the name or id, and does not raise version_; ApplyBlendShapes does
// that itself once it has finished.
void Mesh::CopyFrom(const Mesh& other, bool withBlendShapes) {
  vertices_ = other.vertices_;
  normals_ = other.normals_;
  uv_ = other.uv_;
  colors_ = other.colors_;
  indices_ = other.indices_;
  subMeshes_ = other.subMeshes_;
  if (withBlendShapes) {
    blendShapes_ = other.blendShapes_;
  } else {
    blendShapes_.clear();
  }
  bounds_ = other.bounds_;
  dynamic_ = other.dynamic_;
}

std::shared_ptr<Mesh> Mesh::Clone() const {
  auto copy = Create(name);
  copy->CopyFrom(*this, true);
  return copy;
}

// --- blend shapes ---------------------------------------------------------------------------

int Mesh::AddBlendShapeFrame(std::string shapeName, std::vector<Vec3> deltaVertices,
                             std::vector<Vec3> deltaNormals) {
  if (shapeName.empty()) {
    Fail(*this, "AddBlendShapeFrame: a blend shape needs a name");
    return -1;
  }
  // Names are unique because lookup returns the first match. The index returned is also the
  // shape's position in the weights passed to ApplyBlendShapes.
  if (GetBlendShapeIndex(shapeName) >= 0) {
    Fail(*this, "AddBlendShapeFrame: blend shape '" + shapeName + "' already exists");
    return -1;
  }
  if (deltaVertices.size() != vertices_.size() ||
      (!deltaNormals.empty() && deltaNormals.size() != vertices_.size())) {
    Fail(*this, "AddBlendShapeFrame: '" + shapeName + "' deltas do not match the " +
                    std::to_string(vertices_.size()) + " vertices");
    return -1;
  }
  blendShapes_.push_back(
      BlendShape{std::move(shapeName), std::move(deltaVertices), std::move(deltaNormals)});
  ++version_;
  return blendShapeCount() - 1;
}

int Mesh::GetBlendShapeIndex(std::string_view shapeName) const noexcept {
  for (std::size_t i = 0; i < blendShapes_.size(); ++i) {
    if (blendShapes_[i].name == shapeName) return static_cast<int>(i);
  }
  return -1;
}

const std::string& Mesh::GetBlendShapeName(int index) const noexcept {
  // Static because the function returns a reference, which must stay valid after a call with a bad
  // index.
  static const std::string kNone;
  if (index < 0 || index >= blendShapeCount()) return kNone;
  return blendShapes_[static_cast<std::size_t>(index)].name;
}

std::span<const Vec3> Mesh::GetBlendShapeDeltaVertices(int index) const noexcept {
  if (index < 0 || index >= blendShapeCount()) return {};
  return blendShapes_[static_cast<std::size_t>(index)].deltaVertices;
}

std::span<const Vec3> Mesh::GetBlendShapeDeltaNormals(int index) const noexcept {
  if (index < 0 || index >= blendShapeCount()) return {};
  return blendShapes_[static_cast<std::size_t>(index)].deltaNormals;
}

void Mesh::ClearBlendShapes() {
  blendShapes_.clear();
  ++version_;
}

std::shared_ptr<Mesh> Mesh::Bake(std::span<const float> weights0to100) const {
  auto baked = Create(name);
  ApplyBlendShapes(*this, weights0to100, *baked);
  return baked;
}

void ApplyBlendShapes(const Mesh& base, std::span<const float> weights0to100, Mesh& out) {
  // Each call starts again from the base positions; writing into the base would add the deltas on
  // top of earlier ones.
  if (&base == &out) {
    Fail(base, "ApplyBlendShapes: the output must be another mesh");
    return;
  }
  // A full copy is needed if the output was last made from another mesh or another version of this
  // one, or was edited since. Otherwise its layout still matches the base and only positions and
  // normals need rewriting, which avoids copying the rest every time.
  const bool fresh = out.morphBaseId_ != base.id_ || out.morphBaseVersion_ != base.version_ ||
                     out.morphOutVersion_ != out.version_ ||
                     out.vertices_.size() != base.vertices_.size();
  if (fresh) {
    out.CopyFrom(base, false);
    // Has to follow CopyFrom, which overwrites the flag with the base's.
    out.dynamic_ = true;
  } else {
    std::copy(base.vertices_.begin(), base.vertices_.end(), out.vertices_.begin());
  }

  const std::size_t count = base.vertices_.size();
  // Surplus weights are ignored, and shapes without a weight count as zero.
  const std::size_t shapes = std::min(weights0to100.size(), base.blendShapes_.size());
  bool normalsMoved = false;
  for (std::size_t s = 0; s < shapes; ++s) {
    const float w = weights0to100[s];
    if (w == 0.0f || !std::isfinite(w)) continue;
    // Weights are percentages and are not clamped: 50 adds half the delta, 150 one and a half
    // times.
    const float k = w * 0.01f;
    const Mesh::BlendShape& shape = base.blendShapes_[s];
    Vec3* dst = out.vertices_.data();
    const Vec3* delta = shape.deltaVertices.data();
    for (std::size_t i = 0; i < count; ++i) dst[i] += delta[i] * k;
    if (!shape.deltaNormals.empty() && !base.normals_.empty()) {
      // A reused output still holds the previous call's normals, so the base ones are restored
      // once, before the first shape adds to them. After a full copy they are already there.
      if (!normalsMoved && !fresh) {
        std::copy(base.normals_.begin(), base.normals_.end(), out.normals_.begin());
      }
      normalsMoved = true;
      Vec3* n = out.normals_.data();
      const Vec3* dn = shape.deltaNormals.data();
      for (std::size_t i = 0; i < count; ++i) n[i] += dn[i] * k;
    }
  }
  if (normalsMoved) {
    for (Vec3& n : out.normals_) {
      // Adding deltas changes the length, so normals are brought back to unit length after all
      // shapes have been added.
      const float len2 = glm::dot(n, n);
      n = len2 > 1e-20f ? n * (1.0f / std::sqrt(len2)) : kDefaultNormal;
    }
  } else if (!fresh && !base.normals_.empty()) {
    // No shape moved the normals this time, but an earlier call may have, so the base ones are put
    // back.
    std::copy(base.normals_.begin(), base.normals_.end(), out.normals_.begin());
  }
  out.bounds_ = BoundsOf(out.vertices_);
  ++out.version_;
  out.morphBaseId_ = base.id_;
  out.morphBaseVersion_ = base.version_;
  // Recorded after the increment, so the next call sees equal versions unless someone edited the
  // output in between.
  out.morphOutVersion_ = out.version_;
}

// --- combining ------------------------------------------------------------------------------

std::shared_ptr<Mesh> Mesh::Combine(std::span<const CombineInstance> instances,
                                    bool mergeSubMeshes) {
  auto result = Create("Combined");
  struct Part {
    const CombineInstance* instance;
    std::vector<int> submeshes;
  };
  std::vector<Part> parts;
  // Gathered over all parts before any vertex is written, because the result needs an attribute
  // for every vertex as soon as one part has it.
  bool anyNormals = false, anyUV = false, anyColors = false;
  for (std::size_t i = 0; i < instances.size(); ++i) {
    const CombineInstance& ci = instances[i];
    if (!ci.mesh) {
      Debug::LogWarning("Mesh::Combine: instance " + std::to_string(i) + " has no mesh");
      continue;
    }
    Part part{&ci, {}};
    if (ci.subMeshIndex < 0) {
      for (int s = 0; s < ci.mesh->subMeshCount(); ++s) part.submeshes.push_back(s);
    } else if (ci.subMeshIndex < ci.mesh->subMeshCount()) {
      part.submeshes.push_back(ci.subMeshIndex);
    } else {
      Debug::LogWarning("Mesh::Combine: mesh '" + ci.mesh->name + "' has no submesh " +
                        std::to_string(ci.subMeshIndex));
      continue;
    }
    anyNormals = anyNormals || !ci.mesh->normals_.empty();
    anyUV = anyUV || !ci.mesh->uv_.empty();
    anyColors = anyColors || !ci.mesh->colors_.empty();
    parts.push_back(std::move(part));
  }

  std::vector<Vec3>& vertices = result->vertices_;
  std::vector<Vec3>& normals = result->normals_;
  std::vector<Vec2>& uv = result->uv_;
  std::vector<Color>& colors = result->colors_;
  std::vector<std::uint32_t>& indices = result->indices_;
  std::vector<SubMesh> subMeshes;
  constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();

  for (const Part& part : parts) {
    const Mesh& src = *part.instance->mesh;
    const Mat4& m = part.instance->transform;
    const glm::mat3 normalMatrix = NormalMatrix(m);
    // A mirroring transform reverses the winding, so two corners of each triangle are swapped
    // below to keep the faces pointing outwards.
    const bool mirrored = glm::determinant(glm::mat3(m)) < 0.0f;
    std::vector<Vec3> filledNormals;
    // Computed from the whole source mesh, even if only one submesh is taken, so shading matches
    // across its submesh borders.
    if (anyNormals && src.normals_.empty())
      filledNormals = SmoothNormals(src.vertices_, src.indices_);
    const std::vector<Vec3>& srcNormals = src.normals_.empty() ? filledNormals : src.normals_;

    // Maps source vertices to result vertices for this instance. Only vertices that a chosen
    // triangle uses are copied, and one shared by two submeshes is copied once.
    std::vector<std::uint32_t> remap(src.vertices_.size(), kUnused);
    for (int s : part.submeshes) {
      const auto tris = src.triangles(s);
      const auto start = static_cast<std::uint32_t>(indices.size());
      for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        std::uint32_t corner[3] = {tris[t], tris[t + 1], tris[t + 2]};
        if (mirrored) std::swap(corner[1], corner[2]);
        for (std::uint32_t v : corner) {
          if (remap[v] == kUnused) {
            // Stops before an index could equal the kUnused marker. The caller then gets an empty
            // mesh, not a partial one.
            if (vertices.size() >= kUnused) {
              Debug::LogError("Mesh::Combine: too many vertices for 32-bit indices");
              result->Clear();
              return result;
            }
            remap[v] = static_cast<std::uint32_t>(vertices.size());
            vertices.push_back(Vec3(m * Vec4(src.vertices_[v], 1.0f)));
            if (anyNormals) normals.push_back(Normalize(normalMatrix * srcNormals[v]));
            // Parts without uv or colours are filled with zero and white, which keeps the arrays
            // as long as the vertices.
            if (anyUV) uv.push_back(src.uv_.empty() ? Vec2(0.0f) : src.uv_[v]);
            if (anyColors) colors.push_back(src.colors_.empty() ? Color::white() : src.colors_[v]);
          }
          indices.push_back(remap[v]);
        }
      }
      const auto count = static_cast<std::uint32_t>(indices.size()) - start;
      if (mergeSubMeshes) {
        if (subMeshes.empty()) subMeshes.push_back(SubMesh{0, 0});
        // Parts are appended one after another, so a single range from 0 covers them all and only
        // its count grows.
        subMeshes[0].indexCount += count;
      } else {
        subMeshes.push_back(SubMesh{start, count});
      }
    }
  }
  // Without usable instances the result still has one empty submesh, the same minimum that
  // SetSubMeshCount keeps.
  if (subMeshes.empty()) subMeshes.push_back(SubMesh{});
  result->subMeshes_ = std::move(subMeshes);
  result->bounds_ = BoundsOf(result->vertices_);
  ++result->version_;
  return result;
}

}  // namespace cw
