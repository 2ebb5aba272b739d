#pragma once
// Turning render textures and textures into CPU textures and sprites.

#include <memory>

#include "platform/render/render_texture.h"
#include "platform/render/texture.h"

namespace cw::qel::render {

class TextureUtility {
 public:
  // A new opaque texture without mip levels holding every pixel of the render texture (the
  // colour format has no alpha, so alpha reads 1). nullptr when the pixels cannot be read back.
  static std::shared_ptr<Texture2D> ToTexture2D(const RenderTexture& renderTexture);
  // A sprite covering the whole texture, pivot at its centre.
  static std::shared_ptr<Sprite> ToSprite(const RenderTexture& renderTexture);
  static std::shared_ptr<Sprite> ToSprite(std::shared_ptr<Texture2D> texture);
};

}  // namespace cw::qel::render
