/*
 * Turns the JSON colour catalogue into typed entries and finds them by type. The container's
 * from_json reads each entry through the ColorData overload and catches what it throws, so a bad
 * entry costs only itself. A missing "colorData" key is outside that catch and fails the whole
 * read.
 */
#include "hud/color_data.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/base/log.h"
#include "platform/io/storage.h"

namespace cw {
namespace {

Color ParseColor(const nlohmann::json& j) {
  if (j.is_array()) {
    if (j.size() < 3 || j.size() > 4) throw std::invalid_argument("a colour has 3 or 4 parts");
    return Color(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
                 j.size() == 4 ? j[3].get<float>() : 1.0f);
  }
  const std::string text = j.get<std::string>();
  // Checking the length first keeps the fixed offsets below inside the text; 9 characters means an
  // alpha pair follows.
  if (text.size() != 7 && text.size() != 9) throw std::invalid_argument("bad colour " + text);
  if (text[0] != '#') throw std::invalid_argument("bad colour " + text);
  auto part = [&text](std::size_t at) {
    // Two hex digits become a fraction: "80" is 128, and 128 / 255 is about 0.502.
    return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
  };
  return Color(part(1), part(3), part(5), text.size() == 9 ? part(7) : 1.0f);
}

}  // namespace

std::optional<ColorData> ColorDataContainer::Get(ColorType type) const {
  for (const ColorData& entry : colorData) {
    if (entry.colorType == type) return entry;
  }
  return std::nullopt;
}

void from_json(const nlohmann::json& j, ColorData& data) {
  const auto type = ColorTypeFromName(j.at("colorType").get<std::string>());
  if (!type) throw std::invalid_argument("unknown colour type " + j.at("colorType").dump());
  data.colorType = *type;
  // An entry without a colour is kept as white, while a malformed colour throws and loses the
  // entry.
  data.color = j.contains("color") ? ParseColor(j.at("color")) : Color::white();
}

void from_json(const nlohmann::json& j, ColorDataContainer& container) {
  container.colorData.clear();
  for (const nlohmann::json& entry : j.at("colorData")) {
    try {
      container.colorData.push_back(entry.get<ColorData>());
    } catch (const std::exception& e) {
      Debug::LogWarning(std::string("ColorDataContainer: entry skipped: ") + e.what());
    }
  }
}

std::optional<ColorDataContainer> ColorDataContainer::Load() {
  auto loaded = Resources::Load<ColorDataContainer>(kResourcePath);
  if (!loaded) Debug::LogError("ColorDataContainer: the colour catalogue could not be loaded");
  return loaded;
}

}  // namespace cw
