/*
 * Brings rendered pixels back to the CPU and turns such images into textures or chains of ever
 * smaller copies. A read goes through the current world's render system to its backend; when a
 * link is absent or the read fails, the result is an empty image, which MipChain turns into an
 * empty chain and ToTexture into a null texture.
 */
#include "platform/render/render_capture.h"

#include <algorithm>

#include "platform/render/render_system.h"
#include "platform/core/world.h"

namespace cw {

Color CapturedImage::GetPixel(int x, int yFromTop) const {
  if (x < 0 || yFromTop < 0 || x >= width || yFromTop >= height) return Color::clear();
  // Widened before multiplying, so a large image cannot overflow int. With width 4, x = 1 and
  // yFromTop = 2 start at byte (2 * 4 + 1) * 4 = 36.
  const std::size_t i = (static_cast<std::size_t>(yFromTop) * width + x) * 4;
  if (i + 3 >= rgba.size()) return Color::clear();
  return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

namespace {
// Reads the texture (or the screen, for null) back through the current
// world's backend; empty when there is no world or no backend.
CapturedImage ReadBack(const RenderTexture* texture) {
  CapturedImage out;
  if (!World::HasCurrent()) return out;
  RenderBackend* backend = World::Current().GetService<RenderSystem>().backend();
  // A failed read returns a fresh image, dropping anything the backend had already written to out.
  if (backend == nullptr || !backend->ReadPixels(texture, out)) return {};
  return out;
}
}  // namespace

CapturedImage RenderCapture::Capture(const RenderTexture& texture) {
  return ReadBack(&texture);
}

CapturedImage RenderCapture::CaptureScreen() {
  return ReadBack(nullptr);
}

std::vector<CapturedImage> RenderCapture::MipChain(const CapturedImage& image) {
  std::vector<CapturedImage> chain;
  if (image.empty()) return chain;
  chain.push_back(image);
  while (chain.back().width > 1 || chain.back().height > 1) {
    // Refers into chain, so it must not be used after the push_back below, which may move the
    // elements.
    const CapturedImage& src = chain.back();
    CapturedImage dst;
    dst.width = std::max(1, src.width / 2);
    dst.height = std::max(1, src.height / 2);
    dst.rgba.resize(static_cast<std::size_t>(dst.width) * dst.height * 4);
    auto at = [&src](int x, int y, int c) {
      // The clamp acts only on a side of 1, reading its texel twice. Width 5 halves to 2, which
      // reads columns 0 to 3 and leaves out column 4.
      x = std::min(x, src.width - 1);
      y = std::min(y, src.height - 1);
      return static_cast<unsigned>(src.rgba[(static_cast<std::size_t>(y) * src.width + x) * 4 + c]);
    };
    for (int y = 0; y < dst.height; ++y) {
      for (int x = 0; x < dst.width; ++x) {
        for (int c = 0; c < 4; ++c) {
          const unsigned sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) +
                               at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c);
          // Adding 2 rounds to nearest: 0, 0, 1, 1 sums to 2 and gives 1.
          dst.rgba[(static_cast<std::size_t>(y) * dst.width + x) * 4 + c] =
              static_cast<std::uint8_t>((sum + 2) / 4);
        }
      }
    }
    chain.push_back(std::move(dst));
  }
  return chain;
}

std::shared_ptr<Texture2D> RenderCapture::ToTexture(const CapturedImage& image) {
  if (image.empty()) return nullptr;
  return TextureFromBytes(image.width, image.height, image.rgba, RowOrder::TopDown);
}

std::shared_ptr<Texture2D> RenderCapture::TextureFromBytes(int width, int height,
                                                           std::vector<std::uint8_t> rgba,
                                                           RowOrder order) {
  width = std::max(1, width);
  height = std::max(1, height);
  // Sized before the flip, so bytes missing from top-down input blank the bottom of the picture.
  rgba.resize(static_cast<std::size_t>(width) * height * 4, 0);
  if (order == RowOrder::TopDown) FlipRows(rgba, width, height);
  return std::make_shared<Texture2D>(width, height, std::move(rgba));
}

}  // namespace cw
