#include "framework/saving/development_settings_provider.h"

namespace cw {

void DevelopmentSettingsProvider::UseThisInsteadOfCreate() {
  developmentSetting = Qel_GameManagement_DevelopmentSettings::Load();
}

CW_REGISTER_COMPONENT(DevelopmentSettingsProvider);

}  // namespace cw
