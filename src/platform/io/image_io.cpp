/*
 * Checks an RGBA image and writes it as a PNG, turning the rows over first when they start at the
 * bottom of the picture.
 */
#include "platform/io/image_io.h"

#include <stb_image_write.h>

#include <algorithm>

namespace cw {

void FlipRows(std::vector<std::uint8_t>& rgba, int width, int height) {
  if (width <= 0 || height <= 0) return;
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  // A larger buffer is accepted here and its extra bytes stay untouched; WritePng insists on the
  // exact size.
  if (rgba.size() < stride * static_cast<std::size_t>(height)) return;
  // Swaps from both ends towards the middle: with 5 rows, 0 and 4, then 1 and 3, while row 2
  // stays.
  for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(stride * top),
                     rgba.begin() + static_cast<std::ptrdiff_t>(stride * (top + 1)),
                     rgba.begin() + static_cast<std::ptrdiff_t>(stride * bottom));
  }
}

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              RowOrder order, std::string* error) {
  auto fail = [&](std::string message) {
    if (error != nullptr) *error = std::move(message);
    return false;
  };
  if (width <= 0 || height <= 0) return fail("image has no pixels");
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  if (rgba.size() != stride * static_cast<std::size_t>(height)) {
    return fail("pixel data does not match the image size");
  }
  if (path.empty()) return fail("no file name");
  const std::vector<std::uint8_t>* rows = &rgba;
  std::vector<std::uint8_t> flipped;
  if (order == RowOrder::BottomUp) {
    // The caller's pixels are const, so the flip works on a copy, which must outlive the write.
    flipped = rgba;
    FlipRows(flipped, width, height);
    rows = &flipped;
  }
  if (stbi_write_png(path.c_str(), width, height, 4, rows->data(), static_cast<int>(stride)) == 0) {
    return fail("cannot write '" + path + "'");
  }
  return true;
}

}  // namespace cw
