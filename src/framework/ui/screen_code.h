#pragma once
// The whole-panel screens of the UI; exactly one is current at a time.

#include <string_view>

namespace cw {

enum class ScreenCode {
  Generic = 0,
  Start = 1,
  GamePlay = 2,
  LevelEndWin = 3,
  LevelEndFail = 4,
  None = 5,
  BlowingGameBlow = 6,
};

// The value's name ("Generic", "Start", ...); empty for a value outside the list.
constexpr std::string_view ToString(ScreenCode code) {
  switch (code) {
    case ScreenCode::Generic:
      return "Generic";
    case ScreenCode::Start:
      return "Start";
    case ScreenCode::GamePlay:
      return "GamePlay";
    case ScreenCode::LevelEndWin:
      return "LevelEndWin";
    case ScreenCode::LevelEndFail:
      return "LevelEndFail";
    case ScreenCode::None:
      return "None";
    case ScreenCode::BlowingGameBlow:
      return "BlowingGameBlow";
  }
  return {};
}

}  // namespace cw
