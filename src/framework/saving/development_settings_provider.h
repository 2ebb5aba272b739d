#pragma once

#include "framework/patterns/singleton_mono.h"
#include "framework/saving/development_settings.h"

namespace cw {

// Holds the development settings asset for the rest of the framework.
class DevelopmentSettingsProvider
    : public qel::patterns::SingletonMono<DevelopmentSettingsProvider> {
  CW_COMPONENT(DevelopmentSettingsProvider)
 public:
  qel::game::DevelopmentSettings developmentSetting;

 protected:
  void UseThisInsteadOfCreate() override;
  friend class qel::patterns::SingletonMonoBase<DevelopmentSettingsProvider>;
};

}  // namespace cw
