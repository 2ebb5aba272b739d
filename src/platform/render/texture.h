#pragma once
// CPU-side images. A texture keeps its RGBA8 pixels (rows bottom-up, as the
// engine's pixel coordinates have their origin bottom-left) and a version that
// changes on every Apply(); a GPU backend uploads a texture again only when the
// version moved.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/mathf.h"

namespace cw {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp };

class Texture2D {
 public:
  Texture2D(int width, int height, Color fill = Color{1, 1, 1, 1});
  Texture2D(int width, int height, std::vector<std::uint8_t> rgba);

  int width() const noexcept { return width_; }
  int height() const noexcept { return height_; }
  std::string name;
  FilterMode filterMode = FilterMode::Bilinear;
  WrapMode wrapMode = WrapMode::Clamp;
  bool mipmaps = false;

  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  // Bilinear sample at normalised coordinates (u right, v up).
  Color GetPixelBilinear(float u, float v) const;
  // Replaces every pixel; `rgba` must hold width*height*4 bytes.
  void LoadRawTextureData(const std::vector<std::uint8_t>& rgba);
  const std::vector<std::uint8_t>& GetRawTextureData() const noexcept { return pixels_; }
  std::vector<std::uint8_t>& mutablePixels() noexcept { return pixels_; }
  // Marks the pixels changed (uploaded again by the GPU backend).
  void Apply() noexcept { ++version_; }
  std::uint64_t version() const noexcept { return version_; }
  // Process-unique id (GPU backends key their caches on it).
  std::uint64_t id() const noexcept { return id_; }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 1;
  std::uint64_t id_;
};

// A rectangle of a texture, with a nine-slice border in pixels (left, bottom,
// right, top) and the pixels-per-unit scale the UI uses for sliced images.
struct Sprite {
  std::shared_ptr<Texture2D> texture;
  Vec4 rect{0, 0, 0, 0};    // x, y, width, height in pixels; zero size = whole texture
  Vec4 border{0, 0, 0, 0};  // left, bottom, right, top
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  std::string name;

  Vec4 pixelRect() const;  // rect, or the whole texture when rect is empty
  // Normalised texture coordinates of the rect: u0, v0, u1, v1.
  Vec4 uv() const;

  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, std::string name = {});
};

}  // namespace cw
