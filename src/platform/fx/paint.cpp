/*
 * Paints spheres of colour into a mesh's vertex colours and measures how much of a surface a
 * colour covers. A hit comes in through OnParticleCollision, Paint or PaintAt; PrepareMesh first
 * brings the mesh copy and its vertex grid up to date, then PaintAt blends the vertices the grid
 * finds near the point. A change marks the surface dirty and queues it with PaintService, whose
 * Physics stage calls Flush to bump the mesh version. The grid is tied to that version, so Flush
 * carries its own bump over to the grid, while a bump from elsewhere causes a rebuild.
 */
#include "platform/fx/paint.h"

#include <algorithm>
#include <cmath>

#include "platform/render/renderer.h"

namespace cw {

CW_REGISTER_COMPONENT(SpherePainter);
CW_REGISTER_COMPONENT(PaintableSurface);

namespace {

bool Finite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Keeps the grid to a few cells per vertex even for bulky meshes.
constexpr std::size_t kMaxCellsPerVertex = 8;

// Grid index of a coordinate along one axis, clamped to [0, dim - 1]. The clamping happens on the
// float because converting an out-of-range float to int is undefined; the negated test also sends
// NaN to cell 0.
int CellOf(float value, float origin, float cellSize, int dim) {
  const float f = std::floor((value - origin) / cellSize);
  if (!(f >= 0.0f)) return 0;
  if (f >= static_cast<float>(dim - 1)) return dim - 1;
  return static_cast<int>(f);
}

}  // namespace

// --- SpherePainter ---------------------------------------------------------------------------

void SpherePainter::SetRadius(float radius) noexcept {
  radius_ = (std::isfinite(radius) && radius > 0.0f) ? radius : 0.0f;
}

// Infinity becomes 0 here, not 1: only finite values reach the clamp.
void SpherePainter::SetHardness(float hardness) noexcept {
  hardness_ = std::isfinite(hardness) ? Clamp01(hardness) : 0.0f;
}

// Smoothstep from the inner radius outwards. With radius 2, hardness 0.5 and distance 1.5, inner
// is 1, t is 0.5 and the weight is 1 - 0.25 * 2 = 0.5. At hardness 1 every distance below the
// radius returns 1 before the division, so it never divides by zero.
float PaintFalloff(float distance, float radius, float hardness) {
  if (!(radius > 0.0f) || !(distance < radius)) return 0.0f;
  const float h = Clamp01(hardness);
  const float inner = h * radius;
  if (distance <= inner) return 1.0f;
  const float t = (distance - inner) / (radius - inner);  // radius > inner here
  return 1.0f - t * t * (3.0f - 2.0f * t);
}

// --- PaintableSurface ------------------------------------------------------------------------

PaintableSurface::PaintableSurface(const PaintableSurface& other)
    : Component(other), ParticleCollisionListener(other) {}

PaintableSurface::~PaintableSurface() = default;

// Asked by PaintAt alone; Paint and particle hits obey it because they go through PaintAt.
bool PaintableSurface::Frozen() const {
  return !isActiveAndEnabled();
}

std::shared_ptr<Mesh> PaintableSurface::paintedMesh() {
  PrepareMesh();
  return mesh_;
}

// Run before mesh_ or grid_ is used for painting. It follows the filter if its mesh was swapped,
// makes sure there is one colour per vertex, and rebuilds the grid when version or vertex count
// differ.
Mesh* PaintableSurface::PrepareMesh() {
  MeshFilter* filter = GetComponent<MeshFilter>();
  if (filter == nullptr) {
    mesh_.reset();
    return nullptr;
  }
  if (!mesh_ || filter->sharedMesh() != mesh_) {
    // First use, or the filter was given another mesh: take (or make) the filter's own copy.
    mesh_ = filter->mesh();
    // Pending changes belonged to the previous mesh, so they are dropped with it; version 0 forces
    // a grid for the new one.
    gridVersion_ = 0;
    dirty_ = false;
    if (!mesh_) return nullptr;
    mesh_->MarkDynamic();
    if (mesh_->colors().size() != mesh_->vertexCount()) {
      mesh_->SetColor(Color::white());  // vertex colours multiply the lit colour: white is neutral
    }
  }
  if (gridVersion_ != mesh_->version() || gridVertexCount_ != mesh_->vertexCount()) {
    if (mesh_->colors().size() != mesh_->vertexCount()) mesh_->SetColor(Color::white());
    RebuildGrid(*mesh_);
  }
  return mesh_.get();
}

// Counting sort of the vertices into cells: count per cell, turn the counts into start offsets,
// then place each vertex index.
void PaintableSurface::RebuildGrid(const Mesh& mesh) {
  const std::vector<Vec3>& v = mesh.vertices();
  const std::size_t n = v.size();
  // Refilled in place, so a mesh that changes every frame reuses the grid's storage.
  grid_.origin = Vec3(0.0f);
  grid_.cellSize = 1.0f;
  grid_.dims[0] = grid_.dims[1] = grid_.dims[2] = 1;
  grid_.cellStart.clear();
  grid_.vertices.clear();
  gridVersion_ = mesh.version();
  gridVertexCount_ = n;
  if (n == 0) {
    // Two zero offsets describe the single cell of a 1x1x1 grid as empty.
    grid_.cellStart.assign(2, 0);
    return;
  }
  Vec3 lo = v[0];
  Vec3 hi = v[0];
  for (const Vec3& p : v) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const Vec3 extent = hi - lo;
  const float largest = std::max({extent.x, extent.y, extent.z});
  // About one cell per vertex along a surface: sqrt(n) cells across the largest side.
  float cell = largest > 0.0f ? largest / std::ceil(std::sqrt(static_cast<float>(n))) : 1.0f;
  cell = std::max(cell, 1e-6f);
  auto dimsFor = [&](float size, int out[3]) {
    std::size_t total = 1;
    for (int a = 0; a < 3; ++a) {
      // The extra cell holds the vertices on the far side: an extent of 10 with cells of 1 puts
      // them at index 10, which needs 11 cells.
      out[a] = std::max(1, static_cast<int>(std::floor(extent[a] / size)) + 1);
      total *= static_cast<std::size_t>(out[a]);
    }
    return total;
  };
  const std::size_t cap = std::max<std::size_t>(64, n * kMaxCellsPerVertex);
  std::size_t total = dimsFor(cell, grid_.dims);
  // Meshes that fill a volume exceed the cap. For 100 vertices in a 10x10x10 box, cells of 1 give
  // 11 * 11 * 11 = 1331 against a cap of 800; growing the cell by cbrt(1331 / 800) * 1.01 to about
  // 1.2 gives 9 * 9 * 9 = 729. The 1.01 keeps the loop moving when total is barely over.
  while (total > cap) {
    cell *= std::cbrt(static_cast<float>(total) / static_cast<float>(cap)) * 1.01f;
    total = dimsFor(cell, grid_.dims);
  }
  grid_.origin = lo;
  grid_.cellSize = cell;

  std::vector<std::uint32_t>& cellOf = cellOf_;
  cellOf.resize(n);
  grid_.cellStart.assign(total + 1, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const int cx = CellOf(v[i].x, lo.x, cell, grid_.dims[0]);
    const int cy = CellOf(v[i].y, lo.y, cell, grid_.dims[1]);
    const int cz = CellOf(v[i].z, lo.z, cell, grid_.dims[2]);
    const std::size_t c = (static_cast<std::size_t>(cz) * static_cast<std::size_t>(grid_.dims[1]) +
                           static_cast<std::size_t>(cy)) *
                              static_cast<std::size_t>(grid_.dims[0]) +
                          static_cast<std::size_t>(cx);
    cellOf[i] = static_cast<std::uint32_t>(c);
    ++grid_.cellStart[c + 1];
  }
  // Counts were stored one slot late, so the running sum leaves each cell's start in its own slot:
  // counts 2, 0, 1 are held as 0, 2, 0, 1 and become 0, 2, 2, 3.
  for (std::size_t c = 0; c < total; ++c) grid_.cellStart[c + 1] += grid_.cellStart[c];
  grid_.vertices.resize(n);
  std::vector<std::uint32_t>& fill = fill_;
  // Write cursors, kept apart from cellStart because they advance as the cells fill.
  fill.assign(grid_.cellStart.begin(), grid_.cellStart.end() - 1);
  for (std::size_t i = 0; i < n; ++i)
    grid_.vertices[fill[cellOf[i]]++] = static_cast<std::uint32_t>(i);
}

bool PaintableSurface::Paint(const SpherePainter& painter, Vec3 worldPoint) {
  if (!painter.isActiveAndEnabled()) return false;
  return PaintAt(worldPoint, painter.radius(), painter.color(), painter.hardness());
}

// Uses the grid only to pick candidates; visit makes the exact distance test in world space, so a
// generous cell range costs time but never paints too much.
bool PaintableSurface::PaintAt(Vec3 worldPoint, float radius, Color color, float hardness) {
  if (Frozen() || !Finite(worldPoint) || !std::isfinite(radius) || !(radius > 0.0f)) {
    return false;
  }
  Mesh* mesh = PrepareMesh();
  if (mesh == nullptr || mesh->vertexCount() == 0) return false;
  const Mat4 toWorld = transform().localToWorldMatrix();
  const std::vector<Vec3>& positions = mesh->vertices();
  std::span<Color> colors = mesh->mutableColors();
  const float r2 = radius * radius;
  bool changed = false;

  auto visit = [&](std::uint32_t i) {
    const Vec3 world = Vec3(toWorld * Vec4(positions[i], 1.0f));
    const Vec3 d = world - worldPoint;
    const float dist2 = glm::dot(d, d);
    if (!(dist2 < r2)) return;
    const float w = PaintFalloff(std::sqrt(dist2), radius, hardness);
    if (w <= 0.0f) return;
    colors[i] = colors[i] + (color - colors[i]) * w;  // w in (0,1]
    changed = true;
  };

  // The world sphere is an ellipsoid in local space; its local box along axis a reaches
  // radius * |row a of the inverse linear part| from the local centre.
  const Mat4 toLocal = glm::inverse(toWorld);
  const Vec3 localCentre = Vec3(toLocal * Vec4(worldPoint, 1.0f));
  Vec3 half;
  for (int a = 0; a < 3; ++a) {
    half[a] = radius * glm::length(Vec3(toLocal[0][a], toLocal[1][a], toLocal[2][a]));
  }
  if (!Finite(localCentre) || !Finite(half)) {
    // Degenerate transform (a zero scale): no usable local box, test every vertex.
    for (std::uint32_t i = 0; i < positions.size(); ++i) visit(i);
  } else {
    const Vec3 lo = localCentre - half;
    const Vec3 hi = localCentre + half;
    int from[3];
    int to[3];
    for (int a = 0; a < 3; ++a) {
      const float gridEnd = grid_.origin[a] + grid_.cellSize * static_cast<float>(grid_.dims[a]);
      // The spare cell on either side absorbs rounding, so a hit right at the border is not
      // rejected.
      if (hi[a] < grid_.origin[a] - grid_.cellSize || lo[a] > gridEnd + grid_.cellSize) {
        return false;  // wholly outside the mesh
      }
      from[a] = CellOf(lo[a], grid_.origin[a], grid_.cellSize, grid_.dims[a]);
      to[a] = CellOf(hi[a], grid_.origin[a], grid_.cellSize, grid_.dims[a]);
    }
    for (int z = from[2]; z <= to[2]; ++z) {
      for (int y = from[1]; y <= to[1]; ++y) {
        const std::size_t row =
            (static_cast<std::size_t>(z) * static_cast<std::size_t>(grid_.dims[1]) +
             static_cast<std::size_t>(y)) *
            static_cast<std::size_t>(grid_.dims[0]);
        // Cells along x are adjacent in the sorted list, so one range covers the whole run from
        // from[0] to to[0].
        const std::uint32_t begin = grid_.cellStart[row + static_cast<std::size_t>(from[0])];
        const std::uint32_t end = grid_.cellStart[row + static_cast<std::size_t>(to[0]) + 1];
        for (std::uint32_t k = begin; k < end; ++k) visit(grid_.vertices[k]);
      }
    }
  }
  if (changed) MarkDirty();
  return changed;
}

void PaintableSurface::Clear(Color color) {
  Mesh* mesh = PrepareMesh();
  if (mesh == nullptr) return;
  std::fill(mesh->mutableColors().begin(), mesh->mutableColors().end(), color);
  MarkDirty();
  // The version is bumped right away. The queue entry made by MarkDirty stays behind and does
  // nothing later, since dirty_ is already false.
  Flush();
}

// Reads mesh_ as it stands without calling PrepareMesh, so it gives 0 until the surface has been
// painted, cleared or asked for its mesh.
float PaintableSurface::CoverageOf(Color color, float tolerance) const {
  if (!mesh_ || mesh_->vertexCount() == 0) return 0.0f;
  const std::vector<Color>& colors = mesh_->colors();
  if (colors.size() != mesh_->vertexCount()) return 0.0f;
  const float tol = std::isfinite(tolerance) ? std::max(tolerance, 0.0f) : 0.0f;
  std::size_t close = 0;
  for (const Color& c : colors) {
    if (std::fabs(c.r - color.r) <= tol && std::fabs(c.g - color.g) <= tol &&
        std::fabs(c.b - color.b) <= tol && std::fabs(c.a - color.a) <= tol) {
      ++close;
    }
  }
  return static_cast<float>(close) / static_cast<float>(colors.size());
}

void PaintableSurface::MarkDirty() {
  // The flag also keeps further hits before the next Flush from queueing the surface again.
  if (dirty_) return;
  dirty_ = true;
  if (World::HasCurrent()) World::Current().GetService<PaintService>().Add(*this);
}

void PaintableSurface::Flush() {
  if (!dirty_) return;
  dirty_ = false;
  if (!mesh_) return;
  // Must be read before MarkModified changes the version. If the grid was already out of date it
  // stays so, and the next PrepareMesh rebuilds it.
  const bool gridCurrent = gridVersion_ == mesh_->version();
  mesh_->MarkModified();
  // Our own bump only changed colours: the grid over the positions still holds.
  if (gridCurrent) gridVersion_ = mesh_->version();
}

void PaintableSurface::OnParticleCollision(GameObject& other) {
  // `other` is the emitter when this surface was hit; seen from the emitter's side it is the
  // hit object, whose system (if any) has no events against this surface unless it hit it.
  const auto* painter = other.GetComponent<SpherePainter>();
  const auto* system = other.GetComponent<ParticleSystem>();
  if (painter == nullptr || system == nullptr) return;
  for (const ParticleCollisionEvent& e : system->CollisionEventsWith(gameObject())) {
    Paint(*painter, e.intersection);
  }
}

// --- PaintService ----------------------------------------------------------------------------

void PaintService::Add(PaintableSurface& surface) {
  pending_.emplace_back(surface);
}

void PaintService::OnStage(FrameStage stage) {
  if (stage != FrameStage::Physics || pending_.empty()) return;
  // Swapping first means an Add during the loop goes to the other vector and cannot invalidate the
  // iteration; it is handled in the next Physics stage.
  flushing_.swap(pending_);
  for (const Ref<PaintableSurface>& s : flushing_) {
    if (PaintableSurface* surface = s.get()) surface->Flush();
  }
  flushing_.clear();
}

}  // namespace cw
