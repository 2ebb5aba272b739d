/*
 * Serves colours from a catalogue that is loaded on first use and kept in the instance. Both
 * static getters go through container(), so a failed load is tried again on the next call and
 * meanwhile gives none or an empty list.
 */
#include "hud/color_data_provider.h"

#include <algorithm>

#include "platform/base/random.h"

namespace cw {

CW_REGISTER_COMPONENT(ColorDataProvider);

void ColorDataProvider::UseThisInsteadOfCreate() {
  colorDataContainer = ReadColorDataProvider();
}

std::optional<ColorDataContainer> ColorDataProvider::ReadColorDataProvider() {
  return ColorDataContainer::Load();
}

const ColorDataContainer* ColorDataProvider::container() {
  if (!colorDataContainer) colorDataContainer = ReadColorDataProvider();
  return colorDataContainer ? &*colorDataContainer : nullptr;
}

std::optional<ColorData> ColorDataProvider::GetColor(ColorType type) {
  const ColorDataContainer* catalogue = Instance().container();
  return catalogue != nullptr ? catalogue->Get(type) : std::nullopt;
}

std::vector<ColorData> ColorDataProvider::GetRandomColors(int count) {
  const ColorDataContainer* catalogue = Instance().container();
  if (catalogue == nullptr || count <= 0) return {};
  // Draws from a copy and removes each pick, so no entry comes up twice; asking for 10 of 6
  // entries returns all 6 in random order.
  std::vector<ColorData> pool = catalogue->colorData;
  const int wanted = std::min(count, static_cast<int>(pool.size()));
  std::vector<ColorData> picked;
  for (int i = 0; i < wanted; ++i) {
    const int at = Random::Range(0, static_cast<int>(pool.size()));
    picked.push_back(pool[static_cast<std::size_t>(at)]);
    pool.erase(pool.begin() + at);
  }
  return picked;
}

}  // namespace cw
