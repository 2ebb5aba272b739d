/*
 * Gives each camera view a fixed number and a constexpr lookup from that number to its name. Enum
 * and switch are kept by hand, so a new view needs an entry in both.
 */
#pragma once
// The views the camera manager can switch to.

#include <string_view>

namespace cw {

// The values are written out, so reordering the lines doesn't renumber a view.
enum class CameraCode {
  Main = 0,
  LevelWin = 1,
  LevelLose = 2,
  Secondary = 3,
  Third = 4,
  ThirdPerson = 5,
  FirstPerson = 6,
  RightSide = 7,
  LeftSide = 8,
  TeethWhitening = 9,
  Botox = 10,
  Nails = 11,
  MakeUp = 12,
  HairBrushing = 13,
  Lipstick = 14,
  Eyebrows = 15,
  Tattoo = 16,
  LaserOnLips = 17,
  EyeSurgeryLeft = 18,
  EyeSurgeryRight = 19,
  FullFace = 20,
};

// The value's name ("Main", "LevelWin", ...); empty for a value outside the list.
constexpr std::string_view ToString(CameraCode code) {
  // Without a default case, compilers that check enum switches can warn about a view that has no
  // name yet. The returned views point at string literals and stay valid for the whole run.
  switch (code) {
    case CameraCode::Main:
      return "Main";
    case CameraCode::LevelWin:
      return "LevelWin";
    case CameraCode::LevelLose:
      return "LevelLose";
    case CameraCode::Secondary:
      return "Secondary";
    case CameraCode::Third:
      return "Third";
    case CameraCode::ThirdPerson:
      return "ThirdPerson";
    case CameraCode::FirstPerson:
      return "FirstPerson";
    case CameraCode::RightSide:
      return "RightSide";
    case CameraCode::LeftSide:
      return "LeftSide";
    case CameraCode::TeethWhitening:
      return "TeethWhitening";
    case CameraCode::Botox:
      return "Botox";
    case CameraCode::Nails:
      return "Nails";
    case CameraCode::MakeUp:
      return "MakeUp";
    case CameraCode::HairBrushing:
      return "HairBrushing";
    case CameraCode::Lipstick:
      return "Lipstick";
    case CameraCode::Eyebrows:
      return "Eyebrows";
    case CameraCode::Tattoo:
      return "Tattoo";
    case CameraCode::LaserOnLips:
      return "LaserOnLips";
    case CameraCode::EyeSurgeryLeft:
      return "EyeSurgeryLeft";
    case CameraCode::EyeSurgeryRight:
      return "EyeSurgeryRight";
    case CameraCode::FullFace:
      return "FullFace";
  }
  // This view has size 0 and a null data pointer, so test it with empty() before handing data() to
  // a C function.
  return {};
}

}  // namespace cw
