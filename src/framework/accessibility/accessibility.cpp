/*
 * Keeps each choice as 0 or 1 in PlayerPrefs and reads it afresh on every query, so there is no
 * cached copy to keep in step.
 */
#include "framework/accessibility/accessibility.h"

#include <algorithm>

#include "platform/io/settings.h"

namespace cw {
namespace {

bool Read(const char* key) {
  return PlayerPrefs::GetInt(key, 0) != 0;
}

void Write(const char* key, bool on) {
  // Setting the value already in force neither saves nor raises Changed.
  if (Read(key) == on) return;
  PlayerPrefs::SetInt(key, on ? 1 : 0);
  PlayerPrefs::Save();
  Accessibility::Changed.Invoke();
}

}  // namespace

bool Accessibility::colorSymbols() {
  return Read(kColorSymbolsKey);
}

void Accessibility::SetColorSymbols(bool on) {
  Write(kColorSymbolsKey, on);
}

bool Accessibility::reduceMotion() {
  return Read(kReduceMotionKey);
}

void Accessibility::SetReduceMotion(bool on) {
  Write(kReduceMotionKey, on);
}

float Accessibility::MotionSeconds(float seconds, float floor) {
  if (!reduceMotion()) return seconds;
  // With a floor of 0.05, 0.9 gives 0.3, 0.09 gives 0.05, and 0.03 stays 0.03, so the floor never
  // lengthens a duration.
  return std::max(std::min(seconds, floor), seconds / 3.0f);
}

}  // namespace cw
