#pragma once
// Writing images to disk (screenshots, photo captures).

#include <cstdint>
#include <string>
#include <vector>

namespace cw {

enum class RowOrder { TopDown, BottomUp };

// Writes `rgba` (width*height*4 bytes) as a PNG. Rows are stored top-down in the file; pass
// RowOrder::BottomUp for pixel data whose first row is the bottom of the picture (textures,
// GL read-backs). False, with `error` set, on bad arguments or a failed write.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              RowOrder order, std::string* error = nullptr);

// Reverses the order of the rows in place.
void FlipRows(std::vector<std::uint8_t>& rgba, int width, int height);

}  // namespace cw
