/*
 * Builds the carving blank, the target cut from it and the flat outline of a target. BuildBlank
 * lays out rows of vertices along x, scaled by CrossSection; BuildTarget clones that mesh and
 * resizes it row by row through a Ring, so both keep the same vertex order. Both finish with
 * RecalculateBlankNormals, which can also refresh just a range of rows.
 */
#include "candles/shaping/blank_mesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "candles/shaping/ring.h"

namespace cw {
namespace {

// Joins a row to the next one with two triangles per segment. The loop stops at segments, not
// columns, because the last column is the seam copy. With 128 segments, row 2 and j = 0 give a =
// 258, b = 387, c = 259, d = 388.
void AddQuadRow(std::vector<std::uint32_t>& tris, const BlankLayout& l, int row) {
  const int cols = l.columns();
  for (int j = 0; j < l.segments; ++j) {
    const auto a = static_cast<std::uint32_t>(row * cols + j);
    const auto b = static_cast<std::uint32_t>((row + 1) * cols + j);
    const auto c = a + 1;
    const auto d = b + 1;
    tris.insert(tris.end(), {a, b, c, b, d, c});
  }
}

}  // namespace

float CrossSection(CandleShapingShapeType shape, float theta) {
  const float c = std::cos(theta);
  const float s = std::sin(theta);
  switch (shape) {
    case CandleShapingShapeType::Circle:
      return 1.0f;
    case CandleShapingShapeType::Star: {
      // The absolute cosine repeats every 72 degrees, which makes five points: the factor is 1 at
      // theta = 0 and falls to 0.72 at 36 degrees.
      const float k = std::abs(std::cos(2.5f * theta));
      return 0.72f + 0.28f * k * k;
    }
    case CandleShapingShapeType::Hexagon: {
      const float sector = kPi / 3.0f;
      // The angle is measured from the middle of a 60 degree sector, so it runs from -30 to 30
      // degrees. The factor is 1 at the corners and cos 30, about 0.866, halfway along a side.
      // Adding 8 pi, a whole number of sectors, keeps fmod's argument positive for moderately
      // negative angles.
      const float a = std::fmod(theta + 8.0f * kPi, sector) - sector * 0.5f;
      return std::cos(sector * 0.5f) / std::cos(a);
    }
    case CandleShapingShapeType::SquarePlusCircle: {
      // Along an axis the square gives 0.8, raised to 0.88; at 45 degrees it gives about 1.13, cut
      // to 1. The larger of the two absolute values never drops below about 0.707, so the division
      // is sound.
      const float square = 0.8f / std::max(std::abs(c), std::abs(s));
      return std::max(0.88f, std::min(1.0f, square));
    }
    case CandleShapingShapeType::Gear:
      // Twelve teeth: scaling the cosine by 3 before clamping gives flat tops at 1 and flat gaps
      // at 0.86, with short steep flanks between them.
      return 0.86f + 0.14f * Clamp01(std::cos(12.0f * theta) * 3.0f + 0.5f);
    case CandleShapingShapeType::Flower:
      // Six petals, with a sharp crease at 0.8 where the cosine crosses zero, first at 30 degrees.
      return 0.8f + 0.2f * std::abs(std::cos(3.0f * theta));
  }
  return 1.0f;
}

// Shapes with narrow features get twice the columns; at 256 a gear tooth and its gap share about
// 21.
int SegmentsFor(CandleShapingShapeType shape) {
  switch (shape) {
    case CandleShapingShapeType::Star:
    case CandleShapingShapeType::Gear:
    case CandleShapingShapeType::Flower:
      return 256;
    default:
      return 128;
  }
}

BlankMesh BuildBlank(CandleShapingShapeType shape, const BlankSize& size) {
  return BuildBlank(shape, SegmentsFor(shape), size);
}

BlankMesh BuildBlank(CandleShapingShapeType shape, int segments, const BlankSize& size) {
  BlankLayout l;
  // These minimums keep the layout valid and stop the division by slices - 1 from hitting zero.
  // The length has no such guard and must not be zero, since the uv divides by it.
  l.slices = std::max(size.slices, 2);
  l.segments = std::max(segments, 3);
  const int cols = l.columns();
  std::vector<Vec3> v(static_cast<std::size_t>(l.vertexCount()));
  std::vector<Vec3> n(v.size());
  std::vector<Vec2> uv(v.size());
  const float x0 = -size.length * 0.5f;
  const float dx = size.length / static_cast<float>(l.slices - 1);
  // Rows 0 to 2 share the left end and the last three share the right end. With 101 slices over a
  // length of 6 the step is 0.06, so row 52 is slice 50 and lies at x = 0.
  auto xOfRow = [&](int row) {
    if (row <= l.firstSliceRow()) return x0;
    const int slice = std::min(row - l.firstSliceRow(), l.slices - 1);
    return x0 + dx * static_cast<float>(slice);
  };
  for (int row = 0; row < l.rows(); ++row) {
    const bool centre = row == 0 || row == l.rows() - 1;
    const float x = xOfRow(row);
    for (int j = 0; j < cols; ++j) {
      // The modulo gives the seam column exactly the position of column 0; only its u differs, 1
      // instead of 0.
      const float theta =
          2.0f * kPi * static_cast<float>(j % l.segments) / static_cast<float>(l.segments);
      const float r = centre ? 0.0f : size.radius * CrossSection(shape, theta);
      const auto i = static_cast<std::size_t>(row * cols + j);
      v[i] = Vec3(x, r * std::sin(theta), r * std::cos(theta));
      uv[i] = Vec2(static_cast<float>(j) / static_cast<float>(l.segments), (x - x0) / size.length);
    }
  }
  std::vector<std::uint32_t> tris;
  tris.reserve(static_cast<std::size_t>((l.slices + 1) * l.segments * 6));
  // The strips between a disc's rim and its end slice are left out because those rows coincide.
  // The doubled rows let the disc keep a flat normal beside the smooth side.
  AddQuadRow(tris, l, 0);
  for (int row = l.firstSliceRow(); row < l.firstSliceRow() + l.slices - 1; ++row)
    AddQuadRow(tris, l, row);
  AddQuadRow(tris, l, l.rows() - 2);

  auto mesh = Mesh::Create(std::string("CandleBlank_") + std::string(ShapeTypeName(shape)));
  mesh->SetVertices(std::move(v));
  mesh->SetUVs(std::move(uv));
  mesh->SetTriangles(tris);
  // The zero normals go in first so that the array has its full size; RecalculateBlankNormals does
  // nothing when it is shorter than the vertices.
  mesh->SetNormals(std::move(n));
  RecalculateBlankNormals(l, mesh->vertices(), mesh->mutableNormals(), 0, l.rows() - 1);
  mesh->MarkModified();
  mesh->MarkDynamic();
  return {mesh, l};
}

std::shared_ptr<Mesh> BuildTarget(const BlankMesh& blank, const TargetProfile& profile) {
  auto target = blank.mesh->Clone();
  target->name = blank.mesh->name + "_Target";
  const BlankLayout& l = blank.layout;
  const int cols = l.columns();
  std::vector<Vec3> v = target->GetVertices();
  const std::vector<Vec3>& initial = blank.mesh->vertices();
  // Disc rows take the slice at their own end, so the caps shrink together with the side.
  auto sliceOfRow = [&](int row) { return std::clamp(row - l.firstSliceRow(), 0, l.slices - 1); };
  for (int row = 0; row < l.rows(); ++row) {
    const int slice = sliceOfRow(row);
    const float u = static_cast<float>(slice) / static_cast<float>(l.slices - 1);
    // The ring is centred on the axis at the row's x and gets the profile radius there; vertices
    // are registered from the uncut blank.
    Ring ring(Vec3(initial[static_cast<std::size_t>(row * cols)].x, 0.0f, 0.0f), profile(u));
    for (int j = 0; j < cols; ++j)
      ring.AddVertexIndex(row * cols + j, initial[static_cast<std::size_t>(row * cols + j)]);
    ring.ApplyRingRadius(v, initial, false, ring.Radius());
  }
  target->SetVertices(std::move(v));
  std::vector<Vec3> normals = target->GetNormals();
  RecalculateBlankNormals(l, target->vertices(), normals, 0, l.rows() - 1);
  target->SetNormals(std::move(normals));
  return target;
}

std::shared_ptr<Mesh> BuildTargetOutline(std::span<const float> x, std::span<const float> radii,
                                         float thickness) {
  auto mesh = Mesh::Create("CandleTargetOutline");
  const std::size_t n = std::min(x.size(), radii.size());
  // Fewer than two points make no strip, so the caller gets an empty mesh rather than null.
  if (n < 2) return mesh;
  std::vector<Vec3> v;
  std::vector<std::uint32_t> tris;
  const float h = thickness * 0.5f;
  for (float side : {1.0f, -1.0f}) {
    // The lower strip's indices start after the upper one's vertices: with three points the upper
    // strip uses 0 to 5 and the lower starts at 6.
    const auto base = static_cast<std::uint32_t>(v.size());
    for (std::size_t i = 0; i < n; ++i) {
      const float y = side * radii[i];
      v.emplace_back(x[i], y - h, 0.0f);
      v.emplace_back(x[i], y + h, 0.0f);
    }
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
      const std::uint32_t a = base + 2 * i;
      // Wound to face -z, toward the camera in front of the lathe.
      tris.insert(tris.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
    }
  }
  std::vector<Vec3> normals(v.size(), Vec3(0.0f, 0.0f, -1.0f));
  mesh->SetVertices(std::move(v));
  mesh->SetNormals(std::move(normals));
  mesh->SetTriangles(tris);
  return mesh;
}

void RecalculateBlankNormals(const BlankLayout& l, std::span<const Vec3> vertices,
                             std::span<Vec3> normals, int firstRow, int lastRow) {
  // An invalid layout or a span that is too short leaves the normals as they were.
  if (!l.valid() || vertices.size() < static_cast<std::size_t>(l.vertexCount()) ||
      normals.size() < vertices.size()) {
    return;
  }
  const int cols = l.columns();
  const int firstSlice = l.firstSliceRow();
  const int lastSlice = firstSlice + l.slices - 1;
  firstRow = std::max(firstRow, 0);
  lastRow = std::min(lastRow, l.rows() - 1);
  auto at = [&](int row, int col) -> Vec3 {
    return vertices[static_cast<std::size_t>(row * cols + col)];
  };
  for (int row = firstRow; row <= lastRow; ++row) {
    if (row < firstSlice || row > lastSlice) {
      const Vec3 disc = row < firstSlice ? Vec3(-1, 0, 0) : Vec3(1, 0, 0);
      for (int j = 0; j < cols; ++j) normals[static_cast<std::size_t>(row * cols + j)] = disc;
      continue;
    }
    // Neighbours stay within the slices, so an end slice uses a one-sided difference. Because a
    // normal reads the rows on both sides, moving rows 10 to 20 also changes the normals of rows 9
    // and 21.
    const int prev = std::max(row - 1, firstSlice);
    const int next = std::min(row + 1, lastSlice);
    for (int j = 0; j < l.segments; ++j) {
      // Wrapping by segments steps over the seam copy, which would otherwise count as a neighbour
      // in the same place.
      const int left = (j + l.segments - 1) % l.segments;
      const int right = (j + 1) % l.segments;
      const Vec3 along = at(next, j) - at(prev, j);
      const Vec3 around = at(row, right) - at(row, left);
      // The order of the cross product matters: along is +x and around turns from +z towards +y,
      // so at theta = 0 the result points outward along +z.
      Vec3 nrm = glm::cross(along, around);
      const float len = glm::length(nrm);
      // Where the neighbours coincide, as on a slice cut down to the axis, the cross product has
      // no length. The radial direction stands in, and +y if that is zero too.
      nrm = len > 1e-9f ? nrm / len : RadialDirection(at(row, j));
      if (nrm == Vec3(0.0f)) nrm = Vec3(0.0f, 1.0f, 0.0f);
      normals[static_cast<std::size_t>(row * cols + j)] = nrm;
    }
    // The seam column copies column 0's normal so that shading shows no line there.
    normals[static_cast<std::size_t>(row * cols + l.segments)] =
        normals[static_cast<std::size_t>(row * cols)];
  }
}

}  // namespace cw
