#pragma once
// Gives every level and bar the colour catalogue.

#include <optional>
#include <vector>

#include "framework/patterns/singleton_mono.h"
#include "hud/color_data.h"

namespace cw {

class ColorDataProvider final : public qel::patterns::SingletonMono<ColorDataProvider> {
  CW_COMPONENT(ColorDataProvider)

 public:
  ColorDataProvider() = default;
  ColorDataProvider(const ColorDataProvider&) = default;

  std::optional<ColorDataContainer> colorDataContainer;

  // The first catalogue entry of the type, or none.
  static std::optional<ColorData> GetColor(ColorType type);
  // The catalogue as stored (none when it cannot be read).
  static std::optional<ColorDataContainer> ReadColorDataProvider();
  static ColorDataProvider& GetInstance() { return Instance(); }
  // `count` distinct entries in random order (at most the catalogue's size).
  static std::vector<ColorData> GetRandomColors(int count);

  // The catalogue, loaded again when it is missing.
  const ColorDataContainer* container();

 protected:
  void UseThisInsteadOfCreate() override;
};

}  // namespace cw
