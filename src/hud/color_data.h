#pragma once
// One entry of the colour catalogue, and the catalogue itself (the
// configuration asset "ColorDataContainer").

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "hud/color_type.h"
#include "platform/base/mathf.h"

namespace cw {

struct ColorData {
  ColorType colorType = ColorType::White;
  Color color = Color::white();

  // Entries are the same colour when their types are.
  friend bool operator==(const ColorData& a, const ColorData& b) {
    return a.colorType == b.colorType;
  }
};

struct ColorDataContainer {
  static constexpr const char* kResourcePath = "ColorDataContainer";

  std::vector<ColorData> colorData;

  // The first entry of that type, or none.
  std::optional<ColorData> Get(ColorType type) const;
  // The asset; none (and a logged error) when it is missing or unreadable.
  // Entries with an unknown type or colour are skipped with a warning.
  static std::optional<ColorDataContainer> Load();
};

// "colorType" by name; "color" as "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1.
void from_json(const nlohmann::json& j, ColorData& data);
void from_json(const nlohmann::json& j, ColorDataContainer& container);

}  // namespace cw
