#pragma once

#include "framework/patterns/singleton_mono.h"
#include "framework/saving/development_settings.h"

namespace cw {

// Holds the development settings asset for the rest of the framework.
class DevelopmentSettingsProvider : public Qel_Patterns_SingletonMono<DevelopmentSettingsProvider> {
  CW_COMPONENT(DevelopmentSettingsProvider)
 public:
  Qel_GameManagement_DevelopmentSettings developmentSetting;

 protected:
  void UseThisInsteadOfCreate() override;
  friend class Qel_Patterns_SingletonMonoBase<DevelopmentSettingsProvider>;
};

}  // namespace cw
