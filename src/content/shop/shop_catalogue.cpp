/*
 * Builds the goods of the store's three upgrade lines in code and hands them out as one read-only
 * holder. A single loop over the item index makes a floor, a wall with its ceiling and an interior
 * set in each pass, so one index ties price, icon and look together. Textures are made first,
 * because the swatch icon, the material and the ceiling tint are all taken from them. The holder
 * is filled on the first request and then shared by later callers.
 */
#include "content/shop/shop_catalogue.h"

#include <algorithm>

#include "common/scene_kit.h"
#include "content/shop/shop_pieces.h"
#include "content/shop/shop_textures.h"
#include "platform/render/material.h"

namespace cw::content::shop {

namespace {

// Early items come quickly (a level pays about a hundred coins); the last ones take a while.
constexpr int kPrices[kItemsPerLine] = {100,  150,  200,  300,  400,  500,  650, 800,
                                        1000, 1200, 1500, 1800, 2200, 2600, 3000};

// The texture is taken by value, so moving it into the material leaves the caller's pointer
// intact; the wall branch of the catalogue still reads its texture after this call.
std::shared_ptr<Material> Surface(std::shared_ptr<Texture2D> texture, float gloss) {
  auto m = LitMaterial(Color::white(), gloss);
  m->SetMainTexture(std::move(texture));
  return m;
}

// Four patterns take turns (planks, tiles, checker, herringbone), so neighbours differ in more
// than colour. Item 14 is the default case and keeps the rhythm, as 14 % 4 = 2 is a checker. The
// default also catches an index outside 0 to 13, so a longer line would repeat that floor until
// new cases are added.
std::shared_ptr<Texture2D> FloorTexture(int i) {
  switch (i) {
    case 0:
      return Planks(Color(0.86f, 0.64f, 0.42f, 1), 6, 1);
    case 1:
      return Tiles(Color(0.86f, 0.52f, 0.40f, 1), Color(0.93f, 0.86f, 0.78f, 1), 4, 2);
    case 2:
      return Checker(Color(0.98f, 0.93f, 0.84f, 1), Color(0.93f, 0.70f, 0.68f, 1), 4);
    case 3:
      return Herringbone(Color(0.80f, 0.58f, 0.38f, 1), 3);
    case 4:
      return Planks(Color(0.93f, 0.88f, 0.80f, 1), 6, 4);
    case 5:
      return Tiles(Color(0.66f, 0.86f, 0.78f, 1), Color(0.97f, 0.95f, 0.90f, 1), 4, 5);
    case 6:
      return Checker(Color(0.96f, 0.93f, 0.84f, 1), Color(0.66f, 0.78f, 0.62f, 1), 4);
    case 7:
      return Herringbone(Color(0.55f, 0.37f, 0.25f, 1), 6);
    case 8:
      return Planks(Color(0.52f, 0.34f, 0.22f, 1), 6, 7);
    case 9:
      return Tiles(Color(0.42f, 0.56f, 0.76f, 1), Color(0.92f, 0.92f, 0.90f, 1), 5, 8);
    case 10:
      return Checker(Color(0.97f, 0.96f, 0.92f, 1), Color(0.30f, 0.28f, 0.30f, 1), 4);
    case 11:
      return Herringbone(Color(0.76f, 0.74f, 0.70f, 1), 9);
    case 12:
      return Planks(Color(0.72f, 0.38f, 0.30f, 1), 5, 10);
    case 13:
      return Tiles(Color(0.97f, 0.92f, 0.80f, 1), Color(0.80f, 0.64f, 0.48f, 1), 6, 11);
    default:
      return Checker(Color(0.97f, 0.95f, 0.99f, 1), Color(0.76f, 0.68f, 0.90f, 1), 4);
  }
}

// Here three patterns rotate: stripes, dots, noise. The default case serves item 14, and 14 % 3 =
// 2 makes it a noise like items 2, 5, 8 and 11.
std::shared_ptr<Texture2D> WallTexture(int i) {
  switch (i) {
    case 0:
      return Stripes(Color(0.99f, 0.92f, 0.84f, 1), Color(0.97f, 0.78f, 0.68f, 1), 6);
    case 1:
      return Dots(Color(0.82f, 0.93f, 0.87f, 1), Color(0.98f, 0.98f, 0.94f, 1), 7);
    case 2:
      return SoftNoise(Color(0.96f, 0.86f, 0.70f, 1), Color(0.99f, 0.93f, 0.82f, 1), 12);
    case 3:
      return Stripes(Color(0.90f, 0.93f, 0.84f, 1), Color(0.72f, 0.82f, 0.66f, 1), 5);
    case 4:
      return Dots(Color(0.98f, 0.85f, 0.86f, 1), Color(1.0f, 0.97f, 0.95f, 1), 8);
    case 5:
      return SoftNoise(Color(0.76f, 0.86f, 0.96f, 1), Color(0.90f, 0.95f, 0.99f, 1), 13);
    case 6:
      return Stripes(Color(0.94f, 0.91f, 0.98f, 1), Color(0.80f, 0.74f, 0.92f, 1), 6);
    case 7:
      return Dots(Color(0.99f, 0.93f, 0.68f, 1), Color(1.0f, 0.99f, 0.92f, 1), 6);
    case 8:
      return SoftNoise(Color(0.88f, 0.60f, 0.48f, 1), Color(0.96f, 0.76f, 0.62f, 1), 14);
    case 9:
      return Stripes(Color(0.80f, 0.92f, 0.92f, 1), Color(0.46f, 0.70f, 0.72f, 1), 7);
    case 10:
      return Dots(Color(0.30f, 0.36f, 0.52f, 1), Color(0.96f, 0.88f, 0.66f, 1), 7);
    case 11:
      return SoftNoise(Color(0.62f, 0.74f, 0.60f, 1), Color(0.80f, 0.88f, 0.74f, 1), 15);
    case 12:
      return Stripes(Color(1.0f, 0.90f, 0.84f, 1), Color(0.96f, 0.60f, 0.54f, 1), 5);
    case 13:
      return Dots(Color(0.88f, 0.82f, 0.96f, 1), Color(0.99f, 0.97f, 1.0f, 1), 8);
    default:
      return SoftNoise(Color(0.97f, 0.93f, 0.86f, 1), Color(1.0f, 0.98f, 0.94f, 1), 16);
  }
}

// Moves each channel 65 percent of the way to white and sets alpha to 1. A channel of 0.60 becomes
// 0.60 + 0.40 * 0.65 = 0.86 and 1 stays 1, so inputs from 0 to 1 stay in that range.
Color Lighter(Color c) {
  return Color(c.r + (1 - c.r) * 0.65f, c.g + (1 - c.g) * 0.65f, c.b + (1 - c.b) * 0.65f, 1);
}

struct InteriorLook {
  Pictogram picture;
  Color accent;
};
// Row i must picture the piece that set i adds last, in the order of the switch in AddPiece
// (shop_pieces.cpp). Nothing checks this: swapping rows here alone would sell one piece under
// another's icon.
constexpr InteriorLook kInteriorLooks[kItemsPerLine] = {
    {Pictogram::Rug, {0.86f, 0.46f, 0.40f, 1}},
    {Pictogram::Shelf, {0.95f, 0.62f, 0.55f, 1}},
    {Pictogram::Plant, {0.86f, 0.52f, 0.38f, 1}},
    {Pictogram::Lamp, {0.98f, 0.86f, 0.66f, 1}},
    {Pictogram::Candles, {0.95f, 0.55f, 0.58f, 1}},
    {Pictogram::Pendant, {0.45f, 0.66f, 0.62f, 1}},
    {Pictogram::Jars, {0.70f, 0.80f, 0.96f, 1}},
    {Pictogram::Tree, {0.80f, 0.50f, 0.40f, 1}},
    {Pictogram::Stool, {0.95f, 0.62f, 0.45f, 1}},
    {Pictogram::Clock, {0.86f, 0.68f, 0.36f, 1}},
    {Pictogram::Stand, {0.86f, 0.68f, 0.36f, 1}},
    {Pictogram::Garland, {1.0f, 0.6f, 0.5f, 1}},
    {Pictogram::Chair, {0.55f, 0.68f, 0.62f, 1}},
    {Pictogram::Cabinet, {0.46f, 0.30f, 0.20f, 1}},
    {Pictogram::Chandelier, {0.86f, 0.68f, 0.36f, 1}},
};

}  // namespace

// The index is clamped, not rejected: -1 costs 100 like the first item, and 20 costs 3000 like the
// last.
int ItemPrice(int index) {
  return kPrices[std::clamp(index, 0, kItemsPerLine - 1)];
}

std::shared_ptr<const UpgradeItemsDataHolder> ShopCatalogue() {
  // A function-local static runs the lambda once, on the first call, even if several threads ask
  // together. That first call pays for generating all the textures and icons.
  static const std::shared_ptr<const UpgradeItemsDataHolder> catalogue = [] {
    auto holder = std::make_shared<UpgradeItemsDataHolder>();
    for (int i = 0; i < kItemsPerLine; ++i) {
      FloorUpgradeItemData floor;
      std::shared_ptr<Texture2D> floorTexture = FloorTexture(i);
      floor.metadata.coin = ItemPrice(i);
      floor.metadata.icon = SwatchIcon(*floorTexture);
      floor.material = Surface(floorTexture, 0.45f);
      floor.material->name = "Floor " + std::to_string(i + 1);
      holder->groundUpgrades.push_back(floor);

      WallsUpgradeItemData walls;
      std::shared_ptr<Texture2D> wallTexture = WallTexture(i);
      walls.metadata.coin = ItemPrice(i);
      walls.metadata.icon = SwatchIcon(*wallTexture);
      walls.wallsMaterial = Surface(wallTexture, 0.1f);
      walls.wallsMaterial->name = "Walls " + std::to_string(i + 1);
      // The ceiling takes its tint from one pixel at the centre of the wallpaper, so a
      // two-coloured pattern gives whichever colour happens to lie there.
      const Color tint = wallTexture->GetPixel(wallTexture->width() / 2, wallTexture->height() / 2);
      walls.ceilingMaterial =
          Surface(SoftNoise(Lighter(tint), Color(1, 0.99f, 0.97f, 1), 40 + i), 0.05f);
      holder->wallUpgrades.push_back(walls);

      InteriorUpgradeItemData interior;
      interior.metadata.coin = ItemPrice(i);
      interior.metadata.icon = PictogramIcon(kInteriorLooks[i].picture, kInteriorLooks[i].accent);
      // Only the address is stored. It stays valid because InteriorSet returns an element of its
      // own static array, which is finished before this catalogue and therefore destroyed after
      // it.
      interior.upgradeTemplate = &InteriorSet(i);
      holder->interiorUpgrades.push_back(interior);
    }
    return std::shared_ptr<const UpgradeItemsDataHolder>(std::move(holder));
  }();
  return catalogue;
}

}  // namespace cw::content::shop
