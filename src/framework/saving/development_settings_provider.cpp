/*
 * Loads the settings once, in the singleton's initialisation hook rather than a constructor.
 */
#include "framework/saving/development_settings_provider.h"

namespace cw {

void DevelopmentSettingsProvider::UseThisInsteadOfCreate() {
  developmentSetting = qel::game::DevelopmentSettings::Load();
}

CW_REGISTER_COMPONENT(DevelopmentSettingsProvider);

}  // namespace cw
