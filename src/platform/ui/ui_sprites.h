#pragma once
// The UI's built-in shapes, drawn in code into one atlas texture with
// antialiased edges (so images using them batch together). All shapes are white
// and take their colour from the Image, except the coin, which is gold.

#include <memory>

#include "platform/render/texture.h"

namespace cw {

class UiSprites {
 public:
  // Builds the atlas now; otherwise it is built on first use.
  static void Init();

  static const std::shared_ptr<Texture2D>& Atlas();
  // A small white square: the sprite of images without one.
  static const std::shared_ptr<Sprite>& WhitePixel();
  // 64 x 64 with a corner radius of 24 and a nine-slice border of 28: for Sliced images.
  static const std::shared_ptr<Sprite>& RoundedRect();
  static const std::shared_ptr<Sprite>& Circle();
  static const std::shared_ptr<Sprite>& Ring();
  static const std::shared_ptr<Sprite>& CheckMark();
  static const std::shared_ptr<Sprite>& Lock();
  // Points right; rotate the image for other directions.
  static const std::shared_ptr<Sprite>& Arrow();
  static const std::shared_ptr<Sprite>& Coin();
  static const std::shared_ptr<Sprite>& Star();
};

}  // namespace cw
