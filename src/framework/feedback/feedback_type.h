/*
 * Defines the keys that tie feedback events, pool entries and labels together, and turns a key
 * into text for log messages.
 */
#pragma once
// The kinds of feedback words (praise, warnings) a label can show.

#include <string_view>

namespace cw {

// Each number is written out, so adding a name in the middle does not shift the others. Keep
// existing numbers as they are if anything stores them as integers. The manager's map is ordered
// by these numbers.
enum class FeedbackType {
  // The type a label has until it is given another. The manager treats it as an ordinary key, so a
  // label left at None registers only if the asset has an entry for None.
  None = 0,
  VeryGood = 1,
  Good = 2,
  Fine = 3,
  WashingDishesSuccess = 4,
  WashingDishesFail = 5,
  CleaningWindowSuccess = 6,
  CleaningWindowFail = 7,
  CleaningFloorSuccess = 8,
  CleaningFloorFail = 9,
  Bad = 10,
  Success = 11,
  Warning = 12,
  Fail = 13,
  Accomplishment1 = 14,
  Accomplishment2 = 15,
  Accomplishment3 = 16,
  Win = 17,
  Lose = 18,
  PlayerLowHealth = 19,
  EnemyLowHealth = 20,
  Fever = 21,
  PlayerLoseHealth = 22,
  EnemyLoseHealth = 23,
};

// The value's name ("None", "VeryGood", ...); empty for a value outside the list.
constexpr std::string_view ToString(FeedbackType type) {
  // There is no default case, so compilers that check enum switches can warn when a new type lacks
  // its name here. The returned views point at string literals and stay valid for the whole run.
  switch (type) {
    case FeedbackType::None:
      return "None";
    case FeedbackType::VeryGood:
      return "VeryGood";
    case FeedbackType::Good:
      return "Good";
    case FeedbackType::Fine:
      return "Fine";
    case FeedbackType::WashingDishesSuccess:
      return "WashingDishesSuccess";
    case FeedbackType::WashingDishesFail:
      return "WashingDishesFail";
    case FeedbackType::CleaningWindowSuccess:
      return "CleaningWindowSuccess";
    case FeedbackType::CleaningWindowFail:
      return "CleaningWindowFail";
    case FeedbackType::CleaningFloorSuccess:
      return "CleaningFloorSuccess";
    case FeedbackType::CleaningFloorFail:
      return "CleaningFloorFail";
    case FeedbackType::Bad:
      return "Bad";
    case FeedbackType::Success:
      return "Success";
    case FeedbackType::Warning:
      return "Warning";
    case FeedbackType::Fail:
      return "Fail";
    case FeedbackType::Accomplishment1:
      return "Accomplishment1";
    case FeedbackType::Accomplishment2:
      return "Accomplishment2";
    case FeedbackType::Accomplishment3:
      return "Accomplishment3";
    case FeedbackType::Win:
      return "Win";
    case FeedbackType::Lose:
      return "Lose";
    case FeedbackType::PlayerLowHealth:
      return "PlayerLowHealth";
    case FeedbackType::EnemyLowHealth:
      return "EnemyLowHealth";
    case FeedbackType::Fever:
      return "Fever";
    case FeedbackType::PlayerLoseHealth:
      return "PlayerLoseHealth";
    case FeedbackType::EnemyLoseHealth:
      return "EnemyLoseHealth";
  }
  // Reached only by a number cast to the enum, such as 24; a log message built from it shows an
  // empty name.
  return {};
}

}  // namespace cw
