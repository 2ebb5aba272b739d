#pragma once
// Surfaces painted in code, kept in the data folder so that a launch reads them instead of
// painting them again: "<data>/cache/textures/<hash>.tex", one file per texture, named by a
// hash of its key. The key holds the game's version, the painters' recipe number and the
// texture's own parameters; a file whose key, size or checksum does not match is painted
// again and replaced. A cache that cannot be read or written is logged and the texture is
// painted as if there were none.

#include <functional>
#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace cw::content::shop {

// Bumped whenever a painter's output changes, so old files are not reused.
inline constexpr int kTextureRecipe = 1;

// The texture for `key`: read from the cache, or made by `paint` (and stored).
std::shared_ptr<Texture2D> CachedTexture(const std::string& key,
                                         const std::function<std::shared_ptr<Texture2D>()>& paint);

}  // namespace cw::content::shop
