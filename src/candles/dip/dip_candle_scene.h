#pragma once
// The scene a dip level is played in ("DipCandle").

namespace cw {

inline constexpr const char* kDipCandleScene = "DipCandle";

void RegisterDipCandleScene();

}  // namespace cw
