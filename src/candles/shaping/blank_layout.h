#pragma once

namespace cw {

// Where the rows and columns of a blank mesh are. Row r, column c is vertex r * columns + c.
// Rows: 0 the centre of the left disc, 1 its rim, 2 .. 2 + slices - 1 the slices from left to
// right, then the right disc's rim and centre. Column `columns - 1` repeats column 0 (the uv
// seam).
struct BlankLayout {
  int slices = 0;
  int segments = 0;
  int columns() const noexcept { return segments + 1; }
  int rows() const noexcept { return slices + 4; }
  int firstSliceRow() const noexcept { return 2; }
  int vertexCount() const noexcept { return rows() * columns(); }
  bool valid() const noexcept { return slices >= 2 && segments >= 3; }
};

}  // namespace cw
