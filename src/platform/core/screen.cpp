/*
 * Keeps one process-wide screen size, starting at a portrait default, that is replaced as a whole.
 */
#include "platform/core/screen.h"

namespace cw {
namespace {
constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;

struct ScreenSize {
  int width = kDefaultWidth;
  int height = kDefaultHeight;
};

ScreenSize& Size() {
  static ScreenSize size;
  return size;
}
}  // namespace

int Screen::width() noexcept {
  return Size().width;
}
int Screen::height() noexcept {
  return Size().height;
}

void Screen::SetSize(int width, int height) noexcept {
  // One bad dimension rejects both, so width and height stay a matching pair.
  if (width <= 0 || height <= 0) return;
  Size() = {width, height};
}

void Screen::Reset() noexcept {
  Size() = {};
}

}  // namespace cw
