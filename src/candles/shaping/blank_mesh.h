#pragma once
// The lathe blank: a prism along x whose cross-section is one of the shape types, laid out as
// rows of vertices (a disc at each end, then one row per slice) and columns around the axis.
// Target meshes are the same blank with every slice cut down to a profile radius, vertex for
// vertex, so a blank carved exactly to the profile equals its target.

#include <functional>
#include <memory>
#include <span>

#include "candles/shaping/blank_layout.h"
#include "candles/shaping/shaping_types.h"
#include "platform/mesh/mesh.h"

namespace cw {

struct BlankSize {
  float length = 6.0f;  // along x, centred on 0
  float radius = 1.0f;  // the largest distance of the cross-section from the axis
  int slices = 101;
};

// The cross-section's radius factor (0..1] at angle theta (radians, from +z towards +y).
float CrossSection(CandleShapingShapeType shape, float theta);
// Around-the-axis resolution the shape is built with (128 or 256).
int SegmentsFor(CandleShapingShapeType shape);

struct BlankMesh {
  std::shared_ptr<Mesh> mesh;
  BlankLayout layout;
};

BlankMesh BuildBlank(CandleShapingShapeType shape, const BlankSize& size = {});
BlankMesh BuildBlank(CandleShapingShapeType shape, int segments, const BlankSize& size);

// The target of a level: the blank with each slice cut to profile(u), u from 0 (left end) to 1
// (right end), in the blank's local units.
using TargetProfile = std::function<float(float u)>;
std::shared_ptr<Mesh> BuildTarget(const BlankMesh& blank, const TargetProfile& profile);

// The target's silhouette seen from the side as two thin strips (above and below the axis) in
// the plane z = 0, facing -z: radii[i] at x[i], in the blank's local units.
std::shared_ptr<Mesh> BuildTargetOutline(std::span<const float> x, std::span<const float> radii,
                                         float thickness);

// Smooth normals of rows [firstRow, lastRow] from their neighbours (the discs face along x).
void RecalculateBlankNormals(const BlankLayout& layout, std::span<const Vec3> vertices,
                             std::span<Vec3> normals, int firstRow, int lastRow);

}  // namespace cw
