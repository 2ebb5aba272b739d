#pragma once
// Reading rendered pixels back to the CPU: photos of finished candles, screenshots, tests.
//
// Images here have their rows top-down (row 0 is the top of the picture), RGBA8. Textures
// (Texture2D) keep theirs bottom-up; ToTexture converts.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/io/image_io.h"
#include "platform/base/mathf.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture.h"

namespace cw {

struct CapturedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4, top row first

  bool empty() const noexcept { return width <= 0 || height <= 0 || rgba.empty(); }
  // Pixel at column x of row y counted from the top; clear for a point outside.
  Color GetPixel(int x, int yFromTop) const;
};

class RenderCapture {
 public:
  // What the render texture holds now (the last frame a camera drew into it, or its contents
  // after Camera::Render). Empty when the backend cannot read it back. The headless backend
  // reads back the colour the texture was last cleared to.
  static CapturedImage Capture(const RenderTexture& texture);
  // The screen as drawn so far this frame (call after the render stage and before the window
  // presents, e.g. from the app).
  static CapturedImage CaptureScreen();

  // Level 0 is the image itself; each further level halves both sides (rounding down, never
  // below 1) and averages 2x2 blocks (edge pixels repeat for odd sizes), down to 1x1.
  static std::vector<CapturedImage> MipChain(const CapturedImage& image);
  // A texture with the image's pixels (rows turned bottom-up).
  static std::shared_ptr<Texture2D> ToTexture(const CapturedImage& image);
  // A texture from raw RGBA bytes (width*height*4; missing bytes read as 0, extra ones are
  // dropped) in the given row order.
  static std::shared_ptr<Texture2D> TextureFromBytes(int width, int height,
                                                     std::vector<std::uint8_t> rgba,
                                                     RowOrder order);
};

}  // namespace cw
