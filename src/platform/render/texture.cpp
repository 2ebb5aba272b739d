/*
 * Stores images as four bytes per pixel and converts to and from float colours on access. Pixel
 * writes leave the version alone, so a caller edits first and then calls Apply() to announce the
 * change. Sprites turn a pixel rectangle of an image into normalised coordinates.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace cw {
namespace {
// The atomic counter keeps ids distinct even when textures are constructed on several threads.
std::uint64_t NextTextureId() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1);
}
std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Texture2D::Texture2D(int width, int height, Color fill)
    : width_(std::max(1, width)), height_(std::max(1, height)), id_(NextTextureId()) {
  pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
  const std::uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (std::size_t i = 0; i < pixels_.size(); i += 4) std::copy(px, px + 4, pixels_.begin() + i);
}

Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(std::max(1, width)), height_(std::max(1, height)), id_(NextTextureId()) {
  // A short buffer is padded with zero bytes (transparent black) and a long one is cut, so the
  // size matches the clamped dimensions.
  pixels_ = std::move(rgba);
  pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4, 0);
}

// Coordinates outside the image read the nearest edge pixel, which GetPixelBilinear relies on at
// the borders; SetPixel ignores them instead.
Color Texture2D::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
  return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f,
          pixels_[i + 3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
  pixels_[i] = ToByte(c.r);
  pixels_[i + 1] = ToByte(c.g);
  pixels_[i + 2] = ToByte(c.b);
  pixels_[i + 3] = ToByte(c.a);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  // Pixel centres sit at half coordinates. With width 4, u = 0.5 gives x = 1.5, an even blend of
  // columns 1 and 2; u = 0 gives x = -0.5, where both columns clamp to 0.
  const float x = u * width_ - 0.5f;
  const float y = v * height_ - 0.5f;
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0;
  const float fy = y - y0;
  const Color a = LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), fx);
  const Color b = LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), fx);
  return LerpUnclamped(a, b, fy);
}

void Texture2D::LoadRawTextureData(const std::vector<std::uint8_t>& rgba) {
  pixels_ = rgba;
  pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4, 0);
}

Vec4 Sprite::pixelRect() const {
  if ((rect.z <= 0 || rect.w <= 0) && texture) {
    return {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  }
  return rect;
}

Vec4 Sprite::uv() const {
  if (!texture) return {0, 0, 1, 1};
  const Vec4 r = pixelRect();
  const float w = static_cast<float>(texture->width());
  const float h = static_cast<float>(texture->height());
  // On a 128x64 texture the rect (32, 16, 64, 32) gives (0.25, 0.25, 0.75, 0.75).
  return {r.x / w, r.y / h, (r.x + r.z) / w, (r.y + r.w) / h};
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, std::string name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::move(texture);
  sprite->name = std::move(name);
  return sprite;
}

}  // namespace cw
