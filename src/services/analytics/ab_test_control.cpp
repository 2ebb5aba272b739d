/*
 * Reads the test switches from remote configuration, passing a default for each. Every getter
 * stores the value in its public field and returns it; the two lookups by ABCheck go through the
 * getters, so they refresh the fields too.
 */
#include "services/analytics/ab_test_control.h"

#include "services/remote/remote_config_helper.h"

namespace cw {

int ABTestControl::GetLevels() {
  return levels = RemoteConfigHelper::GetInt("levels", 1);
}

int ABTestControl::GetRVLevels() {
  return rv_levels = RemoteConfigHelper::GetInt("RV_levels", 1);
}

bool ABTestControl::GetRVHostage() {
  return rv_hostage = RemoteConfigHelper::GetBool("RV_hostage", true);
}

bool ABTestControl::GetRVSand() {
  return rv_sand = RemoteConfigHelper::GetBool("RV_sand", true);
}

bool ABTestControl::GetAutocompleteSand() {
  return autocompleteSand = RemoteConfigHelper::GetBool("autocomplete_sand", true);
}

int ABTestControl::GetABVersion(ABCheck check) {
  switch (check) {
    case ABCheck::RVHostage: return GetRVHostage() ? 1 : 0;
    case ABCheck::RvSand: return GetRVSand() ? 1 : 0;
    case ABCheck::AutocompleteSand: return GetAutocompleteSand() ? 1 : 0;
    // The numeric settings are returned as they are, while the switches above become 1 or 0.
    case ABCheck::RvLevels: return GetRVLevels();
    case ABCheck::Levels: return GetLevels();
  }
  return 0;
}

bool ABTestControl::IsThisPartOfTheTest(ABCheck check) {
  switch (check) {
    case ABCheck::RVHostage: return GetRVHostage();
    case ABCheck::RvSand: return GetRVSand();
    case ABCheck::AutocompleteSand: return GetAutocompleteSand();
    // RvLevels and Levels are numbers with no on or off state, so they count as not in the test.
    default: return false;
  }
}

CW_REGISTER_COMPONENT(ABTestControl);

}  // namespace cw
