#pragma once
// Development scenes for looking at finished candles by eye (--scene NAME --screenshot):
// "PopitShowcase", the nine pop-it toys each with its cast candle standing lit in front of it,
// and "HotWaterShowcase", the six soft candles bent to their level's targets and lit.

#include <string_view>

namespace cw::content {

inline constexpr std::string_view kPopitShowcaseScene = "PopitShowcase";
inline constexpr std::string_view kHotWaterShowcaseScene = "HotWaterShowcase";

void RegisterCandleShowcases();

}  // namespace cw::content
