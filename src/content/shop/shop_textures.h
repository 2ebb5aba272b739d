#pragma once
// The shop room's surfaces and icons, painted in code: floor patterns (planks, tiles, checker,
// herringbone), wallpapers (stripes, dots, soft noise) and small pictures for the store.

#include <functional>
#include <memory>

#include "platform/base/mathf.h"
#include "platform/render/texture.h"

namespace cw::content::shop {

// A colour for every texel centre (u right, v up, both 0..1).
using Painter = std::function<Color(float u, float v)>;
std::shared_ptr<Texture2D> Paint(int size, const Painter& painter, bool repeat = true);

// Smooth value noise in 0..1, repeating every `period` cells.
float TileNoise(float u, float v, int period, int seed);

std::shared_ptr<Texture2D> Planks(Color wood, int rows, int seed);
std::shared_ptr<Texture2D> Tiles(Color tile, Color grout, int count, int seed);
std::shared_ptr<Texture2D> Checker(Color a, Color b, int count);
std::shared_ptr<Texture2D> Herringbone(Color wood, int seed);
std::shared_ptr<Texture2D> Stripes(Color a, Color b, int count);
std::shared_ptr<Texture2D> Dots(Color paper, Color dot, int count);
std::shared_ptr<Texture2D> SoftNoise(Color a, Color b, int seed);

// The picture an empty photo frame shows: a padlock on a soft card.
std::shared_ptr<Texture2D> LockPicture();

// Store icons: a round badge for an upgrade line's item.
enum class Pictogram {
  Rug,
  Shelf,
  Plant,
  Lamp,
  Candles,
  Pendant,
  Jars,
  Clock,
  Stand,
  Garland,
  Chair,
  Cabinet,
  Chandelier,
  Stool,
  Tree
};
std::shared_ptr<Sprite> PictogramIcon(Pictogram kind, Color accent);
// A rounded swatch of a surface texture.
std::shared_ptr<Sprite> SwatchIcon(const Texture2D& surface);
// Small UI pictures: a photo frame, a shop awning, a house, a play triangle (ads).
std::shared_ptr<Sprite> FramesIcon();
std::shared_ptr<Sprite> ShopIcon();
std::shared_ptr<Sprite> HomeIcon();
std::shared_ptr<Sprite> PlayIcon();
std::shared_ptr<Sprite> CandleIcon(Color wax);

}  // namespace cw::content::shop
