#pragma once
// The A/B switches read from remote configuration; each getter reads the
// remote value every time and keeps the last value read.

#include "framework/patterns/singleton_mono.h"

namespace cw {

class ABTestControl : public qel::patterns::SingletonMono<ABTestControl> {
  CW_COMPONENT(ABTestControl)

 public:
  enum class ABCheck { RVHostage = 0, RvSand, RvLevels, Levels, AutocompleteSand };

  ABTestControl() { dontDestroyOnLoad = true; }
  ABTestControl(const ABTestControl&) = default;

  int levels = 1;
  int rv_levels = 1;
  bool rv_hostage = true;
  bool rv_sand = true;
  bool autocompleteSand = true;

  int GetLevels();
  int GetRVLevels();
  bool GetRVHostage();
  bool GetRVSand();
  bool GetAutocompleteSand();
  int GetABVersion(ABCheck check);
  bool IsThisPartOfTheTest(ABCheck check);
};

}  // namespace cw
